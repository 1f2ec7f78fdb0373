// The purchase entry driven as an operator would: the opening load, the catalogue and its search,
// the quantity and cost dialog and the cart merge, the steppers, the tax rows by supplier and
// regime, the chips and the supplier card, the dates, and load failures with their retry.
#include "purchase_screen_fixture.h"

#include "presentation/purchase/purchase_catalog_delegate.h"
#include "presentation/purchase/supplier_picker_model.h"
#include "presentation/widgets/theme.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

// company() also sets m_company, so TearDown checks the books against the stock baseline that each
// storeProduct call records. The three products give three stock levels: WASHER with 40, BOLT with
// 5 and NUT with none.
TEST_F(PurchaseScreenTest, OpensWithTheCatalogueAWalkInCashBillAndTheNextNumber) {
    company();
    storeProduct("WASHER", 2.0, 40);
    storeProduct("BOLT", 12.5, 5.0, 18.0, "kg");
    storeProduct("NUT", 1.0, 0.0);
    openScreen();

    EXPECT_FALSE(m_screen->isLoading());
    // The products were stored as WASHER, BOLT, NUT but are listed by name, so row 0 is BOLT, row
    // 1 NUT and row 2 WASHER; the colour checks below rely on this order.
    EXPECT_EQ(listedNames(), QStringList({"BOLT", "NUT", "WASHER"}));
    EXPECT_EQ(m_driver.textOf("purchaseCatalogCount"), "3");
    // Both dates come from the clock fixed in SetUp, 15 December 2026, and the number is the first
    // of its series because nothing has been saved yet.
    EXPECT_EQ(m_driver.textOf("purchaseVoucherNumber"), "PUR/26-27/0001");
    EXPECT_EQ(m_driver.textOf("purchaseVoucherDate"), "Voucher Date: 15/12/2026");
    EXPECT_EQ(m_driver.textOf("purchaseBillDate"), "Bill Date: 15/12/2026");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Walk-in / Immediate Purchase");
    // CREDIT stays disabled while no supplier is picked, so a walk-in bill offers only cash and
    // UPI, with cash checked.
    EXPECT_EQ(enabledChips(), QStringList({"CASH", "UPI"}));
    EXPECT_TRUE(m_driver.named<QPushButton>("purchaseModeCASH")->isChecked());
    EXPECT_TRUE(m_driver.named<QPushButton>("purchaseSaveButton")->isEnabled());
    EXPECT_TRUE(m_driver.isShown("purchaseCartEmpty"));
    EXPECT_EQ(m_driver.textOf("purchaseCartEmpty"), "Inward cart list empty.");
    EXPECT_EQ(m_driver.named<QLineEdit>("purchaseCatalogSearch")->placeholderText(),
              "Search item, barcode or SKU...");
    EXPECT_EQ(m_driver.named<QLineEdit>("purchaseBillNo")->placeholderText(), "Supplier Bill No");
    EXPECT_EQ(m_driver.textOf("pageHeaderTitle"), "PURCHASE ENTRY");
    EXPECT_EQ(m_driver.textOf("pageHeaderBack"), "Dashboard");
    for (const char* text : {"PRODUCT CATALOG", "ITEM", "COST", "STOCK", "ITEM NAME", "QTY", "RATE", "TOTAL",
                             "Voucher NO:", "GRAND TOTAL BILL VALUE:"})
        EXPECT_NE(m_driver.showing(text), nullptr) << text;

    // The row texts: the cost with the company's decimals and the badge in the status colour.
    const QAbstractItemModel* model = catalogue()->model();
    // Row 0 is BOLT: its cost of 12.5 shows with two places, and its unit, stored in lower case as
    // kg, shows in upper case after the stock of 5.
    EXPECT_EQ(model->index(0, 0).data(PurchaseCatalogModel::CostTextRole).toString(), "₹12.50");
    EXPECT_EQ(model->index(0, 0).data(PurchaseCatalogModel::BadgeTextRole).toString(), "5 KG");
    // BOLT was the second product stored, so storeProduct's next-id n was 2 and its default
    // barcode became 890 followed by 2.
    EXPECT_EQ(model->index(0, 0).data(PurchaseCatalogModel::BarcodeRole).toString(), "8902");
    // In row order, BOLT with 5 in stock takes the warning colour, NUT with none the error colour
    // and WASHER with 40 the success colour.
    const QColor colours[] = {theme::kWarning, theme::kNoticeError, theme::kSuccess};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(stockStatusColour(purchase::StockStatus(
                      model->index(r, 0).data(PurchaseCatalogModel::StatusRole).toInt())),
                  colours[r])
            << r;
    // Back to the dashboard closes the page.
    m_driver.click("pageHeaderBack");
    // After the back click the page may be deleted or only hidden, so either outcome passes; the
    // QPointer reads null once the page is deleted.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_screen.isNull() || !m_screen->isVisible(); }));
}

