// The return note screens driven as an operator would, up to the posting: the accounts each kind
// offers and their search, what an account pick sets, the reference pick with each line's cap and
// its steppers, the tax flag's three labels, and loads and picks that fail.
#include "presentation/returns/return_screen_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

using namespace testing_support;

namespace {

// Adds to the shared return-screen fixture a way to open either kind of note and to add chart
// accounts with any type text.
class ReturnNoteScreenTest : public ReturnScreenTest {
protected:
    // A debit note is opened on the purchase-return screen, and any other kind on the sales-return
    // screen.
    ReturnNoteScreen& openKind(returns::NoteKind kind) {
        if (kind == returns::NoteKind::Debit)
            return open<PurchaseReturnScreen>();
        return open<SalesReturnScreen>();
    }

    // Every account added here sits under the LIABILITIES header. Only its type text decides
    // whether a note kind offers it.
    void addAccount(qint64 code, const QString& name, const QVariant& type) {
        db().execute(
            "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (?, ?, ?, ?)",
            {code, name, "LIABILITIES", type});
    }
};

// The added accounts test the filter: a creditor typed in small letters with blanks, a plain
// debtor, and RENT, which no kind should list.
TEST_F(ReturnNoteScreenTest, EachKindOffersItsPartiesWithCashAndBankInChartOrder) {
    company();
    addAccount(200050, "OLD CREDITOR", " sundry_creditors ");
    addAccount(100050, "OLD DEBTOR", "SUNDRY_DEBTORS");
    addAccount(5050, "RENT", "GENERAL_EXPENSE");
    struct Case {
        returns::NoteKind kind;
        QList<qint64> expected; // by parent header, then name
    };
    // Both kinds begin with 1002 then 1001. The debit note adds the creditors and the credit note
    // adds the debtors, and RENT appears in neither.
    const QList<Case> cases = {
        {returns::NoteKind::Debit, {1002, 1001, 200050, m_supplier}},
        {returns::NoteKind::Credit, {1002, 1001, m_customer, 100050}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ReturnNoteScreen& screen = openKind(c.kind);
        // By the time `open` returns, the load has finished and the lists can be read.
        EXPECT_FALSE(screen.isLoading());
        QList<qint64> eligible;
        for (const QVariantMap& a : screen.eligibleAccounts())
            eligible << a["code"].toLongLong();
        EXPECT_EQ(eligible, c.expected);
        // The visible list must match the screen's own eligible set, in the same order.
        EXPECT_EQ(shownCodes(), c.expected);
        EXPECT_EQ(text("returnDocumentsPrompt"), "Please select an account entry first.");
        EXPECT_EQ(text("returnEntity"), "ENTITY: None Selected");
        EXPECT_EQ(text("returnMode"), "MODE: CASH");
        // Posting stays off until an account and a document are picked.
        EXPECT_FALSE(m_driver.named<QPushButton>("returnPostButton")->isEnabled());
    }
}

TEST_F(ReturnNoteScreenTest, TheSearchMatchesNameOrCodeOnEveryChange) {
    company();
    open<PurchaseReturnScreen>();
    struct Case {
        QString query;
        QList<qint64> expected;
    };
    // The queries run in this order on one screen, and the last one, empty, must restore every
    // eligible account.
    const QList<Case> cases = {
        {"100", {1002, 1001}},   // the codes 1001 and 1002
        {"  CASH ", {1001}},     // "Cash-in-Hand", whatever the case and blanks
        {"ravi", {m_supplier}},  // the name
        {"20000", {m_supplier}}, // part of the code 200001
        {"nobody", {}},          {"", {1002, 1001, m_supplier}}, // cleared: every eligible account again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        // Each `type` replaces the search text, and the list refilters on every change.
        m_driver.type("returnSearch", c.query);
        EXPECT_EQ(shownCodes(), c.expected);
    }
}

TEST_F(ReturnNoteScreenTest, AnAccountPickSetsTheModeTheRefundAccountAndItsDocuments) {
    company();
    const qint64 onCredit = purchase({{m_widget, 4, 100.0}});
    // This purchase is made on account 1001 with bill "SB-2", so it is listed under the cash
    // account and not under the supplier.
    const qint64 inCash = purchase({{m_gadget, 3, 10.0}}, 1001, "SB-2");
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    struct Case {
        qint64 account;
        QString mode;
        qint64 refund;
        QList<qint64> documents;
    };
    // In this order: the supplier keeps the refund account the bank pick left.
    const QList<Case> cases = {
        {1002, "CASH", 1002, {}},
        {m_supplier, "CREDIT", 1002, {onCredit}},
        {1001, "CASH", 1001, {inCash}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // The picks run on one screen in table order. The supplier, having no refund account of
        // its own here, keeps 1002 from the previous pick.
        ASSERT_TRUE(pickAccount(c.account));
        EXPECT_EQ(screen.selectedAccount()->value("code").toLongLong(), c.account);
        EXPECT_EQ(screen.paymentMode(), c.mode);
        EXPECT_EQ(text("returnMode"), "MODE: " + c.mode);
        EXPECT_EQ(screen.refundAccountCode(), c.refund);
        EXPECT_EQ(shownDocuments(), c.documents);
        // An account with no documents shows the purchase prompt in place of an empty list.
        if (c.documents.isEmpty()) {
            EXPECT_TRUE(shown("returnDocumentsPrompt"));
            EXPECT_EQ(text("returnDocumentsPrompt"),
                      "No historical purchase invoices found matching this profile reference.");
        }
    }
    // The last pick in the table was 1001, so its name is what remains in the entity line.
    EXPECT_EQ(text("returnEntity"), "ENTITY: Cash-in-Hand");
}

TEST_F(ReturnNoteScreenTest, TheCapCountsEarlierNotesAndTheSteppersStopAtItAndAtZero) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}, {m_gadget, 3, 20.0}});
    // An earlier note took back 4 widgets.
    DatabaseHelper::instance().executePurchaseReturnAndSubtractStock(bought, "CASH", "earlier",
                                                                     {QVariantMap{{"id", m_widget},
                                                                                  {"name", "WIDGET"},
                                                                                  {"qty", 4.0},
                                                                                  {"purchase_price", 100.0},
                                                                                  {"tax_percent", 0.0}}},
                                                                     1001, 400.0, 0.0, m_supplier, {});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    ASSERT_TRUE(pickAccount(m_supplier));
    // The console is cleared so that only the lines written by the document pick are compared.
    clearConsole();
    ASSERT_TRUE(pickDocument(bought));
    EXPECT_EQ(consoleLines(),
              (QStringList{QString(60, '-'), "[UI Populate Debug] Unpacking Reference Invoice ID: #" +
                                                 QString::number(bought)}));
    ASSERT_EQ(screen.returnLines().size(), 2);
    EXPECT_EQ(screen.returnLines()[0].maxAllowedQty, 6);
    EXPECT_EQ(screen.returnLines()[1].maxAllowedQty, 3);
    auto* model = m_driver.named<QListView>("returnLines")->model();
    // The cap text shows the line's returnable quantity and its tax rate: 6 and 18% for the
    // widget, 3 and 5% for the gadget.
    EXPECT_EQ(model->index(0, 0).data(ReturnLinesModel::CapRole).toString(), "Cap: 6 | Tax: 18.0%");
    EXPECT_EQ(model->index(1, 0).data(ReturnLinesModel::CapRole).toString(), "Cap: 3 | Tax: 5.0%");
    EXPECT_EQ(text("returnNotes"), "Return Ref Inward: " + numberOf(bought));

    // Eight steps up stop at the cap of 6. That gives 6 × 100 = 600, plus 18% = 108, for a total
    // of 708.
    step(0, +1, 8);
    EXPECT_EQ(screen.returnLines()[0].qty, 6);
    EXPECT_EQ(model->index(0, 0).data(ReturnLinesModel::AmountRole).toString(), "₹600.00");
    EXPECT_EQ(text("returnSubtotal"), "₹600.00");
    EXPECT_EQ(text("returnTaxPool"), "₹108.00");
    EXPECT_EQ(text("returnGrandTotal"), "₹708.00");
    // Two steps down leave 4, and six more stop at 0 rather than going negative.
    step(0, -1, 2);
    EXPECT_EQ(screen.returnLines()[0].qty, 4);
    step(0, -1, 6);
    EXPECT_EQ(screen.returnLines()[0].qty, 0);
    EXPECT_EQ(text("returnGrandTotal"), "₹0.00");
    // Posting stays enabled even with every quantity back at zero.
    EXPECT_TRUE(m_driver.named<QPushButton>("returnPostButton")->isEnabled());
}

