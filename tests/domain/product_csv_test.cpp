// The product import file's reader: line endings, the header, the byte-order mark, short lines,
// quotes, whole-number stock, and the four refusals plus the invalid price.
#include "base/errors.h"
#include "domain/number_readers.h"
#include "domain/product_csv.h"

#include <gtest/gtest.h>

using namespace products;

namespace {

// Reads the bytes as items.csv with a default tax rate of 18, which is why every described row
// ends in 18. The default lookup finds nothing in the books, so only checks within the file can
// refuse, and the decimal places are left to readProductCsv's own default.
CsvImport read(
    const QByteArray& bytes,
    const BookClash& clash = [](const QString&, const QString&) { return std::optional<QString>(); }) {
    return readProductCsv(bytes, "items.csv", 18.0, clash);
}

// Renders each accepted row as name|item code|barcode|alternate|price|cost|stock|tax, with NULL
// for an absent alternate code. QString::number keeps six significant digits, so 9999999999999
// prints as 1e+13. The expected rows show names upper-cased and an empty barcode replaced by the
// item code.
QStringList describe(const CsvImport& r) {
    QStringList out;
    for (const ProductEntry& e : r.rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(e.name, e.itemCode, e.barcode, e.alternateCode.value_or("NULL"),
                        QString::number(e.sellingPrice), QString::number(e.costRate),
                        QString::number(e.stock), QString::number(e.taxPercent));
    return out;
}

TEST(ProductCsv, LinesAreReadByTheirRules) {
    struct Case {
        const char* label;
        QByteArray bytes;
        QStringList rows;
        int skipped;
    };
    // Blank lines are passed over without being counted, while a line of two fields, an empty name
    // or an empty item code each add one to skipped: the sixth case has three such lines and two
    // blank ones. Quotes are stripped but do not group, so a comma inside quotes still splits the
    // cell and moves every later column along.
    const Case cases[] = {
        {"a header and a product",
         "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\nPen,P1,,,10,5,3\n",
         {"PEN|P1|P1|NULL|10|5|3|18"},
         0},
        {"an empty first line makes the header a product",
         "\nName,SKU,Barcode\n",
         {"NAME|SKU|Barcode|NULL|0|0|0|18"},
         0},
        {"a product that looks like a header on the first line",
         "Price Tag,T1,B1\nPen,P1,B2\n",
         {"PEN|P1|B2|NULL|0|0|0|18"},
         0},
        {"CR LF, lone CR and no final terminator",
         "Pen,P1,B1\r\nInk,I1,B2\rCap,C1,B3",
         {"PEN|P1|B1|NULL|0|0|0|18", "INK|I1|B2|NULL|0|0|0|18", "CAP|C1|B3|NULL|0|0|0|18"},
         0},
        {"a byte-order mark and blanks are trimmed",
         "\xEF\xBB\xBF  pen , P1 , B1 ,ALT, 2.5 ,1,4 \n",
         {"PEN|P1|B1|ALT|2.5|1|4|18"},
         0},
        {"short lines and empty names are skipped and counted",
         "a,b\n,P2,B2\nPen,,B3\n\n\nInk,I1,B1\n",
         {"INK|I1|B1|NULL|0|0|0|18"},
         3},
        {"quotes are removed from the text fields",
         "\"Ball\",\"B1\",\"X\",\"Y\",5,3,2\n",
         {"BALL|B1|X|Y|5|3|2|18"},
         0},
        {"a quoted name with a comma shifts the columns",
         "\"Pen, blue\",P1,B1,5,2,1\n",
         {"PEN|blue|P1|B1|5|2|1|18"},
         0},
        {"blank numbers are 0", "Ink,I1,I1,,, ,\n", {"INK|I1|I1|NULL|0|0|0|18"}, 0},
    };
    for (const Case& c : cases) {
        const CsvImport r = read(c.bytes);
        EXPECT_EQ(describe(r), c.rows) << c.label;
        EXPECT_EQ(r.skipped, c.skipped) << c.label;
    }
}

// The first line is passed over as a header only where it has words where the figures stand, and
// the import says that it was.
TEST(ProductCsv, AFirstLineTakenForTheHeaderIsSaid) {
    struct Case {
        const char* label;
        QByteArray bytes;
        QStringList rows;
        bool headerRead;
    };
    // The cases set first lines with figures against ones without: PRICE TAG with 12,8,3 and Name
    // badge with its stock of 4 are kept as products, while Price Tag,T1,B1, with no figures, is
    // passed over. A lone line of plain product text is read as a product.
    const Case cases[] = {
        {"a header naming the columns",
         "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\nPen,P1,,,10,5,3\n",
         {"PEN|P1|P1|NULL|10|5|3|18"},
         true},
        {"a first product called PRICE TAG with its figures",
         "PRICE TAG,T1,B1,,12,8,3\nPen,P1,B2\n",
         {"PRICE TAG|T1|B1|NULL|12|8|3|18", "PEN|P1|B2|NULL|0|0|0|18"},
         false},
        {"one with its stock alone", "Name badge,N1,B1,,,,4\n", {"NAME BADGE|N1|B1|NULL|0|0|4|18"}, false},
        {"a first line of words only", "Price Tag,T1,B1\nPen,P1,B2\n", {"PEN|P1|B2|NULL|0|0|0|18"}, true},
        {"no header", "Pen,P1,B1\n", {"PEN|P1|B1|NULL|0|0|0|18"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CsvImport r = read(c.bytes);
        EXPECT_EQ(describe(r), c.rows);
        EXPECT_EQ(r.headerRead, c.headerRead);
    }
}

// The sheet's totals stay within what the books hold: the line that would carry the units or the
// valuation past the bound is refused by its number, and the figures never wrap.
TEST(ProductCsv, ALineCarryingTheTotalsPastTheBoundIsRefused) {
    const QByteArray most = QByteArray::number(numread::kLargestMagnitude - 1, 'f', 0);
    QByteArray units;
    for (int i = 0; i < 3; ++i)
        units += "Bolt" + QByteArray::number(i) + ",B" + QByteArray::number(i) + ",,,1,0," + most + "\n";
    const CsvImport u = read(units);
    EXPECT_EQ(u.problems, QStringList({"Line 2: Total Volume: Amount is too large.",
                                       "Line 3: Total Volume: Amount is too large."}));
    EXPECT_EQ(u.units, numread::kLargestMagnitude - 1);
    EXPECT_EQ(u.rows.size(), 1);

    // At three places the books keep 999,999,999,999.999: two lines of 600,000,000,000 pass it.
    const QByteArray value = "A,A1,A1,,1,1,600000000000\nB,B1,B1,,1,1,600000000000\nC,C1,C1,,1,1,2\n";
    const CsvImport v = readProductCsv(
        value, "items.csv", 18.0, [](const QString&, const QString&) { return std::optional<QString>(); }, 3);
    EXPECT_EQ(v.problems, QStringList{"Line 2: Ledger Valuation: Amount is too large."});
    EXPECT_EQ(v.valuation, 600000000002.0);
    EXPECT_EQ(v.units, 600000000002);
}

TEST(ProductCsv, ValuationAndUnitsCountEveryRow) {
    // Worked numbers: 5.0 × 3 + 10.0 × 2 = 35 for the valuation and 3 + 2 = 5 units; with no
    // problems listed, the sheet is postable.
    const CsvImport a = read("A,A1,A1,,1,5.0,3\nB,B1,B1,,1,10.0,2\n");
    EXPECT_EQ(a.valuation, 35.0);
    EXPECT_EQ(a.units, 5);
    EXPECT_TRUE(a.postable());
}

TEST(ProductCsv, LinesTheBooksCannotKeepAreListedByTheirLineNumber) {
    struct Case {
        const char* label;
        QByteArray bytes;
        int places;
        QStringList problems;
        QStringList rows; // what can be shown of the rest
    };
    const Case cases[] = {
        {"a price of 10^13 on the third line of the file, after a header and a blank line",
         "name,sku\n\nA,A1,A1,,1e13,1,1\nB,B1,B1,,9999999999999,1,1\n",
         2,
         {"Line 3: Amount is too large."},
         {"B|B1|B1|NULL|1e+13|1|1|18"}},
        {"a stock no count holds",
         "A,A1,A1,,1,10,9223372036854775807\n",
         2,
         {"Line 1: Amount is too large."},
         {}},
        {"a cost of 1e300", "A,A1,A1,,1,1e300,1\n", 2, {"Line 1: Amount is too large."}, {}},
        {"an opening value of 10^14",
         "A,A1,A1,,1,1e12,100\nB,B1,B1,,1,1,0\n",
         2,
         {"Line 1: Amount is too large."},
         {"B|B1|B1|NULL|1|1|0|18"}},
        {"a negative stock", "A,A1,A1,,1,10,-5\n", 2, {"Line 1: Opening stock cannot be negative."}, {}},
        {"more decimals than the company keeps, and two faults on one line",
         "A,A1,A1,,12.345,1,1\nB,B1,B1,,1,0.005,-1\n",
         2,
         {"Line 1: Enter at most 2 decimal places.",
          "Line 2: Enter at most 2 decimal places. Opening stock cannot be negative."},
         {}},
        {"three places at a three-place company",
         "A,A1,A1,,12.345,1.005,2\n",
         3,
         {},
         {"A|A1|A1|NULL|12.345|1.005|2|18"}},
        {"rows each within bounds whose valuation is not: the line that passes it",
         "A,A1,A1,,1,9e12,1\nB,B1,B1,,1,9e12,1\n",
         2,
         {"Line 2: Ledger Valuation: Amount is too large."},
         {"A|A1|A1|NULL|1|9e+12|1|18"}},
        {"nan and inf are listed, never read as 0",
         "A,A1,A1,,nan,inf,0\n",
         2,
         {"Line 1: Selling Price does not read as a number. Cost Rate does not read as a number."},
         {}},
        {"a comma typed inside a price makes more fields than the sheet's columns",
         "Biscuit Pack,BISC1,,,12,5,8,40\nPen,P1,B1,,10,5,3,x,y\nInk,I1,,,12.5,8,40\n",
         2,
         {"Line 1: has more fields than the columns; a comma inside a number?",
          "Line 2: has more fields than the columns; a comma inside a number?"},
         {"INK|I1|I1|NULL|12.5|8|40|18"}},
        {"a quoted price and a stock of 3.0 are listed",
         "\"Ball\",B1,,,\"5\",3,2\nPen,P1,,,10,5,3.0\n",
         2,
         {"Line 1: Selling Price does not read as a number.",
          "Line 2: Stock does not read as a whole number."},
         {}},
    };
    // The bounds traced: 9999999999999 passes as a price where 1e13 fails; 1e12 × 100 = 1e14 fails
    // as an opening value although both figures are accepted on their own; and two costs of 9e12
    // fail only on the line where the running valuation reaches 1.8e13.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Several faults on one line join into one message, separated by a space. A negative stock
        // is listed here, whereas a negative price or cost throws a refusal. Quotes are stripped
        // only from text fields, so a quoted price does not read as a number, and stock must be
        // written as a whole number, so 3.0 fails.
        const CsvImport r = readProductCsv(
            c.bytes, "items.csv", 18.0,
            [](const QString&, const QString&) { return std::optional<QString>(); }, c.places);
        EXPECT_EQ(r.problems, c.problems);
        // postable holds exactly when no problem is listed, in every case of this table.
        EXPECT_EQ(r.postable(), c.problems.isEmpty());
        EXPECT_EQ(describe(r), c.rows);
    }
}

// A tax rate above 100 is listed on every line it would be stored with; 100 itself passes.
TEST(ProductCsv, ATaxRateAbove100IsListedByLine) {
    const auto none = [](const QString&, const QString&) { return std::optional<QString>(); };
    const QByteArray sheet = "name,sku\nPen,P1,,,10,5,3\nInk,I1,,,2,1,0\n";
    // The rate passed in is applied to every line, so a rate above 100 lists each product line and
    // keeps none of them; 100 is the inclusive limit.
    const CsvImport high = readProductCsv(sheet, "items.csv", 150.0, none);
    EXPECT_EQ(high.problems,
              QStringList({"Line 2: Tax(%) cannot be above 100.", "Line 3: Tax(%) cannot be above 100."}));
    EXPECT_FALSE(high.postable());
    EXPECT_TRUE(high.rows.isEmpty());
    const CsvImport whole = readProductCsv(sheet, "items.csv", 100.0, none);
    EXPECT_TRUE(whole.postable());
    EXPECT_EQ(describe(whole), QStringList({"PEN|P1|P1|NULL|10|5|3|100", "INK|I1|I1|NULL|2|1|0|100"}));
}

// A name or a code the books will not keep is listed by its line, never quoted back: a cell can run
// to megabytes. Such a line is not looked up in the books either.
TEST(ProductCsv, TextsTheBooksCannotKeepAreListedByTheirLineNumber) {
    const QByteArray name200(200, 'n');
    const QByteArray code64(64, 'c');
    // 200 characters outside the basic plane: 400 UTF-16 units.
    const QByteArray wide = QString(QString::fromUcs4(U"\U0001F600")).repeated(200).toUtf8();
    struct Case {
        const char* label;
        QByteArray line;
        QString problem; // empty: the line is read
    };
    // Names are limited to 200 characters and codes to 64; the wide case shows that characters are
    // counted, not UTF-16 units. An empty barcode takes the item code, so its length fault is
    // reported against the item code. Blanks and tabs at a cell's edges are trimmed, but a control
    // or invisible format character inside any cell is a fault, and cells past the text fields are
    // named only as A cell.
    const Case cases[] = {
        {"a name of 200 characters", name200 + ",N1,N1\n", ""},
        {"a name of 201", name200 + "n,N1,N1\n", "The name is longer than 200 characters."},
        {"200 characters of two units each", wide + ",N1,N1\n", ""},
        {"an item code of 64", "Pen," + code64 + ",B1\n", ""},
        {"an item code of 65", "Pen," + code64 + "c,B1\n", "The item code is longer than 64 characters."},
        {"an item code of 65 that the empty barcode takes", "Pen," + code64 + "c,\n",
         "The item code is longer than 64 characters."},
        {"a barcode of 65", "Pen,P1," + code64 + "c\n", "The barcode is longer than 64 characters."},
        {"an alternate code of 65", "Pen,P1,B1," + code64 + "c\n",
         "The alternate code is longer than 64 characters."},
        {"a NUL in the name", QByteArray("Pe") + '\0' + "n,P1,B1\n", "The name holds a control character."},
        {"a NUL in the item code", QByteArray("Pen,P") + '\0' + "1,B1\n",
         "The item code holds a control character."},
        {"a tab inside the barcode", "Pen,P1,B\t1\n", "The barcode holds a control character."},
        {"an escape in a price", "Pen,P1,B1,,1\x1b,2,3\n", "A cell holds a control character."},
        {"a DEL in the last cell", "Pen,P1,B1,,1,2,3\x7f\n", "A cell holds a control character."},
        {"two faults on one line", QByteArray("Pe") + '\0' + "n," + code64 + "cc,B1\n",
         "The name holds a control character. The item code is longer than 64 characters."},
        {"tabs and blanks around a cell are trimmed", "\tPen\t, P1 ,B1\n", ""},
        {"a zero-width space after the item code", "Pen,P1\u200B,B1\n",
         "The item code holds an invisible format character."},
        {"a right-to-left override in the name", "Pe\u202En,P1,B1\n",
         "The name holds an invisible format character."},
        {"a byte-order mark inside the barcode", "Pen,P1,B\uFEFF1\n",
         "The barcode holds an invisible format character."},
        {"a word joiner in a price", "Pen,P1,B1,,1\u20600,2,3\n",
         "A cell holds an invisible format character."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QStringList lookedUp;
        const CsvImport r = read("Ink,I1,I1\n" + c.line, [&](const QString& code, const QString&) {
            lookedUp << code;
            return std::optional<QString>();
        });
        if (c.problem.isEmpty()) {
            EXPECT_EQ(r.problems, QStringList());
            EXPECT_EQ(r.rows.size(), 2);
            EXPECT_EQ(lookedUp.size(), 2);
        } else {
            EXPECT_EQ(r.problems, QStringList{"Line 2: " + c.problem});
            EXPECT_FALSE(r.postable());
            EXPECT_EQ(describe(r), QStringList{"INK|I1|I1|NULL|0|0|0|18"});
            EXPECT_EQ(lookedUp, QStringList{"I1"});
        }
    }

    // A name of megabytes costs no more to refuse than one of 201 characters.
    const CsvImport huge = read(QByteArray(8 * 1024 * 1024, 'x') + ",H1,H1\n");
    EXPECT_EQ(huge.problems, QStringList{"Line 1: The name is longer than 200 characters."});
}

TEST(ProductCsv, TheFirstOffendingLineDecidesTheRefusal) {
    // Reports a clash for item code OLD or barcode OLDBC, naming the existing product OLD ITEM.
    const BookClash inBooks = [](const QString& code, const QString& barcode) {
        return code == "OLD" || barcode == "OLDBC" ? std::optional<QString>("OLD ITEM") : std::nullopt;
    };
    struct Case {
        const char* label;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"no lines at all", "", "Selected CSV inventory sheet contains zero rows."},
        {"blank lines and a header only", "name,sku\n\n  \n",
         "No valid inventory items could be extracted from the selected file."},
        {"a repeated item code", "A,X1,B1\nB,X1,B2\n",
         "CSV FILE ERROR: Duplicate SKU or Barcode entry encountered within the file (X1 / B2). Please clean "
         "file "
         "and re-import."},
        {"a repeated barcode", "A,X1,B1\nB,X2,B1\n",
         "CSV FILE ERROR: Duplicate SKU or Barcode entry encountered within the file (X2 / B1). Please clean "
         "file "
         "and re-import."},
        {"a code already in the books, before a later repeat", "A,OLD,B1\nB,X2,B2\nC,X2,B3\n",
         "DATABASE CONFLICT: SKU or Barcode inside spreadsheet (OLD / B1) already exists under product \"OLD "
         "ITEM\". Process Interrupted."},
        {"a negative price", "A,X1,B1,,-1,2,3\n",
         "CSV FILE ERROR: Negative or invalid price on the line of item code (X1). Please clean file and "
         "re-import."},
        {"a negative cost", "A,X1,B1,,1,-0.5,3\n",
         "CSV FILE ERROR: Negative or invalid price on the line of item code (X1). Please clean file and "
         "re-import."},
    };
    for (const Case& c : cases) {
        try {
            read(c.bytes, inBooks);
            ADD_FAILURE() << c.label;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message) << c.label;
            // errors::operatorText puts Exception: before a Refusal's message.
            EXPECT_EQ(errors::operatorText(e), "Exception: " + c.message) << c.label;
        }
    }
}

TEST(ProductCsv, AFileThatIsNotUtf8FailsNamingTheFile) {
    try {
        // The bytes in the barcode are not valid UTF-8, so the file cannot be read as text.
        read("Pen,P1,\xff\xfe\n");
        ADD_FAILURE() << "accepted";
    } catch (const Refusal&) {
        ADD_FAILURE() << "a reading failure is not a refusal";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("items.csv")) << e.what();
        EXPECT_FALSE(errors::operatorText(e).startsWith("Exception: "));
    }
}

} // namespace

