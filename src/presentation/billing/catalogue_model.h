// The counter's product catalogue: every product as loaded, the ones the search shows, and the
// painter of a catalogue row (stock dot, name over item code, price, stock badge).
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "domain/catalogue_search.h"
#include "domain/company_settings.h"
#include "domain/money.h"
#include "presentation/widgets/counter_keys.h"

#include <QAbstractListModel>
#include <QColor>
#include <QStyledItemDelegate>

class CatalogueModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, PriceTextRole, StockTextRole, StockColourRole };

    using QAbstractListModel::QAbstractListModel;

    // Shows every product; the search is not applied again until the next query. The rows stay
    // as read: a product becomes a map only when it is taken.
    void setProducts(sqlite::CompactRowSet products);
    void setMoneyFormat(const money::Format& format);
    void setQuery(const QString& query);

    const sqlite::CompactRowSet& products() const { return m_products; }
    // The product shown at `row`.
    QVariantMap productAt(int row) const { return m_products.toMap(m_shown.at(row)); }
    // The first product loaded with `id`, whether the search lists it or not.
    std::optional<QVariantMap> productWithId(qint64 id) const;
    // The product a scanned or typed code names exactly, whether the search lists it or not.
    std::optional<QVariantMap> scanned(const QString& code);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Red with nothing on hand, orange below 10, green from 10.
    static QColor stockColour(double stock);

private:
    // The columns a row shows, found once per load.
    struct Columns {
        qsizetype name = -1, itemCode = -1, price = -1, stock = -1, unit = -1;
    };

    sqlite::CompactRowSet m_products;
    Columns m_columns;
    billing::CatalogueSearch m_search;
    QList<int> m_shown;
    counter_keys::ScanCodes m_codes;
    money::Format m_money{company::defaultMark()};
};

class CatalogueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The widest of the least widths (sizeHint's) of the rows `first` to `last` in `font`, each
    // text measured once: what the list needs to keep those rows' figures whole.
    static int leastRowsWidth(const QFont& font, const QAbstractItemModel& model, int first, int last);
};
