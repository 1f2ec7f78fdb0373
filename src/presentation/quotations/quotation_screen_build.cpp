// The desk's parts: the header with its "Cancel Edit" chip, the catalogue with its search and the
// saved quotations at the left, the header card, the cart and the footer with the totals at the
// right.
#include "presentation/quotations/quotation_glyphs.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/quotations/quotation_screen.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Its rules pick widgets by the object names set below and by the true-valued quoteHeading and
// quoteEmpty properties that tagged() sets, so renaming a widget or a property drops its style
// without any error; the @ names are left for pageStyleSheetWith to handle.
const char* const kStyleSheet = R"(
QWidget#quotationScreen { background: @pageBackground; }
QWidget#quotationContent, QWidget#quotationBody, QWidget#quotationRightColumn { background: transparent; }
QScrollArea#quotationWorkspace, QWidget#quotationWorkspaceInner { background: transparent; border: none; }
QLabel[quoteHeading="true"] { color: @slate; font-size: 11pt; font-weight: 700; }
QLabel[quoteEmpty="true"] { color: @mutedText; font-style: italic; padding: 18px; }
QTableView#catalogueList, QTableView#savedQuotationsList, QTableView#cartList {
    background: @white; border: none; gridline-color: @divider; selection-background-color: @hoverFill;
    selection-color: @onSurface;
}
QTableView#catalogueList::item { border-bottom: 1px solid @divider; }
QPushButton#customerTile, QPushButton#quoteDateTile, QPushButton#validUntilTile {
    background: @slateFill; border: 1px solid @slateEdge; border-radius: 8px; padding: 10px 12px;
    text-align: left; color: @slate; font-weight: 700;
}
QPushButton#customerTile:hover, QPushButton#quoteDateTile:hover, QPushButton#validUntilTile:hover {
    border: 1px solid @hoverEdge; background: @hoverFill;
}
QFrame#quoteFooter { background: @white; border-top: 1px solid @slateEdge; }
QLabel#grandTotalLabel, QLabel#grandTotalValue { color: @slate; font-size: 13pt; font-weight: 800; }
QLabel#subtotalValue, QLabel#taxValue { color: @slate; font-weight: 700; }
QPushButton#saveQuoteButton {
    background: @slate; color: @white; border: none; border-radius: 10px; padding: 12px; font-weight: 700;
}
QPushButton#saveQuoteButton:hover { background: @slateHover; }
)";

