// The line dialog.
#include "presentation/quotations/quotation_line_dialog.h"

#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/style_roles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// A line edit that starts with the given text, named for lookup and styled as a filled input; the
// grid becomes its parent.
QLineEdit* field(const QString& name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    setStyleRole(edit, StyleRole::FilledInput);
    return edit;
}

// Plain text shows a unit name or currency symbol exactly as given, never as markup; the buddy
// ties the caption to its field.
QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setStyleRole(label, StyleRole::FieldCaption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The fields are made in the initialiser list so the rest of the constructor can lay them out. The
// rate starts at the default rate written at the company's places; the quantity starts at the text
// the caller passes, "1" for a new line.
QuotationLineDialog::QuotationLineDialog(QWidget* screen, const quotations::LineDefaults& defaults,
                                         const money::Format& format, const QString& quantity)
    : DialogFrame(screen, QStringLiteral("quotationLineDialog"),
                  QStringLiteral("Configure Item: ") + defaults.name, QString()),
      m_screen(screen), m_defaults(defaults), m_money(format),
      m_quantity(field(QStringLiteral("lineQuantity"), quantity)),
      m_rate(field(QStringLiteral("lineRate"), quotations::rateText(defaults.rate, format.places))),
      m_total(new QLabel) {
    // Whole units only.
    m_quantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_quantity));
    // The total is shown as plain text in the figure style, at the right of its row.
    m_total->setObjectName(QStringLiteral("lineTotal"));
    m_total->setTextFormat(Qt::PlainText);
    setStyleRole(m_total, StyleRole::FigureValue);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(QStringLiteral("Quantity to Add (%1) *").arg(defaults.unit), m_quantity), 0, 0);
    grid->addWidget(m_quantity, 1, 0);
    grid->addWidget(caption(QStringLiteral("Quotation Unit Rate (%1) *").arg(format.symbol), m_rate), 0, 1);
    grid->addWidget(m_rate, 1, 1);
    body()->addLayout(grid);
    auto* totalRow = new QHBoxLayout;
    auto* totalCaption = new QLabel(QStringLiteral("Line Total Allocation:"));
    setStyleRole(totalCaption, StyleRole::FormLine);
    totalRow->addWidget(totalCaption);
    totalRow->addStretch(1);
    totalRow->addWidget(m_total);
    body()->addLayout(totalRow);

    // Both buttons end the dialog through done(): CANCEL with Rejected, and the default button
    // with Accepted, which done() can still refuse.
    addButton(QStringLiteral("lineCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton, Rejected);
    addButton(QStringLiteral("lineAdd"), QStringLiteral("ADD TO CART TRAY"), StyleRole::TonalButton, Accepted)
        ->setDefault(true);

    // Either field's edit works the total out again; the direct call fills the label before the
    // dialog is first shown.
    connect(m_quantity, &QLineEdit::textChanged, this, &QuotationLineDialog::showLineTotal);
    connect(m_rate, &QLineEdit::textChanged, this, &QuotationLineDialog::showLineTotal);
    showLineTotal();
    counter_keys::enterConfirms({m_quantity, m_rate});
    // The dialog's focus goes to the quantity, and with its text selected the first digit typed
    // replaces it: opened at "1", typing 3 gives "3".
    setFocusProxy(m_quantity);
    m_quantity->setFocus();
    m_quantity->selectAll();
}

void QuotationLineDialog::showLineTotal() {
    // The total is the quantity as read times the rate as read, in the company's money form:
    // quantity 3 at rate 12.5 shows 37.5.
    const double total =
        double(quotations::readQuantity(m_quantity->text())) * quotations::readRate(m_rate->text());
    m_total->setText(quotations::moneyText(total, m_money));
}

void QuotationLineDialog::done(int result) {
    // Anything but acceptance closes at once with that result; acceptance closes only once
    // readLineEntry gives back an entry.
    if (result != Accepted) {
        DialogFrame::done(result);
        return;
    }
    const std::optional<quotations::LineEntry> entry =
        quotations::readLineEntry(m_quantity->text(), m_rate->text());
    if (!entry) {
        // The dialog stays open for a correction.
        SnackBar::showMessage(m_screen, QStringLiteral("Please enter valid positive values."),
                              theme::kNoticeError);
        // The field at fault takes the correction.
        QLineEdit* atFault = quotations::readQuantity(m_quantity->text()) <= 0 ? m_quantity : m_rate;
        // The quantity is blamed when it reads zero or less; otherwise it is the rate that failed
        // to read.
        atFault->setFocus(Qt::OtherFocusReason);
        atFault->selectAll();
        return;
    }
    // Emitted before the dialog closes, carrying the defaults it was opened with and the entry
    // just read.
    Q_EMIT entryAccepted(m_defaults, *entry);
    DialogFrame::done(result);
}
