// The creation statements of the file format at schema version 23, one constant per table.
#include "data/database_helper/schema_sql.h"

namespace schema_sql {

// Keyed on the currency code text; decimal_places is 2 when an insert leaves it out.
const QString kCurrencyMaster = QStringLiteral(R"(CREATE TABLE currency_master (
  currency_code TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  symbol TEXT NOT NULL,
  sub_unit TEXT,
  decimal_places INTEGER DEFAULT 2))");

// %1 must be filled with .arg() before use, since "%1" is not a valid table name.
// migrateRegionMaster passes region_master_new, fills it and then renames it.
const QString kRegionMaster = QStringLiteral(R"(CREATE TABLE %1 (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  region_code TEXT,
  country_name TEXT NOT NULL,
  tax_regime TEXT NOT NULL,
  tax_label TEXT NOT NULL,
  standard_rate REAL DEFAULT 18.0))");

// region_id holds region_master ids. This is why migrateRegionMaster rewrites it whenever the
// region ids are renumbered.
const QString kTaxComponentMaster = QStringLiteral(R"(CREATE TABLE tax_component_master (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  region_id INTEGER,
  component_name TEXT,
  rate REAL,
  FOREIGN KEY (region_id) REFERENCES region_master(id)))");

// invoice_id is plain text with no foreign key. SQLite's CURRENT_TIMESTAMP fills created_at in UTC
// as "YYYY-MM-DD HH:MM:SS" when an insert omits it.
const QString kTransactionTax = QStringLiteral(R"(CREATE TABLE transaction_tax (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  invoice_id TEXT,
  region_id INTEGER,
  tax_amount REAL,
  tax_breakup TEXT,
  created_at TEXT DEFAULT CURRENT_TIMESTAMP))");

// With AUTOINCREMENT, SQLite never hands a deleted code to a new account. voucher_lines and
// party_outstanding_ledger reference code, and nameTaxAccountAfterRegime looks up a fixed code
// here.
const QString kChartOfAccounts = QStringLiteral(R"(CREATE TABLE chart_of_accounts (
  code INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  parent_header TEXT NOT NULL,
  account_type TEXT NOT NULL,
  opening_balance REAL DEFAULT 0.0,
  current_balance REAL DEFAULT 0.0,
  phone TEXT,
  address TEXT,
  gstin TEXT,
  email TEXT,
  credit_limit REAL DEFAULT 0.0,
  state_region TEXT DEFAULT 'TAMIL NADU'))");

// voucher_number may be NULL and is not unique; only the date and type are required.
const QString kVoucherHeaders = QStringLiteral(R"(CREATE TABLE voucher_headers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  voucher_number TEXT,
  voucher_date TEXT NOT NULL,
  voucher_type TEXT NOT NULL,
  narration TEXT))");

// ON DELETE CASCADE removes a header's lines together with it whenever SQLite enforces foreign
// keys. amount and account_sign are stored as separate required columns.
const QString kVoucherLines = QStringLiteral(R"(CREATE TABLE voucher_lines (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  header_id INTEGER NOT NULL,
  account_code INTEGER NOT NULL,
  amount REAL NOT NULL,
  account_sign INTEGER NOT NULL,
  quantity REAL DEFAULT 0.0,
  party_link_code INTEGER,
  FOREIGN KEY (header_id) REFERENCES voucher_headers(id) ON DELETE CASCADE,
  FOREIGN KEY (account_code) REFERENCES chart_of_accounts(code)))");

// The columns every stock-like document starts with; the quotation table repeats them exactly.
const QString kDocumentHeadColumns = QStringLiteral(R"(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  parent_voucher_id INTEGER,
  voucher_number TEXT,
  voucher_type TEXT,
  party_code INTEGER,
  voucher_date TEXT NOT NULL,
  total_amount REAL NOT NULL,
  payment_mode TEXT NOT NULL,
  voucher_direction TEXT NOT NULL,
  bill_no TEXT,
  bill_date TEXT,
  tax_regime TEXT NOT NULL,
  cgst_total REAL DEFAULT 0.0,
  sgst_total REAL DEFAULT 0.0,
  igst_total REAL DEFAULT 0.0,
  vat_total REAL DEFAULT 0.0,
)");

// The head columns end in a comma, so a column must follow. Here narration closes the list, giving
// "... vat_total REAL DEFAULT 0.0,\n  narration TEXT)".
const QString kInventoryVouchers = QStringLiteral("CREATE TABLE inventory_vouchers (") +
                                   kDocumentHeadColumns + QStringLiteral("  narration TEXT)");

