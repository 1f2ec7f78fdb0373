// The register's list: every document of the last load in compact form, and the rows of it that
// lie in the period, worked out in memory. The delegate reads each row's texts through its roles,
// made only for the rows it paints.
#pragma once

#include "data/sqlite/compact_row_set.h"

#include <QAbstractListModel>
#include <QDate>

class RegisterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NumberRole = Qt::UserRole + 1, ModeRole, PartyRole, DateRole, AmountRole };

    explicit RegisterListModel(QObject* parent = nullptr);

    // Every document of the register, highest id first; the period is applied again.
    void setRows(sqlite::CompactRowSet rows);
    // Keeps the rows dated from `fromDay` to `toDay` (whole days), in their order.
    void setPeriod(const QDate& fromDay, const QDate& toDay);
    void setCurrencyMark(const QString& mark);

    const sqlite::CompactRowSet& allRows() const { return m_rows; }
    // A listed row as the register query gave it.
    sqlite::CompactRowView listedRow(int row) const { return m_rows.at(m_listed.at(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void refilter();
    QVariant cell(int listed, qsizetype column) const;

    sqlite::CompactRowSet m_rows;
    QList<int> m_listed;
    QDate m_fromDay;
    QDate m_toDay;
    QString m_mark = QStringLiteral("₹");
    // The places of the columns the list reads, found once per load.
    qsizetype m_number = -1;
    qsizetype m_mode = -1;
    qsizetype m_party = -1;
    qsizetype m_date = -1;
    qsizetype m_total = -1;
};
