// The check message under a field. A line of room stays kept for it while no message shows, so a
// message that appears never pushes the fields and buttons below it.
#pragma once

#include <QLabel>

class FieldMessage : public QLabel {
    Q_OBJECT
public:
    // `name` is the label's objectName.
    explicit FieldMessage(const QString& name, QWidget* parent = nullptr);

    // Shows `message`, or hides the label (keeping its room) when it is empty.
    void showMessage(const QString& message);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    int lineHeight() const;
};
