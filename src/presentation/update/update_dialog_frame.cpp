// The update dialogs' frame.
#include "presentation/update/update_dialog_frame.h"

#include "presentation/widgets/theme.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// The dialog's parent is the top-level window of `parent`, so the window modality blocks that
// whole window. A null parent gives an unparented dialog.
UpdateDialogFrame::UpdateDialogFrame(QWidget* parent, const QString& objectName, const QString& title)
    : QDialog(parent ? parent->window() : nullptr) {
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    // Without Qt::WindowCloseButtonHint, the title bar offers no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("QDialog#%1 { background: %2; }").arg(objectName, theme::kWhite.name()));
}

QWidget* UpdateDialogFrame::heading(const QPixmap& icon, const QString& title, const QString& titleName) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* picture = new QLabel;
    picture->setPixmap(icon);
    line->addWidget(picture, 0, Qt::AlignVCenter);
    auto* text = new QLabel(title);
    text->setObjectName(titleName);
    text->setTextFormat(Qt::PlainText);
    text->setStyleSheet(
        QStringLiteral("font-weight: 700; font-size: 11.5pt; color: %1;").arg(theme::kNavy.name()));
    line->addWidget(text, 1, Qt::AlignVCenter);
    return row;
}

void UpdateDialogFrame::closeWith(int result) {
    // The flag lets closeEvent accept closes from this point on, and it is never cleared.
    m_closing = true;
    done(result);
}

void UpdateDialogFrame::keyPressEvent(QKeyEvent* event) {
    // Escape is consumed here so that QDialog's own handling, which would reject the dialog, never
    // runs.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UpdateDialogFrame::closeEvent(QCloseEvent* event) {
    // Until closeWith has run, every close request, such as one from the window system, is
    // ignored.
    if (!m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

QPushButton* navyButton(const QString& objectName, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // The selector names the button's object name, so the style applies to this button alone.
    button->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; color: white; border: none; "
                                         "border-radius: 8px; padding: 8px 18px; font-weight: 700; }")
                              .arg(objectName, theme::kNavy.name()));
    return button;
}
