// The return note's totals bar: its three figures on the navy bar and the one action place.
#include "presentation/returns/return_totals_panel.h"

#include "presentation/returns/return_note_parts.h"
#include "presentation/widgets/click_hold.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A 1px-wide frame marked with the "totalDivider" property, which separates the figures on the
// bar.
QFrame* divider() {
    auto* line = new QFrame;
    line->setProperty("totalDivider", true);
    line->setFixedWidth(1);
    return line;
}

// A caption over its amount.
QWidget* figure(const QString& name, QLabel* caption, QLabel* value) {
    // The box carries `name`. Its caption and value are stacked 2px apart and flagged
    // "totalCaption" and "totalValue".
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addWidget(flaggedLabel(caption, "totalCaption"));
    col->addWidget(flaggedLabel(value, "totalValue"));
    return box;
}

QPushButton* actionButton(const QString& name, const QString& text, PageGlyph glyph) {
    // The icon is drawn white at 18px, matching the icon size set on the button.
    auto* button = new QPushButton(pageGlyphIcon(glyph, theme::kWhite, 18), text);
    button->setObjectName(name);
    button->setIconSize({18, 18});
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The buttons side by side at the place's right edge.
QWidget* actionRow(std::initializer_list<QPushButton*> buttons) {
    // The leading stretch pushes every button to the right edge of its page.
    auto* state = new QWidget;
    auto* row = new QHBoxLayout(state);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return state;
}

} // namespace

// The figures go on the left and the action place on the right, with a stretch between them taking
// up the slack.
ReturnTotalsPanel::ReturnTotalsPanel(const returns::NoteKindSpec& kind, QWidget* parent)
    : QFrame(parent), m_kind(kind) {
    setObjectName(QStringLiteral("returnTotalsBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 12, 12);
    row->setSpacing(10);
    buildFigures(row);
    row->addStretch(1);
    row->addWidget(buildActions());
}

void ReturnTotalsPanel::buildFigures(QHBoxLayout* row) {
    m_subtotal = plainTextLabel(QStringLiteral("returnSubtotal"), QString());
    row->addWidget(figure(
        QStringLiteral("returnSubtotalFigure"),
        plainTextLabel(QStringLiteral("returnSubtotalCaption"), QStringLiteral("NET SUBTOTAL")), m_subtotal));
    // The tax pool's divider sits inside this wrapper, so hiding the wrapper when tax is off
    // removes the divider as well and never leaves two dividers side by side.
    m_taxPool = new QWidget;
    m_taxPool->setObjectName(QStringLiteral("returnTaxPoolArea"));
    auto* poolRow = new QHBoxLayout(m_taxPool);
    poolRow->setContentsMargins(0, 0, 0, 0);
    poolRow->setSpacing(10);
    poolRow->addWidget(divider());
    m_taxPoolValue = plainTextLabel(QStringLiteral("returnTaxPool"), QString());
    poolRow->addWidget(
        figure(QStringLiteral("returnTaxPoolFigure"),
               plainTextLabel(QStringLiteral("returnTaxPoolCaption"), QStringLiteral("EST. TAX POOL")),
               m_taxPoolValue));
    row->addWidget(m_taxPool);
    row->addWidget(divider());
    // The grand total's caption starts empty, because showTotals picks it based on whether tax is
    // on.
    m_grandLabel = plainTextLabel(QStringLiteral("returnGrandLabel"), QString());
    m_grandTotal = plainTextLabel(QStringLiteral("returnGrandTotal"), QString());
    row->addWidget(figure(QStringLiteral("returnGrandFigure"), m_grandLabel, m_grandTotal));
}

QWidget* ReturnTotalsPanel::buildActions() {
    // The posting button's text comes from the note kind. PRINT and NEW RETURN have fixed text.
    m_postButton = actionButton(QStringLiteral("returnPostButton"), m_kind.postButton, PageGlyph::Gavel);
    QPushButton* print =
        actionButton(QStringLiteral("returnPrintButton"), QStringLiteral("PRINT"), PageGlyph::Print);
    QPushButton* next =
        actionButton(QStringLiteral("returnNewButton"), QStringLiteral("NEW RETURN"), PageGlyph::Add);
    // The panel only forwards the clicks. Whoever listens to these signals decides what posting,
    // printing and a new note do.
    connect(m_postButton, &QPushButton::clicked, this, &ReturnTotalsPanel::postRequested);
    connect(print, &QPushButton::clicked, this, &ReturnTotalsPanel::printRequested);
    connect(next, &QPushButton::clicked, this, &ReturnTotalsPanel::newRequested);
    // NEW RETURN comes up where the posting button was: a double click on the posting button
    // must not clear the note it just posted.
    holdClicksWhenShown(next);
    holdClicksWhenShown(print);
    // Both states take the width of the wider one, so that posting moves nothing on the bar or in
    // the columns above it.
    m_actions = new QStackedWidget;
    m_actions->setObjectName(QStringLiteral("returnActions"));
    // Page 0 holds the posting button and page 1 holds PRINT with NEW RETURN. showActions picks
    // between them by these indexes.
    m_actions->addWidget(actionRow({m_postButton}));
    m_actions->addWidget(actionRow({print, next}));
    return m_actions;
}

// Amounts use the format last stored by setMoney. setMoney repaints nothing, so a new format only
// shows after the next showTotals.
void ReturnTotalsPanel::showTotals(const returns::ReturnTotals& totals, bool taxEnabled) {
    m_subtotal->setText(returns::moneyText(totals.subtotal, m_money));
    m_taxPool->setVisible(taxEnabled);
    // The tax value is updated even while hidden, so turning tax on shows a current figure.
    m_taxPoolValue->setText(returns::moneyText(totals.tax, m_money));
    m_grandLabel->setText(taxEnabled ? m_kind.grandTotalLabel : returns::kUntaxedTotalLabel);
    m_grandTotal->setText(returns::moneyText(totals.grandTotal, m_money));
}

void ReturnTotalsPanel::showActions(bool open, bool canPost) {
    // For example, open=true with canPost=false shows the posting button disabled, while
    // open=false shows PRINT and NEW RETURN whatever canPost is.
    m_actions->setCurrentIndex(open ? 0 : 1);
    m_postButton->setEnabled(open && canPost);
}

bool ReturnTotalsPanel::isPostEnabled() const {
    return m_postButton->isEnabled();
}

// Sets the button directly, without looking at the open state that showActions last applied.
void ReturnTotalsPanel::setPostEnabled(bool enabled) {
    m_postButton->setEnabled(enabled);
}
