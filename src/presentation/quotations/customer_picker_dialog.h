// The customer picker: the desk's customers with a search by name or ledger code; a tap on one
// links it and closes the picker. Window-modal, opened with open().
#pragma once

#include "data/sqlite/row_set.h"
#include "presentation/widgets/dialog_frame.h"

class QLabel;
class QLineEdit;
class QTableView;
class RowSetModel;

class CustomerPickerDialog : public DialogFrame {
    Q_OBJECT
public:
    CustomerPickerDialog(QWidget* screen, sqlite::RowSet customers);

    int shownCount() const;

Q_SIGNALS:
    void customerPicked(const QVariantMap& account);

private:
    void showMatches(const QString& query);

    sqlite::RowSet m_customers;
    QLineEdit* m_search;
    QTableView* m_list;
    RowSetModel* m_model;
    QLabel* m_empty;
};
