// The corporate profile step: four fields, three of them required.
#include "presentation/setup/setup_profile_step.h"

#include "domain/country_defaults.h"
#include "presentation/setup/setup_step_parts.h"
#include "presentation/widgets/form_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace setup {

// Each field is checked only by the check passed to it, so the email field, built without one, is
// the only field that may be left empty.
ProfileStep::ProfileStep(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupStep1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(buildStepHeading(QStringLiteral("BUSINESS PROFILE DEFINITION"), QString()));

    m_companyName =
        new FormField(QStringLiteral("setupCompanyName"), QStringLiteral("Legal Registered Company Name *"),
                      QStringLiteral("e.g. Sunrise Traders Private Limited"),
                      required(QStringLiteral("Company identity required.")));
    // The hint starts as the one for no regime; SetupScreen::refreshChrome replaces it with the
    // chosen region's through setPhoneHint.
    m_phone = new FormField(QStringLiteral("setupPhone"), QStringLiteral("Official Phone Number *"),
                            country::defaultsOf(QString()).phoneHint,
                            required(QStringLiteral("Contact number required.")));
    m_email = new FormField(QStringLiteral("setupEmail"), QStringLiteral("Official Email Address"),
                            QStringLiteral("e.g. accounts@sunrisetraders.in"));
    m_address = new FormField(QStringLiteral("setupAddress"), QStringLiteral("Location of the Business *"),
                              QStringLiteral("Street details, Block location..."),
                              required(QStringLiteral("Physical location data required.")), 2);

    // Phone and email share one row with equal stretch, so each takes half of its width.
    auto* pair = new QHBoxLayout;
    pair->setSpacing(16);
    pair->addWidget(m_phone, 1);
    pair->addWidget(m_email, 1);
    layout->addWidget(m_companyName);
    layout->addLayout(pair);
    layout->addWidget(m_address);
}

void ProfileStep::setPhoneHint(const QString& hint) {
    m_phone->setHint(hint);
}

// `f->validate()` comes before `&& ok` so that every field is still checked and marked after one
// has failed; with the operands swapped, the first failure would skip the rest.
bool ProfileStep::validate() {
    bool ok = true;
    for (FormField* f : {m_companyName, m_phone, m_email, m_address})
        ok = f->validate() && ok;
    return ok;
}

void ProfileStep::clearErrors() {
    for (FormField* f : {m_companyName, m_phone, m_email, m_address})
        f->clearError();
}

// The text goes in untrimmed; buildCompanyProfile trims it and upper-cases the name.
void ProfileStep::fillAnswers(Answers& answers) const {
    answers.companyName = m_companyName->text();
    answers.phone = m_phone->text();
    answers.address = m_address->text();
    answers.email = m_email->text();
}

} // namespace setup
