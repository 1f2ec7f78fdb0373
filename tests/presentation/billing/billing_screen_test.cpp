// The counter driven as an operator would: what it loads, the catalogue search, the add checks
// (the invoice day's stock, merging, the price fallback, the below-cost question), editing a line,
// the customer lookup with the payment chips, and the date lock with NEW.
#include "presentation/billing/billing_fixture.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/theme.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

// The fixture's starting state as the screen shows it: INK with 4 on hand takes the warning colour
// and PEN with 20 the success colour, the next number is 0001, and the walk-in party 1001 is
// linked with CASH, the credit chip disabled for it.
TEST_F(BillingScreenTest, OpensWithTheCatalogueTheNextNumberAndTheWalkInParty) {
    BillingScreen& screen = open();
    EXPECT_FALSE(screen.isLoading());
    EXPECT_EQ(m_driver.textOf("pageHeaderTitle"), "SALES INVOICE");
    EXPECT_EQ(shownNames(), QStringList({"INK", "PEN"}));
    EXPECT_EQ(m_driver.textOf("catalogueCount"), "2");
    CatalogueModel* model = screen.catalogueModel();
    EXPECT_EQ(model->index(0).data(CatalogueModel::PriceTextRole).toString(), "₹50.0");
    EXPECT_EQ(model->index(0).data(CatalogueModel::StockTextRole).toString(), "4.0 PCS");
    EXPECT_EQ(model->index(0).data(CatalogueModel::StockColourRole).value<QColor>(), theme::kWarning);
    EXPECT_EQ(model->index(1).data(CatalogueModel::StockTextRole).toString(), "20.0 BOX");
    EXPECT_EQ(model->index(1).data(CatalogueModel::StockColourRole).value<QColor>(), theme::kSuccess);
    EXPECT_EQ(m_driver.textOf("voucherNumberField"), "INV/26-27/0001");
    EXPECT_EQ(m_driver.textOf("invoiceDateField"), "15-12-2026");
    EXPECT_EQ(m_driver.textOf("customerButton"), "Walk-In / Cash in Hand Client");
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(1001));
    EXPECT_EQ(screen.paymentMode(), "CASH");
    EXPECT_TRUE(m_driver.named<QPushButton>("chipCash")->isChecked());
    EXPECT_FALSE(m_driver.named<QPushButton>("chipCredit")->isEnabled());
    EXPECT_TRUE(m_driver.isShown("taxValue"));
    EXPECT_EQ(m_driver.textOf("grandTotalValue"), "₹0.00");
    EXPECT_TRUE(m_driver.isShown("cartEmpty"));
    EXPECT_EQ(m_driver.textOf("cartEmpty"), "Cart tray empty...");
    // Each caption names its field.
    EXPECT_EQ(m_driver.named<QLabel>("voucherNumberFieldLabel")->buddy(),
              m_driver.named("voucherNumberField"));
    EXPECT_EQ(m_driver.named<QLineEdit>("catalogueSearch")->placeholderText(),
              "Search item, barcode or SKU...");
}

// Thresholds as the cases pin them: zero and below is danger, above zero and below 10 is warning,
// 10 and above is success; 9.99 and 10 fix the upper edge.
TEST_F(BillingScreenTest, StockColoursFollowTheStockOnHand) {
    const struct {
        double stock;
        QColor colour;
    } cases[] = {{-2.0, theme::kDanger},
                 {0.0, theme::kDanger},
                 {0.5, theme::kWarning},
                 {9.99, theme::kWarning},
                 {10.0, theme::kSuccess}};
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueModel::stockColour(c.stock), c.colour) << c.stock;
}

