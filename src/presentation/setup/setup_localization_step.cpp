// The setup wizard's three steps: the company's identity, its localisation and tax context, and
// the opening balances; with the checks a step button runs over the fields shown.
#include "presentation/setup/setup_profile.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/switch.h"

#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <optional>

namespace {

const QString kIndianGst = QStringLiteral("INDIAN_GST");
const QString kUaeVat = QStringLiteral("UAE_VAT");

FormField::Check required(const QString& message) {
    return [message](const QString& text) { return text.trimmed().isEmpty() ? message : QString(); };
}

// An opening too large to keep exactly is refused rather than stored as some other amount; one with
// more decimals than the chosen currency keeps would be journalled below its minor unit.
QString amountCheck(const QString& text, int places) {
    const numread::Reading<double> reading = numread::readDecimal(text);
    if (!reading)
        return reading.message(QStringLiteral("Provide a valid decimal entry."));
    return money::fitsPlaces(text, places) ? QString() : money::tooManyPlacesText(places);
}

// A small round badge with a glyph ("i" for information, "!" for a warning).
QLabel* badge(const QColor& colour, const QString& glyph) {
    const qreal ratio = 2.0;
    QPixmap pm(QSize(22, 22) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 20, 20));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(theme::kWhite);
    p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, glyph);
    p.end();
    auto* label = new QLabel;
    label->setPixmap(pm);
    label->setFixedSize(22, 22);
    return label;
}

QLabel* plainLabel(const QString& text, std::optional<StyleRole> role = std::nullopt) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (role)
        setStyleRole(label, *role);
    return label;
}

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
    if (rate.isNull())
        return QString();
    if (rate.typeId() == QMetaType::Double)
        return numtext::real(rate.toDouble());
    return rate.toString();
}

} // namespace

QWidget* SetupScreen::buildStepHeading(const QString& title, const QString& line, QLabel** lineLabel) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(4);
    layout->addWidget(plainLabel(title, StyleRole::FormHeading));
    if (lineLabel) {
        *lineLabel = plainLabel(line, StyleRole::FormLine);
        layout->addWidget(*lineLabel);
    }
    return box;
}

QWidget* SetupScreen::buildProfileStep() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("setupStep1"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(buildStepHeading(QStringLiteral("BUSINESS PROFILE DEFINITION"), QString()));

    m_companyName =
        new FormField(QStringLiteral("setupCompanyName"), QStringLiteral("Legal Registered Company Name *"),
                      QStringLiteral("e.g. Sunrise Traders Private Limited"),
                      required(QStringLiteral("Company identity required.")));
    m_phone = new FormField(QStringLiteral("setupPhone"), QStringLiteral("Official Phone Number *"),
                            QStringLiteral("e.g. +91 98400 12345"),
                            required(QStringLiteral("Contact number required.")));
    m_email = new FormField(QStringLiteral("setupEmail"), QStringLiteral("Official Email Address"),
                            QStringLiteral("e.g. accounts@sunrisetraders.in"));
    m_address = new FormField(QStringLiteral("setupAddress"), QStringLiteral("Location of the Business *"),
                              QStringLiteral("Street details, Block location..."),
                              required(QStringLiteral("Physical location data required.")), 2);

    auto* pair = new QHBoxLayout;
    pair->setSpacing(16);
    pair->addWidget(m_phone, 1);
    pair->addWidget(m_email, 1);
    layout->addWidget(m_companyName);
    layout->addLayout(pair);
    layout->addWidget(m_address);
    return page;
}

QWidget* SetupScreen::buildLocalizationStep() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("setupStep2"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    QLabel* line = nullptr;
    layout->addWidget(buildStepHeading(
        QStringLiteral("LOCALIZATION REGIME & TAX CONTEXTS"),
        QStringLiteral("Configure tax rulesets and corporate transactional frameworks."), &line));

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
    layout->addWidget(switchRow);
    connect(m_taxSwitch, &QAbstractButton::clicked, this, &SetupScreen::setTaxSwitch);

    m_regionCombo = new DropDown;
    m_regionCombo->setObjectName(QStringLiteral("setupRegion"));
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
    layout->addLayout(pair);

    m_indianStateCombo = listedDropdown(QStringLiteral("setupIndianState"), setup::indianStates());
    m_indianStateBox =
        labelledDropDown(QStringLiteral("STATE / UNION TERRITORY JURISDICTION *"), m_indianStateCombo);
    m_emirateCombo = listedDropdown(QStringLiteral("setupEmirate"), setup::emirates());
    m_emirateBox = labelledDropDown(QStringLiteral("EMIRATE JURISDICTION *"), m_emirateCombo);
    for (QComboBox* combo : {m_indianStateCombo, m_emirateCombo})
        connect(combo, &QComboBox::activated, this,
                [this, combo](int index) { m_stateText = combo->itemText(index); });
    m_stateField = new FormField(QStringLiteral("setupStateField"),
                                 QStringLiteral("State / Province Jurisdiction Region *"),
                                 QStringLiteral("e.g. Delaware, California, Ontario..."),
                                 required(QStringLiteral("Regional jurisdiction identification required.")));
    connect(m_stateField, &FormField::edited, this, [this](const QString& text) { m_stateText = text; });
    layout->addWidget(m_indianStateBox);
    layout->addWidget(m_emirateBox);
    layout->addWidget(m_stateField);

    m_taxId = new FormField(QStringLiteral("setupTaxId"), QString(), QString(), [this](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("Statutory ") + m_taxLabel +
                                              QStringLiteral(" identification number is strictly mandatory.")
                                        : QString();
    });
    layout->addWidget(m_taxId);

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
    layout->addWidget(m_breakdownBlock);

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
    layout->addWidget(m_suspendedBox);
    return page;
}

