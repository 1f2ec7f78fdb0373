// The outstanding statement's table: one line per journal line of the party with its running
// balance, the balance green at zero or above and red below.
#pragma once

#include "domain/outstanding_statement.h"

#include <QAbstractTableModel>

class PartyStatementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PartyStatementModel(QObject* parent = nullptr);

    void setStatement(QList<outstanding::PartyStatementRow> rows, const QString& symbol, int decimals,
                      bool supplier);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(const outstanding::PartyStatementRow& row, int column) const;

    QList<outstanding::PartyStatementRow> m_rows;
    QString m_symbol;
    int m_decimals = 2;
    bool m_supplier = false;
};
