// The quantity and cost dialog of the purchase entry: the quantity received and the cost rate per
// unit of one product, as typed. The screen reads the two texts; CANCEL (or Escape) yields nothing.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <QVariantMap>

#include <optional>

class QLineEdit;

struct RestockRequest {
    QString title;
    QString quantityText; // what the fields start with
    QString costText;
};

struct RestockAnswer {
    QString quantityText;
    QString costText;
};

class PurchaseQuantityDialog : public DialogFrame {
    Q_OBJECT
public:
    // Asks over the window of `parent` for `product`; the texts confirmed, or nothing.
    static std::optional<RestockAnswer> ask(QWidget* parent, const QVariantMap& product);
    // Tests answer with the texts to confirm, or nothing to cancel.
    static DialogHook<RestockRequest, std::optional<RestockAnswer>>& testHook();
    static RestockRequest requestFor(const QVariantMap& product);

    PurchaseQuantityDialog(QWidget* parent, const RestockRequest& request);
    RestockAnswer answer() const;

private:
    QLineEdit* m_quantity;
    QLineEdit* m_cost;
};