// The search ignores case and surrounding blanks and matches part of the name or of the barcode.
// It does not match the SKU-n item code, as the sku-1 case shows.
TEST_F(PurchaseScreenTest, TheCatalogueSearchesNameAndBarcodeAndAnAddedItemListsEveryProductAgain) {
    company();
    storeProduct("Steel BOLT", 10.0, 3, 18.0, "PCS", "AB-100");
    storeProduct("HEX NUT", 1.0, 3, 18.0, "PCS", "CD-200");
    openScreen();
    const struct {
        const char* typed;
        QStringList listed;
    } cases[] = {{"bolt", {"Steel BOLT"}},        {"  NUT ", {"HEX NUT"}},
                 {"cd-2", {"HEX NUT"}},           {"sku-1", {}},
                 {"", {"HEX NUT", "Steel BOLT"}}, {"zzz", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_driver.type("purchaseCatalogSearch", c.typed);
        EXPECT_EQ(listedNames(), c.listed);
        EXPECT_EQ(m_driver.textOf("purchaseCatalogCount"), QString::number(c.listed.size()));
        // The empty-state label shows exactly when no row matches, and the count label follows the
        // number of rows listed.
        EXPECT_EQ(m_driver.isShown("purchaseCatalogEmpty"), c.listed.isEmpty());
    }
    m_driver.type("purchaseCatalogSearch", "bolt");
    // Adding a product from a filtered list clears the search, so both products are listed again.
    addToCart("Steel BOLT", "2", "9");
    EXPECT_EQ(m_driver.textOf("purchaseCatalogSearch"), "");
    EXPECT_EQ(listedNames(), QStringList({"HEX NUT", "Steel BOLT"}));
}

// Each step taps one product and answers its dialog. The expected value is the whole cart after
// that step, written as id|qty|cost|tax.
TEST_F(PurchaseScreenTest, TheDialogAsksForOneProductAndTheCartKeepsTheLastAnswerPerProduct) {
    company();
    // BOLT is stored with a null tax rate, so its line takes 18; NUT keeps its own rate of 5.
    const qint64 bolt = storeProduct("BOLT", 40.0, 3, QVariant());
    const qint64 nut = storeProduct("NUT", 2.5, 3, 5.0);
    openScreen();
    const QString b = QString::number(bolt);
    const QString n = QString::number(nut);
    const struct {
        const char* label;
        const char* product;
        const char* qty;
        const char* cost;
        QStringList cart;
    } steps[] = {
        {"a first line; no tax rate takes 18", "BOLT", "5", "38.5", {b + "|5|38.5|18"}},
        {"the same product again replaces quantity and cost", "BOLT", "3", "39", {b + "|3|39|18"}},
        {"a second product follows it", "NUT", " 4 ", "2", {b + "|3|39|18", n + "|4|2|5"}},
        {"quantity 0 adds nothing", "NUT", "0", "1", {b + "|3|39|18", n + "|4|2|5"}},
        {"a negative quantity adds nothing", "BOLT", "-1", "1", {b + "|3|39|18", n + "|4|2|5"}},
        {"an empty quantity is one", "NUT", "", "2", {b + "|3|39|18", n + "|1|2|5"}},
        {"a fractional quantity is refused", "BOLT", "2.5", "40", {b + "|3|39|18", n + "|1|2|5"}},
        {"a negative cost is the purchase price", "BOLT", "2", "-7", {b + "|2|40|18", n + "|1|2|5"}},
        {"a cost that is not a number is refused", "NUT", "6", "nan", {b + "|2|40|18", n + "|1|2|5"}},
        {"an empty cost is the purchase price", "NUT", "6", " ", {b + "|2|40|18", n + "|6|2.5|5"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        // addToCart queues the answer before the tap, so the hook hands that answer to the one
        // dialog the tap opens.
        addToCart(s.product, s.qty, s.cost);
        EXPECT_EQ(cartLines(), s.cart);
    }
    // What the dialog was opened with.
    const RestockRequest& asked = PurchaseQuantityDialog::testHook().asked().first();
    EXPECT_EQ(asked.title, "Inward Restock Batch: BOLT");
    EXPECT_EQ(asked.quantityText, "1");
    EXPECT_EQ(asked.costText, "40.0");
    // CANCEL changes nothing.
    addToCart("BOLT", "", "", false);
    EXPECT_EQ(cartLines(), (QStringList{b + "|2|40|18", n + "|6|2.5|5"}));
    EXPECT_EQ(PurchaseQuantityDialog::testHook().dismissed(), 1);
}

// The dialog is built straight from a product map through requestFor, without the screen or its
// hook, so whatever is typed into its fields is read back through answer().
TEST_F(PurchaseScreenTest, TheRealDialogShowsItsFieldsAndYieldsWhatWasTyped) {
    company();
    PurchaseQuantityDialog dialog(
        nullptr, PurchaseQuantityDialog::requestFor({{"name", "BOLT"}, {"purchase_price", 12.0}}));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ui::ScreenDriver driver(&dialog);
    EXPECT_EQ(driver.textOf("dialogTitle"), "Inward Restock Batch: BOLT");
    EXPECT_NE(driver.showing("Incoming Quantity (Units) *"), nullptr);
    EXPECT_NE(driver.showing("Incoming Cost Rate Per Unit *"), nullptr);
    EXPECT_EQ(driver.textOf("purchaseQuantityField"), "1");
    EXPECT_EQ(driver.textOf("purchaseCostField"), "12.0");
    EXPECT_EQ(driver.textOf("purchaseQuantityCancel"), "CANCEL");
    EXPECT_EQ(driver.textOf("purchaseQuantityConfirm"), "CONFIRM ARRAYS BATCH");
    driver.type("purchaseQuantityField", "7");
    driver.type("purchaseCostField", "11.25");
    // answer() gives back the typed texts exactly as they stand.
    EXPECT_EQ(dialog.answer().quantityText, "7");
    EXPECT_EQ(dialog.answer().costText, "11.25");
}

// requestFor rounds the stored price to the given number of places. A whole number gets a single
// decimal, and a null price gives an empty field.
TEST_F(PurchaseScreenTest, TheCostStartsAtTheCompanysPlacesAndATypoStaysInTheDialog) {
    company();
    // A moving average is stored unrounded; the field never shows its binary residue.
    const struct {
        QVariant stored;
        int places;
        const char* shown;
    } costs[] = {{13.369999999999997, 2, "13.37"},
                 {140.12857142857143, 2, "140.13"},
                 {140.12857142857143, 3, "140.129"},
                 {qint64(12), 2, "12.0"},
                 {QVariant(), 2, ""}};
    // Worked example: 140.12857142857143 becomes 140.13 at two places and 140.129 at three.
    for (const auto& c : costs)
        EXPECT_EQ(PurchaseQuantityDialog::requestFor({{"purchase_price", c.stored}}, c.places).costText,
                  c.shown)
            << c.shown;

    PurchaseQuantityDialog dialog(nullptr, PurchaseQuantityDialog::requestFor(
                                               {{"name", "BOLT"}, {"purchase_price", 13.369999999999997}}));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ui::ScreenDriver driver(&dialog);
    // A fractional quantity and a decimal comma are both refused, so Confirm leaves the dialog
    // open with a mark under each field.
    driver.type("purchaseQuantityField", "2.5");
    driver.type("purchaseCostField", "12,5");
    driver.click("purchaseQuantityConfirm");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(driver.textOf("purchaseQuantityFieldError"), "Enter a whole number.");
    EXPECT_EQ(driver.textOf("purchaseCostFieldError"), "Enter a number.");
    // Each mark goes as soon as its field reads again.
    driver.type("purchaseCostField", "12.5");
    EXPECT_FALSE(driver.isShown("purchaseCostFieldError"));
    EXPECT_TRUE(driver.isShown("purchaseQuantityFieldError"));
    // An emptied quantity reads as one, so once the cost of 12.5 is valid the second Confirm
    // accepts the dialog.
    driver.type("purchaseQuantityField", "");
    driver.click("purchaseQuantityConfirm");
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The static reads() gives the same verdict without a dialog: blank texts pass, while a
    // fraction or a non-number fails.
    EXPECT_FALSE(PurchaseQuantityDialog::reads({"2.5", "1"}));
    EXPECT_FALSE(PurchaseQuantityDialog::reads({"1", "abc"}));
    EXPECT_TRUE(PurchaseQuantityDialog::reads({" ", ""}));
}

// A cost keeps to the company's places as every other amount field does, and a quantity of zero
// or less is refused under its field instead of closing the dialog.
TEST_F(PurchaseScreenTest, TheDialogRefusesACostPastThePlacesAndAQuantityNotAboveZero) {
    company();
    struct Case {
        int places;
        const char* quantity;
        const char* cost;
        const char* quantityError; // "" when the field reads
        const char* costError;
    };
    // Worked example: 0.8755 has four places, one more than 3 allows. At 0 places even 12.5 is
    // refused, with its own text. Both fields left blank pass.
    const Case cases[] = {
        {3, "1", "0.8755", "", "Enter at most 3 decimal places."},
        {3, "1", "0.875", "", ""},
        {2, "1", "0.875", "", "Enter at most 2 decimal places."},
        {0, "1", "12.5", "", "Enter the amount in whole units."},
        {2, "0", "10", "Please enter a valid quantity greater than 0", ""},
        {2, "-3", "10", "Please enter a valid quantity greater than 0", ""},
        {2, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " at " + c.cost);
        PurchaseQuantityDialog dialog(nullptr,
                                      PurchaseQuantityDialog::requestFor({{"name", "TEA"}}, c.places));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ui::ScreenDriver driver(&dialog);
        driver.type("purchaseQuantityField", c.quantity);
        driver.type("purchaseCostField", c.cost);
        driver.click("purchaseQuantityConfirm");
        // A case counts as refused when either expected error text is non-empty; a refused dialog
        // must still be visible afterwards.
        const bool refused = *c.quantityError || *c.costError;
        EXPECT_EQ(dialog.isVisible(), refused);
        EXPECT_EQ(driver.isShown("purchaseQuantityFieldError"), bool(*c.quantityError));
        EXPECT_EQ(driver.isShown("purchaseCostFieldError"), bool(*c.costError));
        if (*c.quantityError) {
            EXPECT_EQ(driver.textOf("purchaseQuantityFieldError"), c.quantityError);
        }
        if (*c.costError) {
            EXPECT_EQ(driver.textOf("purchaseCostFieldError"), c.costError);
        }
        // The static reads() takes the same places, so its verdict has to match what Confirm did
        // on the shown dialog.
        EXPECT_EQ(PurchaseQuantityDialog::reads({c.quantity, c.cost}, c.places), !refused);
    }
}

TEST_F(PurchaseScreenTest, PlusAndMinusStepALineAndMinusOnOneRemovesIt) {
    company();
    const qint64 bolt = storeProduct("BOLT", 10.0, 3);
    openScreen();
    addToCart("BOLT", "2", "10");
    const QString b = QString::number(bolt);
    step(0, +1);
    EXPECT_EQ(cartLines(), QStringList{b + "|3|10|18"});
    // Worked example: 3 × 10 = 30, plus 18% tax of 5.40, gives 35.40.
    EXPECT_EQ(m_driver.textOf("purchaseGrandTotal"), "₹35.40");
    // Two minus clicks bring the quantity from 3 back to 1; a third minus on a line of 1 removes
    // the line instead of leaving it at 0.
    step(0, -1);
    step(0, -1);
    EXPECT_EQ(cartLines(), QStringList{b + "|1|10|18"});
    step(0, -1);
    EXPECT_TRUE(cartLines().isEmpty());
    EXPECT_TRUE(m_driver.isShown("purchaseCartEmpty"));
}

// Every case buys 30 BOLT at 50, giving a subtotal of 1500, 18% tax of 270 and a total of 1770.
// Within TAMIL NADU, the company's state here, the 270 splits into 135 CGST and 135 SGST;
// otherwise it shows as a single IGST row.
TEST_F(PurchaseScreenTest, TheTaxRowsFollowTheSupplierStateAndTheRegime) {
    const struct {
        const char* label;
        QString regime;
        bool taxEnabled;
        std::optional<QVariant> supplierState; // none: walk-in
        QStringList shown;
    } cases[] = {
        {"within the state",
         "INDIAN_GST",
         true,
         QVariant("TAMIL NADU"),
         {"Sub-Total Inward Value: ₹1500.00", "CGST (Inward Central Split): ₹135.00",
          "SGST (Inward State Split): ₹135.00", "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        {"across states",
         "INDIAN_GST",
         true,
         QVariant("KERALA"),
         {"Sub-Total Inward Value: ₹1500.00", "IGST (Inward Interstate Total): ₹270.00",
          "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        {"walk-in",
         "INDIAN_GST",
         true,
         std::nullopt,
         {"Sub-Total Inward Value: ₹1500.00", "CGST (Inward Central Split): ₹135.00",
          "SGST (Inward State Split): ₹135.00", "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        {"a stored state in lower case with blanks",
         "INDIAN_GST",
         true,
         QVariant(" tamil nadu "),
         {"Sub-Total Inward Value: ₹1500.00", "CGST (Inward Central Split): ₹135.00",
          "SGST (Inward State Split): ₹135.00", "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        {"an emptied state is not the company's",
         "INDIAN_GST",
         true,
         QVariant(""),
         {"Sub-Total Inward Value: ₹1500.00", "IGST (Inward Interstate Total): ₹270.00",
          "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        // One tax by the regime's name, at the rate the lines charge.
        {"US sales tax",
         "US_SALES_TAX",
         true,
         QVariant("KERALA"),
         {"Sub-Total Inward Value: ₹1500.00", "Purchase Input Sales Tax (18%): ₹270.00",
          "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        {"UAE VAT",
         "UAE_VAT",
         true,
         QVariant("KERALA"),
         {"Sub-Total Inward Value: ₹1500.00", "Purchase Input VAT (18%): ₹270.00",
          "GRAND TOTAL BILL VALUE: ₹1770.00"}},
        {"tax switched off", "INDIAN_GST", false, QVariant("KERALA"), {"GRAND TOTAL BILL VALUE: ₹1500.00"}},
    };
    company();
    storeProduct("BOLT", 50.0, 0);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Dropping the navigator deletes the previous case's screen, so each case opens a fresh
        // screen that reads the profile just written.
        m_navigator.reset();
        db().execute("UPDATE company_profile SET tax_regime = ?, tax_enabled = ?",
                     {c.regime, c.taxEnabled ? 1 : 0});
        // Each case with a state gets its own supplier, named RAVI 1, RAVI 2 and so on, so no name
        // repeats; walk-in cases add no supplier.
        const std::optional<qint64> code =
            c.supplierState
                ? std::optional<qint64>(supplier("RAVI " + QString::number(++n), *c.supplierState))
                : std::nullopt;
        openScreen();
        // The cart is filled before the supplier is picked, so the totals shown must follow the
        // pick that comes afterwards.
        addToCart("BOLT", "30", "50");
        if (code)
            pickSupplier(*code);
        // Only rows whose Row widget is shown are read, followed by the grand total, so a hidden
        // tax row drops out of the list.
        EXPECT_EQ(totalsShown(), c.shown);
    }
}

TEST_F(PurchaseScreenTest, WithoutTaxEnabledInTheProfileNoTaxRowShows) {
    company();
    // A NULL flag, and not only 0, leaves tax off: 3 × 10 gives 30.00 with neither tax rows nor a
    // subtotal row.
    db().execute("UPDATE company_profile SET tax_enabled = NULL");
    storeProduct("BOLT", 10.0, 0);
    openScreen();
    addToCart("BOLT", "3", "10");
    EXPECT_FALSE(m_screen->isTaxEnabled());
    EXPECT_EQ(totalsShown(), QStringList{"GRAND TOTAL BILL VALUE: ₹30.00"});
}

TEST_F(PurchaseScreenTest, TheChipsAndTheCardMoveBetweenWalkInCashBankAndSupplierCredit) {
    // The bank name given to the company here is what the card shows in UPI mode.
    company({.bankName = "CITY BANK"});
    const qint64 ravi = supplier("RAVI", "TAMIL NADU");
    openScreen();

    m_driver.click("purchaseModeCREDIT"); // disabled without a supplier
    EXPECT_EQ(m_screen->paymentMode(), "CASH");
    m_driver.click("purchaseModeUPI");
    EXPECT_EQ(m_screen->paymentMode(), "UPI");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "CITY BANK");
    EXPECT_EQ(m_driver.named<QWidget>("purchaseSupplierCard")->property("accent").toString(), "purple");
    EXPECT_EQ(m_driver.named<QWidget>("purchaseSupplierCardIcon")->property("symbol").toString(), "bank");
    // In UPI mode the card only tells where the money goes.
    m_driver.click("purchaseSupplierCard");
    EXPECT_EQ(toastText(), "UPI Transactions are linked to the Default Bank Account");
    EXPECT_TRUE(SupplierPickerDialog::testHook().asked().isEmpty());

    m_driver.click("purchaseModeCASH");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Walk-in / Immediate Purchase");
    EXPECT_EQ(m_driver.named<QWidget>("purchaseSupplierCard")->property("accent").toString(), "grey");
    EXPECT_EQ(m_driver.named<QWidget>("purchaseSupplierCardIcon")->property("symbol").toString(),
              "magnifier");

    // Picking a supplier offers only supplier accounts, here just RAVI, and switches the mode to
    // CREDIT with the other chips disabled.
    pickSupplier(ravi);
    EXPECT_EQ(SupplierPickerDialog::testHook().asked().last().offered, QList<qint64>{ravi});
    EXPECT_EQ(m_screen->selectedPartyCode(), ravi);
    EXPECT_EQ(m_screen->paymentMode(), "CREDIT");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "RAVI [SUPPLIER]");
    EXPECT_EQ(enabledChips(), QStringList{"CREDIT"});
    EXPECT_TRUE(m_driver.named<QPushButton>("purchaseModeCREDIT")->isChecked());
    // CASH is disabled by now, so this click leaves the mode at CREDIT.
    m_driver.click("purchaseModeCASH");
    EXPECT_EQ(m_screen->paymentMode(), "CREDIT");

    // Closing the picker changes nothing; its reset goes back to walk-in cash.
    m_driver.click("purchaseSupplierCard");
    EXPECT_EQ(m_screen->selectedPartyCode(), ravi);
    SupplierPickerDialog::testHook().answerNext({.kind = SupplierPick::Kind::Reset});
    m_driver.click("purchaseSupplierCard");
    EXPECT_EQ(m_screen->selectedPartyCode(), std::nullopt);
    EXPECT_EQ(m_screen->paymentMode(), "CASH");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Walk-in / Immediate Purchase");
    EXPECT_EQ(enabledChips(), QStringList({"CASH", "UPI"}));
}

TEST_F(PurchaseScreenTest, WithoutABankAccountUpiReadsTheDefaultBankLedger) {
    company();
    // The company's bank account becomes a plain asset: no "BANK" account is left.
    db().execute("UPDATE chart_of_accounts SET account_type = 'GENERAL' WHERE code = 1002");
    openScreen();
    m_driver.click("purchaseModeUPI");
    // When no account of type BANK exists, the card falls back to this fixed label.
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Default Bank Ledger");
}

TEST_F(PurchaseScreenTest, ThePickerSearchesSuppliersAndPicksOrResets) {
    company();
    // Meena Traders has no stored state; the dialog's third argument fills one in for its detail
    // line.
    const QList<QVariantMap> suppliers = {
        {{"code", qint64(200001)},
         {"name", "RAVI DISTRIBUTORS"},
         {"phone", "9840012345"},
         {"state_region", "KERALA"},
         {"account_type", "SUPPLIER"}},
        {{"code", qint64(200002)},
         {"name", "Meena Traders"},
         {"phone", "044-2233"},
         {"state_region", QVariant()},
         {"account_type", "SUPPLIER"}},
    };
    const struct {
        const char* typed;
        QStringList listed;
    } cases[] = {{"", {"RAVI DISTRIBUTORS", "Meena Traders"}},
                 {"0012", {"RAVI DISTRIBUTORS"}},
                 {"-22", {"Meena Traders"}},
                 {"KeRa", {"RAVI DISTRIBUTORS"}},
                 {"meena", {"Meena Traders"}},
                 {" TRADERS ", {"Meena Traders"}},
                 {"tamil", {}}};
    SupplierPickerDialog dialog(nullptr, suppliers, "TAMIL NADU");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ui::ScreenDriver driver(&dialog);
    auto* list = driver.named<QListView>("supplierPickerList");
    EXPECT_EQ(driver.textOf("dialogTitle"), "Link Account Profile Head");
    EXPECT_EQ(driver.named<QLineEdit>("supplierPickerSearch")->placeholderText(), "Search Name or Phone...");
    EXPECT_EQ(driver.textOf("supplierPickerReset"), "RESET TO IMMEDIATE SPOT CASH BUY");
    // Matching covers the name, the phone and the stored state, ignoring case and surrounding
    // blanks. It does not cover the filled-in state, so tamil finds nothing even though Meena's
    // detail reads TAMIL NADU.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        driver.type("supplierPickerSearch", c.typed);
        QStringList listed;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            listed << list->model()->index(r, 0).data().toString();
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(driver.textOf("supplierPickerEmpty"), "No matching accounts profiles found.");
        // The empty notice keeps the same text throughout; only its visibility follows the list.
        EXPECT_EQ(driver.named<QWidget>("supplierPickerEmpty")->isVisibleTo(&dialog), c.listed.isEmpty());
    }
    driver.type("supplierPickerSearch", "");
    EXPECT_EQ(list->model()->index(0, 0).data(SupplierPickerModel::DetailRole).toString(),
              "State: KERALA | SUPPLIER");
    EXPECT_EQ(list->model()->index(1, 0).data(SupplierPickerModel::DetailRole).toString(),
              "State: TAMIL NADU | SUPPLIER");

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A click on row 1 picks Meena Traders and records its code in the outcome.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(dialog.outcome().kind, SupplierPick::Kind::Picked);
    EXPECT_EQ(dialog.outcome().supplier.value("code").toLongLong(), 200002);

    SupplierPickerDialog other(nullptr, suppliers, "TAMIL NADU");
    ui::ScreenDriver otherDriver(&other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Reset also ends the dialog as accepted, so a caller can tell a reset from a pick only by the
    // outcome's kind.
    otherDriver.click("supplierPickerReset");
    EXPECT_EQ(other.outcome().kind, SupplierPick::Kind::Reset);
    EXPECT_EQ(other.result(), QDialog::Accepted);
}

TEST_F(PurchaseScreenTest, ThePickedDaysReplaceTheDatesAtMidnightAndADismissalChangesNothing) {
    company();
    openScreen();
    // m_answers supplies the date picker's reply; a click with no queued pick is dismissed, as the
    // voucher-date click below is.
    m_answers.pickNext(QDate(2026, 11, 3));
    m_driver.click("purchaseBillDate");
    // The picked day replaces the time as well, so the bill date lands at midnight.
    EXPECT_EQ(m_screen->billDate(), QDateTime(QDate(2026, 11, 3), QTime(0, 0)));
    EXPECT_EQ(m_driver.textOf("purchaseBillDate"), "Bill Date: 03/11/2026");
    m_driver.click("purchaseVoucherDate"); // dismissed
    // The dismissed pick keeps the opening clock's time, milliseconds included.
    EXPECT_EQ(m_screen->voucherDate(), QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5, 123)));
    m_answers.pickNext(QDate(2026, 12, 1));
    m_driver.click("purchaseVoucherDate");
    EXPECT_EQ(m_driver.textOf("purchaseVoucherDate"), "Voucher Date: 01/12/2026");
    // There are three asks: the bill date, the dismissed voucher date and the picked voucher date.
    // Each one gets the same allowed range.
    ASSERT_EQ(m_answers.datePicksAsked().size(), 3);
    for (const DatePickRequest& r : m_answers.datePicksAsked()) {
        EXPECT_EQ(r.first, QDate(2000, 1, 1));
        EXPECT_EQ(r.last, QDate(2101, 1, 1));
    }
    // The first ask opens on the fixed clock's date.
    EXPECT_EQ(m_answers.datePicksAsked().at(0).initial, QDate(2026, 12, 15));
}

TEST_F(PurchaseScreenTest, AFailedOpeningLoadShowsItsTextWithRetryAndTheRetryLoads) {
    company();
    storeProduct("BOLT", 10.0, 3);
    // The progress handler returns non-zero for every statement, so each one is interrupted and
    // the opening load fails with SQLite's text for an interrupted statement.
    failStatements(false);
    openScreen();
    // Lifting the failure right after opening leaves the screen in its failed state until Retry is
    // clicked.
    stopFailingStatements();
    EXPECT_TRUE(m_screen->isLoading());
    EXPECT_TRUE(m_driver.isShown("purchaseRetryButton"));
    EXPECT_EQ(m_driver.textOf("purchaseFailureText"), "interrupted");
    EXPECT_FALSE(m_driver.isShown("purchaseCatalogList"));
    int failures = 0;
    // Exactly one matching console line is expected, so the failure is logged only once.
    for (const QString& line : consoleLines())
        failures += line.startsWith("Purchase entry load failed: interrupted") ? 1 : 0;
    EXPECT_EQ(failures, 1) << consoleLines().join('\n').toStdString();
    // Retry runs the load again with statements working, so the catalogue replaces the failure
    // text.
    m_driver.click("purchaseRetryButton");
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_TRUE(m_driver.isShown("purchaseCatalogList"));
    EXPECT_EQ(listedNames(), QStringList{"BOLT"});
}

TEST_F(PurchaseScreenTest, AMissingNumberSequenceShowsTheFirstNumberAndSaysSoOnTheConsole) {
    company();
    // Without the sequence table, the number preview falls back to the first number instead of
    // failing the load.
    db().execute("DROP TABLE voucher_sequences");
    openScreen();
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_EQ(m_driver.textOf("purchaseVoucherNumber"), "PUR/26-27/0001");
    // The console line carries SQLite's error text after its prefix and must appear exactly once.
    const QStringList lines =
        consoleLines().filter("Sequence preview query bypassed or missing method declaration: ");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains("no such table: voucher_sequences")) << lines.first().toStdString();
}

} // namespace
