// The quotation desk's cart card.
#include "presentation/quotations/quotation_cart_card.h"

#include "presentation/quotations/quotation_glyphs.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/quotations/quotation_style.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/page_chrome.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

QuotationCartCard::QuotationCartCard(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("cartCard"));
    showAsPane(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    m_model = new QuotationCartModel(this);
    m_view = new QTableView;
    setUpQuoteList(m_view, QStringLiteral("cartList"), 44);
    m_view->horizontalHeader()->show();
    // The table is made as tall as its lines, so it never needs a scroll bar.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setModel(m_model);
    // The figures whole; the description takes the rest, giving way down to a readable start.
    (new ColumnFit(m_view, 0))->claimLeastWidth(kLeastDescribingCharacters);
    m_empty = quoteLabel(QStringLiteral("Quotation cart empty. Click items on the left side to compile."),
                         "quoteEmpty", QStringLiteral("cartEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    column->addWidget(m_empty);
    column->addWidget(m_view);
    // Every time the model resets, the height is fitted again to the new line count.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QuotationCartCard::fitHeightToLines);
    counter_keys::rowKeys(
        m_view, [this](int row) { Q_EMIT lineOpened(row); },
        [this](int row) { Q_EMIT removeRequested(row); });
}

void QuotationCartCard::fitHeightToLines() {
    // The height is the header plus one default row per line, plus 4 px. For example, a 30 px
    // header and 3 rows of 44 px give 166 px.
    m_view->setFixedHeight(m_view->horizontalHeader()->sizeHint().height() +
                           m_model->rowCount() * m_view->verticalHeader()->defaultSectionSize() + 4);
}

void QuotationCartCard::showLines(const QList<QuotationCartLine>& lines) {
    // The keys keep their line across the redraw, or the one that took its place.
    const int current = m_view->currentIndex().row();
    m_model->setLines(lines);
    if (current >= 0 && !lines.isEmpty())
        m_view->selectRow(qMin(current, int(lines.size()) - 1));
    // The remove buttons are rebuilt on every call, so each one's captured row number matches the
    // lines shown.
    for (int row = 0; row < lines.size(); ++row) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("cartRemove"));
        remove->setIcon(removeIcon());
        remove->setToolTip(QStringLiteral("Remove"));
        remove->setAutoRaise(true);
        // The keys remove a line with Delete on it; Tab passes the marks by.
        remove->setFocusPolicy(Qt::NoFocus);
        connect(remove, &QToolButton::clicked, this, [this, row] { Q_EMIT removeRequested(row); });
        m_view->setIndexWidget(m_model->index(row, QuotationCartModel::kRemoveColumn), remove);
    }
    // Exactly one of the table and the empty text shows.
    m_view->setVisible(!lines.isEmpty());
    m_empty->setVisible(lines.isEmpty());
}

void QuotationCartCard::setMoney(const money::Format& format) {
    // Only the model holds the format; the amounts shown in the lines come from it.
    m_model->setMoney(format);
}
