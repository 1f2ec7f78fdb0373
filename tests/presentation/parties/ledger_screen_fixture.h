// Fixture of the party master's and the chart's screen tests: a set-up company on a fresh file,
// the dialogs answered, every table as text (to show that a refused save wrote nothing), what the
// snack bar says, and the books check after every test.
#pragma once

#include "presentation/widgets/snack_bar.h"
#include "support/books_check.h"
#include "support/books_snapshot.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/snack_reading.h"

#include <QTest>

#include <gtest/gtest.h>

namespace testing_support {

class LedgerScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setUpCompany();
    }
    void TearDown() override {
        // Whatever the screens wrote, the books still hold together.
        expectBooksBalance(db());
        FreshDatabaseTest::TearDown();
    }

    // Shows `screen` as the active window of a desktop's size, so focus and keys behave as there.
    static void showScreen(QWidget& screen) {
        screen.resize(1400, 900);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    QStringList rows(const QString& sql, const sqlite::Args& args = {}) {
        return rowsAsText(db(), sql, args);
    }

    double balance(qint64 code) {
        return db()
            .rawQueryFirst(QStringLiteral("SELECT current_balance FROM chart_of_accounts WHERE code = ?"),
                           {code})
            .value(QStringLiteral("current_balance"))
            .toDouble();
    }

    // Every row of the tables a party or a head can write.
    QStringList everything() {
        return tableRows(
            db(), {"chart_of_accounts", "voucher_headers", "voucher_lines", "party_outstanding_ledger"});
    }

    // What the snack bar over `screen` shows, or empty text while it shows nothing.
    static QString snackText(const QWidget* screen) { return ui::shownSnackText(screen); }
    static QColor snackColour(const QWidget* screen) { return ui::snackColourOf(screen); }

    ui::DialogAnswers m_answers;
};

} // namespace testing_support
