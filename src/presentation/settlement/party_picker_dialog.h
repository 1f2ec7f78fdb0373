// The party picker of the settlement screens: a search over the customers (or suppliers) by name
// or type, and the list of matches with each one's current balance. Clicking a party picks it and
// closes the dialog.
#pragma once

#include "data/sqlite/database.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class RowSetFilterProxy;
class RowSetModel;
struct SettlementScreenKind;

class PartyPickerDialog : public QDialog {
    Q_OBJECT
public:
    PartyPickerDialog(QWidget* parent, const SettlementScreenKind& kind, sqlite::RowSet parties,
                      const QString& currencySymbol, int decimals);

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    int shownCount() const;

Q_SIGNALS:
    void partyPicked(const QVariantMap& party);

private:
    void search(const QString& text);

    RowSetModel* m_model;
    RowSetFilterProxy* m_proxy;
    QLineEdit* m_search;
    QStackedWidget* m_body;
    QListView* m_list;
};
