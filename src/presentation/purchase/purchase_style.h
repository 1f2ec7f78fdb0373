// The purchase entry's own look, over the page kit's chrome (the orange way back).
#pragma once

#include <QString>
#include <Qt>

class QLabel;

// The screen's stylesheet, with the dialogs it opens; its colours those of theme.h.
QString purchaseStyleSheet();

// A column head of the catalogue or the cart, `width` wide (0: what is left), aligned as its column.
QLabel* purchaseColumnHead(const QString& text, int width, Qt::Alignment alignment);
