// The header strip of the daily sales report.
#include "presentation/registers/daily_sales_report_strip.h"

#include "domain/daily_sales_report_rules.h"
#include "presentation/registers/daily_sales_report_list.h"
#include "presentation/widgets/cards.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The date boxes sit at the left and the four metric blocks at the right, with a stretch between
// them that takes the spare width.
DailySalesHeaderStrip::DailySalesHeaderStrip(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("dailyHeaderStrip"));
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    ClickableCard* from =
        buildDateBox(QStringLiteral("dailyFromDate"), QStringLiteral("FROM DATE"), &m_fromDate);
    ClickableCard* to = buildDateBox(QStringLiteral("dailyToDate"), QStringLiteral("TO DATE"), &m_toDate);
    // Clicks are only forwarded as signals. The strip never opens a picker itself; the screen
    // decides what a click does.
    connect(from, &ClickableCard::clicked, this, &DailySalesHeaderStrip::fromDateClicked);
    connect(to, &ClickableCard::clicked, this, &DailySalesHeaderStrip::toDateClicked);
    row->addWidget(from);
    row->addWidget(to);
    row->addStretch(1);
    using daily_sales::Channel;
    // Each channel block takes its colour from channelColour, so the tint and the amount share the
    // channel's colour.
    row->addWidget(buildMetricBlock(QStringLiteral("dailyCashTotal"), QStringLiteral("CASH SALES"),
                                    channelColour(Channel::Cash), &m_cash));
    row->addWidget(buildMetricBlock(QStringLiteral("dailyBankTotal"), QStringLiteral("BANK SALES"),
                                    channelColour(Channel::Bank), &m_bank));
    row->addWidget(buildMetricBlock(QStringLiteral("dailyCreditTotal"), QStringLiteral("CREDIT SALES"),
                                    channelColour(Channel::Credit), &m_credit));
    // The grand block passes isGrand, so it gets a plain frame styled by dailyGrandTotalBlock with
    // white text, instead of a tinted card.
    row->addWidget(buildMetricBlock(QStringLiteral("dailyGrandTotal"), QStringLiteral("CUMULATIVE TOTAL"),
                                    theme::kNavy, &m_grand, true));
}

ClickableCard* DailySalesHeaderStrip::buildDateBox(const QString& name, const QString& caption,
                                                   QLabel** date) {
    auto* box = new ClickableCard;
    box->setObjectName(name);
    // This property matches the QFrame[dateBox="true"] rules, which draw the box's fill and its
    // hover and focus borders.
    box->setProperty("dateBox", true);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // The caption sits above the date label. That label is named after the box plus "Text", for
    // example dailyFromDateText, which matches the style rule for the date's colour.
    column->addWidget(plainTextLabel(QStringLiteral("dailyDateCaption"), caption));
    *date = plainTextLabel(name + QStringLiteral("Text"), QString());
    column->addWidget(*date);
    auto* icon = new QLabel;
    icon->setPixmap(pageGlyphIcon(PageGlyph::Calendar, theme::kNavy, 20).pixmap(20, 20));
    row->addLayout(column);
    row->addWidget(icon);
    return box;
}

QFrame* DailySalesHeaderStrip::buildMetricBlock(const QString& name, const QString& label,
                                                const QColor& colour, QLabel** amount, bool isGrand) {
    // The object name gains "Block", for example dailyGrandTotalBlock, and this is the name the
    // screen's style sheet targets.
    QFrame* block = isGrand ? new QFrame : new TintedCard(colour);
    block->setObjectName(name + QStringLiteral("Block"));
    block->setMinimumWidth(150);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(14, 8, 14, 8);
    column->setSpacing(2);
    column->addWidget(plainTextLabel(QStringLiteral("dailyMetricLabel"), label));
    *amount = plainTextLabel(name, QString());
    (*amount)->setFont(monospaceFont((*amount)->font().pointSizeF() * 1.15, true));
    // Channel amounts get their colour inline. The grand amount skips this so the white from the
    // dailyGrandTotalBlock QLabel rule applies; the amount label itself is named after the block,
    // for example dailyCashTotal.
    if (!isGrand)
        (*amount)->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    column->addWidget(*amount);
    return block;
}

void DailySalesHeaderStrip::setDates(const QDate& from, const QDate& to) {
    // Days show as two-digit day, two-digit month and four-digit year, so the 5th of March shows
    // as 05-03 followed by the year.
    m_fromDate->setText(from.toString(QStringLiteral("dd-MM-yyyy")));
    m_toDate->setText(to.toString(QStringLiteral("dd-MM-yyyy")));
}

void DailySalesHeaderStrip::setTotals(const money::Format& format, double cash, double bank, double credit,
                                      double grand) {
    // All four amounts go through amountText with the same format, so they share one currency
    // style.
    m_cash->setText(daily_sales::amountText(format, cash));
    m_bank->setText(daily_sales::amountText(format, bank));
    m_credit->setText(daily_sales::amountText(format, credit));
    m_grand->setText(daily_sales::amountText(format, grand));
}
