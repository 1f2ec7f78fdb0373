// What one load of the daily sales report reads: the company's settings and the outward
// documents of whole days, split by channel. The screen shows it; the benchmarks time it.
#pragma once

#include "domain/company_settings.h"
#include "domain/daily_sales_report_rules.h"

#include <QDate>

#include <optional>

struct DailySalesLoad {
    company::Settings company;
    QList<QVariantMap> rows; // newest first
    daily_sales::ChannelSplit channels;
};

// From the first day's midnight up to the midnight after the last day, so the last second of the
// last day is in. Throws what the data store throws.
DailySalesLoad readDailySales(const QDate& firstDay, const QDate& lastDay);
