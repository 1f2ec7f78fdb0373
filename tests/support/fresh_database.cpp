// The fresh-database fixture.
#include "support/fresh_database.h"

namespace testing_support {

// The temporary folder must exist before paths point into it; the fakes go in before
// resetForTests, so the reset runs with them in place.
void FreshDatabaseTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    *m_now = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0));
    platform::setPaths(std::make_unique<FakePaths>(m_dir.path()));
    platform::setClock(std::make_unique<FakeClock>(m_now));
    platform::setConsole(std::make_unique<RecordingConsole>(m_lines));
    DatabaseHelper::instance().resetForTests();
}

void FreshDatabaseTest::TearDown() {
    // The helper is reset first, while the fake paths still stand, and only then are the slots
    // cleared.
    DatabaseHelper::instance().resetForTests();
    platform::setPaths(nullptr);
    platform::setClock(nullptr);
    platform::setConsole(nullptr);
}

QString FreshDatabaseTest::dbPath() const {
    return DatabaseHelper::instance().databasePath();
}

void FreshDatabaseTest::reopen() {
    // The same reset SetUp and TearDown run, with the fakes and their folder left in place.
    DatabaseHelper::instance().resetForTests();
}

} // namespace testing_support
