// The return note's lines column: the entity strip, the lines table under its four heads, the
// remarks.
#include "presentation/returns/return_lines_panel.h"

#include "presentation/returns/return_line_delegate.h"
#include "presentation/returns/return_lines_model.h"
#include "presentation/returns/return_note_look.h"
#include "presentation/returns/return_note_parts.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/page_chrome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

// m_kind is kept as a reference, so the spec passed in must outlive the panel. The children are
// stacked as the entity strip, the table and then the remarks.
ReturnLinesPanel::ReturnLinesPanel(const returns::NoteKindSpec& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    col->addWidget(buildEntityStrip());
    // Stretch 1 gives all spare height to the table; the strip and the remarks keep their natural
    // heights.
    col->addWidget(buildTable(), 1);
    m_notes = new QLineEdit;
    m_notes->setObjectName(QStringLiteral("returnNotes"));
    m_notes->setPlaceholderText(m_kind.notesHint);
    col->addWidget(m_notes);
}

QWidget* ReturnLinesPanel::buildEntityStrip() {
    auto* strip = new QFrame;
    strip->setObjectName(QStringLiteral("returnEntityStrip"));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 8, 12, 8);
    // A long name is cut, whole on hover: it never widens the lines beside the pickers.
    m_entity = new ElidedLabel(QString());
    m_entity->setObjectName(QStringLiteral("returnEntity"));
    m_entity->setMaximumLineCount(1);
    m_mode = plainTextLabel(QStringLiteral("returnMode"), QString());
    stripRow->addWidget(m_entity, 1);
    stripRow->addWidget(m_mode);
    return strip;
}

QWidget* ReturnLinesPanel::buildTable() {
    QFrame* table = pagePane(QStringLiteral("returnLinesColumn"));
    auto* tableCol = new QVBoxLayout(table);
    tableCol->setContentsMargins(8, 8, 8, 8);
    tableCol->setSpacing(4);
    QWidget* head = buildTableHead();
    m_model = new ReturnLinesModel(this);
    // The delegate is owned by the panel, not by the view, and paints with the accent colour of
    // this note kind.
    auto* delegate = new ReturnLineDelegate(lookOf(m_kind.kind).accent, this);
    m_view = returnListView(QStringLiteral("returnLines"), m_model, delegate);
    // Both delegate signals are re-sent unchanged as the panel's own. The panel does not call step
    // or setQuantity here, so whoever listens decides whether a click or a typed value changes the
    // model.
    connect(delegate, &ReturnLineDelegate::stepRequested, this, &ReturnLinesPanel::stepRequested);
    connect(delegate, &ReturnLineDelegate::quantityTyped, this, &ReturnLinesPanel::quantityTyped);
    // From the keys: Up and Down choose the line, + and - step it; a digit, F2 or Enter opens its
    // quantity for typing, where Up, Down, + and - step it too and Enter keeps what was typed.
    m_view->setFocusPolicy(Qt::StrongFocus);
    // AnyKeyPressed lets a typed digit open the quantity box straight away; EditKeyPressed covers
    // the platform's edit key, such as F2.
    m_view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // Enter raises activated, which opens the editor on that line. Without this, Enter would not
    // start typing.
    connect(m_view, &QAbstractItemView::activated, m_view,
            [this](const QModelIndex& index) { m_view->edit(index); });
    auto* withLines = new QWidget;
    auto* withLinesCol = new QVBoxLayout(withLines);
    withLinesCol->setContentsMargins(0, 0, 0, 0);
    withLinesCol->addWidget(head);
    withLinesCol->addWidget(m_view, 1);
    // The stack order matters: page 0 is the prompt and page 1 is the table, which is what
    // showDocumentPicked switches between.
    m_stack = new QStackedWidget;
    m_stack->addWidget(returnPrompt(QStringLiteral("returnLinesPrompt"),
                                    m_kind.noDocumentTop + QLatin1Char('\n') + m_kind.noDocumentBottom));
    m_stack->addWidget(withLines);
    tableCol->addWidget(m_stack, 1);
    return table;
}

// The heads line up with the delegate's columns: the same weights, the same side padding.
QWidget* ReturnLinesPanel::buildTableHead() {
    auto* head = new QFrame;
    head->setObjectName(QStringLiteral("returnTableHead"));
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(ReturnLineDelegate::kSidePadding, 8, ReturnLineDelegate::kSidePadding, 8);
    headRow->setSpacing(0);
    // The loop reads four titles, so the kind's tableHeaders must hold at least four entries or
    // at() fails.
    for (int i = 0; i < 4; ++i) {
        QLabel* title = flaggedLabel(
            plainTextLabel(QStringLiteral("returnHead") + QString::number(i), m_kind.tableHeaders.at(i)),
            "returnHead");
        // The amount head is right-aligned and the quantity head is centred, matching how those
        // columns are painted.
        if (i == 3)
            title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 2)
            title->setAlignment(Qt::AlignCenter);
        // Giving each head the delegate's column weight as its stretch makes the head widths split
        // in the same 5:2:3:2 proportion as the painted columns.
        headRow->addWidget(title, ReturnLineDelegate::kColumnWeights[i]);
    }
    return head;
}

const QList<returns::ReturnLine>& ReturnLinesPanel::lines() const {
    return m_model->lines();
}

void ReturnLinesPanel::setLines(QList<returns::ReturnLine> lines) {
    m_model->setLines(std::move(lines));
}

bool ReturnLinesPanel::step(int row, int delta) {
    return m_model->step(row, delta);
}

bool ReturnLinesPanel::setQuantity(int row, int qty) {
    return m_model->setQuantity(row, qty);
}

void ReturnLinesPanel::finishTyping() {
    // The quantity box is an editor inside the list: the focus on the list itself closes it.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != m_view && m_view->isAncestorOf(focus))
        m_view->setFocus(Qt::OtherFocusReason);
}

void ReturnLinesPanel::focusLines() {
    counter_keys::enterList(m_view);
}

QString ReturnLinesPanel::notes() const {
    return m_notes->text();
}

void ReturnLinesPanel::setNotes(const QString& text) {
    m_notes->setText(text);
}

void ReturnLinesPanel::clearNotes() {
    m_notes->clear();
}

void ReturnLinesPanel::showParty(const QString& name, const QString& paymentMode) {
    // An empty name shows "None Selected". The tooltip repeats the full text so a name cut short
    // by the label can still be read on hover.
    m_entity->setText(QStringLiteral("ENTITY: ") + (name.isEmpty() ? QStringLiteral("None Selected") : name));
    m_entity->setToolTip(m_entity->text());
    m_mode->setText(QStringLiteral("MODE: ") + paymentMode);
}

void ReturnLinesPanel::showDocumentPicked(bool picked) {
    // true shows page 1, the table; false shows page 0, the prompt to pick a document.
    m_stack->setCurrentIndex(picked ? 1 : 0);
}

void ReturnLinesPanel::setOpen(bool open) {
    // A disabled view gets no mouse or key input, so the steppers and the quantity box cannot be
    // used on a posted note.
    m_view->setEnabled(open);
    m_notes->setEnabled(open);
}

void ReturnLinesPanel::setMoney(const money::Format& format) {
    m_model->setMoney(format);
}
