// The tax split by regime, the cart totals and the booking of the split to the four tax accounts.
// The engine never decides whether a supply is inter-state: each caller passes that in.
#include "domain/tax_accounting_engine.h"

#include "data/sqlite/database.h"

#include <QMetaType>

#include <cmath>
#include <optional>

namespace {

constexpr qint64 kCgstAccount = 2001;
constexpr qint64 kSgstAccount = 2002;
constexpr qint64 kIgstAccount = 2003;
constexpr qint64 kVatAccount = 2004;
constexpr double kDefaultTaxPercent = 18.0;

bool isIntegerType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isRealType(int typeId) {
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// An integer, a real, or a text that reads as a decimal number; nothing otherwise.
std::optional<double> readNumber(const QVariant& value) {
    const int type = value.metaType().id();
    if (isIntegerType(type) || isRealType(type))
        return value.toDouble();
    if (type == QMetaType::QString) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// Quantities count only when held as whole numbers: an integer, or a text that reads as one.
// A real, even 2.0, counts as nothing, so a cart line must carry its qty as an integer.
double readQuantity(const QVariant& value) {
    const int type = value.metaType().id();
    if (isIntegerType(type))
        return double(value.toLongLong());
    if (type == QMetaType::QString) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok, 10);
        if (ok)
            return double(parsed);
    }
    return 0.0;
}

// Writes one line of the split and moves its account by the same signed amount. A line must never
// point at an account that is not there, so a balance update that finds no account is an error.
void insertLineAndAdjustLedger(sqlite::Database& txn, qint64 headerId, int accountSign, qint64 accountCode,
                               double amount) {
    txn.execute(QStringLiteral("INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) "
                               "VALUES (?, ?, ?, ?)"),
                {headerId, accountCode, amount, accountSign});
    const int changed = txn.rawUpdate(
        QStringLiteral("UPDATE chart_of_accounts SET current_balance = current_balance + ? WHERE code = ?"),
        {amount * accountSign, accountCode});
    if (changed == 0)
        throw sqlite::DatabaseError(QStringLiteral("tax account %1 does not exist").arg(accountCode));
}

} // namespace

TaxBreakdownResult TaxAccountingEngine::computeBreakdown(bool isInterState, const QString& regime,
                                                         double taxAmount) {
    // NaN is not "0 or less" and goes on to the split, so that a bad total stays visible.
    if (taxAmount <= 0.0)
        return {};
    const QString code = regime.toUpper();
    TaxBreakdownResult result;
    if (code == QLatin1String("INDIAN_GST")) {
        if (isInterState) {
            result.igst = taxAmount;
        } else {
            result.cgst = taxAmount / 2.0;
            result.sgst = taxAmount / 2.0;
        }
    } else {
        // "UAE_VAT", "US_SALES_TAX" and any other regime book a single tax.
        result.vat = taxAmount;
    }
    return result;
}

QVariantMap TaxAccountingEngine::calculateTaxBreakdownMetrics(const QList<QVariantMap>& items,
                                                              bool taxEnabled) {
    double subtotal = 0.0;
    for (const QVariantMap& item : items)
        subtotal += readNumber(item.value(QStringLiteral("price"))).value_or(0.0) *
                    readQuantity(item.value(QStringLiteral("qty")));

    double tax = 0.0;
    if (taxEnabled) {
        for (const QVariantMap& item : items) {
            const double price = readNumber(item.value(QStringLiteral("price"))).value_or(0.0);
            const double quantity = readQuantity(item.value(QStringLiteral("qty")));
            const double rate =
                readNumber(item.value(QStringLiteral("tax_percent"))).value_or(kDefaultTaxPercent);
            tax += price * quantity * (rate / 100.0);
        }
    }
    return {{QStringLiteral("subtotal"), subtotal},
            {QStringLiteral("tax"), tax},
            {QStringLiteral("grand_total"), subtotal + tax}};
}

void TaxAccountingEngine::postTaxLiabilityBalances(int accountSign, qint64 headerId,
                                                   const TaxBreakdownResult& breakdown, sqlite::Database& txn,
                                                   double taxTotal) {
    if (taxTotal <= 0.0)
        return;
    const std::pair<qint64, double> parts[] = {
        {kCgstAccount, breakdown.cgst},
        {kSgstAccount, breakdown.sgst},
        {kIgstAccount, breakdown.igst},
        {kVatAccount, breakdown.vat},
    };
    // A savepoint inside the caller's transaction: the lines land together or not at all, even
    // when a caller catches the error and carries on.
    sqlite::Transaction tx(txn);
    for (const auto& [account, part] : parts) {
        if (part > 0.0) // NaN parts are skipped
            insertLineAndAdjustLedger(txn, headerId, accountSign, account, part);
    }
    tx.commit();
}
