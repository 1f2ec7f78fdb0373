// The registers' statements.
#include "data/stores/register_store.h"

#include "data/shared/query_sql.h"

namespace {

// The LEFT JOIN still returns a document whose party account is gone; party_name, party_phone and
// party_state then come back NULL.
const QString kRegisterDocument =
    QStringLiteral("SELECT iv.*, coa.name AS party_name, coa.phone AS party_phone, "
                   "coa.state_region AS party_state FROM inventory_vouchers iv "
                   "LEFT JOIN chart_of_accounts coa ON iv.party_code = coa.code WHERE iv.id = ?");
// The INNER JOIN drops any line whose product no longer exists, which is where this differs from
// kPrintLines.
const QString kInvoiceLines =
    QStringLiteral("SELECT ivi.*, p.unit AS product_unit FROM inventory_voucher_items ivi "
                   "INNER JOIN products p ON ivi.product_id = p.id WHERE ivi.voucher_id = ? ORDER BY ivi.id");
// A reprint prints every stored line; a line whose product is gone prints without its unit.
const QString kPrintLines =
    QStringLiteral("SELECT ivi.*, p.unit AS product_unit FROM inventory_voucher_items ivi "
                   "LEFT JOIN products p ON ivi.product_id = p.id WHERE ivi.voucher_id = ? ORDER BY ivi.id");
const QString kAccount = QStringLiteral("SELECT * FROM chart_of_accounts WHERE code = ? LIMIT 1");
// COALESCE turns the NULL that MAX gives on an empty table into 0.
const QString kNewestDocument =
    QStringLiteral("SELECT COALESCE(MAX(id), 0) AS newest FROM inventory_vouchers");
const QString kDocumentNumber = QStringLiteral("SELECT voucher_number FROM inventory_vouchers WHERE id = ?");

// A value counts as present only when it is neither a missing key (invalid) nor an SQL NULL.
bool present(const QVariant& v) {
    return v.isValid() && !v.isNull();
}

} // namespace

qint64 RegisterStore::newestDocumentId() {
    return m_db.rawQueryFirst(kNewestDocument).value(QStringLiteral("newest")).toLongLong();
}

// The first page binds the direction, the upper id bound and the period's two ISO days, and gives
// no starting key.
PagedSource::Opening RegisterPages::open(sqlite::Database&) {
    return {query_sql::kRegisterKeys, {m_direction, m_below, m_from, m_to}, std::nullopt};
}

sqlite::CompactRowSet RegisterPages::rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                               int rows) {
    // The first page is bounded by m_below, which is newestId + 1; with a newestId of 40, ids 40
    // and below are listed. Each later page is bounded by the single key column of the last row
    // already shown.
    const QVariant below = after ? after->front() : QVariant(m_below);
    return db.compactQuery(query_sql::kRegisterPage, {m_direction, below, m_from, m_to, rows});
}

QVariantMap RegisterStore::registerDocument(qint64 documentId) {
    return m_db.rawQueryFirst(kRegisterDocument, {documentId});
}

sqlite::RowSet RegisterStore::invoiceLines(qint64 documentId) {
    return m_db.rawQuery(kInvoiceLines, {documentId});
}

sqlite::RowSet RegisterStore::documentLines(qint64 documentId) {
    return m_db.rawQuery(query_sql::kDocumentLines, {documentId});
}

std::optional<QVariantMap> RegisterStore::account(qint64 code) {
    // rawQueryFirst gives an empty map when no row matches, and that empty map is what becomes
    // nullopt here.
    QVariantMap row = m_db.rawQueryFirst(kAccount, {code});
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

// When the document is gone its map is empty, so party_code and parent_voucher_id are absent, and
// party and referenceNumber stay unset.
StoredDocumentSource RegisterStore::storedDocument(qint64 documentId) {
    StoredDocumentSource source;
    source.document = registerDocument(documentId);
    const QVariantMap& document = source.document;
    source.lines = m_db.rawQuery(kPrintLines, {documentId}).toMaps();
    const QVariant partyCode = document.value(QStringLiteral("party_code"));
    if (present(partyCode))
        source.party = account(partyCode.toLongLong());
    const QVariant parent = document.value(QStringLiteral("parent_voucher_id"));
    // referenceNumber is set only when the parent document exists and its voucher_number is not
    // NULL.
    if (present(parent)) {
        const QVariantMap row = m_db.rawQueryFirst(kDocumentNumber, {parent});
        const QVariant number = row.value(QStringLiteral("voucher_number"));
        if (present(number))
            source.referenceNumber = number.toString();
    }
    return source;
}
