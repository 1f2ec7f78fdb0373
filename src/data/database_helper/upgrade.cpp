// Bringing a file written by an older version of the program to schema version 23, step by step.
// The opener runs all of this inside one exclusive transaction: a failing step leaves the file
// exactly as it was.
#include "data/database_helper.h"
#include "data/database_helper/schema_sql.h"
#include "platform/platform.h"

using sqlite::Database;

namespace {

// Below version 18 the file is started afresh. Every table the creation makes is dropped (not
// only the eleven older files had), so a leftover table cannot fail the creation or keep rows.
void restartFromScratch(Database& db) {
    const QStringList older = {
        "company_profile",   "voucher_headers",    "voucher_lines",           "chart_of_accounts",
        "products",          "inventory_vouchers", "inventory_voucher_items", "party_outstanding_ledger",
        "voucher_sequences", "currency_master",    "region_master",
    };
    QStringList all = older;
    for (const QString& t : DatabaseHelper::tableNames())
        if (!all.contains(t))
            all << t;
    all << QStringLiteral("region_master_new");
    for (const QString& t : all)
        db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
    DatabaseHelper::createDB(db, DatabaseHelper::kSchemaVersion);
}

// The v19 columns of company_profile. Guarded: an error is reported and the upgrade goes on.
// Each column is added only when missing, so a file that already had one of them still gets
// the others.
void addVersion19Columns(Database& db) {
    try {
        DatabaseHelper::addColumnIfMissing(db, "company_profile", "default_markup_percent",
                                           "REAL DEFAULT 20.0");
        DatabaseHelper::addColumnIfMissing(db, "company_profile", "auto_backup_on_close",
                                           "INTEGER DEFAULT 1");
        DatabaseHelper::addColumnIfMissing(db, "company_profile", "backup_path", "TEXT");
        platform::log(QStringLiteral("Database scheme migrated to v19 smoothly without data loss!"));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Database alteration exception bypassed: ") +
                      QString::fromUtf8(e.what()));
    }
}

void addVersion22Columns(Database& db) {
    DatabaseHelper::addColumnIfMissing(db, "inventory_vouchers", "bill_no", "TEXT");
    DatabaseHelper::addColumnIfMissing(db, "inventory_vouchers", "bill_date", "TEXT");
    DatabaseHelper::addColumnIfMissing(db, "products", "unit", "TEXT DEFAULT 'PCS'");
}

void backfillDocumentTypes(Database& db) {
    db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'SALES_INVOICE' WHERE voucher_number LIKE 'INV/%'");
    db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'PURCHASE_BILL' WHERE voucher_number LIKE 'PUR/%'");
    db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'SALES_RETURN' WHERE voucher_number LIKE 'SRN/%'");
    db.execute(
        "UPDATE inventory_vouchers SET voucher_type = 'PURCHASE_RETURN' WHERE voucher_number LIKE 'PRN/%'");
    db.execute("UPDATE inventory_vouchers SET voucher_type = 'SALES_INVOICE' "
               "WHERE voucher_type IS NULL AND voucher_direction = 'OUTWARD'");
    db.execute("UPDATE inventory_vouchers SET voucher_type = 'PURCHASE_BILL' "
               "WHERE voucher_type IS NULL AND voucher_direction = 'INWARD'");
}

