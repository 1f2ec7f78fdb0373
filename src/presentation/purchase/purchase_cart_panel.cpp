// The purchase cart panel.
#include "presentation/purchase/purchase_cart_panel.h"

#include "domain/company_settings.h"
#include "presentation/purchase/purchase_cart_delegate.h"
#include "presentation/purchase/purchase_cart_model.h"
#include "presentation/purchase/purchase_style.h"
#include "presentation/widgets/cards.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Sets a style property and repolishes only when the value changes. Style sheet rules that match a
// property apply only after unpolish and polish, and skipping equal values avoids a repolish on
// every present call.
void restyle(QWidget* w, const char* property, const QVariant& value) {
    if (w->property(property) == value)
        return;
    w->setProperty(property, value);
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// Only the date part is shown, day first, then month, then a four-digit year.
QString dayText(const QDateTime& moment) {
    return moment.date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Creates an unparented button with the given object name and a hand cursor; it is parented later
// by the layout it joins.
QPushButton* button(const QString& name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// The model is parented to the panel. The widgets created here without a parent are adopted when
// the build functions put them into layouts.
PurchaseCartPanel::PurchaseCartPanel(QWidget* parent)
    : QFrame(parent), m_model(new PurchaseCartModel(this)),
      m_voucherNumber(plainTextLabel("purchaseVoucherNumber", "")),
      m_voucherDate(button("purchaseVoucherDate", QString())), m_billNo(new QLineEdit),
      m_billDate(button("purchaseBillDate", QString())), m_card(new ClickableCard),
      m_cardText(plainTextLabel("purchaseSupplierCardText", "")), m_cardIcon(new QLabel),
      m_listBody(new QStackedWidget), m_list(new QListView),
      m_empty(noteLabel("purchaseCartEmpty", "Inward cart list empty.")),
      m_grandValue(plainTextLabel("purchaseGrandTotal", "")),
      m_save(button("purchaseSaveButton", "SAVE PURCHASE BILL")), m_new(button("purchaseNewButton", "NEW")),
      m_print(button("purchasePrintButton", "PRINT")) {
    setObjectName(QStringLiteral("purchaseCartPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 14);
    column->setSpacing(10);
    // From top to bottom: the voucher and bill rows, the supplier card, the cart list taking all
    // spare height, the totals, then the mode chips and buttons.
    column->addWidget(buildHeadRows());
    column->addWidget(buildCard());
    column->addWidget(buildCartList(), 1);
    column->addWidget(buildTotals());
    column->addWidget(buildFoot());
    // Every model reset switches between the list and the empty note. The call below picks the
    // first page before any lines arrive.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PurchaseCartPanel::showListOrEmpty);
    showListOrEmpty();
}

QWidget* PurchaseCartPanel::buildHeadRows() {
    auto* box = new QWidget;
    auto* grid = new QVBoxLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    auto* first = new QHBoxLayout;
    first->addWidget(plainTextLabel(QStringLiteral("purchaseVoucherCaption"), QStringLiteral("Voucher NO:")));
    // The voucher number uses a bold monospaced face, so its digits line up.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setBold(true);
    m_voucherNumber->setFont(mono);
    first->addWidget(m_voucherNumber, 1);
    m_voucherDate->setProperty("dateBox", QStringLiteral("voucher"));
    first->addWidget(m_voucherDate);
    grid->addLayout(first);

    auto* second = new QHBoxLayout;
    m_billNo->setObjectName(QStringLiteral("purchaseBillNo"));
    m_billNo->setPlaceholderText(QStringLiteral("Supplier Bill No"));
    counter_keys::enterMovesOn(m_billNo);
    setStyleRole(m_billNo, StyleRole::FilledInput);
    second->addWidget(m_billNo, 1);
    m_billDate->setProperty("dateBox", QStringLiteral("bill"));
    second->addWidget(m_billDate);
    grid->addLayout(second);
    // The date buttons only emit requests. The dates they show come back through present.
    connect(m_voucherDate, &QPushButton::clicked, this, &PurchaseCartPanel::voucherDateRequested);
    connect(m_billDate, &QPushButton::clicked, this, &PurchaseCartPanel::billDateRequested);
    return box;
}

QWidget* PurchaseCartPanel::buildCard() {
    m_card->setObjectName(QStringLiteral("purchaseSupplierCard"));
    // StrongFocus lets the card take focus by Tab or click, so it can hold its place in the order
    // that controls() lists.
    m_card->setFocusPolicy(Qt::StrongFocus);
    m_card->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(m_card);
    row->setContentsMargins(14, 10, 14, 10);
    m_cardText->setWordWrap(true);
    row->addWidget(m_cardText, 1);
    m_cardIcon->setObjectName(QStringLiteral("purchaseSupplierCardIcon"));
    m_cardIcon->setFixedSize(22, 22);
    row->addWidget(m_cardIcon);
    connect(m_card, &ClickableCard::clicked, this, &PurchaseCartPanel::cardClicked);
    return m_card;
}

QWidget* PurchaseCartPanel::buildCartList() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heads = new QFrame;
    heads->setObjectName(QStringLiteral("purchaseCartHeads"));
    auto* row = new QHBoxLayout(heads);
    row->setContentsMargins(12, 6, 10, 6);
    row->setSpacing(0);
    // The heads use the delegate's column widths and the same 12/10 px side margins as its inner
    // rectangle, so they line up with the painted columns. ITEM NAME stretches to take the rest.
    row->addWidget(purchaseColumnHead(QStringLiteral("ITEM NAME"), 0, Qt::AlignLeft), 1);
    row->addWidget(
        purchaseColumnHead(QStringLiteral("QTY"), PurchaseCartDelegate::kQtyWidth, Qt::AlignCenter));
    row->addWidget(
        purchaseColumnHead(QStringLiteral("RATE"), PurchaseCartDelegate::kRateWidth, Qt::AlignRight));
    row->addWidget(
        purchaseColumnHead(QStringLiteral("TOTAL"), PurchaseCartDelegate::kTotalWidth, Qt::AlignRight));
    column->addWidget(heads);

    m_list->setObjectName(QStringLiteral("purchaseCartList"));
    m_list->setModel(m_model);
    auto* delegate = new PurchaseCartDelegate(m_list);
    m_list->setItemDelegate(delegate);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Uniform sizes let the view ask for one size hint for every row, which holds because the
    // delegate's sizeHint ignores the index.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // Stepper clicks pass through unchanged as the panel's own signal.
    connect(delegate, &PurchaseCartDelegate::stepRequested, this, &PurchaseCartPanel::stepRequested);
    // rowKeys gets two callbacks: one opens the current line and one removes it.
    counter_keys::rowKeys(
        m_list, [this](int row) { Q_EMIT lineOpened(row); },
        [this](int row) { Q_EMIT removeRequested(row); });
    // The keys keep their line across a redraw of the cart, or the one that took its place.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_keptRow = m_list->currentIndex().row(); });
    // After a reset the current line comes back, clamped to the last row. For example, if the
    // third of three lines is removed, the kept row 2 becomes row 1. With no current row (-1) or
    // an empty cart, nothing is set.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_keptRow >= 0 && m_model->rowCount() > 0)
            m_list->setCurrentIndex(m_model->index(qMin(m_keptRow, m_model->rowCount() - 1), 0));
    });
    m_empty->setAlignment(Qt::AlignCenter);
    m_listBody->addWidget(m_list);
    m_listBody->addWidget(m_empty);
    column->addWidget(m_listBody, 1);
    return box;
}

QWidget* PurchaseCartPanel::buildTotals() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("purchaseTotals"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(4);
    // The order of these five rows fixes the indexes that present uses for its amounts and shown
    // arrays. The VAT row must stay last, because present reaches its label through
    // m_totalRows.last().
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("purchaseSubtotal"), QStringLiteral("Sub-Total Inward Value:")},
        {QStringLiteral("purchaseCgst"), QStringLiteral("CGST (Inward Central Split):")},
        {QStringLiteral("purchaseSgst"), QStringLiteral("SGST (Inward State Split):")},
        {QStringLiteral("purchaseIgst"), QStringLiteral("IGST (Inward Interstate Total):")},
        {QStringLiteral("purchaseVat"), QStringLiteral("Purchase Input VAT (5%):")},
    };
    // Each row pairs a stretching label with a right-aligned value. The row widget is kept so
    // present can hide the whole line.
    for (const auto& [name, label] : rows) {
        auto* line = new QWidget;
        line->setObjectName(name + QStringLiteral("Row"));
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(plainTextLabel(name + QStringLiteral("Label"), label), 1);
        QLabel* value = plainTextLabel(name + QStringLiteral("Value"), QString());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(value);
        column->addWidget(line);
        m_totalRows << line;
        m_totalValues << value;
    }
    // The grand total is not part of m_totalRows, so present never hides it.
    auto* grand = new QHBoxLayout;
    grand->addWidget(
        plainTextLabel(QStringLiteral("purchaseGrandTotalLabel"), QStringLiteral("GRAND TOTAL BILL VALUE:")),
        1);
    m_grandValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grand->addWidget(m_grandValue);
    column->addLayout(grand);
    return box;
}

