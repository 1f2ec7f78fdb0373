// The snapshot cards: a tinted card per figure with its title, amount, caption and picture.
#include "presentation/dashboard/dashboard_snapshot_cards.h"

#include "presentation/widgets/cards.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/fit_label.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dashboard {

namespace {

// A figure's card, its picture painted by the card itself rather than by a widget of its own.
using SnapshotCard = GlyphCard<TintedCard>;

} // namespace

SnapshotCards::SnapshotCards(const money::Format& money, QWidget* parent) : QWidget(parent), m_money(money) {
    auto* cards = new QHBoxLayout(this);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(14);
    const QColor &green = theme::kAccentGreen, &blue = theme::kAccentBlue, &orange = theme::kAccentOrange,
                 &red = theme::kAccentDeepRed;
    cards->addWidget(buildSummaryScorecard(green, Glyph::TrendUp, QStringLiteral("Sales closed today"),
                                           QStringLiteral("TODAY'S TOTAL SALES"),
                                           QStringLiteral("todaySales")),
                     1);
    cards->addWidget(buildSummaryScorecard(blue, Glyph::Wallet, QStringLiteral("Money available to spend"),
                                           QStringLiteral("AVAILABLE CASH & BANK"),
                                           QStringLiteral("cashAndBank")),
                     1);
    cards->addWidget(buildSummaryScorecard(orange, Glyph::PersonBadge, QStringLiteral("Uncollected sales"),
                                           QStringLiteral("DUE FROM CUSTOMERS"),
                                           QStringLiteral("receivables")),
                     1);
    cards->addWidget(buildSummaryScorecard(red, Glyph::Truck, QStringLiteral("Your pending vendor dues"),
                                           QStringLiteral("OWE TO SUPPLIERS"), QStringLiteral("payables")),
                     1);
}

QWidget* SnapshotCards::buildSummaryScorecard(const QColor& color, Glyph glyph, const QString& caption,
                                              const QString& title, const QString& name) {
    auto* card = new SnapshotCard(color, this);
    card->setObjectName(QStringLiteral("snapshotCard_") + name);
    card->setMinimumHeight(96);
    // In a small window the title and caption are cut; the card still says them in full.
    card->setToolTip(title + QLatin1Char('\n') + caption);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 16, 14);
    row->setSpacing(10);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new ElidedLabel(title, card);
    setStyleRole(titleLabel, StyleRole::FigureTitle);
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    auto* value = new FitLabel(money::text(0.0, m_money), card);
    value->setObjectName(QStringLiteral("snapshotValue_") + name);
    setStyleRole(value, StyleRole::FigureValue);
    auto* captionLabel = new ElidedLabel(caption, card);
    setStyleRole(captionLabel, StyleRole::FigureCaption);
    texts->addWidget(titleLabel);
    texts->addWidget(value);
    texts->addWidget(captionLabel);
    row->addLayout(texts, 1);
    card->glyphs.addTinted(row, glyph, color, 48, TintedGlyph::Shape::Circle);

    if (name == QLatin1String("todaySales"))
        m_todaySalesValue = value;
    else if (name == QLatin1String("cashAndBank"))
        m_cashAndBankValue = value;
    else if (name == QLatin1String("receivables"))
        m_receivablesValue = value;
    else
        m_payablesValue = value;
    return card;
}

void SnapshotCards::showFigures(const Snapshot& snapshot) {
    m_money = snapshot.money;
    // A tiny negative remainder of the floating-point sums shows as zero, without a sign.
    m_todaySalesValue->setText(money::text(snapshot.todaySales, m_money));
    m_cashAndBankValue->setText(money::text(snapshot.cashAndBankBalance, m_money));
    m_receivablesValue->setText(money::text(snapshot.receivablesTotal, m_money));
    // What is owed to suppliers is a credit balance; the card shows its size alone.
    m_payablesValue->setText(money::magnitude(snapshot.payablesTotal, m_money));
}

} // namespace dashboard
