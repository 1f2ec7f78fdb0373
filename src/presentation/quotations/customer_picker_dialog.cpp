// The customer picker.
#include "presentation/quotations/customer_picker_dialog.h"

#include "domain/quotation_rules.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/style_roles.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

CustomerPickerDialog::CustomerPickerDialog(QWidget* screen, sqlite::RowSet customers)
    : DialogFrame(screen, QStringLiteral("customerPickerDialog"), QStringLiteral("Link Customer Account"),
                  QString()),
      m_customers(std::move(customers)), m_search(new QLineEdit), m_list(new QTableView),
      m_empty(new QLabel) {
    m_search->setObjectName(QStringLiteral("customerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Type account name or ledger code..."));
    setStyleRole(m_search, StyleRole::FilledInput);

    // One column, two lines per row: the name (or "Unnamed Account" when it is null), then the
    // ledger code. The 46 px rows set below leave room for both lines.
    m_model = new RowSetModel(
        {RowSetColumn(QStringLiteral("Account"), QStringLiteral("name"))
             .withText([](const QVariant& name, const sqlite::RowView& row) {
                 return (name.isNull() ? QStringLiteral("Unnamed Account") : name.toString()) +
                        QStringLiteral("\nLedger Code: ") + row.value("code").toString();
             })},
        this);
    m_list->setObjectName(QStringLiteral("customerList"));
    m_list->setModel(m_model);
    m_list->horizontalHeader()->hide();
    // With the headers hidden, stretching the last section lets the single column fill the table's
    // width.
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(46);
    m_list->setShowGrid(false);
    // The list is read-only; a click picks an account rather than editing it.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setMinimumHeight(280);

    m_empty->setObjectName(QStringLiteral("customerEmpty"));
    m_empty->setText(QStringLiteral("No records match your query."));
    m_empty->setAlignment(Qt::AlignCenter);
    setStyleRole(m_empty, StyleRole::DialogText);

    body()->addWidget(m_search);
    body()->addWidget(m_list, 1);
    body()->addWidget(m_empty);
    addButton(QStringLiteral("customerCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton, Rejected);

    connect(m_search, &QLineEdit::textChanged, this, &CustomerPickerDialog::showMatches);
    // The row counts in the model's current, filtered rows. The account is handed on by signal
    // before the dialog closes.
    const auto pick = [this](int row) {
        Q_EMIT customerPicked(m_model->rowAt(row).toMap());
        accept();
    };
    connect(m_list, &QTableView::clicked, this, [pick](const QModelIndex& index) { pick(index.row()); });
    // From the keys: Enter on the account the keys stand on; in the search, the only account
    // listed, else Enter goes into the list.
    counter_keys::rowKeys(m_list, pick);
    counter_keys::searchKeys(m_search, m_list, {}, [pick] { pick(0); });
    setMinimumWidth(460);
    // The first call, with an empty query, fills the list and chooses between the list and the
    // empty label.
    showMatches(QString());
    m_search->setFocus();
}

int CustomerPickerDialog::shownCount() const {
    return m_model->rowCount();
}

void CustomerPickerDialog::showMatches(const QString& query) {
    // Each query filters the full customer set again, so deleting characters widens the list
    // again.
    m_model->setRows(rowsWhere(
        m_customers, [&](const sqlite::RowView& row) { return quotations::customerMatches(row, query); }));
    // Exactly one of the list and the empty label is shown.
    m_list->setVisible(m_model->rowCount() > 0);
    m_empty->setVisible(m_model->rowCount() == 0);
}
