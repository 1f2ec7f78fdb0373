// A print dialog for tests: records every job it is given (its name, its bytes, the file they came
// in, whether its layout is fixed) and answers as told, printed or closed, or throws.
#pragma once

#include "platform/print_dialog.h"

#include <QList>

#include <optional>

namespace testing_support {

struct PrintJob {
    QString jobName;
    QByteArray pdf;
    bool fixedLayout = false;
    // The temporary file the document came in, read while it was presented; empty when it came
    // as bytes.
    QString file;
};

struct PrintDialogScript {
    QList<PrintJob> jobs;            // what it was given, in order
    bool printed = true;             // its answer: printed, or closed without printing
    std::optional<QString> failWith; // set: every call throws this after recording its job
};

class FakePrintDialog final : public platform::PrintDialog {
public:
    explicit FakePrintDialog(std::shared_ptr<PrintDialogScript> script) : m_script(std::move(script)) {}
    bool present(const QString& jobName, const platform::PdfSource& pdf, bool fixedLayout) override;

private:
    std::shared_ptr<PrintDialogScript> m_script;
};

// Installs a fake for the life of a test and restores the default after it.
class ScopedFakePrintDialog {
public:
    ScopedFakePrintDialog();
    ~ScopedFakePrintDialog();
    ScopedFakePrintDialog(const ScopedFakePrintDialog&) = delete;
    ScopedFakePrintDialog& operator=(const ScopedFakePrintDialog&) = delete;

    PrintDialogScript& script() { return *m_script; }
    const QList<PrintJob>& jobs() const { return m_script->jobs; }

private:
    std::shared_ptr<PrintDialogScript> m_script = std::make_shared<PrintDialogScript>();
};

} // namespace testing_support
