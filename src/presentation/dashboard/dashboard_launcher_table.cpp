// The launcher tables. Each line names the screen it opens in its comment; wiring a finished
// screen is one changed line here (and its include).
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/products/inventory_screen.h"

#include "presentation/accounts/accounts_screen.h"
#include "presentation/audit/voucher_audit_screen.h"
#include "presentation/billing/billing_screen.h"
#include "presentation/configuration/configuration_screen.h"
#include "presentation/expenses/expenses_payment_screen.h"
#include "presentation/gst/gst_compliance_desk_screen.h"
#include "presentation/journal/journal_voucher_screen.h"
#include "presentation/ledgers/general_ledger_screen.h"
#include "presentation/ledgers/outstanding_statement_screen.h"
#include "presentation/parties/parties_screen.h"
#include "presentation/purchase/purchase_screen.h"
#include "presentation/quotations/quotation_screen.h"
#include "presentation/registers/daily_sales_report_screen.h"
#include "presentation/registers/purchase_report_screen.h"
#include "presentation/registers/sales_report_screen.h"
#include "presentation/returns/return_note_screen.h"
#include "presentation/settlement/settlement_screen.h"
#include "presentation/statements/financial_cockpit_screen.h"
#include "presentation/stock/inventory_audit_screen.h"
#include "presentation/stock/inventory_vouchers_inspector_screen.h"
#include "presentation/stock/item_ledger_screen.h"
#include "presentation/widgets/theme.h"

namespace dashboard {

// The list is built once, on first call, as a function-local static, and returned by reference, so
// every caller shares one list for the life of the program. Each initialiser follows
// LauncherCardSpec's field order: title, subtitle, glyph, colour, factory. Entry order is layout
// order: entry i goes to row i / kLauncherColumns and column i % kLauncherColumns, so the fourth
// entry (i = 3) starts the second row.
const QList<LauncherCardSpec>& launcherCards() {
    // Each makeScreen<...> is only a function pointer, so no screen is constructed while this
    // table is built; a screen is created with `new` only when its factory is called.
    static const QList<LauncherCardSpec> cards = {
        // Row 1
        {"SALES / INVOICE", "Invoice a Retail Customer", Glyph::PointOfSale, theme::kAccentGreen,
         makeScreen<BillingScreen>}, // BillingScreen
        {"PURCHASE INVENTORY", "Purchase from the Suppliers", Glyph::ShoppingBag, theme::kAccentBlue,
         makeScreen<PurchaseScreen>}, // PurchaseScreen
        {"RECEIPT", "Receive Payments from Customers", Glyph::ArrowDown, theme::kAccentTeal,
         makeScreen<CashReceiptScreen>}, // CashReceiptScreen
        // Row 2
        {"PAYMENT", "Pay to a Supplier", Glyph::ArrowUp, theme::kAccentRed,
         makeScreen<CashPaymentScreen>}, // CashPaymentScreen
        {"OUTSTANDING", "Outstanding and Ageing", Glyph::PendingActions, theme::kAccentOrange,
         makeScreen<OutstandingStatementScreen>}, // OutstandingStatementScreen
        {"PRODUCTS / ITEMS", "Product Master Entry", Glyph::InventoryBox, theme::kAccentIndigo,
         makeScreen<InventoryScreen>}, // InventoryScreen
        // Row 3
        {"CUSTOMERS / SUPPLIERS", "Create New Customer & Suppliers", Glyph::People, theme::kAccentBlueGrey,
         makeScreen<PartiesScreen>}, // PartiesScreen
        {"SALES REPORTS", "Sales report for a Period", Glyph::Analytics, theme::kAccentPurple,
         makeScreen<DailySalesReportScreen>}, // DailySalesReportScreen
        {"CREDIT NOTE / SALES RETURN", "Accept Return of Goods", Glyph::LongReceipt, theme::kAccentBrown,
         makeScreen<SalesReturnScreen>}, // SalesReturnScreen
        // Row 4
        {"DEBIT NOTE / PURCHASE REUTRN", "Return the purchased goods", Glyph::People, theme::kAccentBlueGrey,
         makeScreen<PurchaseReturnScreen>}, // PurchaseReturnScreen
        {"EXPENSES BOOKING", "Book Expenses Paid from Cash or Bank", Glyph::Analytics, theme::kAccentPurple,
         makeScreen<ExpensesPaymentScreen>}, // ExpensesPaymentScreen
        {"EXPENSE HEADS (COA)", "Create Expense Heads, Assets", Glyph::LongReceipt, theme::kAccentBrown,
         makeScreen<AccountsScreen>}, // AccountsScreen
    };
    // The reference stays valid after return because the list is static.
    return cards;
}

// Also built once as a static and returned by reference. Each initialiser follows
// LauncherChipSpec: label, glyph, factory. The order is the order in which the panel adds chips to
// the flow after the exit chip. The "GSTR-1 / GSTR-3B" entry must keep the exact text of
// kTaxDeskChip, because the panel finds the tax desk chip by that string.
const QList<LauncherChipSpec>& launcherChips() {
    // The last entry calls configurationScreen() while the static is first initialised, so the
    // chip and every other caller of that function hold the same factory pointer.
    static const QList<LauncherChipSpec> chips = {
        {"GENERAL LEDGER", Glyph::AssignmentReturn, makeScreen<GeneralLedgerScreen>}, // GeneralLedgerScreen
        {"GSTR-1 / GSTR-3B", Glyph::AssignmentReturn,
         makeScreen<GstComplianceDeskScreen>},                                     // GstComplianceDeskScreen
        {"QUOTATIONS", Glyph::AssignmentReturn, makeScreen<QuotationScreen>},      // QuotationScreen
        {"Audit Screen", Glyph::AssignmentReturn, makeScreen<VoucherAuditScreen>}, // VoucherAuditScreen
        {"SALES REPORT", Glyph::AssignmentReturn, makeScreen<SalesReportScreen>},  // SalesReportScreen
        {"PURCHASE REPORT", Glyph::AssignmentReturn,
         makeScreen<PurchaseReportScreen>}, // PurchaseReportScreen
        {"JOURNAL VOUCHERS", Glyph::AssignmentReturn,
         makeScreen<JournalVoucherScreen>}, // JournalVoucherScreen
        {"FINANCIAL REPORTS", Glyph::Assessment,
         makeScreen<FinancialCockpitScreen>},                          // FinancialCockpitScreen
        {"ITEM LEDGER", Glyph::History, makeScreen<ItemLedgerScreen>}, // ItemLedgerScreen
        {"Inventory Audit", Glyph::SettingsApplications,
         makeScreen<InventoryAuditScreen>}, // InventoryAuditScreen
        {"ITEM MOVEMENT ANALYSIS", Glyph::FactCheck,
         makeScreen<InventoryVouchersInspectorScreen>},                   // InventoryVouchersInspectorScreen
        {"Configuration", Glyph::SettingsSuggest, configurationScreen()}, // ConfigurationScreen
    };
    return chips;
}

// Returns the makeScreen<ConfigurationScreen> pointer. Callers get the factory through the
// declaration in dashboard_launchers.h without including the configuration screen's header
// themselves.
ScreenFactory configurationScreen() {
    return makeScreen<ConfigurationScreen>;
} // ConfigurationScreen

} // namespace dashboard
