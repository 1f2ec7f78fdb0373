// The cart line dialog.
#include "presentation/billing/cart_line_dialog.h"

#include "domain/money.h"
#include "domain/number_readers.h"
#include "presentation/widgets/counter_keys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The line's index and product id are only kept here and read back through lineIndex() and
// productId(), so whoever handles updateRequested or removeRequested knows which cart line the
// dialog was opened for. Nothing in this class applies the new values.
CartLineDialog::CartLineDialog(QWidget* parent, const BillingCartLine& line, int index,
                               const money::Format& format)
    : CounterDialog(parent, QStringLiteral("cartLineDialog"),
                    QStringLiteral("Modify parameters for: ") + line.name, QString()),
      m_index(index), m_productId(line.id) {
    m_quantity = billing_ui::addLabelledInput(body(), QStringLiteral("lineQuantity"),
                                              QStringLiteral("Quantity Selection *"));
    m_quantity->setText(QString::number(line.qty));
    m_quantity->setInputMethodHints(Qt::ImhDigitsOnly);
    addCheck(m_quantity, numread::wholeFieldError);
    m_price = billing_ui::addLabelledInput(body(), QStringLiteral("linePrice"),
                                           QStringLiteral("Override Unit Price (") + format.symbol +
                                               QStringLiteral(") *"));
    // The unit price is shown through money::real in the same format whose symbol names the label
    // above, so the figure and its currency come from one setting.
    m_price->setText(money::real(line.price, format));
    m_price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    addCheck(m_price, numread::decimalFieldError);

    QPushButton* remove =
        addActionButton(QStringLiteral("lineRemove"), QStringLiteral("REMOVE ITEM"), StyleRole::DangerButton);
    // Auto-default is turned off on REMOVE ITEM and only UPDATE BASKET is the default, so Enter in
    // a field never triggers a removal.
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &CartLineDialog::removeRequested);
    QPushButton* update = addActionButton(QStringLiteral("lineUpdate"), QStringLiteral("UPDATE BASKET"),
                                          StyleRole::TonalButton);
    update->setDefault(true);
    connect(update, &QPushButton::clicked, this, &CartLineDialog::updateRequested);
    counter_keys::enterConfirms({m_quantity, m_price});
    // Focus starts on the quantity with its text selected, so the first digit typed replaces the
    // old quantity. For example, with quantity 3, typing 5 gives 5, not 35.
    m_quantity->setFocus();
    m_quantity->selectAll();
}

// Both getters return the raw text. Parsing and checking are left to whoever handles
// updateRequested.
QString CartLineDialog::quantityText() const {
    return m_quantity->text();
}

QString CartLineDialog::priceText() const {
    return m_price->text();
}
