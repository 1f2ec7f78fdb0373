// The bare transactions behind the posting floors, straight on the SQLite C API: every statement
// is prepared once and keeps its bound values; only the keys that differ per row are bound anew.
#include "floors.h"

#include "bench_timing.h"

#include "data/database_helper.h"

#include <memory>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Prepares with SQLITE_PREPARE_PERSISTENT, telling SQLite the statement will be kept and stepped
// many times; a failure throws with SQLite's own message, so a schema the floor does not fit stops
// the floor at construction.
sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("floor statement: ") + sqlite3_errmsg(db));
    return stmt;
}

// Steps once and resets at once, so the same statement can be stepped again with its bindings
// kept, since a reset leaves them in place; any result other than SQLITE_DONE throws, including a
// constraint failure.
void run(sqlite3* db, sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("floor step: ") + sqlite3_errmsg(db));
}

// SQLITE_STATIC makes SQLite keep only the pointer, so the text must outlive the statement: true
// of the literals bound here, while the per-row strings in write are bound with SQLITE_TRANSIENT
// instead.
void text(sqlite3_stmt* s, int i, const char* value) {
    sqlite3_bind_text(s, i, value, -1, SQLITE_STATIC);
}

// One fixed date shared by the document, the header and the bill; as a literal it stays valid for
// its static binding.
constexpr const char* kDate = "2026-12-15T10:30:00.000";
// The floor's own accounts sit above every block the program allots codes from.
constexpr sqlite3_int64 kFloorAccounts = 900000;
// The codes that journal lines and balance updates cycle through by index modulo 6; 200001 is also
// the party bound to the document and the bill.
const int kAccounts[] = {1003, 2001, 2002, 200001, 4001, 5001};

} // namespace

