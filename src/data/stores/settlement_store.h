// The receipt and payment screens' statements: the party's open bills, the screen's past vouchers
// with the bills each settled, and the settlement posting that numbers the voucher, writes its two
// lines with their balance moves and one knock-off row per allocated bill, in one transaction.
#pragma once

#include "data/sqlite/database.h"
#include "domain/settlement_rules.h"

#include <optional>

namespace settlement {

// One grid row as the screen hands it to the posting, in display order.
struct PostingRow {
    bool manual = false;
    QString allocationText; // as typed; empty or unreadable text allocates nothing
    int side = -1;          // the row's side value, +1 or -1
    QString billNo;         // manual rows: the typed bill number; fetched rows: the register's
    QString billDate;       // manual rows: the typed date; fetched rows: the earliest register date
};

struct PostingInput {
    Kind kind = Kind::Receipt;
    std::optional<qint64> partyCode;
    std::optional<qint64> cashOrBankCode;
    double amount = 0.0;
    QString narration;
    QString voucherDate; // local ISO-8601 date-time of the posting
    QList<PostingRow> rows;
};

} // namespace settlement

class SettlementStore {
public:
    explicit SettlementStore(sqlite::Database& db) : m_db(db) {}

    // The party's open bills, oldest first: bill_no, bill_date (the earliest of its rows) and
    // balance (the signed sum of its rows). A bill whose rows net to less than half a minor unit
    // of `decimals` is settled and left out.
    sqlite::RowSet openBills(qint64 partyCode, int decimals);
    // The kind's vouchers, newest first: id, voucher_number, voucher_date, narration,
    // total_received, customer_name (receipts) or supplier_name (payments), asset_name,
    // party_link_code.
    sqlite::RowSet pastVouchers(settlement::Kind kind);
    // The knock-off rows a voucher wrote, as stored: bill_no, amount, account_sign.
    sqlite::RowSet knockOffsOf(qint64 headerId);

    // Posts the receipt or payment and yields its number. Refuses, writing nothing: no party or
    // no cash or bank account, an amount that is not above 0, a row whose allocation is below 0 or
    // too large or whose side is not +1 or -1, allocations that do not bring the amount to zero
    // in minor units of the company's decimals, and any row that would not settle: a row that
    // would take a bill of the party past zero, settle one no longer open, or add to one (a row
    // typed by hand names the party's bill of its number ignoring case and surrounding blanks);
    // only an advance, typed by hand on the side that uses up the amount under a new number or an
    // advance's, may open or raise a bill. A missing account or a storage error leaves nothing.
    QString postSettlement(const settlement::PostingInput& input);

private:
    sqlite::Database& m_db;
};
