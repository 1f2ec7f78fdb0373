// The opening balances step: its fields, their checks against the chosen currency's places, and
// the selection of an amount when it takes the focus.
#include "presentation/setup/setup_opening_step.h"

#include "domain/company_settings.h"
#include "domain/country_defaults.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "presentation/setup/setup_step_parts.h"
#include "presentation/widgets/form_field.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace setup {

namespace {

// An opening too large to keep exactly is refused rather than stored as some other amount; one with
// more decimals than the chosen currency keeps would be journalled below its minor unit.
QString amountCheck(const QString& text, int places) {
    const numread::Reading<double> reading = numread::readDecimal(text);
    if (!reading)
        return reading.message(QStringLiteral("Provide a valid decimal entry."));
    return money::fitsPlaces(text, places) ? QString() : money::tooManyPlacesText(places);
}

} // namespace

OpeningStep::OpeningStep(MasterRow currency, MasterRow region, QWidget* parent)
    : QWidget(parent), m_currency(std::move(currency)), m_region(std::move(region)) {
    setObjectName(QStringLiteral("setupStep3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(
        buildStepHeading(QStringLiteral("FINANCIAL OPENING BALANCES"), QString(), &m_openingLine));

    const FormField::Check openingCheck = [this](const QString& text) {
        return amountCheck(text, openingPlaces());
    };
    m_cashOpening = new FormField(QStringLiteral("setupCashOpening"), QStringLiteral("Cash in Hand *"),
                                  QString(), openingCheck);
    m_bankName =
        new FormField(QStringLiteral("setupBankName"), QStringLiteral("Bank Name (Primary Account) *"),
                      QStringLiteral("e.g. HDFC Bank, Emirates NBD"));
    m_bankOpening = new FormField(QStringLiteral("setupBankOpening"),
                                  QStringLiteral("Bank Opening Balance *"), QString(), openingCheck);
    m_cashOpening->setText(money::zeroText(money::kDefaultPlaces));
    m_bankName->setText(country::defaultsOf(company::kIndianGst).bankName);
    m_bankOpening->setText(money::zeroText(money::kDefaultPlaces));
    for (FormField* amount : {m_cashOpening, m_bankOpening}) {
        amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        amount->lineEdit()->installEventFilter(this);
    }
    layout->addWidget(m_cashOpening);
    layout->addWidget(m_bankName);
    layout->addWidget(m_bankOpening);
}

int OpeningStep::openingPlaces() const {
    const QVariantMap* currency = m_currency();
    return money::placesOf(currency ? currency->value(QStringLiteral("decimal_places")) : QVariant());
}

void OpeningStep::refreshOpeningCaption() {
    const QVariantMap* currency = m_currency();
    const QString symbol = currency ? currency->value("symbol").toString() : company::defaultMark();
    m_openingLine->setText(
        QStringLiteral("Seed opening liquidity counts. Values scale using standard baseline "
                       "currency: (") +
        symbol + QStringLiteral(")."));
    // A zero left as it was shown, at whatever places, takes the currency's.
    for (FormField* amount : {m_cashOpening, m_bankOpening})
        for (int places = 0; places <= 6; ++places)
            if (amount->text() == money::zeroText(places)) {
                amount->setText(money::zeroText(openingPlaces()));
                break;
            }
    if (country::isStartingBankName(m_bankName->text())) {
        const QVariantMap* region = m_region();
        m_bankName->setText(
            country::defaultsOf(region ? region->value(QStringLiteral("tax_regime")).toString() : QString())
                .bankName);
    }
}

bool OpeningStep::validate() {
    bool ok = true;
    for (FormField* f : {m_cashOpening, m_bankName, m_bankOpening})
        ok = f->validate() && ok;
    return ok;
}

void OpeningStep::clearErrors() {
    for (FormField* f : {m_cashOpening, m_bankName, m_bankOpening})
        f->clearError();
}

QString OpeningStep::cashOpeningText() const {
    return m_cashOpening->text();
}

QString OpeningStep::bankName() const {
    return m_bankName->text();
}

QString OpeningStep::bankOpeningText() const {
    return m_bankOpening->text();
}

bool OpeningStep::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        handleAmountFieldSelection(watched);
    return QWidget::eventFilter(watched, event);
}

// Focus on an amount selects all of it, so that the first key typed replaces the "0.00". The
// selection waits for the click that gave the focus to place its cursor first.
void OpeningStep::handleAmountFieldSelection(QObject* field) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus())
            edit->setSelection(0, int(edit->text().length()));
    });
}

} // namespace setup
