// Sample A4 trade documents.
#include "support/a4_samples.h"

namespace testing_support {

QList<DocumentLine> sampleLines(int count, double price, int qty, double rate) {
    // Lines are numbered from 1, so a count of zero or less gives an empty list.
    QList<DocumentLine> lines;
    for (int i = 1; i <= count; ++i)
        lines << DocumentLine{i, QStringLiteral("ITEM %1").arg(i), price, qty, QStringLiteral("PCS"), rate};
    return lines;
}

namespace {

// The shared part of all four models. originalRef is left out here and added only by the two
// return vouchers.
TradeDocument tradeDocument(const SampleDocument& d) {
    return TradeDocument{d.number,     d.date,        d.partyCode, d.partyName,  d.partyAddress, d.partyPhone,
                         d.partyGstin, d.paymentMode, d.lines,     d.taxEnabled, d.interState};
}

} // namespace

SalesInvoice salesInvoice(const SampleDocument& d) {
    return SalesInvoice{tradeDocument(d)};
}

PurchaseInvoice purchaseInvoice(const SampleDocument& d) {
    return PurchaseInvoice{tradeDocument(d)};
}

SalesReturnVoucher salesReturn(const SampleDocument& d) {
    return SalesReturnVoucher{tradeDocument(d), d.originalRef};
}

PurchaseReturnVoucher purchaseReturn(const SampleDocument& d) {
    return PurchaseReturnVoucher{tradeDocument(d), d.originalRef};
}

A4PrintPipeline testPipeline(ErpDocumentType type) {
    const QString kind = toString(type);
    // The type's text goes into both prefixes, so each pipeline's start and failure lines name the
    // kind of document.
    return {type, QStringLiteral("START %1: ").arg(kind), QStringLiteral("FAILED %1: ").arg(kind)};
}

bool printAs(ErpDocumentType type, const SampleDocument& d) {
    // Each kind builds its own model from the same sample before going through the shared writer.
    switch (type) {
    case ErpDocumentType::salesInvoice:
        return printThroughA4Writer(salesInvoice(d), testPipeline(type));
    case ErpDocumentType::purchaseInvoice:
        return printThroughA4Writer(purchaseInvoice(d), testPipeline(type));
    case ErpDocumentType::salesReturn:
        return printThroughA4Writer(salesReturn(d), testPipeline(type));
    case ErpDocumentType::purchaseReturn:
        return printThroughA4Writer(purchaseReturn(d), testPipeline(type));
    }
    // Reached only for a type value outside the four listed cases, in which case nothing is
    // printed.
    return false;
}

WriterInputs writerInputs(const SampleDocument& d) {
    // The inputs are always built from the sales invoice model of the sample.
    const SalesInvoice invoice = salesInvoice(d);
    return {toA4PrintRows(invoice), toA4PrintHeader(invoice), toA4PrintParty(invoice)};
}

} // namespace testing_support
