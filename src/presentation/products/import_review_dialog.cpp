// The import review dialog.
#include "presentation/products/import_review_dialog.h"

#include "presentation/products/import_review_model.h"
#include "presentation/products/product_glyphs.h"
#include "presentation/products/read_only_grid.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/glyphs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kIntro = QStringLiteral("Review the aggregated metrics and individual items extracted from the "
                                      "spreadsheet before saving records to the database:");
const QString kNote = QStringLiteral("⚠️ Confirming will post matching entries to inventory tables and "
                                     "general financial ledgers automatically.");

// A one-pixel vertical line in the card's edge colour that separates two tiles of the figure band;
// with the border off, only the background paints it.
QFrame* thinRule() {
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    rule->setFixedWidth(1);
    rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme::kCardEdge.name()));
    return rule;
}

} // namespace

// The body is built top to bottom: figures, caption, grid, the optional header note, the problem
// list, then the posting warning. The buttons come last, so everything above them is already laid
// out when the minimum height is measured.
ImportReviewDialog::ImportReviewDialog(QWidget* parent, const products::CsvImport& import,
                                       const money::Format& format)
    : DialogFrame(parent, QStringLiteral("importReviewDialog"), kTitle, kIntro) {
    // No way out but the two answers.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~Qt::WindowCloseButtonHint);
    setMinimumWidth(760);
    products::setDialogTitleGlyph(this, glyphPixmap(Glyph::FactCheck, theme::kPrimary, 28));

    // The four figures arrive already formatted as text, with amounts in the company's `format`.
    body()->addWidget(buildFigureBand(products::importFigures(import, format)));
    body()->addSpacing(4);
    body()->addWidget(fieldCaption(QStringLiteral("PARSED SPREADSHEET DATAGRID VIEW")));
    // The grid is the only widget added with a stretch, so any extra height the dialog gets goes
    // to the grid.
    body()->addWidget(buildGrid(import, format), 1);
    if (import.headerRead) {
        auto* header = new QLabel(kHeaderNote);
        header->setObjectName(QStringLiteral("reviewHeaderNote"));
        header->setWordWrap(true);
        body()->addWidget(header);
    }
    // The list of lines to correct appears only for a file that cannot be posted, the same case in
    // which Confirm is disabled.
    if (!import.postable())
        body()->addWidget(buildProblems(import.problems));
    auto* note = new QLabel(kNote);
    note->setObjectName(QStringLiteral("reviewNote"));
    note->setWordWrap(true);
    setStyleRole(note, StyleRole::WarningText);
    body()->addWidget(note);

    // Neither button becomes the default when it takes the focus, so pressing Return cannot answer
    // the review.
    addButton(QStringLiteral("reviewAbortButton"), kAbort, StyleRole::OutlinedButton, Rejected)
        ->setAutoDefault(false);
    QPushButton* confirm =
        addButton(QStringLiteral("reviewConfirmButton"), kConfirm, StyleRole::TonalButton, Accepted);
    confirm->setAutoDefault(false);
    // A file with problems is shown in full, but its Confirm button stays greyed out.
    confirm->setEnabled(import.postable());
    // The wrapped notes take more lines at the dialog's width than a window's least height
    // counts; short of them, the notes would be drawn over the grid.
    ensurePolished();
    // The layout is asked how tall it must be at the dialog's least width, which counts the
    // wrapped notes' extra lines. If the layout is not a box layout, the minimum height is left as
    // it was.
    if (auto* column = qobject_cast<QBoxLayout*>(layout()))
        setMinimumHeight(column->minimumHeightForWidth(minimumWidth()));
}

