// Every screen the dashboard opens and the dialogs they ask with, at a small laptop's, a common
// laptop's and a desktop's window, over one book of long names, eight-digit amounts and long
// narrations: nothing cut without its tooltip, no column head cut, nothing outside the window,
// nothing scrolling sideways. With
// QUENLO_SCREENSHOT_DIR set, each view is also saved there as a PNG to be looked at.
#include "domain/gst_return_texts.h"
#include "presentation/accounts/add_account_head_dialog.h"
#include "presentation/billing/customer_lookup_dialog.h"
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/update/update_prompt_dialog.h"
#include "presentation/gst/gst_report_preview_dialog.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/journal_audit_slip_dialog.h"
#include "presentation/products/alternate_item_lookup_dialog.h"
#include "presentation/purchase/supplier_picker_dialog.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/registers/purchase_detail_dialog.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/message_dialog.h"
#include "presentation/widgets/navigator.h"

#include "data/database_helper.h"
#include "presentation/layout/long_book.h"
#include "presentation/layout/screen_states.h"
#include "presentation/products/import_review_dialog.h"
#include "presentation/widgets/print_preview_dialog.h"
#include "support/fake_print_dialog.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screenshots.h"

#include <QBuffer>
#include <QLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

using layout_book::kNow;
using layout_book::LongBookTest;

using Prepare = std::function<void(QWidget* screen)>;

struct Screen {
    const char* name;
    dashboard::ScreenFactory make;
    Prepare prepare = {};
};

struct Case {
    Screen screen;
    QSize size;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    QString name = QString::fromLatin1(info.param.screen.name);
    name.replace(QRegularExpression("[^A-Za-z0-9]"), QStringLiteral("_"));
    return QStringLiteral("%1_%2x%3")
        .arg(name, QString::number(info.param.size.width()), QString::number(info.param.size.height()))
        .toStdString();
}

QWidget* makeDashboard() {
    return new DashboardScreen;
}
QWidget* makeSetup() {
    return new SetupScreen;
}

// The screens: the dashboard with its advanced section open, every card and chip it launches.
QList<Screen> everyScreen() {
    QList<Screen> screens = {{"dashboard", makeDashboard,
                              [](QWidget* screen) {
                                  QTest::mouseClick(screen->findChild<QToolButton*>("advancedSectionToggle"),
                                                    Qt::LeftButton);
                              }},
                             {"setup", makeSetup}};
    static QList<QByteArray> names;
    for (const dashboard::LauncherCardSpec& card : dashboard::launcherCards()) {
        names << card.title.toLatin1();
        screens << Screen{names.last().constData(), card.open};
    }
    for (const dashboard::LauncherChipSpec& chip : dashboard::launcherChips()) {
        names << chip.label.toLatin1();
        screens << Screen{names.last().constData(), chip.open};
    }
    return screens;
}

// A small laptop's window, a common laptop's and a desktop's.
template <class CaseOf, class What> QList<CaseOf> atEverySize(const QList<What>& whats) {
    QList<CaseOf> cases;
    for (const What& what : whats)
        for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)})
            cases << CaseOf{what, size};
    return cases;
}

// A window asked to take the screen's size keeps it: what its screen needs more pushes it past the
// screen's edge, where nothing can be read.
void expectWithinTheScreen(const QWidget& window, const QSize& screen) {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_LE(window.width(), screen.width()) << "needs " << window.minimumSizeHint().width();
    EXPECT_LE(window.height(), screen.height()) << "needs " << window.minimumSizeHint().height();
}

class EveryScreenLayoutTest : public LongBookTest<Case> {};

