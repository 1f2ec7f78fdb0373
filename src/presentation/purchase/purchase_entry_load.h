// What the purchase entry reads when it opens and after each save: every product, the supplier
// accounts, the cash and bank accounts, the company profile and the next bill's number. No Widgets.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct PurchaseEntryLoad {
    QList<QVariantMap> products;  // by name
    QList<QVariantMap> suppliers; // accounts of type "SUPPLIER", in the chart's order
    QList<QVariantMap> cashBank;  // "CASH" and "BANK" accounts, by name
    std::optional<QVariantMap> profile;
    QString preview; // the next purchase number, or the first one when it cannot be read
};

// The four reads one after another, then the number preview. A failing read throws; a failing
// preview gives the first number and writes its console line.
PurchaseEntryLoad readPurchaseEntry();
