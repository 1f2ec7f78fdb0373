// The journal's account picker: a search over the whole chart (by name, type or group) and one
// tile per account with its balance; tapping a tile closes the dialog with that account.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/money.h"
#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class VoucherTileModel;

struct AccountPickRequest {
    bool isDebit = true;
    QString title;
};

class AccountPickerDialog : public DialogFrame {
    Q_OBJECT
public:
    static QString titleFor(bool isDebit);

    // Offers `accounts` over the window of `parent`; the row of the account chosen, or nothing.
    static std::optional<QVariantMap> choose(QWidget* parent, bool isDebit, const sqlite::RowSet& accounts,
                                             const money::Format& format);
    // Tests answer with the code of the account to choose, or nothing to dismiss the picker.
    static DialogHook<AccountPickRequest, std::optional<qint64>>& testHook();

    AccountPickerDialog(QWidget* parent, bool isDebit, sqlite::RowSet accounts, const money::Format& format);
    const std::optional<QVariantMap>& chosen() const { return m_chosen; }
    // The accounts the list shows now.
    const sqlite::RowSet& listed() const;

private:
    void filterAccounts(const QString& text);
    void pick(const QModelIndex& index);

    sqlite::RowSet m_accounts;
    VoucherTileModel* m_model;
    QLineEdit* m_search;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_empty;
    std::optional<QVariantMap> m_chosen;
};
