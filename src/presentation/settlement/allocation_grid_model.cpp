// The allocation grid's model.
#include "presentation/settlement/allocation_grid_model.h"

#include "domain/money.h"

#include <QHash>

using settlement::Kind;

// Keeps the settlement kind, which decides which side fetched and manual rows stand on and how
// sides are named.
AllocationGridModel::AllocationGridModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind) {}

// A full reset, because every bill's second line embeds the symbol and decimals. Allocations are
// compared against the zero text at the old decimals before m_decimals changes, so only untouched
// zeros are rewritten; typed amounts keep their text.
void AllocationGridModel::setCurrency(const QString& symbol, int decimals) {
    beginResetModel();
    m_symbol = symbol;
    // An allocation still at its zero shows the zero at the new places.
    for (AllocationGridRow& row : m_rows)
        if (row.allocation == money::zeroText(m_decimals))
            row.allocation = money::zeroText(decimals);
    m_decimals = decimals;
    endResetModel();
}

// Replaces every row, manual ones included. A null balance counts as 0. The outstanding amount is
// the balance's magnitude and accountSign its sign, with 0 taken as +1; for example, a balance of
// -250 gives outstanding 250 and accountSign -1. The new list is built before the reset starts.
void AllocationGridModel::setFetchedBills(const sqlite::RowSet& bills) {
    QList<AllocationGridRow> rows;
    rows.reserve(bills.size());
    for (qsizetype i = 0; i < bills.size(); ++i) {
        const sqlite::RowView bill = bills.at(i);
        const QVariant balanceCell = bill.value(QStringLiteral("balance"));
        const double balance = balanceCell.isNull() ? 0.0 : balanceCell.toDouble();
        AllocationGridRow row;
        row.allocation = money::zeroText(m_decimals);
        row.billNo = bill.value(QStringLiteral("bill_no")).toString();
        row.billDate = bill.value(QStringLiteral("bill_date")).toString();
        row.outstanding = std::abs(balance);
        row.accountSign = balance >= 0 ? +1 : -1;
        row.side = settlement::fetchedSide(m_kind, balance);
        rows << row;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT allocationsChanged();
}

// A manual row starts with a zero allocation, on the kind's manual side and dated `today`. It is
// inserted at the end, so views get a row insert rather than a reset.
void AllocationGridModel::appendManualRow(const QString& today) {
    AllocationGridRow row;
    row.allocation = money::zeroText(m_decimals);
    row.manual = true;
    row.side = settlement::manualSide(m_kind);
    row.manualBillDate = today;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows << row;
    endInsertRows();
    Q_EMIT allocationsChanged();
}

void AllocationGridModel::clearRows() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT allocationsChanged();
}

// Goes through setData, so a programmatic allocation gets the same checks and signals as typing.
void AllocationGridModel::setAllocation(int row, const QString& text) {
    setData(index(row, AllocateColumn), text);
}

// The pool left when the paid amount is zero, i.e. what the allocations on their sides add up to
// on their own.
qint64 AllocationGridModel::signedSumMinor() const {
    return remainingPoolMinor(0);
}

// Each row's typed text is converted to minor units at the current decimals, paired with the row's
// side, and handed to settlement::remainingPool along with the amount.
qint64 AllocationGridModel::remainingPoolMinor(qint64 amountMinor) const {
    QList<settlement::Allocation> allocations;
    allocations.reserve(m_rows.size());
    for (const AllocationGridRow& row : m_rows)
        allocations << settlement::Allocation{settlement::typedMinor(row.allocation, m_decimals), row.side};
    return settlement::remainingPool(amountMinor, allocations);
}

// A row out of range is ignored. When fullAllocation gives no value, the row's allocation is left
// as it was.
void AllocationGridModel::allocateFull(int row, qint64 amountMinor) {
    if (row < 0 || row >= m_rows.size())
        return;
    const std::optional<qint64> full =
        settlement::fullAllocation(remainingPoolMinor(amountMinor), m_rows.at(row).outstanding, m_decimals);
    if (full)
        setAllocation(row, settlement::minorText(*full, m_decimals));
}

