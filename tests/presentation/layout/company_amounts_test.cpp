// Every screen the dashboard opens, and the states the layout suite brings them to, over the books
// of three companies outside India (dirhams at 2 places with VAT, Omani rials at 3 with VAT,
// dollars with sales tax): every amount a screen shows carries the company's own mark, never
// another currency's, and the company's places.
#include "data/database_helper.h"
#include "data/stores/settlement_store.h"
#include "documents/pdf_gst_report.h"
#include "domain/company_settings.h"
#include "domain/gst_return_texts.h"
#include "domain/money.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/layout/every_page.h"
#include "presentation/layout/long_book.h"
#include "presentation/layout/screen_states.h"
#include "presentation/products/inventory_screen.h"
#include "presentation/statements/financial_cockpit_screen.h"
#include "presentation/widgets/navigator.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/pdf_reading.h"
#include "support/posting_scenarios.h"
#include "support/settlement_scenarios.h"
#include "support/ui/dialog_answers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace testing_support;

namespace {

struct Company {
    const char* name;
    QString regime;
    QString currency;
    QString mark;
    int places;
};

const QList<Company> kCompanies = {
    {"dirhams", "UAE_VAT", "AED", "AED", 2},
    {"rials", "UAE_VAT", "OMR", "RO", 3},
    {"dollars", "US_SALES_TAX", "USD", "$", 2},
};

// The marks of every currency the program seeds, and the forms a mark was once shown in.
const QStringList kEveryMark = {"₹", "Rs.", "INR", "AED", "RO", "OMR", "$", "USD"};

const QStringList kProducts = {"STAINLESS STEEL PRESSURE COOKER 5 LITRES",
                               "PREMIUM BASMATI RICE LONG GRAIN 25 KG BAG",
                               "COPPER BOTTOM COOKWARE SET OF SIX PIECES"};

QString numberOf(qint64 document) {
    return DatabaseHelper::instance()
        .database()
        .rawQueryFirst("SELECT voucher_number FROM inventory_vouchers WHERE id = ?", {document})
        .value("voucher_number")
        .toString();
}

qint64 latestDocument() {
    return DatabaseHelper::instance()
        .database()
        .rawQueryFirst("SELECT MAX(id) AS id FROM inventory_vouchers")
        .value("id")
        .toLongLong();
}

// A purchase, a cash and a credit sale, a debit and a credit note, a receipt and a payment, with
// amounts whose last place counts.
void writeBook(const Company& c) {
    CompanyOptions options;
    options.name = "HARBOUR TRADING";
    options.regime = c.regime;
    options.state = c.regime == "UAE_VAT" ? "DUBAI" : "TEXAS";
    options.taxRate = c.regime == "UAE_VAT" ? 5.0 : 8.25;
    options.currency = c.currency;
    options.cash = 1500.125;
    options.bank = 2400.375;
    setUpCompany(options);
    const auto at = [&c](double amount) { return money::round(amount, c.places); };
    const qint64 customer = addCustomer("CORNICHE GENERAL STORES", options.state);
    const qint64 supplier = addSupplier("GULF WHOLESALE SUPPLIES", options.state);
    QList<qint64> products;
    for (const QString& name : kProducts)
        products << addProduct(name, 0.0, 0.0, 0.0, options.taxRate);
    DatabaseHelper& helper = DatabaseHelper::instance();
    KeyedRows items;
    double subtotal = 0.0;
    for (int i = 0; i < products.size(); ++i) {
        const double cost = at(4.215 + i);
        items << QVariantMap{
            {"id", products.at(i)}, {"qty", 10.0}, {"cost", cost}, {"name", kProducts.at(i)}};
        subtotal += 10.0 * cost;
    }
    const QString day = "2026-12-10T09:00:00.000";
    helper.executePurchaseAndAddStock("CREDIT", items, std::nullopt, supplier, day, at(subtotal), "GWS-7731",
                                      false, day);
    const qint64 bought = latestDocument();
    sqlite::Database& db = helper.database();
    // Selling prices whose last place counts, so that a price cut to two places shows.
    const QList<double> prices = {at(12.605), at(7.335), at(9.875)};
    for (int i = 0; i < products.size(); ++i)
        db.execute("UPDATE products SET selling_price = ? WHERE id = ?", {prices.at(i), products.at(i)});
    const qint64 cashSale = recordSale(db, {{products.at(0), 2.0, prices.at(0), options.taxRate}});
    const qint64 creditSale =
        recordSale(db, {{products.at(1), 3.0, prices.at(1), options.taxRate}}, customer, "CREDIT");
    helper.executePurchaseReturnAndSubtractStock(bought, "CASH", "short shelf life",
                                                 {QVariantMap{{"id", products.at(2)},
                                                              {"name", kProducts.at(2)},
                                                              {"qty", 1.0},
                                                              {"purchase_price", at(6.215)},
                                                              {"tax_percent", 0.0}}},
                                                 1001, at(6.215), 0.0, supplier, {});
    helper.executeSalesReturnAndAddStock(cashSale, "CASH", "damaged",
                                         {QVariantMap{{"id", products.at(0)},
                                                      {"name", kProducts.at(0)},
                                                      {"qty", 1.0},
                                                      {"selling_price", prices.at(0)},
                                                      {"tax_percent", 0.0}}},
                                         1001, prices.at(0), 0.0, std::nullopt, {});
    // Part of the credit sale received, part of the supplier's bill paid.
    const auto settle = [&](settlement::Kind kind, qint64 party, qint64 account, double amount,
                            const QString& bill) {
        SettlementStore(db).postSettlement(
            {.kind = kind,
             .partyCode = party,
             .cashOrBankCode = account,
             .amount = at(amount),
             .narration = "part of the bill",
             .voucherDate = "2026-12-14T10:00:00.000",
             .rows = {fetchedRow(bill, day, money::real(at(amount), c.places), -1)}});
    };
    settle(settlement::Kind::Receipt, customer, 1001, 5.125, numberOf(creditSale));
    settle(settlement::Kind::Payment, supplier, 1002, 10.005, "GWS-7731");
    DatabaseHelper::instance().resetForTests();
}

// Each company's book, written once into a folder of its own.
QString bookOf(const Company& c) {
    static std::map<QString, std::unique_ptr<QTemporaryDir>> books;
    std::unique_ptr<QTemporaryDir>& dir = books[c.currency];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        layout_book::installPlatform(dir->path());
        writeBook(c);
    }
    return dir->path();
}

