// The update prompt.
#include "presentation/update/update_prompt_dialog.h"

#include "presentation/update/update_glyphs.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The version is inserted verbatim between "(v" and ")", e.g. "2.1" reads "(v2.1)". The text is
// shown with the plain format.
QString UpdatePromptDialog::bodyText(const QString& version) {
    return QStringLiteral("A new official patch update (v") + version +
           QStringLiteral(
               ") has been deployed to the server. Please download and apply this patch immediately "
               "to update your accounting structures, security profiles, and inventory modules.");
}

UpdatePromptDialog::UpdatePromptDialog(QWidget* parent, const UpdatePromptRequest& request)
    : UpdateDialogFrame(parent, QStringLiteral("updatePromptDialog"),
                        QStringLiteral("CRITICAL PATCH UPDATE AVAILABLE")) {
    // The fixed width is what the word-wrapped body takes its height from.
    setFixedWidth(460);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(16);
    column->addWidget(heading(newReleasePixmap(28), QStringLiteral("CRITICAL PATCH UPDATE AVAILABLE"),
                              QStringLiteral("updatePromptTitle")));

    // The version comes from the server: shown as text, never as markup.
    auto* body = new QLabel(bodyText(request.version));
    body->setObjectName(QStringLiteral("updatePromptText"));
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    setStyleRole(body, StyleRole::DialogText);
    column->addWidget(body);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // A single "&" in button text marks a shortcut letter, so "&&" shows as one "&".
    auto* postpone = new QPushButton(QStringLiteral("REJECT && POSTPONE"));
    postpone->setObjectName(QStringLiteral("updatePostponeButton"));
    setStyleRole(postpone, StyleRole::TextButton);
    postpone->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    QPushButton* now = navyButton(QStringLiteral("updateNowButton"), QStringLiteral("UPDATE NOW"));
    buttons->addWidget(postpone);
    buttons->addWidget(now);
    column->addLayout(buttons);

    // Postponing closes as rejected and "UPDATE NOW" as accepted; ask() turns these into false and
    // true.
    connect(postpone, &QPushButton::clicked, this, [this] { closeWith(Rejected); });
    connect(now, &QPushButton::clicked, this, [this] { closeWith(Accepted); });
}

bool UpdatePromptDialog::ask(QWidget* parent, const UpdatePromptRequest& request) {
    // While hooks are answering, no dialog is built. The request and false go to the test hook,
    // and its answer is returned instead.
    if (dialog_hooks::answering())
        return testHook().take(request, false);
    // exec() blocks in its own event loop until the dialog closes. Any result but Accepted reads
    // as false, and the stack dialog is destroyed on return.
    UpdatePromptDialog dialog(parent, request);
    return dialog.exec() == Accepted;
}

DialogHook<UpdatePromptRequest, bool>& UpdatePromptDialog::testHook() {
    // A function-local static, made on the first call and shared by every later one.
    static DialogHook<UpdatePromptRequest, bool> hook;
    return hook;
}
