// The journal's entry pane: the day and the number it will carry, the two sides, the amount and
// the narration, and the save button. It holds the controls; the screen holds the state.
#pragma once

#include <QFrame>

class DenseField;
class QPushButton;

class JournalEntryForm : public QFrame {
    Q_OBJECT
public:
    explicit JournalEntryForm(QWidget* parent = nullptr);

    DenseField* dateField() const { return m_date; }
    DenseField* sequenceField() const { return m_sequence; }
    QPushButton* debitButton() const { return m_debit; }
    QPushButton* creditButton() const { return m_credit; }
    DenseField* amountField() const { return m_amount; }
    DenseField* narrationField() const { return m_narration; }
    QPushButton* saveButton() const { return m_save; }
    // The company's decimal places, which the amount's check holds it to.
    void setMoneyPlaces(int places) { m_places = places; }

private:
    int m_places = 2;
    DenseField* m_date;
    DenseField* m_sequence;
    QPushButton* m_debit;
    QPushButton* m_credit;
    DenseField* m_amount;
    DenseField* m_narration;
    QPushButton* m_save;
};
