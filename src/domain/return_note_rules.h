// The debit and credit note screens' rules: what tells the two kinds apart, which accounts they
// offer and how a pick sets the mode, the returnable lines and their totals, the posting's lines,
// tax and split, and the note as it prints. No SQL, no Widgets.
#pragma once

#include "domain/money.h"

#include "domain/tax_accounting_engine.h"
#include "model/purchase_return_model.h"
#include "model/sales_return_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace returns {

enum class NoteKind { Debit, Credit };

// Everything in which the debit note screen and the credit note screen differ, as data.
struct NoteKindSpec {
    NoteKind kind;
    QString name;           // object-name prefix: "purchaseReturn", "salesReturn"
    QString title;          // "PURCHASE RETURN / DEBIT NOTE"
    QStringList partyTypes; // the account types that return on credit
    QString priceKey;       // "purchase_price" or "selling_price"
    QString noDocuments;    // an account without reference documents
    QString noDocumentTop;  // the lines table before a document is picked
    QString noDocumentBottom;
    QStringList tableHeaders; // the four column titles of the lines table
    QString notesHint;
    QString grandTotalLabel; // with tax on ("TOTAL RETURN VALUE" with tax off)
    QString missingNumber;   // a document card without number
    QString postButton;      // "AUTHORIZE DEBIT NOTE"
    QString successMessage;
    QString partyNameDefault;    // the printed party name when the account has none
    QString numberDefault;       // the printed number when there is none
    QString printFailureLine;    // console prefix of a failed print
    bool logsLinesOnPosting;     // the credit note writes its lines before posting
    bool logsStackOnPickFailure; // the credit note adds a "Stacktrace: " line
};
const NoteKindSpec& debitNote();
const NoteKindSpec& creditNote();

inline const QString kEmptyCartMessage =
    QStringLiteral("Verification Error: Returns cart payload count must be greater than zero.");
inline const QString kFailurePrefix = QStringLiteral("Threshold Guard Failure: ");
inline const QString kUntaxedTotalLabel = QStringLiteral("TOTAL RETURN VALUE");

// An account row's type as the rules compare it: text, upper-cased, trimmed (empty when missing).
QString accountTypeOf(const QVariantMap& account);
// The accounts of the chart the kind offers, in their order: its party types, cash and bank.
QList<QVariantMap> eligibleAccounts(const NoteKindSpec& kind, const QList<QVariantMap>& accounts);
// The query lower-cased and trimmed is in the name or the code (each as text, lower-cased); an
// empty query matches every account.
bool matchesSearch(const QVariantMap& account, const QString& query);

// How a picked account settles the note: on credit for a party, through the account itself for
// anything else (cash, bank).
struct SettlementPick {
    QString paymentMode;                 // "CREDIT" or "CASH"
    std::optional<qint64> refundAccount; // set for a cash or bank account; a party keeps the last
};
SettlementPick settlementOf(const NoteKindSpec& kind, const QVariantMap& account);
// The documents filed under the account's code, in their order.
QList<QVariantMap> documentsOf(const QList<QVariantMap>& documents, qint64 accountCode);

// The profile's tax flag, as the company's settings read it (`company::Settings::taxEnabled`).
bool taxEnabledOf(const std::optional<QVariantMap>& profile);

// One line of the picked document that can still be returned.
struct ReturnLine {
    qint64 id = 0; // the product
    QString name;
    double price = 0.0; // the kind's rate: cost for a debit note, selling price for a credit note
    double taxPercent = 18.0;
    int maxAllowedQty = 0;                // the returnable quantity, at least 1
    int qty = 0;                          // from 0 to maxAllowedQty
    QString unit = QStringLiteral("PCS"); // the product's, as stored, for the note's paper
};
// A document line (product_id, item_name, rate, tax_rate) with its cap; a missing rate reads
// 0.0 and a missing tax rate 18.0.
ReturnLine returnLineOf(const QVariantMap& item, int cap);
// "Cap: 6 | Tax: 18.0%"
QString capText(const ReturnLine& line);
// The lines as the credit note's console line writes them.
QString linesText(const NoteKindSpec& kind, const QList<ReturnLine>& lines);

struct ReturnTotals {
    double subtotal = 0.0;
    double tax = 0.0;
    double grandTotal = 0.0;
};
// Price x qty over the lines and the tax on it at each line's rate when tax is on, as the note
// books them: in whole minor units through the one split of `treatment`, the grand total their sum.
ReturnTotals totalsOf(const QList<ReturnLine>& lines, bool taxEnabled, const TaxTreatment& treatment = {});
// The amount in the company's form.
QString moneyText(double amount, const money::Format& format);

// The tax settings a posting reads from the profile afresh.
struct NoteTaxSettings {
    bool taxEnabled = true;
    QString regime;       // upper-cased and trimmed, "INDIAN_GST" when missing
    QString companyState; // upper-cased and trimmed, "TAMIL NADU" when missing
    int places = 2;       // the profile's decimal_places
};
NoteTaxSettings noteTaxSettingsOf(const std::optional<QVariantMap>& profile);
// Under "INDIAN_GST" a party whose state (upper-cased and trimmed; the company's when the account
// has none) differs from the company's. Both sides are compared in the same form, so a state
// stored in small letters on either side is still the same state.
bool isInterState(const NoteTaxSettings& settings, const QVariantMap& account);

// What the posting is handed, worked out from the lines above 0.
struct NotePosting {
    QList<QVariantMap> lines; // id, name, qty, <price key>, tax_percent, max_qty
    double subtotal = 0.0;
    double taxTotal = 0.0;
    double grandTotal = 0.0;
    TaxBreakdownResult split;
    bool taxEnabled = true;
    bool interState = false;
};
// The lines whose qty is above 0, in order.
QList<ReturnLine> linesToReturn(const QList<ReturnLine>& lines);
// How a note to `account` is taxed.
TaxTreatment treatmentOf(const NoteTaxSettings& settings, const QVariantMap& account);
NotePosting notePostingOf(const NoteKindSpec& kind, const QList<ReturnLine>& lines,
                          const NoteTaxSettings& settings, const QVariantMap& account);

// The notes field's text after a reference pick and after a posting.
QString notesAfterPick(const QString& referenceNumber);
QString notesAfterPosting(const QString& number, const QString& referenceNumber);

// A posted note as it prints, taken when the posting returned; reprints print it unchanged.
struct PostedNote {
    QString number;
    QString referenceNumber;
    QDateTime postedAt;
    QVariantMap account;
    QString paymentMode;
    QList<ReturnLine> lines; // those above 0
    bool taxEnabled = true;
    bool interState = false;
};
// A value of a stored row as text, or `fallback` when it is missing.
QString textOr(const QVariantMap& row, const QString& key, const QString& fallback);
PurchaseReturnVoucher purchaseReturnVoucherOf(const PostedNote& note);
SalesReturnVoucher salesReturnVoucherOf(const PostedNote& note);

} // namespace returns
