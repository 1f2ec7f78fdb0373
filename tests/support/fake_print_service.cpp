// The recording print service.
#include "support/fake_print_service.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace testing_support {

namespace {

// Writes through lists shared with ScopedFakePrintService, so the test still reads them once the
// platform slot owns this service.
class RecordingPrintService final : public platform::PrintService {
public:
    RecordingPrintService(bool takes, std::shared_ptr<QList<ServiceJob>> jobs,
                          std::shared_ptr<QStringList> asked)
        : m_takes(takes), m_jobs(std::move(jobs)), m_asked(std::move(asked)) {}

    // Every question is logged, repeats included, and gets the same fixed answer whatever the
    // printer.
    bool takesPdf(const QString& printer) override {
        *m_asked << printer;
        return m_takes;
    }
    // The file is read during submit, so its bytes are kept even if the caller removes it
    // afterwards; an unreadable path throws and records nothing.
    void submit(const platform::PrintServiceJob& job) override {
        QFile file(job.pdfPath);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the job's file cannot be read: " + job.pdfPath.toStdString());
        *m_jobs << ServiceJob{job, file.readAll()};
    }

private:
    bool m_takes;
    std::shared_ptr<QList<ServiceJob>> m_jobs;
    std::shared_ptr<QStringList> m_asked;
};

} // namespace

// takesPdf fixes the service's answer for the life of this scope.
ScopedFakePrintService::ScopedFakePrintService(bool takesPdf) {
    platform::setPrintService(std::make_unique<RecordingPrintService>(takesPdf, m_jobs, m_asked));
}

ScopedFakePrintService::~ScopedFakePrintService() {
    platform::setPrintService(nullptr);
}

} // namespace testing_support
