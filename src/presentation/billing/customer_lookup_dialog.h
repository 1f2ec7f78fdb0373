// The customer lookup: a search over the customers, each a row to pick, and the way back to the
// walk-in cash account. Window-modal and opened with open().
#pragma once

#include "domain/money.h"
#include "presentation/widgets/dialog_frame.h"

class CustomerModel;
class QLineEdit;
class QListView;

class CustomerLookupDialog : public DialogFrame {
    Q_OBJECT
public:
    CustomerLookupDialog(QWidget* parent, const QList<QVariantMap>& customers, const money::Format& format);

Q_SIGNALS:
    void customerPicked(const QVariantMap& customer);
    void cashAccountAssigned();

private:
    void pick(const QModelIndex& index);

    CustomerModel* m_model;
    QLineEdit* m_search;
    QListView* m_list;
};
