// The purchase detail dialog and the reprint's indicator.
#include "presentation/registers/purchase_detail_dialog.h"

#include "presentation/registers/register_view_parts.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The line table's relative column widths (description, quantity, rate, line tax), in tenths.
constexpr int kColumnStretch[] = {25, 10, 12, 12};

// Builds one four-column row as its own grid. The heading and every line use the same column
// stretches, so their columns line up although each row is a separate grid. Of the width left over
// after each cell's minimum, the description takes 25 parts of 59 and the quantity 10. When
// `cells` has fewer than four entries, `value` gives an empty text for the missing cells.
QWidget* tableRow(const QString& objectName, const QStringList& cells, const QString& style) {
    auto* row = new QWidget;
    row->setObjectName(objectName);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(8, 5, 8, 5);
    // Every cell shares the row's object name with "Cell" appended, so the cells of one row are
    // told apart only by their column.
    for (int c = 0; c < 4; ++c) {
        grid->setColumnStretch(c, kColumnStretch[c]);
        auto* cell = registerLabel(objectName + QStringLiteral("Cell"), cells.value(c), style);
        // Only the description wraps, so a long item name makes the row taller instead of pushing
        // the numbers out of their columns.
        if (c == 0)
            cell->setWordWrap(true);
        grid->addWidget(cell, 0, c,
                        c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    return row;
}

} // namespace

// No buttons are passed to the frame here; the reprint and dismiss buttons are added at the end,
// after the body is built.
PurchaseDetailDialog::PurchaseDetailDialog(QWidget* parent, const registers::PurchaseDetail& detail)
    : DialogFrame(parent, QStringLiteral("purchaseDetailDialog"), QStringLiteral("PURCHASE DETAIL SHEET"),
                  {}) {
    body()->addWidget(registerLabel(QStringLiteral("purchaseDetailNumber"), detail.number));
    body()->addWidget(registerLabel(QStringLiteral("purchaseDetailDate"), detail.date,
                                    QStringLiteral("color: %1;").arg(theme::kMutedText.name())));
    body()->addWidget(registerDivider());

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("purchaseDetailContent"));
    // The content keeps a fixed 600 by 400 size whatever the number of lines; long line lists
    // scroll inside it instead of growing the dialog.
    content->setFixedSize(600, 400);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* client = new QHBoxLayout;
    auto* person = new QLabel;
    person->setPixmap(pageGlyphPixmap(PageGlyph::Person, theme::kPrimary, 20));
    client->addWidget(person);
    client->addWidget(registerLabel(QStringLiteral("purchaseDetailClient"), detail.client,
                                    QStringLiteral("font-weight: bold;")),
                      1);
    column->addLayout(client);
    column->addWidget(registerLabel(QStringLiteral("purchaseDetailSettlement"), detail.settlement,
                                    QStringLiteral("color: %1;").arg(theme::kOnSurfaceVariant.name())));
    auto* heading = tableRow(QStringLiteral("purchaseDetailHeading"),
                             {QStringLiteral("Item Description"), QStringLiteral("Qty"),
                              QStringLiteral("Rate"), QStringLiteral("Line Tax")},
                             QStringLiteral("font-weight: bold;"));
    // A plain QWidget paints its style sheet's background only with this attribute. The selector
    // names the heading alone, so its cell labels keep their own look.
    heading->setAttribute(Qt::WA_StyledBackground);
    heading->setStyleSheet(
        QStringLiteral("#purchaseDetailHeading { background: %1; }").arg(theme::kDisabledFill.name()));
    column->addWidget(heading);
    auto* rows = new QWidget;
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    // Each line's object name carries its index, for example "purchaseDetailLine0" and
    // "purchaseDetailLine1".
    for (int i = 0; i < detail.lines.size(); ++i) {
        const registers::PurchaseDetailText& line = detail.lines.at(i);
        rowColumn->addWidget(tableRow(QStringLiteral("purchaseDetailLine%1").arg(i),
                                      {line.name, line.qty, line.rate, line.tax}, {}));
    }
    // The stretch keeps a short list at the top of the scroll area instead of spreading its rows
    // over the height.
    rowColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(rows);
    // The rows follow the viewport's width. With the horizontal bar off, long descriptions wrap in
    // place of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll, 1);
    column->addWidget(registerDivider());
    // A bold footer row, such as the grand total, gets its own divider above it, a 15px label and
    // an error-coloured 13pt bold monospaced amount. Every other row uses a 10pt regular amount.
    for (const registers::SummaryRow& row : detail.footer) {
        if (row.bold)
            column->addWidget(registerDivider());
        auto* line = new QHBoxLayout;
        line->addWidget(
            registerLabel(QStringLiteral("purchaseDetailFooterLabel"), row.label,
                          row.bold ? QStringLiteral("font-weight: bold; font-size: 15px;") : QString()));
        line->addStretch(1);
        auto* amount =
            registerLabel(QStringLiteral("purchaseDetailFooterAmount"), row.amount,
                          row.bold ? QStringLiteral("color: %1;").arg(theme::kError.name()) : QString());
        amount->setFont(monospaceFont(row.bold ? 13 : 10, row.bold));
        line->addWidget(amount);
        column->addLayout(line);
    }
    body()->addWidget(content);

    // The reprint button ends the dialog with Accepted, which `present` turns into
    // Choice::Reprint.
    auto* reprint = addButton(QStringLiteral("purchaseDetailReprint"),
                              QStringLiteral("REPRINT PURCHASE COPY"), StyleRole::TonalButton, Accepted);
    reprint->setIcon(pageGlyphIcon(PageGlyph::Print, theme::kWhite, 18));
    reprint->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold; "
                                          "border: none; border-radius: 18px; padding: 8px 18px; }")
                               .arg(theme::kSuccess.name()));
    // Dismiss ends with Rejected. Any close other than the reprint, Escape included, comes back
    // from `exec` as something other than Accepted and so reads as Dismissed.
    addButton(QStringLiteral("purchaseDetailDismiss"), QStringLiteral("DISMISS"), StyleRole::TextButton,
              Rejected);
}

PurchaseDetailDialog::Choice PurchaseDetailDialog::present(QWidget* parent,
                                                           const registers::PurchaseDetail& detail) {
    // While tests answer dialogs, no dialog is built. The hook receives the detail and gives the
    // answer, with Dismissed passed as its fallback.
    if (dialog_hooks::answering())
        return testHook().take(detail, Choice::Dismissed);
    PurchaseDetailDialog dialog(parent, detail);
    // `exec` runs a local event loop and returns only once the dialog has closed.
    return dialog.exec() == Accepted ? Choice::Reprint : Choice::Dismissed;
}

DialogHook<registers::PurchaseDetail, PurchaseDetailDialog::Choice>& PurchaseDetailDialog::testHook() {
    // A function-local static: one hook shared by every call, made on first use.
    static DialogHook<registers::PurchaseDetail, Choice> hook;
    return hook;
}

// The indicator is parented to the top-level window rather than to the screen, so it is modal over
// the whole window. A null parent leaves it with no parent.
ReprintIndicator::ReprintIndicator(QWidget* parent) : QDialog(parent ? parent->window() : nullptr) {
    setObjectName(QStringLiteral("reprintIndicator"));
    // Without a frame there is no title-bar close button, and being modal it takes all input until
    // the reprint closes it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->addWidget(new Spinner(theme::kSuccess), 0, Qt::AlignCenter);
}

// QDialog's own handling would reject and close on Escape. Here that key is swallowed, and only
// other keys reach QDialog.
void ReprintIndicator::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