namespace {

// Codes kept apart from barcodes, and a repeat found however many codes stand between: the reader
// meets every code of a long sheet once.
TEST(ProductCsv, ARepeatIsFoundAmongManyCodesAndACodeIsNoOtherLinesBarcode) {
    QByteArray sheet = "First,SAME,OTHER\nSecond,OTHER,SAME\n";
    // 30,000 further distinct lines put many codes between the first lines and the repeats added
    // below.
    for (int i = 0; i < 30000; ++i)
        sheet += "Item " + QByteArray::number(i) + ",C" + QByteArray::number(i) + ",B" +
                 QByteArray::number(i) + ",,1,1,1\n";
    const CsvImport apart = read(sheet);
    EXPECT_EQ(apart.rows.size(), 30002);
    EXPECT_EQ(apart.rows.at(1).barcode, "SAME");
    // One repeat reuses an early item code, C7, and the other the last barcode, B29999; each must
    // be refused with the offending line's pair in its text.
    for (const auto& [repeat, message] :
         {std::pair{"Late,C7,LATE\n", "(C7 / LATE)"}, std::pair{"Late,LATE,B29999\n", "(LATE / B29999)"}}) {
        SCOPED_TRACE(repeat);
        try {
            read(sheet + repeat);
            ADD_FAILURE() << "the repeat was not refused";
        } catch (const Refusal& refusal) {
            EXPECT_TRUE(QString::fromUtf8(refusal.what()).contains(message)) << refusal.what();
        }
    }
}

} // namespace
