// The frame every dialog of the program is drawn in: a window-modal QDialog with a title, an
// optional text, the dialog's own content and a row of buttons at the right.
#pragma once

#include "presentation/widgets/style_roles.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class DialogFrame : public QDialog {
    Q_OBJECT
public:
    // Over the window of `parent` (none: a window of its own). An empty `text` shows no text line.
    DialogFrame(QWidget* parent, const QString& objectName, const QString& title, const QString& text);

protected:
    // Where the dialog puts what it shows between the text and the buttons.
    QVBoxLayout* body() const { return m_body; }
    // A button that ends the dialog with `result` (QDialog::Accepted or Rejected).
    QPushButton* addButton(const QString& objectName, const QString& text, StyleRole role, int result);

private:
    QVBoxLayout* m_body;
    QHBoxLayout* m_buttons;
};
