// The localisation step: its controls, the reads of the localisation masters, and what a region
// choice or the tax switch brings with it: the regime's currency and state, and the region's tax
// components.
#include "presentation/setup/setup_localization_step.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/company_settings.h"
#include "domain/number_text.h"
#include "domain/region_states.h"
#include "platform/platform.h"
#include "presentation/setup/setup_step_parts.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/switch.h"
#include "presentation/widgets/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace setup {

namespace {

// Every entry carries the same bold 12 pt font as FontRole, so the popup list matches the closed
// box. Entry i is names[i]; refreshLocalization relies on this order when it selects by indexOf.
QComboBox* listedDropdown(const QString& name, const QStringList& entries) {
    auto* combo = new DropDown;
    combo->setObjectName(name);
    QFont bold = combo->font();
    bold.setPointSize(12);
    bold.setBold(true);
    combo->setFont(bold);
    for (int i = 0; i < entries.size(); ++i) {
        combo->addItem(entries.at(i));
        combo->setItemData(i, bold, Qt::FontRole);
    }
    return combo;
}

// A stored rate as the master holds it: reals in real-number form, whole numbers as they are.
QString rateText(const QVariant& rate) {
    // A null rate gives empty text. refreshBreakdown checks standard_rate for null before calling
    // this, and uses 18.0 instead.
    if (rate.isNull())
        return QString();
    // Only a Double goes through numtext::real. An integer such as 5 stays "5", and a string is
    // passed on as stored.
    if (rate.typeId() == QMetaType::Double)
        return numtext::real(rate.toDouble());
    return rate.toString();
}

} // namespace

// Each build helper fills in the member pointers that refreshLocalization later uses. The
// constructor therefore has to run all of them before fetchLocalizationMasters or any refresh is
// called.
LocalizationStep::LocalizationStep(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupStep2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    QLabel* line = nullptr;
    layout->addWidget(buildStepHeading(
        QStringLiteral("LOCALIZATION REGIME & TAX CONTEXTS"),
        QStringLiteral("Configure tax rulesets and corporate transactional frameworks."), &line));
    layout->addWidget(buildTaxSwitchRow());
    layout->addLayout(buildRegionAndCurrency());
    buildStateControls(layout);
    layout->addWidget(buildTaxIdField());
    layout->addWidget(buildBreakdownBlock());
    layout->addWidget(buildSuspendedBox());
}

QWidget* LocalizationStep::buildTaxSwitchRow() {
    auto* switchRow = new QFrame;
    switchRow->setObjectName(QStringLiteral("setupTaxSwitchRow"));
    auto* switchLayout = new QHBoxLayout(switchRow);
    switchLayout->setContentsMargins(16, 12, 16, 12);
    auto* switchTexts = new QVBoxLayout;
    switchTexts->setSpacing(2);
    switchTexts->addWidget(
        plainLabel(QStringLiteral("Do you want to enable tax for your business?"), StyleRole::OptionTitle));
    switchTexts->addWidget(plainLabel(
        QStringLiteral("Toggle on if your company tracks invoices for statutory tax filing compliance."),
        StyleRole::FormLine));
    m_taxSwitch = new Switch;
    m_taxSwitch->setObjectName(QStringLiteral("setupTaxSwitch"));
    switchLayout->addLayout(switchTexts, 1);
    switchLayout->addWidget(m_taxSwitch, 0, Qt::AlignVCenter);
    // clicked fires only for the operator's own click, never for the setChecked in
    // refreshLocalization, so restoring the switch there does not loop back into setTaxSwitch.
    connect(m_taxSwitch, &QAbstractButton::clicked, this, &LocalizationStep::setTaxSwitch);
    return switchRow;
}

