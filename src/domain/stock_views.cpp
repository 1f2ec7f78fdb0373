// The stock document views' rules.
#include "domain/stock_views.h"

#include "domain/money.h"
#include "domain/number_readers.h"

namespace stock_views {

QString documentKindCode(const QVariant& voucherType, const QVariant& number, const QVariant& direction) {
    const QString stored = voucherType.isNull() ? QString() : voucherType.toString();
    if (!stored.isEmpty())
        return stored;
    const QString n = number.isNull() ? QString() : number.toString();
    struct Prefix {
        const char* prefix;
        const char* code;
    };
    for (const Prefix& p : {Prefix{"INV/", "SALES_INVOICE"}, Prefix{"PUR/", "PURCHASE_BILL"},
                            Prefix{"SRN/", "SALES_RETURN"}, Prefix{"PRN/", "PURCHASE_RETURN"}})
        if (n.startsWith(QLatin1String(p.prefix), Qt::CaseInsensitive))
            return QLatin1String(p.code);
    return direction.toString() == QLatin1String("INWARD") ? QStringLiteral("PURCHASE_BILL")
                                                           : QStringLiteral("SALES_INVOICE");
}

QString kindLabel(const QString& code) {
    return QString(code).replace(QLatin1Char('_'), QLatin1Char(' '));
}

double forceToDouble(const QVariant& value) {
    if (value.isNull())
        return 0.0;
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

QList<ItemMovementDisplayRow> itemMovementDisplayRows(const QList<QVariantMap>& ledger) {
    QList<ItemMovementDisplayRow> rows;
    rows.reserve(ledger.size());
    for (auto line = ledger.crbegin(); line != ledger.crend(); ++line) {
        ItemMovementDisplayRow r;
        r.date = line->value(QStringLiteral("voucher_date")).toString();
        r.voucherNo = line->value(QStringLiteral("voucher_number")).toString();
        r.delta = line->value(QStringLiteral("stock")).toDouble();
        r.type = r.delta > 0 ? QStringLiteral("INWARD") : QStringLiteral("OUTWARD");
        const QVariant particulars = line->value(QStringLiteral("item_name"));
        r.particulars =
            particulars.isNull() ? QStringLiteral("Inventory Movement Log") : particulars.toString();
        r.rate = line->value(QStringLiteral("rate")).toDouble();
        r.cost = line->value(QStringLiteral("cost_rate")).toDouble();
        r.runningStock = line->value(QStringLiteral("running_total")).toDouble();
        rows.append(r);
    }
    return rows;
}

QString dayOf(const QString& date) {
    const qsizetype t = date.indexOf(QLatin1Char('T'));
    return t < 0 ? date : date.left(t);
}

QString rateText(double value, const money::Format& format) {
    return value > 0 ? moneyText(value, format) : QStringLiteral("-");
}

QString moneyText(double amount, const money::Format& format) {
    return money::text(amount, format);
}

QString deltaText(double delta) {
    return delta > 0 ? QStringLiteral("+") + QString::number(delta, 'f', 0) : QString::number(delta, 'f', 0);
}

QString quantityText(double value) {
    return QString::number(value, 'f', 0);
}

namespace {
bool holds(const QVariant& field, const QString& lowered) {
    return !field.isNull() && field.toString().toLower().contains(lowered);
}
} // namespace

bool matchesProductSearch(const QVariant& name, const QVariant& barcode, const QVariant& itemCode,
                          const QString& query) {
    return query.isEmpty() || holds(name, query) || holds(barcode, query) || holds(itemCode, query);
}

bool matchesDocumentSearch(const QVariant& number, const QVariant& partyName, const QString& searchText) {
    if (searchText.isEmpty())
        return true;
    const QString lowered = searchText.toLower();
    return holds(number, lowered) || holds(partyName, lowered);
}

} // namespace stock_views
