// The quantity and cost dialog of the purchase entry: the quantity received and the cost rate per
// unit of one product, as typed. The screen reads the two texts; CANCEL (or Escape) yields nothing.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <QVariantMap>

#include <optional>

class FieldCheck;
class QLineEdit;

struct RestockRequest {
    QString title;
    QString quantityText; // what the fields start with
    QString costText;
    int places = 2; // the company's, which the cost keeps to
};

struct RestockAnswer {
    QString quantityText;
    QString costText;
};

class PurchaseQuantityDialog : public DialogFrame {
    Q_OBJECT
public:
    // Asks over the window of `parent` for `product`, its cost shown at the company's `places`;
    // the texts confirmed, or nothing. The dialog confirms only texts that read or are blank.
    static std::optional<RestockAnswer> ask(QWidget* parent, const QVariantMap& product, int places);
    // The same for a request made by the caller (a cart line opened again, at its own texts).
    static std::optional<RestockAnswer> ask(QWidget* parent, const RestockRequest& request);
    // Tests answer with the texts to confirm, or nothing to cancel.
    static DialogHook<RestockRequest, std::optional<RestockAnswer>>& testHook();
    static RestockRequest requestFor(const QVariantMap& product, int places = 2);
    // True when neither text is refused: each reads (a quantity above 0, a cost within `places`),
    // or is blank.
    static bool reads(const RestockAnswer& answer, int places = 2);

    PurchaseQuantityDialog(QWidget* parent, const RestockRequest& request);
    RestockAnswer answer() const;

private:
    QLineEdit* m_quantity;
    QLineEdit* m_cost;
    FieldCheck* m_quantityCheck;
    FieldCheck* m_costCheck;
};