// The catalogue, the saved quotations and the cart all take their look from here. Headers are
// hidden, and editing and selection are off, so a click only reaches the clicked handlers. The
// rowHeight passed in becomes the default section size, which the cart's height fit reads back.
void setUpList(QTableView* view, const QString& name, int rowHeight) {
    view->setObjectName(name);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->setShowGrid(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // With no focus, Tab skips the lists and the keys stay with the search and the entries.
    view->setFocusPolicy(Qt::NoFocus);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setIconSize({20, 20});
}

// A plain-text label whose given dynamic property is set to true, for the sheet's property
// selectors. PlainText keeps text containing markup from being read as rich text. With no name
// given, the object name is empty and only the property styles it.
QLabel* tagged(const QString& text, const char* property, const QString& name = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setProperty(property, true);
    return label;
}

// Creates the button with no text; the customer and the dates are written into it later.
QPushButton* tile(const QString& name) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Builds everything in one pass. The sheet is applied first, then the header chip, then the left
// panes, then the right column, and layOutPage finally sets the header over the content and
// returns the body kept in m_body.
void QuotationScreen::build() {
    setObjectName(QStringLiteral("quotationScreen"));
    // A plain QWidget subclass paints a stylesheet background only with this attribute, so without
    // it the #quotationScreen background rule would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(pageStyleSheetWith(QString::fromUtf8(kStyleSheet)));

    m_header = dashboardPageHeader(QStringLiteral("QUOTATION DESK"));
    // Kept in m_cancelEdit so the screen can show the chip only while an edit is under way.
    m_cancelEdit =
        m_header->addAction(QStringLiteral("cancelEditChip"), glyphIcon(Glyph::ArrowBack, theme::kWhite, 16),
                            QStringLiteral("Cancel Edit"));
    setStyleRole(m_cancelEdit, StyleRole::DangerChip);
    // A sheet set on the chip itself takes precedence over the page sheet for this widget, giving
    // it the accent red fill.
    m_cancelEdit->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                               "border-radius: 14px; padding: 5px 14px; font-weight: 700; }")
                                    .arg(theme::kAccentRed.name()));
    // Cancel goes straight to the reset and asks nothing about lines changed since the quotation
    // was loaded.
    connect(m_cancelEdit, &QPushButton::clicked, this, &QuotationScreen::resetWorkspaceForm);

    auto* catalogue = pagePane(QStringLiteral("catalogueCard"));
    auto* catalogueColumn = new QVBoxLayout(catalogue);
    catalogueColumn->setContentsMargins(14, 12, 14, 8);
    catalogueColumn->addWidget(tagged(QStringLiteral("Item Catalogue"), "quoteHeading"));
    catalogueColumn->addWidget(buildLeftSearchBar());
    catalogueColumn->addWidget(buildLeftProductGridShelf(), 1);

    auto* saved = pagePane(QStringLiteral("savedCard"));
    auto* savedColumn = new QVBoxLayout(saved);
    savedColumn->setContentsMargins(14, 12, 14, 8);
    savedColumn->addWidget(tagged(QStringLiteral("Saved Quotations"), "quoteHeading"));
    savedColumn->addWidget(buildLowerHistoricalInspectorGrid(), 1);

    // With stretches of 6 and 2, the catalogue takes three quarters of the left column's spare
    // height and the saved list takes a quarter.
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(catalogue, 6);
    left->addWidget(saved, 2);

    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("quotationWorkspaceInner"));
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 4, 0);
    innerColumn->setSpacing(12);
    innerColumn->addWidget(buildHeaderParametersCard());
    innerColumn->addWidget(buildRightActiveCartItemsCard());
    innerColumn->addStretch(1);
    // The header card and the cart scroll together while the footer stays pinned below them. A
    // resizable widget lets the inner column follow the scroll area's width, and the trailing
    // stretch keeps the cards at the top.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("quotationWorkspace"));
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* right = new QWidget;
    right->setObjectName(QStringLiteral("quotationRightColumn"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    rightColumn->addWidget(scroll, 1);
    // Added outside the scroll area, so the totals and the save button stay visible however long
    // the cart grows.
    rightColumn->addWidget(buildSummaryAndActionFooter());

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("quotationContent"));
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(16, 14, 16, 0);
    columns->setSpacing(14);
    // The left and right columns share the width in a 5:7 ratio.
    columns->addLayout(left, 5);
    columns->addWidget(right, 7);
    m_body = layOutPage(this, m_header, content, QStringLiteral("quotation"));
}

QWidget* QuotationScreen::buildLeftSearchBar() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("catalogueSearch"));
    showAsFilledEntry(m_search);
    m_search->setPlaceholderText(QStringLiteral("Filter products dynamically..."));
    m_search->setClearButtonEnabled(true);
    return m_search;
}

// The catalogue list and its empty-notice label are built here, and the list's model is stored in
// m_catalogueModel.
QWidget* QuotationScreen::buildLeftProductGridShelf() {
    auto* shelf = new QWidget;
    auto* column = new QVBoxLayout(shelf);
    column->setContentsMargins(0, 4, 0, 0);
    m_catalogueModel = makeCatalogueModel(this);
    m_catalogue = new QTableView;
    setUpList(m_catalogue, QStringLiteral("catalogueList"), 50);
    m_catalogue->setModel(m_catalogueModel);
    (new ColumnFit(m_catalogue, 0))->claimLeastWidth(kLeastDescribingCharacters);
    m_catalogue->setCursor(Qt::PointingHandCursor);
    // A click maps the row to a product map and opens the line dialog for it, so the model's rows
    // must line up with the view's rows.
    connect(m_catalogue, &QTableView::clicked, this, [this](const QModelIndex& index) {
        showItemCaptureDialog(m_catalogueModel->rowAt(index.row()).toMap());
    });
    // The list and this label are added with equal stretch, so whichever one is visible alone
    // fills the shelf.
    m_catalogueEmpty =
        tagged(QStringLiteral("No items found on catalog."), "quoteEmpty", QStringLiteral("catalogueEmpty"));
    m_catalogueEmpty->setAlignment(Qt::AlignCenter);
    column->addWidget(m_catalogue, 1);
    column->addWidget(m_catalogueEmpty, 1);
    return shelf;
}