// Prepares every statement once and binds every value that is the same on each write, leaving to
// write only the per-row keys: numbers, parent ids, account codes, product ids and product codes.
Floor::Floor(sqlite3* db, int products) : m_db(db), m_products(products) {
    m_begin = prepare(db, "BEGIN IMMEDIATE");
    m_commit = prepare(db, "COMMIT");

    m_document =
        prepare(db, "INSERT INTO inventory_vouchers (voucher_number, party_code, voucher_date, total_amount, "
                    "payment_mode, voucher_direction, tax_regime, cgst_total, sgst_total) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The document's figures agree with its item: 10 at 100 is 1000, plus 18% tax of 180 gives
    // 1180, split 90 and 90 between CGST and SGST.
    sqlite3_bind_int(m_document, 2, 200001);
    text(m_document, 3, kDate);
    sqlite3_bind_double(m_document, 4, 1180.0);
    text(m_document, 5, "CREDIT");
    text(m_document, 6, "INWARD");
    text(m_document, 7, "INDIAN_GST");
    sqlite3_bind_double(m_document, 8, 90.0);
    sqlite3_bind_double(m_document, 9, 90.0);

    m_item =
        prepare(db, "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
                    "stock_multiplier, tax_rate, tax_amount, cost_rate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    text(m_item, 3, "PRODUCT 00001");
    sqlite3_bind_double(m_item, 4, 10.0);
    sqlite3_bind_double(m_item, 5, 100.0);
    sqlite3_bind_int(m_item, 6, 1);
    sqlite3_bind_double(m_item, 7, 18.0);
    sqlite3_bind_double(m_item, 8, 180.0);
    sqlite3_bind_double(m_item, 9, 100.0);

    m_header =
        prepare(db, "INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, narration) "
                    "VALUES (?, ?, ?, ?)");
    text(m_header, 2, kDate);
    text(m_header, 3, "JOURNAL");
    text(m_header, 4, "floor");

    m_line =
        prepare(db, "INSERT INTO voucher_lines (header_id, account_code, amount, account_sign, quantity) "
                    "VALUES (?, ?, ?, ?, ?)");
    sqlite3_bind_double(m_line, 3, 100.0);
    sqlite3_bind_int(m_line, 4, 1);
    sqlite3_bind_double(m_line, 5, 0.0);

    // Adding 0 still changes the row, so balances stay the same however many writes run.
    m_balance =
        prepare(db, "UPDATE chart_of_accounts SET current_balance = current_balance + ? WHERE code = ?");
    sqlite3_bind_double(m_balance, 1, 0.0);
    // The stock delta is 0 too, so repeated writes leave stock as it was.
    m_product = prepare(
        db, "UPDATE products SET stock_quantity = stock_quantity + ?, purchase_price = ? WHERE id = ?");
    sqlite3_bind_double(m_product, 1, 0.0);
    sqlite3_bind_double(m_product, 2, 100.0);

    m_bill =
        prepare(db, "INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, bill_date, "
                    "amount, account_sign, cleared_amount) VALUES (?, ?, ?, ?, ?, ?, ?)");
    sqlite3_bind_int(m_bill, 2, 200001);
    text(m_bill, 4, kDate);
    sqlite3_bind_double(m_bill, 5, 1180.0);
    sqlite3_bind_int(m_bill, 6, -1);
    sqlite3_bind_double(m_bill, 7, 0.0);

    // A zero increment keeps the PURCHASE_BILL counter where it was while still updating its row.
    m_sequence =
        prepare(db, "UPDATE voucher_sequences SET last_counter = last_counter + ? WHERE voucher_type = ?");
    sqlite3_bind_int(m_sequence, 1, 0);
    text(m_sequence, 2, "PURCHASE_BILL");

    m_productInsert = prepare(
        db, "INSERT INTO products (name, item_code, barcode, alternate_code, selling_price, purchase_price, "
            "stock_quantity, tax_percent, unit) VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?)");
    text(m_productInsert, 1, "FLOOR PRODUCT");
    sqlite3_bind_double(m_productInsert, 4, 12.5);
    sqlite3_bind_double(m_productInsert, 5, 10.0);
    sqlite3_bind_double(m_productInsert, 6, 0.0);
    sqlite3_bind_double(m_productInsert, 7, 18.0);
    text(m_productInsert, 8, "PCS");

    m_account = prepare(
        db, "INSERT INTO chart_of_accounts (code, name, parent_header, account_type, opening_balance, "
            "current_balance, state_region) VALUES (?, ?, ?, ?, 0.0, 0.0, ?)");
    text(m_account, 2, "FLOOR PARTY");
    text(m_account, 3, "ASSETS");
    text(m_account, 4, "CUSTOMER");
    text(m_account, 5, "TAMIL NADU");
}

// Finalizes all twelve statements; SQLite refuses to close a connection that still has unfinalized
// statements, so a Floor must go before its connection does.
Floor::~Floor() {
    for (sqlite3_stmt* s : {m_begin, m_commit, m_document, m_item, m_header, m_line, m_balance, m_product,
                            m_bill, m_sequence, m_productInsert, m_account})
        sqlite3_finalize(s);
}

// m_serial rises before use, so this Floor's numbers run FLOOR/1, FLOOR/2 and so on, and every row
// of one plan sits between one BEGIN IMMEDIATE and one COMMIT.
void Floor::write(const RowPlan& plan) {
    const std::string number = "FLOOR/" + std::to_string(++m_serial);
    run(m_db, m_begin);
    for (int i = 0; i < plan.accounts; ++i) {
        // Codes are 900000 + serial × 10 + i: serial 3, i 2 gives 900032, distinct across writes
        // while a plan inserts at most ten accounts.
        sqlite3_bind_int64(m_account, 1, kFloorAccounts + m_serial * 10 + i);
        run(m_db, m_account);
    }
    for (int i = 0; i < plan.sequenceUpdates; ++i)
        run(m_db, m_sequence);
    // Keeps the last document's rowid, so every item below attaches to it; with no documents it
    // stays 0.
    sqlite3_int64 document = 0;
    for (int i = 0; i < plan.documents; ++i) {
        sqlite3_bind_text(m_document, 1, number.c_str(), -1, SQLITE_TRANSIENT);
        run(m_db, m_document);
        document = sqlite3_last_insert_rowid(m_db);
    }
    sqlite3_int64 header = 0;
    for (int i = 0; i < plan.headers; ++i) {
        sqlite3_bind_text(m_header, 1, number.c_str(), -1, SQLITE_TRANSIENT);
        run(m_db, m_header);
        header = sqlite3_last_insert_rowid(m_db);
    }
    // Every line goes to the last header inserted; two lines use 1003 and 2001.
    for (int i = 0; i < plan.lines; ++i) {
        sqlite3_bind_int64(m_line, 1, header);
        sqlite3_bind_int(m_line, 2, kAccounts[i % 6]);
        run(m_db, m_line);
    }
    for (int i = 0; i < plan.balanceUpdates; ++i) {
        sqlite3_bind_int(m_balance, 2, kAccounts[i % 6]);
        run(m_db, m_balance);
    }
    for (int i = 0; i < plan.openBills; ++i) {
        sqlite3_bind_text(m_bill, 1, number.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_bill, 3, number.c_str(), -1, SQLITE_TRANSIENT);
        run(m_db, m_bill);
    }
    for (int i = 0; i < plan.productInserts; ++i) {
        // Both codes are unique columns: each row gets its own, as an imported sheet's do.
        const std::string code = number + "/" + std::to_string(i);
        const std::string barcode = code + "/B";
        // TRANSIENT because code and barcode end with this iteration; row 0 of write 3 gets
        // FLOOR/3/0 and FLOOR/3/0/B.
        sqlite3_bind_text(m_productInsert, 2, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_productInsert, 3, barcode.c_str(), -1, SQLITE_TRANSIENT);
        run(m_db, m_productInsert);
    }
    for (int i = 0; i < plan.documentItems; ++i) {
        sqlite3_bind_int64(m_item, 1, document);
        // Spreads items over ids 1..m_products: serial 2, i 1, 10000 products gives 1 + 27 = 28;
        // m_products must be above zero.
        sqlite3_bind_int64(m_item, 2, 1 + (m_serial * 7 + i * 13) % m_products);
        run(m_db, m_item);
    }
    for (int i = 0; i < plan.productUpdates; ++i) {
        sqlite3_bind_int64(m_product, 3, 1 + (m_serial * 7 + i * 13) % m_products);
        run(m_db, m_product);
    }
    run(m_db, m_commit);
}

void addBesideFloor(const std::string& name, const std::function<std::function<void()>()>& makePost,
                    int products, const RowPlan& plan) {
    const std::string rows = std::to_string(plan.total());
    // Each call makes a new Floor on whatever connection the helper holds at that moment, so the
    // floor writes to the same copy as the posting; the shared_ptr lets the copyable std::function
    // hold the non-copyable Floor.
    const auto make = [makePost, products, plan] {
        auto floor = std::make_shared<Floor>(DatabaseHelper::instance().database().handle(), products);
        return WritingTurns{
            .post = makePost(), .floor = [floor, plan] { floor->write(plan); }, .rows = plan.total()};
    };
    // The same maker is registered twice, with the last argument true and then false, for the
    // synced and the unsynced run.
    addWritingPair(name, "  floor: one bare transaction of the same " + rows + " rows", make, true);
    addWritingPair(name + ", without syncing", "  floor without syncing: the same " + rows + " rows", make,
                   false);
}

} // namespace bench
