// The register's list model.
#include "presentation/registers/register_list_model.h"

#include "domain/register_rules.h"

RegisterListModel::RegisterListModel(QObject* parent) : QAbstractListModel(parent) {}

void RegisterListModel::setRows(sqlite::CompactRowSet rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_number = m_rows.columnIndex("voucher_number");
    m_mode = m_rows.columnIndex("payment_mode");
    m_party = m_rows.columnIndex("party_name");
    m_date = m_rows.columnIndex("voucher_date");
    m_total = m_rows.columnIndex("total_amount");
    refilter();
    endResetModel();
}

void RegisterListModel::setPeriod(const QDate& fromDay, const QDate& toDay) {
    beginResetModel();
    m_fromDay = fromDay;
    m_toDay = toDay;
    refilter();
    endResetModel();
}

void RegisterListModel::setCurrencyMark(const QString& mark) {
    if (mark == m_mark)
        return;
    m_mark = mark;
    if (!m_listed.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_listed.size()) - 1), {AmountRole, Qt::DisplayRole});
}

void RegisterListModel::refilter() {
    m_listed.clear();
    if (m_date < 0)
        return;
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        if (!m_rows.isNull(r, m_date) &&
            registers::inPeriod(QUtf8StringView(m_rows.utf8(r, m_date)), m_fromDay, m_toDay))
            m_listed.append(int(r));
}

QVariant RegisterListModel::cell(int listed, qsizetype column) const {
    return column < 0 ? QVariant() : m_rows.cell(m_listed.at(listed), column);
}

int RegisterListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_listed.size());
}

QVariant RegisterListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_listed.size())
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