// Each item needs its voucher, product, quantity, rate and stock_multiplier. The item goes with
// its voucher through the cascade.
const QString kInventoryVoucherItems = QStringLiteral(R"(CREATE TABLE inventory_voucher_items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  voucher_id INTEGER NOT NULL,
  product_id INTEGER NOT NULL,
  item_name TEXT NOT NULL,
  quantity REAL NOT NULL,
  rate REAL NOT NULL,
  item_reference TEXT,
  stock_multiplier INTEGER NOT NULL,
  tax_rate REAL DEFAULT 0.0,
  tax_amount REAL DEFAULT 0.0,
  cost_rate REAL DEFAULT 0.0,
  FOREIGN KEY (voucher_id) REFERENCES inventory_vouchers(id) ON DELETE CASCADE,
  FOREIGN KEY (product_id) REFERENCES products(id)))");

// These are the same head columns as inventory_vouchers, followed by valid_until and
// document_status, which starts as 'OPEN' when not given.
const QString kDocumentVouchers =
    QStringLiteral("CREATE TABLE document_vouchers (") + kDocumentHeadColumns +
    QStringLiteral("  valid_until TEXT,\n  document_status TEXT DEFAULT 'OPEN',\n"
                   "  narration TEXT)");

// %1 is the declared type of quantity: REAL in a new file, INTEGER in an upgraded one.
const QString kDocumentVoucherItems = QStringLiteral(R"(CREATE TABLE document_voucher_items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  voucher_id INTEGER NOT NULL,
  product_id INTEGER NOT NULL,
  item_name TEXT NOT NULL,
  quantity %1 NOT NULL,
  rate REAL NOT NULL,
  stock_multiplier INTEGER NOT NULL,
  tax_rate REAL DEFAULT 0.0,
  tax_amount REAL DEFAULT 0.0,
  cost_rate REAL DEFAULT 0.0,
  FOREIGN KEY (voucher_id) REFERENCES document_vouchers(id) ON DELETE CASCADE,
  FOREIGN KEY (product_id) REFERENCES products(id)))");

// cleared_amount starts at 0.0. clearing_voucher_id may be NULL and references no table; only
// party_code does.
const QString kPartyOutstandingLedger = QStringLiteral(R"(CREATE TABLE party_outstanding_ledger (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  voucher_number TEXT,
  party_code INTEGER NOT NULL,
  bill_no TEXT NOT NULL,
  bill_date TEXT NOT NULL,
  amount REAL NOT NULL,
  account_sign INTEGER NOT NULL,
  cleared_amount REAL DEFAULT 0.0,
  clearing_voucher_id INTEGER,
  FOREIGN KEY (party_code) REFERENCES chart_of_accounts(code)))");

// An insert without id gets 1, so a second such insert fails on the primary key.
// nameTaxAccountAfterRegime reads tax_regime from this table.
const QString kCompanyProfile = QStringLiteral(R"(CREATE TABLE company_profile (
  id INTEGER PRIMARY KEY DEFAULT 1,
  company_name TEXT NOT NULL,
  logo_path TEXT,
  phone TEXT NOT NULL,
  address TEXT,
  gstin TEXT,
  email TEXT,
  currency_code TEXT DEFAULT 'Rs.',
  currency_symbol TEXT DEFAULT '₹',
  decimal_places INTEGER DEFAULT 2,
  fy_start_date TEXT,
  fy_end_date TEXT,
  tax_enabled INTEGER DEFAULT 0,
  region_id INTEGER,
  tax_rate REAL DEFAULT 18.0,
  tax_regime TEXT DEFAULT 'INDIAN_GST',
  state_region TEXT DEFAULT 'TAMIL NADU',
  default_markup_percent REAL DEFAULT 20.0,
  auto_backup_on_close INTEGER DEFAULT 1,
  backup_path TEXT,
  invoice_print_mode TEXT DEFAULT 'PREVIEW',
  pos_printer_name TEXT DEFAULT 'Epson TM-T88VI',
  FOREIGN KEY (region_id) REFERENCES region_master(id)))");

// SQLite lets UNIQUE columns hold many NULLs, so products without a barcode or item code do not
// clash. Two equal non-null codes are refused.
const QString kProducts = QStringLiteral(R"(CREATE TABLE products (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  barcode TEXT UNIQUE,
  item_code TEXT UNIQUE,
  alternate_code TEXT,
  name TEXT NOT NULL,
  unit TEXT DEFAULT 'PCS',
  purchase_price REAL NOT NULL,
  selling_price REAL NOT NULL,
  stock_quantity REAL NOT NULL,
  tax_percent REAL DEFAULT 18.0))");

// Keyed on voucher_type, so each type has exactly one counter row.
const QString kVoucherSequences = QStringLiteral(R"(CREATE TABLE voucher_sequences (
  voucher_type TEXT PRIMARY KEY,
  prefix TEXT NOT NULL,
  last_counter INTEGER NOT NULL,
  padding_length INTEGER NOT NULL))");

// It binds only the type and prefix, for example ("QUOTATION", "QUO"). Inserting a type that
// already has a row violates the voucher_type primary key.
const QString kInsertSequence = QStringLiteral(
    "INSERT INTO voucher_sequences (voucher_type, prefix, last_counter, padding_length) VALUES (?, ?, 0, 4)");

} // namespace schema_sql
