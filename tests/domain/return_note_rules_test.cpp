// The return notes' rules: which accounts each kind offers, the search, what a pick settles, the
// tax flag, the returnable line with its missing values, the totals, the inter-state test with both
// states in one form, the posting's lines and split, and the note as it prints.
#include "domain/return_note_rules.h"

#include "domain/company_settings.h"

#include <gtest/gtest.h>

using namespace returns;

namespace {

// Builds one chart row with the four keys the rules read. A state left out is stored as an invalid
// QVariant, so the state_region key is always present, only null.
QVariantMap account(qint64 code, const QVariant& name, const QVariant& type,
                    const QVariant& state = QVariant()) {
    return {{"code", code}, {"name", name}, {"account_type", type}, {"state_region", state}};
}

// The chart mixes exact, padded and mixed-case type names. Debit notes are expected to keep codes
// 1, 2, 5 and 6, and credit notes 3, 4, 5 and 6, so " sundry_creditors " and "Sundry_Debtors"
// match despite their blanks and case. REVENUE, a null type and CASH_AND_BANK are offered to
// neither kind, so CASH and BANK must match whole and not as part of a longer type. The expected
// lists also fix the order: kept rows come back in chart order.
TEST(ReturnNoteRulesTest, EachKindOffersItsPartyTypesWithCashAndBankTrimmedAndUpperCased) {
    const QList<QVariantMap> chart = {
        account(1, "A", "SUPPLIER"),      account(2, "B", " sundry_creditors "),
        account(3, "C", "CUSTOMER"),      account(4, "D", "Sundry_Debtors"),
        account(5, "E", "cash"),          account(6, "F", "BANK "),
        account(7, "G", "REVENUE"),       account(8, "H", QVariant()),
        account(9, "I", "CASH_AND_BANK"),
    };
    struct Case {
        const NoteKindSpec& kind;
        QList<qint64> codes;
    };
    for (const Case& c : {Case{debitNote(), {1, 2, 5, 6}}, Case{creditNote(), {3, 4, 5, 6}}}) {
        QList<qint64> codes;
        for (const QVariantMap& a : eligibleAccounts(c.kind, chart))
            codes << a["code"].toLongLong();
        // Streaming the kind's name makes a failure say which of the two kinds went wrong.
        EXPECT_EQ(codes, c.codes) << c.kind.name.toStdString();
    }
}

// "100" finds codes 1001 and 1002 but not 200001, so the code is searched as text for a substring
// and not compared as a number. An empty or all-blank query matches everything. With a null name,
// "cash" fails even though the type is CASH, so the type is not searched. "100 l" still finds
// "BANK 100 LTD", so only the query's ends are trimmed and inner blanks must match.
TEST(ReturnNoteRulesTest, TheSearchLooksInNameAndCodeIgnoringCaseAndBlanks) {
    struct Case {
        QVariantMap account;
        QString query;
        bool matches;
    };
    const QList<Case> cases = {
        {account(1001, "Cash-in-Hand", "CASH"), "100", true},
        {account(1002, "CITY BANK", "BANK"), "100", true},
        {account(200001, "RAVI", "SUPPLIER"), "100", false},
        {account(1001, "Cash-in-Hand", "CASH"), "  CASH ", true},
        {account(1001, "Cash-in-Hand", "CASH"), "", true},
        {account(1001, "Cash-in-Hand", "CASH"), "   ", true},
        {account(1001, QVariant(), "CASH"), "cash", false},
        {account(1001, QVariant(), "CASH"), "01", true},
        {account(5, "BANK 100 LTD", "BANK"), "100 l", true},
    };
    // The query is quoted in the failure message so blank queries stay visible.
    for (const Case& c : cases)
        EXPECT_EQ(matchesSearch(c.account, c.query), c.matches)
            << c.account["name"].toString().toStdString() << " / '" << c.query.toStdString() << "'";
}

// On a debit note a supplier or sundry-creditor account settles as CREDIT with no refund account.
// On a credit note a customer or sundry-debtor account does the same. Any other account, including
// a customer on a debit note, settles as CASH and refunds through its own code.
TEST(ReturnNoteRulesTest, APartySettlesOnCreditAndAnyOtherAccountThroughItself) {
    struct Case {
        const NoteKindSpec& kind;
        QVariantMap account;
        QString mode;
        std::optional<qint64> refund;
    };
    const QList<Case> cases = {
        {debitNote(), account(200001, "S", "SUPPLIER"), "CREDIT", std::nullopt},
        {debitNote(), account(200002, "S", " sundry_creditors"), "CREDIT", std::nullopt},
        {debitNote(), account(1002, "B", "BANK"), "CASH", 1002},
        {debitNote(), account(100001, "C", "CUSTOMER"), "CASH", 100001},
        {creditNote(), account(100001, "C", "CUSTOMER"), "CREDIT", std::nullopt},
        {creditNote(), account(100002, "C", "SUNDRY_DEBTORS"), "CREDIT", std::nullopt},
        {creditNote(), account(1001, "Cash", "CASH"), "CASH", 1001},
    };
    for (const Case& c : cases) {
        // refundAccount is an optional: std::nullopt means the party owes or is owed on credit and
        // no account takes the money.
        const SettlementPick pick = settlementOf(c.kind, c.account);
        EXPECT_EQ(pick.paymentMode, c.mode) << c.account["code"].toLongLong();
        EXPECT_EQ(pick.refundAccount, c.refund) << c.account["code"].toLongLong();
    }
}

// Only rows whose party_code equals the asked code are kept, in input order: ids 1 and 4 for 1001.
// Asking for 0 returns nothing, so a null party_code is not read as 0 and matched.
TEST(ReturnNoteRulesTest, OnlyThePartysOwnDocumentsAreItsOwn) {
    const QList<QVariantMap> documents = {{{"id", 1}, {"party_code", 1001}},
                                          {{"id", 2}, {"party_code", QVariant()}},
                                          {{"id", 3}, {"party_code", 200001}},
                                          {{"id", 4}, {"party_code", 1001}}};
    QList<qint64> ids;
    for (const QVariantMap& d : documentsOf(documents, 1001))
        ids << d["id"].toLongLong();
    EXPECT_EQ(ids, (QList<qint64>{1, 4}));
    EXPECT_TRUE(documentsOf(documents, 0).isEmpty());
}

TEST(ReturnNoteRulesTest, TaxIsOnAsTheCompanysSettingsReadIt) {
    // Any stored number but 0 is on; a profile without the flag, or none at all, is off.
    struct Case {
        // std::nullopt stands for no company profile at all, as against an empty map.
        std::optional<QVariantMap> profile;
        bool on;
    };
    const QList<Case> cases = {
        {std::nullopt, false},
        {QVariantMap{}, false},
        {QVariantMap{{"tax_enabled", QVariant()}}, false},
        {QVariantMap{{"tax_enabled", qint64(1)}}, true},
        {QVariantMap{{"tax_enabled", 1.0}}, true},
        {QVariantMap{{"tax_enabled", qint64(0)}}, false},
        {QVariantMap{{"tax_enabled", qint64(2)}}, true},
        {QVariantMap{{"tax_enabled", QString("1")}}, true},
        {QVariantMap{{"tax_enabled", QString("on")}}, false},
    };
    // Three readers take the same profile and must agree case by case. Text "1" is on while "on"
    // is off, so a text flag is read as a number. 1.0 and 2 are also on.
    for (int i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(taxEnabledOf(cases[i].profile), cases[i].on) << i;
        EXPECT_EQ(noteTaxSettingsOf(cases[i].profile).taxEnabled, cases[i].on) << i;
        EXPECT_EQ(company::settingsOf(cases[i].profile).taxEnabled, cases[i].on) << i;
    }
}

// A missing rate gives price 0, while a missing tax rate gives 18, not 0. qty starts at 0 and the
// cap comes from the second argument.
TEST(ReturnNoteRulesTest, AReturnLineReadsMissingRateAsZeroAndMissingTaxAsEighteen) {
    const ReturnLine bare = returnLineOf(
        {{"product_id", qint64(7)}, {"item_name", "BOLT"}, {"rate", QVariant()}, {"tax_rate", QVariant()}},
        4);
    EXPECT_EQ(bare.id, 7);
    EXPECT_EQ(bare.name, "BOLT");
    EXPECT_EQ(bare.price, 0.0);
    EXPECT_EQ(bare.taxPercent, 18.0);
    EXPECT_EQ(bare.maxAllowedQty, 4);
    EXPECT_EQ(bare.qty, 0);
    // capText joins the cap and the tax rate, printing the rate with one decimal place.
    EXPECT_EQ(capText(bare), "Cap: 4 | Tax: 18.0%");
    const ReturnLine full =
        returnLineOf({{"product_id", qint64(8)}, {"item_name", "NUT"}, {"rate", 12.5}, {"tax_rate", 5.0}}, 1);
    EXPECT_EQ(full.price, 12.5);
    EXPECT_EQ(capText(full), "Cap: 1 | Tax: 5.0%");
    // A stored 0.0 rate stays 0.0, so only a missing tax rate becomes 18.
    EXPECT_EQ(capText(returnLineOf({{"tax_rate", 0.0}}, 2)), "Cap: 2 | Tax: 0.0%");
}

TEST(ReturnNoteRulesTest, TotalsCountOnlyWhatGoesBackAndTaxOnlyWhenOn) {
    const QList<ReturnLine> lines = {
        {.id = 1, .price = 100.0, .taxPercent = 18.0, .maxAllowedQty = 5, .qty = 2},
        {.id = 2, .price = 10.0, .taxPercent = 5.0, .maxAllowedQty = 5, .qty = 3},
        {.id = 3, .price = 999.0, .taxPercent = 28.0, .maxAllowedQty = 5, .qty = 0}};
    const ReturnTotals on = totalsOf(lines, true);
    EXPECT_DOUBLE_EQ(on.subtotal, 230.0);
    EXPECT_DOUBLE_EQ(on.tax, 37.5);
    EXPECT_DOUBLE_EQ(on.grandTotal, 267.5);
    // With tax off the rates are ignored, so the grand total equals the 230 subtotal.
    const ReturnTotals off = totalsOf(lines, false);
    EXPECT_DOUBLE_EQ(off.tax, 0.0);
    EXPECT_DOUBLE_EQ(off.grandTotal, 230.0);
    // moneyText prefixes the symbol and fixes the places; 0.125 at two places is expected to show
    // 0.13, so this half rounds up.
    EXPECT_EQ(moneyText(267.5, {"₹", 2}), "₹267.50");
    EXPECT_EQ(moneyText(0.125, {"₹", 2}), "₹0.13");
}

// The party's state and the company's state are both trimmed and upper-cased before comparing. A
// null party state is never inter-state. A non-GST regime is never inter-state, even when the two
// states differ.
TEST(ReturnNoteRulesTest, BothStatesAreComparedUpperCasedAndTrimmed) {
    struct Case {
        QVariantMap profile;
        QVariant partyState;
        bool interState;
    };
    const QList<Case> cases = {
        {{{"tax_regime", "INDIAN_GST"}, {"state_region", "TAMIL NADU"}}, " tamil nadu ", false},
        {{{"tax_regime", "INDIAN_GST"}, {"state_region", "TAMIL NADU"}}, "KERALA", true},
        {{{"tax_regime", "INDIAN_GST"}, {"state_region", "TAMIL NADU"}}, QVariant(), false},
        // A company state stored in small letters is the same state as the party's.
        {{{"tax_regime", "INDIAN_GST"}, {"state_region", "tamil nadu "}}, "TAMIL NADU", false},
        {{{"tax_regime", "INDIAN_GST"}, {"state_region", "tamil nadu"}}, QVariant(), false},
        {{{"tax_regime", "INDIAN_GST"}, {"state_region", "tamil nadu"}}, "Kerala", true},
        // Missing regime and state: Indian GST in Tamil Nadu.
        {{}, "Tamil Nadu", false},
        {{}, "KERALA", true},
        {{{"tax_regime", "UAE_VAT"}, {"state_region", "DUBAI"}}, "KERALA", false},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const NoteTaxSettings settings = noteTaxSettingsOf(cases[i].profile);
        EXPECT_EQ(isInterState(settings, {{"state_region", cases[i].partyState}}), cases[i].interState) << i;
    }
}

TEST(ReturnNoteRulesTest, ThePostingTakesTheLinesAboveZeroWithTheirTaxAndSplit) {
    const QList<ReturnLine> lines = {
        {.id = 1, .name = "A", .price = 100.0, .taxPercent = 18.0, .maxAllowedQty = 5, .qty = 2},
        {.id = 2, .name = "", .price = 10.0, .taxPercent = 0.0, .maxAllowedQty = 3, .qty = 3},
        {.id = 3, .name = "C", .price = 50.0, .taxPercent = 5.0, .maxAllowedQty = 3, .qty = 0}};
    const QVariantMap supplier{{"code", 200001}, {"state_region", "KERALA"}};
    struct Case {
        const char* name;
        NoteTaxSettings settings;
        QVariantMap account;
        double taxTotal;
        TaxBreakdownResult split;
        bool interState;
    };
    // Settings are given positionally as tax flag, regime and company state. With tax off, tax and
    // split are zero, yet interState is still true, so the state test does not depend on the tax
    // flag.
    const QList<Case> cases = {
        {"within", {true, "INDIAN_GST", "KERALA"}, supplier, 36.0, {18.0, 18.0, 0.0, 0.0}, false},
        {"across", {true, "INDIAN_GST", "TAMIL NADU"}, supplier, 36.0, {0.0, 0.0, 36.0, 0.0}, true},
        {"vat", {true, "UAE_VAT", "DUBAI"}, supplier, 36.0, {0.0, 0.0, 0.0, 36.0}, false},
        {"tax off", {false, "INDIAN_GST", "TAMIL NADU"}, supplier, 0.0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NotePosting p = notePostingOf(debitNote(), lines, c.settings, c.account);
        ASSERT_EQ(p.lines.size(), 2);
        // A debit note's posted line carries the price under purchase_price. qty and max_qty are
        // stored as doubles. tax_percent becomes 0 when tax is off, so the line's own 18 is
        // dropped.
        EXPECT_EQ(p.lines[0], (QVariantMap{{"id", qint64(1)},
                                           {"name", "A"},
                                           {"qty", 2.0},
                                           {"purchase_price", 100.0},
                                           {"tax_percent", c.settings.taxEnabled ? 18.0 : 0.0},
                                           {"max_qty", 5.0}}));
        // A blank item name is posted as "Item".
        EXPECT_EQ(p.lines[1]["name"], "Item");
        EXPECT_DOUBLE_EQ(p.subtotal, 230.0);
        EXPECT_DOUBLE_EQ(p.taxTotal, c.taxTotal);
        EXPECT_DOUBLE_EQ(p.grandTotal, 230.0 + c.taxTotal);
        EXPECT_DOUBLE_EQ(p.split.cgst, c.split.cgst);
        EXPECT_DOUBLE_EQ(p.split.sgst, c.split.sgst);
        EXPECT_DOUBLE_EQ(p.split.igst, c.split.igst);
        EXPECT_DOUBLE_EQ(p.split.vat, c.split.vat);
        EXPECT_EQ(p.interState, c.interState);
        EXPECT_EQ(p.taxEnabled, c.settings.taxEnabled);
    }
    // Tax on, but only untaxed lines go back: no tax and no split.
    const NotePosting untaxed =
        notePostingOf(creditNote(), {lines[1]}, {true, "INDIAN_GST", "TAMIL NADU"}, supplier);
    // Tax is on here, but the only line is at 0%, so nothing reaches igst even though the states
    // differ.
    EXPECT_EQ(untaxed.taxTotal, 0.0);
    EXPECT_EQ(untaxed.split.igst, 0.0);
    // A credit note's line carries its price under selling_price.
    EXPECT_TRUE(untaxed.lines[0].contains("selling_price"));
}

TEST(ReturnNoteRulesTest, ThePrintedNoteFillsMissingDetailsWithEachKindsDefaults) {
    PostedNote note{
        .number = "",
        .referenceNumber = "",
        .postedAt = QDateTime(QDate(2026, 12, 15), QTime(10, 30)),
        .account = {{"code", 1001}, {"name", QVariant()}},
        .paymentMode = "CASH",
        .lines = {{.id = 4, .name = "", .price = 5.0, .taxPercent = 12.0, .maxAllowedQty = 2, .qty = 2},
                  {.id = 5, .name = "X", .price = 5.0, .maxAllowedQty = 2, .qty = 0}},
        .taxEnabled = false,
        .interState = true};
    const PurchaseReturnVoucher debit = purchaseReturnVoucherOf(note);
    const SalesReturnVoucher credit = salesReturnVoucherOf(note);
    EXPECT_EQ(debit.voucherNumber, "PRN-TEMP");
    EXPECT_EQ(credit.voucherNumber, "SRN-TEMP");
    EXPECT_EQ(debit.partyName, "Vendor Supplier");
    EXPECT_EQ(credit.partyName, "Walk-In Customer");
    for (const auto& v : {debit.originalBillRef, debit.partyAddress, debit.partyPhone, debit.partyGstin})
        EXPECT_EQ(v, "N/A");
    EXPECT_EQ(debit.partyCode, 1001);
    EXPECT_EQ(debit.voucherDate, note.postedAt);
    ASSERT_EQ(debit.items.size(), 1);
    EXPECT_EQ(debit.items[0].name, "Item");
    EXPECT_EQ(debit.items[0].unit, "PCS");
    EXPECT_EQ(debit.items[0].qty, 2);
    EXPECT_EQ(debit.items[0].taxPercent, 12.0);
    EXPECT_FALSE(debit.taxEnabled);
    EXPECT_TRUE(credit.interState);

    // Once filled in, the number, reference and party details replace every default.
    note.number = "PRN/26-27/0009";
    note.referenceNumber = "PUR/26-27/0003";
    note.account = {
        {"code", 200001}, {"name", "RAVI"}, {"address", "4 Bazaar"}, {"phone", "90"}, {"gstin", "33AB"}};
    const PurchaseReturnVoucher named = purchaseReturnVoucherOf(note);
    EXPECT_EQ(named.voucherNumber, "PRN/26-27/0009");
    EXPECT_EQ(named.originalBillRef, "PUR/26-27/0003");
    EXPECT_EQ(named.partyName, "RAVI");
    EXPECT_EQ(named.partyAddress, "4 Bazaar");
    EXPECT_EQ(named.partyPhone, "90");
    EXPECT_EQ(named.partyGstin, "33AB");
}

// After a pick the notes field names the source document; after posting it names the new note
// first, then the source.
TEST(ReturnNoteRulesTest, TheNotesFieldTexts) {
    EXPECT_EQ(notesAfterPick("PUR/26-27/0001"), "Return Ref Inward: PUR/26-27/0001");
    EXPECT_EQ(notesAfterPosting("PRN/26-27/0002", "PUR/26-27/0001"),
              "Doc: PRN/26-27/0002 | Ref Inward: PUR/26-27/0001");
}

} // namespace
