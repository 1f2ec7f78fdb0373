// The product master's pictograms, on the 24 x 24 grid the shared glyphs use.
#include "presentation/products/product_glyphs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace products {

namespace {

void drawGlyph(QPainter& p, ProductGlyph glyph, const QColor& color) {
    // The 2-unit stroke is scaled with the painter: at size 18 it draws 1.5 logical pixels wide.
    const QPen stroke(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (glyph) {
    case ProductGlyph::Link: {
        // Two rounded links of a chain, crossing at the middle.
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        p.save();
        // The links are drawn around the centre, turned 45 degrees. The two 11-wide rectangles
        // span -10..1 and -1..10, so they overlap by 2 units in the middle.
        p.translate(12, 12);
        p.rotate(-45);
        p.drawRoundedRect(QRectF(-10, -3.5, 11, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(-1, -3.5, 11, 7), 3.5, 3.5);
        p.restore();
        break;
    }
    case ProductGlyph::Error: {
        // A disc with an exclamation mark cut out of it.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        // Clear mode erases whatever the shapes cover to transparency, so only the brush's shape
        // counts, not its colour.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(11, 6, 2, 8), 1, 1);
        p.drawEllipse(QPointF(12, 17), 1.25, 1.25);
        break;
    }
    }
}

} // namespace

QPixmap productGlyphPixmap(ProductGlyph glyph, const QColor& color, int size) {
    // The pixmap is twice the size in pixels at a device ratio of 2, so its logical size is
    // `size`. Scaling by size/24 maps the 24-unit grid onto it; size 18 gives 0.75 and a 36-pixel
    // bitmap.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    drawGlyph(p, glyph, color);
    return pixmap;
}

QIcon productGlyphIcon(ProductGlyph glyph, const QColor& color, int size) {
    return QIcon(productGlyphPixmap(glyph, color, size));
}

void setDialogTitleGlyph(QDialog* dialog, const QPixmap& pixmap) {
    auto* column = qobject_cast<QBoxLayout*>(dialog->layout());
    auto* title = dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"));
    // The dialog is left unchanged unless its layout is a box layout that directly holds a label
    // named dialogTitle.
    const int at = column && title ? column->indexOf(title) : -1;
    if (at < 0)
        return;
    column->removeWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* glyph = new QLabel;
    glyph->setObjectName(QStringLiteral("dialogTitleGlyph"));
    glyph->setPixmap(pixmap);
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addWidget(title, 1);
    // The new row takes the title's old place in the column.
    column->insertLayout(at, row);
}

} // namespace products
