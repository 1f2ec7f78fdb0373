// The register's list model.
#include "presentation/registers/register_list_model.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/register_rules.h"

#include <algorithm>

RegisterListModel::RegisterListModel(QObject* parent) : QAbstractListModel(parent) {}

void RegisterListModel::setPages(RegisterPages pages) {
    sqlite::CompactRowSet first = pages.next(DatabaseHelper::instance().database(), kFirstPageRows);
    beginResetModel();
    m_pages.clear();
    m_starts.clear();
    m_count = 0;
    m_more = std::move(pages);
    m_number = first.columnIndex("voucher_number");
    m_mode = first.columnIndex("payment_mode");
    m_party = first.columnIndex("party_name");
    m_date = first.columnIndex("voucher_date");
    m_total = first.columnIndex("total_amount");
    if (!first.isEmpty()) {
        m_starts.push_back(0);
        m_count = int(first.size());
        m_pages.push_back(std::move(first));
    }
    endResetModel();
}

void RegisterListModel::setCurrencyMark(const QString& mark) {
    if (mark == m_mark)
        return;
    m_mark = mark;
    if (m_count > 0)
        Q_EMIT dataChanged(index(0), index(m_count - 1), {AmountRole, Qt::DisplayRole});
}

bool RegisterListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_more.atEnd();
}

void RegisterListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    try {
        appendPage(m_more.next(DatabaseHelper::instance().database(), kPageRows));
    } catch (const std::exception& e) {
        m_more = RegisterPages();
        Q_EMIT fetchFailed(errors::operatorText(e));
    }
}

void RegisterListModel::fetchAll() {
    while (!m_more.atEnd())
        appendPage(m_more.next(DatabaseHelper::instance().database(), kPageRows));
}

void RegisterListModel::appendPage(sqlite::CompactRowSet page) {
    if (page.isEmpty())
        return;
    beginInsertRows({}, m_count, m_count + int(page.size()) - 1);
    m_starts.push_back(m_count);
    m_count += int(page.size());
    m_pages.push_back(std::move(page));
    endInsertRows();
}

RegisterListModel::At RegisterListModel::at(int row) const {
    const auto page = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), row) - m_starts.begin() - 1);
    return {&m_pages[page], row - m_starts[page]};
}

sqlite::CompactRowView RegisterListModel::listedRow(int row) const {
    const At listed = at(row);
    return listed.page->at(listed.row);
}

QVariant RegisterListModel::cell(int row, qsizetype column) const {
    if (column < 0)
        return {};
    const At listed = at(row);
    return listed.page->cell(listed.row, column);
}

int RegisterListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

QVariant RegisterListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case NumberRole:
        return registers::listNumber(cell(r, m_number));
    case ModeRole: {
        const QVariant mode = cell(r, m_mode);
        return mode.isNull() ? QString() : mode.toString();
    }
    case PartyRole:
        return registers::listParty(cell(r, m_party));
    case DateRole:
        return registers::listDate(cell(r, m_date));
    case AmountRole:
        return registers::listAmount(m_mark, cell(r, m_total));
    default:
        return {};
    }
}
