// The inspection view. It is built afresh for every party picked: a handful of labels.
#include "presentation/parties/party_inspection_panel.h"

#include "domain/party_rules.h"
#include "presentation/widgets/cards.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/style_roles.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A fixed-pitch system font with the size and weight of `like`, for the GSTIN's value and the
// metric figures.
QFont monospace(const QFont& like) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(like.pointSizeF());
    mono.setBold(like.bold());
    return mono;
}

} // namespace

PartyInspectionPanel::PartyInspectionPanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("partyInspection"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The placeholder is in place from construction, so the area is never empty; the zero opening
    // and the default format go unused on that path.
    showParty(std::nullopt, 0.0, {});
}

// Each call builds a whole new view, so a changed m_taxNumberLabel shows only from the next
// showParty.
void PartyInspectionPanel::showParty(const std::optional<QVariantMap>& party, double opening,
                                     const money::Format& format) {
    // The scroll area deletes the view it held.
    setWidget(buildReadOnlyInspectionTerminalView(party, opening, format));
}

QWidget* PartyInspectionPanel::buildReadOnlyInspectionTerminalView(const std::optional<QVariantMap>& party,
                                                                   double opening,
                                                                   const money::Format& format) {
    // Without a party, the opening and format are ignored and the prompt is shown.
    if (!party)
        return buildPlaceholder();
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("partyInspectionView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(14);
    column->addWidget(buildHeaderCard(*party));

    auto* metrics = new QHBoxLayout;
    metrics->setSpacing(10);
    // The balance is read from the party's "current_balance" and drawn in slate; the other two
    // figures keep the default blue grey.
    metrics->addWidget(buildInspectionMetricsCard(
        QStringLiteral("inspectionBalance"), QStringLiteral("RUNNING POSITION (BAL)"),
        parties::metricText(party->value(QStringLiteral("current_balance")), format),
        QStringLiteral("Pre-calculated snap"), theme::kSlateText));
    // The opening comes from the caller, not from the party map.
    metrics->addWidget(buildInspectionMetricsCard(
        QStringLiteral("inspectionOpening"), QStringLiteral("HISTORICAL OPENING"),
        parties::metricText(opening, format), QStringLiteral("Immutable standard")));
    metrics->addWidget(buildInspectionMetricsCard(
        QStringLiteral("inspectionCreditLimit"), QStringLiteral("ASSIGNED CREDIT LIMIT"),
        parties::metricText(party->value(QStringLiteral("credit_limit")), format),
        QStringLiteral("Risk allowance limits")));
    column->addLayout(metrics);

    auto* logs = new QLabel(QStringLiteral("METADATA COMPLIANCE LOGS"));
    setStyleRole(logs, StyleRole::SectionHeading);
    column->addWidget(logs);
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("inspectionDivider"));
    divider->setFixedHeight(1);
    column->addWidget(divider);
    // The domain rule decides which lines there are and in what order; the tax number's line is
    // named with m_taxNumberLabel.
    for (const parties::InspectionLine& line : parties::inspectionLines(*party, m_taxNumberLabel)) {
        // Only the GSTIN's line is set in monospace, and it is highlighted only when the line
        // reports a value present.
        const bool gstin = line.key == QLatin1String("gstin");
        // One object name per line, e.g. "inspectionValue_gstin".
        column->addWidget(buildInspectionDataRow(QStringLiteral("inspectionValue_") + line.key, line.label,
                                                 line.value, gstin, gstin && line.present));
    }
    column->addStretch(1);
    return view;
}

QWidget* PartyInspectionPanel::buildPlaceholder() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("partyInspectionEmpty"));
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    auto* icon = new QLabel;
    icon->setPixmap(pageGlyphPixmap(PageGlyph::SearchOff, theme::kChevron, 48));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* text =
        noteLabel(QStringLiteral("partyInspectionPrompt"),
                  QStringLiteral("Select an account from the left register to inspect ledger parameters."));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    // Stretches of 1 above and 2 below put the prompt above the middle: a third of the spare
    // height above it, two thirds below.
    column->addStretch(2);
    return page;
}

QWidget* PartyInspectionPanel::buildHeaderCard(const QVariantMap& party) {
    // The kind is looked up from the "account_type" string and compared by type with the customer
    // kind; any other kind gets the supplier's orange.
    const bool customer = parties::kindOf(party.value(QStringLiteral("account_type")).toString()).type ==
                          parties::customerKind().type;
    const QColor tint = customer ? theme::kCustomerGreen : theme::kSupplierOrange;
    auto* card = new TintedCard(tint);
    card->setObjectName(QStringLiteral("inspectionHeader"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    row->addWidget(new TintedGlyph(Glyph::Wallet, tint, 44, TintedGlyph::Shape::Circle));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(plainTextLabel(QStringLiteral("inspectionName"), parties::inspectionName(party)));
    texts->addWidget(
        plainTextLabel(QStringLiteral("inspectionReference"), parties::inspectionReference(party)));
    row->addLayout(texts, 1);
    return card;
}

QWidget* PartyInspectionPanel::buildInspectionDataRow(const QString& name, const QString& label,
                                                      const QString& value, bool isMono, bool highlighted) {
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("inspectionRow"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    auto* caption = plainTextLabel(QStringLiteral("inspectionLabel"), label);
    caption->setWordWrap(true);
    auto* shown = plainTextLabel(name, value);
    shown->setWordWrap(true);
    // Values can be selected with the mouse, so a code or number can be copied but not edited.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Set before the row is shown, so the stylesheet reads it when the label is first polished,
    // with no repolish needed.
    shown->setProperty("highlighted", highlighted);
    if (isMono)
        shown->setFont(monospace(shown->font()));
    row->addWidget(caption, 3);
    row->addWidget(shown, 5);
    return line;
}

QWidget* PartyInspectionPanel::buildInspectionMetricsCard(const QString& name, const QString& title,
                                                          const QString& value, const QString& caption,
                                                          const QColor& valueColour) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("inspectionMetric"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    column->addWidget(plainTextLabel(QStringLiteral("inspectionMetricTitle"), title));
    auto* figure = plainTextLabel(name, value);
    figure->setProperty("metricValue", true);
    figure->setFont(monospace(figure->font()));
    // The one colour of the card that depends on the figure shown.
    figure->setStyleSheet(QStringLiteral("color: %1;").arg(valueColour.name()));
    column->addWidget(figure);
    column->addWidget(plainTextLabel(QStringLiteral("inspectionMetricCaption"), caption));
    return card;
}
