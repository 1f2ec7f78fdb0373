// The dashboard's launchers as widgets: the grid of cards, the collapsible section of chips and
// the exit chip.
#include "presentation/dashboard/dashboard_launcher_panel.h"

#include "presentation/widgets/cards.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/flow_layout.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dashboard {

namespace {

// Cap on a card's height, used both for each card and for the grid's own maximum so the two agree;
// with twelve cards in three columns the grid stops at 4 × 104 + 3 × 12 = 452 pixels.
constexpr int kCardMaxHeight = 104;

// A station's card: its picture and chevron painted by the card itself (twelve cards, two
// widgets fewer each for the start to style and lay out).
using LauncherCard = GlyphCard<ClickableCard>;

} // namespace

// The constructor stacks the heading, the card grid and the advanced section. The grid gets
// stretch 1, so spare height goes to it first. The order of the build calls matters:
// buildLauncherGrid sets m_firstCard, and buildAdvancedSection must finish before anything calls
// setAdvancedExpanded.
LauncherPanel::LauncherPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardStations"));
    auto* stationsColumn = new QVBoxLayout(this);
    stationsColumn->setContentsMargins(0, 0, 4, 0);
    stationsColumn->setSpacing(10);
    stationsColumn->addWidget(sectionHeading(QStringLiteral("DAILY BUSINESS STATIONS"), this));
    stationsColumn->addWidget(buildLauncherGrid(), 1);
    stationsColumn->addWidget(buildAdvancedSection());
    stationsColumn->addStretch(0);
}

// Places the entries of launcherCards() in row-major order. Index i goes to row i / 3 and column i
// % 3, so the fifth card (i = 4) lands at row 1, column 1. The cards are collected in that same
// order for arrow-key movement, and the first one is kept in m_firstCard, which stays null if the
// table is empty.
QWidget* LauncherPanel::buildLauncherGrid() {
    auto* grid = new QWidget(this);
    grid->setObjectName(QStringLiteral("launcherGrid"));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(12);
    const QList<dashboard::LauncherCardSpec>& cards = dashboard::launcherCards();
    QList<QWidget*> tiles;
    for (int i = 0; i < cards.size(); ++i) {
        const dashboard::LauncherCardSpec& spec = cards.at(i);
        QWidget* card =
            buildModuleLauncherCard(grid, spec.color, spec.open, spec.glyph, spec.subtitle, spec.title);
        layout->addWidget(card, i / dashboard::kLauncherColumns, i % dashboard::kLauncherColumns);
        tiles << card;
        // The dashboard has no field to type into: it opens with the first station ready for Enter.
        if (i == 0)
            m_firstCard = card;
    }
    // The arrows walk the grid as it stands; Enter opens the station (the card's own key).
    keyboard::moveByArrows(tiles);
    // Equal stretch on every column and row makes the cards share width and height evenly instead
    // of by their size hints.
    for (int c = 0; c < dashboard::kLauncherColumns; ++c)
        layout->setColumnStretch(c, 1);
    // rowCount is read after the cards are added, so it counts the rows actually filled: 4 for
    // twelve cards.
    for (int r = 0; r < layout->rowCount(); ++r)
        layout->setRowStretch(r, 1);
    // The cards stop growing together, so the section below stays right under them.
    const int rows = layout->rowCount();
    grid->setMaximumHeight(rows * kCardMaxHeight + (rows - 1) * layout->verticalSpacing());
    return grid;
}

// Builds one card: a tinted glyph at the left, then a column with the title over the subtitle,
// then a chevron at the right. The full title also goes into the launcherTitle property and the
// tooltip. A click becomes launchRequested carrying this card's factory; the panel never calls the
// factory itself.
QWidget* LauncherPanel::buildModuleLauncherCard(QWidget* parent, const QColor& color, ScreenFactory open,
                                                Glyph glyph, const QString& subtitle, const QString& title) {
    auto* card = new LauncherCard(parent);
    card->setObjectName(QStringLiteral("launcherCard"));
    setStyleRole(card, StyleRole::ActionCard);
    card->setProperty("launcherTitle", title);
    card->setToolTip(title + QLatin1Char('\n') + subtitle);
    // Taller windows give the cards more height, up to a point; the chips below may take it back.
    card->setMinimumHeight(64);
    card->setMaximumHeight(kCardMaxHeight);
    // Expanding in both directions lets the grid's stretches grow the card, up to the 104-pixel
    // cap set just above.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(10);
    card->glyphs.addTinted(row, glyph, color, 38, TintedGlyph::Shape::RoundedSquare);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new ElidedLabel(title, card);
    titleLabel->setObjectName(QStringLiteral("launcherCardTitle"));
    setStyleRole(titleLabel, StyleRole::ActionCardTitle);
    auto* subtitleLabel = new ElidedLabel(subtitle, card);
    subtitleLabel->setObjectName(QStringLiteral("launcherCardSubtitle"));
    setStyleRole(subtitleLabel, StyleRole::ActionCardSubtitle);
    // Equal stretches above and below centre the two labels vertically in whatever height the card
    // gets.
    texts->addStretch(1);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    texts->addStretch(1);
    // Stretch 1 gives the text column all the width left over by the glyph and the chevron.
    row->addLayout(texts, 1);

    card->glyphs.addBare(row, Glyph::ChevronRight, theme::kChevron, 16);
    // The factory is captured by value, so each card emits its own screen. Passing `this` as the
    // context drops the connection if the panel is destroyed.
    connect(card, &ClickableCard::clicked, this, [this, open] { Q_EMIT launchRequested(open); });
    return card;
}

