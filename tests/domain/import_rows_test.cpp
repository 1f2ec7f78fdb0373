// The import's compact rows: every field of a row reads back as it was put in, a row changed in
// place is kept, and a sheet read into them keeps about its own bytes a line.
#include "domain/import_rows.h"
#include "domain/product_csv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace products;

namespace {

void expectSame(const ProductEntry& got, const ProductEntry& want) {
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.itemCode, want.itemCode);
    EXPECT_EQ(got.barcode, want.barcode);
    EXPECT_EQ(got.alternateCode, want.alternateCode);
    EXPECT_EQ(got.unit, want.unit);
    EXPECT_EQ(got.stock, want.stock);
    // Bit for bit: -0.0, a NaN and a price a decimal cannot say exactly come back as they went in.
    EXPECT_EQ(std::bit_cast<quint64>(got.sellingPrice), std::bit_cast<quint64>(want.sellingPrice));
    EXPECT_EQ(std::bit_cast<quint64>(got.costRate), std::bit_cast<quint64>(want.costRate));
    EXPECT_EQ(std::bit_cast<quint64>(got.taxPercent), std::bit_cast<quint64>(want.taxPercent));
}

ProductEntry entry(const QString& code, double price, double cost, qint64 stock) {
    return {.name = "ITEM " + code,
            .itemCode = code,
            .barcode = code + "-B",
            .sellingPrice = price,
            .costRate = cost,
            .stock = stock,
            .taxPercent = 18.0};
}

TEST(ImportRows, EveryFieldReadsBackAsItWasPut) {
    ProductEntry unicode = entry("Ü-ÇÅ-ईख", 12.5, 0.1, 3);
    unicode.name = "चाय 🍵 PLÅTE";
    ProductEntry sameBarcode = entry("S1", 0.0, 0.0, 0);
    sameBarcode.barcode = sameBarcode.itemCode;
    ProductEntry emptyAlternate = entry("E1", 1e-7, 1.0 / 3.0, -1);
    emptyAlternate.alternateCode = QString();
    ProductEntry alternate = entry("A1", -0.0, std::nan(""), std::numeric_limits<qint64>::max());
    alternate.alternateCode = "LINKED";
    alternate.unit = "KGS";
    ProductEntry extremes = entry("X1", 1e300, -123456.789, std::numeric_limits<qint64>::min());
    extremes.taxPercent = 5.25;
    extremes.name.clear();
    extremes.barcode.clear();
    const ProductEntry rows[] = {unicode,   sameBarcode, emptyAlternate,
                                 alternate, extremes,    entry("B1", 9007199254740993.0, 99999999.999999, 4)};
    ImportRows kept;
    for (const ProductEntry& row : rows)
        kept << row;
    ASSERT_EQ(kept.size(), std::size(rows));
    for (qsizetype i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(kept.at(i), rows[i]);
    }
    // A copy shares them, and reads the same.
    const ImportRows copy = kept;
    qsizetype n = 0;
    for (const ProductEntry& row : copy)
        expectSame(row, rows[n++]);
    EXPECT_EQ(n, std::size(rows));
}

TEST(ImportRows, ARowChangedInPlaceIsKeptAndTheOthersStay) {
    ImportRows rows = {entry("A1", 1.0, 2.0, 3), entry("B1", 4.0, 5.0, 6), entry("C1", 7.0, 8.0, 9)};
    for (ProductEntry& row : rows)
        if (row.itemCode == "B1") {
            row.name = "A MUCH LONGER NAME THAN BEFORE";
            row.alternateCode = "ALT";
            row.stock = -40;
        }
    ProductEntry changed = entry("B1", 4.0, 5.0, -40);
    changed.name = "A MUCH LONGER NAME THAN BEFORE";
    changed.alternateCode = "ALT";
    expectSame(rows.at(0), entry("A1", 1.0, 2.0, 3));
    expectSame(rows.at(1), changed);
    expectSame(rows.at(2), entry("C1", 7.0, 8.0, 9));
    // Rows only looked at are not written again.
    const qsizetype before = rows.retainedBytes();
    rows.squeeze();
    const qsizetype squeezed = rows.retainedBytes();
    for (ProductEntry& row : rows)
        EXPECT_FALSE(row.itemCode.isEmpty());
    rows.squeeze();
    EXPECT_EQ(rows.retainedBytes(), squeezed);
    EXPECT_LE(squeezed, before);
}

// A sheet's rows keep no more than the line's own bytes and a few more each, whatever the count:
// not a product of strings a line.
TEST(ImportRows, ASheetKeepsAboutItsOwnBytesALine) {
    for (const int lines : {1000, 20000}) {
        SCOPED_TRACE(lines);
        QByteArray sheet;
        for (int i = 0; i < lines; ++i)
            sheet += "Steel bolt M" + QByteArray::number(i) + ",SB-" + QByteArray::number(i) + ",,," +
                     QByteArray::number(1 + i % 50) + ".25,0.75," + QByteArray::number(i % 40) + "\n";
        const CsvImport import = readProductCsv(sheet, "bolts.csv", 18.0,
                                                [](const QString&, const QString&) { return std::nullopt; });
        ASSERT_EQ(import.rows.size(), lines);
        constexpr qsizetype kBytesALine = 16;
        EXPECT_LE(import.rows.retainedBytes(), sheet.size() + kBytesALine * lines);
        expectSame(import.rows.at(lines - 1), {.name = "STEEL BOLT M" + QString::number(lines - 1),
                                               .itemCode = "SB-" + QString::number(lines - 1),
                                               .barcode = "SB-" + QString::number(lines - 1),
                                               .sellingPrice = 1 + (lines - 1) % 50 + 0.25,
                                               .costRate = 0.75,
                                               .stock = (lines - 1) % 40,
                                               .taxPercent = 18.0});
    }
}

} // namespace
