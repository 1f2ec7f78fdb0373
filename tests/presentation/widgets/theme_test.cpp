// The stylesheet against theme.h and the list of style roles: it names no colour of its own, every
// colour it names exists, and it styles exactly the roles of the list.
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Returns the stylesheet as written, with comments removed, so that colour words or role names
// inside comments count for nothing.
QString rawStyleSheet() {
    // theme::styleSheet() makes the resources ready and expands; the raw text is what was written.
    (void)theme::styleSheet();
    QFile qss(QStringLiteral(":/theme.qss"));
    // EXPECT rather than ASSERT, because this helper returns a value. On failure the text read is
    // empty, and the caller's isEmpty check stops the test.
    EXPECT_TRUE(qss.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(qss.readAll());
    // The lazy match together with DotMatchesEverything removes comments that span lines, each one
    // ending at its own first closing mark. A greedy match would instead swallow everything
    // between the first and the last comment.
    static const QRegularExpression comments(QStringLiteral(R"(/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return text.remove(comments);
}

TEST(ThemeTest, TheStyleSheetWritesNoColourOfItsOwn) {
    const QString qss = rawStyleSheet();
    ASSERT_FALSE(qss.isEmpty());
    // Only the text between braces is captured, so selectors are never checked for colours; only
    // declarations are.
    static const QRegularExpression block(QStringLiteral(R"(\{([^}]*)\})"));
    // Three things count as a written colour: a 3 to 8 digit hex, the opening of an rgb or rgba
    // call, or a plain colour word not directly after an @ or a word character. The lookbehind is
    // what lets @-tokens such as a token ending in white pass.
    static const QRegularExpression literal(QStringLiteral(
        R"(#[0-9A-Fa-f]{3,8}\b|rgba?\s*\(|(?<![@\w])(white|black|red|blue|green|grey|gray)\b)"));
    int blocks = 0;
    for (const QRegularExpressionMatch& m : block.globalMatch(qss)) {
        ++blocks;
        const QRegularExpressionMatch found = literal.match(m.captured(1));
        EXPECT_FALSE(found.hasMatch())
            << found.captured(0).toStdString() << " in {" << m.captured(1).toStdString() << "}";
    }
    // Requiring more than 50 blocks guards against the block pattern silently matching nothing,
    // which would make the test pass vacuously.
    EXPECT_GT(blocks, 50);
}

// Any @name left after expansion means the sheet names a colour that theme.h lacks. The primary
// colour is searched in upper-case hex because that is how expansion writes it.
TEST(ThemeTest, EveryColourTheStyleSheetNamesIsInTheTheme) {
    const QString expanded = theme::styleSheet();
    static const QRegularExpression token(QStringLiteral(R"(@[A-Za-z]\w*)"));
    const QRegularExpressionMatch left = token.match(expanded);
    EXPECT_FALSE(left.hasMatch()) << left.captured(0).toStdString();
    EXPECT_TRUE(expanded.contains(theme::kPrimary.name(QColor::HexRgb).toUpper()));
}

TEST(ThemeTest, ColoursExpandAsTheStyleSheetWritesThem) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Unknown tokens stay as written. @@primary keeps its first @ and expands the second. A token
    // glued after a letter still expands, and a trailing lone @ is left alone.
    const Case cases[] = {
        {"color: @primary;", "color: #0061A4;"},
        {"background: @primaryContainer; color: @onPrimaryContainer;",
         "background: #D1E4FF; color: #001D36;"},
        {"border: 1px solid @onNavyEdge;", "border: 1px solid rgba(255, 255, 255, 0.55);"},
        {"color: @noSuchColour;", "color: @noSuchColour;"},
        {"no tokens at all", "no tokens at all"},
        // A name runs to its last letter or digit, and only a letter starts one.
        {"@primaryX @@primary a@primary;", "@primaryX @#0061A4 a#0061A4;"},
        {"@9 @ @primary @primary2", "@9 @ #0061A4 @primary2"},
        {"@primary@primary@", "#0061A4#0061A4@"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theme::expandColours(QString::fromLatin1(c.in)).toStdString(), c.out);
}

// The check runs both ways: every listed role is non-empty, unique and has a [role="name"]
// selector, and every such selector in the sheet names a listed role.
TEST(ThemeTest, TheStyleSheetStylesExactlyTheRolesOfTheList) {
    const QString qss = rawStyleSheet();
    QSet<QString> listed;
    for (StyleRole role : allStyleRoles()) {
        const QString name = QString::fromLatin1(styleRoleName(role));
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(listed.contains(name)) << name.toStdString() << " is listed twice";
        listed.insert(name);
        EXPECT_TRUE(qss.contains(QStringLiteral("[role=\"%1\"]").arg(name))) << name.toStdString();
    }
    // This captures the name inside each role attribute selector so it can be checked against the
    // set built above.
    static const QRegularExpression used(QStringLiteral(R"re(\[role="(\w+)"\])re"));
    for (const QRegularExpressionMatch& m : used.globalMatch(qss))
        EXPECT_TRUE(listed.contains(m.captured(1))) << m.captured(1).toStdString() << " is not in the list";
}

TEST(ThemeTest, ARoleGivenToAShownWidgetRestylesIt) {
    QLabel label(QStringLiteral("Heading"));
    // A sheet set on the label itself makes the check independent of the application's own
    // stylesheet.
    label.setStyleSheet(
        QStringLiteral("QLabel[role=\"fieldError\"] { color: %1; }").arg(theme::kError.name()));
    label.show();
    // The colour is read before the role is set, while the role selector does not yet match.
    const QColor before = label.palette().color(QPalette::WindowText);
    setStyleRole(&label, StyleRole::FieldError);
    EXPECT_TRUE(hasStyleRole(&label, StyleRole::FieldError));
    EXPECT_FALSE(hasStyleRole(&label, StyleRole::FieldCaption));
    // The palette changing, and then equalling kError, shows that setting a role on an already
    // shown widget restyles it.
    EXPECT_NE(label.palette().color(QPalette::WindowText), before);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), theme::kError);
}

TEST(ThemeTest, EveryKindOfButtonLooksDisabledWhenItIs) {
    struct Case {
        std::optional<StyleRole> role;
        bool filled; // a filled button turns grey; the others grey their text
    };
    // The nullopt case is a plain push button with no role, which the sheet is expected to fill.
    const Case cases[] = {
        {std::nullopt, true},           {StyleRole::TonalButton, true},   {StyleRole::DangerButton, true},
        {StyleRole::Chip, true},        {StyleRole::DangerChip, true},    {StyleRole::OutlinedButton, false},
        {StyleRole::TextButton, false}, {StyleRole::HeaderButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role ? styleRoleName(*c.role) : "filled");
        // Each case gets a fresh host, so one button's style or state cannot leak into the next
        // case.
        QWidget host;
        auto* button = new QPushButton(QStringLiteral("SAVE"), &host);
        if (c.role)
            setStyleRole(button, *c.role);
        button->resize(160, 44);
        host.resize(200, 60);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const QImage enabled = host.grab(button->geometry()).toImage();
        button->setEnabled(false);
        const QImage disabled = host.grab(button->geometry()).toImage();
        // Disabling must change the button's image at all, whatever kind it is.
        EXPECT_NE(enabled, disabled);
        // The fill beside the text, clear of the rounded corners and the border.
        const QPoint side(22, button->height() / 2);
        if (c.filled) {
            EXPECT_EQ(disabled.pixelColor(side), theme::kDisabledFill);
        }
        // Grey words: the darkest pixel of the disabled text is no darker than the disabled text colour.
        int darkest = 255;
        // Only columns from 40 to width - 40 are scanned, the 160 wide grab's middle band where
        // the words sit. The margins keep the edges and border out of the darkest-pixel search.
        for (int y = 0; y < disabled.height(); ++y)
            for (int x = 40; x < disabled.width() - 40; ++x)
                darkest = std::min(darkest, QColor(disabled.pixel(x, y)).lightness());
        // Header buttons are exempt from the text check. Every other kind must have its darkest
        // disabled pixel within 8 of kDisabledText's lightness.
        if (c.role != StyleRole::HeaderButton) {
            EXPECT_GE(darkest, theme::kDisabledText.lightness() - 8);
        }
    }
}

} // namespace
