// The customer lookup's model.
#include "presentation/billing/customer_model.h"

#include "domain/billing_cart.h"
#include "domain/money.h"

// The initial empty query fills m_shown with every index, so the list is complete before anything
// is typed.
CustomerModel::CustomerModel(QList<QVariantMap> customers, money::Format format, QObject* parent)
    : QAbstractListModel(parent), m_customers(std::move(customers)), m_money(std::move(format)) {
    setQuery(QString());
}

void CustomerModel::setQuery(const QString& text) {
    beginResetModel();
    m_shown.clear();
    // Both the query and the name are lowercased, making this a case-insensitive substring match.
    // For example, "and" matches "ANDERSON TRADING".
    const QString query = text.toLower();
    for (int i = 0; i < m_customers.size(); ++i) {
        if (query.isEmpty() ||
            m_customers.at(i).value(QStringLiteral("name")).toString().toLower().contains(query))
            m_shown << i;
    }
    endResetModel();
}

int CustomerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant CustomerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    // The view row maps through m_shown to the customer's position in m_customers.
    const QVariantMap& c = customerAt(index.row());
    // The balance is read through realOf and formatted in the model's money format. The detail is
    // rebuilt on every data request.
    const QString detail =
        QStringLiteral("Type: %1 | Balance: %2")
            .arg(c.value(QStringLiteral("account_type")).toString(),
                 money::text(billing::realOf(c.value(QStringLiteral("current_balance"))), m_money));
    switch (role) {
    case Qt::DisplayRole:
        // The display text is two lines: the name, then the type and balance.
        return c.value(QStringLiteral("name")).toString() + QLatin1Char('\n') + detail;
    case DetailRole:
        return detail;
    default:
        return {};
    }
}
