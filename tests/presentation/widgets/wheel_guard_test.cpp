// The mouse wheel over a drop-down, spin box or slider without the focus scrolls the page and
// leaves the value; with the focus it turns the value as before; a scroll bar still scrolls.
#include "support/ui/screen_driver.h"
#include "support/ui/wheel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using testing_support::ui::ScreenDriver;
using testing_support::ui::turnWheel;

namespace {

// Fixture for the wheel tests: a 400 by 300 window holding a scroll area whose page stacks a line
// edit, the four guarded controls and 2000 of spacing.
class WheelGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(400, 300);
        auto* outer = new QVBoxLayout(&m_window);
        m_scroll = new QScrollArea;
        m_scroll->setWidgetResizable(true);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        m_field = new QLineEdit;
        m_combo = new QComboBox;
        // Several items are added so the combo's current index has somewhere to move when the
        // wheel turns it.
        m_combo->addItems({"PCS", "NOS", "BOX", "KGS"});
        m_spin = new QSpinBox;
        // Starting the spin boxes and slider at mid-range values means one wheel step in either
        // direction changes them.
        m_spin->setValue(5);
        m_decimal = new QDoubleSpinBox;
        m_decimal->setValue(5.0);
        m_slider = new QSlider(Qt::Horizontal);
        m_slider->setValue(50);
        column->addWidget(m_field);
        for (QWidget* control : controls())
            column->addWidget(control);
        // A page taller than the window, so that there is something to scroll.
        column->addSpacing(2000);
        m_scroll->setWidget(page);
        outer->addWidget(m_scroll);
        // The window is activated and focus is put on the line edit, so every guarded control
        // starts without focus.
        ScreenDriver(&m_window).activate();
        m_field->setFocus();
        // Focus arrives through the event loop, hence the wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_field->hasFocus(); }));
    }

    // The order here must match the order of fields in values().
    QList<QWidget*> controls() const { return {m_combo, m_spin, m_decimal, m_slider}; }
    // All four values are rendered as strings, so a single QStringList comparison checks every
    // control at once.
    QStringList values() const {
        return {QString::number(m_combo->currentIndex()), QString::number(m_spin->value()),
                QString::number(m_decimal->value()), QString::number(m_slider->value())};
    }
    int scrolled() const { return m_scroll->verticalScrollBar()->value(); }

    QWidget m_window;
    QScrollArea* m_scroll = nullptr;
    QLineEdit* m_field = nullptr;
    QComboBox* m_combo = nullptr;
    QSpinBox* m_spin = nullptr;
    QDoubleSpinBox* m_decimal = nullptr;
    QSlider* m_slider = nullptr;
};

TEST_F(WheelGuardTest, WithoutTheFocusTheWheelScrollsThePageAndLeavesTheValue) {
    const QStringList before = values();
    for (QWidget* control : controls()) {
        SCOPED_TRACE(control->metaObject()->className());
        const int top = scrolled();
        // One step down, then one step up, must leave the scroll bar exactly where it began, and
        // no value may change on either turn.
        turnWheel(control, -1); // towards the foot of the page
        EXPECT_EQ(values(), before);
        EXPECT_GT(scrolled(), top) << "the page scrolls instead";
        turnWheel(control, +1);
        EXPECT_EQ(values(), before);
        EXPECT_EQ(scrolled(), top);
    }
    // The spin box's own text field is the spin box too.
    turnWheel(m_spin->findChild<QLineEdit*>(), +3);
    EXPECT_EQ(values(), before);
    EXPECT_TRUE(m_field->hasFocus()) << "the wheel takes the focus nowhere";
    // A focus policy without the whole WheelFocus set means turning the wheel over a control
    // cannot hand it the focus.
    for (QWidget* control : controls())
        EXPECT_NE(control->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus)
            << control->metaObject()->className();
}

TEST_F(WheelGuardTest, WithTheFocusTheWheelTurnsTheValue) {
    for (QWidget* control : controls()) {
        SCOPED_TRACE(control->metaObject()->className());
        // The values are taken afresh for each control, because the previous control's value
        // already changed.
        const QStringList before = values();
        control->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
        const int top = scrolled();
        turnWheel(control, -1);
        EXPECT_NE(values(), before);
        // While a focused control takes the wheel, the page must stay still.
        EXPECT_EQ(scrolled(), top);
    }
}

TEST_F(WheelGuardTest, TheScrollBarStillScrolls) {
    const int top = scrolled();
    // The wheel over the scroll bar itself must still move the page.
    turnWheel(m_scroll->verticalScrollBar(), -1);
    EXPECT_GT(scrolled(), top);
}

} // namespace
