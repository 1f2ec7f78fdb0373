// Every posting kind on figures that fall on half a minor unit: what the books hold is whole minor
// units at the company's places, each voucher sums to exactly zero, CGST equals SGST and a
// document's total is its value plus its heads.
#include "data/books/books.h"
#include "data/posting_test_fixture.h"
#include "data/stores/financial_statements_store.h"
#include "data/stores/journal_store.h"
#include "data/stores/quotation_store.h"
#include "domain/financial_statements.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "domain/return_note_rules.h"
#include "domain/tax_accounting_engine.h"
#include "support/posting_scenarios.h"

#include <QDate>

using namespace testing_support;

namespace {

const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");

struct Shape {
    const char* label;
    int places;
    bool acrossStates;
};

class MinorUnitsTest : public PostingTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.decimals = GetParam().places});
        const QString state =
            GetParam().acrossStates ? QStringLiteral("KERALA") : QStringLiteral("TAMIL NADU");
        m_customer = addCustomer("MEENA STORES", state);
        m_supplier = addSupplier("RAVI AGENCIES", state);
        m_soap = product("SOAP", 80.0, 111.90, 100.0, 18.0);
        m_clip = product("CLIP", 0.20, 0.35, 100.0, 5.0);
    }

    int places() const { return GetParam().places; }

    // Every money cell the books hold, as "table.column=value" for those with digits below the
    // company's minor unit.
    QStringList fractionalMoney() {
        static const char* const cells[][2] = {
            {"voucher_lines", "amount"},
            {"chart_of_accounts", "current_balance"},
            {"party_outstanding_ledger", "amount"},
            {"party_outstanding_ledger", "cleared_amount"},
            {"inventory_vouchers", "total_amount"},
            {"inventory_vouchers", "cgst_total"},
            {"inventory_vouchers", "sgst_total"},
            {"inventory_vouchers", "igst_total"},
            {"inventory_vouchers", "vat_total"},
            {"document_vouchers", "total_amount"},
            {"document_vouchers", "cgst_total"},
            {"document_vouchers", "sgst_total"},
        };
        QStringList out;
        for (const auto& [table, column] : cells) {
            const sqlite::RowSet rs = db().rawQuery(
                QStringLiteral("SELECT %1 AS v FROM %2").arg(QLatin1String(column), QLatin1String(table)));
            for (const sqlite::Row& r : rs.toMaps()) {
                const double v = r.value("v").toDouble();
                if (!money::isWhole(v, places()))
                    out << QStringLiteral("%1.%2=%3")
                               .arg(QLatin1String(table), QLatin1String(column), numtext::real(v));
            }
        }
        return out;
    }

    // Vouchers whose lines do not sum to exactly zero in minor units.
    QStringList unbalancedVouchers() {
        QStringList out;
        QHash<qint64, qint64> net;
        for (const QVariantMap& r :
             db().rawQuery(QStringLiteral("SELECT header_id, amount, account_sign FROM voucher_lines"))
                 .toMaps())
            net[r.value("header_id").toLongLong()] +=
                money::toMinor(r.value("amount").toDouble(), places()) * r.value("account_sign").toLongLong();
        for (auto it = net.cbegin(); it != net.cend(); ++it)
            if (it.value() != 0)
                out << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        return out;
    }

    // Stock documents whose heads disagree (CGST against SGST) or whose total is not the rounded
    // value of their lines plus the heads.
    QStringList documentsThatDoNotAdd() {
        QStringList out;
        const sqlite::RowSet docs = db().rawQuery(QStringLiteral(
            "SELECT v.voucher_number, v.total_amount, v.cgst_total, v.sgst_total, v.igst_total, v.vat_total, "
            "(SELECT SUM(i.quantity * i.rate) FROM inventory_voucher_items i WHERE i.voucher_id = v.id) AS "
            "value "
            "FROM inventory_vouchers v"));
        for (const QVariantMap& d : docs.toMaps()) {
            const auto minor = [this](const QVariant& v) { return money::toMinor(v.toDouble(), places()); };
            if (minor(d["cgst_total"]) != minor(d["sgst_total"]))
                out << d["voucher_number"].toString() + " CGST != SGST";
            const qint64 heads = minor(d["cgst_total"]) + minor(d["sgst_total"]) + minor(d["igst_total"]) +
                                 minor(d["vat_total"]);
            if (minor(d["value"]) + heads != minor(d["total_amount"]))
                out << d["voucher_number"].toString() + " total != value + heads";
        }
        return out;
    }

    void expectWholeBooks() {
        EXPECT_EQ(fractionalMoney(), QStringList());
        EXPECT_EQ(unbalancedVouchers(), QStringList());
        EXPECT_EQ(documentsThatDoNotAdd(), QStringList());
    }

    qint64 m_customer = 0, m_supplier = 0, m_soap = 0, m_clip = 0;
};

