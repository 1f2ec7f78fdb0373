// The quotation desk's header card.
#include "presentation/quotations/quotation_header_card.h"

#include "domain/quotation_rules.h"
#include "presentation/quotations/quotation_style.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A pointer-cursor push button whose object name lets the style sheet find it; the caller gives it
// its text, icon and place.
QPushButton* tile(const QString& name) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Row 0 holds the heading across both columns, row 1 the customer tile, rows 2 and 3 the date
// captions over their tiles, and rows 4 and 5 the notes caption over the field. Each add method is
// given its first row; the date and notes parts also fill the row after it, so a new part must
// start two rows further down.
QuotationHeaderCard::QuotationHeaderCard(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("headerCard"));
    showAsPane(this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->addWidget(quoteLabel(QStringLiteral("Quotation Header Parameters"), "quoteHeading"), 0, 0, 1, 2);
    addCustomerTile(grid, 1);
    addDateTiles(grid, 2);
    addNotes(grid, 4);
}

void QuotationHeaderCard::addCustomerTile(QGridLayout* grid, int row) {
    m_customerTile = tile(QStringLiteral("customerTile"));
    m_customerTile->setIcon(glyphIcon(Glyph::ExpandMore, theme::kSlate, 20));
    // Right to left puts the expand-more arrow after the customer's name, at the tile's right
    // edge.
    m_customerTile->setLayoutDirection(Qt::RightToLeft);
    connect(m_customerTile, &QPushButton::clicked, this, &QuotationHeaderCard::customerClicked);
    grid->addWidget(m_customerTile, row, 0, 1, 2);
}

void QuotationHeaderCard::addDateTiles(QGridLayout* grid, int row) {
    m_quoteDateTile = tile(QStringLiteral("quoteDateTile"));
    m_validUntilTile = tile(QStringLiteral("validUntilTile"));
    QLabel* quoteCaption = captionLabel(QString(), QStringLiteral("Quote Date (Tap to change)"));
    QLabel* validCaption = captionLabel(QString(), QStringLiteral("Valid Until (Tap to change)"));
    // Each caption is tied to the tile under it, so the two belong together as label and control.
    quoteCaption->setBuddy(m_quoteDateTile);
    validCaption->setBuddy(m_validUntilTile);
    grid->addWidget(quoteCaption, row, 0);
    grid->addWidget(validCaption, row, 1);
    grid->addWidget(m_quoteDateTile, row + 1, 0);
    grid->addWidget(m_validUntilTile, row + 1, 1);
    connect(m_quoteDateTile, &QPushButton::clicked, this, &QuotationHeaderCard::quoteDateClicked);
    connect(m_validUntilTile, &QPushButton::clicked, this, &QuotationHeaderCard::validUntilClicked);
}

void QuotationHeaderCard::addNotes(QGridLayout* grid, int row) {
    m_notes = new QLineEdit;
    m_notes->setObjectName(QStringLiteral("quoteNotes"));
    // The notes field gets the counter's Enter handling and the filled-entry look used elsewhere
    // on the desk.
    counter_keys::enterMovesOn(m_notes);
    showAsFilledEntry(m_notes);
    // A caption with a buddy reads "&" as a shortcut mark: "&&" shows it.
    QLabel* notesCaption =
        captionLabel(QString(), QStringLiteral("Document Reference Notes / Terms && Conditions"));
    notesCaption->setBuddy(m_notes);
    grid->addWidget(notesCaption, row, 0, 1, 2);
    grid->addWidget(m_notes, row + 1, 0, 1, 2);
}

// Only the three tiles' texts change here; the notes keep what was typed and change only through
// setNotes and clearNotes.
void QuotationHeaderCard::present(const QString& partyLabel, const QDate& quoteDate,
                                  const QDate& validUntil) {
    m_customerTile->setText(partyLabel);
    // Both dates go through the shared quotation display form, so the tiles read the same as the
    // desk's other dates.
    m_quoteDateTile->setText(quotations::displayDate(quoteDate));
    m_validUntilTile->setText(quotations::displayDate(validUntil));
}

QString QuotationHeaderCard::notes() const {
    return m_notes->text();
}

void QuotationHeaderCard::setNotes(const QString& notes) {
    m_notes->setText(notes);
}

void QuotationHeaderCard::clearNotes() {
    m_notes->clear();
}

// The screen chains these into its Tab order, so a control added to the card takes part only if it
// is listed here, in its place.
QList<QWidget*> QuotationHeaderCard::controls() const {
    return {m_customerTile, m_quoteDateTile, m_validUntilTile, m_notes};
}
