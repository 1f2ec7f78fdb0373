// The answering file-open dialog.
#include "support/ui/fake_file_open_dialog.h"

namespace testing_support::ui {

std::optional<QString> FakeFileOpenDialog::openFile(const QString& title, const QString& extension) {
    // The ask is recorded before the queue is read, so a cancel caused by an empty queue still
    // shows in asked().
    m_log->asked.append({title, extension});
    if (m_log->answers.isEmpty())
        return std::nullopt;
    return m_log->answers.dequeue();
}

ScopedFakeFileOpenDialog::ScopedFakeFileOpenDialog() {
    // The fake shares m_log with this object, so answers queued after installation still reach it.
    platform::setFileOpenDialog(std::make_unique<FakeFileOpenDialog>(m_log));
}

ScopedFakeFileOpenDialog::~ScopedFakeFileOpenDialog() {
    platform::setFileOpenDialog(nullptr);
}

} // namespace testing_support::ui
