// A print service that records each job it is given, with the bytes of the file it was handed read
// at once (as the spooler reads them), and answers whether it takes a PDF as the test says.
#pragma once

#include "platform/print_service.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace testing_support {

struct ServiceJob {
    platform::PrintServiceJob job;
    QByteArray pdf;
};

class ScopedFakePrintService {
public:
    explicit ScopedFakePrintService(bool takesPdf = true);
    ~ScopedFakePrintService();
    ScopedFakePrintService(const ScopedFakePrintService&) = delete;
    ScopedFakePrintService& operator=(const ScopedFakePrintService&) = delete;

    const QList<ServiceJob>& jobs() const { return *m_jobs; }
    // The printers it was asked about, in order.
    const QStringList& asked() const { return *m_asked; }

private:
    std::shared_ptr<QList<ServiceJob>> m_jobs = std::make_shared<QList<ServiceJob>>();
    std::shared_ptr<QStringList> m_asked = std::make_shared<QStringList>();
};

} // namespace testing_support
