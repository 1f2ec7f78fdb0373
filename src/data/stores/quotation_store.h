// The quotation desk's statements: the saved quotations with their customers, one quotation's
// items, and the save of a new or an edited quotation in one transaction. A quotation posts
// nothing: no stock, journal, balance or open bill is touched.
#pragma once

#include "data/sqlite/database.h"
#include "domain/quotation_rules.h"

#include <optional>

// What the desk hands to the save.
struct QuotationDraft {
    std::optional<qint64> editingId; // none: a new quotation
    QVariant partyCode;
    QDate quoteDate;
    QDate validUntil;
    QString notes; // stored trimmed
    QString taxRegime;
    QList<QuotationCartLine> lines;
};

struct SavedQuotationRef {
    qint64 id = 0;
    QString number;
    // The figures as stored (total_amount and its heads): what the success dialog and the
    // document show of the saved quotation.
    double subtotal = 0.0;
    double tax = 0.0;
    double grand = 0.0;
};

class QuotationStore {
public:
    explicit QuotationStore(sqlite::Database& db) : m_db(db) {}

    // Every quotation, newest first, with party_name, party_address, party_phone, party_gstin and
    // party_email of its account (NULL when the account is gone).
    sqlite::RowSet savedQuotations();
    // One quotation's items in the order they were saved, each with its product's unit as
    // product_unit (NULL when the product is gone).
    sqlite::RowSet quotationItems(qint64 voucherId);

    // Writes the quotation and its lines in one transaction: a new one under the next number, an
    // edited one over its own row under the number it has, its old lines replaced. Throws (and
    // writes nothing) when the edited quotation no longer exists.
    SavedQuotationRef save(const QuotationDraft& draft);

private:
    sqlite::Database& m_db;
};
