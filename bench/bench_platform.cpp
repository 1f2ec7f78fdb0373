// Bench platform services.
#include "bench_platform.h"

#include <QDir>

#include <memory>

namespace bench {

namespace {

// Serves every folder query for the benchmarks. Only the data folder is the one given; temp and
// home come from Qt, and the executable path is empty.
class FolderPaths final : public platform::AppPaths {
public:
    explicit FolderPaths(QString folder) : m_folder(std::move(folder)) {}
    QString userDataFolder() const override {
        // mkpath does nothing if the folder already exists, so every call returns a folder that
        // exists, even after a row has removed it.
        QDir().mkpath(m_folder);
        return m_folder;
    }
    QString tempFolder() const override { return QDir::tempPath(); }
    QString executablePath() const override { return QString(); }
    QString homeFolder() const override { return QDir::homePath(); }

private:
    QString m_folder;
};

// Shows the one moment it was built with on every call to now(), so postings made under it all
// carry that time.
class SetClock final : public platform::Clock {
public:
    explicit SetClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

class SilentConsole final : public platform::Console {
public:
    // Discards every line, so the postings' diagnostic output does not mix with the benchmark's
    // own output.
    void printLine(const QString&) override {}
};

} // namespace

// Each call hands the platform a new FolderPaths object that owns its own copy of `folder`.
void useDataFolder(const QString& folder) {
    platform::setPaths(std::make_unique<FolderPaths>(folder));
}
void setNow(const QDateTime& now) {
    platform::setClock(std::make_unique<SetClock>(now));
}
void useRealClock() {
    platform::setClock(nullptr);
}
void silenceConsole() {
    platform::setConsole(std::make_unique<SilentConsole>());
}

} // namespace bench
