// The statement lines as the screen shows them: the date part of the stored date-time, the amounts
// without a symbol ("-" only for zero, so a negative amount keeps its sign) and the balance text.
#include "presentation/ledgers/party_statement_model.h"

#include "domain/money.h"
#include "presentation/widgets/theme.h"

namespace {

// Six columns; those from index 3 on are amounts, right-aligned in both cells and heads, and index
// 5 is the balance painted by its sign.
const QStringList kHeadings = {QStringLiteral("Date"),        QStringLiteral("Voucher Sequence ID"),
                               QStringLiteral("Ref Invoice"), QStringLiteral("Debit (+)"),
                               QStringLiteral("Credit (-)"),  QStringLiteral("Running Balance")};
constexpr int kFirstAmountColumn = 3;
constexpr int kBalanceColumn = 5;

} // namespace

PartyStatementModel::PartyStatementModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets the swap so attached views re-read every row; the currency mark, decimals and
// supplier flag kept here format every later cell.
void PartyStatementModel::setStatement(QList<outstanding::PartyStatementRow> rows, const QString& symbol,
                                       int decimals, bool supplier) {
    beginResetModel();
    m_rows = std::move(rows);
    m_symbol = symbol;
    m_decimals = decimals;
    m_supplier = supplier;
    endResetModel();
}

int PartyStatementModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PartyStatementModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kHeadings.size());
}

QString PartyStatementModel::cellText(const outstanding::PartyStatementRow& row, int column) const {
    switch (column) {
    case 0:
        // Keeps the text before the first 'T' of the stored date-time; a value with no 'T' comes
        // back whole.
        return row.billDate.section(QLatin1Char('T'), 0, 0);
    case 1:
        return row.voucherNumber;
    case 2:
        return row.billNo;
    case 3:
        return outstanding::amountCell(row.dr, m_decimals);
    case 4:
        return outstanding::amountCell(row.cr, m_decimals);
    // Column 5, and any column past it, shows the running balance with the currency mark in the
    // party's sense.
    default:
        return outstanding::lineBalanceText(m_symbol, row.balance, m_decimals, m_supplier);
    }
}

QVariant PartyStatementModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes and rows past the list give an empty value rather than reading out of range.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const outstanding::PartyStatementRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip is the same text, so a cell cut short by its column can still be read whole.
    case Qt::ToolTipRole:
        return cellText(row, index.column());
    case Qt::TextAlignmentRole:
        return index.column() >= kFirstAmountColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                    : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (index.column() == kBalanceColumn)
            return money::toMinor(row.balance, m_decimals) < 0 ? theme::kError : theme::kSuccess;
        return {};
    default:
        return {};
    }
}

QVariant PartyStatementModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the six horizontal heads have text; vertical heads and other sections get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= kHeadings.size())
        return {};
    if (role == Qt::DisplayRole)
        return kHeadings.at(section);
    if (role == Qt::TextAlignmentRole)
        return section >= kFirstAmountColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                             : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
