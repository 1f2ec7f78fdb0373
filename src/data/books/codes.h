// The account codes the program books to by name, and the codes it stores for voucher types,
// stock directions and payment modes.
#pragma once

#include <QString>

namespace books {

namespace accounts {
constexpr qint64 kCashInHand = 1001; // also the walk-in customer
constexpr qint64 kBank = 1002;
constexpr qint64 kStockInventory = 1003;
constexpr qint64 kCgstOutput = 2001;
constexpr qint64 kSgstOutput = 2002;
constexpr qint64 kIgstOutput = 2003;
constexpr qint64 kVatOutput = 2004; // the tax of every regime other than Indian GST
constexpr qint64 kOwnersCapital = 3001;
constexpr qint64 kSalesRevenue = 4001;
constexpr qint64 kCostOfGoodsSold = 5001;
} // namespace accounts

// voucher_headers.voucher_type
namespace voucher_types {
inline const QString kSalesInvoice = QStringLiteral("SALES_INVOICE");
inline const QString kReceipt = QStringLiteral("RECEIPT");
inline const QString kPayment = QStringLiteral("PAYMENT");
inline const QString kExpenses = QStringLiteral("EXPENSES");
inline const QString kJournalEntry = QStringLiteral("JOURNAL_ENTRY");
inline const QString kPurchaseReturn = QStringLiteral("PURCHASE_RETURN");
inline const QString kJournal = QStringLiteral("JOURNAL"); // purchases, sales returns, openings
} // namespace voucher_types

// voucher_sequences.voucher_type
namespace sequences {
inline const QString kSalesInvoice = QStringLiteral("SALES_INVOICE");
inline const QString kPurchaseBill = QStringLiteral("PURCHASE_BILL");
inline const QString kCashReceipt = QStringLiteral("CASH_RECEIPT");
inline const QString kCashPayment = QStringLiteral("CASH_PAYMENT");
inline const QString kSalesReturn = QStringLiteral("SALES_RETURN");
inline const QString kJournalEntry = QStringLiteral("JOURNAL_ENTRY");
inline const QString kPurchaseReturn = QStringLiteral("PURCHASE_RETURN");
inline const QString kExpenses = QStringLiteral("EXPENSES");
inline const QString kQuotation = QStringLiteral("QUOTATION");
} // namespace sequences

// inventory_vouchers.voucher_direction
namespace directions {
inline const QString kInward = QStringLiteral("INWARD");
inline const QString kOutward = QStringLiteral("OUTWARD");
} // namespace directions

// payment_mode of stock documents
namespace payment_modes {
inline const QString kCash = QStringLiteral("CASH");
inline const QString kUpi = QStringLiteral("UPI");
inline const QString kCredit = QStringLiteral("CREDIT");
} // namespace payment_modes

// chart_of_accounts.account_type
namespace account_types {
inline const QString kCash = QStringLiteral("CASH");
inline const QString kBank = QStringLiteral("BANK");
inline const QString kInventory = QStringLiteral("INVENTORY");
inline const QString kCustomer = QStringLiteral("CUSTOMER");
inline const QString kSupplier = QStringLiteral("SUPPLIER");
inline const QString kEquity = QStringLiteral("EQUITY");
inline const QString kCapital = QStringLiteral("CAPITAL");
inline const QString kRevenue = QStringLiteral("REVENUE");
inline const QString kCostOfSales = QStringLiteral("COST_OF_SALES");
inline const QString kDutiesAndTaxes = QStringLiteral("DUTIES_AND_TAXES");
inline const QString kGeneralExpense = QStringLiteral("GENERAL_EXPENSE");
} // namespace account_types

// chart_of_accounts.parent_header
namespace parent_headers {
inline const QString kAssets = QStringLiteral("ASSETS");
inline const QString kLiabilities = QStringLiteral("LIABILITIES");
inline const QString kEquity = QStringLiteral("EQUITY");
inline const QString kIncome = QStringLiteral("INCOME");
inline const QString kExpenses = QStringLiteral("EXPENSES");
} // namespace parent_headers

} // namespace books
