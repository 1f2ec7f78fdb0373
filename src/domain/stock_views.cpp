// The stock document views' rules.
#include "domain/stock_views.h"

#include "domain/money.h"
#include "domain/number_readers.h"

#include <algorithm>

namespace stock_views {

// A non-empty stored type wins; only a NULL or empty one falls back to the number, then to the
// direction: a NULL type with number "srn/0004" gives SALES_RETURN, and "ADJ/1" with direction
// INWARD gives PURCHASE_BILL.
QString documentKindCode(const QVariant& voucherType, const QVariant& number, const QVariant& direction) {
    const QString stored = voucherType.isNull() ? QString() : voucherType.toString();
    if (!stored.isEmpty())
        return stored;
    const QString n = number.isNull() ? QString() : number.toString();
    struct Prefix {
        const char* prefix;
        const char* code;
    };
    // Prefixes are tried in this order and the first one that matches decides the kind.
    for (const Prefix& p : {Prefix{"INV/", "SALES_INVOICE"}, Prefix{"PUR/", "PURCHASE_BILL"},
                            Prefix{"SRN/", "SALES_RETURN"}, Prefix{"PRN/", "PURCHASE_RETURN"}})
        if (n.startsWith(QLatin1String(p.prefix), Qt::CaseInsensitive))
            return QLatin1String(p.code);
    // The direction is compared exactly, so only "INWARD" in capitals yields PURCHASE_BILL; any
    // other text, NULL included, yields SALES_INVOICE.
    return direction.toString() == QLatin1String("INWARD") ? QStringLiteral("PURCHASE_BILL")
                                                           : QStringLiteral("SALES_INVOICE");
}

// The code is copied before the in-place replace, so the caller's text stays as it was:
// "SALES_RETURN" shows as "SALES RETURN".
QString kindLabel(const QString& code) {
    return QString(code).replace(QLatin1Char('_'), QLatin1Char(' '));
}

double forceToDouble(const QVariant& value) {
    if (value.isNull())
        return 0.0;
    // Only the listed numeric types convert directly; any other type, Short or text included, goes
    // through its text and numread::readDecimal, with 0 when that read fails.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        break;
    }
    const numread::Reading<double> read = numread::readDecimal(value.toString());
    return read ? *read.value : 0.0;
}

ItemMovementDisplayRow movementDisplayRow(const QVariant& date, const QVariant& number, const QVariant& stock,
                                          const QVariant& itemName, const QVariant& rate,
                                          const QVariant& cost, double running) {
    const auto real = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    ItemMovementDisplayRow r;
    r.date = date.isNull() ? QStringLiteral("-") : date.toString();
    r.voucherNo = number.isNull() ? QStringLiteral("SYS-TRK") : number.toString();
    r.delta = real(stock);
    // A delta of 0 counts as OUTWARD, since only a positive delta is stock in.
    r.type = r.delta > 0 ? QStringLiteral("INWARD") : QStringLiteral("OUTWARD");
    r.particulars = itemName.isNull() ? QStringLiteral("Inventory Movement Log") : itemName.toString();
    r.rate = real(rate);
    r.cost = real(cost);
    r.runningStock = running;
    return r;
}

QList<ItemMovementDisplayRow> itemMovementDisplayRows(const QList<QVariantMap>& ledger) {
    QList<ItemMovementDisplayRow> rows;
    rows.reserve(ledger.size());
    // Walks the ledger backwards to show the newest first; each row keeps the running_total stored
    // with it, read as 0 when it is missing.
    for (auto line = ledger.crbegin(); line != ledger.crend(); ++line)
        rows.append(movementDisplayRow(
            line->value(QStringLiteral("voucher_date")), line->value(QStringLiteral("voucher_number")),
            line->value(QStringLiteral("stock")), line->value(QStringLiteral("item_name")),
            line->value(QStringLiteral("rate")), line->value(QStringLiteral("cost_rate")),
            line->value(QStringLiteral("running_total")).toDouble()));
    return rows;
}

// Keeps the text before the first "T", or the whole text when it has none.
QString dayOf(const QString& date) {
    const qsizetype t = date.indexOf(QLatin1Char('T'));
    return t < 0 ? date : date.left(t);
}

// A rate or cost of 0 or below prints as "-" rather than as an amount.
QString rateText(double value, const money::Format& format) {
    return value > 0 ? moneyText(value, format) : QStringLiteral("-");
}

QString moneyText(double amount, const money::Format& format) {
    return money::text(amount, format);
}

QString deltaText(double delta) {
    // Rounded to whole units; only a positive delta gets "+", so 5 prints "+5", -3 prints "-3" and
    // 0 prints "0".
    return delta > 0 ? QStringLiteral("+") + QString::number(delta, 'f', 0) : QString::number(delta, 'f', 0);
}

QString quantityText(double value) {
    return QString::number(value, 'f', 0);
}

QString searchedText(const QVariant& field) {
    // A NULL field gives a null string, which holdsSearch skips, so a NULL cell never matches a
    // non-empty query.
    return field.isNull() ? QString() : field.toString().toLower();
}

bool holdsSearch(const QStringList& searchedTexts, const QString& lowered) {
    // The empty search keeps every row; a NULL field holds no other.
    return lowered.isEmpty() ||
           std::any_of(searchedTexts.begin(), searchedTexts.end(),
                       [&](const QString& t) { return !t.isNull() && t.contains(lowered); });
}

bool matchesProductSearch(const QVariant& name, const QVariant& barcode, const QVariant& itemCode,
                          const QString& query) {
    // The query is passed on unchanged, so it must already be lower-cased, or rows with capitals
    // in it never match.
    return holdsSearch({searchedText(name), searchedText(barcode), searchedText(itemCode)}, query);
}

bool matchesDocumentSearch(const QVariant& number, const QVariant& partyName, const QString& searchText) {
    // The empty-text check comes before lower-casing; the text is not trimmed, so a leading blank
    // must appear in the number or party name too.
    if (searchText.isEmpty())
        return true;
    return holdsSearch({searchedText(number), searchedText(partyName)}, searchText.toLower());
}

} // namespace stock_views
