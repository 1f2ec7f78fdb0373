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
        // A party's stored GSTIN, kept as it is, is judged by its state alone.
        EXPECT_EQ(parties::gstinCheck(c.gstin, c.state, "INDIAN_GST", c.gstin), c.refusal);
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

const QString kNotAGstin = QStringLiteral("A GSTIN is 15 characters: the 2 digits of the state code, the 10 "
                                          "of the PAN, the entity number, \"Z\" and the check character.");
const QString kMistyped =
    QStringLiteral("This GSTIN's last character does not check: a character of it is mistyped.");

// GSTINs of four states whose check characters are right.
const char* const kValidGstins[][2] = {
    {"27AAPFU0939F1ZV", "MAHARASHTRA"},
    {"29AAGCB7383J1Z4", "KARNATAKA"},
    {"33AAACH7409R1Z8", "TAMIL NADU"},
    {"07AAACP0165G2ZQ", "DELHI"},
};

TEST(RegionStates, AGstinOfItsPatternWithItsCheckCharacterIsTaken) {
    for (const auto& [gstin, state] : kValidGstins) {
        SCOPED_TRACE(gstin);
        EXPECT_EQ(states::gstinFormRefusal(gstin), "");
        EXPECT_EQ(states::gstinRefusal(gstin, state), "");
        EXPECT_EQ(parties::gstinCheck(gstin, state, "INDIAN_GST"), "");
        // Typed in small letters with blanks around, as the fields upper-case and trim it.
        EXPECT_EQ(
            states::gstinRefusal(QStringLiteral(" %1 ").arg(QString::fromLatin1(gstin).toLower()), state),
            "");
    }
    EXPECT_EQ(states::gstinFormRefusal(""), "") << "a blank GSTIN names no registration";
}

TEST(RegionStates, ATextThatIsNotAGstinIsRefused) {
    struct Case {
        const char* gstin;
        QString refusal;
    };
    const Case cases[] = {
        {"33ab", kNotAGstin},
        {"33abc12", kNotAGstin},
        {"33AAACH7409R1Z", kNotAGstin},   // fourteen characters
        {"33AAACH7409R1Z88", kNotAGstin}, // sixteen
        {"33AAACH7409R0Z8", kNotAGstin},  // entity number 0
        {"33AAACH7409R1X8", kNotAGstin},  // no "Z"
        {"33AAAC17409R1Z8", kNotAGstin},  // a digit among the PAN's letters
        {"3AAAACH7409R1Z8", kNotAGstin},  // one digit of state code
        {"99AAACH7409R1Z8", "This GSTIN begins with 99, which is the code of no state."},
        {"33AAACH7409R1Z9", kMistyped},
        {"33AAACH7490R1Z8", kMistyped}, // two digits swapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gstin);
        EXPECT_EQ(states::gstinFormRefusal(c.gstin), c.refusal);
        EXPECT_EQ(states::gstinRefusal(c.gstin, "TAMIL NADU"), c.refusal);
        EXPECT_EQ(parties::gstinCheck(c.gstin, "TAMIL NADU", "INDIAN_GST"), c.refusal);
        EXPECT_EQ(parties::gstinCheck(c.gstin, "TAMIL NADU", "US_SALES_TAX"), "");
    }
    // A GSTIN of the right form but of another state.
    EXPECT_EQ(states::gstinRefusal("29AAGCB7383J1Z4", "TAMIL NADU"),
              "This GSTIN is registered in KARNATAKA (29), not in TAMIL NADU (33).");
}

TEST(RegionStates, EveryMistypedCharacterOfAGstinIsCaught) {
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const auto& [gstin, state] : kValidGstins) {
        const QString valid = QString::fromLatin1(gstin);
        for (int at = 0; at < valid.size(); ++at) {
            for (const QChar other : alphabet) {
                if (other == valid.at(at))
                    continue;
                QString typo = valid;
                typo[at] = other;
                SCOPED_TRACE(typo.toStdString());
                EXPECT_NE(states::gstinRefusal(typo, state), "");
            }
        }
    }
}

TEST(RegionStates, AStoredGstinThatFailsItsFormIsKeptOnlyAsItIs) {
    // Saved before GSTINs were checked whole: the party still saves with it, but not with another
    // text that fails.
    EXPECT_EQ(parties::gstinCheck("33ab", "TAMIL NADU", "INDIAN_GST", "33AB"), "");
    EXPECT_EQ(parties::gstinCheck("33abc", "TAMIL NADU", "INDIAN_GST", "33AB"), kNotAGstin);
    EXPECT_EQ(parties::gstinCheck("29ab", "TAMIL NADU", "INDIAN_GST", "29AB"),
              "This GSTIN is registered in KARNATAKA (29), not in TAMIL NADU (33).");
}

} // namespace
