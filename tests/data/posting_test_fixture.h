// Fixture of the posting tests: a set-up company on a fresh file, products whose opening stock the
// books check knows about, a picture of every table a posting writes (to show that a refused
// posting wrote nothing), and the books check run after every test.
#pragma once

#include "base/errors.h"
#include "domain/return_note_rules.h"
#include "support/books_check.h"
#include "support/books_snapshot.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include <gtest/gtest.h>

namespace testing_support {

class PostingTest : public FreshDatabaseTest {
protected:
    void TearDown() override {
        if (m_opened)
            expectBooksBalance(db(), m_baseline);
        FreshDatabaseTest::TearDown();
    }

    DatabaseHelper& helper() { return DatabaseHelper::instance(); }

    void company(const CompanyOptions& options = {}) {
        m_opened = true;
        setUpCompany(options);
    }

    // A fixture product (no opening voucher): the books check takes its stock as given.
    qint64 product(const QString& name, double cost, double price, double stock, double taxPercent = 18.0) {
        const qint64 id = addProduct(name, cost, price, stock, taxPercent);
        m_baseline.stockWithoutMovements.insert(id, stock);
        return id;
    }

    // An expense head as the chart-of-accounts screen adds one.
    qint64 expenseHead(const QString& name) {
        const qint64 code =
            db().rawQueryFirst(QStringLiteral("SELECT COALESCE(MAX(code), 5001) + 1 AS c FROM "
                                              "chart_of_accounts WHERE code >= 5000 AND code < 6000"))
                .value("c")
                .toLongLong();
        db().execute(QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type) "
                                    "VALUES (?, ?, 'EXPENSES', 'GENERAL_EXPENSE')"),
                     {code, name});
        return code;
    }

    QStringList rows(const QString& sql, const sqlite::Args& args = {}) {
        return rowsAsText(db(), sql, args);
    }

    double balance(qint64 code) {
        return db()
            .rawQueryFirst(QStringLiteral("SELECT current_balance FROM chart_of_accounts WHERE code = ?"),
                           {code})
            .value("current_balance")
            .toDouble();
    }

    qint64 counter(const QString& type) {
        return db()
            .rawQueryFirst(
                QStringLiteral("SELECT last_counter FROM voucher_sequences WHERE voucher_type = ?"), {type})
            .value("last_counter")
            .toLongLong();
    }

    // Every row a posting can write or change, as text.
    QStringList everything() { return booksSnapshot(db()); }

    // A note's figures as the return screen works them out for this customer or supplier.
    returns::NotePosting notePosting(const returns::NoteKindSpec& kind,
                                     const QList<returns::ReturnLine>& lines, qint64 party) {
        const QVariantMap account =
            db().rawQueryFirst(QStringLiteral("SELECT * FROM chart_of_accounts WHERE code = ?"), {party});
        return returns::notePostingOf(kind, lines, returns::noteTaxSettingsOf(helper().getCompanyProfile()),
                                      account);
    }

    bool m_opened = false;
    StockBaseline m_baseline;
};

// Runs `post`, which must be refused (the system's own refusal, not a storage error) with a text
// that contains `expected`, and checks that it left every table as it was.
#define EXPECT_REFUSED_AND_NOTHING_WRITTEN(post, expected)                                                   \
    do {                                                                                                     \
        const QStringList before_ = everything();                                                            \
        try {                                                                                                \
            post;                                                                                            \
            ADD_FAILURE() << "the posting was accepted";                                                     \
        } catch (const Refusal& e_) {                                                                        \
            EXPECT_TRUE(e_.message().contains(expected)) << e_.message().toStdString();                      \
        }                                                                                                    \
        EXPECT_EQ(everything(), before_);                                                                    \
    } while (false)

} // namespace testing_support