TEST_P(EveryScreenLayoutTest, ShowsEverythingItHolds) {
    const Case& c = GetParam();
    Navigator nav;
    // Every screen opens over the dashboard, as from its launcher.
    QWidget* screen = c.screen.make();
    if (!qobject_cast<DashboardScreen*>(screen))
        nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    if (c.screen.prepare)
        c.screen.prepare(screen);
    QTest::qWait(20);
    expectWithinTheScreen(nav, c.size);
    EXPECT_EQ(testing_support::ui::layoutFaults(&nav).join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(&nav, QString::fromStdString(caseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenLayoutTest, testing::ValuesIn(atEverySize<Case>(everyScreen())),
                         caseName);

// The states a person brings the screens to, each looked at as the screens are above and by every
// watch registered for the states.
struct StateCase {
    layout_states::ScreenState state;
    QSize size;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.state.screen << ", " << c.state.state << ", at " << c.size.width() << "x" << c.size.height();
}

std::string stateCaseName(const testing::TestParamInfo<StateCase>& info) {
    QString name = QStringLiteral("%1__%2").arg(QString::fromLatin1(info.param.state.screen),
                                                QString::fromLatin1(info.param.state.state));
    name.replace(QRegularExpression("[^A-Za-z0-9]"), QStringLiteral("_"));
    return QStringLiteral("%1_%2x%3")
        .arg(name, QString::number(info.param.size.width()), QString::number(info.param.size.height()))
        .toStdString();
}

class EveryScreenStateLayoutTest : public LongBookTest<StateCase> {};

TEST_P(EveryScreenStateLayoutTest, ShowsEverythingItHoldsInTheState) {
    const StateCase& c = GetParam();
    if (c.state.writes)
        useCopy();
    testing_support::ui::DialogAnswers answers;
    testing_support::ScopedFakePrintDialog prints;
    Navigator nav;
    QWidget* screen = c.state.make();
    nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    QTest::qWait(20);
    const QList<layout_states::StateWatch> watches = layout_states::stateWatches();
    for (const layout_states::StateWatch& watch : watches)
        if (watch.before)
            watch.before(screen);
    c.state.reach(screen);
    QTest::qWait(20);
    expectWithinTheScreen(nav, c.size);
    QStringList faults = testing_support::ui::layoutFaults(&nav);
    for (const layout_states::StateWatch& watch : watches)
        if (watch.after)
            faults << watch.after(screen);
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(&nav, QString::fromStdString(stateCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(States, EveryScreenStateLayoutTest,
                         testing::ValuesIn(atEverySize<StateCase>(layout_states::everyScreenState())),
                         stateCaseName);

// The dialogs, each over a window of the case's size, asked what the book makes them show.
using DialogMaker = std::function<QDialog*(QWidget* window)>;

struct Dialog {
    const char* name;
    DialogMaker make;
};

struct DialogCase {
    Dialog dialog;
    QSize size;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.dialog.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string dialogCaseName(const testing::TestParamInfo<DialogCase>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(QString::fromLatin1(info.param.dialog.name), QString::number(info.param.size.width()),
             QString::number(info.param.size.height()))
        .toStdString();
}

const QString kLongText = "The books of SRI LAKSHMI VENKATESWARA TRADING COMPANY hold 12,345,678.90 against "
                          "MEENAKSHI SUNDARAM GENERAL STORES AND CO, and this message says so at length so "
                          "that it needs more than one line at any width a dialog may take.";

sqlite::RowSet accounts() {
    return DatabaseHelper::instance().getAllChartOfAccounts();
}
QList<QVariantMap> accountsOfType(const QString& type) {
    QList<QVariantMap> rows;
    for (const QVariantMap& row : accounts().toMaps())
        if (row.value("account_type").toString() == type)
            rows << row;
    return rows;
}

// A file of long names to import, with lines to correct before it can be posted.
products::CsvImport importWithWarnings() {
    products::CsvImport import;
    for (int i = 0; i < 12; ++i)
        import.rows << products::ProductEntry{
            .name = QStringLiteral("STAINLESS STEEL PRESSURE COOKER %1 LITRES").arg(i + 10),
            .itemCode = QStringLiteral("SS-PC-%1L-2026").arg(i + 10),
            .barcode = QStringLiteral("890123456%1").arg(i + 1000),
            .sellingPrice = 1234567.89,
            .costRate = 987654.32,
            .stock = 1200 + i,
            .taxPercent = 18.0};
    import.units = 14466;
    import.valuation = 14287654321.98;
    import.skipped = 3;
    for (int line = 14; line < 18; ++line)
        import.problems << QStringLiteral("Line %1: Amount is too large.").arg(line);
    return import;
}

// A page of a document, for the preview.
QByteArray onePagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QRect(0, 0, 4000, 400), kLongText);
    painter.end();
    return bytes;
}

QList<Dialog> everyDialog() {
    return {
        {"import_review_with_warnings",
         [](QWidget* w) { return new ImportReviewDialog(w, importWithWarnings(), 2); }},
        {"print_preview",
         [](QWidget* w) { return new PrintPreviewDialog("Statement", onePagePdf(), false, w); }},
        {"confirm",
         [](QWidget* w) {
             return new ConfirmDialog(w, {"Delete this voucher?", kLongText});
         }},
        {"message",
         [](QWidget* w) {
             return new MessageDialog(w, {"Saved", kLongText});
         }},
        {"date_picker",
         [](QWidget* w) {
             return new DatePickerDialog(
                 w, {"Select date", QDate(2020, 1, 1), QDate(2030, 12, 31), kNow.date()});
         }},
        {"wipe_confirm", [](QWidget* w) { return new WipeConfirmDialog(w); }},
        {"reset_completed", [](QWidget* w) { return new ResetCompletedDialog(w); }},
        {"reset_exception", [](QWidget* w) { return new ResetExceptionDialog(w, kLongText); }},
        {"account_picker",
         [](QWidget* w) {
             return new AccountPickerDialog(w, true, accounts(), money::Format{QStringLiteral("₹"), 2});
         }},
        {"journal_audit_slip",
         [](QWidget* w) {
             return new JournalAuditSlipDialog(
                 w, {"JV/26-27/0001",
                     "2026-12-12",
                     kLongText,
                     {{true, "RENT FOR THE MAIN SHOWROOM AND GODOWN SPACE", "₹23456789.01"},
                      {false, "STATE BANK OF INDIA MAIN BRANCH CHENNAI", "₹23456789.01"}}});
         }},
        {"customer_picker",
         [](QWidget* w) {
             return new CustomerPickerDialog(
                 w, DatabaseHelper::instance().database().rawQuery(
                        "SELECT * FROM chart_of_accounts WHERE account_type = 'CUSTOMER' ORDER BY name"));
         }},
        {"customer_lookup",
         [](QWidget* w) {
             return new CustomerLookupDialog(w, accountsOfType("CUSTOMER"),
                                             money::Format{QStringLiteral("₹"), 2});
         }},
        {"supplier_picker",
         [](QWidget* w) { return new SupplierPickerDialog(w, accountsOfType("SUPPLIER"), "TAMIL NADU"); }},
        {"alternate_item_lookup",
         [](QWidget* w) {
             return new AlternateItemLookupDialog(w, DatabaseHelper::instance().getAllProducts().toMaps());
         }},
        {"add_account_head",
         [](QWidget* w) {
             return new AddAccountHeadDialog(
                 w, {"ASSETS", "BANK", "STATE BANK OF INDIA MAIN BRANCH CHENNAI", "12345678.90"});
         }},
        {"update_prompt",
         [](QWidget* w) {
             return new UpdatePromptDialog(w, {"1.2.0", "https://updates.example/p.zip"});
         }},
        {"reprint_indicator", [](QWidget* w) { return new ReprintIndicator(w); }},
        {"gst_report_preview",
         [](QWidget* w) {
             const QDate first(2026, 12, 1);
             const QList<gst::Gstr1Row> rows = gst::readGstr1Rows(
                 DatabaseHelper::instance().getGstr1Report(first, QDate(2026, 12, 31)).toMaps());
             return new GstReportPreviewDialog(w, gst::gstr1Report(rows, first));
         }},
    };
}

// What showing a dialog sizes it to on a screen of `screen`: its size hint, no wider than two thirds
// of the screen, and as tall as its layout needs at that width.
void openAsOnAScreenOf(QDialog* dialog, const QSize& screen) {
    dialog->ensurePolished();
    const QSize hint =
        dialog->sizeHint().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
    const int width = std::min(hint.width(), screen.width() * 2 / 3);
    const QLayout* layout = dialog->layout();
    const int height =
        layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : hint.height();
    dialog->resize(width, std::min(height, screen.height() * 2 / 3));
}

class EveryDialogLayoutTest : public LongBookTest<DialogCase> {};

TEST_P(EveryDialogLayoutTest, FitsItsWindowAndShowsEverythingItHolds) {
    const DialogCase& c = GetParam();
    Navigator nav;
    nav.push(new DashboardScreen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    std::unique_ptr<QDialog> dialog(c.dialog.make(&nav));
    // A dialog opens at the size it asks for once polished, as showing it does, on a screen of
    // the case's size (the offscreen screen is smaller than most of them); it may never be larger
    // than the window it opens over.
    if (!dialog->testAttribute(Qt::WA_Resized))
        openAsOnAScreenOf(dialog.get(), c.size);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    EXPECT_LE(dialog->width(), c.size.width());
    EXPECT_LE(dialog->height(), c.size.height());
    // Whatever window it opens over, it fits the smallest screen it is used on.
    const QSize least = dialog->minimumSize().expandedTo(dialog->minimumSizeHint());
    EXPECT_LE(least.width(), 1024) << dialog->objectName().toStdString();
    EXPECT_LE(least.height(), 640) << dialog->objectName().toStdString();
    EXPECT_EQ(testing_support::ui::layoutFaults(dialog.get()).join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(dialog.get(), QString::fromStdString(dialogCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogLayoutTest,
                         testing::ValuesIn(atEverySize<DialogCase>(everyDialog())), dialogCaseName);

} // namespace
