// The alternate-item lookup: a search box over every product; choosing one closes the dialog with
// it, "CLOSE WITHOUT LINKING" (or Escape) closes it with nothing.
#pragma once

#include "data/sqlite/database.h"
#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <optional>

class AlternateItemModel;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

// What the lookup was opened with: the ids of the products it offered, in order.
struct AlternateLookupRequest {
    QList<qint64> offered;
};

class AlternateItemLookupDialog : public DialogFrame {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("LINK ALTERNATE PRODUCT REFERENCE");

    // Offers `products` over the window of `parent`; the product chosen, or nothing.
    static std::optional<QVariantMap> choose(QWidget* parent, const QList<QVariantMap>& products);
    // Tests answer with the id of the product to choose, or nothing to close without linking.
    static DialogHook<AlternateLookupRequest, std::optional<qint64>>& testHook();

    AlternateItemLookupDialog(QWidget* parent, const QList<QVariantMap>& products);
    const std::optional<QVariantMap>& chosen() const { return m_chosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterModalList();
    void pick(const QModelIndex& index);

    AlternateItemModel* m_model;
    QLineEdit* m_search;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_empty;
    std::optional<QVariantMap> m_chosen;
};
