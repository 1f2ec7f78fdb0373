// Platform fakes for tests.
#include "support/fakes.h"

#include <QDir>

namespace testing_support {

// Each folder lies under the fake's root and is made on every call, so a caller can write into it
// at once.
QString FakePaths::userDataFolder() const {
    const QString dir = QDir(m_root).filePath(QStringLiteral("userdata/Velquor"));
    QDir().mkpath(dir);
    return dir;
}

QString FakePaths::tempFolder() const {
    const QString dir = QDir(m_root).filePath(QStringLiteral("tmp"));
    QDir().mkpath(dir);
    return dir;
}

// Only a path is built; nothing is created there.
QString FakePaths::executablePath() const {
    return QDir(m_root).filePath(QStringLiteral("app/quenlo"));
}

QString FakePaths::homeFolder() const {
    const QString dir = QDir(m_root).filePath(QStringLiteral("home"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace testing_support
