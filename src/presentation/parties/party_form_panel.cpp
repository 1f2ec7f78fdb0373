// The party form.
#include "presentation/parties/party_form_panel.h"

#include "domain/company_settings.h"
#include "domain/number_readers.h"
#include "domain/party_rules.h"
#include "presentation/parties/party_state_field.h"
#include "presentation/parties/party_type_card.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/room_label.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Between two fields side by side.
constexpr int kPairSpacing = 12;

// The prefix the two amount fields start with, until setMoney replaces it with the company's own
// symbol followed by a space.
const QString kIndianPrefix = QStringLiteral("₹ ");

// The tax number field's label: "GSTIN Identification Number" under Indian GST.
QString taxNumberFieldLabel(const QString& taxNumber) {
    // Example: "GSTIN" gives "GSTIN Identification Number"; setRegime passes the regime's own tax
    // number label through here, so the field names whatever number the regime uses.
    return taxNumber + QStringLiteral(" Identification Number");
}

// Forwards to the domain rule, so the name field's check is a free function of the text alone, as
// amountCheck is.
QString nameCheck(const QString& text) {
    return parties::nameCheck(text);
}

// A blank amount is 0; a typo, or one too large to keep, is refused.
QString amountCheck(const QString& text) {
    // The credit limit's check: unlike the opening's, it is not held to the company's decimal
    // places.
    return numread::decimalFieldError(text);
}

// The banner's text while no bills are mapped, shown with the amber warning icon.
const QString kUnmappedText = QStringLiteral(
    "The assigned opening balance requires detailed itemized distribution across custom past bills mapping.");

// The banner's text once bills are mapped: 3 gives "3 historical invoices successfully breakdown
// mapped."
QString mappedText(int bills) {
    return QString::number(bills) + QStringLiteral(" historical invoices successfully breakdown mapped.");
}

// Stylesheet rules keyed on dynamic properties such as "editing" and "mapped" are not looked at
// again when the property changes; unpolishing and polishing the widget makes it take the rule
// that now matches.
void repolish(QWidget* w) {
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

// Builds the sections top to bottom on one page widget, which the scroll area sizes to its own
// width; the form scrolls only when the pane is too short for it.
PartyFormPanel::PartyFormPanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("partyFormScroll"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("partyForm"));
    auto* column = new QVBoxLayout(page);
    // Narrow sides: the type section's heading and its mode tag share one line within the pane a
    // smallest window gives the form.
    column->setContentsMargins(14, 16, 14, 16);
    column->setSpacing(12);
    column->addWidget(buildTypeSection());
    column->addWidget(buildIdentitySection());
    column->addWidget(buildFiscalSection());
    column->addWidget(buildAllocationBanner());
    column->addWidget(buildButtons());
    // The stretch keeps the sections packed at the top when the pane is taller than the form.
    column->addStretch(1);
    setWidget(page);
    // The buttons are created without text and the heading empty: showMode and showAllocation fill
    // them in, so both must run after every build step has created its widgets.
    showMode(false);
    showAllocation(false, 0);
}

// A card does not select itself when clicked: it only emits partyTypeChosen with its type, and the
// selection changes when showPartyType is called.
PartyTypeCard* PartyFormPanel::partyTypeCard(const QString& type, const QString& caption, PageGlyph icon) {
    auto* card = new PartyTypeCard(type, caption, icon);
    // One object name per type, e.g. "partyType_" followed by the customer kind's type.
    card->setObjectName(QStringLiteral("partyType_") + type);
    connect(card, &ClickableCard::clicked, this, [this, type] { Q_EMIT partyTypeChosen(type); });
    return card;
}

