// The confirmation dialog: a question with a confirming and a cancelling button.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

struct ConfirmRequest {
    QString title;
    QString text;
    QString confirmText = QStringLiteral("CONFIRM");
    QString cancelText = QStringLiteral("CANCEL");
    // The confirming button is drawn in the error colour, for what cannot be undone.
    bool destructive = false;
};

class ConfirmDialog : public DialogFrame {
    Q_OBJECT
public:
    // Asks over the window of `parent` and waits for the answer: true when confirmed; Escape,
    // the cancelling button and closing the window all answer no.
    static bool ask(QWidget* parent, const ConfirmRequest& request);

    // Tests queue the next answers here and read back what was asked.
    static DialogHook<ConfirmRequest, bool>& testHook();

    ConfirmDialog(QWidget* parent, const ConfirmRequest& request);
};
