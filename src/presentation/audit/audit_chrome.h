// The voucher audit's look: its stylesheet, the masters' header and back button included.
#pragma once

#include <QString>

QString auditStyleSheet();
