// The customer and supplier master's statements: the party list, a party's creation with its code,
// its opening journal and open bills, the update of its details, and the opening it was created with.
#pragma once

#include "data/sqlite/database.h"
#include "domain/party_rules.h"

class PartyStore {
public:
    explicit PartyStore(sqlite::Database& db) : m_db(db) {}

    // Every customer and supplier, by name.
    sqlite::RowSet allParties();
    // Creates the party in one transaction and yields its code: the next free code of its block,
    // current_balance = opening x the kind's sign, opening_balance 0.0 (the opening lives in its
    // "JV/OP/<code>" voucher), and for an opening other than zero the balanced voucher against
    // 3001 (re-created when missing) plus, for an opening above zero, one open bill per bill.
    // Refuses a full block.
    qint64 createParty(const parties::PartyKind& kind, const parties::PartyValues& values, double opening,
                       const QList<parties::OpeningBill>& bills, const QString& voucherDate);
    // Sets the details of one party; type, header and balances stay as they are.
    void updateParty(qint64 code, const parties::PartyValues& values);
    // The opening as it was typed, read from the party's line of its "JV/OP/<code>" voucher (0 without one).
    double openingOf(qint64 code, const parties::PartyKind& kind);

private:
    sqlite::Database& m_db;
};
