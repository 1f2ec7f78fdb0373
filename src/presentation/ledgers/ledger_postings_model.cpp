// The postings as the ledger screen lists them.
#include "presentation/ledgers/ledger_postings_model.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "presentation/widgets/theme.h"

#include <QFont>

#include <algorithm>

namespace {

const QStringList kHeadings = {QStringLiteral("DATE"), QStringLiteral("VOUCHER NO."),
                               QStringLiteral("PARTICULARS / NARRATION"), QStringLiteral("DEBIT (Dr)"),
                               QStringLiteral("CREDIT (Cr)")};
constexpr int kDebitColumn = 3;
constexpr int kCreditColumn = 4;
// Several screenfuls of the tallest window: a page is read in well under a millisecond.
constexpr int kPageRows = 400;

} // namespace

LedgerPostingsModel::LedgerPostingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void LedgerPostingsModel::setPostings(sqlite::CompactRowSet postings, const money::Format& format,
                                      LedgerPages more) {
    beginResetModel();
    m_pages.clear();
    m_starts.clear();
    m_count = 0;
    m_more = std::move(more);
    m_money = format;
    m_number = postings.columnIndex("voucher_number");
    m_date = postings.columnIndex("voucher_date");
    m_narration = postings.columnIndex("narration");
    m_amount = postings.columnIndex("amount");
    m_sign = postings.columnIndex("account_sign");
    if (!postings.isEmpty()) {
        m_count = postings.size();
        m_starts.push_back(0);
        m_pages.push_back(std::move(postings));
    }
    endResetModel();
}

LedgerPostingsModel::At LedgerPostingsModel::at(qsizetype row) const {
    const auto page = std::upper_bound(m_starts.begin(), m_starts.end(), row) - m_starts.begin() - 1;
    return {&m_pages[size_t(page)], row - m_starts[size_t(page)]};
}

QVariant LedgerPostingsModel::cell(At at, qsizetype column) const {
    return column < 0 ? QVariant() : at.page->cell(at.row, column);
}

double LedgerPostingsModel::amountOf(At at) const {
    return m_amount < 0 ? 0.0 : at.page->real(at.row, m_amount);
}

qint64 LedgerPostingsModel::signOf(At at) const {
    return m_sign < 0 ? 0 : at.page->integer(at.row, m_sign);
}

bool LedgerPostingsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_more.atEnd();
}

void LedgerPostingsModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    try {
        appendPage();
    } catch (const std::exception& e) {
        m_more = LedgerPages();
        Q_EMIT fetchFailed(errors::operatorText(e));
    }
}

void LedgerPostingsModel::fetchAll() {
    while (!m_more.atEnd())
        appendPage();
}

void LedgerPostingsModel::appendPage() {
    sqlite::CompactRowSet page = m_more.next(DatabaseHelper::instance().database(), kPageRows);
    if (page.isEmpty())
        return;
    const int first = int(m_count);
    beginInsertRows({}, first, first + int(page.size()) - 1);
    m_starts.push_back(m_count);
    m_count += page.size();
    m_pages.push_back(std::move(page));
    endInsertRows();
}

sqlite::RowSet LedgerPostingsModel::postings() const {
    if (m_pages.empty())
        return {};
    sqlite::RowSet rows(m_pages.front().columns());
    rows.reserve(m_count);
    QVariantList cells;
    for (const sqlite::CompactRowSet& page : m_pages)
        for (qsizetype r = 0; r < page.size(); ++r) {
            cells.clear();
            for (qsizetype c = 0; c < page.columnCount(); ++c)
                cells.append(page.cell(r, c));
            rows.appendRow(cells);
        }
    return rows;
}

QList<ledger::Posting> LedgerPostingsModel::bookPostings() const {
    QList<ledger::Posting> postings;
    postings.reserve(m_count);
    for (qsizetype row = 0; row < m_count; ++row) {
        const At a = at(row);
        postings.append(ledger::Posting{.voucherNumber = cell(a, m_number),
                                        .voucherDate = cell(a, m_date).toString(),
                                        .narration = cell(a, m_narration),
                                        .amount = amountOf(a),
                                        .accountSign = int(signOf(a))});
    }
    return postings;
}

int LedgerPostingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_count);
}

int LedgerPostingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kHeadings.size());
}

bool LedgerPostingsModel::isAmountCell(At at, int column) const {
    return column == (signOf(at) == 1 ? kDebitColumn : kCreditColumn);
}

QString LedgerPostingsModel::cellText(At at, int column) const {
    switch (column) {
    case 0:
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
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const At row = at(index.row());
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
