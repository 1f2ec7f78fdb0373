// The counter's product catalogue: every product as loaded, the ones the search shows, and the
// painter of a catalogue row (stock dot, name over item code, price, stock badge).
#pragma once

#include "domain/catalogue_search.h"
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

    // Shows every product; the search is not applied again until the next query.
    void setProducts(QList<QVariantMap> products);
    void setMoneyFormat(const money::Format& format);
    void setQuery(const QString& query);

    const QList<QVariantMap>& products() const { return m_products; }
    // The product shown at `row`.
    const QVariantMap& productAt(int row) const { return m_products.at(m_shown.at(row)); }
    // The product a scanned or typed code names exactly, whether the search lists it or not.
    std::optional<QVariantMap> scanned(const QString& code);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Red with nothing on hand, orange below 10, green from 10.
    static QColor stockColour(double stock);

private:
    QList<QVariantMap> m_products;
    billing::CatalogueSearch m_search;
    QList<int> m_shown;
    counter_keys::ScanCodes m_codes;
    money::Format m_money{QStringLiteral("₹")};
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