// The catalogue is kept wide enough for every row's figures: the width measured once per text is
// the one the view finds asking each row, over names short and long, shared prefixes, repeated and
// long prices and stock figures.
TEST_F(BillingScreenTest, TheCataloguesLeastWidthIsTheWidestRowsAsTheViewMeasuresIt) {
    // Six products join the fixture's two, hence at least eight rows, each costing half its price.
    // The W and i names are of like length but far apart in painted width, so only a width
    // measured from the painted text can agree with the view.
    const struct {
        const char* name;
        double price;
        int stock;
    } products[] = {{"A", 1.0, 1},
                    {"ZINC WHITE TRACTOR EMULSION 20L", 99999999.99, 123456},
                    {"ASIAN PAINTS TRACTOR EMULSION BLUE 20L", 5.0, 7},
                    {"WWWWWWWWWWWWWWWWWWWWWWWWWWWW", 12.5, 0},
                    {"iiiiiiiiiiiiiiiiiiiiiiiiiiiii", 12.5, 0},
                    {"MIDDLE", 4444444.0, 99}};
    int n = 0;
    for (const auto& p : products)
        stocked(p.name, QStringLiteral("CODE-%1").arg(++n), p.price / 2, p.price, p.stock, 5.0);
    BillingScreen& screen = open();
    CatalogueModel* model = screen.catalogueModel();
    ASSERT_GE(model->rowCount(), 8);
    auto* view = m_driver.named<QListView>("catalogueList");
    // Polishing applies the style and font first, so both sides measure with the same font.
    view->ensurePolished();
    // Asked over the whole row range, first to last inclusive, the delegate's least width must
    // equal Qt's own per-row sizeHintForColumn.
    EXPECT_EQ(CatalogueDelegate::leastRowsWidth(view->font(), *model, 0, model->rowCount() - 1),
              view->sizeHintForColumn(0));
    // The list's minimum width is the widest row plus the style's scroll bar extent.
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    EXPECT_EQ(view->minimumWidth(), view->sizeHintForColumn(0) + scrollBar);
}

