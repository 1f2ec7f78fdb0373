// The party master's rules: capture, search, and the opening-balance allocation's arithmetic.
#include "base/errors.h"
#include "domain/party_rules.h"

#include <gtest/gtest.h>

using namespace parties;

namespace {

// A fixed day handed to OpeningAllocation::add, which stores it as the bill date in ISO form.
const QDate kDay(2026, 12, 15);

// captureParty trims every field and upper-cases the name and GSTIN but not the address. A blank
// phone or email becomes absent, a blank credit limit becomes 0, and a blank state stays an empty
// string rather than absent.
TEST(PartyRules, CaptureStoresTheFormAsTheBooksKeepIt) {
    const PartyValues v = captureParty({.name = " meena stores ",
                                        .phone = " ",
                                        .address = " 4 Car Street ",
                                        .email = "",
                                        .gstin = " 33abc ",
                                        .creditLimit = " ",
                                        .state = "  "});
    EXPECT_EQ(v.name, "MEENA STORES");
    EXPECT_EQ(v.phone, std::nullopt);
    EXPECT_EQ(v.address, "4 Car Street");
    EXPECT_EQ(v.email, std::nullopt);
    EXPECT_EQ(v.gstin, "33ABC");
    EXPECT_EQ(v.creditLimit, 0.0);
    EXPECT_EQ(v.state, "");
}

// readOpening returns 0 for a blank and throws Refusal for anything else it cannot take.
// Non-numbers, infinities, NaN and numerals past the double range all say "Enter a number.", while
// finite values past the limit say "Amount is too large.". captureParty throws the same way for a
// bad credit limit.
TEST(PartyRules, ABlankOpeningIsNothingAndATypoOrTooLargeIsRefused) {
    EXPECT_EQ(readOpening("1000"), 1000.0);
    EXPECT_EQ(readOpening(" -250.5 "), -250.5);
    for (const char* text : {"", "  "})
        EXPECT_EQ(readOpening(text), 0.0) << text;
    const struct {
        const char* text;
        const char* message;
    } refused[] = {{"abc", "Enter a number."},
                   {"inf", "Enter a number."},
                   {"nan", "Enter a number."},
                   {"1e999", "Enter a number."},
                   {"10000000000000", "Amount is too large."},
                   {"12345678901234567890", "Amount is too large."}};
    for (const auto& c : refused) {
        try {
            readOpening(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_THROW(captureParty({.creditLimit = "1e13"}), Refusal);
    EXPECT_THROW(captureParty({.creditLimit = "nan"}), Refusal);
    // The party form's opening is journalled: it keeps to the company's places as well.
    EXPECT_EQ(readOpening("1000.25", 2), 1000.25);
    EXPECT_EQ(readOpening(" ", 2), 0.0);
    // openingCheck reports the same refusals as a message instead of throwing, with an empty
    // string for an accepted or blank text; "1000.255" has three places, too many at two and fine
    // at three.
    EXPECT_EQ(openingCheck("1000.255", 2), "Enter at most 2 decimal places.");
    EXPECT_EQ(openingCheck("1000.255", 3), "");
    EXPECT_EQ(openingCheck("1e13", 2), "Amount is too large.");
    EXPECT_EQ(openingCheck("nan", 2), "Enter a number.");
    EXPECT_EQ(openingCheck("", 2), "");
    EXPECT_THROW(readOpening("0.001", 2), Refusal);
}

// newPartyState trims and upper-cases the company's state, and falls back to a fixed default when
// it is null or blank.
TEST(PartyRules, ANewPartyStartsInTheCompanysState) {
    EXPECT_EQ(newPartyState(QVariant(" karnataka ")), "KARNATAKA");
    EXPECT_EQ(newPartyState(QVariant("KERALA")), "KERALA");
    EXPECT_EQ(newPartyState(QVariant()), "TAMIL NADU");
    EXPECT_EQ(newPartyState(QVariant("  ")), "TAMIL NADU");
}

// Matching is case-insensitive on a trimmed query and looks for it inside the name, the code
// written as text (100033 contains "33") and the GSTIN; a null phone is passed over without
// matching.
TEST(PartyRules, SearchLooksAtNameCodePhoneAndGstin) {
    const QVariantMap party{
        {"name", "MEENA STORES"}, {"code", qint64(100033)}, {"phone", QVariant()}, {"gstin", "29XYZ"}};
    EXPECT_TRUE(matchesSearch(party, "meena"));
    EXPECT_TRUE(matchesSearch(party, "33"));
    EXPECT_TRUE(matchesSearch(party, " 29x "));
    EXPECT_FALSE(matchesSearch(party, "44"));
}

// The steps share one allocation with a target of 1000. A blank bill number is Required; zero,
// negative or non-numeric amounts are Invalid; a value past the limit is TooLarge; and an amount
// above what remains Exceeds. Only Added changes the remaining amount: 600 leaves 400, 400.01 is
// refused, and 400 settles it.
TEST(PartyRules, TheAllocationFollowsItsTarget) {
    using R = OpeningAllocation::AddResult;
    OpeningAllocation a(1000.0, {});
    EXPECT_FALSE(a.isSettled());
    EXPECT_TRUE(a.canAddMore());
    struct Step {
        const char* billNo;
        const char* amount;
        R result;
        double remaining;
    };
    const Step steps[] = {
        {"  ", "100", R::Required, 1000.0},  {"b1", "0", R::Invalid, 1000.0},
        {"b1", "-5", R::Invalid, 1000.0},    {"b1", "ten", R::Invalid, 1000.0},
        {"b1", "1e13", R::TooLarge, 1000.0}, {"b1", "600", R::Added, 400.0},
        {"b1", "400.01", R::Exceeds, 400.0}, {"b1", "400", R::Added, 0.0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(a.add(s.billNo, s.amount, kDay), s.result) << s.billNo << " " << s.amount;
        EXPECT_NEAR(a.remaining(), s.remaining, 1e-9) << s.amount;
    }
    EXPECT_TRUE(a.isSettled());
    EXPECT_FALSE(a.canAddMore());
    ASSERT_EQ(a.bills().size(), 2);
    EXPECT_EQ(a.bills()[0].billNo, "B1"); // upper-cased, and repeats are allowed
    EXPECT_EQ(a.bills()[1].billNo, "B1");
    EXPECT_EQ(a.bills()[0].billDate, "2026-12-15");
    // Removing a bill returns its amount to the remainder, so adding is possible again.
    a.remove(0);
    EXPECT_NEAR(a.remaining(), 600.0, 1e-9);
    EXPECT_TRUE(a.canAddMore());
}

// Amounts are compared in minor units, so 0.1 + 0.2 + 999.70 settles 1000 exactly, with no binary
// residue, and 999.71 Exceeds the 99970 units left. An amount with more places than allowed is
// TooManyPlaces and adds nothing. At three places "1000.004" is a valid amount that exceeds the
// target, and "0.0005" has four places.
TEST(PartyRules, AnAmountKeepsToTheCompanysPlacesAndIsComparedInMinorUnits) {
    using R = OpeningAllocation::AddResult;
    OpeningAllocation two(1000.0, {});
    EXPECT_EQ(two.add("X", "1000.01", kDay), R::Exceeds);
    // Half a paisa cannot become an open bill: it is refused, no longer taken as typed.
    EXPECT_EQ(two.add("X", "1000.004", kDay), R::TooManyPlaces);
    EXPECT_TRUE(two.bills().isEmpty());
    EXPECT_EQ(two.add("X", "0.1", kDay), R::Added);
    EXPECT_EQ(two.add("Y", "0.2", kDay), R::Added);
    EXPECT_EQ(two.add("Z", "999.71", kDay), R::Exceeds); // 999.70 remain, to the paisa
    EXPECT_EQ(two.add("Z", "999.70", kDay), R::Added);
    EXPECT_TRUE(two.isSettled());
    EXPECT_FALSE(two.canAddMore());

    OpeningAllocation three(1000.0, {}, 3);
    EXPECT_EQ(three.places(), 3);
    EXPECT_EQ(three.add("X", "1000.004", kDay), R::Exceeds);
    EXPECT_EQ(three.add("X", "999.999", kDay), R::Added);
    EXPECT_EQ(three.add("Y", "0.0005", kDay), R::TooManyPlaces);
}

// At three places the remainder is counted in thousandths: 99.995 of 100.000 leaves 0.005 to
// allocate, which keeps "Confirm Layout" off and the entry block open; 100.000 settles it.
TEST(PartyRules, TheAllocationSettlesOnlyWhenTheBillsAddUpInMinorUnits) {
    const struct {
        int places;
        double target;
        QStringList amounts;
        qint64 remainingMinor;
    } cases[] = {
        {3, 100.0, {"99.995"}, 5}, {3, 100.0, {"100.000"}, 0}, {3, 100.0, {"60.001", "39.999"}, 0},
        {3, 100.0, {"99.991"}, 9}, {2, 100.0, {"99.99"}, 1},   {0, 100.0, {"99"}, 1},
        {0, 100.0, {"100"}, 0},
    };
    for (const auto& c : cases) {
        // The trace names the amounts joined with '+' and the places, so a failing case reads like
        // "60.001+39.999 at 3".
        SCOPED_TRACE(c.amounts.join('+').toStdString() + " at " + std::to_string(c.places));
        OpeningAllocation a(c.target, {}, c.places);
        QList<OpeningBill> bills;
        for (const QString& amount : c.amounts) {
            ASSERT_EQ(a.add("B", amount, kDay), OpeningAllocation::AddResult::Added);
            bills << OpeningBill{"B", "2026-12-15", amount.toDouble()};
        }
        // Settled, able to add more, and billsAddUpTo on a plain list of the same amounts all
        // follow from one remainder in minor units: at no places, a 99 bill against 100 leaves 1.
        EXPECT_EQ(a.remainingMinor(), c.remainingMinor);
        EXPECT_EQ(a.isSettled(), c.remainingMinor == 0);
        EXPECT_EQ(a.canAddMore(), c.remainingMinor > 0);
        EXPECT_EQ(billsAddUpTo(bills, c.target, c.places), c.remainingMinor == 0);
    }
}

TEST(PartyRules, TheWorkingListStartsFromTheConfirmedBills) {
    const QList<OpeningBill> confirmed = {{"A", "2026-01-01", 250.0}};
    // The allocation starts from a copy of the confirmed bills, so allocated() begins at their
    // sum, 250, and changes stay inside the allocation.
    OpeningAllocation a(1000.0, confirmed);
    EXPECT_EQ(a.allocated(), 250.0);
    a.remove(0);
    EXPECT_EQ(confirmed.size(), 1); // a cancelled dialog leaves the screen's list alone
}

// formOf turns a stored row into form texts: null columns become empty, the credit limit is
// written in the shortest real form ("1500.0", null as "0.0", 2500.75 kept whole), and a null
// state takes the default while a stored empty state stays empty. partyTypeOf reads a null account
// type as CUSTOMER.
TEST(PartyRules, APartyReadsForEditingAsItIsStored) {
    struct Case {
        const char* label;
        QVariantMap row;
        PartyForm form;
        const char* type;
    };
    const Case cases[] = {
        {"every column set",
         {{"name", "MEENA STORES"},
          {"account_type", "SUPPLIER"},
          {"phone", "98400"},
          {"address", "4 Car Street"},
          {"email", "a@b.in"},
          {"gstin", "33ABC"},
          {"credit_limit", 1500.0},
          {"state_region", "KERALA"}},
         {"MEENA STORES", "98400", "4 Car Street", "a@b.in", "33ABC", "1500.0", "KERALA"},
         "SUPPLIER"},
        {"NULL columns",
         {{"name", QVariant()},
          {"account_type", QVariant()},
          {"phone", QVariant()},
          {"address", QVariant()},
          {"email", QVariant()},
          {"gstin", QVariant()},
          {"credit_limit", QVariant()},
          {"state_region", QVariant()}},
         {"", "", "", "", "", "0.0", "TAMIL NADU"},
         "CUSTOMER"},
        {"an emptied state stays empty, a fractional limit keeps its digits",
         {{"name", "X"}, {"account_type", "CUSTOMER"}, {"credit_limit", 2500.75}, {"state_region", ""}},
         {"X", "", "", "", "", "2500.75", ""},
         "CUSTOMER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PartyForm f = formOf(c.row);
        EXPECT_EQ(f.name, c.form.name);
        EXPECT_EQ(f.phone, c.form.phone);
        EXPECT_EQ(f.address, c.form.address);
        EXPECT_EQ(f.email, c.form.email);
        EXPECT_EQ(f.gstin, c.form.gstin);
        EXPECT_EQ(f.creditLimit, c.form.creditLimit);
        EXPECT_EQ(f.state, c.form.state);
        EXPECT_EQ(partyTypeOf(c.row), c.type);
    }
}

// A list line is tagged CUST only for a CUSTOMER row; anything else, null included, is SUPP. The
// balance keeps its sign and sits right after the symbol, while metricText puts a space between
// them and reads null as 0. moneyText rounds half away from zero and drops the sign of a value
// that shows as zero. fieldAmountText rounds to the places and writes the shortest form, so
// 677.6999999999998 becomes "677.7".
TEST(PartyRules, ListLinesTagTheKindAndSignTheBalance) {
    struct Case {
        QVariantMap row;
        const char* tag;
        bool customer;
        const char* code;
        const char* balance;
    };
    const Case cases[] = {
        {{{"name", "MEENA"},
          {"code", qint64(100001)},
          {"account_type", "CUSTOMER"},
          {"state_region", "KERALA"},
          {"current_balance", 1000.0}},
         "CUST",
         true,
         "Code: 100001 | Region: KERALA",
         "₹1000.00"},
        {{{"name", "VISHNU"},
          {"code", qint64(200001)},
          {"account_type", "SUPPLIER"},
          {"state_region", "TAMIL NADU"},
          {"current_balance", -42000.5}},
         "SUPP",
         false,
         "Code: 200001 | Region: TAMIL NADU",
         "₹-42000.50"},
        // Anything but a customer is tagged as a supplier; NULLs read as empty text and 0.
        {{{"name", "ODD"},
          {"code", qint64(5)},
          {"account_type", QVariant()},
          {"state_region", QVariant()},
          {"current_balance", QVariant()}},
         "SUPP",
         false,
         "Code: 5 | Region: ",
         "₹0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.value("name").toString().toStdString());
        const PartyListLine line = partyListLine(c.row, {"₹", 2});
        EXPECT_EQ(line.tag, c.tag);
        EXPECT_EQ(line.customer, c.customer);
        EXPECT_EQ(line.name, c.row.value("name").toString());
        EXPECT_EQ(line.codeText, c.code);
        EXPECT_EQ(line.balanceText, c.balance);
    }
    EXPECT_EQ(metricText(QVariant(), {"₹", 2}), "₹ 0.00");
    EXPECT_EQ(metricText(-1000.0, {"₹", 2}), "₹ -1000.00");
    EXPECT_EQ(moneyText(0.125, {"₹", 2}), "₹0.13");
    EXPECT_EQ(moneyText(-0.004, {"₹", 2}), "₹0.00"); // no "-0.00" for what shows as nothing
    EXPECT_EQ(moneyText(12.3456, {"₹", 3}), "₹12.346");
    EXPECT_EQ(metricText(1500.0, {"₹", 0}), "₹ 1500");
    EXPECT_EQ(fieldAmountText(677.6999999999998, 2), "677.7");
    EXPECT_EQ(fieldAmountText(1500.0, 2), "1500.0");
}

// inspectionLines always gives five lines in a fixed order, each with its label, the stored value
// or a placeholder, and a present flag. A missing state shows the default state as its
// placeholder. A missing name reads "N/A", and the reference line is built from the code and the
// account type.
TEST(PartyRules, TheInspectionShowsEachColumnOrItsPlaceholder) {
    const QVariantMap stored{
        {"name", "MEENA"},       {"code", qint64(100001)},   {"account_type", "CUSTOMER"},
        {"gstin", "33ABC"},      {"phone", "98400"},         {"email", "a@b.in"},
        {"state_region", "GOA"}, {"address", "4 Car Street"}};
    const QVariantMap bare{{"name", QVariant()},         {"code", qint64(200001)},
                           {"account_type", "SUPPLIER"}, {"gstin", QVariant()},
                           {"phone", QVariant()},        {"email", QVariant()},
                           {"state_region", QVariant()}, {"address", QVariant()}};
    EXPECT_EQ(inspectionName(stored), "MEENA");
    EXPECT_EQ(inspectionName(bare), "N/A");
    EXPECT_EQ(inspectionReference(bare), "System Reference Code: 200001 | Classification: SUPPLIER");
    const QStringList labels = {"Registered GSTIN Identification", "Primary Communications Telephone",
                                "E-Mail Audit Destination", "Tax Region State Jurisdiction",
                                "Registered Physical Office Address"};
    const QStringList present = {"33ABC", "98400", "a@b.in", "GOA", "4 Car Street"};
    const QStringList placeholders = {"UNREGISTERED / B2C", "NOT AVAILABLE", "NOT SET", "TAMIL NADU",
                                      "NO ADDRESS LOGGED WITHIN SYSTEM RECORD"};
    const QList<InspectionLine> full = inspectionLines(stored);
    const QList<InspectionLine> empty = inspectionLines(bare);
    ASSERT_EQ(full.size(), 5);
    ASSERT_EQ(empty.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(full[i].label, labels[i]);
        EXPECT_EQ(full[i].value, present[i]);
        EXPECT_TRUE(full[i].present);
        EXPECT_EQ(empty[i].label, labels[i]);
        EXPECT_EQ(empty[i].value, placeholders[i]);
        EXPECT_FALSE(empty[i].present);
    }
    EXPECT_EQ(full[0].key, "gstin");
}

// The static checks apply the add rules without a target, so one field can be checked on its own.
// Trailing zeros do not count as places ("12.340" passes at two), an exponent counts ("1e-3" has
// three places), and at no places any fraction is refused. A small negative is Invalid, but
// "-1e13" reports TooLarge.
TEST(PartyRules, TheAllocationFieldsCheckOnTheirOwn) {
    using R = OpeningAllocation::AddResult;
    EXPECT_EQ(OpeningAllocation::checkBillNo(" b-1 "), R::Added);
    EXPECT_EQ(OpeningAllocation::checkBillNo("   "), R::Required);
    struct Case {
        const char* amount;
        R result;
    };
    const Case cases[] = {{"0.01", R::Added},    {" 600 ", R::Added},       {"0", R::Invalid},
                          {"-5", R::Invalid},    {"abc", R::Invalid},       {"nan", R::Invalid},
                          {"inf", R::Invalid},   {"1e999", R::Invalid},     {"", R::Invalid},
                          {"1e13", R::TooLarge}, {"-1e13", R::TooLarge},    {"12.345", R::TooManyPlaces},
                          {"12.340", R::Added},  {"1e-3", R::TooManyPlaces}};
    for (const Case& c : cases)
        EXPECT_EQ(OpeningAllocation::checkAmount(c.amount, 2), c.result) << c.amount;
    EXPECT_EQ(OpeningAllocation::checkAmount("12.5", 0), R::TooManyPlaces);
    EXPECT_EQ(OpeningAllocation::checkAmount("12", 0), R::Added);
}

} // namespace
