// The party register's model. The texts of every party are made once per load, so typing in the
// search field only re-runs the match.
#include "presentation/parties/party_list_model.h"

// Runs inside one model reset, so attached views see the new rows only at endResetModel. m_lines
// is rebuilt in m_all's order, so the texts of party i sit at m_lines[i]. The query already in
// m_query is kept and applied to the new load.
void PartyListModel::setParties(QList<QVariantMap> rows, const money::Format& format) {
    beginResetModel();
    m_all = std::move(rows);
    m_lines.clear();
    m_lines.reserve(m_all.size());
    for (const QVariantMap& party : std::as_const(m_all))
        m_lines.append(parties::partyListLine(party, format));
    filter();
    endResetModel();
}

void PartyListModel::setQuery(const QString& query) {
    beginResetModel();
    m_query = query;
    filter();
    endResetModel();
}

// m_shown lists positions in m_all, in load order. For example, with three parties where only the
// first and third match, m_shown is {0, 2}, so view row 1 is m_all[2]. Callers wrap it in a model
// reset.
void PartyListModel::filter() {
    m_shown.clear();
    for (int i = 0; i < m_all.size(); ++i)
        if (parties::matchesSearch(m_all.at(i), m_query))
            m_shown.append(i);
}

// The shown rows stay the same, so no reset is needed. SelectedRole is signalled over every shown
// row so that both the old and the new highlight repaint. With no shown rows there is no range to
// signal.
void PartyListModel::setSelectedCode(std::optional<qint64> code) {
    m_selectedCode = code;
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1), {SelectedRole});
}

const QVariantMap& PartyListModel::partyAt(int row) const {
    return m_all.at(m_shown.at(row));
}

int PartyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant PartyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const int at = m_shown.at(index.row());
    const parties::PartyListLine& line = m_lines.at(at);
    switch (role) {
    case Qt::DisplayRole:
        return line.name;
    case TagRole:
        return line.tag;
    case CustomerRole:
        return line.customer;
    case CodeTextRole:
        return line.codeText;
    case BalanceTextRole:
        return line.balanceText;
    case SelectedRole:
        // Compares the row's stored "code" with the picked one. With no pick, every row is
        // unselected.
        return m_selectedCode && m_all.at(at).value(QStringLiteral("code")).toLongLong() == *m_selectedCode;
    default:
        return {};
    }
}