QWidget* QuotationScreen::buildLowerHistoricalInspectorGrid() {
    auto* grid = new QWidget;
    auto* column = new QVBoxLayout(grid);
    column->setContentsMargins(0, 4, 0, 0);
    m_savedModel = new SavedQuotationsModel(this);
    m_saved = new QTableView;
    setUpList(m_saved, QStringLiteral("savedQuotationsList"), 46);
    m_saved->setModel(m_savedModel);
    // The first column stretches and the second is sized to its contents, so that column is never
    // squeezed.
    m_saved->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_saved->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_saved->setCursor(Qt::PointingHandCursor);
    // A tap replaces the workspace without asking, whatever it holds.
    connect(m_saved, &QTableView::clicked, this, [this](const QModelIndex& index) {
        loadQuoteForEditing(m_savedModel->rowAt(index.row()).toMap());
    });
    m_savedEmpty = tagged(QStringLiteral("No historical quotation entries discovered."), "quoteEmpty",
                          QStringLiteral("savedEmpty"));
    m_savedEmpty->setAlignment(Qt::AlignCenter);
    column->addWidget(m_saved, 1);
    column->addWidget(m_savedEmpty, 1);
    return grid;
}

QWidget* QuotationScreen::buildHeaderParametersCard() {
    auto* frame = pagePane(QStringLiteral("headerCard"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 14, 16, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    // The heading spans both grid columns, like the customer tile and the notes below it.
    grid->addWidget(tagged(QStringLiteral("Quotation Header Parameters"), "quoteHeading"), 0, 0, 1, 2);

    m_customerTile = tile(QStringLiteral("customerTile"));
    m_customerTile->setIcon(glyphIcon(Glyph::ExpandMore, theme::kSlate, 20));
    // Right-to-left direction puts the chevron icon at the tile's far edge, while the sheet keeps
    // the text aligned left.
    m_customerTile->setLayoutDirection(Qt::RightToLeft);
    connect(m_customerTile, &QPushButton::clicked, this, &QuotationScreen::showCustomerSelectionModal);
    grid->addWidget(m_customerTile, 1, 0, 1, 2);

    m_quoteDateTile = tile(QStringLiteral("quoteDateTile"));
    m_validUntilTile = tile(QStringLiteral("validUntilTile"));
    QLabel* quoteCaption = captionLabel(QString(), QStringLiteral("Quote Date (Tap to change)"));
    QLabel* validCaption = captionLabel(QString(), QStringLiteral("Valid Until (Tap to change)"));
    // Each caption names its tile as buddy, linking the label to the control it describes.
    quoteCaption->setBuddy(m_quoteDateTile);
    validCaption->setBuddy(m_validUntilTile);
    grid->addWidget(quoteCaption, 2, 0);
    grid->addWidget(validCaption, 2, 1);
    grid->addWidget(m_quoteDateTile, 3, 0);
    grid->addWidget(m_validUntilTile, 3, 1);
    connect(m_quoteDateTile, &QPushButton::clicked, this, &QuotationScreen::pickQuoteDate);
    connect(m_validUntilTile, &QPushButton::clicked, this, &QuotationScreen::pickValidity);

    // Its text is read straight into the draft's notes at save time.
    m_notes = new QLineEdit;
    m_notes->setObjectName(QStringLiteral("quoteNotes"));
    showAsFilledEntry(m_notes);
    // A caption with a buddy reads "&" as a shortcut mark: "&&" shows it.
    QLabel* notesCaption =
        captionLabel(QString(), QStringLiteral("Document Reference Notes / Terms && Conditions"));
    notesCaption->setBuddy(m_notes);
    grid->addWidget(notesCaption, 4, 0, 1, 2);
    grid->addWidget(m_notes, 5, 0, 1, 2);
    return frame;
}

QWidget* QuotationScreen::buildRightActiveCartItemsCard() {
    auto* frame = pagePane(QStringLiteral("cartCard"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 12, 12, 12);
    // Only the cart shows its horizontal header, which setUpList hides for the other lists.
    m_cartModel = new QuotationCartModel(this);
    m_cartView = new QTableView;
    setUpList(m_cartView, QStringLiteral("cartList"), 44);
    m_cartView->horizontalHeader()->show();
    // With no scroll bar of its own, the cart is sized to show every line, and any scrolling
    // happens in the outer workspace.
    m_cartView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cartView->setModel(m_cartModel);
    // The figures whole; the description takes the rest, giving way down to a readable start.
    (new ColumnFit(m_cartView, 0))->claimLeastWidth(kLeastDescribingCharacters);
    m_cartEmpty = tagged(QStringLiteral("Quotation cart empty. Click items on the left side to compile."),
                         "quoteEmpty", QStringLiteral("cartEmpty"));
    m_cartEmpty->setAlignment(Qt::AlignCenter);
    m_cartEmpty->setWordWrap(true);
    column->addWidget(m_cartEmpty);
    column->addWidget(m_cartView);
    // The height is recomputed only on a model reset, so the cart model must refill by resetting
    // for the view to fit. For example, a 30-pixel header with three lines of 44 gives 30 + 3×44 +
    // 4 = 166.
    connect(m_cartModel, &QAbstractItemModel::modelReset, this, [this] {
        m_cartView->setFixedHeight(
            m_cartView->horizontalHeader()->sizeHint().height() +
            m_cartModel->rowCount() * m_cartView->verticalHeader()->defaultSectionSize() + 4);
    });
    return frame;
}

QWidget* QuotationScreen::buildSummaryAndActionFooter() {
    auto* footer = new QFrame;
    footer->setObjectName(QStringLiteral("quoteFooter"));
    auto* grid = new QGridLayout(footer);
    grid->setContentsMargins(16, 12, 16, 14);
    grid->setVerticalSpacing(6);
    // The tax and grand-total captions are kept as members, unlike the fixed subtotal caption, so
    // their text can be set after building. All these labels start empty.
    m_subtotalValue = tagged(QString(), "quoteFigure", QStringLiteral("subtotalValue"));
    m_taxLabel = tagged(QString(), "quoteFigureLabel", QStringLiteral("taxSplitLabel"));
    m_taxValue = tagged(QString(), "quoteFigure", QStringLiteral("taxValue"));
    m_grandLabel = tagged(QString(), "quoteFigureLabel", QStringLiteral("grandTotalLabel"));
    m_grandValue = tagged(QString(), "quoteFigure", QStringLiteral("grandTotalValue"));
    // Only the three values are aligned right, so the figures line up down the right-hand column.
    for (QLabel* value : {m_subtotalValue, m_taxValue, m_grandValue})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(tagged(QStringLiteral("Sub Total Excl. Tax"), "quoteFigureLabel"), 0, 0);
    grid->addWidget(m_subtotalValue, 0, 1);
    grid->addWidget(m_taxLabel, 1, 0);
    grid->addWidget(m_taxValue, 1, 1);
    grid->addWidget(m_grandLabel, 2, 0);
    grid->addWidget(m_grandValue, 2, 1);
    // In button text a single "&" marks a shortcut, so "&&" shows a literal ampersand.
    m_save = new QPushButton(QStringLiteral("SAVE && PRINT QUOTE"));
    m_save->setObjectName(QStringLiteral("saveQuoteButton"));
    m_save->setIconSize({20, 20});
    m_save->setCursor(Qt::PointingHandCursor);
    // The save checks for a customer and for cart lines before touching the database.
    connect(m_save, &QPushButton::clicked, this, &QuotationScreen::processSaveOrUpdateQuotation);
    grid->addWidget(m_save, 3, 0, 1, 2);
    return footer;
}
