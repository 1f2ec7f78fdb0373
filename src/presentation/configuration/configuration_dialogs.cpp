// The configuration screen's dialogs.
#include "presentation/configuration/configuration_dialogs.h"

#include "domain/configuration_rules.h"
#include "presentation/widgets/field_message.h"
#include "presentation/widgets/style_roles.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns the system's fixed-pitch font at the point size of `like`. A field switched to it keeps
// the height it had.
QFont monospaced(const QFont& like) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(like.pointSizeF());
    return font;
}

} // namespace

// The frame shows the warning text. The body then adds the authorise line, the word field, and the
// mismatch message, which stays hidden until a wrong word is tried.
WipeConfirmDialog::WipeConfirmDialog(QWidget* parent)
    : DialogFrame(
          parent, QStringLiteral("wipeConfirmDialog"), QStringLiteral("CRITICAL FACTORY RESET ALERT"),
          QStringLiteral("This action permanently purges your entire database. All product stock counts, "
                         "cash boxes, customer files, outstanding balances, and historical registers "
                         "will be destroyed.")),
      m_word(new QLineEdit), m_mismatch(new FieldMessage(QStringLiteral("wipeWordFieldError"))) {
    // Plain text format keeps the quoted word from being read as markup.
    auto* authorise = new QLabel(QStringLiteral("To authorize this operation, type \"RESET\" in all capital "
                                                "letters below:"));
    authorise->setObjectName(QStringLiteral("wipeAuthoriseLine"));
    authorise->setTextFormat(Qt::PlainText);
    authorise->setWordWrap(true);
    authorise->setStyleSheet(QStringLiteral("color: #8E0000; font-weight: bold;"));
    body()->addWidget(authorise);

    m_word->setObjectName(QStringLiteral("wipeWordField"));
    m_word->setPlaceholderText(QStringLiteral("Type RESET here..."));
    m_word->setFont(monospaced(m_word->font()));
    setStyleRole(m_word, StyleRole::FilledInput);
    body()->addWidget(m_word);
    // Its line stays kept while it is hidden, so the field and the buttons stay where they are.
    body()->addWidget(m_mismatch);
    // Any typing by the user hides the mismatch message again. `textEdited` fires only for user
    // edits, not for `setText`.
    connect(m_word, &QLineEdit::textEdited, m_mismatch, &QLabel::hide);

    // Cancel rejects at once, with no check.
    addButton(QStringLiteral("wipeCancelButton"), QStringLiteral("CANCEL"), StyleRole::TextButton, Rejected);
    QPushButton* purge =
        addButton(QStringLiteral("wipePurgeButton"), QStringLiteral("PERMANENTLY PURGE DATA"),
                  StyleRole::DangerButton, Accepted);
    // The purge button checks the word before the dialog may end.
    disconnect(purge, &QPushButton::clicked, nullptr, nullptr);
    // With every earlier receiver of the purge click removed, both the click and Return in the
    // field go through `tryPurge`. So the dialog can only end Accepted after the word passes.
    connect(purge, &QPushButton::clicked, this, &WipeConfirmDialog::tryPurge);
    connect(m_word, &QLineEdit::returnPressed, this, &WipeConfirmDialog::tryPurge);
    // The field takes focus at once, so the word can be typed without a click.
    m_word->setFocus();
}

// `authorisesWipe` alone decides. On a mismatch the message is shown and the dialog stays open for
// another try; only a passing word accepts.
void WipeConfirmDialog::tryPurge() {
    if (!configuration::authorisesWipe(m_word->text())) {
        m_mismatch->setText(QStringLiteral("Verification keyword mismatch."));
        m_mismatch->show();
        return;
    }
    accept();
}

// Returns true only when the purge was authorised. While dialog hooks are answering, no dialog is
// shown: the hook supplies the text in place of the typed word, and it goes through the same
// `authorisesWipe` check.
bool WipeConfirmDialog::ask(QWidget* parent) {
    if (dialog_hooks::answering())
        return configuration::authorisesWipe(testHook().take({}, QString()));
    WipeConfirmDialog dialog(parent);
    return dialog.exec() == Accepted;
}

