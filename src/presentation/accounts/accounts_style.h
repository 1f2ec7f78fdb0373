// The chart of accounts' look: its group list and add button, over the page kit's chrome.
#pragma once

#include <QString>

// The stylesheet of the chart of accounts and its dialog, its colours those of theme.h.
QString accountsStyleSheet();
