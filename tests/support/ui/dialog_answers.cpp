// The dialogs' answers, over each dialog's own test hook.
#include "support/ui/dialog_answers.h"

namespace testing_support::ui {

namespace {

// All three hooks are reset together, so no queued answer or recorded ask carries from one test
// into the next.
void resetAll() {
    ConfirmDialog::testHook().reset();
    MessageDialog::testHook().reset();
    DatePickerDialog::testHook().reset();
}

} // namespace

DialogAnswers::DialogAnswers() {
    // Answering is switched on here but never off; the destructor only resets the hooks.
    dialog_hooks::setAnswering(true);
    resetAll();
}

DialogAnswers::~DialogAnswers() {
    resetAll();
}

void DialogAnswers::confirmNext(bool yes) {
    ConfirmDialog::testHook().answerNext(yes);
}

void DialogAnswers::pickNext(std::optional<QDate> day) {
    DatePickerDialog::testHook().answerNext(day);
}

const QList<ConfirmRequest>& DialogAnswers::confirmsAsked() const {
    return ConfirmDialog::testHook().asked();
}

const QList<MessageRequest>& DialogAnswers::messagesShown() const {
    return MessageDialog::testHook().asked();
}

const QList<DatePickRequest>& DialogAnswers::datePicksAsked() const {
    return DatePickerDialog::testHook().asked();
}

// Messages take no answer, so only confirm and date-pick dismissals are summed: two confirms and
// one date pick that found nothing queued give 3.
int DialogAnswers::unanswered() const {
    return ConfirmDialog::testHook().dismissed() + DatePickerDialog::testHook().dismissed();
}

} // namespace testing_support::ui
