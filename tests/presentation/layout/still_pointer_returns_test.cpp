// The return notes under a pointer that stays where the operator clicked: posting moves nothing on
// the screen, and the button that comes up where the posting button was ignores the second half of
// a double click, so a double click on it posts one note and leaves it on the screen; at a small
// laptop's, a common laptop's and a desktop's window.
#include "presentation/returns/return_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "support/ui/control_places.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;

namespace {

struct NoteCase {
    bool credit;
    QSize size;
};

std::string noteCaseName(const testing::TestParamInfo<NoteCase>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(info.param.credit ? QStringLiteral("credit_note") : QStringLiteral("debit_note"),
             QString::number(info.param.size.width()), QString::number(info.param.size.height()))
        .toStdString();
}

class StillPointerReturnsTest : public ReturnScreenTest, public testing::WithParamInterface<NoteCase> {
protected:
    void TearDown() override {
        m_nav.reset();
        ReturnScreenTest::TearDown();
    }

    // A note with one unit of the first line to go back, on the screen of the case's kind, shown
    // in a navigator of the case's size.
    void readyToPost(const NoteCase& c) {
        company();
        const qint64 purchased = purchase({{m_widget, 10.0, 100.0}});
        const qint64 sold = sale({{m_widget, 4.0, 150.0}});
        m_nav = std::make_unique<Navigator>();
        ReturnNoteScreen* screen = c.credit ? static_cast<ReturnNoteScreen*>(new SalesReturnScreen)
                                            : static_cast<ReturnNoteScreen*>(new PurchaseReturnScreen);
        m_nav->push(screen);
        m_nav->resize(c.size);
        m_nav->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_nav.get()));
        m_driver = ui::ScreenDriver(screen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown("returnAccounts"); }));
        ASSERT_TRUE(pickAccount(c.credit ? m_customer : m_supplier));
        ASSERT_TRUE(pickDocument(c.credit ? sold : purchased));
        step(0, +1);
        ASSERT_TRUE(m_driver.named<QPushButton>("returnPostButton")->isEnabled());
    }

    int notesPosted() {
        return db()
            .rawQueryFirst("SELECT COUNT(*) AS n FROM inventory_vouchers WHERE parent_voucher_id IS NOT NULL")
            .value("n")
            .toInt();
    }

    std::unique_ptr<Navigator> m_nav;
};

TEST_P(StillPointerReturnsTest, PostingMovesNothingAndPutsNoReadyActionUnderThePointer) {
    readyToPost(GetParam());
    auto* post = m_driver.named<QPushButton>("returnPostButton");
    const QStringList faults = ui::stillPointerFaults(m_nav.get(), [&] { ui::clickInPlace(post); });
    ASSERT_EQ(notesPosted(), 1);
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    EXPECT_FALSE(post->isVisible());
    EXPECT_TRUE(shown("returnNewButton"));
    EXPECT_TRUE(shown("returnPrintButton"));
}

TEST_P(StillPointerReturnsTest, ADoubleClickOnPostPostsOnceAndLeavesTheNoteOnTheScreen) {
    readyToPost(GetParam());
    ui::doubleClickInPlace(m_driver.named<QPushButton>("returnPostButton"));
    EXPECT_EQ(notesPosted(), 1);
    // Still the posted note: NEW RETURN did not clear it.
    EXPECT_TRUE(text("returnNotes").startsWith("Doc: ")) << text("returnNotes").toStdString();
    EXPECT_NE(text("returnEntity"), "ENTITY: None Selected");
    EXPECT_TRUE(shown("returnNewButton"));

    // A click of its own, after the double click, starts the next note.
    ui::clickInPlace(m_driver.named<QPushButton>("returnNewButton"));
    EXPECT_EQ(text("returnEntity"), "ENTITY: None Selected");
    EXPECT_EQ(notesPosted(), 1);
}

QList<NoteCase> noteCases() {
    QList<NoteCase> cases;
    for (const bool credit : {true, false})
        for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)})
            cases << NoteCase{credit, size};
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Notes, StillPointerReturnsTest, testing::ValuesIn(noteCases()), noteCaseName);

} // namespace
