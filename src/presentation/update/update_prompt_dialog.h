// The prompt that offers a newer release: postpone it, or download and apply it now.
#pragma once

#include "presentation/update/update_dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

struct UpdatePromptRequest {
    QString version;
    QString packageUrl;
};

class UpdatePromptDialog : public UpdateDialogFrame {
    Q_OBJECT
public:
    // Asks over the window of `parent` and waits: true for "UPDATE NOW", false for
    // "REJECT & POSTPONE" (the only two ways out).
    static bool ask(QWidget* parent, const UpdatePromptRequest& request);
    static DialogHook<UpdatePromptRequest, bool>& testHook();

    static QString bodyText(const QString& version);

    UpdatePromptDialog(QWidget* parent, const UpdatePromptRequest& request);
};
