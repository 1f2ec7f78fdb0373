// The floor of a posting: one bare SQLite transaction that writes as many rows of the same tables
// with statements prepared once, no reads and no checks. A posting's cost beside its floor shows
// what its own work adds to what the file must do anyway.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// How many rows of each kind one posting writes.
struct RowPlan {
    int documents = 0;       // inventory_vouchers
    int documentItems = 0;   // inventory_voucher_items
    int headers = 0;         // voucher_headers
    int lines = 0;           // voucher_lines
    int balanceUpdates = 0;  // chart_of_accounts.current_balance
    int productUpdates = 0;  // products stock and cost
    int openBills = 0;       // party_outstanding_ledger
    int sequenceUpdates = 0; // voucher_sequences
    int productInserts = 0;  // products, each with codes of its own
    int accounts = 0;        // chart_of_accounts rows inserted (a new party)
    int total() const {
        return documents + documentItems + headers + lines + balanceUpdates + productUpdates + openBills +
               sequenceUpdates + productInserts + accounts;
    }
};

class Floor {
public:
    // `products`: how many product ids (1..products) the stock updates may touch.
    Floor(sqlite3* db, int products);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // Writes `plan` in one transaction.
    void write(const RowPlan& plan);

private:
    sqlite3* m_db;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_document = nullptr;
    sqlite3_stmt* m_item = nullptr;
    sqlite3_stmt* m_header = nullptr;
    sqlite3_stmt* m_line = nullptr;
    sqlite3_stmt* m_balance = nullptr;
    sqlite3_stmt* m_product = nullptr;
    sqlite3_stmt* m_bill = nullptr;
    sqlite3_stmt* m_sequence = nullptr;
    sqlite3_stmt* m_productInsert = nullptr;
    sqlite3_stmt* m_account = nullptr;
    long m_serial = 0;
    int m_products;
};

// Times an operation beside a floor writing `plan`, synced and unsynced, each row on its own copy
// of the book, after checking that both change as many rows. `makePost` runs first on each copy
// and yields the operation (it may write what the operation needs, such as a document to return
// against).
void addBesideFloor(const std::string& name, const std::function<std::function<void()>()>& makePost,
                    int products, const RowPlan& plan);

} // namespace bench
