// The system's font configuration read ahead on a thread of its own: it is found among the loaded
// libraries and read, and the fonts the screens register afterwards are the usual ones.
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(FontConfigurationAheadTest, ItIsReadOnItsThreadAndTheScreensFontFollows) {
    // Dropped without a wait, as a start that ends early drops it, its thread is joined rather
    // than left running into the exit (which would end the process).
    { platform::FontConfigurationAhead dropped; }

    platform::FontConfigurationAhead ahead;
    ASSERT_TRUE(ahead.wait());
    // Waited once, it answers again without a thread to join.
    EXPECT_TRUE(ahead.wait());

    EXPECT_EQ(platform::registerApplicationFonts(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("DejaVu Sans")).contains(QStringLiteral("Bold")));
}

} // namespace
