// What the voucher audit shows of the journal: the texts of a header card and of a line, the
// search over voucher numbers and the debit and credit totals of one voucher.
#pragma once

#include "domain/money.h"

#include <QString>
#include <QVariant>

namespace audit {

// A header card: the number ("N/A" when missing), the type ("JOURNAL") and the date part.
QString voucherNumberShown(const QVariant& number);
QString voucherTypeShown(const QVariant& type);
QString voucherDayShown(const QVariant& date);
// The narration, or the fallback when it is missing or blank.
QString narrationShown(const QVariant& narration);

// The search compares keys: a text lower-cased and not trimmed, a missing one as empty text.
QString searchKey(const QVariant& text);
// Whether a voucher number's key contains the query's key; an empty query keeps every voucher.
bool matchesSearch(const QString& numberKey, const QString& queryKey);

// A line: debit when its sign is above 0 (a missing sign is 1), credit otherwise.
bool isDebit(const QVariant& sign);
// The account's name, or "Code: " and its code when the account is missing.
QString accountShown(const QVariant& name, const QVariant& code);
// One decimal when above 0, else "-".
QString quantityShown(const QVariant& quantity);
// The amount in the company's form, no grouping; a missing amount is 0.
QString amountShown(double amount, const money::Format& format);
double amountOf(const QVariant& amount);

// The debit and credit totals of a voucher, line by line: a line whose sign is below 1 adds its
// amount to the credit total, every other line to the debit total.
struct Totals {
    double debit = 0.0;
    double credit = 0.0;
    void add(const QVariant& amount, const QVariant& sign);
};

} // namespace audit