// Returns the fetched row that row `row` settles, or -1 if there is none. A fetched row maps to
// itself unless its bill number is empty. A manual row asks namedBill to match its typed number
// against the fetched numbers, then takes the first fetched row whose number equals the match
// exactly.
int AllocationGridModel::fetchedRowNamed(int row) const {
    const AllocationGridRow& r = m_rows.at(row);
    if (!r.manual)
        return r.billNo.isEmpty() ? -1 : row;
    QStringList numbers;
    for (const AllocationGridRow& fetched : m_rows)
        if (!fetched.manual && !fetched.billNo.isEmpty())
            numbers << fetched.billNo;
    const QString named = settlement::namedBill(r.manualBillNo, numbers);
    if (named.isEmpty())
        return -1;
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_rows.at(i).manual && m_rows.at(i).billNo == named)
            return i;
    return -1;
}

QSet<int> AllocationGridModel::rowsBeyondOutstanding() const {
    // Each fetched row is held to its own outstanding amount, never to a look-alike's: the register
    // may hold "CW/1010" and "cw/1010 " as two bills. A row typed by hand under a fetched bill's
    // number (settlement::namedBill) on the bill's settling side counts with the bill's own row.
    QHash<int, QList<int>> settling; // fetched row -> the rows that settle its bill
    for (int i = 0; i < m_rows.size(); ++i) {
        const int bill = fetchedRowNamed(i);
        // Fetched rows always count toward their own bill. A manual row counts only when it stands
        // on the same side as the bill it names.
        if (bill >= 0 && (!m_rows.at(i).manual || m_rows.at(i).side == m_rows.at(bill).side))
            settling[bill] << i;
    }
    QSet<int> beyond;
    // The rows settling each bill are summed. When exceedsOutstanding reports the sum over the
    // bill's outstanding, only rows with a positive allocation are marked; for example, 60 on the
    // bill's row plus 50 on a matching manual row against 100 outstanding marks both, but a 0 row
    // stays clear.
    for (auto it = settling.cbegin(); it != settling.cend(); ++it) {
        qint64 allocated = 0;
        for (const int i : *it)
            allocated += settlement::typedMinor(m_rows.at(i).allocation, m_decimals);
        if (settlement::exceedsOutstanding(allocated, m_rows.at(it.key()).outstanding, m_decimals))
            for (const int i : *it)
                if (settlement::typedMinor(m_rows.at(i).allocation, m_decimals) > 0)
                    beyond.insert(i);
    }
    return beyond;
}

QSet<int> AllocationGridModel::rowsRaisingABill() const {
    // A row typed by hand off the advance's side settles a fetched bill of its number or nothing:
    // anything else would raise a bill of the party.
    QSet<int> raising;
    for (int i = 0; i < m_rows.size(); ++i) {
        const AllocationGridRow& row = m_rows.at(i);
        // Skips fetched rows, manual rows on the kind's manual side, and rows allocating nothing.
        if (!row.manual || row.side == settlement::manualSide(m_kind) ||
            settlement::typedMinor(row.allocation, m_decimals) <= 0)
            continue;
        const int bill = fetchedRowNamed(i);
        if (bill < 0 || m_rows.at(bill).side != row.side)
            raising.insert(i);
    }
    return raising;
}

// Stores both marks on every row, and emits dataChanged only for ALLOCATE cells whose marks
// changed. Returns true only when no row exceeds and none raises a bill.
bool AllocationGridModel::validate() {
    const QSet<int> beyond = rowsBeyondOutstanding();
    const QSet<int> raising = rowsRaisingABill();
    for (int i = 0; i < m_rows.size(); ++i) {
        AllocationGridRow& row = m_rows[i];
        const bool exceeds = beyond.contains(i);
        const bool raises = raising.contains(i);
        if (row.exceeds != exceeds || row.raises != raises) {
            row.exceeds = exceeds;
            row.raises = raises;
            Q_EMIT dataChanged(index(i, AllocateColumn), index(i, AllocateColumn));
        }
    }
    return beyond.isEmpty() && raising.isEmpty();
}

// Manual rows pass their typed bill number and date. Fetched rows pass their stored date in full,
// not the 10-character cut the grid shows.
QList<settlement::PostingRow> AllocationGridModel::postingRows() const {
    QList<settlement::PostingRow> out;
    out.reserve(m_rows.size());
    for (const AllocationGridRow& row : m_rows)
        out << settlement::PostingRow{.manual = row.manual,
                                      .allocationText = row.allocation,
                                      .side = row.side,
                                      .billNo = row.manual ? row.manualBillNo : row.billNo,
                                      .billDate = row.manual ? row.manualBillDate : row.billDate};
    return out;
}

int AllocationGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AllocationGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Dr or Cr follows the sign of the bill's balance (accountSign), not the side the row settles on.
// For example, a balance of -250 reads "Cr : " followed by 250 in the current format.
QString AllocationGridModel::billText(const AllocationGridRow& row) const {
    return (row.accountSign == +1 ? QStringLiteral("Dr") : QStringLiteral("Cr")) + QStringLiteral(" : ") +
           money::text(row.outstanding, {m_symbol, m_decimals});
}

QVariant AllocationGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const AllocationGridRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case BillColumn:
            return row.manual ? row.manualBillNo : row.billNo;
        case DateColumn:
            // Only the first 10 characters of a fetched date are shown.
            return row.manual ? row.manualBillDate : row.billDate.left(10);
        case TypeColumn:
            // The editor gets the side as an integer, to find in the combo; display gets the
            // kind's name for that side.
            return role == Qt::EditRole ? QVariant(row.side)
                                        : QVariant(settlement::sideText(m_kind, row.side));
        case AllocateColumn:
            return row.allocation;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return index.column() == FullColumn ? QVariant(QStringLiteral("Allocate Full Amount")) : QVariant();
    case Qt::StatusTipRole: // the fetched bill's second line
        return index.column() == BillColumn && !row.manual ? QVariant(billText(row)) : QVariant();
    case ErrorRole:
        if (index.column() != AllocateColumn)
            return {};
        // Exceeding takes precedence: a row with both marks shows only "Exceeds O/S".
        if (row.exceeds)
            return QStringLiteral("Exceeds O/S");
        return row.raises ? QVariant(kRaisesText) : QVariant();
    case SideRole:
        return row.side;
    case Qt::UserRole: // manual row
        return row.manual;
    default:
        return {};
    }
}

// Only EditRole is accepted. A fetched row's bill number, date and type cannot be set here; only
// its allocation can.
bool AllocationGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    AllocationGridRow& row = m_rows[index.row()];
    switch (index.column()) {
    case BillColumn:
        if (!row.manual)
            return false;
        row.manualBillNo = value.toString();
        break;
    case DateColumn:
        if (!row.manual)
            return false;
        row.manualBillDate = value.toString();
        break;
    case TypeColumn: {
        // A fetched bill's row stands on the side that settles it.
        const int side = value.toInt();
        if (!row.manual || (side != 1 && side != -1))
            return false;
        row.side = side;
        break;
    }
    case AllocateColumn:
        row.allocation = value.toString();
        // The mark of SAVE's check stays only while the value is wrong: once corrected, it goes.
        if (row.exceeds)
            row.exceeds = rowsBeyondOutstanding().contains(index.row());
        if (row.raises)
            row.raises = rowsRaisingABill().contains(index.row());
        break;
    default:
        return false;
    }
    Q_EMIT dataChanged(index, index);
    // Only side and allocation changes affect the sums, so bill number and date edits do not
    // signal allocationsChanged.
    if (index.column() == TypeColumn || index.column() == AllocateColumn)
        Q_EMIT allocationsChanged();
    return true;
}

Qt::ItemFlags AllocationGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool manual = m_rows.at(index.row()).manual;
    // ALLOCATE is editable on every row. Bill number, date and TYPE are editable only on manual
    // rows.
    if (index.column() == AllocateColumn ||
        (manual &&
         (index.column() == TypeColumn || index.column() == BillColumn || index.column() == DateColumn)))
        f |= Qt::ItemIsEditable;
    return f;
}

// Only horizontal headers have text; the full-amount column's header is blank. ALLOCATE is
// right-aligned to line up with its amounts.
QVariant AllocationGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == AllocateColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                         : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case BillColumn:
        return QStringLiteral("BILL REFERENCE");
    case DateColumn:
        return QStringLiteral("BILL DATE");
    case TypeColumn:
        return QStringLiteral("TYPE");
    case AllocateColumn:
        return QStringLiteral("ALLOCATE");
    default:
        return QString();
    }
}
