// The customer and supplier master's rules: the two kinds of party, how the form's texts are
// stored, the search, and the spreading of an opening balance over past bills. No SQL, no Widgets.
#pragma once

#include "domain/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace parties {

struct PartyKind {
    QString type;         // "CUSTOMER" or "SUPPLIER"
    QString parentHeader; // "ASSETS" or "LIABILITIES"
    int sign;             // +1 debit (customer), -1 credit (supplier)
    qint64 blockStart;    // 100000 or 200000: codes run from blockStart + 1 below blockStart + 100000
    QString tag;          // "CUST" or "SUPP"
};
const PartyKind& customerKind();
const PartyKind& supplierKind();
// The kind of a party type; anything but "CUSTOMER" is a supplier.
const PartyKind& kindOf(const QString& type);

// What the operator typed into the party form.
struct PartyForm {
    QString name;
    QString phone;
    QString address;
    QString email;
    QString gstin;
    QString creditLimit;
    QString state;
};

// A party's details as they are stored.
struct PartyValues {
    QString name;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> email;
    std::optional<QString> gstin;
    double creditLimit = 0.0;
    QString state;
};

// Names and GSTINs upper-cased, empty contacts NULL, an emptied state empty text, a blank credit
// limit 0.0. Throws Refusal "Enter a number." for a limit that does not read, "Amount is too
// large." for one of 10^13 or more.
PartyValues captureParty(const PartyForm& form);
// The opening amount: 0 when blank; Refusal "Enter a number." when it does not read, "Amount is
// too large." beyond 10^13.
// What the books will not keep of a party's name: a control character ("The name holds a control
// character.") or an invisible format or direction mark, Unicode's Cf ("The name holds an
// invisible format character.": a name with U+202E shows reversed); empty when it may be kept.
QString nameCharacterRefusal(const QString& name);
// The form's check of the name: "Please enter party name" when blank, else nameCharacterRefusal.
QString nameCheck(const QString& typed);

double readOpening(const QString& text);
// The same, also refusing (money::tooManyPlacesText) more decimals than the company keeps.
double readOpening(const QString& text, int places);
// The check of the opening field: the refusal of readOpening, or empty text when it passes.
QString openingCheck(const QString& text, int places);

// The state a new party's form starts with: the company's (trimmed, upper-cased), "TAMIL NADU"
// when the profile names none. A local customer is then local wherever the shop is.
QString newPartyState(const QVariant& companyState);

// The check of a party's state where the company's regime lists its states (states::listOf):
// kStateNotListedText for one outside the list, as a state stored before the list was kept; empty
// text when it passes or the regime's states are typed.
inline const QString kStateNotListedText = QStringLiteral("Choose the state from the list.");
QString stateCheck(const QString& state, const QString& regime);
// The check of a party's GSTIN under Indian GST: states::gstinRefusal against its state; empty
// text under any other regime. The GSTIN the party already has (`stored`), kept as it is, is
// judged by its state alone: a registration saved before GSTINs were checked whole still saves.
QString gstinCheck(const QString& gstin, const QString& state, const QString& regime,
                   const QString& stored = QString());

// True when the query (trimmed, upper-cased) is in the name, the code, the phone or the GSTIN.
bool matchesSearch(const QVariantMap& party, const QString& query);

// The party type a stored row is edited as: its account_type, "CUSTOMER" when it has none.
QString partyTypeOf(const QVariantMap& party);
// The form's texts for a party loaded for editing: the columns as text (empty for NULL), the state
// "TAMIL NADU" for NULL, the credit limit in real-number form (1500 -> "1500.0", NULL -> "0.0").
PartyForm formOf(const QVariantMap& party);

// The company's mark and the amount at its places, a credit balance with its minus sign; NULL
// reads as 0.
QString moneyText(const QVariant& amount, const money::Format& format);

// How one party reads in the list.
struct PartyListLine {
    QString tag; // the kind's tag, "CUST" or "SUPP"
    bool customer = false;
    QString name;
    QString codeText;    // "Code: 100001 | Region: KERALA"
    QString balanceText; // moneyText of current_balance
};
PartyListLine partyListLine(const QVariantMap& party, const money::Format& format);

// The inspection view of one party: its header and its five data lines.
struct InspectionLine {
    QString key; // the column it shows
    QString label;
    QString value;
    bool present = false; // false: the column is NULL and the value is its placeholder
};
QString inspectionName(const QVariantMap& party); // "N/A" without a name
QString inspectionReference(const QVariantMap& party);
// The tax number's line is labelled with the regime's name for it ("Registered GSTIN Identification").
QList<InspectionLine> inspectionLines(const QVariantMap& party,
                                      const QString& taxNumberLabel = QStringLiteral("GSTIN"));
// A metric card's figure: the company's mark, a space and the amount at its places; NULL reads as 0.
QString metricText(const QVariant& amount, const money::Format& format);
// An amount as an edit form's field shows it: real-number form at the company's minor unit
// (1500 -> "1500.0"), so that no binary residue of a stored figure reaches the field.
QString fieldAmountText(double amount, int places);

// One past bill an opening balance is spread over.
struct OpeningBill {
    QString billNo;      // trimmed, upper-cased
    QString billDate;    // YYYY-MM-DD
    double amount = 0.0; // as typed
};

// Whether `bills` spread `opening` exactly: their amounts add up to it in minor units at `places`.
bool billsAddUpTo(const QList<OpeningBill>& bills, double opening, int places);

// The allocation dialog's arithmetic over its working list, at the company's decimal places.
class OpeningAllocation {
public:
    enum class AddResult { Added, Required, Invalid, Exceeds, TooLarge, TooManyPlaces };

    OpeningAllocation(double target, QList<OpeningBill> confirmed, int places = 2);

    // The two fields' own checks: Added when the text passes.
    static AddResult checkBillNo(const QString& billNo);
    static AddResult checkAmount(const QString& amountText, int places = 2);

    int places() const { return m_places; }

    double target() const { return m_target; }
    const QList<OpeningBill>& bills() const { return m_bills; }
    double allocated() const;
    double remaining() const { return m_target - allocated(); }
    // The target less the bills, in minor units at the company's places (each amount rounded by
    // the books' rule, as it will be booked).
    qint64 remainingMinor() const;
    // The entry block shows while anything remains, counted in minor units.
    bool canAddMore() const { return remainingMinor() > 0; }
    // The bills add up to the target exactly in minor units.
    bool isSettled() const { return remainingMinor() == 0; }

    // Validates the two texts as the dialog's fields do and appends the bill when it fits in
    // what remains (both in minor units at the company's places).
    AddResult add(const QString& billNo, const QString& amountText, const QDate& billDate);
    void remove(int index);

private:
    double m_target;
    QList<OpeningBill> m_bills;
    int m_places;
};

} // namespace parties
