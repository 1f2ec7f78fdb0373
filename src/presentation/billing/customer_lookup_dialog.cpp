// The customer lookup dialog.
#include "presentation/billing/customer_lookup_dialog.h"

#include "presentation/billing/customer_model.h"
#include "presentation/widgets/counter_keys.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

// The model is parented to the dialog. The search field and list have no parent until they are
// added to body().
CustomerLookupDialog::CustomerLookupDialog(QWidget* parent, const QList<QVariantMap>& customers,
                                           const money::Format& format)
    : DialogFrame(parent, QStringLiteral("customerLookupDialog"),
                  QStringLiteral("Link Customer Account Profile"), QString()),
      m_model(new CustomerModel(customers, format, this)), m_search(new QLineEdit), m_list(new QListView) {
    setMinimumSize(480, 460);
    m_search->setObjectName(QStringLiteral("customerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search customer name or phone..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    // Every keystroke refilters the model through setQuery.
    connect(m_search, &QLineEdit::textChanged, m_model, &CustomerModel::setQuery);
    body()->addWidget(m_search);

    m_list->setObjectName(QStringLiteral("customerList"));
    m_list->setModel(m_model);
    m_list->setSpacing(3);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A click or an activation of a row both lead to pick().
    connect(m_list, &QListView::clicked, this, &CustomerLookupDialog::pick);
    connect(m_list, &QListView::activated, this, &CustomerLookupDialog::pick);
    // From the search: Down goes into the list; Enter takes the only customer listed, else the list.
    counter_keys::searchKeys(m_search, m_list, {}, [this] { pick(m_model->index(0, 0)); });
    body()->addWidget(m_list, 1);

    QPushButton* cash = addButton(QStringLiteral("assignCashButton"), QStringLiteral("ASSIGN CASH A/C"),
                                  StyleRole::OutlinedButton, Accepted);
    // Auto-default is off on both buttons, so Enter in the search is left to searchKeys instead of
    // pressing a button.
    cash->setAutoDefault(false);
    connect(cash, &QPushButton::clicked, this, &CustomerLookupDialog::cashAccountAssigned);
    addButton(QStringLiteral("customerCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton, Rejected)
        ->setAutoDefault(false);
    m_search->setFocus();
}

// The customer is copied out before the signal, and the signal is sent before accept(), so
// receivers get the map while the dialog is still open.
void CustomerLookupDialog::pick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QVariantMap customer = m_model->customerAt(index.row());
    Q_EMIT customerPicked(customer);
    accept();
}