// Each dialog class keeps one hook, built on first use as a function-local static and kept for the
// program's life.
DialogHook<std::monostate, QString>& WipeConfirmDialog::testHook() {
    static DialogHook<std::monostate, QString> hook;
    return hook;
}

ResetCompletedDialog::ResetCompletedDialog(QWidget* parent)
    : DialogFrame(parent, QStringLiteral("resetCompletedDialog"),
                  QStringLiteral("RESET COMPLETED SUCCESSFULLY"),
                  QStringLiteral("All transactional registers and business ledgers have been safely cleared "
                                 "out.\n\nVelquor will now close to release background data locks. Please "
                                 "relaunch the application from your Windows shortcut to initialize your new "
                                 "configuration settings.")) {
    // No close button on the frame: the one button is the way out.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    // As the default button, Enter presses it, leaving a single way out of the dialog.
    QPushButton* close = addButton(QStringLiteral("resetCloseApplicationButton"),
                                   QStringLiteral("CLOSE APPLICATION"), StyleRole::TonalButton, Accepted);
    close->setDefault(true);
    // Only this click sets `m_leaving`, which `closeEvent` checks. Any other close request is
    // therefore refused.
    connect(close, &QPushButton::clicked, this, [this] { m_leaving = true; });
}

void ResetCompletedDialog::keyPressEvent(QKeyEvent* event) {
    // Escape is ignored before the frame can see it, so it cannot reject the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    DialogFrame::keyPressEvent(event);
}

void ResetCompletedDialog::closeEvent(QCloseEvent* event) {
    // Until the button has been clicked, every close request is ignored and the dialog stays up.
    if (!m_leaving) {
        event->ignore();
        return;
    }
    DialogFrame::closeEvent(event);
}

// While dialog hooks are answering, the hook is consulted in place of showing the dialog, and
// nothing is returned.
void ResetCompletedDialog::run(QWidget* parent) {
    if (dialog_hooks::answering()) {
        testHook().take({}, {});
        return;
    }
    ResetCompletedDialog dialog(parent);
    dialog.exec();
}

DialogHook<std::monostate, std::monostate>& ResetCompletedDialog::testHook() {
    static DialogHook<std::monostate, std::monostate> hook;
    return hook;
}

ResetExceptionDialog::ResetExceptionDialog(QWidget* parent, const QString& details)
    : DialogFrame(parent, QStringLiteral("resetExceptionDialog"), QStringLiteral("DATABASE RESET EXCEPTION"),
                  QString()) {
    // The title is recoloured only if the frame has a label named "dialogTitle". Without one, it
    // keeps its usual colour.
    if (QLabel* title = findChild<QLabel*>(QStringLiteral("dialogTitle")))
        title->setStyleSheet(QStringLiteral("color: #B71C1C;"));
    // The details go in a read-only text box rather than the frame's message, which is left empty.
    // They can be scrolled and selected, and the box is at least 160 pixels high.
    auto* text = new QPlainTextEdit(QStringLiteral("Diagnostic details:\n\n") + details);
    text->setObjectName(QStringLiteral("resetExceptionDetails"));
    text->setReadOnly(true);
    text->setFont(monospaced(text->font()));
    text->setMinimumHeight(160);
    body()->addWidget(text);
    addButton(QStringLiteral("resetExceptionCloseButton"), QStringLiteral("CLOSE PANEL"),
              StyleRole::TextButton, Accepted)
        ->setDefault(true);
}

// While dialog hooks are answering, the hook receives the details in place of a shown dialog.
void ResetExceptionDialog::run(QWidget* parent, const QString& details) {
    if (dialog_hooks::answering()) {
        testHook().take(details, {});
        return;
    }
    ResetExceptionDialog dialog(parent, details);
    dialog.exec();
}

DialogHook<QString, std::monostate>& ResetExceptionDialog::testHook() {
    static DialogHook<QString, std::monostate> hook;
    return hook;
}
