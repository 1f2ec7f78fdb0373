// The real print dialog: its preview shows every page, Print goes through the printer choice to a
// printer (here a PDF file, supplied through the test hook): a whole document printed to a file is
// the document's own PDF, a range of its pages goes as pictures of them, as a printer gets them.
// Close prints nothing, and what cannot be read or printed is thrown to the caller.
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/text.h"
#include "documents/pdf_invoice_helper.h"
#include "platform/modules.h"
#include "platform/pdf_document.h"
#include "presentation/widgets/print_preview_dialog.h"
#include "support/a4_samples.h"
#include "support/fake_print_service.h"
#include "support/fakes.h"
#include "support/pdf_reading.h"
#include "support/pdf_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace testing_support;

struct PrinterRequest {
    QString docName;
    int pages = 0;
    QSizeF paperPoints;
    bool fullPage = false;
};

class PrintPreviewDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override {
        PrintPreviewDialog::setPrinterChooser(nullptr);
        PrintPreviewDialog::setShownHook(nullptr);
        platform::setPaths(nullptr);
    }

    // An A4 invoice of `lines` lines, laid out without a database.
    static A4Document invoice(int lines) {
        SampleDocument d;
        d.lines = sampleLines(lines);
        const WriterInputs in = writerInputs(d);
        const QVariantMap company{{"company_name", "Acme Traders"}, {"tax_regime", "INDIAN_GST"}};
        return PdfInvoiceHelper::layoutA4Invoice(in.lines, ErpDocumentType::salesInvoice, in.header, in.party,
                                                 company);
    }

    // Prints to a PDF file at a modest resolution (pages `from` to `to` when given), recording what
    // it was asked.
    void printToFile(const QString& path, bool answer = true, int from = 0, int to = 0) {
        PrintPreviewDialog::setPrinterChooser([this, path, answer, from, to](QPrinter& printer, int pages,
                                                                             QWidget*) {
            m_requests << PrinterRequest{printer.docName(), pages,
                                         printer.pageLayout().fullRectPoints().size(), printer.fullPage()};
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setResolution(100);
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            return answer;
        });
    }

    // Forty pages, each with its number and nothing else.
    static QList<pdf::Node> fortyPages() {
        QList<pdf::Node> flow;
        for (int p = 1; p <= 40; ++p)
            flow << pdf::text(QStringLiteral("PAGE %1").arg(p)) << pdf::gap(700);
        return flow;
    }
    static pdf::PageSetup pageSetup() { return pdf::PageSetup{pdf::kA4Portrait, QMarginsF(40, 40, 40, 40)}; }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    static void click(PrintPreviewDialog& dialog, const char* name) {
        QPushButton* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    QList<PrinterRequest> m_requests;
};

TEST_F(PrintPreviewDialogTest, ThePreviewShowsOneImagePerPageAndCloseAnswersNotPrinted) {
    const A4Document doc = invoice(60);
    const int pages = PdfReading(doc.pdf).pageCount();
    ASSERT_GE(pages, 2);
    QList<QSize> shown;
    QString title, countText;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        title = dialog.windowTitle();
        if (QLabel* count = dialog.findChild<QLabel*>("printPreviewPageCount"))
            countText = count->text();
        for (QFrame* page : dialog.findChildren<QFrame*>("printPreviewPage"))
            shown << page->contentsRect().size();
        click(dialog, "printPreviewClose");
    });
    printToFile(m_dir.filePath("never.pdf"));
    PreviewPrintDialog layer;
    EXPECT_FALSE(layer.present(
        doc.jobName, [&] { return doc.pdf; }, true));
    EXPECT_EQ(title, doc.jobName);
    EXPECT_EQ(countText, QStringLiteral("%1 pages").arg(pages));
    ASSERT_EQ(shown.size(), pages);
    // A4 at 96 dpi, or as wide as the screen leaves beside the dialog's margins, so that the preview
    // never scrolls sideways.
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width() * 9 / 10 - 132;
    const double scale = std::min(1.0, room / 794.0);
    for (const QSize& s : shown) {
        EXPECT_NEAR(s.width(), 794 * scale, 2);
        EXPECT_NEAR(s.height(), 1123 * scale, 2);
    }
    EXPECT_TRUE(m_requests.isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("never.pdf")));
}

