// A file-open dialog that shows nothing: it answers with the path a test queued, or cancels, and
// records what it was asked.
#pragma once

#include "platform/file_open_dialog.h"

#include <QList>
#include <QQueue>

#include <memory>

namespace testing_support::ui {

struct FileOpenAsk {
    QString title;
    QString extension;
};

// What the fake saw and what it will answer, shared with the test.
struct FileOpenLog {
    QList<FileOpenAsk> asked;
    // Each ask takes the next answer; none left answers as a cancel.
    QQueue<std::optional<QString>> answers;
};

class FakeFileOpenDialog final : public platform::FileOpenDialog {
public:
    explicit FakeFileOpenDialog(std::shared_ptr<FileOpenLog> log) : m_log(std::move(log)) {}
    std::optional<QString> openFile(const QString& title, const QString& extension) override;

private:
    std::shared_ptr<FileOpenLog> m_log;
};

// Installs a fake for the life of this object; after it, the dialog answers nothing again.
class ScopedFakeFileOpenDialog {
public:
    ScopedFakeFileOpenDialog();
    ~ScopedFakeFileOpenDialog();
    ScopedFakeFileOpenDialog(const ScopedFakeFileOpenDialog&) = delete;
    ScopedFakeFileOpenDialog& operator=(const ScopedFakeFileOpenDialog&) = delete;

    void answerPath(const QString& path) { m_log->answers.enqueue(path); }
    void answerCancel() { m_log->answers.enqueue(std::nullopt); }
    const QList<FileOpenAsk>& asked() const { return m_log->asked; }

private:
    std::shared_ptr<FileOpenLog> m_log = std::make_shared<FileOpenLog>();
};

} // namespace testing_support::ui
