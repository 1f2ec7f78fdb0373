// The lines of a stored sale as the profit preview lists them: item, quantity, rate and amount.
#pragma once

#include "domain/billing_cart.h"

#include <QAbstractTableModel>

class SaleLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SaleLinesModel(QList<BillingCartLine> lines, int decimals, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<BillingCartLine> m_lines;
    int m_decimals;
};