TEST_P(MinorUnitsTest, EveryPostingKindStoresWholeMinorUnits) {
    // Sales: 3 x 111.90 at 18 % and 7 x 0.35 at 5 %, for cash and on credit.
    const qint64 sale =
        recordSale(db(), {{m_soap, 3, 111.90, 18.0}, {m_clip, 7, 0.35, 5.0}}, m_customer, "CREDIT");
    recordSale(db(), {{m_clip, 7, 0.35, 5.0}}, std::nullopt, "CASH");
    expectWholeBooks();

    // A purchase of the same figures on credit.
    const KeyedRows bought = {{{"id", m_soap}, {"qty", 3}, {"cost", 111.90}, {"name", "SOAP"}},
                              {{"id", m_clip}, {"qty", 7}, {"cost", 0.35}, {"name", "CLIP"}}};
    helper().executePurchaseAndAddStock("CREDIT", bought, std::nullopt, m_supplier, kNow,
                                        3 * 111.90 + 7 * 0.35, "SUP-77", true, kNow);
    expectWholeBooks();

    // Both returns, worked out as their screen does.
    const qint64 purchase =
        db().rawQueryFirst(QStringLiteral("SELECT id FROM inventory_vouchers WHERE bill_no = 'SUP-77'"))
            .value("id")
            .toLongLong();
    const QList<returns::ReturnLine> back = {
        {.id = m_soap, .name = "SOAP", .price = 111.90, .taxPercent = 18.0, .maxAllowedQty = 3, .qty = 1},
        {.id = m_clip, .name = "CLIP", .price = 0.35, .taxPercent = 5.0, .maxAllowedQty = 7, .qty = 7}};
    const returns::NotePosting credit = notePosting(returns::creditNote(), back, m_customer);
    helper().executeSalesReturnAndAddStock(sale, "CREDIT", "Damaged", credit.lines, 1001, credit.grandTotal,
                                           credit.taxTotal, m_customer, credit.split);
    const returns::NotePosting debit = notePosting(returns::debitNote(), back, m_supplier);
    helper().executePurchaseReturnAndSubtractStock(purchase, "CREDIT", "Short expiry", debit.lines, 1001,
                                                   debit.grandTotal, debit.taxTotal, m_supplier, debit.split);
    expectWholeBooks();

    // An expense and a journal typed past the places (the screens refuse it; the books round it).
    helper().executeExpensePayment(expenseHead("POWER"), "Bill", 1001, 10.0049 + 0.0011, kNow);
    JournalStore(db()).post(
        {.debitCode = 1001, .creditCode = 1002, .amount = 1.005, .narration = "J", .voucherDate = kNow});
    // The tax liability moved through the books' own tax posting.
    const qint64 header = books::Voucher("TX-1", kNow, "JOURNAL", "Tax")
                              .debit(1001, money::Money::of(20.425, places()))
                              .credit(1002, money::Money::of(20.425, places()))
                              .post(db(), places());
    books::postTaxLiabilityBalances(+1, header, {}, db(), 0.0);
    // A quotation's stored totals.
    QuotationStore(db()).save(
        {.partyCode = m_customer,
         .quoteDate = QDate(2026, 12, 15),
         .validUntil = QDate(2027, 1, 14),
         .taxRegime = "INDIAN_GST",
         .lines = {
             {.productId = m_soap, .name = "SOAP", .quantity = qint64(3), .rate = 111.90, .taxRate = 18.0}}});
    expectWholeBooks();

    // The day's statements foot to the minor unit, as shown and as printed.
    const statements::FinancialStatements st =
        statements::computeStatements(FinancialStatementsStore(db()).accountMovements(), places());
    EXPECT_EQ(money::toMinor(st.totalDebit, places()), money::toMinor(st.totalCredit, places()));
    EXPECT_EQ(money::toMinor(st.totalAssets, places()),
              money::toMinor(st.totalLiabilitiesAndEquity, places()));
    const statements::StatementSettings settings = statements::readSettings(helper().getCompanyProfile());
    const statements::StatementPrint trial = statements::printRequest(0, st, settings);
    EXPECT_EQ(trial.firstTotal, trial.secondTotal);
    const statements::StatementPrint sheet = statements::printRequest(2, st, settings);
    EXPECT_EQ(sheet.firstTotal.mid(3), sheet.secondTotal.mid(5))
        << qPrintable(sheet.firstTotal) << " " << qPrintable(sheet.secondTotal);
}

INSTANTIATE_TEST_SUITE_P(Companies, MinorUnitsTest,
                         testing::Values(Shape{"two places within the state", 2, false},
                                         Shape{"two places across states", 2, true},
                                         Shape{"no places within the state", 0, false},
                                         Shape{"three places across states", 3, true}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             QString name = QString::fromLatin1(info.param.label);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

// A sale whose tax halves fall on half a paisa: the stored split is the one the screen and the print use.
TEST_F(PostingTest, SaleStoresTheHeadsItsInvoiceShows) {
    company();
    const qint64 tea = product("TEA", 500.0, 1343.0, 10.0, 5.0);
    const qint64 id = recordSale(db(), {{tea, 1, 1343.0, 5.0}});
    EXPECT_EQ(rows("SELECT total_amount, cgst_total, sgst_total FROM inventory_vouchers WHERE id = ?", {id}),
              QStringList{"1410.16|33.58|33.58"});
    EXPECT_EQ(
        rows("SELECT l.account_code, l.amount FROM voucher_lines l JOIN voucher_headers h ON h.id = "
             "l.header_id "
             "WHERE h.voucher_type = 'SALES_INVOICE' ORDER BY l.id"),
        (QStringList{"1001|1410.16", "4001|1343.0", "2001|33.58", "2002|33.58", "5001|500.0", "1003|500.0"}));
}

} // namespace