QWidget* PartyFormPanel::buildTypeSection() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* top = new QHBoxLayout;
    m_heading = sectionHeading(QString());
    m_heading->setObjectName(QStringLiteral("partyFormHeading"));
    // The tag's text never changes; showMode only shows it in new-party mode and hides it while
    // editing.
    m_modeTag = new QLabel(QStringLiteral("MODE: NEW ACCOUNT"));
    m_modeTag->setObjectName(QStringLiteral("partyModeTag"));
    m_newParty = new QPushButton(QStringLiteral("+ NEW PARTY"));
    m_newParty->setObjectName(QStringLiteral("partyNewButton"));
    // The panel's own signal is emitted straight from the button's click.
    connect(m_newParty, &QPushButton::clicked, this, &PartyFormPanel::newPartyRequested);
    top->addWidget(m_heading, 1);
    top->addWidget(m_modeTag);
    top->addWidget(m_newParty);
    column->addLayout(top);

    m_typeCards = new QWidget;
    m_typeCards->setObjectName(QStringLiteral("partyTypeCards"));
    m_customerCard =
        partyTypeCard(parties::customerKind().type, QStringLiteral("Sales / Receivable"), PageGlyph::Person);
    m_supplierCard = partyTypeCard(parties::supplierKind().type, QStringLiteral("Purchase / Payable"),
                                   PageGlyph::Business);
    auto* cards = halves(m_customerCard, m_supplierCard, kPairSpacing);
    cards->setContentsMargins(0, 0, 0, 0);
    m_typeCards->setLayout(cards);
    // The effect is owned by the card container; showMode lowers its opacity to 0.65 while
    // editing, so the disabled cards look faded as well as ignoring clicks.
    m_typeDimmer = new QGraphicsOpacityEffect(m_typeCards);
    m_typeCards->setGraphicsEffect(m_typeDimmer);
    column->addWidget(m_typeCards);
    return section;
}

QWidget* PartyFormPanel::buildIdentitySection() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionHeading(QStringLiteral("2. IDENTITY & GEOGRAPHY DETAILS")));
    m_name = new DenseField(QStringLiteral("partyName"), QStringLiteral("Party / Business Legal Name *"), {},
                            nameCheck);
    m_name->typeInCapitals();
    m_phone = new DenseField(QStringLiteral("partyPhone"), QStringLiteral("Contact Phone"));
    m_phone->useMonospace();
    // Input method hints only ask on-screen keyboards for a suitable layout; they do not limit
    // what can be typed.
    m_phone->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // A GSTIN leads with the code of the state it was issued in: one of another state would bill
    // every local sale of the party as inter-state.
    m_gstin = new DenseField(QStringLiteral("partyGstin"), taxNumberFieldLabel(QStringLiteral("GSTIN")), {},
                             [this](const QString& text) {
                                 // The check reads the state, regime and stored GSTIN each time it
                                 // runs, so later setRegime and loadTexts calls apply to it;
                                 // m_state is created further down, and the check reaches it
                                 // through this.
                                 return parties::gstinCheck(text, m_state->text(), m_regime, m_storedGstin);
                             });
    m_gstin->typeInCapitals();
    m_gstin->useMonospace();
    m_address = new DenseField(QStringLiteral("partyAddress"),
                               QStringLiteral("Office Address Details Physical Location"));
    m_email = new DenseField(QStringLiteral("partyEmail"), QStringLiteral("Email Address Destination"));
    m_email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_state = new PartyStateField;
    // A new form starts with the state the domain rule gives when it is handed no value;
    // clearTexts later sets the company's.
    m_state->setText(parties::newPartyState(QVariant()));
    column->addWidget(m_name);
    column->addLayout(halves(m_phone, m_gstin, kPairSpacing));
    column->addWidget(m_address);
    column->addLayout(halves(m_email, m_state, kPairSpacing));
    return section;
}

