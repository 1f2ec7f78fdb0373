// The fixed-width face of the screens: DejaVu Sans Mono as registered with the application, or
// the system's fixed font when its files are missing (a screen still shows, a document does not).
#pragma once

#include <QFont>

QFont monospaceFont(double pointSize, bool bold = false);
