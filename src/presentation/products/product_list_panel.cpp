// The list pane of the product master.
#include "presentation/products/product_list_panel.h"

#include "presentation/products/product_edit_delegate.h"
#include "presentation/products/product_list_model.h"
#include "presentation/products/read_only_grid.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/wrapped_heads.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

ProductListPanel::ProductListPanel(QWidget* parent)
    : QFrame(parent), m_model(new ProductListModel(this)), m_search(new QLineEdit),
      m_import(new QPushButton(QStringLiteral("CSV BULK IMPORT"))), m_body(new QStackedWidget),
      m_table(new QTableView), m_empty(new QLabel(QStringLiteral("No inventory items found."))) {
    setObjectName(QStringLiteral("inventoryListPanel"));
    setStyleRole(this, StyleRole::Card);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(buildSearchRow());
    buildTable();
    m_empty->setObjectName(QStringLiteral("inventoryEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    setStyleRole(m_empty, StyleRole::FormLine);
    m_body->addWidget(m_table);
    m_body->addWidget(m_empty);
    column->addWidget(m_body, 1);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ProductListPanel::showTableOrEmpty);
    showTableOrEmpty();
}

QWidget* ProductListPanel::buildSearchRow() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_search->setObjectName(QStringLiteral("inventorySearch"));
    keyboard::markAsFilter(m_search);
    m_search->setPlaceholderText(QStringLiteral(
        "Search active warehouse listings by description name, Item code, or barcode reference..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    row->addWidget(m_search, 1);
    m_import->setObjectName(QStringLiteral("inventoryListImportButton"));
    setStyleRole(m_import, StyleRole::OutlinedButton);
    row->addWidget(m_import);
    return box;
}

void ProductListPanel::buildTable() {
    m_table->setObjectName(QStringLiteral("inventoryTable"));
    m_table->setModel(m_model);
    auto* editControl = new ProductEditDelegate(m_table);
    m_table->setItemDelegateForColumn(ProductListModel::EditColumn, editControl);
    connect(editControl, &ProductEditDelegate::editRequested, this,
            [this](const QModelIndex& index) { Q_EMIT editRequested(m_model->productAt(index.row())); });
    // Heads of two words take two lines, so that on a small window the figures keep their room.
    wrapColumnHeads(m_table);
    setUpReadOnlyGrid(m_table, 42, ProductListModel::DescriptionColumn);
    m_table->setMouseTracking(true);
    // From the keys: the list is a Tab stop of its own, Down from the search goes into it, and
    // Enter (or F2) on a row starts the edit its edit control starts; Enter in a search that
    // lists one product edits that one.
    const auto edit = [this](int row) { Q_EMIT editRequested(m_model->productAt(row)); };
    counter_keys::rowKeys(m_table, edit);
    counter_keys::searchKeys(m_search, m_table, {}, [edit] { edit(0); });
}

void ProductListPanel::showTableOrEmpty() {
    m_body->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_table) : m_empty);
}