QHBoxLayout* LocalizationStep::buildRegionAndCurrency() {
    m_regionCombo = new DropDown;
    m_regionCombo->setObjectName(QStringLiteral("setupRegion"));
    // activated fires only on the operator's choice, not on setCurrentIndex. Restoring the index
    // in refreshLocalization therefore never re-runs the cascade. The item data carries the region
    // code.
    connect(m_regionCombo, &QComboBox::activated, this,
            [this](int index) { handleRegionCascadeUpdates(m_regionCombo->itemData(index).toString()); });
    m_currencyCombo = new DropDown;
    m_currencyCombo->setObjectName(QStringLiteral("setupCurrency"));
    connect(m_currencyCombo, &QComboBox::activated, this,
            [this](int index) { m_selectedCurrencyCode = m_currencyCombo->itemData(index).toString(); });
    auto* pair = new QHBoxLayout;
    pair->setSpacing(16);
    pair->addWidget(labelledDropDown(QStringLiteral("Target Country Region / Jurisdiction *"), m_regionCombo),
                    1);
    pair->addWidget(
        labelledDropDown(QStringLiteral("Operating System Base Currency Account *"), m_currencyCombo), 1);
    return pair;
}

// The state is chosen from a list under GST and VAT, and typed anywhere else.
void LocalizationStep::buildStateControls(QVBoxLayout* layout) {
    m_indianStateCombo = listedDropdown(QStringLiteral("setupIndianState"), states::indianStates());
    m_indianStateBox =
        labelledDropDown(QStringLiteral("STATE / UNION TERRITORY JURISDICTION *"), m_indianStateCombo);
    m_emirateCombo = listedDropdown(QStringLiteral("setupEmirate"), states::emirates());
    m_emirateBox = labelledDropDown(QStringLiteral("EMIRATE JURISDICTION *"), m_emirateCombo);
    // Both lists write the chosen text into the same m_stateText. Which list is visible, and so
    // able to write, is decided in refreshLocalization.
    for (QComboBox* combo : {m_indianStateCombo, m_emirateCombo})
        connect(combo, &QComboBox::activated, this,
                [this, combo](int index) { m_stateText = combo->itemText(index); });
    m_stateField = new FormField(QStringLiteral("setupStateField"),
                                 QStringLiteral("State / Province Jurisdiction Region *"),
                                 QStringLiteral("e.g. Delaware, California, Ontario..."),
                                 required(QStringLiteral("Regional jurisdiction identification required.")));
    // Text typed into the field replaces m_stateText, just as a pick from either list does.
    connect(m_stateField, &FormField::edited, this, [this](const QString& text) { m_stateText = text; });
    layout->addWidget(m_indianStateBox);
    layout->addWidget(m_emirateBox);
    layout->addWidget(m_stateField);
}

FormField* LocalizationStep::buildTaxIdField() {
    // The message is built when the check runs, so it names the current region's tax label. With
    // no tax_label it reads "Statutory Tax identification number is strictly mandatory."
    m_taxId = new FormField(QStringLiteral("setupTaxId"), QString(), QString(), [this](const QString& text) {
        if (text.trimmed().isEmpty())
            return QStringLiteral("Statutory ") + m_taxLabel +
                   QStringLiteral(" identification number is strictly mandatory.");
        // A GSTIN is checked whole, and names the state it was issued in; one of another state
        // would bill every local sale as inter-state.
        const QVariantMap* region = selectedRegion();
        // Only under an Indian GST regime is the ID checked against the chosen state. Under any
        // other regime, any non-blank ID passes.
        if (region && company::isIndianGst(region->value("tax_regime").toString()))
            return states::gstinRefusal(text, m_stateText);
        return QString();
    });
    return m_taxId;
}

QWidget* LocalizationStep::buildBreakdownBlock() {
    m_breakdownBlock = new QWidget;
    auto* blockLayout = new QVBoxLayout(m_breakdownBlock);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(6);
    m_breakdownCaption = fieldCaption(QString());
    m_breakdownCaption->setObjectName(QStringLiteral("setupBreakdownCaption"));
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("setupBreakdownBox"));
    m_breakdownLines = new QVBoxLayout(box);
    m_breakdownLines->setContentsMargins(16, 12, 16, 12);
    m_breakdownLines->setSpacing(8);
    blockLayout->addWidget(m_breakdownCaption);
    blockLayout->addWidget(box);
    return m_breakdownBlock;
}

