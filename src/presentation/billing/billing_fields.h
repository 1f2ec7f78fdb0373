// What the counter's dialogs and panes share: a caption over its field (the caption a QLabel whose
// buddy is the field), a dialog button that asks rather than closes, the white card and the caption
// of a pane's block.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/field_check.h"

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QLayout;
class QPushButton;

namespace billing_ui {

// Adds the caption `label` (named `name` + "Label") and a text field named `name` to `layout`.
QLineEdit* addLabelledInput(QLayout* layout, const QString& name, const QString& label,
                            const QString& placeholder = QString());

// After a refusal, `input` takes the focus with its text selected for the correction.
void focusForCorrection(QLineEdit* input);

// A frame whose buttons may keep it open: the screen decides when it closes.
class CounterDialog : public DialogFrame {
    Q_OBJECT
public:
    using DialogFrame::DialogFrame;

    // Runs every check added below, each showing its message under its field; true when all pass.
    // Otherwise the first field at fault takes the focus.
    bool runChecks();

protected:
    // The check of `input`, its message laid out next in the dialog's body (right under it).
    void addCheck(QLineEdit* input, FieldCheck::Check check);
    // A button of the dialog's row that only emits clicked().
    QPushButton* addActionButton(const QString& objectName, const QString& text, StyleRole role);

private:
    QList<QPair<QLineEdit*, FieldCheck*>> m_checks;
};

// A white card with a rounded edge, named `name`.
QFrame* whiteCard(const QString& name);
// Names `frame` `name` and gives it the white card's look.
void makeWhiteCard(QFrame* frame, const QString& name);

// A caption over a block of a pane, in the panes' muted bold.
QLabel* paneCaption(const QString& name, const QString& text);

} // namespace billing_ui
