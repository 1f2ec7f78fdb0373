// The counter's load.
#include "presentation/billing/billing_load.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/billing_store.h"
#include "platform/platform.h"

namespace {

// The account code that marks the bank row among the cash and bank accounts; the screen uses the
// same code for its UPI party.
constexpr qint64 kBankAccount = 1002;

// Returns the name of the first row whose code is the bank code. A bank row with an empty name
// gets the generic label. With no bank row at all, the default settlement label is returned, the
// same text the screen starts with.
QString bankLabelOf(const QList<QVariantMap>& cashAndBank) {
    for (const QVariantMap& account : cashAndBank) {
        if (account.value(QStringLiteral("code")).toLongLong() == kBankAccount) {
            const QString name = account.value(QStringLiteral("name")).toString();
            return name.isEmpty() ? QStringLiteral("Bank / UPI Account") : name;
        }
    }
    return QStringLiteral("Default Bank / UPI Settlement Account");
}

} // namespace

BillingLoad readBillingLoad() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    BillingLoad load;
    try {
        // A failed preview leaves nextNumber empty, and the rest of the load still runs.
        load.nextNumber = BillingStore(helper.database()).nextInvoiceNumber();
    } catch (const std::exception& e) {
        // The number on display stays; the sale draws its own when it is stored.
        platform::log(QStringLiteral("Invoice number preview failed: ") + errors::consoleText(e));
    }
    // Products, accounts and profile are read without a catch, so their failures reach the caller.
    load.products = BillingStore(helper.database()).catalogue();
    for (const QVariantMap& account : helper.getAllChartOfAccounts().toMaps()) {
        // The match is exact: only an account_type of "CUSTOMER" in capitals counts, and every
        // other account is dropped.
        if (account.value(QStringLiteral("account_type")).toString() == QLatin1String("CUSTOMER"))
            load.customers << account;
    }
    load.bankLabel = bankLabelOf(helper.getCashAndBankAccounts().toMaps());
    load.profile = helper.getCompanyProfile();
    return load;
}
