// The GST desk's look: its stylesheet, the page kit's header and back button included.
#pragma once

#include <QString>

QString gstStyleSheet();
