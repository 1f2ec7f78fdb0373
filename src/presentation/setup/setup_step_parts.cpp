// The setup wizard's reads of the localisation masters, and what a region choice or the tax
// switch brings with it: the regime's currency and state, and the region's tax components.
#include "presentation/setup/setup_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "platform/platform.h"
#include "presentation/widgets/form_field.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

const QString kIndianGst = QStringLiteral("INDIAN_GST");
const QString kUaeVat = QStringLiteral("UAE_VAT");
const QString kUsSalesTax = QStringLiteral("US_SALES_TAX");

} // namespace

void SetupScreen::fetchLocalizationMastersFromDb() {
    m_isLoading = true;
    refreshChrome();
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const sqlite::RowSet currencies = helper.getCurrencyMasterList();
        const sqlite::RowSet regions = helper.getRegionMasterList();
        // Both lists or neither: a half-loaded set of masters would offer a region without its currency.
        m_currencies = currencies.toMaps();
        m_regions = regions.toMaps();
        if (!m_regions.isEmpty()) {
            const QVariantMap* chosen = &m_regions.first();
            for (const QVariantMap& r : m_regions) {
                if (r.value("tax_regime").toString() == kIndianGst) {
                    chosen = &r;
                    break;
                }
            }
            m_selectedRegionCode = chosen->value("region_code").toString();
            m_stateText = chosen->value("country_name").toString() == QStringLiteral("India")
                              ? QStringLiteral("TAMIL NADU")
                              : QStringLiteral("Main Capital District");
        }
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
        const QSignalBlocker blockRegions(m_regionCombo);
        const QSignalBlocker blockCurrencies(m_currencyCombo);
        m_regionCombo->clear();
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
    m_isLoading = false;
    refreshLocalization();
    refreshChrome();
    focusStep();
}

const QVariantMap* SetupScreen::regionRow(const QString& code) const {
    if (code.isEmpty())
        return nullptr;
    for (const QVariantMap& r : m_regions)
        if (r.value("region_code").toString() == code)
            return &r;
    return nullptr;
}

const QVariantMap* SetupScreen::currencyRow(const QString& code) const {
    if (code.isEmpty())
        return nullptr;
    for (const QVariantMap& c : m_currencies)
        if (c.value("currency_code").toString() == code)
            return &c;
    return nullptr;
}

// Every region choice puts back its regime's own currency and state, over whatever was chosen before.
void SetupScreen::handleRegionCascadeUpdates(const QString& regionCode) {
    if (regionCode.isEmpty())
        return;
    const QVariantMap* row = regionRow(regionCode);
    m_selectedRegionCode = regionCode;
    m_taxComponents.clear();
    const QString regime = row ? row->value("tax_regime").toString() : QString();
    if (regime == kUaeVat) {
        m_selectedCurrencyCode = QStringLiteral("AED");
        m_stateText = QStringLiteral("DUBAI");
    } else if (regime == kIndianGst) {
        m_selectedCurrencyCode = QStringLiteral("INR");
        m_stateText = QStringLiteral("TAMIL NADU");
    } else if (regime == kUsSalesTax) {
        m_selectedCurrencyCode = QStringLiteral("USD");
        m_stateText = QStringLiteral("DELAWARE");
    }
    refreshLocalization();
    if (!row)
        return;

    try {
        m_taxComponents =
            DatabaseHelper::instance().getTaxComponentsByRegion(row->value("id").toLongLong()).toMaps();
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Error fetching layout components: ") + errors::consoleText(e));
    }
    refreshLocalization();
}

void SetupScreen::setTaxSwitch(bool on) {
    m_taxEnabled = on;
    if (on) {
        if (!m_selectedRegionCode.isEmpty()) {
            handleRegionCascadeUpdates(m_selectedRegionCode);
            return;
        }
    } else {
        m_taxId->setText(QString());
        m_taxId->clearError();
        m_taxComponents.clear();
    }
    refreshLocalization();
}
