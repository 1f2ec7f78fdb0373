// The chart of accounts: every account, parties and system accounts included, in group cards by
// parent header, and the dialog that adds a head with the next code of its category's block.
#pragma once

#include "data/sqlite/database.h"
#include "domain/company_settings.h"
#include "presentation/accounts/add_account_head_dialog.h"

#include <QWidget>

class QListView;
class QPushButton;
class QStackedWidget;
class AccountGroupsModel;

class AccountsScreen : public QWidget {
    Q_OBJECT
public:
    explicit AccountsScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    const QList<QVariantMap>& accounts() const { return m_accounts; }
    QString category() const { return m_draft.category; }
    QString accountType() const { return m_draft.accountType; }
    AccountGroupsModel* groupsModel() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshAccounts();
    void showAddAccountDialog();
    void saveAccountHead(AddAccountHeadDialog* dialog);
    void placeAddButton();

    bool m_isLoading = true;
    QList<QVariantMap> m_accounts;
    company::Settings m_company;
    // The dialog's category and type outlive it; its texts start empty each time.
    HeadDraft m_draft;

    QStackedWidget* m_body = nullptr;
    QWidget* m_contentPage = nullptr;
    QStackedWidget* m_chart = nullptr;
    QListView* m_groups = nullptr;
    QWidget* m_empty = nullptr;
    QPushButton* m_addButton = nullptr;
    AccountGroupsModel* m_model = nullptr;
};
