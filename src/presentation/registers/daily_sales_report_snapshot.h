// The daily sales report's right pane: a prompt while no document is selected, else the snapshot
// card of the selected one (its number, moment, customer, account, mode and amount).
#pragma once

#include "domain/money.h"

#include <QStackedWidget>
#include <QVariantMap>

#include <optional>

class QLabel;

class DailySalesSnapshotPane : public QStackedWidget {
    Q_OBJECT
public:
    explicit DailySalesSnapshotPane(QWidget* parent = nullptr);
    void setDocument(const std::optional<QVariantMap>& document, const money::Format& format);

private:
    QLabel* m_reference = nullptr;
    QLabel* m_dateTime = nullptr;
    QLabel* m_customer = nullptr;
    QLabel* m_account = nullptr;
    QLabel* m_classification = nullptr;
    QLabel* m_amount = nullptr;
};
