// Money: whole minor units at the company's decimal places, and the one formatter every amount
// shown or printed goes through.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace money {

// The decimal places a company keeps its money in: the profile's decimal_places (0 to 6 are
// honoured), 2 when there is no profile or the value is missing or not a number.
inline constexpr int kDefaultPlaces = 2;
int placesOf(const QVariant& decimalPlaces);
// The places of a profile row as above; 2 without one.
int placesOf(const std::optional<QVariantMap>& profile);

// 10^places.
qint64 scaleOf(int places);

// `value` in whole minor units, ties rounded away from zero as the decimal text reads (1.005 at
// 2 places is 101 although the double sits just below it). Non-finite values give 0.
qint64 toMinor(double value, int places);
double fromMinor(qint64 minor, int places);
// `value` rounded to whole minor units, as a number.
double round(double value, int places);
// True when `value` has no digits below the minor unit (binary residue aside).
bool isWhole(double value, int places);

// True when the typed text has at most `places` digits after its point (an exponent form counts
// by the digits it stands for); false for a text that is not a plain decimal.
bool fitsPlaces(const QString& typed, int places);
// The operator's line for an amount typed with more decimals than the company keeps.
QString tooManyPlacesText(int places);

// The formatter. A figure is the amount fixed to the places with its minus sign (none when it
// shows as zero) and no grouping; the symbol goes before the figure, so a negative amount reads
// "₹-5.00" as every statement of the program prints it.
struct Format {
    QString symbol;
    int places = kDefaultPlaces;
    // The fields and lists that show a price in its real-number form ("50.0") show it at the places
    // instead ("50.000"): a company outside Indian GST reads every amount at its places.
    bool fixedPlaces = false;
};

QString figure(double amount, int places);
QString text(double amount, const Format& format);
// The magnitude with the symbol: for texts that carry the side elsewhere (Dr/Cr, brackets).
QString magnitude(double amount, const Format& format);
// The magnitude followed by " Dr." at zero or more and " Cr." below zero, as the amount shows.
QString drCr(double amount, const Format& format);
// "(₹5.00)" for the magnitude.
QString bracketed(double amount, const Format& format);
// The real-number form (20 -> "20.0", 12.5 -> "12.5") of the amount rounded to `places`, no
// symbol: for the screens that show a price or an amount in that form, and the fields they fill.
QString real(double amount, int places);
// A price or amount as a field or list of the form shows it without the symbol: the real-number
// form, or the figure at the places where the form keeps its places.
QString real(double amount, const Format& format);
// An empty amount field's text: "0.00" at two places, "0.000" at three, "0" at none.
QString zeroText(int places);

} // namespace money
