// The file-open dialog layer: the fake answers a path or a cancel and records what it was asked
// for; without one installed nothing is ever chosen; the real one filters on the one extension.
#include "platform/file_open_dialog.h"
#include "presentation/widgets/system_file_open_dialog.h"
#include "support/ui/fake_file_open_dialog.h"

#include <gtest/gtest.h>

using testing_support::ui::ScopedFakeFileOpenDialog;

namespace {

TEST(FileOpenDialogTest, TheFakeAnswersAPathThenACancelAndRecordsTheFilter) {
    ScopedFakeFileOpenDialog fake;
    fake.answerPath(QStringLiteral("/tmp/products.csv"));
    fake.answerCancel();
    EXPECT_EQ(platform::fileOpenDialog().openFile(QStringLiteral("Import products"), QStringLiteral("csv")),
              std::optional<QString>(QStringLiteral("/tmp/products.csv")));
    EXPECT_EQ(platform::fileOpenDialog().openFile(QStringLiteral("Import products"), QStringLiteral("csv")),
              std::nullopt);
    // Nothing left to answer: a cancel.
    EXPECT_EQ(platform::fileOpenDialog().openFile(QStringLiteral("Logo"), QStringLiteral("png")),
              std::nullopt);
    ASSERT_EQ(fake.asked().size(), 3);
    EXPECT_EQ(fake.asked().at(0).title, "Import products");
    EXPECT_EQ(fake.asked().at(0).extension, "csv");
    EXPECT_EQ(fake.asked().at(2).extension, "png");
}

TEST(FileOpenDialogTest, WithNoDialogInstalledNothingIsChosen) {
    { ScopedFakeFileOpenDialog fake; }
    EXPECT_EQ(platform::fileOpenDialog().openFile(QStringLiteral("Import"), QStringLiteral("csv")),
              std::nullopt);
}

TEST(FileOpenDialogTest, TheRealDialogOffersOnlyTheOneExtension) {
    EXPECT_EQ(SystemFileOpenDialog::filterFor(QStringLiteral("csv")), "CSV files (*.csv)");
    EXPECT_EQ(SystemFileOpenDialog::filterFor(QStringLiteral("PNG")), "PNG files (*.png)");
}

} // namespace
