// The purchase entry's reads, through the data store's own lookups.
#include "presentation/purchase/purchase_entry_load.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/purchase_entry_rules.h"
#include "platform/platform.h"

// The four lookups run in order, and any exception they throw reaches the caller; only the number
// preview is caught here.
PurchaseEntryLoad readPurchaseEntry() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    PurchaseEntryLoad load;
    load.products = helper.getAllProducts().toMaps();
    // Supplier accounts are filtered out of the whole chart, keeping the chart's order.
    for (const QVariantMap& account : helper.getAllChartOfAccounts().toMaps())
        if (purchase::isSupplierAccount(account))
            load.suppliers.append(account);
    load.cashBank = helper.getCashAndBankAccounts().toMaps();
    load.profile = helper.getCompanyProfile();
    try {
        load.preview = helper.getNextVoucherNumberPlaceholder();
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Sequence preview query bypassed or missing method declaration: ") +
                      errors::consoleText(e));
        // After the console line, the preview falls back to the first number.
        load.preview = purchase::kDefaultPreview;
    }
    return load;
}