// A long catalogue is measured a screenful at a time: the open measures the rows from the top, and
// a row scrolled into sight that needs more widens the list to keep its price, its stock and the
// start of its name whole.
TEST_F(BillingScreenTest, TheCatalogueWidensForAWiderRowScrolledIntoSight) {
    // kMeasuredRows + 20 bolts, zero-padded to three digits so they sort in number order, push the
    // ZINC row, with the widest price and stock, past the first measured screenful; by name it
    // sorts last.
    for (int i = 1; i <= ColumnFit::kMeasuredRows + 20; ++i)
        stocked(QStringLiteral("BOLT %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("BOLT-%1").arg(i),
                1.0, 2.0, 5, 5.0);
    stocked("ZINC WHITE TRACTOR EMULSION 20L", "ZINC-20", 50000000.0, 99999999.99, 123456, 5.0);
    BillingScreen& screen = open();
    CatalogueModel* model = screen.catalogueModel();
    const int last = model->rowCount() - 1;
    ASSERT_EQ(model->index(last).data().toString(), "ZINC WHITE TRACTOR EMULSION 20L");
    auto* view = m_driver.named<QListView>("catalogueList");
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    QStyleOptionViewItem option;
    option.font = view->font();
    // The ZINC row's width as the delegate reports it for that single index.
    const int widest = view->itemDelegate()->sizeHint(option, model->index(last)).width();
    const int screenful =
        CatalogueDelegate::leastRowsWidth(view->font(), *model, 0, ColumnFit::kMeasuredRows - 1);
    // The test's precondition: the first screenful alone measures narrower than the ZINC row.
    ASSERT_LT(screenful, widest);
    EXPECT_EQ(view->minimumWidth(), screenful + scrollBar);

    view->scrollToBottom();
    // The widening follows the scroll, so the test waits for it instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->minimumWidth() == widest + scrollBar; }));
    // Back at the top it keeps the width it took.
    view->scrollToTop();
    EXPECT_EQ(view->minimumWidth(), widest + scrollBar);
    // The rows listed change: measured afresh.
    m_driver.type("catalogueSearch", "BOLT");
    // Filtering to BOLT drops ZINC from the list, so the width falls back to the first
    // screenful's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->minimumWidth() == screenful + scrollBar; }));
}

// The cases run in order on one screen. INK's unit is cleared, so only the PCS rule lets pcs find
// it; -0 matches both codes, INK-01 and PEN-02; spaces round a query are ignored; zzz shows the
// empty notice and a count of 0.
TEST_F(BillingScreenTest, SearchMatchesNameBarcodeCodeAndUnitWhateverTheCase) {
    db().execute("UPDATE products SET unit = NULL WHERE id = ?", {m_ink});
    open();
    const struct {
        const char* query;
        QStringList shown;
    } cases[] = {
        {"", {"INK", "PEN"}},   {"  ink ", {"INK"}}, {"pen-02", {"PEN"}}, {"INK-01-bc", {"INK"}},
        {"box", {"PEN"}},       {"pcs", {"INK"}}, // a product without a unit counts as PCS
        {"-0", {"INK", "PEN"}}, {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        m_driver.type("catalogueSearch", c.query);
        EXPECT_EQ(shownNames(), c.shown);
        EXPECT_EQ(m_driver.textOf("catalogueCount"), QString::number(c.shown.size()));
        EXPECT_EQ(m_driver.isShown("catalogueEmpty"), c.shown.isEmpty());
    }
}

// The cases share one screen and one cart, in order: the blank price adds INK x1 at 50, and the
// later add at cost merges into x2 at the new price of 40. Stays means the add dialog is still
// open after confirming.
TEST_F(BillingScreenTest, AddChecksTheQuantityThePriceAndTheStock) {
    open();
    const struct {
        const char* name;
        const char* qty;
        QString price; // null: left as the dialog fills it
        bool stays;
        QString message;
        QStringList cart;
        QString under = {}; // "field: message" shown under a field of the dialog
    } cases[] = {
        {"no quantity", "0", QString(), true, "Please enter a valid quantity greater than 0", {}},
        {"an unreadable quantity", "two", QString(), true, "", {}, "addQuantity: Enter a whole number."},
        {"a fractional quantity", "1.5", QString(), true, "", {}, "addQuantity: Enter a whole number."},
        {"a negative price", "1", "-5", true, "Selling price cannot be negative.", {}},
        {"more than the stock",
         "5",
         QString(),
         true,
         "BACKDATED STOCK VIOLATION!\n• Current live stock is: 4.0\n• Available stock on 15-12-2026 was "
         "only: "
         "4.0\nYou cannot sell 5.0 units on this date.",
         {}},
        {"a blank price takes the selling price", "1", "", false, "", {"INK x1 @50 []"}},
        {"nan is no price", "1", "nan", true, "", {"INK x1 @50 []"}, "addPrice: Enter a number."},
        {"nor is a grouping comma", "1", "12,5", true, "", {"INK x1 @50 []"}, "addPrice: Enter a number."},
        {"the cost itself is no loss", "1", "40", false, "", {"INK x2 @40 []"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddToCartDialog* left = add("INK", c.qty, c.price);
        EXPECT_EQ(left != nullptr, c.stays);
        if (left && !c.under.isEmpty()) {
            // The part before the colon names the field, its error label is that name plus Error,
            // and the text after ": " is the message expected there.
            auto* error = left->findChild<QLabel*>(c.under.section(':', 0, 0) + "Error");
            ASSERT_NE(error, nullptr);
            EXPECT_TRUE(error->isVisibleTo(left));
            EXPECT_EQ(error->text(), c.under.section(": ", 1));
        }
        if (left)
            left->reject();
        EXPECT_EQ(cartText(), c.cart);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(snackText(), c.message);
        }
    }
    // No case is below cost: 40 equals the cost, so the loss question is never asked.
    EXPECT_EQ(m_answers.confirmsAsked().size(), 0);
    EXPECT_EQ(snackColour(), theme::kNoticeError); // the last refusal shown was the stock's, in red
}

// A stock violation is an error snack that stays up for 5000 ms.
TEST_F(BillingScreenTest, TheViolationNamesTheLiveStockTheDaysStockAndWhatWasAsked) {
    open();
    ASSERT_NE(add("INK", "5"), nullptr);
    EXPECT_EQ(snackColour(), theme::kNoticeError);
    EXPECT_EQ(SnackBar::of(m_screen.get())->durationMs(), 5000);
}

TEST_F(BillingScreenTest, ABackdatedInvoiceSeesOnlyTheStockOfItsDay) {
    open();
    // The opening stock is dated 1 April: on 31 March there was none.
    m_answers.pickNext(QDate(2026, 3, 31));
    m_driver.click("invoiceDateField");
    EXPECT_EQ(m_driver.textOf("invoiceDateField"), "31-03-2026");
    EXPECT_EQ(m_screen->invoiceDate(), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    AddToCartDialog* left = add("INK", "1");
    ASSERT_NE(left, nullptr);
    // The violation writes the day without leading zeros, 31-3-2026, while the date field shows
    // 31-03-2026. Back on 1 April all 4 units can be sold.
    EXPECT_EQ(snackText(),
              "BACKDATED STOCK VIOLATION!\n• Current live stock is: 4.0\n• Available stock on 31-3-2026 "
              "was only: 0.0\nYou cannot sell 1.0 units on this date.");
    left->reject();
    m_answers.pickNext(QDate(2026, 4, 1));
    m_driver.click("invoiceDateField");
    EXPECT_EQ(add("INK", "4"), nullptr);
    EXPECT_EQ(cartText(), QStringList{"INK x4 @50 []"});
    // The picker is offered the range from 1 January 2000 to 1 January 2101.
    EXPECT_EQ(m_answers.datePicksAsked().at(0).first, QDate(2000, 1, 1));
    EXPECT_EQ(m_answers.datePicksAsked().at(0).last, QDate(2101, 1, 1));
}

// Adding a product already in the cart adds the quantities and takes the latest price; the serial
// is trimmed and taken from the latest add unless that add leaves it blank; PEN keeps its own
// line.
TEST_F(BillingScreenTest, AddingAProductAgainMergesItsLine) {
    open();
    EXPECT_EQ(add("INK", "1", "", " SN-1 "), nullptr);
    EXPECT_EQ(add("PEN", "2"), nullptr);
    EXPECT_EQ(add("INK", "2", "45", ""), nullptr);
    EXPECT_EQ(cartText(), QStringList({"INK x3 @45 [SN-1]", "PEN x2 @12 []"}));
    EXPECT_EQ(add("INK", "1", "46", "SN-2"), nullptr);
    EXPECT_EQ(cartText(), QStringList({"INK x4 @46 [SN-2]", "PEN x2 @12 []"}));
    // The old quantity counts against the stock: 4 in the cart and one more is five.
    AddToCartDialog* left = add("INK", "1");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(snackText().endsWith("You cannot sell 5.0 units on this date."));
    left->reject();
    // 4 x 46 + 2 x 12 = 208, tax 9.2 + 4.32.
    EXPECT_EQ(m_driver.textOf("subtotalValue"), "₹208.00");
    EXPECT_EQ(m_driver.textOf("taxValue"), "₹13.52");
    EXPECT_EQ(m_driver.textOf("grandTotalValue"), "₹221.52");
}

// The cost 55.000000001 sits just above 55, so the comparison at two places decides: 55.00 is no
// loss, 54.99 a loss of 0.01 a unit. Refusing the question keeps the dialog with the typed price
// and the cart as it was; confirming that dialog again merges the unit at 54.99.
TEST_F(BillingScreenTest, BelowCostAsksAndItsCancelKeepsTheAddDialog) {
    db().execute("UPDATE products SET purchase_price = 55.000000001, selling_price = 60 WHERE id = ?",
                 {m_ink});
    open();
    // A cost that rounds to the price is no loss.
    EXPECT_EQ(add("INK", "1", "55.00"), nullptr);
    EXPECT_EQ(m_answers.confirmsAsked().size(), 0);

    m_answers.confirmNext(false);
    AddToCartDialog* left = add("INK", "1", "54.99");
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(m_answers.confirmsAsked().size(), 1);
    const ConfirmRequest asked = m_answers.confirmsAsked().at(0);
    EXPECT_EQ(asked.title, "Gross Margin Loss Alert");
    EXPECT_EQ(asked.text,
              "You are selling \"INK\" for less than its purchase cost price.\n\nUnit Purchase Cost:  "
              "₹55.00\nYour Selling Price:  ₹54.99\nLoss Per Unit:  ₹0.01\n\nDo you want to "
              "authorize this sale entry anyway?");
    EXPECT_EQ(asked.confirmText, "AUTHORIZE LOSS");
    EXPECT_EQ(asked.cancelText, "CANCEL");
    EXPECT_EQ(ui::ScreenDriver(left).textOf("addPrice"), "54.99");
    EXPECT_EQ(cartText(), QStringList{"INK x1 @55 []"});

    m_answers.confirmNext(true);
    ui::ScreenDriver(left).click("addConfirm");
    QTest::qWait(0);
    EXPECT_EQ(dialog<AddToCartDialog>(), nullptr);
    EXPECT_EQ(cartText(), QStringList{"INK x2 @54.99 []"});
}

// The cases run in order on a cart of INK x2 and PEN x1, against INK's shelf stock of 4. A refused
// update keeps the line dialog open, and the loop rejects it. The blank quantity keeps 2 yet
// applies the price of 48; an authorised 39, below the cost of 40, sets x3 at 39; 0 removes INK.
TEST_F(BillingScreenTest, EditingALineChecksTheShelfAndTheCost) {
    open();
    ASSERT_EQ(add("INK", "2"), nullptr);
    ASSERT_EQ(add("PEN", "1"), nullptr);
    const struct {
        const char* name;
        int row;
        const char* qty;
        const char* price;
        std::optional<bool> confirm; // asked, and the answer
        bool stays;
        QString message;
        QStringList cart;
    } cases[] = {
        {"above the shelf stock",
         0,
         "5",
         "50",
         std::nullopt,
         true,
         "Cannot adjust. Requested value (5) exceeds shelf stock limit (4).",
         {"INK x2 @50 []", "PEN x1 @12 []"}},
        {"an unreadable quantity is refused under its field",
         0,
         "x",
         "48",
         std::nullopt,
         true,
         "",
         {"INK x2 @50 []", "PEN x1 @12 []"}},
        {"a quantity with a fraction is refused under its field",
         0,
         "2.5",
         "47",
         std::nullopt,
         true,
         "",
         {"INK x2 @50 []", "PEN x1 @12 []"}},
        {"so is an unreadable price",
         0,
         "2",
         "4O",
         std::nullopt,
         true,
         "",
         {"INK x2 @50 []", "PEN x1 @12 []"}},
        {"a blank quantity keeps the old one",
         0,
         " ",
         "48",
         std::nullopt,
         false,
         "",
         {"INK x2 @48 []", "PEN x1 @12 []"}},
        {"a negative price",
         0,
         "3",
         "-1",
         std::nullopt,
         true,
         "Selling price cannot be negative.",
         {"INK x2 @48 []", "PEN x1 @12 []"}},
        {"below cost, not authorised", 0, "3", "39", false, true, "", {"INK x2 @48 []", "PEN x1 @12 []"}},
        {"below cost, authorised", 0, "3", "39", true, false, "", {"INK x3 @39 []", "PEN x1 @12 []"}},
        {"the whole shelf", 0, "4", "50", std::nullopt, false, "", {"INK x4 @50 []", "PEN x1 @12 []"}},
        {"zero removes the line", 0, "0", "50", std::nullopt, false, "", {"PEN x1 @12 []"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting from before the case singles out the questions this case asked.
        const qsizetype askedBefore = m_answers.confirmsAsked().size();
        if (c.confirm)
            m_answers.confirmNext(*c.confirm);
        CartLineDialog* d = tapLine(c.row);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(ui::ScreenDriver(d).textOf("dialogTitle").startsWith("Modify parameters for: "));
        ui::ScreenDriver in(d);
        in.type("lineQuantity", c.qty);
        in.type("linePrice", c.price);
        in.click("lineUpdate");
        QTest::qWait(0);
        EXPECT_EQ(m_answers.confirmsAsked().size() - askedBefore, c.confirm ? 1 : 0);
        CartLineDialog* left = dialog<CartLineDialog>();
        EXPECT_EQ(left != nullptr, c.stays);
        if (left)
            left->reject();
        // Lets the rejected dialog finish closing before the cart is read.
        QTest::qWait(0);
        EXPECT_EQ(cartText(), c.cart);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(snackText(), c.message);
        }
    }
    // The dialog's remove button deletes the last remaining line, PEN's.
    CartLineDialog* d = tapLine(0);
    ASSERT_NE(d, nullptr);
    ui::ScreenDriver(d).click("lineRemove");
    QTest::qWait(0);
    EXPECT_EQ(cartText(), QStringList());
}

TEST_F(BillingScreenTest, TheRemoveMarkDeletesALineAtOnce) {
    open();
    ASSERT_EQ(add("INK", "1"), nullptr);
    ASSERT_EQ(add("PEN", "1"), nullptr);
    // A tap on the remove column deletes the row at once and opens no line dialog, hence nullptr.
    EXPECT_EQ(tapLine(0, CartModel::RemoveColumn), nullptr);
    EXPECT_EQ(cartText(), QStringList{"PEN x1 @12 []"});
}

// Both customers are listed, and the search matches whatever the case. A linked customer means
// CREDIT with cash and UPI disabled; assigning cash brings back the walk-in party 1001. The UPI
// chip links account 1002, shown as CITY BANK, and the cash chip links 1001 again.
TEST_F(BillingScreenTest, TheCustomerLookupLinksACustomerAndTheChipsFollow) {
    addCustomer("RAVI TEXTILES");
    BillingScreen& screen = open();
    m_driver.click("customerButton");
    auto* lookup = dialog<CustomerLookupDialog>();
    ASSERT_NE(lookup, nullptr);
    ui::ScreenDriver in(lookup);
    auto* list = in.named<QListView>("customerList");
    EXPECT_EQ(list->model()->rowCount(), 2);
    in.type("customerSearch", "mEe");
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "MEENA STORES\nType: CUSTOMER | Balance: ₹0.00");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QTest::qWait(0);
    EXPECT_EQ(dialog<CustomerLookupDialog>(), nullptr);
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(m_customer));
    EXPECT_EQ(m_driver.textOf("customerButton"), "MEENA STORES");
    EXPECT_EQ(screen.paymentMode(), "CREDIT");
    EXPECT_FALSE(m_driver.named<QPushButton>("chipCash")->isEnabled());
    EXPECT_FALSE(m_driver.named<QPushButton>("chipUpi")->isEnabled());
    EXPECT_TRUE(m_driver.named<QPushButton>("chipCredit")->isChecked());

    m_driver.click("customerButton");
    ui::ScreenDriver(dialog<CustomerLookupDialog>()).click("assignCashButton");
    QTest::qWait(0);
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(1001));
    EXPECT_EQ(screen.partyLabel(), "Walk-In / Cash in Hand Client");
    EXPECT_EQ(screen.paymentMode(), "CASH");
    EXPECT_FALSE(m_driver.named<QPushButton>("chipCredit")->isEnabled());

    m_driver.click("chipUpi");
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(1002));
    EXPECT_EQ(m_driver.textOf("customerButton"), "CITY BANK");
    EXPECT_EQ(screen.paymentMode(), "UPI");
    m_driver.click("chipCash");
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(1001));
    EXPECT_EQ(screen.paymentMode(), "CASH");
    // CANCEL changes nothing.
    m_driver.click("customerButton");
    ui::ScreenDriver(dialog<CustomerLookupDialog>()).click("customerCancel");
    QTest::qWait(0);
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(1001));
}

