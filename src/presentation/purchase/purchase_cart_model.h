// The cart of the bill being entered as a list model: one line per product, in the order they were
// first added, each with its tax rate, quantity, rate and line total.
#pragma once

#include "domain/company_settings.h"
#include "domain/purchase_entry_rules.h"

#include <QAbstractListModel>

class PurchaseCartModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TaxTextRole = Qt::UserRole + 1, QtyTextRole, RateTextRole, TotalTextRole };

    using QAbstractListModel::QAbstractListModel;

    void setLines(const QList<purchase::CartLine>& lines);
    const QList<purchase::CartLine>& lines() const { return m_lines; }
    void setMoneyFormat(const QString& symbol, int decimals);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<purchase::CartLine> m_lines;
    QString m_symbol = company::defaultMark();
    int m_decimals = 2;
};
