// What the counter's dialogs share: a caption over its field (the caption a QLabel whose buddy is
// the field), and a dialog button that asks rather than closes.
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

// A frame whose buttons may keep it open: the screen decides when it closes.
class CounterDialog : public DialogFrame {
    Q_OBJECT
public:
    using DialogFrame::DialogFrame;

    // Runs every check added below, each showing its message under its field; true when all pass.
    bool runChecks();

protected:
    // The check of `input`, its message laid out next in the dialog's body (right under it).
    void addCheck(QLineEdit* input, FieldCheck::Check check);
    // A button of the dialog's row that only emits clicked().
    QPushButton* addActionButton(const QString& objectName, const QString& text, StyleRole role);

private:
    QList<FieldCheck*> m_checks;
};

// A white card with a rounded edge, named `name`.
QFrame* whiteCard(const QString& name);

} // namespace billing_ui
