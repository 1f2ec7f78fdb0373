// The read-only slip of a past receipt or payment: its number, day, party, cash or bank account,
// narration and total, over the bills it settled with their side and amount.
#pragma once

#include "data/sqlite/database.h"

#include <QDialog>

class QTableView;
struct SettlementScreenKind;

class SettlementSlipDialog : public QDialog {
    Q_OBJECT
public:
    SettlementSlipDialog(QWidget* parent, const SettlementScreenKind& kind, const QVariantMap& voucher,
                         sqlite::RowSet knockOffs, const QString& currencySymbol, int decimals);

    QTableView* bills() const { return m_bills; }

private:
    QTableView* m_bills;
};
