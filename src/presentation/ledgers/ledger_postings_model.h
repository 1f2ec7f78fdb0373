// The general ledger's postings table: date, voucher, narration, and the amount in the debit
// (green) or the credit (red) column with "--" in the other. It holds the statement's lines in
// their compact form as the statement gave them and makes a cell's text only when the view asks;
// the table knows the statement's whole length from the load, and reads the blocks of lines it
// shows as it shows them.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/stores/general_ledger_store.h"
#include "domain/ledger_statement.h"
#include "presentation/widgets/shown_rows.h"

#include <QAbstractTableModel>

class LedgerPostingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The rows one read brings: more than the tallest window shows at once.
    static constexpr int kBlockRows = 200;

    explicit LedgerPostingsModel(QObject* parent = nullptr);

    // The statement's postings (keyed voucher_number, voucher_date, narration, amount,
    // account_sign), oldest first.
    void setPostings(PagedRows postings, const money::Format& format);
    // How many postings the statement has, and (for tools and tests) all of them as one list.
    qsizetype postingCount() const { return m_rows.size(); }
    sqlite::RowSet postings() const;
    // The postings as the printed ledger book takes them; throws when a read fails.
    QList<ledger::Posting> bookPostings() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A block the view asked for could not be read; its rows stay blank and no further block is read.
    void fetchFailed(const QString& message);

private:
    using At = PagedRows::At;
    void resolveColumns(const sqlite::CompactRowSet& block);
    QString cellText(At at, int column) const;
    bool isAmountCell(At at, int column) const;
    QVariant cell(At at, qsizetype column) const;
    double amountOf(At at) const;
    qint64 signOf(At at) const;

    ShownRows m_rows;
    money::Format m_money;
    // The places of the columns read, found once per statement (every block has the same).
    qsizetype m_number = -1;
    qsizetype m_date = -1;
    qsizetype m_narration = -1;
    qsizetype m_amount = -1;
    qsizetype m_sign = -1;
};
