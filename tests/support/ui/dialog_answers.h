// The dialogs' answers for one test: what each dialog is to answer next, and what each was asked.
// The screens' test main turns answering on, so a dialog nobody answered is dismissed, not shown.
#pragma once

#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/message_dialog.h"

namespace testing_support::ui {

class DialogAnswers {
public:
    // Starts every dialog's record and queue afresh.
    DialogAnswers();
    // Leaves them empty for the next test.
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    void confirmNext(bool yes);
    // A day, or nothing as when the operator closes the picker.
    void pickNext(std::optional<QDate> day);

    const QList<ConfirmRequest>& confirmsAsked() const;
    const QList<MessageRequest>& messagesShown() const;
    // The requests as the picker clamped them.
    const QList<DatePickRequest>& datePicksAsked() const;
    // Asks that found no answer queued, over every dialog but the messages (which take none).
    int unanswered() const;
};

} // namespace testing_support::ui
