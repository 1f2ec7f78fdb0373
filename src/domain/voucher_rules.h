// The rules the expense and journal screens apply to what is typed and shown: the amount checks,
// the stamp of a voucher dated on a chosen day, the account search and the money texts.
#pragma once

#include "domain/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace vouchers {

// The amount of a voucher: a finite number above zero with at most `places` decimals (the
// company's), or nothing.
std::optional<double> positiveAmount(const QString& text, int places = 2);

// The expense form's check: "Value amount required." for a blank text, "Enter a clean positive
// numeric balance value." for anything but a finite number above zero, and the places line for
// more decimals than the company keeps; empty when it passes.
QString expenseAmountError(const QString& text, int places = 2);
// The journal form's check: "Required" and "Invalid" for the same cases.
QString journalAmountError(const QString& text, int places = 2);

// The journal's default narration when none is typed.
QString journalNarration(const QString& typed);

// The picker's query: the text lower-cased, then trimmed.
QString accountQuery(const QString& text);
// Whether an account matches a query made by accountQuery: its name, type or group contains it.
// An empty query matches every account.
bool accountMatches(const QVariant& name, const QVariant& accountType, const QVariant& parentHeader,
                    const QString& query);

// The format's mark directly followed by the amount at its places; zero when the amount is null
// or not a number.
QString money(const money::Format& format, const QVariant& amount);

// The date part of a stored date-time: the text up to its "T" (all of it without one).
QString datePart(const QVariant& stamp);

// The expense head and paying account the screen cannot post without, as the operator reads it.
inline const QString kNoExpenseHead =
    QStringLiteral("No expense head to debit: add one under \"EXPENSES\" on the chart of accounts screen.");
inline const QString kNoPaymentAccount = QStringLiteral("No cash or bank account to pay from.");

} // namespace vouchers
