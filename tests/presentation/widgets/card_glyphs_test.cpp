// Glyphs a card paints itself look exactly as the glyph widgets they stand in for: the same
// room, the same spacing beside their neighbours, the same place across the row and the same
// pixels, at a screen's plain and doubled pixel ratio.
#include "presentation/widgets/cards.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using PaintingCard = GlyphCard<QFrame>;

// A row of a tinted glyph, a stretching text and a bare chevron: with widgets, or painted.
QImage row(bool painted, TintedGlyph::Shape shape, qreal ratio) {
    QFrame widgets;
    PaintingCard card;
    QFrame* frame = painted ? static_cast<QFrame*>(&card) : &widgets;
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(12, 8, 8, 8);
    layout->setSpacing(10);
    const QColor color = theme::kAccentBlue;
    if (painted)
        card.glyphs.addTinted(layout, Glyph::Wallet, color, 38, shape);
    else
        layout->addWidget(new TintedGlyph(Glyph::Wallet, color, 38, shape, frame));
    layout->addWidget(new QLabel(QStringLiteral("RECEIPT"), frame), 1);
    if (painted) {
        card.glyphs.addBare(layout, Glyph::ChevronRight, theme::kChevron, 16);
    } else {
        auto* chevron = new QLabel(frame);
        chevron->setPixmap(glyphPixmap(Glyph::ChevronRight, theme::kChevron, 16));
        layout->addWidget(chevron);
    }
    // Taller than the glyph, with an odd height left over: the glyphs sit in the middle.
    frame->resize(300, 71);
    QImage image(frame->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    frame->render(&image);
    return image;
}

TEST(CardGlyphsTest, APaintedRowIsPixelForPixelTheRowOfWidgets) {
    for (const TintedGlyph::Shape shape : {TintedGlyph::Shape::RoundedSquare, TintedGlyph::Shape::Circle}) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " circle "
                                            << (shape == TintedGlyph::Shape::Circle));
            const QImage widgets = row(false, shape, ratio);
            const QImage painted = row(true, shape, ratio);
            ASSERT_EQ(widgets.size(), painted.size());
            int differing = 0;
            for (int y = 0; y < widgets.height(); ++y)
                for (int x = 0; x < widgets.width(); ++x)
                    differing += widgets.pixel(x, y) != painted.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

} // namespace
