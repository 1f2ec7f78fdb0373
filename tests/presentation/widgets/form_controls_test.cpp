// The look of the form controls under the theme: the drop-down's popup is rounded with its chosen
// row white on the primary colour, a long entry does not widen the field, and text areas scroll
// with the thin bars.
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/theme.h"
#include "support/ui/screen_driver.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using testing_support::ui::ScreenDriver;

namespace {

TEST(FormControlsTest, TheDropDownPopupIsRoundedWithTheChosenRowWhiteOnPrimary) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new DropDown;
    combo->setObjectName(QStringLiteral("region"));
    combo->addItems({QStringLiteral("India (INDIAN_GST)"), QStringLiteral("United Arab Emirates (UAE_VAT)"),
                     QStringLiteral("United States (US_SALES_TAX)")});
    combo->setCurrentIndex(1);
    layout->addWidget(combo);
    layout->addStretch();
    window.resize(500, 400);
    ScreenDriver(&window).activate();

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 3000));
    QWidget* popup = list->window();
    EXPECT_EQ(popup->objectName(), "dropDownPopup");
    // The corners are cut away; the middle is there.
    EXPECT_FALSE(popup->mask().isEmpty());
    EXPECT_FALSE(popup->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(popup->mask().contains(QPoint(popup->width() - 1, popup->height() - 1)));
    EXPECT_TRUE(popup->mask().contains(popup->rect().center()));
    // It lists below the field rather than over it.
    EXPECT_GE(popup->mapToGlobal(QPoint(0, 0)).y(), combo->mapToGlobal(QPoint(0, combo->height() - 2)).y());

    const QRect row = list->visualRect(list->model()->index(1, 0));
    ASSERT_TRUE(row.isValid());
    const QImage shot = list->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(row.left() + 4, row.center().y()), theme::kPrimary);
    // No text pixel of the chosen row is dark: the text is white.
    bool darkText = false;
    for (int x = row.left(); x < row.right(); ++x)
        darkText = darkText || shot.pixelColor(x, row.center().y()).lightness() < 60;
    EXPECT_FALSE(darkText);
    combo->hidePopup();
}

TEST(FormControlsTest, ALongEntryDoesNotWidenTheField) {
    DropDown combo;
    combo.addItem(QString(QStringLiteral("A very long currency name ")).repeated(8));
    EXPECT_LT(combo.minimumSizeHint().width(), 240);
    EXPECT_LT(combo.sizeHint().width(), 240);
}

TEST(FormControlsTest, AValueLongerThanTheFieldShowsItsStart) {
    FormField field(QStringLiteral("name"), QStringLiteral("Company / Shop Name"), {});
    field.resize(200, field.sizeHint().height());
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.setText(QStringLiteral("SRI LAKSHMI VENKATESWARA TRADING COMPANY OF MADURAI"));
    EXPECT_EQ(field.lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(field.text(), "SRI LAKSHMI VENKATESWARA TRADING COMPANY OF MADURAI");
}

// A dense field keeps a line under its box for its check's message, so nothing moves when one shows;
// a field with no check may give that line up, and one with a check never does.
TEST(FormControlsTest, OnlyAFieldWithoutACheckGivesUpItsMessageLine) {
    const struct {
        const char* name;
        DenseField::Check check;
        bool lineKept;
    } cases[] = {
        {"without a check", {}, false},
        {"with a check",
         [](const QString& text) { return text.isEmpty() ? QStringLiteral("Required") : QString(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DenseField field(QStringLiteral("amount"), QStringLiteral("Total Amount"), {}, c.check);
        const int kept = field.minimumSizeHint().height();
        const int box = field.findChild<QFrame*>(QStringLiteral("denseFieldBox"))->minimumSizeHint().height();
        ASSERT_GT(kept, box);
        field.keepNoMessageLine();
        EXPECT_EQ(field.minimumSizeHint().height(), c.lineKept ? kept : box);
        field.validate();
        EXPECT_EQ(field.minimumSizeHint().height(), c.lineKept ? kept : box);
    }
}

TEST(FormControlsTest, TextAreasScrollWithTheThinBars) {
    QPlainTextEdit text;
    text.setPlainText(QStringLiteral("line\n").repeated(200));
    text.resize(300, 120);
    text.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&text));
    QScrollBar* bar = text.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_LE(bar->width(), 10);
    EXPECT_GT(bar->width(), 0);
}

} // namespace
