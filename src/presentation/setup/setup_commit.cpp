// The end of the setup wizard: the profile and the opening balances go to the data store in one
// save, and the dashboard takes over the whole window.
#include "presentation/setup/setup_profile.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/form_field.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/number_readers.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/widgets/navigator.h"

#include <stdexcept>

void SetupScreen::commitSetupWizardData() {
    if (!validateShownStep())
        return;
    m_isCommitting = true;
    refreshChrome();
    try {
        setup::Answers answers;
        answers.companyName = m_companyName->text();
        answers.phone = m_phone->text();
        answers.address = m_address->text();
        answers.email = m_email->text();
        answers.stateText = m_stateText;
        answers.taxId = m_taxId->text();
        answers.taxEnabled = m_taxEnabled;
        const QDateTime now = platform::clock().now();
        const double cashOpening = numread::readDecimal(m_cashOpening->text()).value.value_or(0.0);
        const double bankOpening = numread::readDecimal(m_bankOpening->text()).value.value_or(0.0);

        const QVariantMap* region = regionRow(m_selectedRegionCode);
        if (!region)
            throw std::runtime_error("no tax region is selected");
        const QVariantMap* currency = currencyRow(m_selectedCurrencyCode);
        if (!currency)
            throw std::runtime_error("no base currency is selected");

        const QVariantMap profile = setup::buildCompanyProfile(answers, *region, *currency, now);
        DatabaseHelper::instance().saveCompanyProfile(m_bankName->text().trimmed(), profile, bankOpening,
                                                      cashOpening);

        if (Navigator* navigator = Navigator::of(this)) {
            // This page goes with the rest of the stack; nothing of it may be touched after this.
            navigator->replaceAll(new DashboardScreen);
            return;
        }
    } catch (const std::exception& e) {
        // The operator reads the error alone; the statement a storage error was running goes to the console.
        if (dynamic_cast<const sqlite::DatabaseError*>(&e))
            platform::log(QStringLiteral("System Setup Error: ") + errors::consoleText(e));
        showError(QStringLiteral("System Setup Error: ") + errors::operatorText(e));
    }
    m_isCommitting = false;
    refreshChrome();
}
