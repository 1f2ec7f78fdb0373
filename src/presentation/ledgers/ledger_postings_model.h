// The general ledger's postings table: date, voucher, narration, and the amount in the debit
// (green) or the credit (red) column with "--" in the other. It holds the statement's lines in
// their compact form as the statement gave them and makes a cell's text only when the view asks.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "domain/ledger_statement.h"

#include <QAbstractTableModel>

class LedgerPostingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LedgerPostingsModel(QObject* parent = nullptr);

    // The statement's postings (keyed voucher_number, voucher_date, narration, amount,
    // account_sign), oldest first.
    void setPostings(sqlite::CompactRowSet postings, const QString& mark);
    const sqlite::CompactRowSet& postings() const { return m_postings; }
    // The debit and credit totals over the postings and the closing they make from `opening`.
    ledger::Totals totals(double opening) const;
    // The postings as the printed ledger book takes them.
    QList<ledger::Posting> bookPostings() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(qsizetype row, int column) const;
    bool isAmountCell(qsizetype row, int column) const;
    double amountOf(qsizetype row) const;
    qint64 signOf(qsizetype row) const;

    sqlite::CompactRowSet m_postings;
    QString m_mark;
    // The places of the columns read, found once per statement.
    qsizetype m_number = -1;
    qsizetype m_date = -1;
    qsizetype m_narration = -1;
    qsizetype m_amount = -1;
    qsizetype m_sign = -1;
};
