// The print service over CUPS's command line: `lp` takes a PDF for any of its queues and filters
// it for the printer itself, with the copies, the pages and the fitting asked.
#include "platform/print_service.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Long enough for a spooler that is busy; lp returns once the file is in the spool.
constexpr int kSubmitTimeoutMs = 120000;

QStringList lpArguments(const PrintServiceJob& job) {
    QStringList args = {QStringLiteral("-d"), job.printer,
                        QStringLiteral("-n"), QString::number(std::max(1, job.copies)),
                        QStringLiteral("-t"), job.title};
    if (job.firstPage > 0 && job.lastPage >= job.firstPage)
        args << QStringLiteral("-P")
             << QStringLiteral("%1-%2").arg(QString::number(job.firstPage), QString::number(job.lastPage));
    if (job.copies > 1)
        args << QStringLiteral("-o")
             << (job.collate ? QStringLiteral("collate=true") : QStringLiteral("collate=false"));
    if (job.fitToPage)
        args << QStringLiteral("-o") << QStringLiteral("fit-to-page");
    // The path after "--": a name beginning with "-" is never read as an option.
    args << QStringLiteral("--") << job.pdfPath;
    return args;
}

class CupsPrintService final : public PrintService {
public:
    bool takesPdf(const QString& printer) override {
        // A printer the dialog names is a queue of CUPS whenever CUPS's own client is here.
        return !printer.trimmed().isEmpty() && !lp().isEmpty();
    }

    void submit(const PrintServiceJob& job) override {
        QProcess process;
        process.start(lp(), lpArguments(job));
        if (!process.waitForStarted())
            throw std::runtime_error("the print service cannot be started: " +
                                     process.errorString().toStdString());
        process.closeWriteChannel();
        if (!process.waitForFinished(kSubmitTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            throw std::runtime_error("the print service did not answer for the printer " +
                                     job.printer.toStdString());
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            throw std::runtime_error(
                "the print service refused the job: " +
                QString::fromLocal8Bit(process.readAllStandardError()).trimmed().toStdString());
    }

private:
    static QString lp() { return QStandardPaths::findExecutable(QStringLiteral("lp")); }
};

std::unique_ptr<PrintService>& slot() {
    static std::unique_ptr<PrintService> impl = std::make_unique<CupsPrintService>();
    return impl;
}

} // namespace

PrintService& printService() {
    return *slot();
}

void setPrintService(std::unique_ptr<PrintService> impl) {
    slot() = impl ? std::move(impl) : std::make_unique<CupsPrintService>();
}

} // namespace platform
