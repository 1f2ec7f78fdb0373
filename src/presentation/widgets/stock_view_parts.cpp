// The stock views' shared parts.
#include "presentation/widgets/stock_view_parts.h"

#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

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
    QObject::connect(back, &QPushButton::clicked, page, [page] {
        if (Navigator* nav = Navigator::of(page); nav && nav->top() == page)
            nav->pop();
    });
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
    column->addStretch(1);
    column->addWidget(w);
    column->addStretch(1);
    return page;
}

QString textOr(const QVariant& value, const QString& fallback) {
    return value.isNull() ? fallback : value.toString();
}

QLabel* stockLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void RowRuleProxy::setRule(Rule rule) {
    m_rule = std::move(rule);
    invalidateFilter();
}

sqlite::RowView RowRuleProxy::rowAt(int proxyRow) const {
    const auto* rows = static_cast<const RowSetModel*>(sourceModel());
    return rows->rowAt(mapToSource(index(proxyRow, 0)).row());
}

bool RowRuleProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (!m_rule)
        return true;
    return m_rule(static_cast<const RowSetModel*>(sourceModel())->rowAt(sourceRow));
}
