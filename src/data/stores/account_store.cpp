// A new account head takes one more than the highest code of its category's thousand.
#include "data/stores/account_store.h"

#include "base/errors.h"
#include "data/books/money_places.h"
#include "domain/account_rules.h"

qint64 AccountStore::blockBase(const QString& category) {
    const accounts::HeadCategory* found = accounts::headCategory(category);
    if (!found)
        throw Refusal(QStringLiteral("No account category is called %1.").arg(category));
    return found->base;
}

qint64 AccountStore::addHead(const QString& category, const QString& accountType, const QString& name,
                             double opening) {
    const qint64 base = blockBase(category);
    const QVariant max =
        m_db.rawQueryFirst(QStringLiteral("SELECT MAX(code) as max_code FROM chart_of_accounts "
                                          "WHERE code >= ? AND code < ?"),
                           {base, base + 1000})
            .value(QStringLiteral("max_code"));
    const qint64 code = max.isNull() ? base + 1 : max.toLongLong() + 1;
    // The next code would be the first of the next category's block.
    if (code >= base + 1000)
        throw Refusal(QStringLiteral("No free G/L code left under %1 (%2 to %3).")
                          .arg(category, QString::number(base + 1), QString::number(base + 999)));
    // A balance of the books like any other (B7): whole minor units at the company's places.
    const int places = books::moneyPlaces(m_db);
    const double kept = books::keptAmount(opening, places).toDouble(places);
    m_db.execute(QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                                "opening_balance, current_balance) VALUES (?, ?, ?, ?, ?, ?)"),
                 {code, name, category, accountType, kept, kept});
    return code;
}
