// The configuration screen's dialogs: the factory wipe's confirmation (the typed word), its
// completion (the one way out ends the program) and its failure with the diagnostic text.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <variant>

class QLabel;
class QLineEdit;

// Asks for "RESET" before the wipe; a wrong word keeps the dialog open with its message. A click
// outside does not close it; Escape and "CANCEL" do.
class WipeConfirmDialog : public DialogFrame {
    Q_OBJECT
public:
    // True once the operator typed the word and pressed "PERMANENTLY PURGE DATA".
    static bool ask(QWidget* parent);
    // Tests queue what the operator types; a word that fails the check leaves the dialog open,
    // which a test's dismissal then cancels.
    static DialogHook<std::monostate, QString>& testHook();

    explicit WipeConfirmDialog(QWidget* parent);
    QLineEdit* wordField() const { return m_word; }

private:
    void tryPurge();

    QLineEdit* m_word;
    QLabel* m_mismatch;
};

// Says the wipe is done; its one button, "CLOSE APPLICATION", closes it. Neither Escape nor the
// window's frame closes it.
class ResetCompletedDialog : public DialogFrame {
    Q_OBJECT
public:
    static void run(QWidget* parent);
    static DialogHook<std::monostate, std::monostate>& testHook();

    explicit ResetCompletedDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_leaving = false;
};

// The wipe's failure with its diagnostic text, monospaced and scrollable, and "CLOSE PANEL".
class ResetExceptionDialog : public DialogFrame {
    Q_OBJECT
public:
    static void run(QWidget* parent, const QString& details);
    // Tests read back the details shown.
    static DialogHook<QString, std::monostate>& testHook();

    ResetExceptionDialog(QWidget* parent, const QString& details);
};
