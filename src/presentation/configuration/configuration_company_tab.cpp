// The COMPANY tab: the account details and the markup rule.
#include "presentation/configuration/configuration_company_tab.h"

#include "domain/number_readers.h"
#include "domain/party_rules.h"
#include "presentation/configuration/configuration_tab_parts.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace configuration {

// The tab holds the account section, a divider, then the markup section. The final stretch keeps
// them at the top.
CompanyTab::CompanyTab(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* column = tabColumn(this);
    buildAccountSection(column);
    column->addWidget(sectionDivider());
    buildMarkupSection(column);
    column->addStretch(1);
}

// Fields go in pairs through `halves`: name beside phone, then email beside GSTIN. The address
// takes its own full row between them.
void CompanyTab::buildAccountSection(QVBoxLayout* column) {
    column->addWidget(sectionHeading(QStringLiteral("PRIMARY COMPANY ACCOUNT DETAILS")));
    m_companyName =
        new FormField(QStringLiteral("configCompanyName"), QStringLiteral("Company / Shop Name"), {});
    m_phone = new FormField(QStringLiteral("configPhone"), QStringLiteral("Contact Phone Number"), {});
    column->addLayout(halves(m_companyName, m_phone, kFieldPairSpacing));
    m_address =
        new FormField(QStringLiteral("configAddress"), QStringLiteral("Registered Trade Address"), {});
    column->addWidget(m_address);
    m_email = new FormField(QStringLiteral("configEmail"), QStringLiteral("Corporate Email Address"), {});
    // Under Indian GST the tax number is a GSTIN of the company's state; the one stored, kept as
    // it is, saves as before.
    m_gstin = new FormField(
        QStringLiteral("configGstin"), QStringLiteral("Tax Registration ID / GSTIN"), {},
        [this](const QString& text) { return parties::gstinCheck(text, m_state, m_regime, m_storedGstin); });
    // The GSTIN check reads `m_state`, `m_regime` and `m_storedGstin` each time it runs, not when
    // the field is built. So `setTaxRules` and `fill` must come before `validateGstin` for the
    // check to use the current regime, state and stored number.
    column->addLayout(halves(m_email, m_gstin, kFieldPairSpacing));
}

// The markup field takes the row's spare width. The "%" suffix and the re-price chip sit to its
// right, aligned to the row's bottom.
void CompanyTab::buildMarkupSection(QVBoxLayout* column) {
    column->addWidget(sectionHeading(QStringLiteral("INVENTORY AUTOMATION & MARGIN RULES")));
    auto* markupRow = new QHBoxLayout;
    markupRow->setSpacing(16);
    // Blank keeps the default markup; a typo is refused rather than stored as the default.
    m_markup = new FormField(QStringLiteral("configMarkup"),
                             QStringLiteral("Default Selling Price Markup Modifier Percent (%)"), {},
                             numread::decimalFieldError);
    // This hint only asks input methods for a numeric layout and does not stop other typing. The
    // text is judged by `numread::decimalFieldError` when the field is validated.
    m_markup->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    useMonospace(m_markup);
    auto* percent = new QLabel(QStringLiteral("%"));
    percent->setObjectName(QStringLiteral("configMarkupSuffix"));
    m_repriceChip = new QPushButton(QStringLiteral("Recalculate All Prices"));
    m_repriceChip->setObjectName(QStringLiteral("configRepriceChip"));
    setStyleRole(m_repriceChip, StyleRole::Chip);
    // The chip re-prices nothing itself. Its click is passed on as `repriceRequested`, and
    // `setRepriceEnabled` lets the owner switch it off.
    connect(m_repriceChip, &QPushButton::clicked, this, &CompanyTab::repriceRequested);
    markupRow->addWidget(m_markup, 1);
    markupRow->addWidget(percent, 0, Qt::AlignBottom);
    markupRow->addWidget(m_repriceChip, 0, Qt::AlignBottom);
    column->addLayout(markupRow);
}

// Only the label's wording changes. The check itself still follows whatever regime was last given
// to `setTaxRules`.
void CompanyTab::nameTaxNumber(const QString& taxNumberLabel) {
    m_gstin->setLabel(QStringLiteral("Tax Registration ID / ") + taxNumberLabel);
}

// `m_storedGstin` is set on each fill, so it holds the number last loaded from the form, not
// anything typed since. The GSTIN check receives it alongside the typed text.
void CompanyTab::fill(const ConfigurationForm& form) {
    m_companyName->setText(form.companyName);
    m_phone->setText(form.phone);
    m_address->setText(form.address);
    m_email->setText(form.email);
    m_gstin->setText(form.gstin);
    m_storedGstin = form.gstin;
    m_markup->setText(form.markup);
}

// All six texts are copied exactly as typed, with no checking here. Checking is done separately
// through `validateMarkup` and `validateGstin`.
void CompanyTab::readInto(ConfigurationForm& form) const {
    form.companyName = m_companyName->text();
    form.phone = m_phone->text();
    form.address = m_address->text();
    form.email = m_email->text();
    form.gstin = m_gstin->text();
    form.markup = m_markup->text();
}

QString CompanyTab::markupText() const {
    return m_markup->text();
}

bool CompanyTab::validateMarkup() {
    return m_markup->validate();
}

// This only stores the two values and does not re-check the field. The next `validateGstin` is the
// first to judge the GSTIN under them.
void CompanyTab::setTaxRules(const QString& regime, const QString& state) {
    m_regime = regime;
    m_state = state;
}

bool CompanyTab::validateGstin() {
    return m_gstin->validate();
}

// Only the chip is toggled. The markup field stays editable either way.
void CompanyTab::setRepriceEnabled(bool enabled) {
    m_repriceChip->setEnabled(enabled);
}

} // namespace configuration
