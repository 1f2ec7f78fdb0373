/*
 * Checks how company::settingsOf turns an optional profile row into Settings, and what those
 * settings then answer. With no row every default applies. With a row the keyed texts are trimmed
 * and put in capitals, and the currency mark falls back from the stored symbol to a seeded one,
 * then the code, then the rupee. settingsUnder builds settings for a regime alone, and its tax
 * words, phone prefix and interstate test follow that regime, while regimeOf knows a regime only
 * by its exact stored name.
 */
#include "domain/company_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(CompanySettingsTest, NoProfileTakesEveryDefault) {
    const company::Settings s = company::settingsOf(std::nullopt);
    EXPECT_EQ(s.currencyMark, QStringLiteral("₹"));
    EXPECT_EQ(s.places, 2);
    EXPECT_TRUE(s.isIndianGst());
    EXPECT_EQ(s.state, QStringLiteral("TAMIL NADU"));
    EXPECT_EQ(s.printMode, QStringLiteral("PREVIEW"));
    EXPECT_DOUBLE_EQ(s.markupPercent, 20.0);
}

// The keyed texts, regime, state and print mode, are trimmed and put in capitals while the company
// name is kept as typed. decimal_places reaches the money format, and tax_enabled 1 reads as true.
TEST(CompanySettingsTest, ReadsTheRowAndTrimsTheKeyedTexts) {
    const QVariantMap row{{"company_name", "Rial Traders"},
                          {"currency_code", "OMR"},
                          {"currency_symbol", "RO"},
                          {"decimal_places", 3},
                          {"tax_regime", " uae_vat "},
                          {"tax_enabled", 1},
                          {"tax_rate", 5.0},
                          {"state_region", " muscat "},
                          {"gstin", "OM123"},
                          {"invoice_print_mode", "direct"}};
    const company::Settings s = company::settingsOf(row);
    EXPECT_EQ(s.name, QStringLiteral("Rial Traders"));
    EXPECT_EQ(s.currencyMark, QStringLiteral("RO"));
    EXPECT_EQ(s.moneyFormat().places, 3);
    EXPECT_TRUE(s.isUaeVat());
    EXPECT_TRUE(s.taxEnabled);
    EXPECT_DOUBLE_EQ(s.taxRate, 5.0);
    EXPECT_EQ(s.state, QStringLiteral("MUSCAT"));
    EXPECT_EQ(s.taxNumber, QStringLiteral("OM123"));
    EXPECT_EQ(s.printMode, QStringLiteral("DIRECT"));
}

TEST(CompanySettingsTest, OneMarkPerCurrency) {
    struct Case {
        QVariant code, symbol;
        QString mark;
    };
    // The order of trial is the stored symbol, a symbol seeded for the code, the code itself, and
    // the rupee when there is no code.
    const Case cases[] = {
        {"OMR", QVariant(), "RO"},  // the seeded symbol, never the code
        {"OMR", "", "RO"},          // blank reads as missing
        {"USD", "$", "$"},          //
        {"XYZ", QVariant(), "XYZ"}, // unseeded code: the code itself
        {QVariant(), QVariant(), QStringLiteral("₹")},
    };
    for (const Case& c : cases) {
        const company::Settings s =
            company::settingsOf(QVariantMap{{"currency_code", c.code}, {"currency_symbol", c.symbol}});
        EXPECT_EQ(s.currencyMark, c.mark) << c.code.toString().toStdString();
    }
}

TEST(CompanySettingsTest, TaxWordsFollowTheRegime) {
    struct Case {
        const char* regime;
        const char* label;
        const char* number;
    };
    // An unknown regime gets the generic words Tax and Tax ID.
    const Case cases[] = {{"INDIAN_GST", "GST", "GSTIN"},
                          {"UAE_VAT", "VAT", "TRN"},
                          {"US_SALES_TAX", "Sales Tax", "Tax ID"},
                          {"OTHER", "Tax", "Tax ID"}};
    for (const Case& c : cases) {
        const company::Settings s = company::settingsOf(QVariantMap{{"tax_regime", c.regime}});
        EXPECT_EQ(s.taxLabel(), QString::fromLatin1(c.label)) << c.regime;
        EXPECT_EQ(s.taxNumberLabel(), QString::fromLatin1(c.number)) << c.regime;
    }
}

