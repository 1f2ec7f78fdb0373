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
    // `currency` answers the chosen currency's master row (or none) whenever the step needs it.
    explicit OpeningStep(std::function<const QVariantMap*()> currency, QWidget* parent = nullptr);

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

    std::function<const QVariantMap*()> m_currency;
    QLabel* m_openingLine = nullptr;
    FormField* m_cashOpening = nullptr;
    FormField* m_bankName = nullptr;
    FormField* m_bankOpening = nullptr;
};

} // namespace setup