TEST_F(ReturnNoteScreenTest, ADocumentReturnedInFullStaysListedAndShowsNoRows) {
    company();
    const qint64 sold = sale({{m_widget, 2, 50.0}});
    // The whole sale of 2 widgets is returned beforehand, so nothing on it is returnable any more.
    DatabaseHelper::instance().executeSalesReturnAndAddStock(sold, "CASH", "earlier",
                                                             {QVariantMap{{"id", m_widget},
                                                                          {"name", "WIDGET"},
                                                                          {"qty", 2.0},
                                                                          {"selling_price", 50.0},
                                                                          {"tax_percent", 0.0}}},
                                                             1001, 100.0, 0.0, m_customer, {});
    ReturnNoteScreen& screen = open<SalesReturnScreen>();
    ASSERT_TRUE(pickAccount(m_customer));
    // The fully returned sale is still offered in the document list.
    EXPECT_EQ(shownDocuments(), QList<qint64>{sold});
    EXPECT_EQ(text("returnLinesPrompt"),
              "Select a specific reference invoice header\nto unpack returnable line items.");
    ASSERT_TRUE(pickDocument(sold));
    EXPECT_TRUE(screen.selectedInvoice().has_value());
    // Picking it selects the document but unpacks no lines, while the header row is shown.
    EXPECT_TRUE(screen.returnLines().isEmpty());
    EXPECT_TRUE(shown("returnHead0"));
    EXPECT_EQ(text("returnHead3"), "CREDIT");
    EXPECT_FALSE(shown("returnLinesPrompt"));
}

