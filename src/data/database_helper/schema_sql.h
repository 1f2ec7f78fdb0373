// The creation statements of the file format, shared by the creation and the upgrade.
#pragma once

#include <QString>

namespace schema_sql {

extern const QString kCurrencyMaster;
extern const QString kRegionMaster; // %1: the table name (the region rebuild creates a copy)
extern const QString kTaxComponentMaster;
extern const QString kTransactionTax;
extern const QString kChartOfAccounts;
extern const QString kVoucherHeaders;
extern const QString kVoucherLines;
extern const QString kInventoryVouchers;
extern const QString kInventoryVoucherItems;
extern const QString kDocumentVouchers;
extern const QString kDocumentVoucherItems; // %1: the declared type of quantity
extern const QString kPartyOutstandingLedger;
extern const QString kCompanyProfile;
extern const QString kProducts;
extern const QString kVoucherSequences;
extern const QString kInsertSequence; // (voucher_type, prefix) with counter 0 and padding 4

} // namespace schema_sql
