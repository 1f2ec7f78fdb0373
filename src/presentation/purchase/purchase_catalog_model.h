// The purchase catalogue as a list model: every product as loaded, of which it lists those the
// search leaves (by name or barcode), each with its cost and its stock badge.
#pragma once

#include "domain/company_settings.h"
#include "domain/purchase_entry_rules.h"
#include "presentation/widgets/counter_keys.h"

#include <QAbstractListModel>

class PurchaseCatalogModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { BarcodeRole = Qt::UserRole + 1, CostTextRole, BadgeTextRole, StatusRole };

    using QAbstractListModel::QAbstractListModel;

    // Every product, all listed; a search in force applies again only at its next change.
    void setProducts(const QList<QVariantMap>& products);
    // Lists the products whose name or barcode holds `text` (trimmed, any case), in their order.
    void setQuery(const QString& text);
    void setMoneyFormat(const QString& symbol, int decimals);

    const QList<QVariantMap>& products() const { return m_products; }
    const QVariantMap& productAt(int row) const { return m_products.at(m_listed.at(row)); }
    // The product a scanned or typed code names exactly, whether the search lists it or not.
    std::optional<QVariantMap> scanned(const QString& code);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QVariantMap> m_products;
    QList<purchase::CatalogueKey> m_keys; // by product
    QList<int> m_listed;                  // indexes into m_products
    counter_keys::ScanCodes m_codes;
    QString m_symbol = company::defaultMark();
    int m_decimals = 2;
};