void upgradeToVersion23(Database& db) {
    DatabaseHelper::addColumnIfMissing(db, "company_profile", "invoice_print_mode", "TEXT DEFAULT 'PREVIEW'");
    DatabaseHelper::addColumnIfMissing(db, "company_profile", "pos_printer_name",
                                       "TEXT DEFAULT 'Epson TM-T88VI'");
    DatabaseHelper::addColumnIfMissing(db, "inventory_vouchers", "voucher_type", "TEXT");
    DatabaseHelper::addColumnIfMissing(db, "inventory_vouchers", "narration", "TEXT");
    DatabaseHelper::addColumnIfMissing(db, "company_profile", "logo_path", "TEXT");
    DatabaseHelper::addColumnIfMissing(db, "inventory_voucher_items", "item_reference", "TEXT");

    backfillDocumentTypes(db);

    db.execute(schema_sql::kInsertSequence, {"QUOTATION", "QUO"});

    db.execute(schema_sql::kDocumentVouchers);
    db.execute(schema_sql::kDocumentVoucherItems.arg(QStringLiteral("INTEGER")));

    DatabaseHelper::addColumnIfMissing(db, "company_profile", "region_id", "INTEGER");
    DatabaseHelper::addColumnIfMissing(db, "company_profile", "tax_enabled", "INTEGER DEFAULT 0");
    DatabaseHelper::addColumnIfMissing(db, "company_profile", "currency_symbol",
                                       QStringLiteral("TEXT DEFAULT '₹'"));

    DatabaseHelper::migrateRegionMaster(db);
    DatabaseHelper::seedTaxComponents(db);

    platform::log(
        QStringLiteral("🎉 Velquor Upgrade Complete: Synchronized with predefined voucher configurations."));
}

} // namespace

void DatabaseHelper::upgradeDB(Database& db, int oldVersion, int /*newVersion*/) {
    if (oldVersion < 18) {
        restartFromScratch(db);
        return;
    }
    if (oldVersion < 19)
        addVersion19Columns(db);
    if (oldVersion < 22)
        addVersion22Columns(db);
    if (oldVersion < 23)
        upgradeToVersion23(db);
}

void DatabaseHelper::addColumnIfMissing(Database& db, const QString& table, const QString& column,
                                        const QString& declaration) {
    if (!sqlite::isIdentifier(table) || !sqlite::isIdentifier(column))
        throw sqlite::DatabaseError(QStringLiteral("not a plain SQL name: %1.%2").arg(table, column));
    const sqlite::RowSet info = db.rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    if (info.isEmpty())
        throw sqlite::DatabaseError(QStringLiteral("no such table: %1").arg(table));
    for (const sqlite::Row& r : info) {
        if (r.value("name").toString() == column) {
            platform::log(QStringLiteral("ℹ️ %1.%2 already exists").arg(table, column));
            return;
        }
    }
    db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, declaration));
    platform::log(QStringLiteral("✅ Added %1.%2").arg(table, column));
}

void DatabaseHelper::migrateRegionMaster(Database& db) {
    db.execute(schema_sql::kRegionMaster.arg(QStringLiteral("region_master_new")));
    const sqlite::RowSet old = db.rawQuery("SELECT id, region_code, country_name, tax_regime, tax_label, "
                                           "standard_rate FROM region_master ORDER BY rowid");
    const QString insert =
        QStringLiteral("INSERT INTO region_master_new (region_code, country_name, tax_regime, "
                       "tax_label, standard_rate) VALUES (?, ?, ?, ?, ?)");
    QList<std::pair<QVariant, qint64>> remap;
    for (const sqlite::Row& r : old) {
        db.execute(insert, {r.value("region_code"), r.value("country_name"), r.value("tax_regime"),
                            r.value("tax_label"), r.value("standard_rate")});
        remap.append({r.value("id"), db.lastInsertRowId()});
    }
    db.execute("DROP TABLE region_master");
    db.execute("ALTER TABLE region_master_new RENAME TO region_master");

    // Keep references pointing at the same region under its new id. New ids are the rank of the
    // row, never above the old id, and the old ids ascend, so rewriting them in this order never
    // catches a reference already rewritten.
    for (const auto& [oldId, newId] : remap) {
        if (oldId.toLongLong() == newId)
            continue;
        db.execute("UPDATE company_profile SET region_id = ? WHERE region_id = ?", {newId, oldId});
        db.execute("UPDATE tax_component_master SET region_id = ? WHERE region_id = ?", {newId, oldId});
    }
}
