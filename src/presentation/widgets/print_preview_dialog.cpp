// The preview and printing of a PDF (its bytes, or the file a long one was written to) through the
// page renderer. The preview draws a page only when it comes into view and keeps the pictures of
// the last few drawn, so that a document of thousands of pages opens at once and takes the memory
// of a few. Print hands the document to the printer module (printer/printer_job.h), loaded then.
#include "presentation/widgets/print_preview_dialog.h"

#include "platform/modules.h"
#include "platform/pdf_pages.h"
#include "platform/platform.h"
#include "platform/print_service.h"
#include "presentation/widgets/printer/printer_job.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>

#include <deque>
#include <stdexcept>

// The pictures of the pages last drawn; the oldest goes when one more is kept.
class PreviewPictures {
public:
    explicit PreviewPictures(const platform::PdfPages& document) : m_document(document) {}

    QList<int> kept() const {
        QList<int> pages;
        for (const Kept& k : m_kept)
            pages << k.page;
        return pages;
    }

    const QPixmap& picture(int page, double dpi, double ratio) {
        for (const Kept& kept : m_kept)
            if (kept.page == page)
                return kept.picture;
        QImage image = m_document.picture(page, dpi * ratio);
        if (image.isNull())
            throw std::runtime_error("a page of the document could not be rendered for the preview");
        image.setDevicePixelRatio(ratio);
        if (m_kept.size() >= kKept)
            m_kept.pop_front();
        m_kept.push_back(Kept{page, QPixmap::fromImage(image)});
        return m_kept.back().picture;
    }

private:
    // A screenful of pages and a few on either side.
    static constexpr std::size_t kKept = 8;
    struct Kept {
        int page;
        QPixmap picture;
    };
    const platform::PdfPages& m_document;
    std::deque<Kept> m_kept;
};

namespace {

constexpr double kPreviewDpi = 96.0;
// What the dialog puts around a page: its margins, the strip's and the scroll bar.
constexpr int kAroundPage = 80 + 32 + 20;

// A page at the preview's resolution, smaller where the screen is too narrow for it: the preview
// never scrolls sideways.
double previewDpi(const QSizeF& pagePoints, const QRect& room) {
    if (pagePoints.width() <= 0.0)
        return kPreviewDpi;
    return std::min(kPreviewDpi, (room.width() * 9 / 10 - kAroundPage) * 72.0 / pagePoints.width());
}

PrintPreviewDialog::PrinterChooser& chooserSlot() {
    static PrintPreviewDialog::PrinterChooser chooser;
    return chooser;
}

PrintPreviewDialog::ShownHook& shownSlot() {
    static PrintPreviewDialog::ShownHook hook;
    return hook;
}

void writeFile(const QString& path, const platform::PdfDocument& pdf) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !pdf.writeTo(file) || !file.commit())
        throw std::runtime_error("the PDF file " + path.toStdString() + " cannot be written");
}

// The document itself to a printer of the system's print service: the file it is in, or one
// written for the job (owner-only, in the temp folder) and removed once the service has read it.
bool sendToPrintService(const printer::PrinterTarget& target, const QString& jobName,
                        const platform::PdfDocument& pdf, bool fixedLayout) {
    platform::PrintService& service = platform::printService();
    if (!service.takesPdf(target.printer))
        return false;
    QTemporaryFile written(
        QDir(platform::paths().tempFolder()).filePath(QStringLiteral("velquor-print-XXXXXX.pdf")));
    QString path = pdf.filePath();
    if (path.isEmpty()) {
        if (!written.open() || !pdf.writeTo(written) || !written.flush())
            throw std::runtime_error("the document cannot be written for the printer " +
                                     target.printer.toStdString());
        path = written.fileName();
    }
    service.submit({.printer = target.printer,
                    .title = jobName,
                    .pdfPath = path,
                    .copies = target.copies,
                    .collate = target.collate,
                    .firstPage = target.firstPage,
                    .lastPage = target.lastPage,
                    .fitToPage = !fixedLayout});
    return true;
}

// One page of the preview: as large as its picture, drawn when it is painted.
class PreviewPage final : public QFrame {
public:
    PreviewPage(PreviewPictures& pictures, int page, double dpi, const QSize& size)
        : m_pictures(pictures), m_page(page), m_dpi(dpi) {
        setObjectName(QStringLiteral("printPreviewPage"));
        setProperty("page", page + 1);
        setFrameShape(QFrame::Box);
        setLineWidth(1);
        setFixedSize(size + QSize(2 * frameWidth(), 2 * frameWidth()));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // A page that cannot be drawn stays blank: the failure cannot cross the event loop, and
        // the same bytes print through the renderer, which says so there.
        try {
            painter.drawPixmap(contentsRect().topLeft(),
                               m_pictures.picture(m_page, m_dpi, devicePixelRatioF()));
        } catch (const std::exception&) {
        }
    }

private:
    PreviewPictures& m_pictures;
    int m_page;
    double m_dpi;
};

} // namespace

