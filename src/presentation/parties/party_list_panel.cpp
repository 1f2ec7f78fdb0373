// The register pane.
#include "presentation/parties/party_list_panel.h"

#include "presentation/parties/party_list_delegate.h"
#include "presentation/parties/party_list_model.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

// The model is parented to the panel. The other widgets are reparented when added to the layouts
// below.
PartyListPanel::PartyListPanel(QWidget* parent)
    : QFrame(parent), m_model(new PartyListModel(this)), m_search(new QLineEdit), m_count(new QLabel),
      m_body(new QStackedWidget), m_list(new QListView),
      m_none(new QLabel(QStringLiteral("No accounts found matching your query."))) {
    setObjectName(QStringLiteral("partiesListPane"));
    showAsPane(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(10);

    m_search->setObjectName(QStringLiteral("partiesSearch"));
    keyboard::markAsFilter(m_search);
    showAsFilledEntry(m_search);
    // Gives the search a placeholder until the regime's own label is set.
    setTaxNumberLabel(QStringLiteral("GSTIN"));
    m_search->setClearButtonEnabled(true);
    // Edits are only forwarded as searchEdited. The panel does not filter on its own; showMatches
    // must be called for the list to change.
    connect(m_search, &QLineEdit::textChanged, this, &PartyListPanel::searchEdited);
    column->addWidget(m_search);

    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("ACTIVE REGISTERED PARTIES"));
    setStyleRole(title, StyleRole::SectionHeading);
    m_count->setObjectName(QStringLiteral("partiesMatchCount"));
    m_count->setTextFormat(Qt::PlainText);
    heading->addWidget(title, 1);
    heading->addWidget(m_count);
    column->addLayout(heading);

    auto* delegate = new PartyListDelegate(m_list);
    m_list->setObjectName(QStringLiteral("partiesList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(delegate);
    // The highlight comes from the model's SelectedRole through setSelectedCode, not from the
    // view's selection.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Lets rows get hover state while the pointer moves with no button held.
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    // Maps the view row through partyAt, so the signal carries the stored party, not its position
    // among the matches.
    auto pick = [this](const QModelIndex& index) { Q_EMIT partyPicked(m_model->partyAt(index.row())); };
    connect(delegate, &PartyListDelegate::pickRequested, this, pick);
    // Enter on the row that has the keyboard's attention picks it, as a tap does.
    connect(m_list, &QListView::activated, this, pick);
    connect(delegate, &PartyListDelegate::editRequested, this,
            [this](const QModelIndex& index) { Q_EMIT editRequested(m_model->partyAt(index.row())); });

    m_none->setObjectName(QStringLiteral("partiesNoMatch"));
    m_none->setAlignment(Qt::AlignCenter);
    m_none->setWordWrap(true);
    m_body->addWidget(m_list);
    m_body->addWidget(m_none);
    column->addWidget(m_body, 1);
    // With nothing loaded yet, this shows "0 Matches" and the no-match line.
    showCount();
}

void PartyListPanel::setTaxNumberLabel(const QString& label) {
    m_search->setPlaceholderText(QStringLiteral("Search by Name, Code, Phone, or %1...").arg(label));
}

void PartyListPanel::setParties(QList<QVariantMap> rows, const money::Format& format) {
    m_model->setParties(std::move(rows), format);
    showCount();
}

void PartyListPanel::showMatches(const QString& query) {
    m_model->setQuery(query);
    showCount();
}

void PartyListPanel::setSelectedCode(std::optional<qint64> code) {
    m_model->setSelectedCode(code);
}

// The model does not notify the panel, so every load or search call ends here. For example, 3
// shown rows give "3 Matches" over the list, and 0 give "0 Matches" over the no-match line.
void PartyListPanel::showCount() {
    const int shown = m_model->rowCount();
    m_count->setText(QString::number(shown) + QStringLiteral(" Matches"));
    m_body->setCurrentWidget(shown == 0 ? static_cast<QWidget*>(m_none) : m_list);
}
