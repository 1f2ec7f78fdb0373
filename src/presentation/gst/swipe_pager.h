// A horizontal pager without any visible switch: its pages stand side by side and one fills the
// view. A horizontal mouse drag anywhere on a page slides the strip along with the pointer and,
// once let go far enough, settles on the neighbouring page; Left/Right and Page Up/Page Down step
// a page.
#pragma once

#include <QPoint>
#include <QWidget>

class SwipePager : public QWidget {
    Q_OBJECT
public:
    explicit SwipePager(QWidget* parent = nullptr);

    // Appends a page; the pager takes it and every widget inside it into its watch for drags and keys.
    void addPage(QWidget* page);
    int count() const { return int(m_pages.size()); }
    int currentIndex() const { return m_current; }
    QWidget* currentPage() const { return m_pages.value(m_current); }
    void setCurrentIndex(int index);
    // How far the strip has been slid, in pixels from the first page's left edge.
    int offset() const { return m_offset; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void watch(QWidget* widget);
    bool pressAt(const QPoint& global);
    bool dragTo(const QPoint& global);
    bool releaseAt(const QPoint& global);
    bool stepKey(int key);
    void placePages();

    QList<QWidget*> m_pages;
    int m_current = 0;
    int m_offset = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressPoint;
    int m_pressOffset = 0;
};