PrintPreviewDialog::PrintPreviewDialog(const QString& jobName, const platform::PdfDocument& pdf,
                                       bool fixedLayout, QWidget* parent)
    : QDialog(parent), m_jobName(jobName), m_fixedLayout(fixedLayout), m_pdf(pdf),
      m_document(platform::openPdfPages(pdf)) {
    setObjectName(QStringLiteral("printPreviewDialog"));
    setWindowTitle(jobName);
    setModal(true);

    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("printPreviewPages"));
    addPreviewPages(strip);
    auto* scroll = new QScrollArea;
    scroll->setWidget(strip);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);

    // Home and End (with Ctrl too, as a document's reader takes them) go to the first and the
    // last page, wherever the focus is: a book of thousands of pages is no walk of Page Downs.
    QScrollBar* pagesBar = scroll->verticalScrollBar();
    for (const bool toEnd : {false, true})
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier})
            connect(new QShortcut(QKeySequence(modifiers | (toEnd ? Qt::Key_End : Qt::Key_Home)), this),
                    &QShortcut::activated, pagesBar, [pagesBar, toEnd] {
                        pagesBar->setValue(toEnd ? pagesBar->maximum() : pagesBar->minimum());
                    });

    auto* buttons = new QDialogButtonBox;
    QPushButton* printButton = buttons->addButton(tr("Print"), QDialogButtonBox::AcceptRole);
    printButton->setObjectName(QStringLiteral("printPreviewPrint"));
    printButton->setDefault(true);
    QPushButton* closeButton = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("printPreviewClose"));
    connect(printButton, &QPushButton::clicked, this, &PrintPreviewDialog::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    const int pages = pageCount();
    auto* count = new QLabel(pages == 1 ? tr("1 page") : tr("%1 pages").arg(QString::number(pages)));
    count->setObjectName(QStringLiteral("printPreviewPageCount"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(bottom);
    // A page wide, and as tall as a page where the screen allows.
    const QRect room = previewRoom();
    const QSizeF points = m_document->sizeInPoints(0);
    const QSizeF first = points * previewDpi(points, room) / 72.0;
    resize(std::min(int(first.width()) + 80, room.width() * 9 / 10),
           std::min(int(first.height()) + 120, room.height() * 9 / 10));
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

QRect PrintPreviewDialog::previewRoom() const {
    // The screen, and no more than the window the preview opens over.
    QRect room = screen()->availableGeometry();
    if (const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr)
        room.setSize(room.size().boundedTo(over->size()));
    return room;
}

int PrintPreviewDialog::pageCount() const {
    return m_document->count();
}

QList<int> PrintPreviewDialog::picturesKept() const {
    return m_pictures->kept();
}

void PrintPreviewDialog::rethrowFailure() const {
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void PrintPreviewDialog::setPrinterChooser(PrinterChooser chooser) {
    chooserSlot() = std::move(chooser);
}

void PrintPreviewDialog::setShownHook(ShownHook hook) {
    shownSlot() = std::move(hook);
}

void PrintPreviewDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shownSlot() && !m_hookCalled) {
        m_hookCalled = true;
        // After exec() has started waiting, so that the hook can close the dialog.
        QTimer::singleShot(0, this, [this] { shownSlot()(*this); });
    }
}

void PrintPreviewDialog::addPreviewPages(QWidget* strip) {
    auto* pages = new QVBoxLayout(strip);
    pages->setSpacing(16);
    pages->setContentsMargins(16, 16, 16, 16);
    const QRect room = previewRoom();
    m_pictures = std::make_unique<PreviewPictures>(*m_document);
    // The first page drawn now: a document the renderer cannot draw is refused before it shows.
    m_pictures->picture(0, previewDpi(m_document->sizeInPoints(0), room), devicePixelRatioF());
    for (int i = 0; i < pageCount(); ++i) {
        const QSizeF points = m_document->sizeInPoints(i);
        const double dpi = previewDpi(points, room);
        const QSizeF pixels = points * dpi / 72.0;
        pages->addWidget(
            new PreviewPage(*m_pictures, i, dpi, QSize(qRound(pixels.width()), qRound(pixels.height()))), 0,
            Qt::AlignHCenter);
    }
}

void PrintPreviewDialog::print() {
    printer::PrinterJob job;
    job.name = m_jobName;
    job.fixedLayout = m_fixedLayout;
    job.pages = pageCount();
    job.sizeInPoints = [this](int page) { return m_document->sizeInPoints(page); };
    job.picture = [this](int page, double dpi, const QRect& strip) {
        return m_document->picture(page, dpi, strip);
    };
    job.writeWholeTo = [this](const QString& path) { writeFile(path, m_pdf); };
    job.sendToService = [this](const printer::PrinterTarget& target) {
        return sendToPrintService(target, m_jobName, m_pdf, m_fixedLayout);
    };
    QString why;
    const auto entry =
        reinterpret_cast<printer::Entry>(platform::moduleEntry(printer::kModule, printer::kEntry, &why));
    std::exception_ptr failure;
    const int outcome = entry ? entry(&job, &chooserSlot(), this, &failure) : -1;
    if (outcome == 0)
        return; // the operator went back to the preview
    if (outcome > 0) {
        m_printed = true;
        accept();
        return;
    }
    // A failure must not cross the event loop: it is kept and thrown once exec() has returned.
    m_failure =
        failure
            ? failure
            : std::make_exception_ptr(std::runtime_error("printing cannot be started: " + why.toStdString()));
    reject();
}

bool PreviewPrintDialog::present(const QString& jobName, const platform::PdfSource& pdf, bool fixedLayout) {
    PrintPreviewDialog dialog(jobName, pdf(), fixedLayout, QApplication::activeWindow());
    dialog.exec();
    dialog.rethrowFailure();
    return dialog.printed();
}
