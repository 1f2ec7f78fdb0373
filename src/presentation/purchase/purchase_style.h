// The purchase entry's own look, over the masters' shared chrome (the orange way back).
#pragma once

#include <QString>

// The screen's stylesheet, with the dialogs it opens; its colours those of theme.h.
QString purchaseStyleSheet();
