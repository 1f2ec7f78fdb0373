// The return notes' rules, shared by the debit note and the credit note screens.
#include "domain/return_note_rules.h"

#include "domain/book_figures.h"
#include "domain/company_settings.h"
#include "domain/money.h"
#include "domain/number_text.h"

namespace returns {

namespace {

// An absent QVariant and a null one both count as missing; an empty string does not.
bool isMissing(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// These are the two settlement modes. CASH also names an account type that eligibleAccounts
// accepts.
const QString kCash = QStringLiteral("CASH");
const QString kCredit = QStringLiteral("CREDIT");

// Both notes carry the same fields; only their record type differs.
template <class Voucher, class Item> Voucher voucherOf(const NoteKindSpec& kind, const PostedNote& note) {
    Voucher v;
    // A blank or whitespace-only number takes the kind's default, PRN-TEMP or SRN-TEMP. A
    // non-blank number is kept untrimmed.
    v.voucherNumber = note.number.trimmed().isEmpty() ? kind.numberDefault : note.number;
    // An empty reference prints as N/A.
    v.originalBillRef = note.referenceNumber.isEmpty() ? QStringLiteral("N/A") : note.referenceNumber;
    v.voucherDate = note.postedAt;
    // partyCode is set only when the account row has a code; otherwise the record keeps its own
    // default.
    const QVariant code = note.account.value(QStringLiteral("code"));
    if (!isMissing(code))
        v.partyCode = code.toLongLong();
    // Every party field falls back when missing: the name to the kind's default, and the address,
    // phone and GSTIN to N/A.
    v.partyName = textOr(note.account, QStringLiteral("name"), kind.partyNameDefault);
    v.partyAddress = textOr(note.account, QStringLiteral("address"), QStringLiteral("N/A"));
    v.partyPhone = textOr(note.account, QStringLiteral("phone"), QStringLiteral("N/A"));
    v.partyGstin = textOr(note.account, QStringLiteral("gstin"), QStringLiteral("N/A"));
    v.paymentMode = note.paymentMode;
    // Lines with zero or negative quantity are dropped, so the voucher lists only what is
    // returned. An unnamed line prints as Item.
    for (const ReturnLine& line : note.lines) {
        if (line.qty <= 0)
            continue;
        v.items.append(Item{.productId = line.id,
                            .name = line.name.isEmpty() ? QStringLiteral("Item") : line.name,
                            .price = line.price,
                            .qty = line.qty,
                            .unit = line.unit,
                            .taxPercent = line.taxPercent});
    }
    v.taxEnabled = note.taxEnabled;
    v.interState = note.interState;
    return v;
}

} // namespace

// The static is built on the first call and the same object is returned every time, so the
// reference stays valid for the program's life.
const NoteKindSpec& debitNote() {
    static const NoteKindSpec spec{
        .kind = NoteKind::Debit,
        .name = QStringLiteral("purchaseReturn"),
        .title = QStringLiteral("PURCHASE RETURN / DEBIT NOTE"),
        .partyTypes = {QStringLiteral("SUPPLIER"), QStringLiteral("SUNDRY_CREDITORS")},
        .priceKey = QStringLiteral("purchase_price"),
        .noDocuments =
            QStringLiteral("No historical purchase invoices found matching this profile reference."),
        .noDocumentTop = QStringLiteral("Select a specific reference purchase invoice header"),
        .noDocumentBottom = QStringLiteral("to unpack returnable stock item definitions."),
        .tableHeaders = {QStringLiteral("ITEM PARTICULARS DESCRIPTION"), QStringLiteral("COST RATE"),
                         QStringLiteral("RETURN QTY"), QStringLiteral("SUBTOTAL")},
        .notesHint = QStringLiteral("Enter internal compliance reason notes..."),
        .grandTotalLabel = QStringLiteral("TOTAL DEBIT NOTE VALUE"),
        .missingNumber = QStringLiteral("PRN-XXXX"),
        .postButton = QStringLiteral("AUTHORIZE DEBIT NOTE"),
        .successMessage =
            QStringLiteral("Debit Note authorized and logged safely to ledger! Actions unlocked below."),
        .partyNameDefault = QStringLiteral("Vendor Supplier"),
        .numberDefault = QStringLiteral("PRN-TEMP"),
        .printFailureLine = QStringLiteral("Debit Note Print payload generation failure: "),
        .logsLinesOnPosting = false,
        .logsStackOnPickFailure = false,
    };
    return spec;
}

// Differs from the debit spec in its party types, the price key written into posting lines, its
// defaults and texts, and both logging flags, which are set to true here.
const NoteKindSpec& creditNote() {
    static const NoteKindSpec spec{
        .kind = NoteKind::Credit,
        .name = QStringLiteral("salesReturn"),
        .title = QStringLiteral("SALES RETURN / CREDIT NOTE"),
        .partyTypes = {QStringLiteral("CUSTOMER"), QStringLiteral("SUNDRY_DEBTORS")},
        .priceKey = QStringLiteral("selling_price"),
        .noDocuments = QStringLiteral("No historical sales invoices found matching this profile reference."),
        .noDocumentTop = QStringLiteral("Select a specific reference invoice header"),
        .noDocumentBottom = QStringLiteral("to unpack returnable line items."),
        .tableHeaders = {QStringLiteral("ITEM PARTICULARS DESCRIPTION"), QStringLiteral("RATE"),
                         QStringLiteral("RETURN QTY"), QStringLiteral("CREDIT")},
        .notesHint = QStringLiteral("Enter reason parameter notes..."),
        .grandTotalLabel = QStringLiteral("TOTAL CREDIT NOTE VALUE"),
        .missingNumber = QStringLiteral("SRN-XXXX"),
        .postButton = QStringLiteral("POST CREDIT NOTE"),
        .successMessage = QStringLiteral("Credit Note posted successfully! Actions unlocked below."),
        .partyNameDefault = QStringLiteral("Walk-In Customer"),
        .numberDefault = QStringLiteral("SRN-TEMP"),
        .printFailureLine = QStringLiteral("Print payload mapping fault: "),
        .logsLinesOnPosting = true,
        .logsStackOnPickFailure = true,
    };
    return spec;
}

// The type is upper-cased and trimmed, so " supplier" matches SUPPLIER. A missing type gives an
// empty text, which matches no party type.
QString accountTypeOf(const QVariantMap& account) {
    const QVariant type = account.value(QStringLiteral("account_type"));
    return isMissing(type) ? QString() : type.toString().toUpper().trimmed();
}

// Keeps the kind's party accounts plus CASH and BANK accounts, in input order. Under the debit
// spec, a CUSTOMER account is dropped.
QList<QVariantMap> eligibleAccounts(const NoteKindSpec& kind, const QList<QVariantMap>& accounts) {
    QList<QVariantMap> out;
    for (const QVariantMap& account : accounts) {
        const QString type = accountTypeOf(account);
        if (kind.partyTypes.contains(type) || type == kCash || type == QStringLiteral("BANK"))
            out.append(account);
    }
    return out;
}

// An empty or blank query matches every account. Otherwise a case-insensitive substring of the
// name or the code matches, so "acm" matches "ACME Traders".
bool matchesSearch(const QVariantMap& account, const QString& query) {
    const QString q = query.toLower().trimmed();
    if (q.isEmpty())
        return true;
    return textOr(account, QStringLiteral("name"), QString()).toLower().contains(q) ||
           textOr(account, QStringLiteral("code"), QString()).toLower().contains(q);
}

// A party account settles on CREDIT with no account code. Any other account, such as a cash or
// bank account, settles as CASH against its own code.
SettlementPick settlementOf(const NoteKindSpec& kind, const QVariantMap& account) {
    if (kind.partyTypes.contains(accountTypeOf(account)))
        return {kCredit, std::nullopt};
    return {kCash, account.value(QStringLiteral("code")).toLongLong()};
}

// Keeps the documents whose stored party code equals the account code. A document without a party
// code never matches, not even for code 0.
QList<QVariantMap> documentsOf(const QList<QVariantMap>& documents, qint64 accountCode) {
    QList<QVariantMap> out;
    for (const QVariantMap& document : documents) {
        const QVariant party = document.value(QStringLiteral("party_code"));
        if (!isMissing(party) && party.toLongLong() == accountCode)
            out.append(document);
    }
    return out;
}

bool taxEnabledOf(const std::optional<QVariantMap>& profile) {
    return company::settingsOf(profile).taxEnabled;
}

// The cap is the caller's maximum returnable quantity, and qty starts at 0, so nothing is returned
// until a quantity is entered. A missing rate gives price 0, and a missing tax rate gives 18.
ReturnLine returnLineOf(const QVariantMap& item, int cap) {
    const QVariant rate = item.value(QStringLiteral("rate"));
    const QVariant taxRate = item.value(QStringLiteral("tax_rate"));
    return {.id = item.value(QStringLiteral("product_id")).toLongLong(),
            .name = textOr(item, QStringLiteral("item_name"), QString()),
            .price = isMissing(rate) ? 0.0 : rate.toDouble(),
            .taxPercent = isMissing(taxRate) ? 18.0 : taxRate.toDouble(),
            .maxAllowedQty = cap,
            .qty = 0};
}

// For example, cap 5 at 18 percent reads "Cap: 5 | Tax: ", then numtext::real's text of 18, then
// "%".
QString capText(const ReturnLine& line) {
    return QStringLiteral("Cap: ") + QString::number(line.maxAllowedQty) + QStringLiteral(" | Tax: ") +
           numtext::real(line.taxPercent) + QStringLiteral("%");
}

// Lists every line, returned or not, with its price under the kind's price key, purchase_price or
// selling_price.
QString linesText(const NoteKindSpec& kind, const QList<ReturnLine>& lines) {
    QStringList parts;
    for (const ReturnLine& line : lines)
        parts << QStringLiteral("{id: %1, name: %2, %3: %4, tax_percent: %5, max_allowed_qty: %6, qty: %7}")
                     .arg(QString::number(line.id), line.name, kind.priceKey, numtext::real(line.price),
                          numtext::real(line.taxPercent), QString::number(line.maxAllowedQty),
                          QString::number(line.qty));
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// Tax is counted only when enabled, at price times qty times rate over 100: qty 2 at 100 and 18
// percent gives value 200 and tax 36. BookFigures then rounds these under the treatment.
ReturnTotals totalsOf(const QList<ReturnLine>& lines, bool taxEnabled, const TaxTreatment& treatment) {
    double value = 0.0;
    double tax = 0.0;
    for (const ReturnLine& line : lines) {
        value += line.price * line.qty;
        if (taxEnabled)
            tax += line.price * line.qty * line.taxPercent / 100;
    }
    const BookFigures f = BookFigures::of(treatment, value, tax);
    return {f.real(f.taxable), f.real(f.tax), f.real(f.total)};
}

QString moneyText(double amount, const money::Format& format) {
    return money::text(amount, format);
}

// Copies only the four company settings the notes need: the tax switch, the regime, the company
// state and the decimal places.
NoteTaxSettings noteTaxSettingsOf(const std::optional<QVariantMap>& profile) {
    NoteTaxSettings settings;
    const company::Settings company = company::settingsOf(profile);
    settings.taxEnabled = company.taxEnabled;
    settings.regime = company.regime;
    settings.companyState = company.state;
    settings.places = company.places;
    return settings;
}

// Rebuilds a Settings from just the regime and the company state, then asks whether the account's
// state_region, read as a party state, is inter-state against it.
bool isInterState(const NoteTaxSettings& settings, const QVariantMap& account) {
    company::Settings company;
    company.regime = settings.regime;
    company.state = settings.companyState;
    return company.isInterState(company.partyState(account.value(QStringLiteral("state_region"))));
}

// Keeps the lines with a positive quantity, in their order.
QList<ReturnLine> linesToReturn(const QList<ReturnLine>& lines) {
    QList<ReturnLine> out;
    for (const ReturnLine& line : lines)
        if (line.qty > 0)
            out.append(line);
    return out;
}

// The treatment pairs the regime and places with the inter-state answer for this account, as
// totalsOf and notePostingOf expect.
TaxTreatment treatmentOf(const NoteTaxSettings& settings, const QVariantMap& account) {
    return {settings.regime, isInterState(settings, account), settings.places};
}

NotePosting notePostingOf(const NoteKindSpec& kind, const QList<ReturnLine>& lines,
                          const NoteTaxSettings& settings, const QVariantMap& account) {
    NotePosting posting;
    posting.taxEnabled = settings.taxEnabled;
    posting.interState = isInterState(settings, account);
    double tax = 0.0;
    for (const ReturnLine& line : linesToReturn(lines)) {
        // With tax disabled each line posts a zero tax percent, so the stored lines agree with the
        // tax sum.
        const double taxPercent = settings.taxEnabled ? line.taxPercent : 0.0;
        // qty and max_qty are stored as reals, and the price sits under the kind's price key.
        posting.lines.append(
            {{QStringLiteral("id"), line.id},
             {QStringLiteral("name"), line.name.isEmpty() ? QStringLiteral("Item") : line.name},
             {QStringLiteral("qty"), double(line.qty)},
             {kind.priceKey, line.price},
             {QStringLiteral("tax_percent"), taxPercent},
             {QStringLiteral("max_qty"), double(line.maxAllowedQty)}});
        // The raw subtotal and tax build up here; the block below replaces both with BookFigures'
        // rounded figures.
        posting.subtotal += line.price * line.qty;
        tax += line.price * line.qty * taxPercent / 100;
    }
    // One split, rounded head by head: what the note shows, stores, books and prints.
    const BookFigures f = BookFigures::of(treatmentOf(settings, account), posting.subtotal,
                                          settings.taxEnabled && tax > 0 ? tax : 0.0);
    // The rounded taxable amount overwrites the raw subtotal accumulated in the loop.
    posting.subtotal = f.real(f.taxable);
    posting.taxTotal = f.real(f.tax);
    // split takes its heads from the same BookFigures as the totals, so the breakdown and the
    // figures come from one split.
    posting.split = f.headsAsBreakdown();
    posting.grandTotal = f.real(f.total);
    return posting;
}

// Both note kinds use the same "Ref Inward" wording.
QString notesAfterPick(const QString& referenceNumber) {
    return QStringLiteral("Return Ref Inward: ") + referenceNumber;
}

QString notesAfterPosting(const QString& number, const QString& referenceNumber) {
    return QStringLiteral("Doc: ") + number + QStringLiteral(" | Ref Inward: ") + referenceNumber;
}

// Uses the same missing rule as isMissing: an absent or null key gives the fallback, while a
// present empty string stays empty.
QString textOr(const QVariantMap& row, const QString& key, const QString& fallback) {
    const QVariant v = row.value(key);
    return isMissing(v) ? fallback : v.toString();
}

// Each wrapper pairs its kind's spec with that kind's record types and hands them to the shared
// voucherOf.
PurchaseReturnVoucher purchaseReturnVoucherOf(const PostedNote& note) {
    return voucherOf<PurchaseReturnVoucher, PurchaseReturnItem>(debitNote(), note);
}

SalesReturnVoucher salesReturnVoucherOf(const PostedNote& note) {
    return voucherOf<SalesReturnVoucher, SalesReturnItem>(creditNote(), note);
}

} // namespace returns
