// The real process control: what a started, a waited-for and an ending process report, and the
// slot that swaps in a fake and back.
#include "platform/process_control.h"
#include "support/fake_process_control.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Every case that needs a command runs it through this shell with `-c`, so the exit code is the
// script's own.
const QString kShell = QStringLiteral("/bin/sh");

TEST(ProcessControlTest, RunAndWaitYieldsTheExitCodeOrMinusOne) {
    struct Case {
        const char* name;
        QString program;
        QStringList args;
        int timeoutMs;
        int expected;
    };
    // runAndWait gives the exit code of a normal end, and -1 when the program cannot start,
    // outlives its timeout or dies by a signal. `exec` makes sleep replace the shell, so the 200
    // ms timeout kills sleep itself. `$$` is the shell's own pid, so kill -9 ends it by a signal
    // and not with an exit code.
    const Case cases[] = {
        {"a clean end", kShell, {"-c", "exit 0"}, 10000, 0},
        {"a code of its own", kShell, {"-c", "exit 3"}, 10000, 3},
        {"a program that does not exist", "/nonexistent/quenlo-no-such-program", {}, 10000, -1},
        {"one that outlasts its time is killed", kShell, {"-c", "exec sleep 30"}, 200, -1},
        {"one that is killed by a signal", kShell, {"-c", "kill -9 $$"}, 10000, -1},
    };
    for (const Case& c : cases) {
        // The case name goes into every failure message, so it shows which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::processControl().runAndWait(c.program, c.args, c.timeoutMs), c.expected);
    }
}

TEST(ProcessControlTest, StartDetachedLeavesTheProgramRunning) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = QDir(dir.path()).filePath("started");
    // With `-c`, the first argument after the script becomes `$0`, so the detached shell writes
    // "ok" into the marker path. The marker can only appear after startDetached has already
    // returned.
    EXPECT_TRUE(platform::processControl().startDetached(kShell, {"-c", "echo ok > \"$0\"", marker}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
    // A missing program makes startDetached return false instead of throwing.
    EXPECT_FALSE(platform::processControl().startDetached("/nonexistent/quenlo-no-such-program", {}));
}

TEST(ProcessControlDeathTest, ExitProcessEndsAtOnceWithTheCode) {
    // The threadsafe style re-runs the test binary for each death test instead of forking this
    // process. A real exitProcess call then ends only that child, which is checked by its exit
    // code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(platform::processControl().exitProcess(0), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(platform::processControl().exitProcess(7), ::testing::ExitedWithCode(7), "");
}

TEST(ProcessControlTest, AFakeRecordsUntilTheRealOneIsBack) {
    {
        // The fake replaces the real process control until the scope ends. log() both holds the
        // canned results and records every call.
        ScopedFakeProcessControl fake;
        // These canned results are what the fake returns: 5 from runAndWait and false from
        // startDetached, whatever the program.
        fake.log().runAndWaitResult = 5;
        fake.log().startDetachedResult = false;
        EXPECT_FALSE(platform::processControl().startDetached("wscript.exe", {"worker.vbs"}));
        EXPECT_EQ(platform::processControl().runAndWait("taskkill", {"/F"}, 1500), 5);
        // On the fake, exitProcess only records the code, so the test goes on running past this
        // call.
        platform::processControl().exitProcess(0);
        ASSERT_EQ(fake.log().detached.size(), 1);
        EXPECT_EQ(fake.log().detached.first().program, "wscript.exe");
        EXPECT_EQ(fake.log().detached.first().args, QStringList({"worker.vbs"}));
        ASSERT_EQ(fake.log().waited.size(), 1);
        EXPECT_EQ(fake.log().waited.first().timeoutMs, 1500);
        EXPECT_EQ(fake.log().exitCodes, QList<int>({0}));
    }
    // The real implementation answers again.
    EXPECT_EQ(platform::processControl().runAndWait(kShell, {"-c", "exit 4"}, 10000), 4);
}

} // namespace
