// Base fixture: each test gets its own folder, a fixed clock, a recording console and a database
// file that does not exist yet (the first use of DatabaseHelper creates it).
#pragma once

#include "data/database_helper.h"
#include "support/fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

class FreshDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The helper's handle (opens the file on first use).
    sqlite::Database& db() { return DatabaseHelper::instance().database(); }
    QString dbPath() const;
    void setNow(const QDateTime& now) { *m_now = now; }
    // Lines printed to the console so far.
    const QStringList& consoleLines() const { return *m_lines; }
    void clearConsole() { m_lines->clear(); }
    // Closes the helper's handle so the next use opens the file again.
    void reopen();

    QTemporaryDir m_dir;
    std::shared_ptr<QDateTime> m_now = std::make_shared<QDateTime>();
    std::shared_ptr<QStringList> m_lines = std::make_shared<QStringList>();
};

} // namespace testing_support
