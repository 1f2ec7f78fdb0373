// The message dialog: a title, a text and one button that closes it.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <variant>

struct MessageRequest {
    QString title;
    QString text;
    QString buttonText = QStringLiteral("OK");
};

class MessageDialog : public DialogFrame {
    Q_OBJECT
public:
    // Shows the message over the window of `parent` and waits until it is closed.
    static void inform(QWidget* parent, const MessageRequest& request);

    // A message takes no answer; tests read back what was shown.
    static DialogHook<MessageRequest, std::monostate>& testHook();

    MessageDialog(QWidget* parent, const MessageRequest& request);
};
