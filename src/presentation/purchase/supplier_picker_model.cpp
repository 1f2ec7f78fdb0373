// The supplier picker's list model.
#include "presentation/purchase/supplier_picker_model.h"

#include "domain/purchase_entry_rules.h"

SupplierPickerModel::SupplierPickerModel(const QList<QVariantMap>& suppliers, QString companyState,
                                         QObject* parent)
    : QAbstractListModel(parent), m_suppliers(suppliers), m_companyState(std::move(companyState)) {
    // The listed rows are filled from the start, before any view attaches.
    setQuery(QString());
}

void SupplierPickerModel::setQuery(const QString& text) {
    // supplierQuery normalises the typed text once, and every supplier is tested against that
    // form.
    const QString query = purchase::supplierQuery(text);
    beginResetModel();
    m_listed.clear();
    // m_listed holds indexes into m_suppliers, kept in their original order. A filtered row r
    // stands for m_suppliers[m_listed[r]].
    for (int i = 0; i < m_suppliers.size(); ++i)
        if (purchase::matchesSupplier(m_suppliers.at(i), query))
            m_listed.append(i);
    endResetModel();
}

int SupplierPickerModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_listed.size());
}

QVariant SupplierPickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_listed.size())
        return {};
    const QVariantMap& supplier = supplierAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const QVariant name = supplier.value(QStringLiteral("name"));
        // A null name gives an empty string. The tooltip repeats the name so a name cut short in
        // the row can still be read.
        return name.isNull() ? QString() : name.toString();
    }
    case DetailRole:
        return purchase::supplierEntryDetail(supplier, m_companyState);
    case CodeRole:
        return supplier.value(QStringLiteral("code"));
    default:
        return {};
    }
}