// `name` ties the tile to its object names: "items" gives reviewTile_items and reviewValue_items.
// The value is shown as plain text, so it is never read as markup.
QWidget* ImportReviewDialog::buildModalSummaryStatTile(const QString& name, const QString& label,
                                                       const QString& value, const QColor& color) {
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("reviewTile_") + name);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(14, 6, 14, 6);
    column->setSpacing(4);
    column->addWidget(fieldCaption(label));
    auto* figure = new QLabel(value);
    figure->setObjectName(QStringLiteral("reviewValue_") + name);
    figure->setTextFormat(Qt::PlainText);
    figure->setStyleSheet(
        QStringLiteral("font-family: 'DejaVu Sans Mono'; font-weight: 700; font-size: 13pt; color: %1;")
            .arg(color.name()));
    column->addWidget(figure);
    return tile;
}

// Four tiles of equal stretch with three rules between them; only the valuation is coloured for
// success, and the others take the navy default.
QWidget* ImportReviewDialog::buildFigureBand(const products::ImportFigures& figures) {
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("reviewFigures"));
    setStyleRole(band, StyleRole::Card);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(4, 8, 4, 8);
    row->setSpacing(0);
    row->addWidget(
        buildModalSummaryStatTile(QStringLiteral("items"), QStringLiteral("Unique SKUs"), figures.items), 1);
    row->addWidget(thinRule());
    row->addWidget(
        buildModalSummaryStatTile(QStringLiteral("units"), QStringLiteral("Total Volume"), figures.units), 1);
    row->addWidget(thinRule());
    row->addWidget(buildModalSummaryStatTile(QStringLiteral("skipped"), QStringLiteral("Skipped Lines"),
                                             figures.skipped),
                   1);
    row->addWidget(thinRule());
    row->addWidget(buildModalSummaryStatTile(QStringLiteral("valuation"), QStringLiteral("Ledger Valuation"),
                                             figures.valuation, theme::kSuccess),
                   1);
    return band;
}

// The model is parented to the dialog, so it is deleted with the dialog.
QWidget* ImportReviewDialog::buildGrid(const products::CsvImport& import, const money::Format& format) {
    auto* model = new ImportReviewModel(this);
    model->setRows(import.rows, format);
    auto* grid = new QTableView;
    grid->setObjectName(QStringLiteral("reviewGrid"));
    grid->setModel(model);
    setUpReadOnlyGrid(grid, 30, ImportReviewModel::DescriptionColumn);
    // Room for a few rows on a small screen, more when the window gives it; never a fixed height
    // the notes under it would be drawn over.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 2 * 30 + 2 * grid->frameWidth());
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return grid;
}

QWidget* ImportReviewDialog::buildProblems(const QStringList& problems) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    column->addWidget(fieldCaption(kProblemsCaption));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("reviewProblems"));
    list->addItems(problems);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // Past 120 pixels the list scrolls instead of pushing the notes down.
    list->setMaximumHeight(120);
    // Two lines at least on a small screen; the rest scrolls.
    list->setMinimumHeight(2 * list->fontMetrics().lineSpacing() + 12);
    column->addWidget(list);
    auto* note = new QLabel(kProblemsNote);
    note->setObjectName(QStringLiteral("reviewProblemsNote"));
    note->setWordWrap(true);
    setStyleRole(note, StyleRole::FieldError);
    column->addWidget(note);
    return box;
}

// While tests answer dialogs, no window opens: the hook gets the request the dialog would have
// shown, with false as the answer when none is given.
bool ImportReviewDialog::review(QWidget* parent, const products::CsvImport& import,
                                const money::Format& format) {
    // A file with lines to correct is reviewed like any other, but no answer posts it.
    if (dialog_hooks::answering())
        return testHook().take({products::importFigures(import, format), int(import.rows.size()),
                                import.problems, import.postable(),
                                import.headerRead ? kHeaderNote : QString()},
                               false) &&
               import.postable();
    ImportReviewDialog dialog(parent, import, format);
    // exec() returns Accepted only through the Confirm button, since reject() does nothing; the
    // postable check still guards the answer.
    return dialog.exec() == Accepted && import.postable();
}

// A function-local static, made on the first call and shared by every review after it.
DialogHook<ImportReviewRequest, bool>& ImportReviewDialog::testHook() {
    static DialogHook<ImportReviewRequest, bool> hook;
    return hook;
}
