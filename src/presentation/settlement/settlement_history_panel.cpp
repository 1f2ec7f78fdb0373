// The past vouchers' pane and its row painter: the party's name over the voucher number and day,
// the amount in green at the right.
#include "presentation/settlement/settlement_history_panel.h"

#include "domain/money.h"
#include "presentation/settlement/settlement_kind.h"
#include "presentation/settlement/settlement_style.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Paints each past voucher as one card built from the model's row, not from the index's display
// text, so the model needs only one column while the card shows four values.
class HistoryDelegate final : public QStyledItemDelegate {
public:
    HistoryDelegate(const RowSetModel* model, QString partyKey, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_partyKey(std::move(partyKey)) {}
    void setMoney(const money::Format& format) { m_money = format; }

    // Every row is 240 by 58, whatever it holds; the list's uniform item sizes rely on this one
    // fixed hint.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {240, 58}; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const sqlite::RowView row = m_model->rowAt(index.row());
        p->save();
        paintRowGround(p, option);
        // The card's text sits 12 in from each side and 8 in from the top and bottom.
        const QRect area = option.rect.adjusted(12, 8, -12, -8);
        QFont bold = option.font;
        bold.setBold(true);
        const QString amount = money::text(row.value(QStringLiteral("total_received")).toDouble(), m_money);
        // The bold amount's width plus an 8 gap is kept free at the right, so the party name is
        // elided before it: an amount 60 wide leaves the name the area's width less 68.
        const int amountWidth = QFontMetrics(bold).horizontalAdvance(amount) + 8;
        const QRect left(area.left(), area.top(), area.width() - amountWidth, area.height());
        p->setFont(bold);
        p->setPen(theme::kSlateText);
        p->drawText(
            left, Qt::AlignLeft | Qt::AlignTop,
            QFontMetrics(bold).elidedText(row.value(m_partyKey).toString(), Qt::ElideRight, left.width()));
        p->setPen(theme::kLedgerGreen);
        p->drawText(area, Qt::AlignRight | Qt::AlignTop, amount);
        QFont small = option.font;
        // The voucher line below uses 85 per cent of the list's font size.
        small.setPointSizeF(option.font.pointSizeF() * 0.85);
        p->setFont(small);
        p->setPen(theme::kBlueGrey);
        // The date keeps only its first ten characters, the day part of a stored date-time.
        p->drawText(area, Qt::AlignLeft | Qt::AlignBottom,
                    row.value(QStringLiteral("voucher_number")).toString() + QStringLiteral("  ·  ") +
                        row.value(QStringLiteral("voucher_date")).toString().left(10));
        p->restore();
    }

private:
    const RowSetModel* m_model;
    QString m_partyKey;
    money::Format m_money;
};

} // namespace

SettlementHistoryPanel::SettlementHistoryPanel(const SettlementScreenKind& kind, QWidget* parent)
    : QFrame(parent), m_model(new RowSetModel(
                          {RowSetColumn(QStringLiteral("VOUCHER"), QStringLiteral("voucher_number"))}, this)),
      m_count(plainTextLabel(QStringLiteral("settlementHistoryCount"), QStringLiteral("0"))),
      m_body(new QStackedWidget), m_list(new QListView) {
    setObjectName(QStringLiteral("settlementHistoryPane"));
    showAsPane(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(8);
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(14, 0, 14, 0);
    heading->addWidget(plainTextLabel(QStringLiteral("settlementHistoryHeading"), kind.historyHeading));
    heading->addStretch();
    heading->addWidget(m_count);
    column->addLayout(heading);

    m_list->setObjectName(QStringLiteral("settlementHistoryList"));
    m_list->setModel(m_model);
    // The delegate is parented to the list and given the kind's party-name key, which differs
    // between receipt and payment rows.
    auto* delegate = new HistoryDelegate(m_model, kind.partyNameKey, m_list);
    m_list->setItemDelegate(delegate);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* empty = noteLabel(QStringLiteral("settlementHistoryEmpty"), kind.historyEmpty);
    empty->setAlignment(Qt::AlignCenter);
    // Page 0 of the body is the empty line and page 1 the list; setVouchers switches between them.
    m_body->addWidget(empty);
    m_body->addWidget(m_list);
    column->addWidget(m_body, 1);

    // The whole row is handed on as a map, not only the shown column, so the slip gets the id,
    // party, amount and narration.
    keyboard::onPick(m_list, [this](const QModelIndex& index) {
        Q_EMIT voucherPicked(m_model->rows().toMap(index.row()));
    });
    // The delegate's type lives only in this file, so the money format reaches it through this
    // stored setter.
    m_moneySetter = [delegate](const money::Format& format) { delegate->setMoney(format); };
}

void SettlementHistoryPanel::setVouchers(sqlite::RowSet rows, const money::Format& format) {
    // The format is set before the rows land, so the first paint of the new rows uses it; the
    // count and page are read from the rows before they are moved into the model.
    m_moneySetter(format);
    m_count->setText(QString::number(rows.size()));
    m_body->setCurrentIndex(rows.size() == 0 ? 0 : 1);
    m_model->setRows(std::move(rows));
}
