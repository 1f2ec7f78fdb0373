// Number texts shared by every screen, document and stored narration.
#pragma once

#include <QString>

namespace numtext {

// The shortest text that reads back as the same number, with ".0" added to a whole value
// (20 -> "20.0", 12.5 -> "12.5", -3 -> "-3.0").
QString real(double value);

// `value` with exactly `decimals` decimals, ties rounded away from zero (2.345 -> "2.35").
QString fixed(double value, int decimals);

// `value` rounded to `decimals` decimals, ties away from zero, as a number.
double round(double value, int decimals);

// A rate as documents and tax rows print it: a whole rate as itself ("18%"), any other with the
// decimals it has, up to two ("2.5%", "0.25%").
QString percent(double rate);

} // namespace numtext
