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

bool amountColumnOf(const ledger::Posting& p, int column) {
    return column == (p.accountSign == 1 ? kDebitColumn : kCreditColumn);
}

} // namespace

LedgerPostingsModel::LedgerPostingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void LedgerPostingsModel::setPostings(QList<ledger::Posting> postings, const QString& mark) {
    beginResetModel();
    m_postings = std::move(postings);
    m_mark = mark;
    endResetModel();
}

int LedgerPostingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_postings.size());
}

int LedgerPostingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kHeadings.size());
}

QString LedgerPostingsModel::cellText(const ledger::Posting& p, int column) const {
    switch (column) {
    case 0:
        return ledger::postingDay(p.voucherDate);
    case 1:
        return ledger::voucherText(p.voucherNumber);
    case 2:
        return ledger::narrationText(p.narration);
    default:
        return amountColumnOf(p, column) ? ledger::amountText(m_mark, p.amount) : QStringLiteral("--");
    }
}

QVariant LedgerPostingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_postings.size())
        return {};
    const ledger::Posting& p = m_postings.at(index.row());
    const bool amount = index.column() >= kDebitColumn && amountColumnOf(p, index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cellText(p, index.column());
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