// Every text the visible widgets under `root` show, each with the widget that shows it: labels,
// buttons, fields, drop-down entries and every text an item view's rows hold in any role.
QList<std::pair<QString, QString>> shownTexts(QWidget* root, bool everyEntry = true) {
    QList<std::pair<QString, QString>> texts;
    const auto add = [&texts](const QWidget* w, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.append({w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName(),
                          text});
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QTextDocument plain;
            plain.setHtml(label->text());
            add(w, Qt::mightBeRichText(label->text()) ? plain.toPlainText() : label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(w, button->text());
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            add(w, field->text());
            add(w, field->placeholderText());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (!everyEntry)
                add(w, combo->currentText());
            else
                for (int i = 0; i < combo->count(); ++i)
                    add(w, combo->itemText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            // Where only what is shown counts, a hidden column shows nothing.
            const auto* table = qobject_cast<const QTableView*>(view);
            const auto* header = qobject_cast<const QHeaderView*>(view);
            const auto hidden = [&](int column) {
                return !everyEntry && ((table && table->isColumnHidden(column)) ||
                                       (header && header->isSectionHidden(column)));
            };
            for (int column = 0; column < model->columnCount(); ++column)
                if (!hidden(column))
                    add(w, model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < std::min(model->rowCount(), 60); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    if (hidden(column))
                        continue;
                    const QModelIndex index = model->index(row, column);
                    add(w, index.data(Qt::DisplayRole).toString());
                    for (int role = Qt::UserRole; role < Qt::UserRole + 40; ++role) {
                        const QVariant value = index.data(role);
                        if (value.typeId() == QMetaType::QString)
                            add(w, value.toString());
                    }
                }
        }
    }
    return texts;
}

// What is wrong with the amounts of `text` for the company: a mark of another currency, a figure
// after the company's mark at other places, a figure at two places in a company that keeps three.
QStringList amountFaults(const QString& text, const Company& c) {
    QStringList faults;
    for (const QString& mark : kEveryMark) {
        if (mark == c.mark)
            continue;
        const QString escaped = QRegularExpression::escape(mark);
        const QRegularExpression shown(
            QStringLiteral("(?<![A-Za-z])%1(?=\\s?-?\\d|\\s*\\)|\\s*$)").arg(escaped));
        if (shown.match(text).hasMatch() || (mark == "₹" && text.contains(mark)))
            faults << QStringLiteral("shows the mark %1").arg(mark);
    }
    const QRegularExpression marked(QStringLiteral("(?<![A-Za-z])%1\\s?-?\\d[\\d,]*(?:\\.(\\d+))?(?![\\d.])")
                                        .arg(QRegularExpression::escape(c.mark)));
    for (auto it = marked.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A list that keeps whole units shows no places at all.
        if (!m.captured(1).isEmpty() && m.captured(1).size() != c.places)
            faults << QStringLiteral("%1 is not at %2 places").arg(m.captured(0)).arg(c.places);
    }
    const QRegularExpression bare(QStringLiteral("(?<![\\d.,:])\\d[\\d,]*\\.(\\d+)(?![\\d.])(?!\\s*%)"));
    for (auto it = bare.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype decimals = m.captured(1).size();
        if (decimals > c.places || (c.places == 3 && decimals == 2))
            faults << QStringLiteral("%1 is not at %2 places").arg(m.captured(0)).arg(c.places);
    }
    return faults;
}

QStringList screenFaults(QWidget* root, const Company& c) {
    QStringList faults;
    for (const auto& [widget, text] : shownTexts(root))
        for (const QString& fault : amountFaults(text, c))
            faults << QStringLiteral("%1 \"%2\": %3").arg(widget, QString(text).replace('\n', " | "), fault);
    faults.removeDuplicates();
    return faults;
}

struct Case {
    Company company;
    QString screen;
    QString state; // empty for the screen as it opens
    dashboard::ScreenFactory make;
    std::function<void(QWidget*)> reach;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.company.name << ", " << c.screen.toStdString() << (c.state.isEmpty() ? "" : ", ")
        << c.state.toStdString();
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    QString name =
        QStringLiteral("%1_%2_%3")
            .arg(QString::fromLatin1(info.param.company.name), info.param.screen, info.param.state);
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), QStringLiteral("_"));
    return name.toStdString();
}

