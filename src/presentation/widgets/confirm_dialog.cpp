// The confirmation dialog.
#include "presentation/widgets/confirm_dialog.h"

#include <QPushButton>

// Cancel is added before confirm, and the confirming button is made default only for a question
// that can be undone.
ConfirmDialog::ConfirmDialog(QWidget* parent, const ConfirmRequest& request)
    : DialogFrame(parent, QStringLiteral("confirmDialog"), request.title, request.text) {
    addButton(QStringLiteral("dialogCancelButton"), request.cancelText, StyleRole::TextButton, Rejected);
    QPushButton* confirm =
        addButton(QStringLiteral("dialogConfirmButton"), request.confirmText,
                  request.destructive ? StyleRole::DangerButton : StyleRole::TonalButton, Accepted);
    // Enter on the dialog asks for the safe answer only when the answer cannot be undone.
    confirm->setDefault(!request.destructive);
}

bool ConfirmDialog::ask(QWidget* parent, const ConfirmRequest& request) {
    // While dialog hooks are answering, no window opens: the request and false go to the test
    // hook, and its answer is returned.
    if (dialog_hooks::answering())
        return testHook().take(request, false);
    // Shown modally on the stack; only Accepted counts as yes.
    ConfirmDialog dialog(parent, request);
    return dialog.exec() == Accepted;
}

DialogHook<ConfirmRequest, bool>& ConfirmDialog::testHook() {
    // Made on first use, one hook shared by every ask.
    static DialogHook<ConfirmRequest, bool> hook;
    return hook;
}