QWidget* PurchaseCartPanel::buildFoot() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    // One checkable chip is made per entry of kModes and named after its mode. A click only emits
    // modeChosen; the checked state is set again by present.
    for (const QString& mode : kModes) {
        QPushButton* chip = button(QStringLiteral("purchaseMode") + mode, mode);
        chip->setCheckable(true);
        setStyleRole(chip, StyleRole::Chip);
        connect(chip, &QPushButton::clicked, this, [this, mode] { Q_EMIT modeChosen(mode); });
        chips->addWidget(chip);
        m_chips << chip;
    }
    chips->addStretch(1);
    column->addLayout(chips);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    // Save takes twice the width of NEW or PRINT.
    buttons->addWidget(m_save, 2);
    buttons->addWidget(m_new, 1);
    buttons->addWidget(m_print, 1);
    column->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, &PurchaseCartPanel::saveClicked);
    connect(m_new, &QPushButton::clicked, this, &PurchaseCartPanel::newClicked);
    connect(m_print, &QPushButton::clicked, this, &PurchaseCartPanel::printClicked);
    return box;
}

// Rewrites every shown value from the view struct. Call it again after any change to the cart,
// mode, dates or saved state.
void PurchaseCartPanel::present(const CartPanelView& v) {
    m_voucherNumber->setText(v.voucherNumber);
    m_voucherDate->setText(QStringLiteral("Voucher Date: ") + dayText(v.voucherDate));
    m_billDate->setText(QStringLiteral("Bill Date: ") + dayText(v.billDate));

    m_cardText->setText(v.cardText);
    // The card accent is grey for CASH and purple for any other mode. The icon is a bank for UPI
    // and a magnifier otherwise.
    const bool grey = v.mode == QStringLiteral("CASH");
    restyle(m_card, "accent", grey ? QStringLiteral("grey") : QStringLiteral("purple"));
    const bool bank = v.mode == QStringLiteral("UPI");
    m_cardIcon->setProperty("symbol", bank ? QStringLiteral("bank") : QStringLiteral("magnifier"));
    m_cardIcon->setPixmap(bank ? pageGlyphPixmap(PageGlyph::Bank, theme::kAccentPurple, 22)
                               : pageGlyphPixmap(PageGlyph::Search, theme::kChevron, 20));

    const purchase::InwardTaxMetrics& t = v.totals;
    const bool gst = company::isIndianGst(v.regime);
    // Subtotal shows whenever tax is enabled. Each GST split shows only under an Indian GST regime
    // with a positive amount, and VAT only outside that regime with a positive amount. With tax
    // off every row is hidden.
    const double amounts[] = {t.subtotal, t.cgst, t.sgst, t.igst, t.vat};
    const bool shown[] = {v.taxEnabled, v.taxEnabled && gst && t.cgst > 0, v.taxEnabled && gst && t.sgst > 0,
                          v.taxEnabled && gst && t.igst > 0, v.taxEnabled && !gst && t.vat > 0};
    // The loop assumes m_totalRows holds exactly the five rows built in buildTotals, matching the
    // five entries of each array.
    for (int i = 0; i < m_totalRows.size(); ++i) {
        m_totalValues.at(i)->setText(purchase::money(v.symbol, amounts[i], v.decimals));
        m_totalRows.at(i)->setVisible(shown[i]);
    }
    // The VAT label is rewritten on each call from the cart lines and the regime. findChild
    // locates it by the object name given in buildTotals.
    m_totalRows.last()
        ->findChild<QLabel*>(QStringLiteral("purchaseVatLabel"))
        ->setText(purchase::inputTaxLabel(m_model->lines(), v.regime));
    // With tax off, the grand total falls back to the subtotal.
    m_grandValue->setText(purchase::money(v.symbol, v.taxEnabled ? t.grand_total : t.subtotal, v.decimals));

    // A linked supplier enables only the CREDIT chip; without one, every chip except CREDIT is
    // enabled. Only the chip whose text equals the mode is checked.
    for (QPushButton* chip : m_chips) {
        const bool credit = chip->text() == QStringLiteral("CREDIT");
        chip->setEnabled(v.supplierLinked ? credit : !credit);
        chip->setChecked(chip->text() == v.mode);
    }
    // Once the bill is saved, saving is disabled and PRINT gets the armed property for its
    // styling.
    m_save->setEnabled(!v.saved);
    restyle(m_print, "armed", v.saved);
}

// The panel's keyboard order from top to bottom, with chips in kModes order. The voucher number
// and totals are labels and are left out.
QList<QWidget*> PurchaseCartPanel::controls() const {
    QList<QWidget*> order = {m_voucherDate, m_billNo, m_billDate, m_card, m_list};
    for (QPushButton* chip : m_chips)
        order << chip;
    order << m_save << m_new << m_print;
    return order;
}

// The empty note shows whenever the cart has no lines.
void PurchaseCartPanel::showListOrEmpty() {
    m_listBody->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}