TEST_F(PrintPreviewDialogTest, PrintingToAPdfFileWritesTheDocumentItself) {
    const A4Document doc = invoice(60);
    const PdfReading source(doc.pdf);
    const QString out = m_dir.filePath("printed.pdf");
    printToFile(out);
    PrintPreviewDialog::setShownHook([](PrintPreviewDialog& dialog) { click(dialog, "printPreviewPrint"); });
    PreviewPrintDialog layer;
    EXPECT_TRUE(layer.present(
        doc.jobName, [&] { return doc.pdf; }, true));

    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].docName, doc.jobName);
    EXPECT_EQ(m_requests[0].pages, source.pageCount());
    EXPECT_TRUE(m_requests[0].fullPage);
    EXPECT_NEAR(m_requests[0].paperPoints.width(), 595, 1);
    EXPECT_NEAR(m_requests[0].paperPoints.height(), 842, 1);

    // The very bytes of the document: its words are text to search, its fonts embedded.
    const QByteArray printed = readFile(out);
    EXPECT_EQ(printed, doc.pdf);
    EXPECT_EQ(PdfReading(printed).pageCount(), source.pageCount());
    const QString text = pdfToText(printed);
    EXPECT_TRUE(text.contains("ITEM DESCRIPTION")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains("Acme Traders", Qt::CaseInsensitive)) << text.left(400).toStdString();
    const QList<PdfFont> fonts = pdfFonts(printed);
    ASSERT_FALSE(fonts.isEmpty());
    for (const PdfFont& font : fonts)
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
    // Over a file that was there, and with no temporary file left beside it.
    printToFile(out);
    EXPECT_TRUE(layer.present(
        doc.jobName, [&] { return doc.pdf; }, true));
    EXPECT_EQ(readFile(out), doc.pdf);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"printed.pdf"}));
}

TEST_F(PrintPreviewDialogTest, ARangeOfPagesGoesAsPicturesOfThosePages) {
    const A4Document doc = invoice(60);
    const PdfReading source(doc.pdf);
    ASSERT_GE(source.pageCount(), 2);
    const QString out = m_dir.filePath("second.pdf");
    printToFile(out, true, 2, 2);
    PrintPreviewDialog::setShownHook([](PrintPreviewDialog& dialog) { click(dialog, "printPreviewPrint"); });
    PreviewPrintDialog layer;
    EXPECT_TRUE(layer.present(
        doc.jobName, [&] { return doc.pdf; }, true));

    const PdfReading printed(readFile(out));
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_EQ(printed.title(), doc.jobName);
    EXPECT_TRUE(pdfToText(readFile(out)).trimmed().isEmpty());
    // The printed page is the second page as a picture: the head row's fill where that page has it.
    const QList<PdfWord> heads = source.find("ITEM DESCRIPTION");
    const auto onSecond =
        std::find_if(heads.begin(), heads.end(), [](const PdfWord& w) { return w.page == 1; });
    ASSERT_NE(onSecond, heads.end());
    const PdfWord head = *onSecond;
    const QColor fill(printed.colourAt(0, head.box.left() - 2, head.box.center().y()));
    EXPECT_NEAR(fill.red(), 0x0F, 6);
    EXPECT_NEAR(fill.green(), 0x17, 6);
    EXPECT_NEAR(fill.blue(), 0x2A, 6);
}

// A printer of the system's print service is handed the document itself, with the copies and
// the pages the dialog chose: its text stays text, and nothing is drawn as pictures.
TEST_F(PrintPreviewDialogTest, APrinterOfThePrintServiceGetsTheDocumentItself) {
    const A4Document doc = invoice(60);
    const int pages = PdfReading(doc.pdf).pageCount();
    ASSERT_GE(pages, 2);
    struct Case {
        const char* label;
        int copies;
        int from, to;
        bool inFile;
    };
    const Case cases[] = {{"three copies of every page", 3, 0, 0, false},
                          {"the second page once, from a spooled document", 1, 2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedFakePrintService service;
        PrintPreviewDialog::setPrinterChooser([&](QPrinter& printer, int, QWidget*) {
            // A printer, not a file: no output file is named.
            printer.setOutputFileName(QString());
            printer.setCopyCount(c.copies);
            if (c.from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.from, c.to);
            }
            return true;
        });
        PrintPreviewDialog::setShownHook(
            [](PrintPreviewDialog& dialog) { click(dialog, "printPreviewPrint"); });
        platform::PdfDocument document = doc.pdf;
        if (c.inFile) {
            platform::PdfSpool spool(16);
            ASSERT_TRUE(spool.open(QIODevice::WriteOnly));
            spool.write(doc.pdf);
            document = spool.finish();
            ASSERT_TRUE(document.inFile());
        }
        PreviewPrintDialog layer;
        EXPECT_TRUE(layer.present(
            doc.jobName, [&] { return document; }, false));

        ASSERT_EQ(service.jobs().size(), 1);
        const ServiceJob& job = service.jobs().first();
        EXPECT_EQ(job.pdf, doc.pdf);
        EXPECT_TRUE(pdfToText(job.pdf).contains("ITEM DESCRIPTION"));
        EXPECT_EQ(job.job.title, doc.jobName);
        EXPECT_EQ(job.job.copies, c.copies);
        EXPECT_EQ(job.job.firstPage, c.from);
        EXPECT_EQ(job.job.lastPage, c.to);
        EXPECT_TRUE(job.job.fitToPage);
        // A document in memory went through a file of the job's own, gone once it was handed on.
        if (!c.inFile) {
            EXPECT_FALSE(QFile::exists(job.job.pdfPath));
        }
    }
}

