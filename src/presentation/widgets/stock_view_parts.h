// What the three stock document views share: the navy top bar with the orange "Dashboard"
// button and its trail, a filter over a row-set model by any rule, and small text helpers.
#pragma once

#include "presentation/widgets/row_set_model.h"

#include <QSortFilterProxyModel>

#include <functional>
#include <vector>

class QFrame;
class QHBoxLayout;
class QLabel;
class QTableView;

// The top bar: "Dashboard" (closes the page) and "Dashboard › <crumb>"; `actions` takes buttons
// at the right.
QFrame* stockTopBar(QWidget* page, const QString& crumb, QHBoxLayout** actions = nullptr);

// A read-only table view of the look the stock views share, over `model`.
QTableView* stockTable(const QString& objectName, QAbstractItemModel* model);

// `w` in the middle of a page of its own.
QWidget* centredPage(QWidget* w);
// The stored text, or `fallback` for NULL.
QString textOr(const QVariant& value, const QString& fallback);

// A plain-text label with a name, for the views' messages.
QLabel* stockLabel(const QString& objectName, const QString& text = {});

// Keeps the rows of a RowSetModel that a rule accepts, or those a search finds; the rule is re-run
// at setRule() only. A search looks in texts made once per row (lower-cased) each time the rows
// change, so a keystroke compares texts and converts none. Either change lays the list out anew.
class RowRuleProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using Rule = std::function<bool(const sqlite::RowView&)>;
    // The fields of a row a search looks in.
    using Searched = std::function<QVariantList(const sqlite::RowView&)>;
    explicit RowRuleProxy(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}
    void setRule(Rule rule);
    // Set once, after the source model.
    void setSearched(Searched searched);
    // Keeps the rows one of whose searched fields holds `lowered` (already lower-cased); the
    // empty text keeps every row. Replaces the rule.
    void setSearch(const QString& lowered);
    sqlite::RowView rowAt(int proxyRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const RowSetModel* rows() const { return static_cast<const RowSetModel*>(sourceModel()); }

    Rule m_rule;
    Searched m_searched;
    std::vector<QStringList> m_texts; // each source row's searched texts, made at the first search
    std::vector<char> m_found;        // per source row, while a search is in force
    bool m_searching = false;
};
