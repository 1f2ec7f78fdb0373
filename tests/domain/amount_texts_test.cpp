// Every amount text the screens build from a stored amount with a residue below the minor unit,
// at the company's places.
#include "domain/account_rules.h"
#include "domain/daily_sales_report_rules.h"
#include "domain/financial_statements.h"
#include "domain/gst_return_texts.h"
#include "domain/ledger_statement.h"
#include "domain/money.h"
#include "domain/outstanding_statement.h"
#include "domain/purchase_entry_rules.h"
#include "domain/quotation_rules.h"
#include "domain/register_rules.h"
#include "domain/return_note_rules.h"
#include "domain/stock_views.h"
#include "domain/voucher_audit_rules.h"
#include "domain/voucher_rules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kRupee = QStringLiteral("₹");
// Two places under the rupee mark, the form the second test holds every text to.
const money::Format kIndia{kRupee, 2};

TEST(AmountTexts, ShowTheCompanysDecimalsAndNeverAResidue) {
    // Each case builds its text for a given number of places, so one row checks the same stored
    // amount at 0, 2 and 3 places.
    struct Case {
        const char* what;
        std::function<QString(int)> text;
        const char* atZero;
        const char* atTwo;
        const char* atThree;
    };
    // 0.1 + 0.2 is stored just above 0.3 and -33.575 is not exact in binary, yet each reads as the
    // decimal it stands for, ₹0.30 and ₹33.58 at two places. At zero places the line balance
    // rounds to nothing and keeps only a trailing space where Dr would stand, while a debit cell
    // or trial balance side that rounds to nothing shows "-".
    const Case cases[] = {
        {"statement line balance",
         [](int p) { return outstanding::lineBalanceText(kRupee, 0.1 + 0.2, p, false); }, "₹0 ", "₹0.30 Dr",
         "₹0.300 Dr"},
        {"statement closing of a supplier",
         [](int p) { return outstanding::closingText(kRupee, -33.575, p, true); }, "₹34 Dr", "₹33.58 Dr",
         "₹33.575 Dr"},
        {"statement debit cell", [](int p) { return outstanding::amountCell(0.004, p); }, "-", "-", "0.004"},
        {"ageing band", [](int p) { return outstanding::bandText(kRupee, 1234.565, p); }, "₹1235", "₹1234.57",
         "₹1234.565"},
        {"statement line below zero", [](int p) { return statements::lineAmountText(kRupee, -20.004999, p); },
         "(₹20)", "(₹20.00)", "(₹20.005)"},
        {"trial balance side", [](int p) { return statements::sideText(kRupee, 0.004, p); }, "-", "-",
         "₹0.004"},
        {"register list, whole units always", [](int) { return registers::listAmount(kRupee, 99.5); }, "₹100",
         "₹100", "₹100"},
        {"purchase entry", [](int p) { return purchase::money(kRupee, 0.1 + 0.2, p); }, "₹0", "₹0.30",
         "₹0.300"},
        {"catalogue price in the real-number form", [](int p) { return money::real(12.3 * 3, p); }, "37.0",
         "36.9", "36.9"},
        {"ledger balance on a tie",
         [](int p) {
             // The ledger writes the side after the magnitude, so -33.575 reads ₹33.58 Cr. with no
             // minus sign.
             return ledger::balanceText({kRupee, p}, -33.575);
         },
         "₹34 Cr.", "₹33.58 Cr.", "₹33.575 Cr."},
        {"return note total",
         [](int p) {
             return returns::moneyText(0.1 + 0.2, {kRupee, p});
         },
         "₹0", "₹0.30", "₹0.300"},
        {"chart of accounts balance",
         [](int p) {
             // The chart keeps the minus, and -1000.0049999 reaches -1000.005 at three places but
             // stays -1000.00 at two.
             return accounts::accountLine({{"current_balance", -1000.0049999}}, {kRupee, p}).balanceText;
         },
         "₹-1000", "₹-1000.00", "₹-1000.005"},
        {"quotation rate in the real-number form",
         [](int p) { return quotations::rateText(250.125 + 1e-12, p); }, "250.0", "250.13", "250.125"},
    };
    // The register list ignores the places and rounds 99.5 up to ₹100 every time. The real-number
    // form drops trailing zeros but keeps one decimal, so 12.3 * 3 reads 37.0 at zero places and
    // 36.9 at two or three.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(0), QString::fromUtf8(c.atZero)) << c.what << " at 0 places";
        EXPECT_EQ(c.text(2), QString::fromUtf8(c.atTwo)) << c.what << " at 2 places";
        EXPECT_EQ(c.text(3), QString::fromUtf8(c.atThree)) << c.what << " at 3 places";
    }
}

// The form of a company in India at two places.
TEST(AmountTexts, TheIndianFormShowsTwoDecimalsAndNeverAResidue) {
    struct Case {
        const char* what;
        QString text;
        const char* shown;
    };
    // Each text is built once when the array is made, all at two places. An amount that rounds to
    // zero shows no minus, as the daily sales and gst listing rows check, and of the two gst
    // texts, which take no format, only the desk one carries the mark.
    const Case cases[] = {
        {"ledger amount", ledger::amountText(kIndia, 677.6999999999998), "₹677.70"},
        {"ledger credit balance", ledger::balanceText(kIndia, -1250.0049999), "₹1250.00 Cr."},
        // Below half a paisa the balance is zero and reads Dr.
        {"ledger residue balance", ledger::balanceText(kIndia, -0.0049), "₹0.00 Dr."},
        {"ledger balance on a tie", ledger::balanceText(kIndia, -33.575), "₹33.58 Cr."},
        {"voucher tile", vouchers::money({"Rs.", 2}, 677.6999999999998), "Rs.677.70"},
        {"daily sales", daily_sales::amountText(kIndia, 0.1 + 0.2), "₹0.30"},
        {"daily sales below zero", daily_sales::amountText(kIndia, -0.004), "₹0.00"},
        {"voucher audit", audit::amountShown(1180.0049999, kIndia), "₹1180.00"},
        {"item ledger rate", stock_views::rateText(40.0000000001, kIndia), "₹40.00"},
        {"item ledger cost", stock_views::moneyText(33.575, kIndia), "₹33.58"},
        {"quotation", quotations::moneyText(12.3 * 3, kIndia), "₹36.90"},
        // The binary residue of 267.5 reads as the tie it stands for.
        {"return note", returns::moneyText(267.49999999999997, kIndia), "₹267.50"},
        {"gst listing", gst::amountText(-0.0049999), "0.00"},
        {"gst desk", gst::rupeesText(1234.565), "₹1234.57"},
        {"chart of accounts", accounts::accountLine({{"current_balance", -1000.0049999}}, kIndia).balanceText,
         "₹-1000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.shown)) << c.what;
}

// The real-number form drops trailing zeros but keeps one decimal: 20.0 reads 20.0, 12.5 reads
// 12.5, and 677.6999999999998 rounds at two places to 677.7.
TEST(AmountTexts, TheRealNumberFormKeepsItsShapeAndSurvivesWhatRoundingCannotHold) {
    EXPECT_EQ(money::real(20.0, 2), "20.0");
    EXPECT_EQ(money::real(12.5, 2), "12.5");
    EXPECT_EQ(money::real(677.6999999999998, 2), "677.7");
    // A negative amount that rounds to nothing shows no sign.
    EXPECT_EQ(money::real(-0.004, 2), "0.0");
    // An old book's absurd figure, beyond what a count of minor units holds, shows as stored.
    EXPECT_EQ(money::real(1e300, 2), "1" + QString(300, QLatin1Char('0')) + ".0");
}

} // namespace
