// The general ledger's postings table: date, voucher, narration, and the amount in the debit
// (green) or the credit (red) column with "--" in the other. It holds the statement's lines in
// their compact form as the statement gave them and makes a cell's text only when the view asks;
// a long statement arrives a page at a time, the next one read when the view reaches the end.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/stores/general_ledger_store.h"
#include "domain/ledger_statement.h"

#include <QAbstractTableModel>

#include <vector>

class LedgerPostingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LedgerPostingsModel(QObject* parent = nullptr);

    // The statement's first postings (keyed voucher_number, voucher_date, narration, amount,
    // account_sign), oldest first, and the pages that follow them.
    void setPostings(sqlite::CompactRowSet postings, const money::Format& format, LedgerPages more = {});
    // The postings read so far: how many, and (for tools and tests) all of them as one list.
    qsizetype postingCount() const { return m_count; }
    sqlite::RowSet postings() const;
    // Reads every page still to come; throws when a read fails, leaving what was read before.
    void fetchAll();
    // The postings as the printed ledger book takes them.
    QList<ledger::Posting> bookPostings() const;

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A page the view asked for could not be read; no further page is read.
    void fetchFailed(const QString& message);

private:
    // A row of the table: its page and its place there.
    struct At {
        const sqlite::CompactRowSet* page;
        qsizetype row;
    };
    At at(qsizetype row) const;
    void appendPage();
    QString cellText(At at, int column) const;
    bool isAmountCell(At at, int column) const;
    QVariant cell(At at, qsizetype column) const;
    double amountOf(At at) const;
    qint64 signOf(At at) const;

    std::vector<sqlite::CompactRowSet> m_pages; // never empty pages
    std::vector<qsizetype> m_starts;            // the first row of each page
    qsizetype m_count = 0;
    LedgerPages m_more;
    money::Format m_money;
    // The places of the columns read, found once per statement (every page has the same).
    qsizetype m_number = -1;
    qsizetype m_date = -1;
    qsizetype m_narration = -1;
    qsizetype m_amount = -1;
    qsizetype m_sign = -1;
};