// A tax row of a regime of one tax names the regime's tax and the rates the document charged.
TEST(CompanySettingsTest, AOneTaxRowNamesTheRegimesTaxAndTheRatesCharged) {
    struct Case {
        const char* regime;
        QList<double> rates;
        const char* label;
    };
    // A repeated rate is named once, in the order charged, and printed without trailing zeros, 6.0
    // as 6. No rates leaves no brackets.
    const Case cases[] = {
        {"UAE_VAT", {5.0}, "Purchase Input VAT (5%)"},
        {"US_SALES_TAX", {8.25, 8.25}, "Purchase Input Sales Tax (8.25%)"},
        {"US_SALES_TAX", {8.25, 6.0}, "Purchase Input Sales Tax (8.25%, 6%)"},
        {"UAE_VAT", {}, "Purchase Input VAT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(company::settingsUnder(c.regime).oneTaxLabel("Purchase Input", c.rates), c.label)
            << c.label;
    // A blank regime falls back to Indian GST, and a stored one is trimmed and put in capitals.
    // Indian GST puts +91 before a phone number, while UAE VAT leaves the number as it is.
    EXPECT_EQ(company::settingsUnder("").regime, "INDIAN_GST");
    EXPECT_EQ(company::settingsUnder(" uae_vat ").regime, "UAE_VAT");
    EXPECT_EQ(company::settingsUnder("INDIAN_GST").phoneText("98400"), "+91 98400");
    EXPECT_EQ(company::settingsUnder("UAE_VAT").phoneText("501234567"), "501234567");
}

TEST(CompanySettingsTest, ASupplyIsInterStateUnderIndianGstToAPartyOfAnotherStateOnly) {
    struct Case {
        const char* regime;
        QVariant stored; // the party's state_region; NULL: none, the company's is taken
        const char* partyState;
        bool interState;
    };
    const Case cases[] = {
        {"INDIAN_GST", QVariant(), "TAMIL NADU", false},   {"INDIAN_GST", " kerala ", "KERALA", true},
        {"INDIAN_GST", "tamil nadu", "TAMIL NADU", false}, {"UAE_VAT", "DUBAI", "DUBAI", false},
        {"US_SALES_TAX", "DELAWARE", "DELAWARE", false},
    };
    // The party's state is the stored one, trimmed and in capitals, or the company's when NULL. It
    // makes a supply interstate only under Indian GST and only when it differs from TAMIL NADU.
    for (const Case& c : cases) {
        company::Settings s = company::settingsUnder(c.regime);
        s.state = "TAMIL NADU";
        EXPECT_EQ(s.partyState(c.stored), c.partyState) << c.regime << " " << c.partyState;
        EXPECT_EQ(s.isInterState(s.partyState(c.stored)), c.interState) << c.regime << " " << c.partyState;
    }
}

TEST(CompanySettingsTest, EachRegimeIsKnownByItsStoredNameAsGiven) {
    // regimeOf matches the stored name exactly, so indian_gst in small letters is Other.
    // settingsUnder, by contrast, trims and capitalises first.
    EXPECT_EQ(company::regimeOf("INDIAN_GST"), company::Regime::IndianGst);
    EXPECT_EQ(company::regimeOf("UAE_VAT"), company::Regime::UaeVat);
    EXPECT_EQ(company::regimeOf("US_SALES_TAX"), company::Regime::UsSalesTax);
    EXPECT_EQ(company::regimeOf("indian_gst"), company::Regime::Other);
    EXPECT_EQ(company::regimeOf("NONE"), company::Regime::Other);
    EXPECT_EQ(company::settingsOf(std::nullopt).taxRegime(), company::Regime::IndianGst);
}

} // namespace
