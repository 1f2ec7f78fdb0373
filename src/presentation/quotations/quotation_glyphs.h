// The desk's own pictograms, on the shared glyph canvas.
#pragma once

#include <QIcon>

// The save button's: a check mark for a new quotation, a save-as disk while editing.
QIcon saveIcon(bool editing);
// The cart's remove button.
QIcon removeIcon();
