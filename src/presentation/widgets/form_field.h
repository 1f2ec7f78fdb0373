// The form field every screen's forms are drawn with: a caption over a filled text input that
// shows its check message beneath it when asked, and the same caption over a drop-down.
#pragma once

#include <QWidget>

#include <functional>

class FieldMessage;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A caption in small bold capitals over a filled text field, with room for its check message.
class FormField : public QWidget {
    Q_OBJECT
public:
    // The message of a failed check, or empty text when the value passes.
    using Check = std::function<QString(const QString&)>;

    // `name` becomes the objectName of the input; its message label is `name` + "Error".
    // More than one line gives a multi-line field of that height.
    FormField(const QString& name, const QString& label, const QString& hint, Check check = {}, int lines = 1,
              QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setHint(const QString& hint);
    QString text() const;
    void setText(const QString& text);
    // Null for a multi-line field.
    QLineEdit* lineEdit() const { return m_line; }

    // Runs the check and shows or clears its message; true when the value passes.
    bool validate();
    void clearError();

Q_SIGNALS:
    void edited(const QString& text);

private:
    QLabel* m_caption;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    FieldMessage* m_error;
    Check m_check;
};

// A caption in small bold capitals over a drop-down.
QWidget* labelledDropDown(const QString& label, QComboBox* combo, QWidget* parent = nullptr);

// A small bold upper-case caption, as every form field has.
QLabel* fieldCaption(const QString& text, QWidget* parent = nullptr);
