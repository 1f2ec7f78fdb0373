// A word-wrapped label that keeps the height of the tallest of the texts it may show, so that a
// change of text (or showing it at all) never pushes what stands below it.
#pragma once

#include <QLabel>
#include <QStringList>

class RoomLabel : public QLabel {
    Q_OBJECT
public:
    // `texts` are every text the label will show; its room is that of the tallest at its width.
    explicit RoomLabel(const QStringList& texts, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    QStringList m_texts;
};
