// The left pane of the party master: the search field, the heading with the number of matches,
// and the register of parties (a list view over its model), or a line saying none match.
#pragma once

#include "data/sqlite/database.h"
#include "domain/money.h"

#include <QFrame>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class PartyListModel;

class PartyListPanel : public QFrame {
    Q_OBJECT
public:
    explicit PartyListPanel(QWidget* parent = nullptr);

    PartyListModel* model() const { return m_model; }
    QLineEdit* searchField() const { return m_search; }

    // A fresh load, shown through the search as it stands.
    void setParties(QList<QVariantMap> rows, const money::Format& format);
    // The search names the regime's tax number ("GSTIN", "TRN", "Tax ID").
    void setTaxNumberLabel(const QString& label);
    // Shows the parties that match `query`.
    void showMatches(const QString& query);
    void setSelectedCode(std::optional<qint64> code);

Q_SIGNALS:
    void searchEdited(const QString& text);
    void partyPicked(const QVariantMap& party);
    void editRequested(const QVariantMap& party);

private:
    void showCount();

    PartyListModel* m_model;
    QLineEdit* m_search;
    QLabel* m_count;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_none;
};
