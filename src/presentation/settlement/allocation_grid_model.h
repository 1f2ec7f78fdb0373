// The allocation grid's rows: the party's fetched open bills and the rows added by hand, each with
// its side, its allocation as typed and, for a manual row, its bill number and date. The totals,
// the pool and the outstanding check are worked out here, in whole minor units.
#pragma once

#include "data/stores/settlement_store.h"
#include "domain/company_settings.h"
#include "domain/settlement_rules.h"

#include <QAbstractTableModel>
#include <QSet>

struct AllocationGridRow {
    bool manual = false;
    QString billNo;         // fetched rows: the register's (empty when it has none)
    QString billDate;       // fetched rows: as the fetch returned it
    double outstanding = 0; // fetched rows: the bill's absolute balance; manual rows: 0
    int accountSign = +1;   // fetched rows: the bill's own side
    int side = -1;          // the side value, +1 or -1
    QString allocation = QStringLiteral("0.00");
    QString manualBillNo;
    QString manualBillDate;
    bool exceeds = false; // the last check found the allocation above the outstanding amount
    bool raises = false;  // the last check found a row typed by hand that would raise a bill
};

class AllocationGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { BillColumn, DateColumn, TypeColumn, AllocateColumn, FullColumn, ColumnCount };
    // The row's check message ("Exceeds O/S", kRaisesText), or empty text.
    static constexpr int ErrorRole = Qt::UserRole + 1;
    static constexpr int SideRole = Qt::UserRole + 2;

    // The mark of a row typed by hand off the advance's side that names no fetched bill it settles.
    static inline const QString kRaisesText = QStringLiteral("No open bill to settle");

    explicit AllocationGridModel(settlement::Kind kind, QObject* parent = nullptr);

    void setCurrency(const QString& symbol, int decimals);
    QString currencySymbol() const { return m_symbol; }
    int decimals() const { return m_decimals; }

    // The open bills as the store reads them, in their order, each at "0.00".
    void setFetchedBills(const sqlite::RowSet& bills);
    void appendManualRow(const QString& today);
    void clearRows();
    const QList<AllocationGridRow>& rows() const { return m_rows; }

    void setAllocation(int row, const QString& text);
    // The signed sum of the allocations (allocation x side), and the amount plus it.
    qint64 signedSumMinor() const;
    qint64 remainingPoolMinor(qint64 amountMinor) const;
    // "Allocate Full Amount" on a row: the smaller of its outstanding amount and the pool, or
    // nothing when the pool is 0 or below.
    void allocateFull(int row, qint64 amountMinor);
    // Marks the rows that allocate a fetched bill above its outstanding amount (its own row and
    // the rows typed by hand under its number on its settling side, together, each fetched bill
    // held to its own), and the rows typed by hand off the advance's side that settle no fetched
    // bill; true when none does.
    bool validate();
    // The rows as the posting takes them.
    QList<settlement::PostingRow> postingRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // An allocation or a side changed: the totals and SAVE follow.
    void allocationsChanged();

private:
    // The fetched row whose bill the row is (itself for a fetched row), or -1.
    int fetchedRowNamed(int row) const;
    QSet<int> rowsBeyondOutstanding() const;
    QSet<int> rowsRaisingABill() const;
    QString billText(const AllocationGridRow& row) const;

    settlement::Kind m_kind;
    QString m_symbol = company::defaultMark();
    int m_decimals = 2;
    QList<AllocationGridRow> m_rows;
};
