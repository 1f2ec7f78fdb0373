// The launcher tables. Each line names the screen it opens in its comment; wiring a finished
// screen is one changed line here (and its include).
#include "presentation/dashboard/dashboard_launchers.h"

namespace dashboard {

namespace {

const QColor kGreen{0x2E, 0x7D, 0x32};
const QColor kBlue{0x15, 0x65, 0xC0};
const QColor kTeal{0x00, 0x89, 0x7B};
const QColor kRedAccent{0xE5, 0x39, 0x35};
const QColor kOrange{0xEF, 0x6C, 0x00};
const QColor kIndigo{0x39, 0x49, 0xAB};
const QColor kBlueGrey{0x54, 0x6E, 0x7A};
const QColor kPurple{0x8E, 0x24, 0xAA};
const QColor kBrown{0x6D, 0x4C, 0x41};

} // namespace

const QList<LauncherCardSpec>& launcherCards() {
    static const QList<LauncherCardSpec> cards = {
        // Row 1
        {"SALES / INVOICE", "Invoice a Retail Customer", Glyph::PointOfSale, kGreen,
         notBuiltYet}, // BillingScreen
        {"PURCHASE INVENTORY", "Purchase from the Suppliers", Glyph::ShoppingBag, kBlue,
         notBuiltYet}, // PurchaseScreen
        {"RECEIPT", "Receive Payments from Customers", Glyph::ArrowDown, kTeal,
         notBuiltYet}, // CashReceiptScreen
        // Row 2
        {"PAYMENT", "Pay to a Supplier", Glyph::ArrowUp, kRedAccent, notBuiltYet}, // CashPaymentScreen
        {"OUTSTANDING", "Outstanding and Ageing", Glyph::PendingActions, kOrange,
         notBuiltYet}, // OutstandingStatementScreen
        {"PRODUCTS / ITEMS", "Product Master Entry", Glyph::InventoryBox, kIndigo,
         notBuiltYet}, // InventoryScreen
        // Row 3
        {"CUSTOMERS / SUPPLIERS", "Create New Customer & Suppliers", Glyph::People, kBlueGrey,
         notBuiltYet}, // PartiesScreen
        {"SALES REPORTS", "Sales report for a Period", Glyph::Analytics, kPurple,
         notBuiltYet}, // DailySalesReportScreen
        {"CREDIT NOTE / SALES RETURN", "Accept Return of Goods", Glyph::LongReceipt, kBrown,
         notBuiltYet}, // SalesReturnScreen
        // Row 4
        {"DEBIT NOTE / PURCHASE REUTRN", "Return the purchased goods", Glyph::People, kBlueGrey,
         notBuiltYet}, // PurchaseReturnScreen
        {"EXPENSES BOOKING", "Book Expenses Paid from Cash or Bank", Glyph::Analytics, kPurple,
         notBuiltYet}, // ExpensesPaymentScreen
        {"EXPENSE HEADS (COA)", "Create Expense Heads, Assets", Glyph::LongReceipt, kBrown,
         notBuiltYet}, // AccountsScreen
    };
    return cards;
}

const QList<LauncherChipSpec>& launcherChips() {
    static const QList<LauncherChipSpec> chips = {
        {"GENERAL LEDGER", Glyph::AssignmentReturn, notBuiltYet},         // GeneralLedgerScreen
        {"GSTR-1 / GSTR-3B", Glyph::AssignmentReturn, notBuiltYet},       // GstComplianceDeskScreen
        {"QUOTATIONS", Glyph::AssignmentReturn, notBuiltYet},             // QuotationScreen
        {"Audit Screen", Glyph::AssignmentReturn, notBuiltYet},           // VoucherAuditScreen
        {"SALES REPORT", Glyph::AssignmentReturn, notBuiltYet},           // SalesReportScreen
        {"PURCHASE REPORT", Glyph::AssignmentReturn, notBuiltYet},        // PurchaseReportScreen
        {"JOURNAL VOUCHERS", Glyph::AssignmentReturn, notBuiltYet},       // JournalVoucherScreen
        {"FINANCIAL REPORTS", Glyph::Assessment, notBuiltYet},            // FinancialCockpitScreen
        {"ITEM LEDGER", Glyph::History, notBuiltYet},                     // ItemLedgerScreen
        {"Inventory Audit", Glyph::SettingsApplications, notBuiltYet},    // InventoryAuditScreen
        {"ITEM MOVEMENT ANALYSIS", Glyph::FactCheck, notBuiltYet},        // InventoryVouchersInspectorScreen
        {"Configuration", Glyph::SettingsSuggest, configurationScreen()}, // ConfigurationScreen
    };
    return chips;
}

ScreenFactory configurationScreen() {
    return notBuiltYet;
} // ConfigurationScreen

} // namespace dashboard
