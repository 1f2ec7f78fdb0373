// The bulk import's memory as one whole process: a sheet of many lines is written to a file, read
// from it as the products master reads it, checked against an empty book and laid into the
// review's grid model, whose every row is then drawn once. Run it under `/usr/bin/time -v` (its
// "Maximum resident set size") or heaptrack to see the import's peak beside the sheet's size.
//   quenlo_import_memory_probe --data=<folder> [--lines=<n>]
// Prints "sheet_bytes <n> rows <n> kept_bytes <n> drawn <n>" and exits 0, or says why not on stderr and
// exits 1.
#include "bench_platform.h"

#include "data/database_helper.h"
#include "data/stores/product_store.h"
#include "domain/product_csv.h"
#include "presentation/products/import_review_model.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// `lines` products of the shape an operator's sheet has, under a header line, written a thousand
// lines at a time so that making the sheet holds no copy of it.
void writeSheet(QFile& file, int lines) {
    QByteArray text = "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\n";
    for (int i = 0; i < lines; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "Item " + n + ",P" + n + ",,," + QByteArray::number(1 + i % 97) + ".5,1," +
                QByteArray::number(i % 13) + "\n";
        if (text.size() > 64 * 1024) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the sheet");
    // As the products master reads it: into a buffer of the file's own size.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    bytes.truncate(std::max<qint64>(0, file.read(bytes.data(), bytes.size())));
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Velquor"));
    QApplication app(argc, argv);
    try {
        bench::silenceConsole();
        QString folder;
        int lines = 200000;
        for (const QString& a : QCoreApplication::arguments()) {
            if (a.startsWith(QStringLiteral("--data=")))
                folder = a.mid(7);
            else if (a.startsWith(QStringLiteral("--lines=")))
                lines = a.mid(8).toInt();
        }
        QDir().mkpath(folder);
        bench::useDataFolder(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("import_probe.csv"));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error("cannot write the sheet");
            writeSheet(file, lines);
        }
        const qint64 sheetBytes = QFileInfo(path).size();
        auto connection = sqlite::Database::openPlain(DatabaseHelper::instance().database().path());
        const products::CsvImport import =
            ProductStore(*connection)
                .readImportSheet(readFile(path), QStringLiteral("import_probe.csv"), 18.0);
        ImportReviewModel model;
        model.setRows(import.rows, money::Format{});
        qint64 drawn = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            drawn += model.data(model.index(row, ImportReviewModel::DescriptionColumn), Qt::DisplayRole)
                         .toString()
                         .size();
        std::printf("sheet_bytes %lld rows %lld kept_bytes %lld drawn %lld\n",
                    static_cast<long long>(sheetBytes), static_cast<long long>(import.rows.size()),
                    static_cast<long long>(import.rows.retainedBytes()), static_cast<long long>(drawn));
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "import memory probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
