// The inputs the setup wizard is drawn with: a labelled text field that shows its check
// message beneath it when a step button asks, a labelled drop-down, and an on/off switch.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A caption in small bold capitals over a filled text field, with room for its check message.
class SetupField : public QWidget {
    Q_OBJECT
public:
    // The message of a failed check, or empty text when the value passes.
    using Check = std::function<QString(const QString&)>;

    // `name` becomes the objectName of the input; its message label is `name` + "Error".
    // More than one line gives a multi-line field of that height.
    SetupField(const QString& name, const QString& label, const QString& hint, Check check = {},
               int lines = 1, QWidget* parent = nullptr);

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
    QLabel* m_error;
    Check m_check;
};

// A filled drop-down with a chevron of its own (the stylesheet leaves the arrow blank).
class SetupCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A caption in small bold capitals over a drop-down.
QWidget* labelledDropdown(const QString& label, QComboBox* combo, QWidget* parent = nullptr);

// A small bold upper-case caption, as every field of the wizard has.
QLabel* fieldCaption(const QString& text, QWidget* parent = nullptr);

// An on/off switch drawn as a track with a thumb; checkable, toggled by a click or the space bar.
class SetupSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit SetupSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {52, 32}; }

protected:
    void paintEvent(QPaintEvent*) override;
};
