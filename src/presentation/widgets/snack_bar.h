// The snack bar: one short message at the foot of the window, on a colour that tells how things
// went, for four seconds unless the screen asks for another time. A new message replaces the one
// shown.
#pragma once

#include "presentation/widgets/theme.h"

#include <QWidget>

class MarkedLabel;
class QTimer;

class SnackBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultDurationMs = 4000;

    // `context` is any widget of the screen; the message shows over its window.
    static void showMessage(QWidget* context, const QString& text, const QColor& colour = theme::kOnSurface,
                            int durationMs = kDefaultDurationMs);
    // The snack bar of the window of `context`, or nullptr while it never showed one.
    static SnackBar* of(const QWidget* context);
    // A screen with its own buttons at the foot lifts the messages of its window this far above
    // the usual place, so that they never cover those buttons. A window that keeps a room for its
    // messages (the navigator's foot) needs no lift: nothing of a screen stands in that room.
    static void keepClearOfFoot(QWidget* context, int height);
    // The height a window keeps free at its foot so that a one-line message covers nothing: one
    // line of the window's font, as a status bar is.
    static int roomHeight(const QWidget* window);
    // What a message shows on the one line of that room, `width` wide in `metrics`: its first line,
    // cut with an ellipsis where it is longer; the whole text is then its tooltip.
    static QString roomLine(const QString& message, const QFontMetrics& metrics, int width);
    // The room kept for messages in `window`, in its coordinates; empty when it keeps none.
    static QRect keptRoom(const QWidget* window);

    // The message as it was given; a pictograph the font lacks is painted as its mark.
    QString text() const;
    QColor colour() const { return m_colour; }
    int durationMs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    explicit SnackBar(QWidget* window);
    static SnackBar* ensure(QWidget* context);
    void present(const QString& text, const QColor& colour, int durationMs);
    void place();

    MarkedLabel* m_text;
    QTimer* m_timer;
    QColor m_colour;
    int m_lift = 0;
};
