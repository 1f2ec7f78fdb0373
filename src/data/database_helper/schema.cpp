// The fifteen tables of a new file in creation order, and the rows it starts with.
#include "data/database_helper/schema.h"

#include "data/database_helper/schema_sql.h"

// Each seed runs right after its own table is created, and the sequences table and its rows come
// last.
void Schema::create() {
    using namespace schema_sql;
    m_db.execute(kCurrencyMaster);
    // The region table's statement takes the table name as its %1 argument; here it is the same
    // name that tableNames lists.
    m_db.execute(kRegionMaster.arg(QStringLiteral("region_master")));
    m_db.execute(kTaxComponentMaster);
    m_db.execute(kTransactionTax);

    seedCurrencies();
    seedRegions();
    seedTaxComponents();

    m_db.execute(kChartOfAccounts);
    seedAccounts();

    m_db.execute(kVoucherHeaders);
    m_db.execute(kVoucherLines);
    m_db.execute(kInventoryVouchers);
    m_db.execute(kInventoryVoucherItems);
    m_db.execute(kDocumentVouchers);
    // The document voucher items' statement is filled with the column type REAL as its %1
    // argument.
    m_db.execute(kDocumentVoucherItems.arg(QStringLiteral("REAL")));
    m_db.execute(kPartyOutstandingLedger);
    m_db.execute(kCompanyProfile);
    m_db.execute(kProducts);

    m_db.execute(kVoucherSequences);
    seedSequences();
}

// The same fifteen names in creation order, built once on the first call as a function-local
// static.
const QStringList& Schema::tableNames() {
    static const QStringList names = {
        "currency_master",         "region_master",     "tax_component_master",   "transaction_tax",
        "chart_of_accounts",       "voucher_headers",   "voucher_lines",          "inventory_vouchers",
        "inventory_voucher_items", "document_vouchers", "document_voucher_items", "party_outstanding_ledger",
        "company_profile",         "products",          "voucher_sequences",
    };
    return names;
}

void Schema::seedCurrencies() {
    const QString sql = QStringLiteral("INSERT INTO currency_master (currency_code, name, symbol, sub_unit, "
                                       "decimal_places) VALUES (?, ?, ?, ?, ?)");
    // Each currency gets two decimal places, except OMR, which gets three.
    m_db.execute(sql, {"INR", "Indian Rupee", QStringLiteral("₹"), "Paise", 2});
    m_db.execute(sql, {"AED", "UAE Dirham", "AED", "Fils", 2});
    m_db.execute(sql, {"USD", "US Dollar", "$", "Cent", 2});
    m_db.execute(sql, {"OMR", "Omani Rial", "RO", "Baisa", 3});
}

void Schema::seedRegions() {
    const QString sql =
        QStringLiteral("INSERT INTO region_master (region_code, country_name, tax_regime, tax_label, "
                       "standard_rate) VALUES (?, ?, ?, ?, ?)");
    m_db.execute(sql, {"IN-TN", "India", "INDIAN_GST", "GST", 18.0});
    m_db.execute(sql, {"AE-DXB", "United Arab Emirates", "UAE_VAT", "VAT", 5.0});
    m_db.execute(sql, {"US-DE", "United States", "US_SALES_TAX", "Sales Tax", 0.0});
}

void Schema::seedTaxComponents() {
    const QString sql =
        QStringLiteral("INSERT INTO tax_component_master (region_id, component_name, rate) VALUES (?, ?, ?)");
    // Region ids 1 to 3 stand for the regions in the order seedRegions inserts them. The two
    // Indian halves, 9 + 9, equal the 18 of IGST and the region's standard rate.
    m_db.execute(sql, {1, "CGST", 9.0});
    m_db.execute(sql, {1, "SGST", 9.0});
    m_db.execute(sql, {1, "IGST", 18.0});
    m_db.execute(sql, {2, "VAT", 5.0});
    m_db.execute(sql, {3, "State Tax", 6.25});
    m_db.execute(sql, {3, "Local Tax", 3.75});
}

void Schema::seedAccounts() {
    // state_region is fixed in the SQL text for every seeded account, so each call binds only four
    // values.
    const QString sql =
        QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                       "state_region) VALUES (?, ?, ?, ?, 'TAMIL NADU')");
    // The seeded codes group by their first digit: 1 for assets, 2 for liabilities, 3 for equity,
    // 4 for income, 5 for expenses.
    m_db.execute(sql, {1001, "Cash-in-Hand", "ASSETS", "CASH"});
    m_db.execute(sql, {1003, "Stock Inventory Asset", "ASSETS", "INVENTORY"});
    m_db.execute(sql, {3001, "Owner's Capital Account", "EQUITY", "EQUITY"});
    m_db.execute(sql, {4001, "Direct Sales Revenue Head", "INCOME", "REVENUE"});
    m_db.execute(sql, {5001, "Cost of Goods Sold (COGS)", "EXPENSES", "COST_OF_SALES"});
    m_db.execute(sql, {2001, "Central GST (CGST) Output A/c", "LIABILITIES", "DUTIES_AND_TAXES"});
    m_db.execute(sql, {2002, "State GST (SGST) Output A/c", "LIABILITIES", "DUTIES_AND_TAXES"});
    m_db.execute(sql, {2003, "Integrated GST (IGST) Output A/c", "LIABILITIES", "DUTIES_AND_TAXES"});
    m_db.execute(sql, {2004, "UAE VAT Output Ledger A/c", "LIABILITIES", "DUTIES_AND_TAXES"});
}

void Schema::seedSequences() {
    // Nine voucher types, each with a three-letter prefix, go into the sequences table through the
    // shared insert statement.
    const std::pair<const char*, const char*> rows[] = {
        {"SALES_INVOICE", "INV"},   {"PURCHASE_BILL", "PUR"}, {"CASH_RECEIPT", "REC"},
        {"CASH_PAYMENT", "PAY"},    {"SALES_RETURN", "SRN"},  {"JOURNAL_ENTRY", "JRN"},
        {"PURCHASE_RETURN", "PRN"}, {"EXPENSES", "EXP"},      {"QUOTATION", "QUO"},
    };
    for (const auto& [type, prefix] : rows)
        m_db.execute(schema_sql::kInsertSequence, {type, prefix});
}