QWidget* PartyFormPanel::buildFiscalSection() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionHeading(QStringLiteral("3. FISCAL BALANCE CONTROL Head parameters")));
    m_creditLimit = new DenseField(QStringLiteral("partyCreditLimit"), QStringLiteral("Credit Limit Policy"),
                                   kIndianPrefix, amountCheck);
    // The opening is journalled, so it also keeps to the company's decimals.
    m_opening = new DenseField(QStringLiteral("partyOpening"), QStringLiteral("Opening Ledger Balance"),
                               kIndianPrefix,
                               [this](const QString& text) { return parties::openingCheck(text, m_places); });
    // Asks on-screen keyboards for a number pad on both amount fields; the typed text is still
    // checked by each field's own rule.
    for (DenseField* amount : {m_creditLimit, m_opening})
        amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Only the opening's edits are reported; the credit limit's are not.
    connect(m_opening, &DenseField::edited, this, &PartyFormPanel::openingEdited);
    column->addLayout(halves(m_creditLimit, m_opening, kPairSpacing));
    return section;
}

QWidget* PartyFormPanel::buildAllocationBanner() {
    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("partyAllocationBanner"));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(14, 10, 10, 10);
    row->setSpacing(10);
    m_bannerIcon = new QLabel;
    // Built with both texts it may show, the unmapped one and the mapped one for 999 bills.
    m_bannerText = new RoomLabel({kUnmappedText, mappedText(999)});
    m_bannerText->setObjectName(QStringLiteral("partyAllocationText"));
    // The banner comes and goes as an opening balance is typed: its room stays, so the buttons
    // below it never move.
    QSizePolicy kept = banner->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    banner->setSizePolicy(kept);
    auto* map = new QPushButton(QStringLiteral("MAP BILLS"));
    map->setObjectName(QStringLiteral("partyMapBillsButton"));
    connect(map, &QPushButton::clicked, this, &PartyFormPanel::mapBillsRequested);
    row->addWidget(m_bannerIcon, 0, Qt::AlignTop);
    row->addWidget(m_bannerText, 1);
    row->addWidget(map);
    // Kept for showAllocation, which shows, hides and restyles the whole frame.
    m_banner = banner;
    return banner;
}

QWidget* PartyFormPanel::buildButtons() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(12);
    m_clear = new QPushButton;
    m_clear->setObjectName(QStringLiteral("partyClearButton"));
    // Only the clear button gets the outlined role; the save button's look follows the "editing"
    // property that showMode sets.
    setStyleRole(m_clear, StyleRole::OutlinedButton);
    m_save = new QPushButton;
    m_save->setObjectName(QStringLiteral("partySaveButton"));
    connect(m_clear, &QPushButton::clicked, this, &PartyFormPanel::clearRequested);
    connect(m_save, &QPushButton::clicked, this, &PartyFormPanel::saveRequested);
    // Stretch factors 1 and 2: the save button takes twice the width of the clear button.
    row->addWidget(m_clear, 1);
    row->addWidget(m_save, 2);
    return box;
}

// The DenseFields that validate and loadTexts walk. The state field is a different widget type, so
// each of those methods handles it on its own.
QList<DenseField*> PartyFormPanel::fields() const {
    return {m_name, m_phone, m_gstin, m_address, m_email, m_creditLimit, m_opening};
}

void PartyFormPanel::setMoney(const money::Format& format) {
    // Read by the opening's check the next time it runs, so the number of decimals the opening may
    // carry follows the company.
    m_places = format.places;
    for (DenseField* amount : {m_creditLimit, m_opening})
        amount->setPrefix(format.symbol + QLatin1Char(' '));
}

void PartyFormPanel::setRegime(const QString& regime) {
    m_regime = regime;
    // The label comes from the regime's settings, e.g. a regime whose tax number label is "GSTIN"
    // gives "GSTIN Identification Number".
    m_gstin->setLabel(taxNumberFieldLabel(company::settingsUnder(regime).taxNumberLabel()));
    m_state->setRegime(regime);
}

parties::PartyForm PartyFormPanel::typed() const {
    // The opening is not part of PartyForm; the screen reads it through openingText.
    return {m_name->text(),  m_phone->text(),       m_address->text(), m_email->text(),
            m_gstin->text(), m_creditLimit->text(), m_state->text()};
}

