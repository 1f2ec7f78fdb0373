// The message dialog.
#include "presentation/widgets/message_dialog.h"

#include <QPushButton>

MessageDialog::MessageDialog(QWidget* parent, const MessageRequest& request)
    : DialogFrame(parent, QStringLiteral("messageDialog"), request.title, request.text) {
    // As the default button it is what Enter presses inside the dialog.
    addButton(QStringLiteral("dialogOkButton"), request.buttonText, StyleRole::TonalButton, Accepted)
        ->setDefault(true);
}

void MessageDialog::inform(QWidget* parent, const MessageRequest& request) {
    // While tests answer dialogs, the request is only handed to the hook and no window opens.
    if (dialog_hooks::answering()) {
        testHook().take(request, {});
        return;
    }
    MessageDialog dialog(parent, request);
    // exec() blocks until the dialog is closed.
    dialog.exec();
}

DialogHook<MessageRequest, std::monostate>& MessageDialog::testHook() {
    // One hook is shared by every call, created on first use.
    static DialogHook<MessageRequest, std::monostate> hook;
    return hook;
}
