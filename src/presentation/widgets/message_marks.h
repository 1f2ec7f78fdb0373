// The pictographs the program's messages open or close with that DejaVu Sans has no glyph for
// (a party popper, a rocket, a bulb, a chart, a printer), and the marks painted in their place, so
// that no message shows a missing-glyph box on a machine without a colour emoji font.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

enum class MessageMark {
    Celebration, // U+1F389 party popper
    Rocket,      // U+1F680
    Idea,        // U+1F4A1 light bulb
    Chart,       // U+1F4CA bar chart
    Printer,     // U+1F5A8
};

// A message parted into its words and the mark that stands for its pictograph.
struct MarkedMessage {
    QString words;
    std::optional<MessageMark> mark;
    bool markLeads = true; // the pictograph opened the message; else it closed it
};

// Parts off a pictograph of the list above that opens the message (with its variation selector
// and the space after it) or closes it (with the space before it). Any other message comes back
// whole, without a mark.
MarkedMessage splitMessageMark(const QString& message);

// The mark in `color`, `size` logical pixels square, on the 24-unit grid of the shared glyphs.
QPixmap messageMarkPixmap(MessageMark mark, const QColor& color, int size);
