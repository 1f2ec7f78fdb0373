// The setup wizard's first step: the company's legal name, phone, email and address.
#pragma once

#include "presentation/setup/setup_profile.h"

#include <QWidget>

class FormField;

namespace setup {

class ProfileStep : public QWidget {
    Q_OBJECT
public:
    explicit ProfileStep(QWidget* parent = nullptr);

    // Checks every field, marking each that fails; true when all pass.
    bool validate();
    // The phone field's example, the chosen country's.
    void setPhoneHint(const QString& hint);
    void clearErrors();
    // The name, phone, address and email as typed.
    void fillAnswers(Answers& answers) const;

private:
    FormField* m_companyName = nullptr;
    FormField* m_phone = nullptr;
    FormField* m_email = nullptr;
    FormField* m_address = nullptr;
};

} // namespace setup
