// The factory wipe: every business row goes and the masters are seeded again, so that the file
// holds what a new one holds. It is one transaction: a failing step undoes all of it.
#include "data/database_helper/factory_wipe.h"

#include "data/database_helper/schema.h"
#include "platform/platform.h"

namespace {

// In the order they are emptied: lines before their headers, items before their documents.
const QStringList& wipedTables() {
    static const QStringList names = {
        "voucher_lines",      "voucher_headers",          "inventory_voucher_items",
        "inventory_vouchers", "party_outstanding_ledger", "region_master",
        "currency_master",    "document_voucher_items",   "document_vouchers",
        "transaction_tax",    "tax_component_master",     "products",
        "chart_of_accounts",  "voucher_sequences",        "company_profile",
    };
    return names;
}

bool tableExists(sqlite::Database& db, const QString& name) {
    return !db.rawQueryFirst(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"),
                             {name})
                .isEmpty();
}

// A table that is not there is passed over; a failure is printed and then ends the wipe, since
// carrying on would report a clean file that is not. Success lines wait in `done` until the
// wipe has committed, so the console never tells of a wipe that was rolled back.
void safeDelete(sqlite::Database& db, const QString& table, QStringList& done) {
    try {
        if (!tableExists(db, table))
            return;
        db.remove(table);
        done << QStringLiteral("Wiped data from table: ") + table;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Bypassed safe delete for ") + table + QStringLiteral(": ") +
                      QString::fromUtf8(e.what()));
        throw;
    }
}

template <class F>
void seedBlock(QStringList& done, const QString& successLine, const QString& failurePrefix, F&& seed) {
    try {
        seed();
    } catch (const std::exception& e) {
        platform::log(failurePrefix + QString::fromUtf8(e.what()));
        throw;
    }
    done << successLine;
}

} // namespace

void FactoryWipe::run() {
    Schema schema(m_db);
    QStringList done;
    sqlite::inTransaction(m_db, [&] {
        for (const QString& table : wipedTables())
            safeDelete(m_db, table, done);

        // Every AUTOINCREMENT key starts again from 1, as in a new file.
        if (tableExists(m_db, QStringLiteral("sqlite_sequence")))
            m_db.execute(QStringLiteral("DELETE FROM sqlite_sequence"));

        seedBlock(done, QStringLiteral("Successfully re-seeded localized Currency Master registries."),
                  QStringLiteral("Currency seeding exception bypassed: "), [&] { schema.seedCurrencies(); });
        seedBlock(done, QStringLiteral("Successfully re-seeded System Regional Master rules."),
                  QStringLiteral("Region seeding exception bypassed: "), [&] {
                      schema.seedRegions();
                      schema.seedTaxComponents();
                  });
        seedBlock(done, QStringLiteral("✅ SUCCESS: Mandatory system Chart of Accounts re-seeded perfectly."),
                  QStringLiteral("CRITICAL EXCEPTION during chart_of_accounts seeding routine: "),
                  [&] { schema.seedAccounts(); });
        seedBlock(done,
                  QStringLiteral("Successfully re-established Document Voucher serial sequences back to 0."),
                  QStringLiteral("Sequences seeding exception bypassed: "), [&] { schema.seedSequences(); });
    });
    for (const QString& line : done)
        platform::log(line);
}
