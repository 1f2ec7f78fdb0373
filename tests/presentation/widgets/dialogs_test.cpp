// The dialogs: answered through their hooks (confirm, cancel, unanswered; a day inside and outside
// the range), with what each was asked recorded; and the real windows they draw.
#include "presentation/widgets/style_roles.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using testing_support::ui::DialogAnswers;
using testing_support::ui::ScreenDriver;

namespace {

// The trailing true is the request's fifth field. The window test expects this request's confirm
// button to carry the DangerButton style role.
const ConfirmRequest kWipe{QStringLiteral("CRITICAL FACTORY RESET ALERT"),
                           QStringLiteral("This action permanently purges your entire database."),
                           QStringLiteral("PERMANENTLY PURGE DATA"), QStringLiteral("CANCEL"), true};

// While a DialogAnswers exists, asks are answered from its queue in first-in, first-out order, and
// each request is recorded in full.
TEST(DialogsTest, AConfirmationTakesTheQueuedAnswersInOrderAndRecordsTheQuestion) {
    DialogAnswers answers;
    answers.confirmNext(true);
    answers.confirmNext(false);
    QWidget page;
    EXPECT_TRUE(ConfirmDialog::ask(&page, kWipe));
    // A request with only a title and text gets "CONFIRM" as its confirm text, as checked on the
    // second recorded question.
    EXPECT_FALSE(ConfirmDialog::ask(&page, {QStringLiteral("Leave?"), QStringLiteral("Unsaved lines go.")}));
    // Nothing queued: the question is dismissed, which answers no.
    EXPECT_FALSE(ConfirmDialog::ask(&page, kWipe));
    // Counts asks that found the queue empty. Only the third ask did, and it was still recorded,
    // making three in all.
    EXPECT_EQ(answers.unanswered(), 1);

    ASSERT_EQ(answers.confirmsAsked().size(), 3);
    const ConfirmRequest& first = answers.confirmsAsked().at(0);
    EXPECT_EQ(first.title, "CRITICAL FACTORY RESET ALERT");
    EXPECT_EQ(first.text, "This action permanently purges your entire database.");
    EXPECT_EQ(first.confirmText, "PERMANENTLY PURGE DATA");
    EXPECT_EQ(first.cancelText, "CANCEL");
    const ConfirmRequest& second = answers.confirmsAsked().at(1);
    EXPECT_EQ(second.title, "Leave?");
    EXPECT_EQ(second.confirmText, "CONFIRM");
}

// A message takes no queued answer and needs no parent widget. It is recorded with "OK" as its
// button text, and it does not count as unanswered.
TEST(DialogsTest, AMessageIsRecordedAndNeedsNoAnswer) {
    DialogAnswers answers;
    MessageDialog::inform(nullptr, {QStringLiteral("TRANSACTION FAULT"), QStringLiteral("disk I/O error")});
    ASSERT_EQ(answers.messagesShown().size(), 1);
    EXPECT_EQ(answers.messagesShown().first().title, "TRANSACTION FAULT");
    EXPECT_EQ(answers.messagesShown().first().text, "disk I/O error");
    EXPECT_EQ(answers.messagesShown().first().buttonText, "OK");
    EXPECT_EQ(answers.unanswered(), 0);
}

// Trace for clamped(): a last day before the first collapses to the first day (b to b), and the
// initial day is clamped into that range. A missing first day becomes the last day. With no range
// at all, both ends take the initial day. A missing initial day becomes the first day.
TEST(DialogsTest, TheDatePickerClampsItsRangeAndInitialDay) {
    const QDate a(2020, 1, 1), b(2030, 1, 1), mid(2026, 12, 15);
    struct Case {
        const char* label;
        QDate first, last, initial;
        QDate wantFirst, wantLast, wantInitial;
    };
    const Case cases[] = {
        {"inside", a, b, mid, a, b, mid},
        {"initial before the first day", a, b, QDate(2019, 5, 1), a, b, a},
        {"initial after the last day", a, b, QDate(2031, 1, 1), a, b, b},
        {"last day before the first", b, a, mid, b, b, b},
        {"no initial day", a, b, QDate(), a, b, a},
        {"no first day", QDate(), b, mid, b, b, b},
        {"no range at all", QDate(), QDate(), mid, mid, mid, mid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const DatePickRequest r =
            DatePickRequest{QStringLiteral("Bill date"), c.first, c.last, c.initial}.clamped();
        EXPECT_EQ(r.first, c.wantFirst);
        EXPECT_EQ(r.last, c.wantLast);
        EXPECT_EQ(r.initial, c.wantInitial);
        EXPECT_EQ(r.title, "Bill date");
    }
}

// The hook's answer only passes through when it falls inside the range, ends included. A day
// outside it, or a close, yields nothing.
TEST(DialogsTest, ThePickerYieldsADayInsideTheRangeAndNothingOtherwise) {
    DialogAnswers answers;
    const DatePickRequest request{QStringLiteral("Voucher Date"), QDate(2000, 1, 1), QDate(2101, 1, 1),
                                  QDate(2026, 12, 15)};
    struct Case {
        const char* label;
        std::optional<QDate> answer;
        std::optional<QDate> yields;
    };
    const Case cases[] = {
        {"a day inside", QDate(2027, 3, 31), QDate(2027, 3, 31)},
        {"the first day", QDate(2000, 1, 1), QDate(2000, 1, 1)},
        {"the last day", QDate(2101, 1, 1), QDate(2101, 1, 1)},
        {"a day before the range", QDate(1999, 12, 31), std::nullopt},
        {"a day after the range", QDate(2101, 1, 2), std::nullopt},
        {"closed without a pick", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A nullopt queued here stands for the picker being closed without a pick.
        answers.pickNext(c.answer);
        EXPECT_EQ(DatePickerDialog::pick(nullptr, request), c.yields);
    }
    // All six asks found an answer, and every request was recorded unchanged, as the first one
    // shows.
    EXPECT_EQ(answers.unanswered(), 0);
    ASSERT_EQ(answers.datePicksAsked().size(), 6);
    const DatePickRequest& asked = answers.datePicksAsked().first();
    EXPECT_EQ(asked.title, "Voucher Date");
    EXPECT_EQ(asked.first, QDate(2000, 1, 1));
    EXPECT_EQ(asked.last, QDate(2101, 1, 1));
    EXPECT_EQ(asked.initial, QDate(2026, 12, 15));
    // Unanswered, the picker is closed: no day.
    EXPECT_EQ(DatePickerDialog::pick(nullptr, request), std::nullopt);
    EXPECT_EQ(answers.unanswered(), 1);
}

// No DialogAnswers exists here, so the real dialog is built and driven through its widgets.
TEST(DialogsTest, TheConfirmationWindowShowsItsQuestionAndAnswersWithItsButtons) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    struct Case {
        const char* button;
        int result;
    };
    for (const Case& c :
         {Case{"dialogConfirmButton", QDialog::Accepted}, Case{"dialogCancelButton", QDialog::Rejected}}) {
        SCOPED_TRACE(c.button);
        ConfirmDialog dialog(&window, kWipe);
        // Window modality blocks only the parent window, not the whole application.
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog.parentWidget(), &window);
        dialog.show();
        ScreenDriver driver(&dialog);
        EXPECT_EQ(driver.textOf("dialogTitle"), "CRITICAL FACTORY RESET ALERT");
        EXPECT_EQ(driver.textOf("dialogText"), "This action permanently purges your entire database.");
        EXPECT_EQ(driver.named<QLabel>("dialogText")->textFormat(), Qt::PlainText);
        EXPECT_EQ(driver.textOf("dialogConfirmButton"), "PERMANENTLY PURGE DATA");
        EXPECT_EQ(driver.textOf("dialogCancelButton"), "CANCEL");
        EXPECT_TRUE(hasStyleRole(driver.named("dialogConfirmButton"), StyleRole::DangerButton));
        // Either button closes the dialog. Confirm sets Accepted and cancel sets Rejected.
        driver.click(c.button);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

// Qt reads a single & in button text as a shortcut marker. The dialog doubles it so that "WIPE &
// RE-INITIALIZE" shows the ampersand as written.
TEST(DialogsTest, ButtonTextsShowTheirAmpersandsAsWritten) {
    ConfirmDialog dialog(nullptr,
                         {QStringLiteral("Reset"), QString(), QStringLiteral("WIPE & RE-INITIALIZE")});
    dialog.show();
    auto* button = ScreenDriver(&dialog).named<QPushButton>("dialogConfirmButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "WIPE && RE-INITIALIZE");
    EXPECT_FALSE(ScreenDriver(&dialog).has("dialogText")); // no text, no empty line
}

// The initial day, 2027-06-01, lies past the last day, so the calendar opens on 2026-12-15.
TEST(DialogsTest, TheCalendarOffersOnlyTheRangeAndEnterPicksTheSelectedDay) {
    DatePickerDialog dialog(
        nullptr, {QStringLiteral("Quote Date"), QDate(2020, 1, 1), QDate(2026, 12, 15), QDate(2027, 6, 1)});
    dialog.show();
    ScreenDriver driver(&dialog);
    auto* calendar = driver.named<QCalendarWidget>("datePickerCalendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2026, 12, 15));
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 15));
    EXPECT_EQ(driver.textOf("dialogTitle"), "Quote Date");

    calendar->setSelectedDate(QDate(2026, 12, 10));
    // Return must reach the calendar's internal day grid, its item view, for the key to pick the
    // selected day.
    QWidget* days = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedDay(), QDate(2026, 12, 10));
}

} // namespace
