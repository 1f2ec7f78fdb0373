// The register's list model.
#include "presentation/registers/register_list_model.h"

#include "data/database_helper.h"
#include "domain/register_rules.h"

// The shown rows report a block they failed to read through this callback, which re-emits it as
// `fetchFailed`.
RegisterListModel::RegisterListModel(QObject* parent)
    : QAbstractListModel(parent),
      m_rows(this, [this](const QString& message) { Q_EMIT fetchFailed(message); }) {}

// The new rows and their first block are read before the reset begins. A throw from that read
// leaves before `beginResetModel`, so the view keeps the rows it listed before.
void RegisterListModel::setPages(RegisterPages pages) {
    sqlite::Database& db = DatabaseHelper::instance().database();
    PagedRows rows(db, std::make_shared<RegisterPages>(std::move(pages)), RegisterPages::kKeyColumns,
                   kBlockRows);
    // The first block is read here, so that a list that cannot be read fails its load.
    const sqlite::CompactRowSet* first = rows.size() > 0 ? rows.at(db, 0).block : nullptr;
    beginResetModel();
    // On an empty list every column stays at -1, and `cell` then gives a null value for it.
    m_number = m_mode = m_party = m_date = m_total = -1;
    if (first) {
        // The column places are looked up once, in the first block, and used for every block after
        // it.
        m_number = first->columnIndex("voucher_number");
        m_mode = first->columnIndex("payment_mode");
        m_party = first->columnIndex("party_name");
        m_date = first->columnIndex("voucher_date");
        m_total = first->columnIndex("total_amount");
    }
    m_rows.reset(std::move(rows));
    endResetModel();
}

void RegisterListModel::setCurrencyMark(const QString& mark) {
    if (mark == m_mark)
        return;
    m_mark = mark;
    // With no rows, no signal is sent. Otherwise the whole range is refreshed, because every
    // amount carries the mark.
    if (m_rows.size() > 0)
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {AmountRole, Qt::DisplayRole});
}

QVariantMap RegisterListModel::listedRow(int row) const {
    // No value comes back when the row's block could not be read, and the row is then empty.
    const std::optional<PagedRows::At> listed = m_rows.at(row);
    return listed ? listed->block->toMap(listed->row) : QVariantMap();
}

QVariant RegisterListModel::cell(const PagedRows::At& at, qsizetype column) const {
    return column < 0 ? QVariant() : at.block->cell(at.row, column);
}

int RegisterListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RegisterListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // Roles the list does not serve return before `at`, so asking for them never makes a block be
    // read.
    if (role != Qt::DisplayRole && (role < NumberRole || role > AmountRole))
        return {};
    const std::optional<PagedRows::At> r = m_rows.at(index.row());
    if (!r)
        return {};
    switch (role) {
    // The display text and the number role give the same number.
    case Qt::DisplayRole:
    case NumberRole:
        return registers::listNumber(cell(*r, m_number));
    case ModeRole: {
        // A null mode becomes an empty string, for which the delegate draws no badge.
        const QVariant mode = cell(*r, m_mode);
        return mode.isNull() ? QString() : mode.toString();
    }
    case PartyRole:
        return registers::listParty(cell(*r, m_party));
    case DateRole:
        return registers::listDate(cell(*r, m_date));
    case AmountRole:
        return registers::listAmount(m_mark, cell(*r, m_total));
    default:
        return {};
    }
}
