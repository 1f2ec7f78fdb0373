// What the counter loads when it opens and after each sale: the next number, the products, the
// customers, the bank's name and the company's display settings, read one after the other.
#pragma once

#include "data/sqlite/compact_row_set.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct BillingLoad {
    std::optional<QString> nextNumber; // none when the preview found no row or failed
    sqlite::CompactRowSet products;    // by name
    QList<QVariantMap> customers;      // the accounts of type "CUSTOMER"
    QString bankLabel;
    std::optional<QVariantMap> profile;
};

// Throws what a read of the products, accounts or profile raised; a failed number preview only
// leaves the number out.
BillingLoad readBillingLoad();
