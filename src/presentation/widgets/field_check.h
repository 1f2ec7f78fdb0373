// The check message under an input that a dialog lays out itself: the same look as a form field's
// message, shown only while the value is wrong, its line of room kept while it is not, so that the
// dialog's fields neither move nor shrink when it shows.
#pragma once

#include "presentation/widgets/field_message.h"

#include <functional>

class QLineEdit;

// Named after the input + "Error"; hidden until run() finds the value wrong, then checked again at
// every change of the text, so it goes as soon as the value passes.
class FieldCheck : public FieldMessage {
    Q_OBJECT
public:
    // The message of a failed check, or empty text when the value passes.
    using Check = std::function<QString(const QString&)>;

    FieldCheck(QLineEdit* input, Check check, QWidget* parent = nullptr);
    // Shows or clears the message; true when the value passes.
    bool run();

private:
    QLineEdit* m_input;
    Check m_check;
};
