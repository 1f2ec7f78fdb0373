// The recording print dialog.
#include "support/fake_print_dialog.h"

#include <stdexcept>

namespace testing_support {

// The document is built and the job recorded before the script is consulted, so a job whose call
// throws is still in jobs; otherwise the answer is the script's printed flag.
bool FakePrintDialog::present(const QString& jobName, const platform::PdfSource& pdf, bool fixedLayout) {
    const platform::PdfDocument document = pdf();
    m_script->jobs.append(PrintJob{jobName, document.bytes(), fixedLayout, document.filePath()});
    if (m_script->failWith)
        throw std::runtime_error(m_script->failWith->toStdString());
    return m_script->printed;
}

// The fake shares m_script with this object, so a test can change the answers and read the jobs
// after the platform slot owns the fake.
ScopedFakePrintDialog::ScopedFakePrintDialog() {
    platform::setPrintDialog(std::make_unique<FakePrintDialog>(m_script));
}

ScopedFakePrintDialog::~ScopedFakePrintDialog() {
    platform::setPrintDialog(nullptr);
}

} // namespace testing_support
