// The states a party stands in: the compare that decides within a state or across states, the
// lists by regime, the check of a state outside the list, and a GSTIN read against its state.
#include "domain/billing_cart.h"
#include "domain/party_rules.h"
#include "domain/purchase_entry_rules.h"
#include "domain/region_states.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionStates, TwoStatesAreTheSameWhateverTheirCaseAndBlanks) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"TAMIL NADU", "tamil nadu ", true},
        {" Tamil Nadu", "TAMIL NADU", true},
        {"TAMIL NADU", "TAMILNADU", false},
        {"TAMIL NADU", "KARNATAKA", false},
        {"", "  ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(states::sameState(c.a, c.b), c.same);
        // A sale and a purchase judge a party of that state alike.
        EXPECT_EQ(billing::saleIsInterState("INDIAN_GST", c.a, QString(c.b)), !c.same);
        EXPECT_EQ(purchase::isInterState("INDIAN_GST", c.a, c.b), !c.same);
    }
}

TEST(RegionStates, EachRegimeListsItsStatesAndOthersTypeThem) {
    ASSERT_NE(states::listOf("INDIAN_GST"), nullptr);
    EXPECT_EQ(states::listOf("INDIAN_GST")->size(), 36);
    EXPECT_EQ(states::listOf("INDIAN_GST")->at(30), "TAMIL NADU");
    ASSERT_NE(states::listOf("UAE_VAT"), nullptr);
    EXPECT_EQ(*states::listOf("UAE_VAT"), QStringList({"ABU DHABI", "AJMAN", "DUBAI", "FUJAIRAH",
                                                       "RAS AL KHAIMAH", "SHARJAH", "UMM AL QUWAIN"}));
    EXPECT_EQ(states::listOf("US_SALES_TAX"), nullptr);
    EXPECT_EQ(states::listedEntry(states::indianStates(), " tamil nadu "), "TAMIL NADU");
    EXPECT_EQ(states::listedEntry(states::indianStates(), "Tamilnadu"), "");
}

TEST(RegionStates, AStateOutsideTheRegimesListIsRefused) {
    const QString refused = "Choose the state from the list.";
    EXPECT_EQ(parties::stateCheck("Tamilnadu", "INDIAN_GST"), refused);
    EXPECT_EQ(parties::stateCheck("", "INDIAN_GST"), refused);
    EXPECT_EQ(parties::stateCheck("tamil nadu ", "INDIAN_GST"), "");
    EXPECT_EQ(parties::stateCheck("KERALA", "UAE_VAT"), refused);
    EXPECT_EQ(parties::stateCheck("DUBAI", "UAE_VAT"), "");
    // Where the states are typed, any text is a state.
    EXPECT_EQ(parties::stateCheck("Delaware", "US_SALES_TAX"), "");
}

TEST(RegionStates, AGstinOfAnotherStateIsRefused) {
    struct Case {
        const char* gstin;
        const char* state;
        const char* refusal;
    };
    const Case cases[] = {
        {"29ABCDE1234F1Z5", "TAMIL NADU",
         "This GSTIN is registered in KARNATAKA (29), not in TAMIL NADU (33)."},
        {" 33abcde1234f1z5 ", "TAMIL NADU", ""},
        {"33ABCDE1234F1Z5", "tamil nadu ", ""},
        {"07AAAAA0000A1Z0", "KERALA", "This GSTIN is registered in DELHI (07), not in KERALA (32)."},
        {"33ABCDE1234F1Z5", "DELHI", "This GSTIN is registered in TAMIL NADU (33), not in DELHI (07)."},
        // Registrations from before a state's change of code still name it.
        {"28ABCDE1234F1Z5", "ANDHRA PRADESH", ""},
        {"25ABCDE1234F1Z5", "DADRA & NAGAR HAVELI & DAMAN & DIU", ""},
        {"37ABCDE1234F1Z5", "TELANGANA",
         "This GSTIN is registered in ANDHRA PRADESH (37), not in TELANGANA (36)."},
        // Nothing to compare: blank, no leading code, a code of no state, a state outside the list.
        {"", "TAMIL NADU", ""},
        {"AB12", "TAMIL NADU", ""},
        {"3", "TAMIL NADU", ""},
        {"99ABCDE1234F1Z5", "TAMIL NADU", ""},
        {"29ABCDE1234F1Z5", "Tamilnadu", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gstin) + " / " + c.state);
        EXPECT_EQ(states::gstinStateRefusal(c.gstin, c.state), c.refusal);
        EXPECT_EQ(parties::gstinCheck(c.gstin, c.state, "INDIAN_GST"), c.refusal);
        EXPECT_EQ(parties::gstinCheck(c.gstin, c.state, "UAE_VAT"), "") << "a GSTIN is Indian";
    }
}

// Blanks typed around a GSTIN hide nothing: one of another state is refused as it is without them.
TEST(RegionStates, AGstinTypedWithBlanksAroundItIsStillReadAgainstItsState) {
    for (const char* typed : {" 29ABCDE1234F1Z5", "  29ABCDE1234F1Z5 ", "\t29ABCDE1234F1Z5"}) {
        SCOPED_TRACE(typed);
        const QString refusal = parties::gstinCheck(typed, "TAMIL NADU", "INDIAN_GST");
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_EQ(refusal, parties::gstinCheck("29ABCDE1234F1Z5", "TAMIL NADU", "INDIAN_GST"));
    }
}

} // namespace
