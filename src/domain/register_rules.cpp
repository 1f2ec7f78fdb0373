// The registers' rules.
#include "domain/register_rules.h"

#include "domain/company_settings.h"

#include "domain/stored_values.h"

#include "domain/money.h"
#include "domain/number_text.h"

#include <cmath>

namespace registers {

namespace {

using stored::textOr;
// Binds stored::isMissing under a short name, and every absent-value test in this file goes
// through it.
constexpr auto missing = stored::isMissing;

// Gives one UTF-16 code unit from a QString character or from a UTF-8 byte, so dayOf reads both
// text types with one body. A byte goes through unsigned char, so bytes above 127 become 128 to
// 255 rather than negative values, and none of them is a dash or a digit.
char16_t unit(QChar c) {
    return c.unicode();
}
char16_t unit(char c) {
    return char16_t(static_cast<unsigned char>(c));
}

// The value 0 to 9 of an ASCII digit, or -1 for any other unit; dayOf takes -1 as an unreadable
// date.
int digit(char16_t c) {
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

// The calendar day a date text's first ten characters give in the form YYYY-MM-DD, read without
// QDate::fromString: the registers read every document of the book at each filter. A UTF-8 text
// is read by its bytes: a date's ten characters are ten bytes, and any other byte is no digit.
template <class Text> QDate dayOf(const Text& text) {
    // A text shorter than ten units, or without dashes at positions 4 and 7, is no date. The
    // invalid QDate it returns passes every period in dayInPeriod.
    if (text.size() < 10 || unit(text.at(4)) != u'-' || unit(text.at(7)) != u'-')
        return {};
    // Year, month and day are built digit by digit at offsets 0, 5 and 8 with widths 4, 2 and 2.
    // For "2025-03-07T10:00" this gives 2025, 3 and 7, and anything after the tenth unit is
    // ignored.
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < lengths[p]; ++i) {
            const int d = digit(unit(text.at(starts[p] + i)));
            if (d < 0)
                return {};
            parts[p] = parts[p] * 10 + d;
        }
    // A month of 13 or a day of 00 gives an invalid date too, so it passes every period like any
    // other unreadable text.
    return QDate(parts[0], parts[1], parts[2]); // invalid for 2026-02-30 and the like
}

// An unreadable day is kept in every period, so a malformed stored date never hides a document. A
// valid day is compared inclusively at both ends, so when fromDay is after toDay no valid day
// passes.
bool dayInPeriod(const QDate& day, const QDate& fromDay, const QDate& toDay) {
    if (!day.isValid())
        return true;
    return day >= fromDay && day <= toDay;
}

} // namespace

// The QVariant form rejects a missing date before reading, then hands the present date's text to
// dayOf as a QString.
bool inPeriod(const QVariant& voucherDate, const QDate& fromDay, const QDate& toDay) {
    if (missing(voucherDate))
        return false;
    return dayInPeriod(dayOf(voucherDate.toString()), fromDay, toDay);
}

// No missing test is made here: the bytes are read in place, without building a QString.
bool inPeriod(QUtf8StringView voucherDate, const QDate& fromDay, const QDate& toDay) {
    return dayInPeriod(dayOf(voucherDate), fromDay, toDay);
}

QString listNumber(const QVariant& number) {
    return textOr(number, QString());
}

QString listParty(const QVariant& partyName) {
    return textOr(partyName, QStringLiteral("Walk-in Customer"));
}

// left(10) keeps the YYYY-MM-DD head of a stored timestamp; a shorter text stays whole, and a
// missing date gives an empty text.
QString listDate(const QVariant& voucherDate) {
    return textOr(voucherDate, QString()).left(10);
}

// Formats with zero decimals, so the list shows whole units; a missing or unreadable total counts
// as 0.
QString listAmount(const QString& mark, const QVariant& total) {
    return money::text(realOr(total), {mark, 0});
}

double realOr(const QVariant& value, double fallback) {
    if (missing(value))
        return fallback;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? d : fallback;
}

QVariantMap duplicateInvoiceLine(const QVariantMap& lineRow) {
    const QVariant quantity = lineRow.value(QStringLiteral("quantity"));
    // The quantity is truncated toward zero and then made positive: 2.9 gives 2 and -3.5 gives 3.
    // A missing quantity gives 0.
    const qint64 qty = missing(quantity) ? 0 : qint64(std::fabs(std::trunc(realOr(quantity))));
    // These keys are the ones duplicateInvoiceOf reads: name, qty, unit, price and tax_percent.
    // The id is carried along but is not read there.
    return {{QStringLiteral("id"), lineRow.value(QStringLiteral("product_id"))},
            {QStringLiteral("name"), lineRow.value(QStringLiteral("item_name"))},
            {QStringLiteral("qty"), qty},
            {QStringLiteral("unit"),
             textOr(lineRow.value(QStringLiteral("product_unit")), QStringLiteral("PCS"))},
            {QStringLiteral("price"), realOr(lineRow.value(QStringLiteral("rate")))},
            {QStringLiteral("tax_percent"), realOr(lineRow.value(QStringLiteral("tax_rate")), 18.0)}};
}

// A missing code and the code 1001 both answer false. Any other code answers true, including a
// value that converts to 0.
bool sheetLooksUpParty(const QVariant& partyCode) {
    return !missing(partyCode) && partyCode.toLongLong() != 1001;
}

DuplicateInvoice duplicateInvoiceOf(const QVariantMap& document, const std::optional<QVariantMap>& profile,
                                    const QList<QVariantMap>& lines, const std::optional<QVariantMap>& party,
                                    const QString& mark, int decimals) {
    // Reads one profile field, falling back both when there is no profile and when the field is
    // missing.
    auto companyValue = [&](const char* key, const QString& fallback) {
        return profile ? textOr(profile->value(QString::fromLatin1(key)), fallback) : fallback;
    };
    const QString na = QStringLiteral("N/A");
    // The company settings choose the tax number's label, the phone text, and whether the
    // single-tax row is called VAT.
    const company::Settings company = company::settingsOf(profile);
    DuplicateInvoice sheet;
    sheet.companyName = companyValue("company_name", QStringLiteral("QUENLO ENTERPRISE"));
    sheet.companyAddress = companyValue("address", na);
    sheet.companyTaxLine =
        QStringLiteral("%1: %2 | Tel: %3")
            .arg(company.taxNumberLabel(), companyValue("gstin", na), companyValue("phone", na));
    const QVariant number = document.value(QStringLiteral("voucher_number"));
    // Without a stored number the sheet shows VCH- followed by the document id, for example
    // VCH-42.
    sheet.number = missing(number) ? QStringLiteral("VCH-") + document.value(QStringLiteral("id")).toString()
                                   : number.toString();
    const QString date = textOr(document.value(QStringLiteral("voucher_date")), QString());
    // Only the part before a 'T' is kept, so "2025-03-07T10:15:00" shows as 2025-03-07; a plain
    // date stays whole.
    sheet.date = date.section(QLatin1Char('T'), 0, 0);

    // Without a party row the name and phone both read as missing, which gives the walk-in bill-to
    // and no phone line.
    const QVariant partyName = party ? party->value(QStringLiteral("name")) : QVariant();
    sheet.billTo = textOr(partyName, QStringLiteral("Counter Cash Walk-in"));
    const QVariant phone = party ? party->value(QStringLiteral("phone")) : QVariant();
    if (!missing(phone))
        sheet.phoneLine = QStringLiteral("Phone: ") + company.phoneText(phone.toString());
    sheet.payment = QStringLiteral("PAYMENT: ") +
                    textOr(document.value(QStringLiteral("payment_mode")), QStringLiteral("CASH"));

    // Each line total is recomputed as price times whole quantity rather than read from the store:
    // price 49.5 at qty 2 gives 99 before formatting.
    for (const QVariantMap& line : lines) {
        const double price = line.value(QStringLiteral("price")).toDouble();
        const qint64 qty = line.value(QStringLiteral("qty")).toLongLong();
        sheet.lines.append(
            {.name = textOr(line.value(QStringLiteral("name")), QString()),
             .taxText = QStringLiteral("Tax Config Rate: ") +
                        numtext::real(line.value(QStringLiteral("tax_percent")).toDouble()) +
                        QStringLiteral("%"),
             .rate = money::text(price, {mark, decimals}),
             .qty = QString::number(qty) + QLatin1Char(' ') + line.value(QStringLiteral("unit")).toString(),
             .total = money::text(price * double(qty), {mark, decimals})});
    }

    const double total = realOr(document.value(QStringLiteral("total_amount")));
    const double cgst = realOr(document.value(QStringLiteral("cgst_total")));
    const double sgst = realOr(document.value(QStringLiteral("sgst_total")));
    const double igst = realOr(document.value(QStringLiteral("igst_total")));
    const double vat = realOr(document.value(QStringLiteral("vat_total")));
    // The taxable subtotal is derived by taking all four stored taxes off the inclusive total: a
    // total of 1180 with CGST 90 and SGST 90 gives 1000.
    sheet.summary.append({QStringLiteral("Taxable Subtotal:"),
                          money::text(total - (cgst + sgst + igst + vat), {mark, decimals})});
    // A regime of one tax names it by its own word; the sheet of a company under GST calls it VAT.
    const QString oneTax = company.isIndianGst() ? QStringLiteral("VAT") : company.taxLabel();
    const std::pair<QString, double> taxes[] = {{QStringLiteral("CGST Central:"), cgst},
                                                {QStringLiteral("SGST State:"), sgst},
                                                {QStringLiteral("IGST Inter-state:"), igst},
                                                {oneTax + QStringLiteral(" Aggregate:"), vat}};
    // Only taxes above zero get a row, so an intra-state GST sale shows CGST and SGST but no IGST
    // or aggregate row.
    for (const auto& [label, amount] : taxes)
        if (amount > 0)
            sheet.summary.append({label, money::text(amount, {mark, decimals})});
    // The third field set to true makes this the only bold row of the summary.
    sheet.summary.append(
        {QStringLiteral("NET INCLUSIVE TOTAL:"), money::text(total, {mark, decimals}), true});
    return sheet;
}

QList<SummaryRow> purchaseTaxFooter(const QVariantMap& document, const QString& mark, int decimals,
                                    const QList<double>& rates) {
    QList<SummaryRow> footer;
    // Formats one stored tax head, and skips it when it is zero, negative or missing.
    auto add = [&](const QString& label, const char* key) {
        const double amount = realOr(document.value(QString::fromLatin1(key)));
        if (amount > 0)
            footer.append({label, money::text(amount, {mark, decimals})});
    };
    // The regime comes from the document's own stored tax_regime rather than from the company
    // profile, so a purchase shows the heads of the regime it was recorded under.
    const company::Settings company =
        company::settingsUnder(textOr(document.value(QStringLiteral("tax_regime")), QString()));
    if (company.isIndianGst()) {
        add(QStringLiteral("CGST (Central Split Tax):"), "cgst_total");
        add(QStringLiteral("SGST (State Split Tax):"), "sgst_total");
        add(QStringLiteral("IGST (Interstate Total Tax):"), "igst_total");
    } else {
        // Outside GST the single tax row takes its label from oneTaxLabel, given the context words
        // and the rates charged; the colon is appended here.
        add(company.oneTaxLabel(QStringLiteral("Purchase Input"), rates) + QLatin1Char(':'), "vat_total");
    }
    // The total row is added whatever the taxes, even when the stored total is missing and reads
    // 0.
    footer.append({QStringLiteral("TOTAL PURCHASE:"),
                   money::text(realOr(document.value(QStringLiteral("total_amount"))), {mark, decimals}),
                   true});
    return footer;
}

PurchaseDetail purchaseDetailOf(const QVariantMap& document, const QList<QVariantMap>& lines,
                                const QString& mark, int decimals) {
    PurchaseDetail detail;
    detail.id = document.value(QStringLiteral("id")).toLongLong();
    detail.number = QStringLiteral("Purchase Serial Code: ") +
                    textOr(document.value(QStringLiteral("voucher_number")), QString());
    detail.date =
        QStringLiteral("Timeline Date: ") + listDate(document.value(QStringLiteral("voucher_date")));
    detail.client = QStringLiteral("Client Account: ") + textOr(document.value(QStringLiteral("party_name")),
                                                                QStringLiteral("Walk-in / Cash Customer"));
    detail.settlement =
        QStringLiteral("Settlement Mode: %1 | Region State: %2")
            .arg(textOr(document.value(QStringLiteral("payment_mode")), QString()),
                 textOr(document.value(QStringLiteral("party_state")), QStringLiteral("LOCAL ZONE")));
    // Collects the rate of each line that charged tax, duplicates included, for the footer's
    // label. A line with zero tax adds nothing.
    QList<double> rates;
    for (const QVariantMap& line : lines) {
        if (realOr(line.value(QStringLiteral("tax_amount"))) > 0)
            rates << realOr(line.value(QStringLiteral("tax_rate")));
        // The quantity keeps its fraction through numtext::real, unlike the duplicate sheet, which
        // shows a whole quantity.
        detail.lines.append(
            {.name = textOr(line.value(QStringLiteral("item_name")), QString()),
             .qty = numtext::real(realOr(line.value(QStringLiteral("quantity")))),
             .rate = money::text(realOr(line.value(QStringLiteral("rate"))), {mark, decimals}),
             .tax = money::text(realOr(line.value(QStringLiteral("tax_amount"))), {mark, decimals})});
    }
    detail.footer = purchaseTaxFooter(document, mark, decimals, rates);
    return detail;
}

} // namespace registers
