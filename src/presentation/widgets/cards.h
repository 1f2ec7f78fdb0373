// Cards screens are assembled from: a tinted card, a card that acts as one big button, and a
// glyph on a tinted disc or square.
#pragma once

#include "presentation/widgets/glyphs.h"

#include <QFrame>
#include <QList>
#include <QPainter>
#include <QPixmap>

class QBoxLayout;
class QPaintEvent;
class QSpacerItem;

// A glyph on a tinted disc or rounded square of its own colour.
class TintedGlyph : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Circle, RoundedSquare };
    TintedGlyph(Glyph glyph, const QColor& color, int extent, Shape shape, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_pixmap;
    QColor m_color;
    Shape m_shape;
};

// Glyphs a card paints itself, each in the room its layout keeps for it, looking as a TintedGlyph
// (or a bare glyph label) there would: a page of many cards then makes no widget per picture, and
// every widget made costs the start its styling and layout.
class CardGlyphs {
public:
    // A glyph on a tinted `shape`, `extent` pixels square, centred across the layout's direction.
    void addTinted(QBoxLayout* layout, Glyph glyph, const QColor& color, int extent, TintedGlyph::Shape shape);
    // A bare glyph of `size` pixels, centred across the layout's direction.
    void addBare(QBoxLayout* layout, Glyph glyph, const QColor& color, int size);
    // Paints every glyph where its room now stands, in the card's coordinates.
    void paint(QPainter& painter) const;

private:
    struct Item {
        QSpacerItem* room;
        QPixmap pixmap;
        QColor tint;
        bool tinted;
        TintedGlyph::Shape shape;
        int extent;
        // A bare glyph's picture scaled to the screen it was last painted on.
        mutable QPixmap shown;
    };
    QList<Item> m_items;
};

// A rounded card filled with its colour at low opacity.
class TintedCard : public QFrame {
    Q_OBJECT
public:
    explicit TintedCard(const QColor& color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_color;
};

// A card that acts as one big button: a click anywhere on it, or Enter or Space while it has the
// focus, emits clicked().
class ClickableCard : public QFrame {
    Q_OBJECT
public:
    explicit ClickableCard(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false;
};

// A `Card` (a QFrame of this file's, or QFrame itself) that paints its glyphs over what it paints.
template <class Card> class GlyphCard : public Card {
public:
    using Card::Card;
    CardGlyphs glyphs;

protected:
    void paintEvent(QPaintEvent* event) override {
        Card::paintEvent(event);
        QPainter painter(this);
        glyphs.paint(painter);
    }
};