QWidget* LocalizationStep::buildSuspendedBox() {
    m_suspendedBox = new QFrame;
    m_suspendedBox->setObjectName(QStringLiteral("setupTaxSuspendedBox"));
    auto* suspended = new QHBoxLayout(m_suspendedBox);
    suspended->setContentsMargins(16, 12, 16, 12);
    suspended->setSpacing(12);
    auto* suspendedTexts = new QVBoxLayout;
    suspendedTexts->setSpacing(2);
    suspendedTexts->addWidget(
        plainLabel(QStringLiteral("Tax Accounting Modules Suspended"), StyleRole::WarningTitle));
    suspendedTexts->addWidget(
        plainLabel(QStringLiteral("All transactional line vouchers created within Velquor will "
                                  "process with 0% tax lines applied automatically."),
                   StyleRole::WarningText));
    suspended->addWidget(badge(theme::kWarning, QStringLiteral("!")), 0, Qt::AlignTop);
    suspended->addLayout(suspendedTexts, 1);
    return m_suspendedBox;
}

void LocalizationStep::fetchLocalizationMasters() {
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        // Both lists are read before either member is assigned, so if the second read throws, the
        // members keep what they held before.
        const sqlite::RowSet currencies = helper.getCurrencyMasterList();
        const sqlite::RowSet regions = helper.getRegionMasterList();
        // Both lists or neither: a half-loaded set of masters would offer a region without its currency.
        m_currencies = currencies.toMaps();
        m_regions = regions.toMaps();
        // The default region is the first one under Indian GST, or else the first region listed. A
        // state text that is not on the list shown is replaced later, in refreshLocalization, by
        // that list's default.
        if (!m_regions.isEmpty()) {
            const QVariantMap* chosen = &m_regions.first();
            for (const QVariantMap& r : m_regions) {
                if (company::isIndianGst(r.value("tax_regime").toString())) {
                    chosen = &r;
                    break;
                }
            }
            m_selectedRegionCode = chosen->value("region_code").toString();
            m_stateText = chosen->value("country_name").toString() == QStringLiteral("India")
                              ? company::defaultState()
                              : QStringLiteral("Main Capital District");
        }
        // The default currency is the INR row if one exists, otherwise the first currency listed.
        if (!m_currencies.isEmpty()) {
            const QVariantMap* chosen = &m_currencies.first();
            for (const QVariantMap& c : m_currencies) {
                if (c.value("currency_code").toString() == QStringLiteral("INR")) {
                    chosen = &c;
                    break;
                }
            }
            m_selectedCurrencyCode = chosen->value("currency_code").toString();
        }
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Failed to load setup parameter masters lookup: ") +
                      errors::consoleText(e));
    }

    {
        // The blockers stop clear and addItem from emitting currentIndexChanged and similar
        // signals to anything connected while the lists are rebuilt.
        const QSignalBlocker blockRegions(m_regionCombo);
        const QSignalBlocker blockCurrencies(m_currencyCombo);
        m_regionCombo->clear();
        // The item text reads "country (regime)", and the item data is the region_code that
        // findData later matches.
        for (const QVariantMap& r : m_regions)
            m_regionCombo->addItem(r.value("country_name").toString() + QStringLiteral(" (") +
                                       r.value("tax_regime").toString() + QStringLiteral(")"),
                                   r.value("region_code").toString());
        m_currencyCombo->clear();
        for (const QVariantMap& c : m_currencies)
            m_currencyCombo->addItem(c.value("name").toString() + QStringLiteral(" (") +
                                         c.value("symbol").toString() + QStringLiteral(" - ") +
                                         c.value("currency_code").toString() + QStringLiteral(")"),
                                     c.value("currency_code").toString());
    }
    // The combos get their current items only here, from the selected codes.
    refreshLocalization();
}

// A linear search. The pointer it returns points into m_regions and stays valid only until that
// list is next reassigned. An empty code returns null.
const QVariantMap* LocalizationStep::regionRow(const QString& code) const {
    if (code.isEmpty())
        return nullptr;
    for (const QVariantMap& r : m_regions)
        if (r.value("region_code").toString() == code)
            return &r;
    return nullptr;
}