// The set-up opens before there is a company; the tax desk builds its figures with the tax
// returns' own texts, which its suite looks at.
const QStringList kNotInTheTable = {"setup", "GSTR-1 / GSTR-3B"};

QList<Case> everyCase(const QStringList& notInTheTable = kNotInTheTable) {
    QList<Case> cases;
    for (const Company& company : kCompanies) {
        for (const layout_pages::Screen& s : layout_pages::everyScreen())
            if (!notInTheTable.contains(QString::fromLatin1(s.name)))
                cases << Case{company, QString::fromLatin1(s.name), QString(), s.make, s.prepare};
        for (const layout_states::ScreenState& s : layout_states::everyScreenState())
            if (!s.writes)
                cases << Case{company, QString::fromLatin1(s.screen), QString::fromLatin1(s.state), s.make,
                              s.reach};
    }
    return cases;
}

class CompanyAmountsTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        layout_book::installPlatform(bookOf(GetParam().company));
        m_answers = std::make_unique<ui::DialogAnswers>();
        m_nav = std::make_unique<Navigator>();
    }
    // The screens go before the book they read.
    void TearDown() override {
        m_nav.reset();
        m_answers.reset();
        layout_book::uninstallPlatform();
    }

    std::unique_ptr<ui::DialogAnswers> m_answers;
    std::unique_ptr<Navigator> m_nav;
};

// Shows the case's screen in a window of its own, brought to its state.
void showCase(const Case& c, Navigator& nav) {
    QWidget* screen = c.make();
    if (!qobject_cast<DashboardScreen*>(screen))
        nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(1366, 768);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    if (c.reach)
        c.reach(screen);
    QTest::qWait(20);
}

