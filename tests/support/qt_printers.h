// How GoogleTest prints Qt's values when an expectation fails: strings as quoted text, variants
// with their type, bytes escaped, dates in ISO form, lists and maps item by item. Every test file
// sees these (the test targets include this header first), so a failed comparison reads as the
// expected and observed text instead of a dump of bytes.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantMap>

#include <iosfwd>

void PrintTo(const QString& value, std::ostream* os);
void PrintTo(QStringView value, std::ostream* os);
void PrintTo(QLatin1StringView value, std::ostream* os);
void PrintTo(const QStringList& value, std::ostream* os);
void PrintTo(const QByteArray& value, std::ostream* os);
void PrintTo(const QVariant& value, std::ostream* os);
void PrintTo(const QVariantMap& value, std::ostream* os);
void PrintTo(const QVariantList& value, std::ostream* os);
void PrintTo(const QDate& value, std::ostream* os);
void PrintTo(const QTime& value, std::ostream* os);
void PrintTo(const QDateTime& value, std::ostream* os);
