// The snack bar: one short message at the foot of the window, on a colour that tells how things
// went, for four seconds unless the screen asks for another time. A new message replaces the one
// shown.
#pragma once

#include "presentation/widgets/theme.h"

#include <QWidget>

#include <functional>

class MarkedLabel;
class QTimer;

class SnackBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultDurationMs = 4000;

    // How a message takes the room kept at the window's foot: grown upwards for every line it
    // wraps to, or (a message also shown whole where the operator is looking, as in the dialog
    // that was open) its first line alone, cut where it is longer.
    enum class Fit { Whole, OneLine };

    // `context` is any widget of the screen; the message shows over its window.
    static void showMessage(QWidget* context, const QString& text, const QColor& colour = theme::kOnSurface,
                            int durationMs = kDefaultDurationMs, Fit fit = Fit::Whole);
    // The snack bar of the window of `context`, or nullptr while it never showed one.
    static SnackBar* of(const QWidget* context);
    // A screen with its own buttons at the foot lifts the messages of its window this far above
    // the usual place, so that they never cover those buttons. A window that keeps a room for its
    // messages (the navigator's foot) needs no lift: nothing of a screen stands in that room.
    static void keepClearOfFoot(QWidget* context, int height);
    // The height a window keeps free at its foot so that a one-line message covers nothing: one
    // line of the window's font, as a status bar is.
    static int roomHeight(const QWidget* window);
    // The rectangle a message stands in, in the room `room` kept at the foot of `window`: as wide
    // as its longest line needs (at least `least`, at most the room less its margins), on the
    // room's line when the whole text fits there, else grown upwards from the room's foot by as
    // many lines as it wraps to, so that every line is read without a hover. `height(width)` is
    // the height the text takes at that width, its padding included.
    static QRect roomBlock(const QRect& room, const QWidget* window, int wanted, int least,
                           const std::function<int(int)>& height);
    // The widest of the lines of `text`.
    static int longestLine(const QString& text, const QFontMetrics& metrics);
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
    void present(const QString& text, const QColor& colour, int durationMs, Fit fit);
    void place();

    MarkedLabel* m_text;
    QTimer* m_timer;
    QColor m_colour;
    int m_lift = 0;
    Fit m_fit = Fit::Whole;
};
