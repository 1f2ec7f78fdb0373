// The quotation desk's pane of saved quotations (or "No historical quotation entries
// discovered."), the one being edited tinted. Tapping one, or Enter on the one the keys stand on,
// asks to load it for editing.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/money.h"

#include <QFrame>
#include <QVariantMap>

#include <optional>

class QLabel;
class QTableView;
class SavedQuotationsModel;

class SavedQuotationsPane : public QFrame {
    Q_OBJECT
public:
    explicit SavedQuotationsPane(QWidget* parent = nullptr);

    void setQuotations(const sqlite::RowSet& quotations);
    // The company's form, which the totals are shown in; set before the quotations.
    void setMoney(const money::Format& format);
    const sqlite::RowSet& quotations() const { return m_quotations; }
    void setEditingId(std::optional<qint64> id);
    QTableView* list() const { return m_list; }

Q_SIGNALS:
    void quotationPicked(const QVariantMap& quotation);

private:
    QWidget* buildList();
    void showQuotations();

    sqlite::RowSet m_quotations;
    QTableView* m_list = nullptr;
    SavedQuotationsModel* m_model = nullptr;
    QLabel* m_empty = nullptr;
};
