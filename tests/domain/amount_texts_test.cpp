// Every amount text the screens build from a stored amount, over amounts that carry a residue
// below the minor unit (as books written before do), at a company of 0, 2 and 3 decimal places:
// the digits are the company's, the residue never shows, and a side or sign agrees with the digits.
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

TEST(AmountTexts, ShowTheCompanysDecimalsAndNeverAResidue) {
    struct Case {
        const char* what;
        std::function<QString(int)> text;
        const char* atZero;
        const char* atTwo;
        const char* atThree;
    };
    const Case cases[] = {
        {"ledger amount", [](int p) { return ledger::amountText(kRupee, 677.6999999999998, p); }, "₹678",
         "₹677.70", "₹677.700"},
        {"ledger credit balance", [](int p) { return ledger::balanceText(kRupee, -1250.0049999, p); },
         "₹1250 Cr.", "₹1250.00 Cr.", "₹1250.005 Cr."},
        // Below half a minor unit the balance is zero and reads Dr.; at three places it is not.
        {"ledger residue balance", [](int p) { return ledger::balanceText(kRupee, -0.0049, p); }, "₹0 Dr.",
         "₹0.00 Dr.", "₹0.005 Cr."},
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
        {"voucher tile",
         [](int p) {
             return vouchers::money({"Rs.", p}, 677.6999999999998);
         },
         "Rs.678", "Rs.677.70", "Rs.677.700"},
        {"daily sales",
         [](int p) {
             return daily_sales::amountText({kRupee, p}, 0.1 + 0.2);
         },
         "₹0", "₹0.30", "₹0.300"},
        {"voucher audit", [](int p) { return audit::amountShown(1180.0049999, p); }, "₹1180", "₹1180.00",
         "₹1180.005"},
        {"item ledger rate", [](int p) { return stock_views::rateText(40.0000000001, p); }, "₹40", "₹40.00",
         "₹40.000"},
        {"quotation", [](int p) { return quotations::rupees(12.3 * 3, p); }, "₹37", "₹36.90", "₹36.900"},
        // The binary residue of 267.5 reads as the tie it stands for.
        {"return note", [](int p) { return returns::rupees(267.49999999999997, p); }, "₹268", "₹267.50",
         "₹267.500"},
        {"purchase entry", [](int p) { return purchase::money(kRupee, 0.1 + 0.2, p); }, "₹0", "₹0.30",
         "₹0.300"},
        {"gst desk", [](int p) { return gst::amountText(-0.0049999, p); }, "0", "0.00", "-0.005"},
        {"chart of accounts",
         [](int p) {
             return accounts::accountLine({{"current_balance", -1000.0049999}}, p).balanceText;
         },
         "₹-1000", "₹-1000.00", "₹-1000.005"},
        {"catalogue price in the real-number form", [](int p) { return money::real(12.3 * 3, p); }, "37.0",
         "36.9", "36.9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(0), QString::fromUtf8(c.atZero)) << c.what << " at 0 places";
        EXPECT_EQ(c.text(2), QString::fromUtf8(c.atTwo)) << c.what << " at 2 places";
        EXPECT_EQ(c.text(3), QString::fromUtf8(c.atThree)) << c.what << " at 3 places";
    }
}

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
