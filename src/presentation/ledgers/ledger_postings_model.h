// The general ledger's postings table: date, voucher, narration, and the amount in the debit
// (green) or the credit (red) column with "--" in the other.
#pragma once

#include "domain/ledger_statement.h"

#include <QAbstractTableModel>

class LedgerPostingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LedgerPostingsModel(QObject* parent = nullptr);

    void setPostings(QList<ledger::Posting> postings, const QString& mark);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(const ledger::Posting& posting, int column) const;

    QList<ledger::Posting> m_postings;
    QString m_mark;
};
