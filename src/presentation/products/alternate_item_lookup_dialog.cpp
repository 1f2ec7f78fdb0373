// The alternate-item lookup dialog.
#include "presentation/products/alternate_item_lookup_dialog.h"

#include "presentation/products/alternate_item_delegate.h"
#include "presentation/products/alternate_item_model.h"
#include "presentation/widgets/style_roles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

AlternateItemLookupDialog::AlternateItemLookupDialog(QWidget* parent, const QList<QVariantMap>& products)
    : DialogFrame(parent, QStringLiteral("alternateLookupDialog"), kTitle, QString()),
      m_model(new AlternateItemModel(this)), m_search(new QLineEdit), m_body(new QStackedWidget),
      m_list(new QListView), m_empty(new QLabel(QStringLiteral("No matching items found."))) {
    setMinimumSize(520, 480);
    // The model is filled before the list is built. The filterModalList call at the end then picks
    // the list or the empty line.
    m_model->setProducts(products);

    m_search->setObjectName(QStringLiteral("lookupSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search matching master SKU, barcode, or product name..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    // Lets eventFilter catch the Down key in the search box.
    m_search->installEventFilter(this);
    // Every keystroke re-runs the search over the products.
    connect(m_search, &QLineEdit::textChanged, this, &AlternateItemLookupDialog::filterModalList);
    body()->addWidget(m_search);

    m_list->setObjectName(QStringLiteral("lookupList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new AlternateItemDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    // A single current entry gives the keyboard something to move and activate.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A click can arrive both as clicked and as activated. pick's m_chosen guard keeps the first
    // one.
    connect(m_list, &QListView::clicked, this, &AlternateItemLookupDialog::pick);
    connect(m_list, &QListView::activated, this, &AlternateItemLookupDialog::pick);
    m_empty->setObjectName(QStringLiteral("lookupEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    setStyleRole(m_empty, StyleRole::FormLine);
    m_body->addWidget(m_list);
    m_body->addWidget(m_empty);
    body()->addWidget(m_body, 1);

    // Enter in the search box or on an entry must never close the dialog through this button.
    addButton(QStringLiteral("lookupCloseButton"), QStringLiteral("CLOSE WITHOUT LINKING"),
              StyleRole::TextButton, Rejected)
        ->setAutoDefault(false);
    // Applies the empty query, so a dialog with no products opens on the empty line.
    filterModalList();
    m_search->setFocus();
}

// The model is reset with the new text. Its row count then chooses between the list and the empty
// line.
void AlternateItemLookupDialog::filterModalList() {
    m_model->setQuery(m_search->text());
    m_body->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}

void AlternateItemLookupDialog::pick(const QModelIndex& index) {
    // Ignores invalid indexes and any pick after the first. accept() closes the dialog with
    // Accepted, and chosen() then holds the product.
    if (!index.isValid() || m_chosen)
        return;
    m_chosen = m_model->productAt(index.row());
    accept();
}

bool AlternateItemLookupDialog::eventFilter(QObject* watched, QEvent* event) {
    // Down from the search box walks into the list, so the keyboard alone can pick an entry.
    if (watched == m_search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        m_list->setFocus();
        m_list->setCurrentIndex(m_model->index(0));
        return true;
    }
    return DialogFrame::eventFilter(watched, event);
}

std::optional<QVariantMap> AlternateItemLookupDialog::choose(QWidget* parent,
                                                             const QList<QVariantMap>& products) {
    // When tests answer, no window opens. The hook gets the offered ids in order, and its answer
    // is matched back by "id". For example, with products 5 and 9, an answer of 9 returns the
    // second map, while 7 or nothing returns nothing.
    if (dialog_hooks::answering()) {
        AlternateLookupRequest request;
        for (const QVariantMap& product : products)
            request.offered << product.value(QStringLiteral("id")).toLongLong();
        const std::optional<qint64> id = testHook().take(request, std::nullopt);
        for (const QVariantMap& product : products)
            if (id && product.value(QStringLiteral("id")).toLongLong() == *id)
                return product;
        return std::nullopt;
    }
    AlternateItemLookupDialog dialog(parent, products);
    // The dialog is modal. If it is closed without a pick, chosen() stays empty.
    dialog.exec();
    return dialog.chosen();
}

DialogHook<AlternateLookupRequest, std::optional<qint64>>& AlternateItemLookupDialog::testHook() {
    // A function-local static, made on first use and shared by every lookup.
    static DialogHook<AlternateLookupRequest, std::optional<qint64>> hook;
    return hook;
}
