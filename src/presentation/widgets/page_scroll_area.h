// The scroll area a page's content sits in: it scrolls down, never sideways, takes no focus of
// its own, and gives wrapped texts the height they need at the width it has.
#pragma once

#include <QScrollArea>

class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // `content` may be null and given later with setContent(), so that it can be made inside
    // the area's viewport.
    explicit PageScrollArea(QWidget* content, QWidget* parent = nullptr);

    void setContent(QWidget* content);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContent();
};
