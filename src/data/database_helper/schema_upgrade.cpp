// Bringing a file written by an older version of the program to schema version 23, step by step.
// The opener runs all of this inside one exclusive transaction: a failing step leaves the file
// exactly as it was.
#include "data/database_helper/schema_upgrade.h"

#include "data/books/codes.h"
#include "data/database_helper/schema.h"
#include "data/database_helper/schema_sql.h"
#include "domain/company_settings.h"
#include "platform/platform.h"

// Below version 18 the file is started afresh. Every table the creation makes is dropped (not
// only the eleven older files had), so a leftover table cannot fail the creation or keep rows.
void SchemaUpgrade::restartFromScratch() {
    const QStringList older = {
        "company_profile",   "voucher_headers",    "voucher_lines",           "chart_of_accounts",
        "products",          "inventory_vouchers", "inventory_voucher_items", "party_outstanding_ledger",
        "voucher_sequences", "currency_master",    "region_master",
    };
    QStringList all = older;
    for (const QString& t : Schema::tableNames())
        if (!all.contains(t))
            all << t;
    all << QStringLiteral("region_master_new");
    for (const QString& t : all)
        m_db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
    Schema(m_db).create();
}

// The v19 columns of company_profile. Guarded: an error is reported and the upgrade goes on.
// Each column is added only when missing, so a file that already had one of them still gets
// the others.
void SchemaUpgrade::addVersion19Columns() {
    try {
        addColumnIfMissing("company_profile", "default_markup_percent", "REAL DEFAULT 20.0");
        addColumnIfMissing("company_profile", "auto_backup_on_close", "INTEGER DEFAULT 1");
        addColumnIfMissing("company_profile", "backup_path", "TEXT");
        platform::log(QStringLiteral("Database scheme migrated to v19 smoothly without data loss!"));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Database alteration exception bypassed: ") +
                      QString::fromUtf8(e.what()));
    }
}

void SchemaUpgrade::addVersion22Columns() {
    addColumnIfMissing("inventory_vouchers", "bill_no", "TEXT");
    addColumnIfMissing("inventory_vouchers", "bill_date", "TEXT");
    addColumnIfMissing("products", "unit", "TEXT DEFAULT 'PCS'");
}

void SchemaUpgrade::backfillDocumentTypes() {
    m_db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'SALES_INVOICE' WHERE voucher_number LIKE 'INV/%'");
    m_db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'PURCHASE_BILL' WHERE voucher_number LIKE 'PUR/%'");
    m_db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'SALES_RETURN' WHERE voucher_number LIKE 'SRN/%'");
    m_db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'PURCHASE_RETURN' WHERE voucher_number LIKE 'PRN/%'");
    m_db.execute("UPDATE inventory_vouchers SET voucher_type = 'SALES_INVOICE' "
                 "WHERE voucher_type IS NULL AND voucher_direction = 'OUTWARD'");
    m_db.execute("UPDATE inventory_vouchers SET voucher_type = 'PURCHASE_BILL' "
                 "WHERE voucher_type IS NULL AND voucher_direction = 'INWARD'");
}

void SchemaUpgrade::upgradeToVersion23() {
    addColumnIfMissing("company_profile", "invoice_print_mode", "TEXT DEFAULT 'PREVIEW'");
    addColumnIfMissing("company_profile", "pos_printer_name", "TEXT DEFAULT 'Epson TM-T88VI'");
    addColumnIfMissing("inventory_vouchers", "voucher_type", "TEXT");
    addColumnIfMissing("inventory_vouchers", "narration", "TEXT");
    addColumnIfMissing("company_profile", "logo_path", "TEXT");
    addColumnIfMissing("inventory_voucher_items", "item_reference", "TEXT");

    backfillDocumentTypes();

    m_db.execute(schema_sql::kInsertSequence, {"QUOTATION", "QUO"});

    m_db.execute(schema_sql::kDocumentVouchers);
    m_db.execute(schema_sql::kDocumentVoucherItems.arg(QStringLiteral("INTEGER")));

    addColumnIfMissing("company_profile", "region_id", "INTEGER");
    addColumnIfMissing("company_profile", "tax_enabled", "INTEGER DEFAULT 0");
    addColumnIfMissing("company_profile", "currency_symbol", QStringLiteral("TEXT DEFAULT '₹'"));

    migrateRegionMaster();
    Schema(m_db).seedTaxComponents();

    platform::log(
        QStringLiteral("🎉 Velquor Upgrade Complete: Synchronized with predefined voucher configurations."));
}

