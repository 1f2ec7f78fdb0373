// The party master's look: its lists, forms, inspection and bill allocation, over the page kit's chrome.
#pragma once

#include <QString>

// The stylesheet of the party master and its dialogs (windows of their own), its colours those of theme.h.
QString partiesStyleSheet();
