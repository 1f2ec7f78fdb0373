// The setup wizard's second step: the tax switch, the region and currency, the state or emirate,
// the tax number and the region's tax breakdown. It holds the localisation masters and what was
// chosen from them, and carries each region choice through to its currency, state and components.
#pragma once

#include "domain/company_settings.h"

#include <QVariantMap>
#include <QWidget>

class FormField;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class Switch;

namespace setup {

class LocalizationStep : public QWidget {
    Q_OBJECT
public:
    explicit LocalizationStep(QWidget* parent = nullptr);

    // Reads the currency and region masters and picks the defaults; a failed read is logged and
    // leaves the lists as they were.
    void fetchLocalizationMasters();
    // Redraws the step from the state: the choices shown, which state control, and the tax blocks.
    void refreshLocalization();
    bool validate();
    void clearErrors();

    QString selectedRegionCode() const { return m_selectedRegionCode; }
    QString selectedCurrencyCode() const { return m_selectedCurrencyCode; }
    QString stateText() const { return m_stateText; }
    bool taxEnabled() const { return m_taxEnabled; }
    QString taxIdText() const;
    // The master rows of the chosen region and currency; none when nothing is chosen.
    const QVariantMap* selectedRegion() const { return regionRow(m_selectedRegionCode); }
    const QVariantMap* selectedCurrency() const { return currencyRow(m_selectedCurrencyCode); }

private:
    QWidget* buildTaxSwitchRow();
    QHBoxLayout* buildRegionAndCurrency();
    void buildStateControls(QVBoxLayout* layout);
    FormField* buildTaxIdField();
    QWidget* buildBreakdownBlock();
    QWidget* buildSuspendedBox();

    void handleRegionCascadeUpdates(const QString& regionCode);
    void setTaxSwitch(bool on);
    const QVariantMap* regionRow(const QString& code) const;
    const QVariantMap* currencyRow(const QString& code) const;
    void refreshBreakdown(const QVariantMap* region);

    bool m_taxEnabled = false;
    QString m_stateText = company::defaultState();
    QList<QVariantMap> m_currencies;
    QList<QVariantMap> m_regions;
    QList<QVariantMap> m_taxComponents;
    QString m_selectedRegionCode;
    QString m_selectedCurrencyCode;
    // The selected region's tax label, as the tax fields were last drawn with it.
    QString m_taxLabel = QStringLiteral("Tax");

    Switch* m_taxSwitch = nullptr;
    QComboBox* m_regionCombo = nullptr;
    QComboBox* m_currencyCombo = nullptr;
    QWidget* m_indianStateBox = nullptr;
    QComboBox* m_indianStateCombo = nullptr;
    QWidget* m_emirateBox = nullptr;
    QComboBox* m_emirateCombo = nullptr;
    FormField* m_stateField = nullptr;
    FormField* m_taxId = nullptr;
    QWidget* m_breakdownBlock = nullptr;
    QLabel* m_breakdownCaption = nullptr;
    QVBoxLayout* m_breakdownLines = nullptr;
    QWidget* m_suspendedBox = nullptr;
};

} // namespace setup