const QVariantMap* LocalizationStep::currencyRow(const QString& code) const {
    if (code.isEmpty())
        return nullptr;
    for (const QVariantMap& c : m_currencies)
        if (c.value("currency_code").toString() == code)
            return &c;
    return nullptr;
}

// Every region choice puts back its regime's own currency and state, over whatever was chosen before.
void LocalizationStep::handleRegionCascadeUpdates(const QString& regionCode) {
    if (regionCode.isEmpty())
        return;
    // An unknown code still becomes the selection. With row null, the components are cleared,
    // currency and state are left alone, and the refresh falls back to the "Tax" label.
    const QVariantMap* row = regionRow(regionCode);
    m_selectedRegionCode = regionCode;
    m_taxComponents.clear();
    const QString regime = row ? row->value("tax_regime").toString() : QString();
    const company::Regime kind = company::regimeOf(regime);
    // Any regime other than these three keeps the currency and state chosen before.
    if (kind == company::Regime::UaeVat) {
        m_selectedCurrencyCode = QStringLiteral("AED");
        m_stateText = QStringLiteral("DUBAI");
    } else if (kind == company::Regime::IndianGst) {
        m_selectedCurrencyCode = QStringLiteral("INR");
        m_stateText = company::defaultState();
    } else if (kind == company::Regime::UsSalesTax) {
        m_selectedCurrencyCode = QStringLiteral("USD");
        m_stateText = QStringLiteral("DELAWARE");
    }
    // The first refresh shows the new regime at once, with no components yet, so the flat-rate
    // line appears. The second refresh runs once the components have been read.
    refreshLocalization();
    if (!row)
        return;

    try {
        // The components are fetched by the region row's numeric id, not by its code. If the read
        // fails, the list stays empty and the flat-rate line remains.
        m_taxComponents =
            DatabaseHelper::instance().getTaxComponentsByRegion(row->value("id").toLongLong()).toMaps();
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Error fetching layout components: ") + errors::consoleText(e));
    }
    refreshLocalization();
}

void LocalizationStep::setTaxSwitch(bool on) {
    m_taxEnabled = on;
    if (on) {
        // Switching on with a region selected re-runs the cascade, which resets currency and state
        // to the regime's defaults and reloads the components. The cascade refreshes on its own,
        // hence the return.
        if (!m_selectedRegionCode.isEmpty()) {
            handleRegionCascadeUpdates(m_selectedRegionCode);
            return;
        }
    } else {
        // Switching off empties the tax ID and its message and drops the components, so a hidden
        // ID is neither checked nor kept.
        m_taxId->setText(QString());
        m_taxId->clearError();
        m_taxComponents.clear();
    }
    refreshLocalization();
}

