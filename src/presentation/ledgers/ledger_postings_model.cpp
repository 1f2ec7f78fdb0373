// The postings as the ledger screen lists them.
#include "presentation/ledgers/ledger_postings_model.h"

#include "data/database_helper.h"
#include "presentation/widgets/theme.h"

#include <QFont>

namespace {

// The heading order fixes the columns: cellText's cases 0 to 2, then debit at 3 and credit at 4.
const QStringList kHeadings = {QStringLiteral("DATE"), QStringLiteral("VOUCHER NO."),
                               QStringLiteral("PARTICULARS / NARRATION"), QStringLiteral("DEBIT (Dr)"),
                               QStringLiteral("CREDIT (Cr)")};
constexpr int kDebitColumn = 3;
constexpr int kCreditColumn = 4;
} // namespace

// m_rows reports a block that fails to read, after the load, through fetchFailed.
LedgerPostingsModel::LedgerPostingsModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_rows(this, [this](const QString& message) { Q_EMIT fetchFailed(message); }) {}

// The first block is read before beginResetModel. If that read throws, the model is left
// unchanged, showing its previous rows.
void LedgerPostingsModel::setPostings(PagedRows postings, const money::Format& format) {
    // The first block is read here, so that a statement that cannot be read fails its load.
    const sqlite::CompactRowSet* first =
        postings.size() > 0 ? postings.at(DatabaseHelper::instance().database(), 0).block : nullptr;
    beginResetModel();
    // Column positions go back to -1 before each load. With an empty statement they stay -1, and
    // the cell helpers then return empty or 0.
    m_number = m_date = m_narration = m_amount = m_sign = -1;
    if (first)
        resolveColumns(*first);
    m_rows.reset(std::move(postings));
    m_money = format;
    endResetModel();
}

// Positions are looked up once, in the first block, and used for every later block.
void LedgerPostingsModel::resolveColumns(const sqlite::CompactRowSet& block) {
    m_number = block.columnIndex("voucher_number");
    m_date = block.columnIndex("voucher_date");
    m_narration = block.columnIndex("narration");
    m_amount = block.columnIndex("amount");
    m_sign = block.columnIndex("account_sign");
}

// A column that was not found gives an empty value rather than a read.
QVariant LedgerPostingsModel::cell(At at, qsizetype column) const {
    return column < 0 ? QVariant() : at.block->cell(at.row, column);
}

double LedgerPostingsModel::amountOf(At at) const {
    return m_amount < 0 ? 0.0 : at.block->real(at.row, m_amount);
}

qint64 LedgerPostingsModel::signOf(At at) const {
    return m_sign < 0 ? 0 : at.block->integer(at.row, m_sign);
}

sqlite::RowSet LedgerPostingsModel::postings() const {
    return m_rows.rows().wholeRows(DatabaseHelper::instance().database());
}

// Reads every block in full and turns each row into a ledger posting.
QList<ledger::Posting> LedgerPostingsModel::bookPostings() const {
    QList<ledger::Posting> postings;
    postings.reserve(m_rows.size());
    for (const sqlite::CompactRowSet& block : m_rows.rows().whole(DatabaseHelper::instance().database()))
        for (qsizetype row = 0; row < block.size(); ++row) {
            const At a{&block, row};
            postings.append(ledger::Posting{.voucherNumber = cell(a, m_number),
                                            .voucherDate = cell(a, m_date).toString(),
                                            .narration = cell(a, m_narration),
                                            .amount = amountOf(a),
                                            .accountSign = int(signOf(a))});
        }
    return postings;
}

int LedgerPostingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LedgerPostingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kHeadings.size());
}

// Sign 1 puts the amount in the debit column; any other sign puts it in the credit column. So sign
// 1 shows the amount at column 3 and "--" at 4, and sign -1 the reverse.
bool LedgerPostingsModel::isAmountCell(At at, int column) const {
    return column == (signOf(at) == 1 ? kDebitColumn : kCreditColumn);
}

QString LedgerPostingsModel::cellText(At at, int column) const {
    switch (column) {
    case 0:
        // The day straight from the stored moment's bytes: a year's list makes one for every row.
        if (m_date >= 0 && !at.block->isNull(at.row, m_date)) {
            const QByteArrayView moment = at.block->utf8(at.row, m_date);
            if (!moment.isEmpty()) {
                // The text before the first 'T' is the day. A moment without a 'T' is shown whole.
                const qsizetype t = moment.indexOf('T');
                return QString::fromUtf8(t < 0 ? moment : moment.first(t));
            }
        }
        // Null or empty dates fall back to ledger::postingDay on the cell's text.
        return ledger::postingDay(cell(at, m_date).toString());
    case 1:
        return ledger::voucherText(cell(at, m_number));
    case 2:
        return ledger::narrationText(cell(at, m_narration));
    default:
        return isAmountCell(at, column) ? ledger::amountText(m_money, amountOf(at)) : QStringLiteral("--");
    }
}

QVariant LedgerPostingsModel::data(const QModelIndex& index, int role) const {
    // Rows past the count give nothing.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() >= kDebitColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    // Roles this model does not paint return before any block is read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole &&
        role != Qt::FontRole)
        return {};
    const std::optional<At> read = m_rows.at(index.row());
    // When m_rows has no block for the row, the cell stays empty.
    if (!read)
        return {};
    const At row = *read;
    // Only the amount column matching the posting's sign is coloured and bolded; the other shows
    // "--" plainly.
    const bool amount = index.column() >= kDebitColumn && isAmountCell(row, index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cellText(row, index.column());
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

// Only horizontal headings exist; vertical sections and out-of-range sections return nothing.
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
