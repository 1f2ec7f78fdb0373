// The left pane of the settlement screens: the heading with the number of past vouchers and the
// list of them (a list view over the rows), or the line saying there are none. A click on an entry
// asks for its detail slip.
#pragma once

#include "data/sqlite/database.h"
#include "domain/money.h"

#include <QFrame>

#include <functional>

class QLabel;
class QListView;
class QStackedWidget;
class RowSetModel;
struct SettlementScreenKind;

class SettlementHistoryPanel : public QFrame {
    Q_OBJECT
public:
    explicit SettlementHistoryPanel(const SettlementScreenKind& kind, QWidget* parent = nullptr);

    void setVouchers(sqlite::RowSet rows, const money::Format& format);
    RowSetModel* model() const { return m_model; }
    QListView* list() const { return m_list; }

Q_SIGNALS:
    void voucherPicked(const QVariantMap& voucher);

private:
    RowSetModel* m_model;
    QLabel* m_count;
    QStackedWidget* m_body;
    QListView* m_list;
    std::function<void(const money::Format&)> m_moneySetter;
};