TEST_F(PrintPreviewDialogTest, CancellingThePrinterChoiceReturnsToThePreview) {
    const A4Document doc = invoice(3);
    printToFile(m_dir.filePath("cancelled.pdf"), false);
    bool stillOpen = false;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        click(dialog, "printPreviewPrint");
        stillOpen = dialog.isVisible();
        click(dialog, "printPreviewClose");
    });
    PreviewPrintDialog layer;
    EXPECT_FALSE(layer.present(
        doc.jobName, [&] { return doc.pdf; }, true));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_requests.size(), 1);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("cancelled.pdf")));
}

TEST_F(PrintPreviewDialogTest, WhatCannotBeReadOrPrintedIsThrown) {
    bool shown = false;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        shown = true;
        click(dialog, "printPreviewPrint");
    });
    PreviewPrintDialog layer;
    EXPECT_THROW(layer.present(
                     "BROKEN.pdf", [] { return QByteArray("not a PDF at all"); }, true),
                 std::runtime_error);
    EXPECT_FALSE(shown);

    const A4Document doc = invoice(3);
    printToFile(m_dir.filePath("no/such/folder/out.pdf"));
    EXPECT_THROW(layer.present(
                     doc.jobName, [&] { return doc.pdf; }, true),
                 std::runtime_error);
    EXPECT_TRUE(shown);
}

// The printer is a module of its own: where it cannot be loaded (a broken installation), PRINT ends
// the preview with the reason, never as a print nor as the operator's cancel.
TEST_F(PrintPreviewDialogTest, WithoutThePrinterModulePrintFailsAndSaysWhy) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    if (maps.readAll().contains("libquenlo_print"))
        GTEST_SKIP() << "an earlier test of this process loaded the printer module";
    const QString empty = m_dir.filePath("no-modules");
    ASSERT_TRUE(QDir().mkpath(empty));
    const A4Document doc = invoice(3);
    printToFile(m_dir.filePath("never.pdf"));
    // The preview stands (its page renderer loaded) before the printer is looked for where there is none.
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        platform::setModuleFolder(empty);
        click(dialog, "printPreviewPrint");
        platform::setModuleFolder(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
        // Taken for a cancel, the preview would still stand.
        if (dialog.isVisible())
            click(dialog, "printPreviewClose");
    });
    PreviewPrintDialog layer;
    try {
        layer.present(
            doc.jobName, [&] { return doc.pdf; }, true);
        ADD_FAILURE() << "the print without its module was not reported";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("printing cannot be started: ")) << e.what();
    }
    EXPECT_TRUE(m_requests.isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("never.pdf")));
}

// A long document opens without drawing its pages: only those scrolled into view are drawn, and
// only the last few drawn are kept.
TEST_F(PrintPreviewDialogTest, ALongDocumentDrawsOnlyThePagesInViewAndKeepsAFew) {
    const QByteArray bytes = pdf::renderPdf(fortyPages(), pageSetup(), pdf::PageMode::multiPage);
    ASSERT_EQ(PdfReading(bytes).pageCount(), 40);
    QList<int> keptAtOpen, keptAtEnd;
    int pages = 0;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        QCoreApplication::processEvents();
        keptAtOpen = dialog.picturesKept();
        const QList<QFrame*> shown = dialog.findChildren<QFrame*>("printPreviewPage");
        pages = int(shown.size());
        auto* scroll = dialog.findChild<QScrollArea*>();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // Each page painted is drawn then; the last pages' pictures replace the first ones'.
        for (qsizetype p = shown.size() - 10; p < shown.size(); ++p)
            shown[p]->grab();
        keptAtEnd = dialog.picturesKept();
        click(dialog, "printPreviewClose");
    });
    PreviewPrintDialog layer;
    EXPECT_FALSE(layer.present(
        "LONG", [&] { return bytes; }, true));
    EXPECT_EQ(pages, 40);
    EXPECT_TRUE(keptAtOpen.contains(0));
    EXPECT_LE(keptAtOpen.size(), 8);
    EXPECT_EQ(keptAtEnd, QList<int>({32, 33, 34, 35, 36, 37, 38, 39}));
}

