// The expense voucher card: the heading with its number tag, the date, the expense head and the
// paying account, the amount and the description, and the post button; in create mode to be
// filled in, in view mode showing a saved voucher read-only.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/money.h"

#include <QFrame>

#include <optional>

class DenseField;
class DropDown;
class FormField;
class QLabel;
class QPushButton;

class ExpenseVoucherCard : public QFrame {
    Q_OBJECT
public:
    explicit ExpenseVoucherCard(QWidget* parent = nullptr);

    DenseField* dateField() const { return m_date; }
    DropDown* categoryBox() const { return m_category; }
    DropDown* paymentBox() const { return m_payment; }
    DenseField* amountField() const { return m_amount; }
    FormField* descriptionField() const { return m_description; }
    QPushButton* postButton() const { return m_post; }
    QLabel* tag() const { return m_tag; }
    // The company's decimal places, which the amount's check holds it to.
    void setMoneyPlaces(int places) { m_places = places; }

    // Create mode offers every account of each list, each entry with its code and balance; view
    // mode shows only the name of the account held, blank when it is not in the list.
    void showAccounts(const sqlite::RowSet& heads, std::optional<qint64> head, const sqlite::RowSet& payers,
                      std::optional<qint64> payer, const money::Format& format, bool createMode);
    void showMode(bool createMode, const QString& tagText);

Q_SIGNALS:
    void categoryChosen(qint64 code);
    void paymentChosen(qint64 code);

private:
    int m_places = 2;
    DenseField* m_date;
    QLabel* m_heading;
    QLabel* m_tag;
    DropDown* m_category;
    DropDown* m_payment;
    DenseField* m_amount;
    FormField* m_description;
    QPushButton* m_post;
    bool m_filling = false;
};
