// The audit's left panel: the search box, the band that names the list with its count, and the
// header cards, or the message of an empty search or of a failed query.
#pragma once

#include "data/sqlite/row_set.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class VoucherHeaderModel;

class VoucherHeaderPanel : public QFrame {
    Q_OBJECT
public:
    explicit VoucherHeaderPanel(QWidget* parent = nullptr);

    void showRows(sqlite::RowSet rows);
    void showFailure(const QString& text);
    void setSelectedId(std::optional<qint64> id);
    VoucherHeaderModel* model() const { return m_model; }
    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }

Q_SIGNALS:
    void searchEdited(const QString& query);
    // A card was tapped: its id, its number as shown and its narration (invalid when missing).
    void headerPicked(qint64 id, const QString& number, const QVariant& narration);

private:
    void applySearch(const QString& query);
    void showListOrEmpty();

    QLineEdit* m_search = nullptr;
    QLabel* m_band = nullptr;
    QLabel* m_count = nullptr;
    QStackedWidget* m_stack = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_failure = nullptr;
    VoucherHeaderModel* m_model = nullptr;
};