// The first and the last page are one key away, whichever control has the focus: End and
// Ctrl+End reach the last page, Home and Ctrl+Home the first.
TEST_F(PrintPreviewDialogTest, HomeAndEndReachTheFirstAndTheLastPage) {
    const QByteArray bytes = pdf::renderPdf(fortyPages(), pageSetup(), pdf::PageMode::multiPage);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool atEnd;
    };
    const QList<Step> steps = {{Qt::Key_End, Qt::NoModifier, true},
                               {Qt::Key_Home, Qt::NoModifier, false},
                               {Qt::Key_End, Qt::ControlModifier, true},
                               {Qt::Key_Home, Qt::ControlModifier, false}};
    QStringList faults;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        dialog.activateWindow();
        QCoreApplication::processEvents();
        QScrollBar* bar = dialog.findChild<QScrollArea*>()->verticalScrollBar();
        const QList<QFrame*> pages = dialog.findChildren<QFrame*>("printPreviewPage");
        QWidget* viewport = dialog.findChild<QScrollArea*>()->viewport();
        const auto inView = [viewport](QWidget* page) {
            return viewport->rect().intersects(QRect(page->mapTo(viewport, QPoint(0, 0)), page->size()));
        };
        for (const Step& step : steps) {
            QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            QTest::keyClick(focus, step.key, step.modifiers);
            QCoreApplication::processEvents();
            const bool atEnd = bar->value() == bar->maximum() && inView(pages.last());
            const bool atStart = bar->value() == bar->minimum() && inView(pages.first());
            if (step.atEnd ? !atEnd : !atStart)
                faults << QStringLiteral("key %1 (modifiers %2) left the pages at %3 of %4")
                              .arg(QString::number(step.key), QString::number(int(step.modifiers)),
                                   QString::number(bar->value()), QString::number(bar->maximum()));
        }
        click(dialog, "printPreviewClose");
    });
    PreviewPrintDialog layer;
    EXPECT_FALSE(layer.present(
        "LONG", [&] { return bytes; }, true));
    EXPECT_EQ(faults.join("\n").toStdString(), "");
}

// A long document comes in a temporary file: the preview reads its pages from the file, prints
// the file itself to a PDF file, and keeps it no longer than it is open.
TEST_F(PrintPreviewDialogTest, ADocumentInAFileIsShownAndPrintedFromItsFileAndGoesWhenItCloses) {
    platform::setPaths(std::make_unique<FakePaths>(m_dir.path()));
    const QString temp = platform::paths().tempFolder();
    platform::PdfSpool spool(16 * 1024);
    pdf::renderPdfTo(spool, fortyPages(), pageSetup(), pdf::PageMode::multiPage, QStringLiteral("LONG"));
    platform::PdfDocument document = spool.finish();
    ASSERT_TRUE(document.inFile());
    const QString file = document.filePath();
    const QByteArray bytes = document.bytes();
    ASSERT_EQ(PdfReading(bytes).pageCount(), 40);

    const QString out = m_dir.filePath("printed.pdf");
    printToFile(out);
    int pages = 0;
    bool fileWhileShown = false, firstPageDrawn = false;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& dialog) {
        QCoreApplication::processEvents();
        pages = dialog.pageCount();
        fileWhileShown = QFile::exists(file);
        firstPageDrawn = dialog.picturesKept().contains(0);
        click(dialog, "printPreviewPrint");
    });
    PreviewPrintDialog layer;
    // The caller hands its one copy over, as the ledger book's print does once it is laid out.
    EXPECT_TRUE(layer.present(
        "LONG", [&document] { return std::exchange(document, platform::PdfDocument()); }, true));

    EXPECT_EQ(pages, 40);
    EXPECT_TRUE(fileWhileShown);
    EXPECT_TRUE(firstPageDrawn);
    EXPECT_EQ(readFile(out), bytes);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
