// The postings as the ledger screen lists them.
#include "presentation/ledgers/ledger_postings_model.h"

#include "presentation/widgets/theme.h"

#include <QFont>

namespace {

const QStringList kHeadings = {QStringLiteral("DATE"), QStringLiteral("VOUCHER NO."),
                               QStringLiteral("PARTICULARS / NARRATION"), QStringLiteral("DEBIT (Dr)"),
                               QStringLiteral("CREDIT (Cr)")};
constexpr int kDebitColumn = 3;
constexpr int kCreditColumn = 4;

} // namespace

LedgerPostingsModel::LedgerPostingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void LedgerPostingsModel::setPostings(sqlite::CompactRowSet postings, const QString& mark) {
    beginResetModel();
    m_postings = std::move(postings);
    m_mark = mark;
    m_number = m_postings.columnIndex("voucher_number");
    m_date = m_postings.columnIndex("voucher_date");
    m_narration = m_postings.columnIndex("narration");
    m_amount = m_postings.columnIndex("amount");
    m_sign = m_postings.columnIndex("account_sign");
    endResetModel();
}

double LedgerPostingsModel::amountOf(qsizetype row) const {
    return m_amount < 0 ? 0.0 : m_postings.real(row, m_amount);
}

qint64 LedgerPostingsModel::signOf(qsizetype row) const {
    return m_sign < 0 ? 0 : m_postings.integer(row, m_sign);
}

ledger::Totals LedgerPostingsModel::totals(double opening) const {
    ledger::TotalsSum sum;
    for (qsizetype row = 0; row < m_postings.size(); ++row)
        sum.add(amountOf(row), signOf(row));
    return sum.closedAt(opening);
}

QList<ledger::Posting> LedgerPostingsModel::bookPostings() const {
    QList<ledger::Posting> postings;
    postings.reserve(m_postings.size());
    for (qsizetype row = 0; row < m_postings.size(); ++row)
        postings.append(ledger::Posting{.voucherNumber = m_postings.value(row, "voucher_number"),
                                        .voucherDate = m_postings.value(row, "voucher_date").toString(),
                                        .narration = m_postings.value(row, "narration"),
                                        .amount = amountOf(row),
                                        .accountSign = int(signOf(row))});
    return postings;
}

int LedgerPostingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_postings.size());
}

int LedgerPostingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kHeadings.size());
}

bool LedgerPostingsModel::isAmountCell(qsizetype row, int column) const {
    return column == (signOf(row) == 1 ? kDebitColumn : kCreditColumn);
}

QString LedgerPostingsModel::cellText(qsizetype row, int column) const {
    const auto cell = [this, row](qsizetype at) { return at < 0 ? QVariant() : m_postings.cell(row, at); };
    switch (column) {
    case 0:
        return ledger::postingDay(cell(m_date).toString());
    case 1:
        return ledger::voucherText(cell(m_number));
    case 2:
        return ledger::narrationText(cell(m_narration));
    default:
        return isAmountCell(row, column) ? ledger::amountText(m_mark, amountOf(row)) : QStringLiteral("--");
    }
}

QVariant LedgerPostingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_postings.size())
        return {};
    const qsizetype row = index.row();
    const bool amount = index.column() >= kDebitColumn && isAmountCell(row, index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cellText(row, index.column());
    case Qt::TextAlignmentRole:
        return index.column() >= kDebitColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (amount)
            return index.column() == kDebitColumn ? theme::kSuccess : theme::kError;
        return {};
    case Qt::FontRole:
        if (amount) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant LedgerPostingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kHeadings.size())
        return {};
    if (role == Qt::DisplayRole)
        return kHeadings.at(section);
    if (role == Qt::TextAlignmentRole)
        return section >= kDebitColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
