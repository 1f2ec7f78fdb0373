// Journal entries are numbered from their own sequence; the posting draws the number in its
// transaction and writes its lines through the books writer.
#include "data/stores/journal_store.h"

#include "base/errors.h"
#include "data/books/books.h"

namespace {

QString fallbackNumber() {
    return QStringLiteral("JV/") + books::yearPair() + QStringLiteral("/0001");
}

} // namespace

QString JournalStore::previewNumber() {
    return books::peekNumber(m_db, books::sequences::kJournalEntry).value_or(fallbackNumber());
}

QString JournalStore::post(const JournalEntry& entry) {
    const int places = books::moneyPlaces(m_db);
    const money::Money amount = books::voucherAmount(entry.amount, places);
    return sqlite::inTransaction(m_db, [&] {
        // Read inside the transaction: no other posting can move the counter before it is stepped.
        const std::optional<QString> next = books::peekNumber(m_db, books::sequences::kJournalEntry);
        const QString number = next.value_or(fallbackNumber());
        books::Voucher(number, entry.voucherDate, books::voucher_types::kJournalEntry, entry.narration)
            .debit(entry.debitCode, amount)
            .credit(entry.creditCode, amount)
            .post(m_db, places);
        if (next) {
            const QString drawn = books::drawNumber(m_db, books::sequences::kJournalEntry);
            if (drawn != number)
                throw Refusal(QStringLiteral("The journal counter moved to %1 while %2 was posted.")
                                  .arg(drawn, number));
        }
        return number;
    });
}

sqlite::RowSet JournalStore::recentJournals() {
    return m_db.rawQuery(QStringLiteral(
        "SELECT vh.id, vh.voucher_number, vh.voucher_date, vh.narration, vl_dr.amount AS voucher_total "
        "FROM voucher_headers vh "
        "INNER JOIN voucher_lines vl_dr ON vl_dr.header_id = vh.id AND vl_dr.account_sign = 1 "
        "WHERE vh.voucher_type = 'JOURNAL_ENTRY' GROUP BY vh.id ORDER BY vh.id DESC"));
}

// Ordered by id: left to itself the header's index hands the lines out by account code, and the
// slip reads them as they were stored, debit first.
sqlite::RowSet JournalStore::auditSlip(qint64 headerId) {
    return m_db.rawQuery(QStringLiteral("SELECT l.*, coa.name AS account_name FROM voucher_lines l "
                                        "INNER JOIN chart_of_accounts coa ON l.account_code = coa.code "
                                        "WHERE l.header_id = ? ORDER BY l.id"),
                         {headerId});
}
