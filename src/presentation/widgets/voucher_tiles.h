// The list of past vouchers beside an entry form: one two-line tile per row of a RowSet (a title
// over a subtitle at the left, an amount over a note at the right), one of them highlighted.
#pragma once

#include "data/sqlite/row_set.h"

#include <QAbstractListModel>
#include <QColor>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

struct VoucherTile {
    QString title;
    QString subtitle;
    QString amount;
    QString note;
    // A small caption over the amount, in place of the note under it.
    bool noteAbove = false;
    // A disc with a sign at the left, when the colour is valid.
    QColor badge;
    QString badgeText;
};

class VoucherTileModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int TileRole = Qt::UserRole + 1;
    static constexpr int HighlightRole = Qt::UserRole + 2;
    using TileFn = std::function<VoucherTile(const sqlite::RowView& row)>;

    explicit VoucherTileModel(TileFn tile, QObject* parent = nullptr);

    void setRows(sqlite::RowSet rows);
    const sqlite::RowSet& rows() const { return m_rows; }
    VoucherTile tileAt(int row) const;
    // Highlights the tile whose row has this id (none: no tile).
    void setHighlightedId(std::optional<qint64> id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TileFn m_tile;
    sqlite::RowSet m_rows;
    std::optional<qint64> m_highlighted;
};

class VoucherTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class QListView;
// A list view set up for tiles: uniform rows, no frame, a pointing hand, `model` and the delegate.
QListView* voucherTileList(const QString& name, VoucherTileModel* model);
