// The print dialog layer: the core's default refuses, an installed dialog is the one asked, and
// removing it brings the default back.
#include "platform/print_dialog.h"
#include "support/fake_print_dialog.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FakePrintDialog;
using testing_support::PrintDialogScript;

TEST(PrintDialogTest, TheDefaultRefusesEveryDocumentWithoutAskingForItsBytes) {
    // The slot is emptied first, so the core's default dialog answers whatever an earlier test
    // left installed. The byte callback sets `asked`, and the check at the end proves that the
    // default refuses before it ever asks for the PDF.
    platform::setPrintDialog(nullptr);
    bool asked = false;
    try {
        platform::printDialog().present(
            "TAXINVOICE_INV_1.pdf", [&] { return (asked = true, QByteArray("%PDF")); }, true);
        // This line is reached only if present() returns instead of throwing.
        ADD_FAILURE() << "the default dialog printed";
    } catch (const std::runtime_error& e) {
        // The refusal message names the job, so a caller can show which document could not be
        // printed.
        EXPECT_EQ(std::string(e.what()), "no print dialog is installed to print TAXINVOICE_INV_1.pdf");
    }
    EXPECT_FALSE(asked);
}

TEST(PrintDialogTest, AnInstalledDialogIsAskedUntilItIsRemoved) {
    // The test keeps the shared script, so it can still read the jobs after the slot drops the
    // dialog.
    auto script = std::make_shared<PrintDialogScript>();
    platform::setPrintDialog(std::make_unique<FakePrintDialog>(script));
    // `printed` is the answer the fake gives to the next present() call. It is set before each
    // call, so the two calls return false and then true.
    script->printed = false;
    EXPECT_FALSE(platform::printDialog().present(
        "A.pdf", [] { return QByteArray("one"); }, false));
    script->printed = true;
    EXPECT_TRUE(platform::printDialog().present(
        "B.pdf", [] { return QByteArray("two"); }, true));
    // Every present() call is recorded as one job, in call order, with its name, its bytes and its
    // fixed-layout flag.
    ASSERT_EQ(script->jobs.size(), 2);
    EXPECT_EQ(script->jobs[0].jobName, "A.pdf");
    EXPECT_EQ(script->jobs[0].pdf, "one");
    EXPECT_FALSE(script->jobs[0].fixedLayout);
    EXPECT_TRUE(script->jobs[1].fixedLayout);

    platform::setPrintDialog(nullptr);
    EXPECT_THROW(platform::printDialog().present(
                     "C.pdf", [] { return QByteArray(); }, true),
                 std::runtime_error);
    // After the removal the fake is not asked again: the job count stays at two, and the default
    // throws as in the test above.
    EXPECT_EQ(script->jobs.size(), 2);
}

} // namespace
