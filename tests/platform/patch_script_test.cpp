// The patch worker script: fixed ASCII text, written only for this user, started through the
// process control with every path as an argument of its own.
#include "platform/patch_script.h"
#include "support/fake_process_control.h"
#include "support/update_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(PatchScriptTest, TheScriptIsFixedAsciiThatOnlyReadsItsArguments) {
    const QByteArray text = platform::patchScriptText();
    EXPECT_TRUE(text.startsWith("#!/bin/sh\n"));
    // Every byte must be a newline or printable ASCII (0x20 to 0x7e), so tabs, carriage returns
    // and non-ASCII bytes all fail.
    for (const char c : text)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(static_cast<unsigned char>(c));
    // Nothing in it evaluates text it was given.
    for (const char* evaluating : {"eval", "`", "$(", "sh -c", "source ", ". \""})
        EXPECT_FALSE(text.contains(evaluating)) << evaluating;
    // Only this process is waited for; nothing is ended by name.
    for (const char* ending : {"pkill", "killall", "kill -9", "kill -TERM", "taskkill"})
        EXPECT_FALSE(text.contains(ending)) << ending;
}

TEST(PatchScriptTest, WritingReplacesAnEarlierFileAndFailsWhereNoFileCanBe) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(platform::kPatchScriptName));
    ASSERT_TRUE(writeBytes(path, "an older script"));
    // An empty return means success, and the earlier file's content is wholly replaced.
    EXPECT_EQ(platform::writePatchScript(path), "");
    EXPECT_EQ(readBytes(path), QByteArray(platform::patchScriptText()));
    // No read or write bits may be left for group or others.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    const QString blocked = dir.filePath("blocked");
    // A folder stands at the script's own path, so the write must fail and report why.
    ASSERT_TRUE(QDir().mkpath(blocked + "/" + platform::kPatchScriptName));
    const QString fault = platform::writePatchScript(blocked + "/" + platform::kPatchScriptName);
    EXPECT_TRUE(fault.startsWith("The patch script cannot be written: ")) << fault.toStdString();
}

TEST(PatchScriptTest, TheScriptStartsWithEachPathAsItsOwnArgument) {
    ScopedFakeProcessControl process;
    // The install folder holds quotes and a "$(...)" on purpose. Passed as an argument of its own,
    // it reaches the script verbatim and no shell parses it.
    const platform::PatchLaunch launch{
        .scriptPath = "/data/patch/velquor_silent_worker.sh",
        .pid = 4242,
        .stagingFolder = "/data/patch/staging",
        .packagePath = "/data/patch/velquor_patch_package.zip",
        .installFolder = "/opt/it's a \"$(touch x)\" folder",
        .executablePath = "/opt/it's a \"$(touch x)\" folder/quenlo",
    };
    // startPatchScript returns whatever the fake's startDetached gives, and both attempts are
    // logged.
    for (const bool started : {true, false}) {
        process.log().startDetachedResult = started;
        EXPECT_EQ(platform::startPatchScript(launch), started);
    }
    ASSERT_EQ(process.log().detached.size(), 2);
    EXPECT_EQ(process.log().detached[0].program, "/bin/sh");
    // The script path comes first, then the pid as decimal text, then the paths in order.
    EXPECT_EQ(process.log().detached[0].args,
              (QStringList{launch.scriptPath, "4242", launch.stagingFolder, launch.packagePath,
                           launch.installFolder, launch.executablePath}));
    // Nothing is run and waited for: the only start is the detached one.
    EXPECT_TRUE(process.log().exitCodes.isEmpty());
}

} // namespace
