// Sample A4 trade documents for tests: one description that becomes any of the four print models,
// and a way to print it through the shared print pipeline as its kind.
#pragma once

#include "domain/a4_print_adapter.h"
#include "model/a4_print_mapping.h"

#include <QList>

namespace testing_support {

struct SampleDocument {
    QString number = QStringLiteral("INV/26-27/0001");
    QString originalRef = QStringLiteral("INV/26-27/0000"); // the returns only
    QDateTime date = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
    std::optional<qint64> partyCode = 100001;
    QString partyName = QStringLiteral("Ravi Stores");
    QString partyAddress = QStringLiteral("4 Bazaar Street, Madurai");
    QString partyPhone = QStringLiteral("9000000001");
    QString partyGstin = QStringLiteral("33ABCDE1234F1Z5");
    QString paymentMode = QStringLiteral("CREDIT");
    QList<DocumentLine> lines;
    bool taxEnabled = true;
    bool interState = false;
};

// `count` lines named "ITEM 1", "ITEM 2", ... of `qty` at `price` and `rate` percent.
QList<DocumentLine> sampleLines(int count, double price = 50.0, int qty = 3, double rate = 5.0);

SalesInvoice salesInvoice(const SampleDocument& d);
PurchaseInvoice purchaseInvoice(const SampleDocument& d);
SalesReturnVoucher salesReturn(const SampleDocument& d);
PurchaseReturnVoucher purchaseReturn(const SampleDocument& d);

// The start and failure lines a test pipeline of `type` writes: "START <kind>: " and "FAILED <kind>: ".
A4PrintPipeline testPipeline(ErpDocumentType type);

// Prints `d` as the print model of `type` through printThroughA4Writer and testPipeline(type).
bool printAs(ErpDocumentType type, const SampleDocument& d);

// The writer's inputs for `d` as the model of `type` would hand them over.
struct WriterInputs {
    QList<A4PrintRow> lines;
    A4PrintHeader header;
    A4PrintParty party;
};
WriterInputs writerInputs(const SampleDocument& d);

} // namespace testing_support
