// The setup wizard's last step: the opening cash in hand, and the primary bank with its opening
// balance.
#pragma once

#include <QVariantMap>
#include <QWidget>

#include <functional>

class FormField;
class QLabel;

namespace setup {

class OpeningStep : public QWidget {
    Q_OBJECT
public:
    using MasterRow = std::function<const QVariantMap*()>;
    // `currency` and `region` answer the chosen currency's and region's master rows (or none)
    // whenever the step needs them.
    OpeningStep(MasterRow currency, MasterRow region, QWidget* parent = nullptr);

    // Shows the chosen currency and country: the caption's symbol, an untouched opening's zero at
    // the currency's places and an untouched bank name the country's starting one.
    void refreshOpeningCaption();
    bool validate();
    void clearErrors();
    QString cashOpeningText() const;
    QString bankName() const;
    QString bankOpeningText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The decimal places of the chosen currency, which the opening balances may carry.
    int openingPlaces() const;
    void handleAmountFieldSelection(QObject* field);

    MasterRow m_currency;
    MasterRow m_region;
    QLabel* m_openingLine = nullptr;
    FormField* m_cashOpening = nullptr;
    FormField* m_bankName = nullptr;
    FormField* m_bankOpening = nullptr;
};

} // namespace setup