QString PartyFormPanel::openingText() const {
    return m_opening->text();
}

bool PartyFormPanel::validate() {
    bool passed = true;
    for (DenseField* field : fields())
        passed = field->validate() && passed;
    // The state is checked last, in the same order, so its message shows even when a text field
    // has already failed.
    return m_state->validate() && passed;
}

void PartyFormPanel::loadTexts(const parties::PartyForm& form, const QString& opening) {
    m_name->setText(form.name);
    m_phone->setText(form.phone);
    m_address->setText(form.address);
    m_email->setText(form.email);
    m_gstin->setText(form.gstin);
    // Kept as loaded and handed to gstinCheck on each check, apart from whatever is typed into the
    // field later.
    m_storedGstin = form.gstin;
    m_creditLimit->setText(form.creditLimit);
    m_state->setText(form.state);
    m_opening->setText(opening);
    // The errors are cleared after every text is set, so a freshly loaded or cleared form shows no
    // message left over from an earlier party or save.
    for (DenseField* field : fields())
        field->clearError();
    m_state->clearError();
}

void PartyFormPanel::clearTexts(const QString& state) {
    // Every other PartyForm member is left at its default (empty), and the opening is emptied too.
    loadTexts({.state = state}, QString());
}

void PartyFormPanel::showMode(bool editing) {
    m_heading->setText(editing ? QStringLiteral("1. ACCOUNT PROFILE MODIFICATION")
                               : QStringLiteral("1. REGISTRATION ACCOUNT HEAD TYPE"));
    // In new-party mode the mode tag shows; while editing, the new-party button shows in its
    // place.
    m_modeTag->setVisible(!editing);
    m_newParty->setVisible(editing);
    // The kind of a stored party and the opening it was booked with are not edited.
    m_typeCards->setEnabled(!editing);
    m_typeDimmer->setOpacity(editing ? 0.65 : 1.0);
    // Disabling the opening also keeps a loaded opening from being typed over in edit mode.
    m_opening->setEnabled(!editing);
    m_clear->setText(editing ? QStringLiteral("CANCEL EDIT") : QStringLiteral("CLEAR FORM"));
    // "&&" shows one ampersand on a button, which would otherwise take it as a shortcut mark.
    m_save->setText(editing ? QStringLiteral("UPDATE PARTY DETAILS")
                            : QStringLiteral("EXECUTE && SAVE ACCOUNT"));
    // Drives the stylesheet's choice of colour for the save button; the repolish makes the change
    // show at once.
    m_save->setProperty("editing", editing);
    repolish(m_save);
}

void PartyFormPanel::showPartyType(const QString& type) {
    // Each card is compared with its own type, so an unknown type leaves both unselected.
    m_customerCard->setSelected(type == m_customerCard->type());
    m_supplierCard->setSelected(type == m_supplierCard->type());
}

void PartyFormPanel::showAllocation(bool shown, int bills) {
    m_banner->setVisible(shown);
    // Only a positive count counts as mapped. showAllocation(true, 4) gives the green check and "4
    // historical invoices…", while (true, 0) or a negative count gives the amber warning and the
    // unmapped text.
    const bool mapped = bills > 0;
    m_bannerText->setText(mapped ? mappedText(bills) : kUnmappedText);
    m_bannerIcon->setPixmap(mapped ? pageGlyphPixmap(PageGlyph::CheckCircle, theme::kLedgerGreen, 20)
                                   : glyphPixmap(Glyph::Warning, theme::kWarningStrong, 20));
    m_banner->setProperty("mapped", mapped);
    repolish(m_banner);
    // The text is repolished as well, since rules keyed on the banner's "mapped" property reach
    // its children only when they are polished again.
    repolish(m_bannerText);
}

void PartyFormPanel::setSaving(bool saving) {
    // Only the save button is disabled; clear stays usable during a save.
    m_save->setEnabled(!saving);
}
