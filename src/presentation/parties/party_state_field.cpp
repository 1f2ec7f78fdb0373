// The party form's state field.
#include "presentation/parties/party_state_field.h"

#include "domain/party_rules.h"
#include "domain/region_states.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/field_message.h"
#include "presentation/widgets/page_chrome.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The same label heads the typed field and the drop-down's box, so both modes read alike.
const QString kLabel = QStringLiteral("State Region Zone");

// The entry that shows a stored state outside the list carries this mark in its data.
constexpr int kUnlistedRole = Qt::UserRole + 1;

} // namespace

PartyStateField::PartyStateField(QWidget* parent)
    : QWidget(parent), m_typed(new DenseField(QStringLiteral("partyStateText"), kLabel)),
      m_listedBox(new QWidget), m_box(new QFrame), m_list(new DropDown),
      m_error(new FieldMessage(QStringLiteral("partyStateError"))) {
    m_typed->typeInCapitals();
    connect(m_typed, &DenseField::edited, this, &PartyStateField::edited);

    // Laid out as the dense fields beside it: the label inside the filled box, the message under it.
    auto* listedColumn = new QVBoxLayout(m_listedBox);
    listedColumn->setContentsMargins(0, 0, 0, 0);
    listedColumn->setSpacing(3);
    m_box->setObjectName(QStringLiteral("denseFieldBox"));
    auto* inside = new QVBoxLayout(m_box);
    inside->setContentsMargins(12, 6, 12, 6);
    inside->setSpacing(0);
    inside->addWidget(plainTextLabel(QStringLiteral("denseFieldLabel"), kLabel));
    m_list->setObjectName(QStringLiteral("partyState"));
    m_list->setFrame(false);
    inside->addWidget(m_list);
    // Focusing the box moves focus to the drop-down inside it.
    m_box->setFocusProxy(m_list);
    // Lets eventFilter mirror the drop-down's focus onto the box's style.
    m_list->installEventFilter(this);
    listedColumn->addWidget(m_box);
    listedColumn->addWidget(m_error);
    listedColumn->addStretch();
    // Responds only to a choice made by the operator. Programmatic changes from setRegime and
    // setText are not reported as edits.
    connect(m_list, &QComboBox::activated, this, [this] {
        clearError();
        Q_EMIT edited();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_typed);
    column->addWidget(m_listedBox);
    // Builds both modes, then lets the regime decide which one is visible and which one takes
    // focus.
    setRegime(QString());
}

// Null when the regime has no list of states; every method then uses the typed field.
const QStringList* PartyStateField::listed() const {
    return states::listOf(m_regime);
}

void PartyStateField::setRegime(const QString& regime) {
    // Read before m_regime changes, because text() asks the old regime which widget holds the
    // state. setText below carries it into the new mode.
    const QString state = text();
    m_regime = regime;
    const QStringList* names = listed();
    {
        // The drop-down emits nothing while it is emptied and refilled.
        const QSignalBlocker block(m_list);
        m_list->clear();
        if (names)
            m_list->addItems(*names);
    }
    m_typed->setVisible(!names);
    m_listedBox->setVisible(names != nullptr);
    // Focus given to the field goes to whichever widget is visible.
    setFocusProxy(names ? static_cast<QWidget*>(m_list) : m_typed);
    setText(state);
}

QString PartyStateField::text() const {
    return listed() ? m_list->currentText() : m_typed->text();
}

// In list mode, a state that listedEntry does not match becomes its own entry at row 0, marked
// with kUnlistedRole. For example, a stored state absent from the list shows as entry 0 and is
// selected. A later setText of a listed state removes that entry before selecting the listed one.
void PartyStateField::setText(const QString& state) {
    const QStringList* names = listed();
    if (!names) {
        m_typed->setText(state);
        return;
    }
    const QSignalBlocker block(m_list);
    // An entry shown for an earlier stored state goes with it.
    if (m_list->count() > 0 && m_list->itemData(0, kUnlistedRole).toBool())
        m_list->removeItem(0);
    const QString entry = states::listedEntry(*names, state);
    if (!entry.isEmpty()) {
        m_list->setCurrentIndex(m_list->findText(entry));
        return;
    }
    m_list->insertItem(0, state);
    m_list->setItemData(0, true, kUnlistedRole);
    m_list->setCurrentIndex(0);
}

bool PartyStateField::eventFilter(QObject* watched, QEvent* event) {
    // Setting "focused" and re-polishing the box makes the style sheet re-read the property, since
    // a property change alone does not restyle. The base filter still runs, so the drop-down gets
    // the event as usual.
    if (watched == m_list && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_box->setProperty("focused", m_list->hasFocus());
        m_box->style()->unpolish(m_box);
        m_box->style()->polish(m_box);
    }
    return QWidget::eventFilter(watched, event);
}

bool PartyStateField::validate() {
    // Checks the text of whichever mode is in use. An empty message both passes and clears the
    // line under the field.
    const QString message = parties::stateCheck(text(), m_regime);
    m_error->showMessage(message);
    return message.isEmpty();
}

void PartyStateField::clearError() {
    // Clears both the list mode's message and the typed field's own.
    m_error->showMessage(QString());
    m_typed->clearError();
}
