// One printed line of a trade document. The four documents' line records share these fields, so
// they are one type under four names.
#pragma once

#include <QString>

#include <optional>

struct DocumentLine {
    std::optional<qint64> productId;
    QString name;
    double price = 0.0;
    int qty = 0; // a whole number of units
    QString unit;
    double taxPercent = 0.0;
};
