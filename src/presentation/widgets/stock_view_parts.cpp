// The stock views' shared parts.
#include "presentation/widgets/stock_view_parts.h"

#include "domain/stock_views.h"

#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The sheet adds white text, a transparent fill and a translucent white border for outlined push
// buttons and any tool button inside #stockTopBar, which is where a caller's action buttons go.
QFrame* stockTopBar(QWidget* page, const QString& crumb, QHBoxLayout** actions) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("stockTopBar"));
    keyboard::markAsChrome(bar);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(topBarStyleSheet(QStringLiteral("stock")) +
                       QStringLiteral("#stockTopBar QPushButton[outlined=\"true\"], #stockTopBar QToolButton "
                                      "{ color: white; background: "
                                      "transparent; border: 1px solid rgba(255,255,255,140); border-radius: "
                                      "6px; padding: 5px 12px; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 16, 10);
    QPushButton* back = addWayBack(row, QStringLiteral("stock"), crumb);
    // With `page` as context, the connection ends with the page. The top check stops a late click
    // from popping a page stacked above this one, and mayLeave may still refuse the pop.
    QObject::connect(back, &QPushButton::clicked, page, [page] {
        if (Navigator* nav = Navigator::of(page); nav && nav->top() == page && mayLeave(page))
            nav->pop();
    });
    // `actions` may be null when the caller adds no buttons.
    if (actions)
        *actions = row;
    return bar;
}

QTableView* stockTable(const QString& objectName, QAbstractItemModel* model) {
    auto* view = new QTableView;
    view->setObjectName(objectName);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->verticalHeader()->hide();
    // Fixed mode at 30 px gives every row one height without measuring its contents.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(30);
    view->horizontalHeader()->setHighlightSections(false);
    view->setStyleSheet(QStringLiteral("QHeaderView::section { background: #E7EEF8; font-weight: bold; "
                                       "border: none; padding: 6px; }"));
    return view;
}

QWidget* centredPage(QWidget* w) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // A wrapped text takes the page's width and centres its lines there: given only its own
    // width by an alignment, it would not get the height its lines need.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setAlignment(Qt::AlignCenter);
    // Equal stretches above and below share the spare height, so `w` stays in the vertical middle
    // as the page grows.
    column->addStretch(1);
    column->addWidget(w);
    column->addStretch(1);
    return page;
}

// Only a null value takes the fallback: a stored 0 still shows as "0".
QString textOr(const QVariant& value, const QString& fallback) {
    return value.isNull() ? fallback : value.toString();
}

QLabel* stockLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    // Plain text, so a message holding < or & is shown as written rather than read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void RowRuleProxy::setRule(Rule rule) {
    // Every row kept already: nothing to lay out anew.
    if (!rule && !m_rule && !m_searching)
        return;
    // The reset reruns filterAcceptsRow over every source row, and clearing m_searching lets the
    // rule decide instead of the last search. Example: setRule({}) during a search resets, and
    // every row shows again.
    beginResetModel();
    m_rule = std::move(rule);
    m_searching = false;
    endResetModel();
}

void RowRuleProxy::setSearched(Searched searched) {
    m_searched = std::move(searched);
    // New rows, new texts, and every row kept until the next search: cleared before the rows
    // change, so that the list laid out with them keeps them all.
    connect(sourceModel(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_texts.clear();
        m_found.clear();
        m_searching = false;
    });
}

void RowRuleProxy::setSearch(const QString& lowered) {
    const int count = rows()->rowCount();
    // Texts are made again only when their count differs from the rows': at the first search, or
    // after a source reset cleared them.
    if (m_texts.size() != size_t(count)) {
        m_texts.clear();
        m_texts.reserve(size_t(count));
        for (int r = 0; r < count; ++r) {
            QStringList texts;
            for (const QVariant& field : m_searched(rows()->rowAt(r)))
                texts.append(stock_views::searchedText(field));
            m_texts.push_back(std::move(texts));
        }
    }
    // Rule, flag and hits all change between begin and end, so the refilter after the reset sees
    // them together. Example: three rows with "ab" in rows 0 and 2 give m_found [1, 0, 1], a list
    // of two rows.
    beginResetModel();
    m_rule = {};
    m_searching = !lowered.isEmpty();
    // With no search the hits are emptied, and filterAcceptsRow then finds no rule and keeps every
    // row.
    m_found.assign(m_searching ? size_t(count) : 0, 0);
    for (size_t r = 0; r < m_found.size(); ++r)
        m_found[r] = stock_views::holdsSearch(m_texts[r], lowered) ? 1 : 0;
    endResetModel();
}

sqlite::RowView RowRuleProxy::rowAt(int proxyRow) const {
    // `proxyRow` must be below the proxy's row count; column 0 stands for the row.
    return rows()->rowAt(mapToSource(index(proxyRow, 0)).row());
}

bool RowRuleProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // A search outranks any rule. A source row past the hits, such as one added since the search,
    // is dropped until the next search.
    if (m_searching)
        return size_t(sourceRow) < m_found.size() && m_found[size_t(sourceRow)] != 0;
    if (!m_rule)
        return true;
    return m_rule(rows()->rowAt(sourceRow));
}
