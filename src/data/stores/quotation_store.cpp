// The quotation desk's statements, every value bound.
#include "data/stores/quotation_store.h"

#include "base/errors.h"
#include "data/books/codes.h"
#include "data/books/money_places.h"
#include "data/books/quotation_numbering.h"
#include "domain/tax_accounting_engine.h"

namespace {

// The SET list of the UPDATE, one placeholder per column. headValues fills it in this same order,
// and the INSERT's own column list must keep that order too, since both statements bind the same
// values.
const QString kHeadColumns = QStringLiteral(
    "parent_voucher_id = ?, voucher_number = ?, voucher_type = ?, party_code = ?, voucher_date = ?, "
    "total_amount = ?, payment_mode = ?, voucher_direction = ?, bill_no = ?, bill_date = ?, tax_regime = ?, "
    "cgst_total = ?, sgst_total = ?, igst_total = ?, vat_total = ?, valid_until = ?, document_status = ?, "
    "narration = ?");

// The values of the document_vouchers row, in the order of kHeadColumns.
sqlite::Args headValues(const QuotationDraft& d, const QString& number,
                        const quotations::QuoteTotals& totals) {
    // Only the CGST, SGST and VAT heads of the split are stored; igst_total is bound as 0.0.
    const TaxBreakdownResult& split = totals.heads;
    // parent_voucher_id, bill_no and bill_date are bound NULL. Every quotation is stored as a
    // credit, outward document with status OPEN.
    return {QVariant(),
            number,
            books::sequences::kQuotation,
            d.partyCode,
            quotations::storedDate(d.quoteDate),
            totals.grand,
            books::payment_modes::kCredit,
            books::directions::kOutward,
            QVariant(),
            QVariant(),
            d.taxRegime,
            split.cgst,
            split.sgst,
            0.0,
            split.vat,
            quotations::storedDate(d.validUntil),
            QStringLiteral("OPEN"),
            d.notes.trimmed()};
}

} // namespace

sqlite::RowSet QuotationStore::savedQuotations() {
    return m_db.rawQuery(
        QStringLiteral(
            "SELECT dv.*, c.name AS party_name, c.address AS party_address, c.phone AS party_phone, "
            "c.gstin AS party_gstin, c.email AS party_email FROM document_vouchers dv "
            "LEFT JOIN chart_of_accounts c ON c.code = dv.party_code "
            "WHERE dv.voucher_type = ? ORDER BY dv.id DESC"),
        {books::sequences::kQuotation});
}

sqlite::RowSet QuotationStore::quotationItems(qint64 voucherId) {
    return m_db.rawQuery(QStringLiteral("SELECT i.*, p.unit AS product_unit FROM document_voucher_items i "
                                        "LEFT JOIN products p ON p.id = i.product_id "
                                        "WHERE i.voucher_id = ? ORDER BY i.id"),
                         {voucherId});
}

// The totals are worked out once from the draft's lines at the book's money places, before the
// new-or-edit branch. The head row and the returned figures therefore carry the same numbers on
// both paths.
SavedQuotationRef QuotationStore::save(const QuotationDraft& d) {
    return sqlite::inTransaction(m_db, [&] {
        SavedQuotationRef ref;
        const quotations::QuoteTotals stored =
            quotations::totalsOf(d.lines, d.taxRegime, books::moneyPlaces(m_db));
        // The existing row is read inside the transaction. If it has gone, the throw leaves the
        // transaction before any delete or update has run.
        if (d.editingId) {
            const sqlite::Row existing = m_db.rawQueryFirst(
                QStringLiteral("SELECT voucher_number FROM document_vouchers WHERE id = ?"), {*d.editingId});
            if (existing.isEmpty())
                throw Refusal(QStringLiteral("Quotation %1 no longer exists.").arg(*d.editingId));
            ref = {*d.editingId, existing.value(QStringLiteral("voucher_number")).toString()};
            // The old lines are deleted here and every line of the draft is inserted again below,
            // so an edit never keeps a stale line.
            m_db.execute(QStringLiteral("DELETE FROM document_voucher_items WHERE voucher_id = ?"), {ref.id});
            // headValues gives an 18-value list for the 18 SET columns, in kHeadColumns order.
            sqlite::Args args = headValues(d, ref.number, stored);
            // The number stays what it was, NULL included.
            args[1] = existing.value(QStringLiteral("voucher_number"));
            // The id goes last, after the 18 SET values, so that it binds the UPDATE's WHERE id =
            // ?.
            args << ref.id;
            m_db.execute(QStringLiteral("UPDATE document_vouchers SET ") + kHeadColumns +
                             QStringLiteral(" WHERE id = ?"),
                         args);
        } else {
            // A new quotation's number is drawn inside the same transaction as its insert.
            ref.number = books::drawQuotationNumber(m_db);
            m_db.execute(
                QStringLiteral("INSERT INTO document_vouchers (parent_voucher_id, voucher_number, "
                               "voucher_type, party_code, voucher_date, total_amount, payment_mode, "
                               "voucher_direction, bill_no, bill_date, tax_regime, cgst_total, "
                               "sgst_total, igst_total, vat_total, valid_until, document_status, "
                               "narration) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                headValues(d, ref.number, stored));
            // The row id is read straight after the head's insert and before any item insert, so
            // it is the head's id that the item lines are tied to.
            ref.id = m_db.lastInsertRowId();
        }
        // The figures returned are the stored totals, not any total the screen may have shown.
        ref.subtotal = stored.subtotal;
        ref.tax = stored.tax;
        ref.grand = stored.grand;
        // Each line is stored with stock_multiplier 0 and cost_rate 0.0, and its tax amount comes
        // from the line itself.
        for (const QuotationCartLine& line : d.lines)
            m_db.execute(
                QStringLiteral("INSERT INTO document_voucher_items (voucher_id, product_id, item_name, "
                               "quantity, rate, stock_multiplier, tax_rate, tax_amount, cost_rate) "
                               "VALUES (?, ?, ?, ?, ?, 0, ?, ?, 0.0)"),
                {ref.id, line.productId, line.name, line.quantity, line.rate, line.taxRate,
                 line.taxAmount()});
        return ref;
    });
}
