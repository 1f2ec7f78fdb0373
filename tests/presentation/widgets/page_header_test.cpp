// The page header: title and crumb, actions in order, and a back arrow that shows only with a page
// to go back to and closes only its own page.
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/style_roles.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using testing_support::ui::ScreenDriver;

namespace {

// A page that is nothing but its header.
QWidget* pageWithHeader(const QString& title, PageHeader** header) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    *header = new PageHeader(title);
    layout->addWidget(*header);
    layout->addStretch();
    return page;
}

TEST(PageHeaderTest, TitleCrumbAndActionsInOrder) {
    PageHeader* header = nullptr;
    std::unique_ptr<QWidget> page(pageWithHeader(QStringLiteral("Parties & <Ledgers>"), &header));
    QPushButton* save = header->addAction(QStringLiteral("saveButton"), QIcon(), QStringLiteral("SAVE"));
    QPushButton* print = header->addAction(QStringLiteral("printButton"), QIcon(), QStringLiteral("PRINT"));
    header->setCrumb(QStringLiteral("Dashboard / Masters"));
    page->resize(1024, 200);
    page->show();

    ScreenDriver driver(page.get());
    EXPECT_EQ(driver.textOf("pageHeaderTitle"), "Parties & <Ledgers>");
    EXPECT_EQ(driver.named<QLabel>("pageHeaderTitle")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(driver.isShown("pageHeaderCrumb"));
    EXPECT_EQ(driver.textOf("pageHeaderCrumb"), "Dashboard / Masters");
    EXPECT_EQ(header->crumb(), "Dashboard / Masters");
    EXPECT_LT(save->x(), print->x());
    EXPECT_TRUE(hasStyleRole(save, StyleRole::HeaderButton));
    EXPECT_EQ(driver.showing("PRINT"), print);

    header->setCrumb(QString());
    EXPECT_FALSE(driver.isShown("pageHeaderCrumb"));
    header->setTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(header->title(), "Renamed");
}

TEST(PageHeaderTest, TheBackArrowShowsOnlyWithAPageUnderIt) {
    Navigator nav;
    PageHeader* rootHeader = nullptr;
    nav.push(pageWithHeader(QStringLiteral("Root"), &rootHeader));
    nav.show();
    EXPECT_FALSE(rootHeader->backButton()->isVisible());

    PageHeader* header = nullptr;
    nav.push(pageWithHeader(QStringLiteral("Module"), &header));
    ASSERT_TRUE(header->backButton()->isVisible());
    QSignalSpy asked(header, &PageHeader::backRequested);
    ScreenDriver(nav.top()).click("pageHeaderBack");
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(nav.depth(), 1);
}

TEST(PageHeaderTest, BackClosesOnlyItsOwnPageAndOnlyWhenAsked) {
    Navigator nav;
    PageHeader* under = nullptr;
    nav.push(new QWidget);
    nav.push(pageWithHeader(QStringLiteral("Under"), &under));
    nav.show();
    QToolButton* back = under->backButton();
    ASSERT_TRUE(back->isVisible());
    // A page above: a late click on the header below must not close that page.
    nav.push(new QWidget);
    back->click();
    EXPECT_EQ(nav.depth(), 3);

    nav.pop();
    under->setPopsOnBack(false);
    QSignalSpy asked(under, &PageHeader::backRequested);
    ScreenDriver::click(back);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(nav.depth(), 2); // the page decides what going back means
}

} // namespace
