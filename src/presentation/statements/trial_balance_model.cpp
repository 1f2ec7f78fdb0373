// The trial balance's cells.
#include "presentation/statements/trial_balance_model.h"

#include "presentation/widgets/theme.h"

#include <QFont>

// Replaces the whole view inside a model reset, which also moves the footer row to the new count
// of lines.
void TrialBalanceModel::setView(statements::TrialBalanceView view) {
    beginResetModel();
    m_view = std::move(view);
    endResetModel();
}

int TrialBalanceModel::rowCount(const QModelIndex& parent) const {
    // One row per line plus the footer. With no lines, the table holds only the footer, as row 0.
    return parent.isValid() ? 0 : int(m_view.lines.size()) + 1;
}

int TrialBalanceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant TrialBalanceModel::data(const QModelIndex& index, int role) const {
    // The check uses > rather than >=, because row lines.size() is the footer, which is read from
    // m_view.footer instead of from lines.
    if (!index.isValid() || index.row() > m_view.lines.size())
        return {};
    const bool footer = isFooter(index.row());
    const statements::TrialBalanceLine& l = footer ? m_view.footer : m_view.lines[index.row()];
    switch (role) {
    case Qt::DisplayRole: {
        // Columns 0 to 3 map in order to code, name, debit and credit. A valid index has a column
        // below columnCount, so the lookup stays within the four entries.
        const QString* cells[] = {&l.code, &l.name, &l.debit, &l.credit};
        return *cells[index.column()];
    }
    case Qt::TextAlignmentRole:
        // Debit and credit, columns 2 and 3, align right; code and name align left.
        return (Qt::AlignVCenter | (index.column() >= 2 ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    case Qt::FontRole: {
        if (!footer)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::BackgroundRole:
        // Only the footer row is filled, bold and in the primary colour; account rows keep the
        // view's default background.
        return footer ? QVariant(theme::kHeaderFill) : QVariant();
    case Qt::ForegroundRole:
        return footer ? theme::kPrimary : theme::kOnSurface;
    default:
        return {};
    }
}

QVariant TrialBalanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The vertical header gets no text and no alignment from this model.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const QString heads[] = {QStringLiteral("CODE"), QStringLiteral("ACCOUNT ACCOUNT DESCRIPTION"),
                                        QStringLiteral("DEBIT (DR)"), QStringLiteral("CREDIT (CR)")};
        // A section outside 0 to 3 gets an empty text instead of reading past the array.
        return section >= 0 && section < 4 ? heads[section] : QString();
    }
    if (role == Qt::TextAlignmentRole)
        return (Qt::AlignVCenter | (section >= 2 ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    return {};
}
