// The lines of the picked reference document that can still be returned, as a list model, with
// the quantity each is to return.
#pragma once

#include "domain/return_note_rules.h"

#include <QAbstractListModel>

class ReturnLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, CapRole, PriceRole, QtyRole, AmountRole, CapValueRole };

    using QAbstractListModel::QAbstractListModel;

    void setLines(QList<returns::ReturnLine> lines);
    const QList<returns::ReturnLine>& lines() const { return m_lines; }
    // The company's form, which the prices and amounts are shown in.
    void setMoney(const money::Format& format) { m_money = format; }
    // One unit more or less on a line, never below 0 nor above its cap; false when it stays.
    bool step(int row, int delta);
    // A typed quantity for a line, taken only from 0 to its cap; false when it stays.
    bool setQuantity(int row, int qty);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<returns::ReturnLine> m_lines;
    money::Format m_money;
};