void SchemaUpgrade::upgradeFrom(int oldVersion) {
    if (oldVersion < 18) {
        restartFromScratch();
        return;
    }
    if (oldVersion < 19)
        addVersion19Columns();
    if (oldVersion < 22)
        addVersion22Columns();
    if (oldVersion < 23)
        upgradeToVersion23();
}

void SchemaUpgrade::nameTaxAccountAfterRegime() {
    const sqlite::RowSet profile = m_db.rawQuery(QStringLiteral("SELECT tax_regime FROM company_profile"));
    if (profile.isEmpty())
        return;
    const QString name = company::settingsOf(profile.first()).taxAccountName();
    // Read first: a book already named right, or named by the operator, takes no write at its opening.
    const sqlite::Row account = m_db.rawQueryFirst(
        QStringLiteral("SELECT name FROM chart_of_accounts WHERE code = ?"), {books::accounts::kVatOutput});
    const QString current = account.value(QStringLiteral("name")).toString();
    if (account.isEmpty() || current == name || !company::Settings::taxAccountNames().contains(current))
        return;
    m_db.execute(QStringLiteral("UPDATE chart_of_accounts SET name = ? WHERE code = ?"),
                 {name, books::accounts::kVatOutput});
}

void SchemaUpgrade::addColumnIfMissing(const QString& table, const QString& column,
                                       const QString& declaration) {
    if (!sqlite::isIdentifier(table) || !sqlite::isIdentifier(column))
        throw sqlite::DatabaseError(QStringLiteral("not a plain SQL name: %1.%2").arg(table, column));
    const sqlite::RowSet info = m_db.rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    if (info.isEmpty())
        throw sqlite::DatabaseError(QStringLiteral("no such table: %1").arg(table));
    for (const sqlite::Row& r : info) {
        if (r.value("name").toString() == column) {
            platform::log(QStringLiteral("ℹ️ %1.%2 already exists").arg(table, column));
            return;
        }
    }
    m_db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, declaration));
    platform::log(QStringLiteral("✅ Added %1.%2").arg(table, column));
}

void SchemaUpgrade::migrateRegionMaster() {
    m_db.execute(schema_sql::kRegionMaster.arg(QStringLiteral("region_master_new")));
    const sqlite::RowSet old = m_db.rawQuery("SELECT id, region_code, country_name, tax_regime, tax_label, "
                                             "standard_rate FROM region_master ORDER BY rowid");
    const QString insert =
        QStringLiteral("INSERT INTO region_master_new (region_code, country_name, tax_regime, "
                       "tax_label, standard_rate) VALUES (?, ?, ?, ?, ?)");
    QList<std::pair<QVariant, qint64>> remap;
    for (const sqlite::Row& r : old) {
        m_db.execute(insert, {r.value("region_code"), r.value("country_name"), r.value("tax_regime"),
                              r.value("tax_label"), r.value("standard_rate")});
        remap.append({r.value("id"), m_db.lastInsertRowId()});
    }
    m_db.execute("DROP TABLE region_master");
    m_db.execute("ALTER TABLE region_master_new RENAME TO region_master");

    // Keep references pointing at the same region under its new id. New ids are the rank of the
    // row, never above the old id, and the old ids ascend, so rewriting them in this order never
    // catches a reference already rewritten.
    for (const auto& [oldId, newId] : remap) {
        if (oldId.toLongLong() == newId)
            continue;
        m_db.execute("UPDATE company_profile SET region_id = ? WHERE region_id = ?", {newId, oldId});
        m_db.execute("UPDATE tax_component_master SET region_id = ? WHERE region_id = ?", {newId, oldId});
    }
}
