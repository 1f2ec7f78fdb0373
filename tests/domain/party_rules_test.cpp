// The party master's rules: capture, search, and the opening-balance allocation's arithmetic.
#include "data/errors.h"
#include "domain/party_rules.h"

#include <gtest/gtest.h>

using namespace parties;

namespace {

const QDate kDay(2026, 12, 15);

TEST(PartyRules, CaptureStoresTheFormAsTheBooksKeepIt) {
    const PartyValues v = captureParty({.name = " meena stores ",
                                        .phone = " ",
                                        .address = " 4 Car Street ",
                                        .email = "",
                                        .gstin = " 33abc ",
                                        .creditLimit = "nan",
                                        .state = "  "});
    EXPECT_EQ(v.name, "MEENA STORES");
    EXPECT_EQ(v.phone, std::nullopt);
    EXPECT_EQ(v.address, "4 Car Street");
    EXPECT_EQ(v.email, std::nullopt);
    EXPECT_EQ(v.gstin, "33ABC");
    EXPECT_EQ(v.creditLimit, 0.0);
    EXPECT_EQ(v.state, "");
}

TEST(PartyRules, OpeningsThatDoNotReadAreNothingAndTooLargeIsRefused) {
    EXPECT_EQ(readOpening("1000"), 1000.0);
    EXPECT_EQ(readOpening(" -250.5 "), -250.5);
    for (const char* text : {"", "abc", "inf", "nan", "1e999"})
        EXPECT_EQ(readOpening(text), 0.0) << text;
    for (const char* text : {"10000000000000", "12345678901234567890"}) {
        try {
            readOpening(text);
            ADD_FAILURE() << text;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), "Amount is too large.");
        }
    }
    EXPECT_THROW(captureParty({.creditLimit = "1e13"}), Refusal);
}

TEST(PartyRules, SearchLooksAtNameCodePhoneAndGstin) {
    const QVariantMap party{
        {"name", "MEENA STORES"}, {"code", qint64(100033)}, {"phone", QVariant()}, {"gstin", "29XYZ"}};
    EXPECT_TRUE(matchesSearch(party, "meena"));
    EXPECT_TRUE(matchesSearch(party, "33"));
    EXPECT_TRUE(matchesSearch(party, " 29x "));
    EXPECT_FALSE(matchesSearch(party, "44"));
}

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
    a.remove(0);
    EXPECT_NEAR(a.remaining(), 600.0, 1e-9);
    EXPECT_TRUE(a.canAddMore());
}

TEST(PartyRules, AnAmountThatRoundsToTheRemainderIsTakenAsTyped) {
    OpeningAllocation a(1000.0, {});
    EXPECT_EQ(a.add("X", "1000.01", kDay), OpeningAllocation::AddResult::Exceeds);
    EXPECT_EQ(a.add("X", "1000.004", kDay), OpeningAllocation::AddResult::Added);
    EXPECT_EQ(a.bills().first().amount, 1000.004);
    EXPECT_TRUE(a.isSettled());
    EXPECT_FALSE(a.canAddMore());
    EXPECT_EQ(signedFixed2(a.remaining()), "-0.00");
    EXPECT_EQ(signedFixed2(12.345), "12.35");
}

TEST(PartyRules, TheWorkingListStartsFromTheConfirmedBills) {
    const QList<OpeningBill> confirmed = {{"A", "2026-01-01", 250.0}};
    OpeningAllocation a(1000.0, confirmed);
    EXPECT_EQ(a.allocated(), 250.0);
    a.remove(0);
    EXPECT_EQ(confirmed.size(), 1); // a cancelled dialog leaves the screen's list alone
}

} // namespace