TEST_F(ReturnNoteScreenTest, AnotherAccountDropsTheDocumentAndItsLinesButKeepsTheNotes) {
    company();
    const qint64 bought = purchase({{m_widget, 5, 100.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    ASSERT_TRUE(pickAccount(m_supplier));
    ASSERT_TRUE(pickDocument(bought));
    // Two widgets are stepped in first, so that the account switch has lines and a total to drop.
    step(0, +1, 2);
    ASSERT_TRUE(pickAccount(1001));
    EXPECT_FALSE(screen.selectedInvoice().has_value());
    EXPECT_TRUE(screen.returnLines().isEmpty());
    EXPECT_TRUE(shown("returnLinesPrompt"));
    // The reference note text survives the account switch, while the document, lines and totals
    // are cleared.
    EXPECT_EQ(text("returnNotes"), "Return Ref Inward: " + numberOf(bought));
    EXPECT_EQ(text("returnGrandTotal"), "₹0.00");
    EXPECT_FALSE(m_driver.named<QPushButton>("returnPostButton")->isEnabled());
}

TEST_F(ReturnNoteScreenTest, TheTaxFlagDecidesThePoolAndTheGrandTotalsLabel) {
    struct Case {
        const char* name;
        std::optional<QVariant> taxEnabled; // none: no profile row at all
        returns::NoteKind kind;
        bool pool;
        QString label;
        QString grand;
    };
    // The values 1 and 2 both turn the pool on, while 0, NULL and a missing profile row turn it
    // off. With the pool on, 2 widgets give 200 + 36 = 236; with it off, the grand total is the
    // 200 subtotal.
    const QList<Case> cases = {
        {"on", 1, returns::NoteKind::Debit, true, "TOTAL DEBIT NOTE VALUE", "₹236.00"},
        {"2", 2, returns::NoteKind::Debit, true, "TOTAL DEBIT NOTE VALUE", "₹236.00"},
        {"NULL", QVariant(), returns::NoteKind::Debit, false, "TOTAL RETURN VALUE", "₹200.00"},
        {"no profile", std::nullopt, returns::NoteKind::Debit, false, "TOTAL RETURN VALUE", "₹200.00"},
        {"off", 0, returns::NoteKind::Debit, false, "TOTAL RETURN VALUE", "₹200.00"},
        {"on, credit note", 1, returns::NoteKind::Credit, true, "TOTAL CREDIT NOTE VALUE", "₹236.00"},
        {"off, credit note", 0, returns::NoteKind::Credit, false, "TOTAL RETURN VALUE", "₹200.00"},
    };
    company();
    const qint64 bought = purchase({{m_widget, 5, 100.0}});
    const qint64 sold = sale({{m_widget, 5, 100.0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is written before the screen opens, because the screen reads it when it opens.
        if (c.taxEnabled)
            db().execute("UPDATE company_profile SET tax_enabled = ?", {*c.taxEnabled});
        ReturnNoteScreen* screen = nullptr;
        // For the "no profile" case, the row is copied to a temp table and deleted only while the
        // screen opens. It is put back straight after so that the later picks and cases still find
        // a profile.
        if (!c.taxEnabled) {
            db().execute("CREATE TEMP TABLE kept AS SELECT * FROM company_profile");
            db().execute("DELETE FROM company_profile");
        }
        screen = &openKind(c.kind);
        if (!c.taxEnabled) {
            db().execute("INSERT INTO company_profile SELECT * FROM kept");
            db().execute("DROP TABLE kept");
        }
        // This is checked after the row is restored, so it shows what the screen read at opening.
        EXPECT_EQ(screen->isTaxEnabled(), c.pool);
        const bool debit = c.kind == returns::NoteKind::Debit;
        ASSERT_TRUE(pickAccount(debit ? m_supplier : m_customer));
        ASSERT_TRUE(pickDocument(debit ? bought : sold));
        step(0, +1, 2);
        EXPECT_EQ(shown("returnTaxPoolCaption"), c.pool);
        EXPECT_EQ(text("returnGrandLabel"), c.label);
        EXPECT_EQ(text("returnSubtotal"), "₹200.00");
        EXPECT_EQ(text("returnGrandTotal"), c.grand);
        // The lines still show their rate.
        EXPECT_EQ(
            m_driver.named<QListView>("returnLines")->model()->index(0, 0).data(ReturnLinesModel::CapRole),
            "Cap: 5 | Tax: 18.0%");
    }
}

TEST_F(ReturnNoteScreenTest, ALineWithoutTaxRateShowsAndCountsEighteenPercent) {
    company();
    const qint64 bought = purchase({{m_gadget, 3, 100.0}});
    // The stored rate is cleared, so the line must fall back to 18%: 1 × 100 gives 18 of tax and a
    // total of 118.
    db().execute("UPDATE inventory_voucher_items SET tax_rate = NULL WHERE voucher_id = ?", {bought});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    ASSERT_TRUE(pickAccount(m_supplier));
    ASSERT_TRUE(pickDocument(bought));
    ASSERT_EQ(screen.returnLines().size(), 1);
    EXPECT_EQ(m_driver.named<QListView>("returnLines")->model()->index(0, 0).data(ReturnLinesModel::CapRole),
              "Cap: 3 | Tax: 18.0%");
    step(0, +1);
    EXPECT_EQ(text("returnTaxPool"), "₹18.00");
    EXPECT_EQ(text("returnGrandTotal"), "₹118.00");
}

TEST_F(ReturnNoteScreenTest, AFailedLoadWritesItsLineAndLeavesEmptyColumnsThatStillWork) {
    company();
    // The voucher table is renamed only while the screen opens, so its load fails. It is restored
    // at once.
    db().execute("ALTER TABLE inventory_vouchers RENAME TO inventory_vouchers_away");
    ReturnNoteScreen& screen = open<SalesReturnScreen>();
    db().execute("ALTER TABLE inventory_vouchers_away RENAME TO inventory_vouchers");
    EXPECT_FALSE(screen.isLoading());
    // A failed load still leaves the tax flag on and no accounts listed.
    EXPECT_TRUE(screen.isTaxEnabled());
    EXPECT_TRUE(shownCodes().isEmpty());
    ASSERT_FALSE(consoleLines().isEmpty());
    // The console's last line reports the load failure with the database's own message.
    EXPECT_TRUE(
        consoleLines().last().startsWith("Return Bootstrap Exception: no such table: inventory_vouchers"))
        << consoleLines().last().toStdString();
    // Searching the empty list must still work and still show nothing.
    m_driver.type("returnSearch", "cash");
    EXPECT_TRUE(shownCodes().isEmpty());
}

TEST_F(ReturnNoteScreenTest, AFailedReferencePickKeepsThePreviousDocumentItsLinesAndNotes) {
    company();
    const qint64 first = purchase({{m_widget, 5, 100.0}});
    const qint64 second = purchase({{m_gadget, 2, 10.0}}, std::nullopt, "SB-2");
    for (const returns::NoteKind kind : {returns::NoteKind::Debit, returns::NoteKind::Credit}) {
        SCOPED_TRACE(int(kind));
        const bool debit = kind == returns::NoteKind::Debit;
        // The debit note uses the two purchases made above, while the credit note makes its two
        // sales here, one per loop pass.
        const qint64 a = debit ? first : sale({{m_widget, 2, 50.0}});
        const qint64 b = debit ? second : sale({{m_gadget, 1, 50.0}});
        ReturnNoteScreen& screen = openKind(kind);
        ASSERT_TRUE(pickAccount(debit ? m_supplier : m_customer));
        ASSERT_TRUE(pickDocument(a));
        // A quantity of 1 on the first document is what must survive the failed second pick.
        step(0, +1);
        // Hiding the items table makes only the second document's unpacking fail.
        db().execute("ALTER TABLE inventory_voucher_items RENAME TO items_away");
        clearConsole();
        ASSERT_TRUE(pickDocument(b));
        db().execute("ALTER TABLE items_away RENAME TO inventory_voucher_items");
        EXPECT_FALSE(screen.isLoading());
        EXPECT_EQ(screen.selectedInvoice()->value("id").toLongLong(), a);
        ASSERT_EQ(screen.returnLines().size(), 1);
        EXPECT_EQ(screen.returnLines()[0].qty, 1);
        EXPECT_EQ(text("returnNotes"), "Return Ref Inward: " + numberOf(a));
        // The debit note writes one error line; the credit note writes that line plus a
        // "Stacktrace: " line.
        ASSERT_EQ(consoleLines().size(), debit ? 1 : 2);
        EXPECT_TRUE(consoleLines()[0].startsWith(
            "Error population line sets: no such table: inventory_voucher_items"))
            << consoleLines()[0].toStdString();
        if (!debit) {
            EXPECT_TRUE(consoleLines()[1].startsWith("Stacktrace: ")) << consoleLines()[1].toStdString();
        }
    }
}

// From the keyboard: Down from the search goes into the accounts, Down moves on, Enter picks the
// row as a click does and moves on to the documents; there Enter picks the reference and unpacks its lines;
// Enter in a search that lists one account picks it.
TEST_F(ReturnNoteScreenTest, DownAndEnterPickTheAccountAndTheDocumentAsAClickDoes) {
    // The supplier and customer each have exactly one document, so the document list holds a
    // single row.
    company();
    const qint64 bought = purchase({{m_widget, 4, 100.0}});
    const qint64 sold = sale({{m_widget, 2, 150.0}});
    struct Case {
        returns::NoteKind kind;
        qint64 party;
        QString search; // what lists the party alone
        qint64 document;
    };
    const QList<Case> cases = {{returns::NoteKind::Debit, m_supplier, "RAVI", bought},
                               {returns::NoteKind::Credit, m_customer, "MEENA", sold}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ReturnNoteScreen& screen = openKind(c.kind);
        m_driver.activate();
        ASSERT_EQ(m_driver.focused(), m_driver.named("returnSearch"));
        auto* accounts = m_driver.named<QListView>("returnAccounts");
        m_driver.press(Qt::Key_Down);
        ASSERT_EQ(m_driver.focused(), accounts);
        EXPECT_EQ(accounts->currentIndex().row(), 0);
        // The party's row is found in the shown list; cash and bank come before it, so the row is
        // after the first.
        const qsizetype partyRow = shownCodes().indexOf(c.party);
        ASSERT_GT(partyRow, 0);
        for (qsizetype i = 0; i < partyRow; ++i)
            m_driver.press(Qt::Key_Down);
        EXPECT_EQ(accounts->currentIndex().row(), partyRow);
        // Moving the current row with Down does not pick the account; only Enter does.
        EXPECT_FALSE(screen.selectedAccount());
        m_driver.press(Qt::Key_Return);
        ASSERT_TRUE(screen.selectedAccount());
        EXPECT_EQ(screen.selectedAccount()->value("code").toLongLong(), c.party);
        ASSERT_EQ(shownDocuments(), QList<qint64>{c.document});

        // The pick moves on to the next step: the account's documents, on the first of them.
        auto* documents = m_driver.named<QListView>("returnDocuments");
        ASSERT_EQ(m_driver.focused(), documents);
        EXPECT_EQ(documents->currentIndex().row(), 0);
        // With a single document, Down stays on row 0, so Enter picks that document.
        m_driver.press(Qt::Key_Down);
        m_driver.press(Qt::Key_Return);
        ASSERT_TRUE(screen.selectedInvoice());
        EXPECT_EQ(screen.selectedInvoice()->value("id").toLongLong(), c.document);
        EXPECT_EQ(screen.returnLines().size(), 1);

        // NEW RETURN's state again: the search that lists one account takes it on Enter.
        openKind(c.kind);
        // After reopening, the screen must take key focus again before typing.
        m_driver.activate();
        m_driver.type("returnSearch", c.search);
        ASSERT_EQ(shownCodes(), QList<qint64>{c.party});
        // Focus is put back on the search so that Enter reaches it and not the list.
        m_driver.named("returnSearch")->setFocus(Qt::TabFocusReason);
        m_driver.press(Qt::Key_Return);
        // The screen is read through the fixture's `m_screen`, because the reference from
        // reopening was not kept.
        ASSERT_TRUE(m_screen->selectedAccount());
        EXPECT_EQ(m_screen->selectedAccount()->value("code").toLongLong(), c.party);
    }
}

// A whole note from the keys: the search that lists one account takes it and moves on to its
// documents, Enter there unpacks the lines and moves on to them; + and - step the current line, a
// digit opens its quantity for typing (a number beyond the cap is not taken), Up and Down step it
// there, Enter keeps it, and Ctrl+S posts what the keys set.
TEST_F(ReturnNoteScreenTest, ANoteOfEachKindIsMadeAndPostedByKeysAlone) {
    // The widget line's cap is 4 on both documents, which the typed 9 and the Up steps rely on.
    company();
    const qint64 bought = purchase({{m_widget, 4, 100.0}, {m_gadget, 3, 20.0}});
    const qint64 sold = sale({{m_widget, 4, 150.0}, {m_gadget, 3, 30.0}});
    struct Case {
        returns::NoteKind kind;
        QString search;
        qint64 document;
        QString multiplier; // the stock direction of the note's lines
    };
    const QList<Case> cases = {{returns::NoteKind::Debit, "RAVI", bought, "-1"},
                               {returns::NoteKind::Credit, "MEENA", sold, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ReturnNoteScreen& screen = openKind(c.kind);
        m_driver.activate();
        QTest::keyClicks(m_driver.focused(), c.search);
        m_driver.press(Qt::Key_Return);
        ASSERT_TRUE(screen.selectedAccount());
        ASSERT_EQ(m_driver.focused(), m_driver.named("returnDocuments"));
        m_driver.press(Qt::Key_Return);
        ASSERT_TRUE(screen.selectedInvoice());
        EXPECT_EQ(screen.selectedInvoice()->value("id").toLongLong(), c.document);
        auto* lines = m_driver.named<QListView>("returnLines");
        ASSERT_EQ(m_driver.focused(), lines);
        ASSERT_EQ(lines->currentIndex().row(), 0);
        const auto qty = [&screen](int row) { return screen.returnLines().at(row).qty; };
        // Enter in the quantity keeps it and gives the keys back to the lines once the box closes.
        const auto enterQuantity = [this, lines] {
            m_driver.press(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.focused() == lines; }));
        };

        // Plus twice gives 2 and Minus once gives 1, all without opening the editor.
        m_driver.press(Qt::Key_Plus);
        m_driver.press(Qt::Key_Plus);
        EXPECT_EQ(qty(0), 2);
        m_driver.press(Qt::Key_Minus);
        EXPECT_EQ(qty(0), 1);
        // Typed over: 9 is beyond the cap of 4 and is not taken, 3 is.
        QTest::keyClicks(m_driver.focused(), "9");
        enterQuantity();
        EXPECT_EQ(qty(0), 1);
        QTest::keyClicks(m_driver.focused(), "3");
        ASSERT_EQ(m_driver.focused()->objectName(), "returnQtyEditor");
        // Typing 3 then Up twice stops at the cap: 3 becomes 4, and the second Up stays at 4.
        m_driver.press(Qt::Key_Up);
        m_driver.press(Qt::Key_Up);
        enterQuantity();
        EXPECT_EQ(qty(0), 4);
        // The second line: chosen with Down, opened with Enter and stepped there.
        m_driver.press(Qt::Key_Down);
        EXPECT_EQ(lines->currentIndex().row(), 1);
        // Enter on the gadget line opens its editor. Two Plus presses and one Down there end at 1,
        // as asserted.
        m_driver.press(Qt::Key_Return);
        m_driver.press(Qt::Key_Plus);
        m_driver.press(Qt::Key_Plus);
        m_driver.press(Qt::Key_Down);
        enterQuantity();
        EXPECT_EQ(qty(1), 1);
        EXPECT_EQ(qty(0), 4);

        // Ctrl+S posts straight from the lines, with no click on the post button.
        m_driver.press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(screen.isPosted());
        ASSERT_TRUE(screen.postedNote());
        // The locked note leaves the keys on its next step, PRINT.
        ASSERT_NE(m_driver.focused(), nullptr);
        EXPECT_EQ(m_driver.focused()->objectName(), "returnPrintButton");
        // The stored items must be what the keys set: 4 widgets and 1 gadget. The stock multiplier
        // is -1 for the debit note and 1 for the credit note.
        EXPECT_EQ(rows("SELECT i.product_id, i.quantity, i.stock_multiplier FROM inventory_voucher_items i "
                       "JOIN inventory_vouchers v ON v.id = i.voucher_id WHERE v.voucher_number = ? "
                       "ORDER BY i.id",
                       {screen.postedNote()->number}),
                  (QStringList{QString::number(m_widget) + "|4.0|" + c.multiplier,
                               QString::number(m_gadget) + "|1.0|" + c.multiplier}));
    }
}

// Ctrl+S with a quantity still being typed posts the quantity typed, as the screen shows it.
TEST_F(ReturnNoteScreenTest, ASaveWithAQuantityStillBeingTypedPostsThatQuantity) {
    company();
    const qint64 bought = purchase({{m_widget, 4, 100.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    ASSERT_TRUE(pickAccount(m_supplier));
    ASSERT_TRUE(pickDocument(bought));
    m_driver.activate();
    auto* lines = m_driver.named<QListView>("returnLines");
    // Focus goes to the lines so that the typed digit opens the quantity editor.
    lines->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(lines, "3");
    ASSERT_EQ(m_driver.focused()->objectName(), "returnQtyEditor");
    // The editor is still open with 3 uncommitted when Ctrl+S is pressed, yet 3 is what must be
    // stored.
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(screen.isPosted());
    EXPECT_EQ(rows("SELECT i.quantity FROM inventory_voucher_items i JOIN inventory_vouchers v ON "
                   "v.id = i.voucher_id WHERE v.voucher_number = ?",
                   {screen.postedNote()->number}),
              QStringList{"3.0"});
}

// Quick taps on a stepper: every second press reaches the list as a double-click, after which it
// passes on no release, and each tap still counts.
TEST_F(ReturnNoteScreenTest, EveryQuickClickOnAStepperCounts) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    ASSERT_TRUE(pickAccount(m_supplier));
    ASSERT_TRUE(pickDocument(bought));
    auto* view = m_driver.named<QListView>("returnLines");
    const QRect row = view->visualRect(view->model()->index(0, 0));
    // Each event goes straight to the viewport, where the delegate's stepper areas are hit-tested.
    const auto send = [view](QEvent::Type type, const QPoint& at) {
        // During a release no button is held any more, while press and double-click events hold
        // the left button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    // Six taps as the window system gives them to a widget: three pairs, the second press of each
    // a double-click.
    const auto tapSix = [&send](const QPoint& at) {
        // Each pair is press, release, double-click, release, so the six taps reach the view as
        // three presses and three double-clicks.
        for (int pair = 0; pair < 3; ++pair)
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
                send(type, at);
    };
    // Six Plus taps must give 6, and six Minus taps bring it back to 0.
    tapSix(ReturnLineDelegate::plusRect(row).center());
    EXPECT_EQ(screen.returnLines()[0].qty, 6);
    tapSix(ReturnLineDelegate::minusRect(row).center());
    EXPECT_EQ(screen.returnLines()[0].qty, 0);
}

} // namespace