QWidget* SetupScreen::buildOpeningStep() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("setupStep3"));
    auto* layout = new QVBoxLayout(page);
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
    m_cashOpening->setText(QStringLiteral("0.00"));
    m_bankName->setText(QStringLiteral("STATE BANK OF INDIA"));
    m_bankOpening->setText(QStringLiteral("0.00"));
    for (FormField* amount : {m_cashOpening, m_bankOpening}) {
        amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        amount->lineEdit()->installEventFilter(this);
    }
    layout->addWidget(m_cashOpening);
    layout->addWidget(m_bankName);
    layout->addWidget(m_bankOpening);
    return page;
}

// Redraws step 2 from the state: the choices shown, which state control, and the tax blocks.
void SetupScreen::refreshLocalization() {
    const QVariantMap* region = regionRow(m_selectedRegionCode);
    const QString regime = region ? region->value("tax_regime").toString() : QString();
    m_taxLabel = region ? region->value("tax_label").toString() : QString();
    if (m_taxLabel.isEmpty())
        m_taxLabel = QStringLiteral("Tax");
    {
        const QSignalBlocker s(m_taxSwitch), r(m_regionCombo), c(m_currencyCombo);
        m_taxSwitch->setChecked(m_taxEnabled);
        m_regionCombo->setCurrentIndex(m_regionCombo->findData(m_selectedRegionCode));
        m_currencyCombo->setCurrentIndex(m_currencyCombo->findData(m_selectedCurrencyCode));
    }

    const bool indian = regime == kIndianGst;
    const bool uae = regime == kUaeVat;
    m_indianStateBox->setVisible(indian);
    m_emirateBox->setVisible(uae);
    m_stateField->setVisible(!indian && !uae);
    if (indian || uae) {
        const QStringList& names = indian ? setup::indianStates() : setup::emirates();
        QComboBox* combo = indian ? m_indianStateCombo : m_emirateCombo;
        const QString upper = m_stateText.toUpper();
        const QString shown =
            names.contains(upper) ? upper : (indian ? QStringLiteral("TAMIL NADU") : QStringLiteral("DUBAI"));
        // What the drop-down shows is what gets stored: a state text outside the list would
        // otherwise be saved behind an entry the operator never saw.
        m_stateText = shown;
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(names.indexOf(shown));
    } else if (m_stateField->text() != m_stateText) {
        m_stateField->setText(m_stateText);
    }

    m_taxId->setVisible(m_taxEnabled);
    m_taxId->setLabel(QStringLiteral("Statutory Identity Registration Number (") + m_taxLabel +
                      QStringLiteral(" ID/No) *"));
    m_taxId->setHint(indian ? QStringLiteral("e.g. 33AAAAA0000A1Z0")
                            : QStringLiteral("e.g. 100XXXXXXXX0003"));
    m_breakdownBlock->setVisible(m_taxEnabled && !m_selectedRegionCode.isEmpty());
    m_breakdownCaption->setText(QStringLiteral("AUTOMATIC ") + m_taxLabel.toUpper() +
                                QStringLiteral(" BREAKDOWN SCHEME"));
    refreshBreakdown(region);
    m_suspendedBox->setVisible(!m_taxEnabled);
}

void SetupScreen::refreshBreakdown(const QVariantMap* region) {
    while (QLayoutItem* item = m_breakdownLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_taxComponents.isEmpty()) {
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

int SetupScreen::openingPlaces() const {
    const QVariantMap* currency = currencyRow(m_selectedCurrencyCode);
    return money::placesOf(currency ? currency->value(QStringLiteral("decimal_places")) : QVariant());
}

void SetupScreen::refreshOpeningCaption() {
    const QVariantMap* currency = currencyRow(m_selectedCurrencyCode);
    const QString symbol = currency ? currency->value("symbol").toString() : QStringLiteral("₹");
    m_openingLine->setText(
        QStringLiteral("Seed opening liquidity counts. Values scale using standard baseline "
                       "currency: (") +
        symbol + QStringLiteral(")."));
}

bool SetupScreen::validateShownStep() {
    bool ok = true;
    switch (m_currentStep) {
    case 1:
        for (FormField* f : {m_companyName, m_phone, m_email, m_address})
            ok = f->validate() && ok;
        break;
    case 2:
        if (m_stateField->isVisibleTo(m_stateField->parentWidget()))
            ok = m_stateField->validate() && ok;
        if (m_taxEnabled)
            ok = m_taxId->validate() && ok;
        break;
    case 3:
        for (FormField* f : {m_cashOpening, m_bankName, m_bankOpening})
            ok = f->validate() && ok;
        break;
    }
    return ok;
}

void SetupScreen::clearStepErrors() {
    for (FormField* f : {m_companyName, m_phone, m_email, m_address, m_stateField, m_taxId, m_cashOpening,
                         m_bankName, m_bankOpening})
        f->clearError();
}

bool SetupScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        handleAmountFieldSelection(watched);
    return QWidget::eventFilter(watched, event);
}

// Focus on an amount selects all of it, so that the first key typed replaces the "0.00". The
// selection waits for the click that gave the focus to place its cursor first.
void SetupScreen::handleAmountFieldSelection(QObject* field) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus())
            edit->setSelection(0, int(edit->text().length()));
    });
}
