// Every journal header as a compact list, filtered in memory on each keystroke: the rows stay in
// one RowSet, the search keeps a list of the rows that match, and each voucher number is
// lower-cased once when the rows arrive.
#pragma once

#include "data/sqlite/row_set.h"

#include <QAbstractListModel>

#include <optional>

class VoucherHeaderModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, NumberRole, TypeRole, DayRole, NarrationRole, SelectedRole };

    explicit VoucherHeaderModel(QObject* parent = nullptr);

    // New rows (newest first, as the query gives them), filtered by the current search.
    void setRows(sqlite::RowSet rows);
    // Keeps the rows whose number contains `query`, whatever the case; an empty query keeps all.
    void setSearch(const QString& query);
    // The card drawn as selected.
    void setSelectedId(std::optional<qint64> id);

    int allRows() const { return int(m_rows.size()); }
    sqlite::RowView rowAt(int row) const { return m_rows.at(m_shown.at(row)); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void refilter();

    sqlite::RowSet m_rows;
    QStringList m_lowerNumbers;
    QList<int> m_shown; // rows of m_rows, in their order
    QString m_query;
    std::optional<qint64> m_selectedId;
    qsizetype m_id = -1, m_number = -1, m_type = -1, m_date = -1, m_narration = -1;
};
