// The item ledger's movement table: one row per movement, newest first, with the texts and
// colours of its eight columns. It knows every movement from the load and reads the blocks of
// them it shows as it shows them; the running stock of each is the sum of those before it and its
// own, in the order a whole read sums them.
#pragma once

#include "domain/stock_views.h"
#include "presentation/widgets/shown_rows.h"

#include <QAbstractTableModel>

class ItemMovementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The rows one read brings: more than the tallest window shows at once.
    static constexpr int kBlockRows = 200;

    explicit ItemMovementModel(QObject* parent = nullptr);

    // The movements of one product, oldest first as MovementPages lists them; throws when their
    // first block cannot be read, keeping what was shown before.
    void setMovements(PagedRows movements);
    // Lists nothing.
    void clear() { setMovements(PagedRows()); }
    // The company's form, which the rates and costs are shown in.
    void setMoney(const money::Format& format) { m_money = format; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // A block the view asked for could not be read; its rows stay blank and no further block is read.
    void fetchFailed(const QString& message);

private:
    // The shown row `row` (newest first), or nothing once a read has failed.
    std::optional<stock_views::ItemMovementDisplayRow> rowAt(int row) const;

    ShownRows m_rows;
    money::Format m_money;
};
