// The header list's rows and its search.
#include "presentation/audit/voucher_header_model.h"

#include "domain/voucher_audit_rules.h"

// An empty model, with every column index at -1, until setRows gives it rows.
VoucherHeaderModel::VoucherHeaderModel(QObject* parent) : QAbstractListModel(parent) {}

// The column indexes are looked up by name on each call and stay -1 when a column is absent. The
// search keys are built once here, so each later keystroke only compares strings. A missing number
// column gives every row the key of an invalid QVariant.
void VoucherHeaderModel::setRows(sqlite::RowSet rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_id = m_rows.columnIndex("id");
    m_number = m_rows.columnIndex("voucher_number");
    m_type = m_rows.columnIndex("voucher_type");
    m_date = m_rows.columnIndex("voucher_date");
    m_narration = m_rows.columnIndex("narration");
    m_lowerNumbers.clear();
    m_lowerNumbers.reserve(m_rows.size());
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        m_lowerNumbers.append(audit::searchKey(m_number < 0 ? QVariant() : m_rows.cell(r, m_number)));
    // The filter runs inside the reset, so new rows arrive already filtered by the query already
    // typed.
    refilter();
    endResetModel();
}

void VoucherHeaderModel::setSearch(const QString& query) {
    // Returning early on an unchanged query avoids a reset, which would rebuild the view for
    // nothing.
    if (query == m_query)
        return;
    beginResetModel();
    m_query = query;
    refilter();
    endResetModel();
}

void VoucherHeaderModel::refilter() {
    // m_shown is rebuilt from scratch in ascending row order, so the filtered cards keep the order
    // the query gave. For example, matches at rows 2, 5 and 9 show as view rows 0, 1 and 2.
    m_shown.clear();
    m_shown.reserve(m_lowerNumbers.size());
    const QString queryKey = audit::searchKey(m_query);
    for (qsizetype r = 0; r < m_lowerNumbers.size(); ++r)
        if (audit::matchesSearch(m_lowerNumbers[r], queryKey))
            m_shown.append(int(r));
}

void VoucherHeaderModel::setSelectedId(std::optional<qint64> id) {
    // Only SelectedRole changes, so each shown card is told to repaint instead of resetting the
    // model. With no shown rows there is no valid range to report.
    m_selectedId = id;
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1), {SelectedRole});
}

int VoucherHeaderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant VoucherHeaderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    // The view's row is mapped through m_shown to the RowSet's row before any cell is read.
    const int row = m_shown[index.row()];
    auto cell = [&](qsizetype column) { return column < 0 ? QVariant() : m_rows.cell(row, column); };
    switch (role) {
    case Qt::DisplayRole:
    case NumberRole:
        return audit::voucherNumberShown(cell(m_number));
    case IdRole:
        return cell(m_id);
    case TypeRole:
        return audit::voucherTypeShown(cell(m_type));
    case DayRole:
        return audit::voucherDayShown(cell(m_date));
    case NarrationRole:
        return cell(m_narration);
    case SelectedRole:
        // The result is true only while an id is set and this row's id equals it, so clearing the
        // selection with nullopt unmarks every card.
        return m_selectedId.has_value() && cell(m_id).toLongLong() == *m_selectedId;
    default:
        return {};
    }
}
