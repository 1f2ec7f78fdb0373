// The return note's two pick columns side by side: the accounts the note may be made out to, with
// their search, and the picked account's reference documents. The screen tells them what to show
// and hears what was searched for and picked.
#pragma once

#include "domain/return_note_rules.h"

#include <QWidget>

#include <optional>

class DocumentCardDelegate;
class PickListModel;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

class ReturnPickersPanel : public QWidget {
    Q_OBJECT
public:
    explicit ReturnPickersPanel(const returns::NoteKindSpec& kind, QWidget* parent = nullptr);

    QString searchText() const;
    void clearSearch();
    // The accounts the search lets through, `picked` (by its code) shown as the one picked.
    void showAccounts(const QList<QVariantMap>& accounts, std::optional<qint64> picked);
    // The picked account's documents, `picked` (by its id) shown as the one picked; while no
    // account is picked, or it has none, a prompt that says which stands in their place.
    void showDocuments(bool accountPicked, const QList<QVariantMap>& documents, std::optional<qint64> picked);
    // The focus to the documents (on their current one) when any is listed, else it stays.
    void focusDocuments();
    // Searching and picking are open only while the note is unposted.
    void setOpen(bool open);
    // The company's form, which the documents' amounts are shown in.
    void setMoney(const money::Format& format);

Q_SIGNALS:
    void searchChanged();
    void accountPicked(const QVariantMap& account);
    void documentPicked(const QVariantMap& document);

private:
    QWidget* buildAccountColumn();
    QWidget* buildDocumentColumn();

    const returns::NoteKindSpec& m_kind;
    QLineEdit* m_search = nullptr;
    PickListModel* m_accountsModel = nullptr;
    PickListModel* m_documentsModel = nullptr;
    QListView* m_accountsView = nullptr;
    QListView* m_documentsView = nullptr;
    DocumentCardDelegate* m_documentCards = nullptr;
    QStackedWidget* m_documentsStack = nullptr;
    QLabel* m_documentsPrompt = nullptr;
};