// Builds a checkable toggle over a flowing body of chips. The exit chip comes first, then one chip
// per launcherChips() entry, in table order. The section ends collapsed.
QWidget* LauncherPanel::buildAdvancedSection() {
    auto* section = new QFrame(this);
    section->setObjectName(QStringLiteral("advancedSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_advancedToggle = new QToolButton(section);
    m_advancedToggle->setObjectName(QStringLiteral("advancedSectionToggle"));
    m_advancedToggle->setText(QStringLiteral("ADVANCED REPORTS AND CONFIGURATION"));
    m_advancedToggle->setCheckable(true);
    m_advancedToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_advancedToggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_advancedToggle->setIconSize({20, 20});
    // Toggling goes through setAdvancedExpanded, the same path outside callers use, so the icon
    // and the body always follow the button.
    connect(m_advancedToggle, &QToolButton::toggled, this, &LauncherPanel::setAdvancedExpanded);
    column->addWidget(m_advancedToggle);

    m_advancedBody = new QWidget(section);
    m_advancedBody->setObjectName(QStringLiteral("advancedSectionBody"));
    auto* chips = new FlowLayout(m_advancedBody, 8);
    chips->setContentsMargins(14, 4, 14, 14);
    chips->addWidget(buildExitLauncher(m_advancedBody));
    for (const dashboard::LauncherChipSpec& spec : dashboard::launcherChips()) {
        QWidget* chip = buildMiniLauncher(m_advancedBody, spec.open, spec.glyph, spec.label);
        // The match is on the exact label text, so the table's label and kTaxDeskChip must stay
        // the same string. If nothing matches, m_taxDeskChip stays null.
        if (spec.label == dashboard::kTaxDeskChip)
            m_taxDeskChip = qobject_cast<QAbstractButton*>(chip);
        chips->addWidget(chip);
    }
    // The chips keep their room while collapsed, so opening or closing the section never moves
    // the launcher grid under a pointer that has not moved.
    QSizePolicy bodyPolicy = m_advancedBody->sizePolicy();
    bodyPolicy.setRetainSizeWhenHidden(true);
    m_advancedBody->setSizePolicy(bodyPolicy);
    column->addWidget(m_advancedBody);
    // This is called last, once both m_advancedToggle and m_advancedBody exist, since it
    // dereferences both. It is also what first gives the toggle its icon.
    setAdvancedExpanded(false);
    return section;
}

// Builds a chip with a navy 16-pixel glyph, its label and a pointing-hand cursor. A click emits
// launchRequested with this chip's factory.
QWidget* LauncherPanel::buildMiniLauncher(QWidget* parent, ScreenFactory open, Glyph glyph,
                                          const QString& label) {
    auto* chip = new QPushButton(glyphIcon(glyph, theme::kNavy, 16), label, parent);
    chip->setObjectName(QStringLiteral("launcherChip"));
    setStyleRole(chip, StyleRole::Chip);
    chip->setIconSize({16, 16});
    chip->setCursor(Qt::PointingHandCursor);
    connect(chip, &QPushButton::clicked, this, [this, open] { Q_EMIT launchRequested(open); });
    return chip;
}

QWidget* LauncherPanel::buildExitLauncher(QWidget* parent) {
    auto* chip = new QPushButton(glyphIcon(Glyph::Power, theme::kDanger, 16),
                                 QStringLiteral("Exit Application"), parent);
    chip->setObjectName(QStringLiteral("exitApplicationChip"));
    setStyleRole(chip, StyleRole::DangerChip);
    chip->setIconSize({16, 16});
    chip->setCursor(Qt::PointingHandCursor);
    // The click is forwarded signal to signal as exitRequested; the panel closes nothing itself.
    connect(chip, &QPushButton::clicked, this, &LauncherPanel::exitRequested);
    return chip;
}

// Does nothing when no chip's label matched kTaxDeskChip.
void LauncherPanel::nameTaxDesk(const QString& label) {
    if (m_taxDeskChip)
        m_taxDeskChip->setText(label);
}

// Brings the toggle's checked state, its icon and the body's visibility into line with `expanded`.
// It can be called from outside or from the toggle's own signal.
void LauncherPanel::setAdvancedExpanded(bool expanded) {
    {
        // The blocker keeps setChecked from emitting toggled, which would call this method again
        // from inside itself. The blocker is released at the closing brace, before the icon and
        // visibility change.
        const QSignalBlocker quiet(m_advancedToggle);
        m_advancedToggle->setChecked(expanded);
    }
    m_advancedToggle->setIcon(glyphIcon(expanded ? Glyph::ExpandLess : Glyph::ExpandMore, theme::kNavy, 20));
    m_advancedBody->setVisible(expanded);
}

} // namespace dashboard