TEST_F(BillingScreenTest, ABalanceAndAPriceShowAtTheCompanysDecimalsWithoutTheirResidue) {
    // Figures of a book written before amounts were kept in whole minor units.
    SmallBook(db()).journal("JV/OLD/1", "2026-04-01T10:00:00.000", "JOURNAL", "Carried over",
                            {{m_customer, 677.6999999999998, 1}, {1001, 677.6999999999998, -1}});
    // 12.3 x 3 is not exactly 36.9 as a double, and 677.6999999999998 rounds to 677.70. The price
    // keeps its real-number form, 36.9 or 37.0, while the balance and the line total take the
    // company's places: 2 x 36.9 is 73.80, and 74 at no places.
    db().execute("UPDATE products SET selling_price = ? WHERE id = ?", {12.3 * 3, m_pen});
    struct Case {
        int places;
        const char* balance;
        const char* price; // the real-number form, as the catalogue and the add dialog write it
        const char* lineTotal;
    } const cases[] = {
        {2, "Balance: ₹677.70", "36.9", "₹73.80"},
        {0, "Balance: ₹678", "37.0", "₹74"},
        {3, "Balance: ₹677.700", "36.9", "₹73.800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        db().execute("UPDATE company_profile SET decimal_places = ?", {c.places});
        BillingScreen& screen = open();
        EXPECT_EQ(screen.catalogueModel()->index(1).data(CatalogueModel::PriceTextRole).toString(),
                  QString("₹") + c.price);

        m_driver.click("customerButton");
        auto* lookup = dialog<CustomerLookupDialog>();
        ASSERT_NE(lookup, nullptr);
        ui::ScreenDriver in(lookup);
        in.type("customerSearch", "MEENA");
        auto* list = in.named<QListView>("customerList");
        ASSERT_EQ(list->model()->rowCount(), 1);
        EXPECT_EQ(list->model()->index(0, 0).data().toString(),
                  QString("MEENA STORES\nType: CUSTOMER | ") + QString::fromUtf8(c.balance));
        in.click("customerCancel");
        QTest::qWait(0);

        AddToCartDialog* add = tapProduct("PEN");
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(ui::ScreenDriver(add).textOf("addPrice"), c.price);
        ui::ScreenDriver(add).type("addQuantity", "2");
        ui::ScreenDriver(add).click("addConfirm");
        QTest::qWait(0);
        const QAbstractItemModel* cart = m_driver.named<QTableView>("cartTable")->model();
        ASSERT_EQ(cart->rowCount(), 1);
        EXPECT_EQ(cart->index(0, CartModel::TotalColumn).data().toString(), QString::fromUtf8(c.lineTotal));
    }
}

// A company outside Indian GST reads a price at its places in the catalogue and the add dialog.
TEST_F(BillingScreenTest, OutsideIndianGstAPriceShowsEveryPlaceOfTheCurrency) {
    // Each case rewrites the company's regime, currency, symbol and places and PEN's price.
    // Outside Indian GST the price is padded to every place, 1.25 showing as 1.250 at three; under
    // Indian GST 45.5 keeps its real-number form.
    struct Case {
        const char* regime;
        const char* currency;
        const char* mark;
        int places;
        double price;
        const char* shown; // the field's text; the catalogue puts the mark before it
    };
    const Case cases[] = {
        {"UAE_VAT", "OMR", "RO", 3, 1.25, "1.250"},
        {"UAE_VAT", "AED", "AED", 2, 45.5, "45.50"},
        {"US_SALES_TAX", "USD", "$", 2, 3.0, "3.00"},
        {"INDIAN_GST", "INR", "₹", 2, 45.5, "45.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        db().execute("UPDATE company_profile SET tax_regime = ?, currency_code = ?, currency_symbol = ?, "
                     "decimal_places = ?",
                     {c.regime, c.currency, c.mark, c.places});
        db().execute("UPDATE products SET selling_price = ? WHERE id = ?", {c.price, m_pen});
        BillingScreen& screen = open();
        EXPECT_EQ(screen.catalogueModel()->index(1).data(CatalogueModel::PriceTextRole).toString(),
                  QString::fromUtf8(c.mark) + c.shown);
        AddToCartDialog* add = tapProduct("PEN");
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(ui::ScreenDriver(add).textOf("addPrice"), c.shown);
        ui::ScreenDriver(add).click("addCancel");
        QTest::qWait(0);
    }
}

// Picking 1 December and then adding a line locks the date: a second click opens no picker, so one
// pick is recorded. NEW with an unsaved line asks once; on yes it empties the cart, returns the
// date to the clock's now and keeps the search. The number stays 0001 since nothing was stored.
TEST_F(BillingScreenTest, TheDateIsLockedWhileTheCartHasLinesAndNewResetsIt) {
    BillingScreen& screen = open();
    m_answers.pickNext(QDate(2026, 12, 1));
    m_driver.click("invoiceDateField");
    ASSERT_EQ(add("INK", "1"), nullptr);
    m_driver.click("invoiceDateField");
    EXPECT_EQ(m_answers.datePicksAsked().size(), 1);
    EXPECT_EQ(snackText(),
              "Cannot change invoice date while items are in the cart tray. Clear the cart to change "
              "dates.");
    EXPECT_EQ(snackColour(), theme::kAccentIndigo);
    EXPECT_EQ(m_driver.textOf("invoiceDateField"), "01-12-2026");

    m_driver.type("catalogueSearch", "pen");
    // The cart's line is not saved: NEW empties it once the operator says so.
    m_answers.confirmNext(true);
    m_driver.click("newButton");
    EXPECT_EQ(m_answers.confirmsAsked().size(), 1);
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_EQ(screen.invoiceDate(), *m_now);
    EXPECT_EQ(snackText(), "Workspace unfrozen. Ready for new entry lines.");
    EXPECT_EQ(snackColour(), theme::kNoticeInfo);
    EXPECT_EQ(m_driver.textOf("catalogueSearch"), "pen");
    EXPECT_EQ(m_driver.textOf("voucherNumberField"), "INV/26-27/0001");
    // Dismissing the picker changes nothing.
    m_answers.pickNext(std::nullopt);
    m_driver.click("invoiceDateField");
    EXPECT_EQ(screen.invoiceDate(), *m_now);
}

} // namespace
