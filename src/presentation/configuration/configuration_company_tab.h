// The configuration screen's COMPANY tab: the company's name, phone, address, email and GSTIN, and
// the default markup with the chip that re-prices every product by it.
#pragma once

#include "domain/configuration_rules.h"

#include <QWidget>

class FormField;
class QPushButton;
class QVBoxLayout;

namespace configuration {

class CompanyTab : public QWidget {
    Q_OBJECT
public:
    explicit CompanyTab(QWidget* parent = nullptr);

    void fill(const ConfigurationForm& form);
    // The tax number field names the regime's number: "Tax Registration ID / GSTIN" under Indian GST.
    void nameTaxNumber(const QString& taxNumberLabel);
    // The company's fields and the markup as typed.
    void readInto(ConfigurationForm& form) const;
    QString markupText() const;
    // Checks the markup, marking it when it fails; true when it passes.
    bool validateMarkup();
    // The company's regime and state, which its GSTIN is checked under.
    void setTaxRules(const QString& regime, const QString& state);
    // Checks the GSTIN, marking it when it fails; true when it passes.
    bool validateGstin();
    // The chip is off while a save or a re-pricing runs.
    void setRepriceEnabled(bool enabled);

Q_SIGNALS:
    void repriceRequested();

private:
    void buildAccountSection(QVBoxLayout* column);
    void buildMarkupSection(QVBoxLayout* column);

    FormField* m_companyName = nullptr;
    FormField* m_phone = nullptr;
    FormField* m_address = nullptr;
    FormField* m_email = nullptr;
    FormField* m_gstin = nullptr;
    FormField* m_markup = nullptr;
    QPushButton* m_repriceChip = nullptr;
    QString m_regime;
    QString m_state;
    QString m_storedGstin;
};

} // namespace configuration