void LocalizationStep::refreshLocalization() {
    const QVariantMap* region = regionRow(m_selectedRegionCode);
    const QString regime = region ? region->value("tax_regime").toString() : QString();
    m_taxLabel = region ? region->value("tax_label").toString() : QString();
    if (m_taxLabel.isEmpty())
        m_taxLabel = QStringLiteral("Tax");
    {
        // setChecked and setCurrentIndex would otherwise emit change signals. findData returns −1
        // for a code that is not listed, which leaves that combo with no current item.
        const QSignalBlocker s(m_taxSwitch), r(m_regionCombo), c(m_currencyCombo);
        m_taxSwitch->setChecked(m_taxEnabled);
        m_regionCombo->setCurrentIndex(m_regionCombo->findData(m_selectedRegionCode));
        m_currencyCombo->setCurrentIndex(m_currencyCombo->findData(m_selectedCurrencyCode));
    }

    // Exactly one of the three state controls is visible: the Indian list, the emirate list, or
    // the typed field.
    const bool indian = company::isIndianGst(regime);
    const bool uae = company::isUaeVat(regime);
    m_indianStateBox->setVisible(indian);
    m_emirateBox->setVisible(uae);
    m_stateField->setVisible(!indian && !uae);
    if (indian || uae) {
        const QStringList& names = indian ? states::indianStates() : states::emirates();
        QComboBox* combo = indian ? m_indianStateCombo : m_emirateCombo;
        // The state is compared in upper case. A text that is not on the list falls back to the
        // regime's default, for example "Main Capital District" under VAT becomes "DUBAI".
        const QString upper = m_stateText.toUpper();
        const QString shown =
            names.contains(upper) ? upper : (indian ? company::defaultState() : QStringLiteral("DUBAI"));
        // What the drop-down shows is what gets stored: a state text outside the list would
        // otherwise be saved behind an entry the operator never saw.
        m_stateText = shown;
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(names.indexOf(shown));
    } else if (m_stateField->text() != m_stateText) {
        m_stateField->setText(m_stateText);
    }

    // The tax ID needs tax switched on, the breakdown also needs a region, and the suspended
    // notice shows only while tax is off.
    m_taxId->setVisible(m_taxEnabled);
    m_taxId->setLabel(QStringLiteral("Statutory Identity Registration Number (") + m_taxLabel +
                      QStringLiteral(" ID/No) *"));
    // The hint shows an Indian sample ID under GST, and a generic one under any other regime.
    m_taxId->setHint(indian ? QStringLiteral("e.g. 33AAAAA0000A1Z0")
                            : QStringLiteral("e.g. 100XXXXXXXX0003"));
    m_breakdownBlock->setVisible(m_taxEnabled && !m_selectedRegionCode.isEmpty());
    m_breakdownCaption->setText(QStringLiteral("AUTOMATIC ") + m_taxLabel.toUpper() +
                                QStringLiteral(" BREAKDOWN SCHEME"));
    refreshBreakdown(region);
    m_suspendedBox->setVisible(!m_taxEnabled);
}

void LocalizationStep::refreshBreakdown(const QVariantMap* region) {
    // takeAt(0) is repeated until the layout is empty, deleting each row widget and then its
    // layout item, so every refresh rebuilds the lines from scratch.
    while (QLayoutItem* item = m_breakdownLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_taxComponents.isEmpty()) {
        // With no components there is a single flat-rate line, using the region's standard_rate,
        // or 18.0 when there is no region or the rate is null.
        const QVariant stored = region ? region->value("standard_rate") : QVariant();
        const QString rate = stored.isNull() ? QStringLiteral("18.0") : rateText(stored);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("setupFlatRateLine"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(10);
        rowLayout->addWidget(badge(theme::kPrimary, QStringLiteral("i")), 0, Qt::AlignTop);
        rowLayout->addWidget(
            plainLabel(QStringLiteral("Applies a flat processing configuration calculated at exactly ") +
                       rate + QStringLiteral("% on invoices.")),
            1);
        m_breakdownLines->addWidget(row);
        row->show();
        return;
    }
    // One row per component: the name stretches on the left, and the rate sits on the right with a
    // "%" appended.
    for (const QVariantMap& component : m_taxComponents) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("setupComponentLine"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        QLabel* name = plainLabel(component.value("component_name").toString(), StyleRole::ListName);
        QLabel* rate =
            plainLabel(rateText(component.value("rate")) + QStringLiteral("%"), StyleRole::ListValue);
        name->setWordWrap(false);
        rate->setWordWrap(false);
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(rate, 0, Qt::AlignRight);
        m_breakdownLines->addWidget(row);
        // Shown now rather than on the next pass of the event loop, so that what is read back
        // right after a choice is what the operator sees.
        row->show();
    }
}

bool LocalizationStep::validate() {
    bool ok = true;
    // isVisibleTo the parent follows the field's own show and hide state, so it gives the same
    // answer even before the step itself is on screen.
    if (m_stateField->isVisibleTo(m_stateField->parentWidget()))
        ok = m_stateField->validate() && ok;
    if (m_taxEnabled)
        ok = m_taxId->validate() && ok;
    return ok;
}

void LocalizationStep::clearErrors() {
    // Both messages are cleared whether or not their fields are currently shown.
    for (FormField* f : {m_stateField, m_taxId})
        f->clearError();
}

QString LocalizationStep::taxIdText() const {
    // The text is returned as typed, untrimmed.
    return m_taxId->text();
}

} // namespace setup
