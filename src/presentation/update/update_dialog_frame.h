// What the update dialogs have in common: white, window-modal, no close button in the title bar,
// and Escape does nothing; only their own buttons close them.
#pragma once

#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;

class UpdateDialogFrame : public QDialog {
    Q_OBJECT
public:
    UpdateDialogFrame(QWidget* parent, const QString& objectName, const QString& title);

protected:
    // The heading row: `icon` and `title` in bold.
    QWidget* heading(const QPixmap& icon, const QString& title, const QString& titleName);
    // Closes the dialog through one of its own buttons.
    void closeWith(int result);
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closing = false;
};

// A navy filled button.
QPushButton* navyButton(const QString& objectName, const QString& text);