TEST_P(CompanyAmountsTest, EveryAmountShowsTheCompanysMarkAndPlaces) {
    const Case& c = GetParam();
    showCase(c, *m_nav);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(screenFaults(m_nav->window(), c.company).join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, CompanyAmountsTest, testing::ValuesIn(everyCase()), caseName);

// The words of India's tax, and the country of the VAT regime where the tax is another's.
QStringList foreignTaxWords(const QString& shown, const Company& c) {
    // The Indian heads 2001 to 2003 keep their seeded names in every book; every other text speaks
    // of the company's own tax.
    static const QStringList indianHeads = {"Central GST (CGST) Output A/c", "State GST (SGST) Output A/c",
                                            "Integrated GST (IGST) Output A/c"};
    QString text = shown;
    for (const QString& head : indianHeads)
        text.remove(head, Qt::CaseInsensitive);
    QStringList found;
    static const QRegularExpression gst(
        QStringLiteral("(?<![A-Za-z_])(GSTIN|GSTR|GST|CGST|SGST|IGST|ITC)(?![A-Za-z_])"));
    for (auto it = gst.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    if (text.contains(QStringLiteral("₹")))
        found << QStringLiteral("₹");
    if (c.regime == QStringLiteral("US_SALES_TAX") && text.contains(QStringLiteral("UAE")))
        found << QStringLiteral("UAE");
    found.removeDuplicates();
    return found;
}

class CompanyTaxWordsTest : public CompanyAmountsTest {};

TEST_P(CompanyTaxWordsTest, NoShownTextNamesAnotherRegimesTax) {
    const Case& c = GetParam();
    showCase(c, *m_nav);
    if (HasFatalFailure())
        return;
    QStringList faults;
    for (const auto& [widget, text] : shownTexts(m_nav->window(), false))
        if (const QStringList words = foreignTaxWords(text, c.company); !words.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3")
                          .arg(widget, QString(text).replace('\n', " | "), words.join(", "));
    faults.removeDuplicates();
    EXPECT_EQ(faults.join('\n').toStdString(), "");
}

// The tax desk is looked at too: its words are the company's tax.
INSTANTIATE_TEST_SUITE_P(Screens, CompanyTaxWordsTest, testing::ValuesIn(everyCase({"setup"})), caseName);

} // namespace

namespace {

class CompanyPapersTest : public testing::TestWithParam<Company> {
protected:
    void SetUp() override { layout_book::installPlatform(bookOf(GetParam())); }
    void TearDown() override { layout_book::uninstallPlatform(); }
};

// The statements as the financial reports print them and the tax desk's report as it prints it:
// the tax account by the company's tax, and no word of another regime's.
TEST_P(CompanyPapersTest, TheStatementsAndTheTaxReportSpeakOfTheCompanysTax) {
    const Company& c = GetParam();
    const company::Settings company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
    const QString taxAccount = c.regime == "UAE_VAT" ? "VAT Output Ledger A/c" : "Sales Tax Ledger A/c";
    ScopedFakePrintDialog dialog;
    ui::DialogAnswers answers;
    Navigator nav;
    auto* screen = new FinancialCockpitScreen;
    nav.push(screen);
    nav.resize(1366, 768);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    QStringList papers;
    for (int tab = 0; tab < screen->tabController()->count(); ++tab) {
        screen->tabController()->setCurrentIndex(tab);
        QTest::mouseClick(screen->findChild<QPushButton*>("financialPrintButton"), Qt::LeftButton);
        ASSERT_EQ(dialog.jobs().size(), tab + 1);
        papers << PdfReading(dialog.jobs().last().pdf).text();
    }
    ASSERT_EQ(papers.size(), 3);
    // The trial balance and the balance sheet hold the tax account.
    const QRegularExpression taxRow("#2004\\s+" + QRegularExpression::escape(taxAccount) + "\\s");
    for (int tab : {0, 2})
        EXPECT_TRUE(papers[tab].contains(taxRow)) << papers[tab].toStdString();
    const QDate first(2026, 12, 1);
    const QList<gst::Gstr1Row> rows =
        gst::readGstr1Rows(DatabaseHelper::instance().getGstr1Report(first, QDate(2026, 12, 31)).toMaps());
    ASSERT_FALSE(rows.isEmpty());
    const gst::DeskWords words = gst::deskWords(company);
    papers << PdfReading(gst_report_pdf::layout(gst::gstr1Report(rows, first, company), words.printTitle))
                  .text();
    for (const QString& paper : papers)
        EXPECT_EQ(foreignTaxWords(paper, c).join(", ").toStdString(), "") << paper.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Companies, CompanyPapersTest, testing::ValuesIn(kCompanies),
                         [](const testing::TestParamInfo<Company>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

namespace {

// An empty form's amounts read the company's zero: "0.000" for rials, "0.00" for dirhams and dollars.
TEST_P(CompanyPapersTest, TheProductFormsEmptyPricesShowTheCompanysPlaces) {
    const Company& c = GetParam();
    ui::DialogAnswers answers;
    Navigator nav;
    auto* screen = new InventoryScreen;
    nav.push(screen);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    for (const char* field : {"inventorySellingPrice", "inventoryCostRate"})
        EXPECT_EQ(screen->findChild<QLineEdit*>(field)->text(), money::figure(0.0, c.places)) << field;
}

} // namespace
