// The page kit's dense field: the label inside a light filled box with the value under it (an
// amount after its bold "₹ "), no border until it has the focus, greyed while disabled, and the
// check message in small text beneath.
#pragma once

#include <QWidget>

#include <functional>

class FieldMessage;
class QFrame;
class QLabel;
class QLineEdit;

class DenseField : public QWidget {
    Q_OBJECT
public:
    // The message of a failed check, or empty text when the value passes.
    using Check = std::function<QString(const QString&)>;

    // `name` becomes the objectName of the input; its message label is `name` + "Error".
    DenseField(const QString& name, const QString& label, const QString& prefix = {}, Check check = {},
               QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    // Changes the text before the value; only a field made with a prefix has one.
    void setPrefix(const QString& prefix);
    // Changes the label inside the box.
    void setLabel(const QString& label);
    // Letters typed become capitals, as the stored value will be.
    void typeInCapitals();
    void useMonospace();

    bool validate();
    void clearError();
    // A field made without a check never shows a message: it keeps no line under its box for one,
    // for a row that needs the height.
    void keepNoMessageLine();

Q_SIGNALS:
    // The operator changed the text (not setText).
    void edited(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyleBox();

    QFrame* m_box;
    QLineEdit* m_edit;
    FieldMessage* m_error;
    Check m_check;
};

// Makes `field` read-only, its click, Enter or Space running `open` (a picker).
void openOnActivation(DenseField* field, std::function<void()> open);
