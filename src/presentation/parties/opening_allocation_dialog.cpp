// The opening-balance allocation dialog. Its arithmetic is parties::OpeningAllocation; this file
// draws it and wires the entry fields, the list and the buttons.
#include "presentation/parties/opening_allocation_dialog.h"

#include "domain/money.h"
#include "domain/number_readers.h"
#include "platform/platform.h"
#include "presentation/parties/parties_style.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using parties::OpeningAllocation;

namespace {

// Turns a check result into the message its field shows. Added and Exceeds give no message: an
// amount over the remaining target is told by addBill's snack bar, not under the field.
QString checkText(OpeningAllocation::AddResult result, int places) {
    switch (result) {
    case OpeningAllocation::AddResult::Required:
        return QStringLiteral("Required");
    case OpeningAllocation::AddResult::Invalid:
        return QStringLiteral("Invalid");
    case OpeningAllocation::AddResult::TooLarge:
        return numread::kTooLargeText;
    case OpeningAllocation::AddResult::TooManyPlaces:
        return money::tooManyPlacesText(places);
    case OpeningAllocation::AddResult::Added:
    case OpeningAllocation::AddResult::Exceeds:
        break;
    }
    return QString();
}

// Year-month-day form for the bill date label.
QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// The allocation starts from the target, the bills already confirmed and the company's decimals;
// the bill date starts at today by the platform clock.
OpeningAllocationDialog::OpeningAllocationDialog(QWidget* screen, double target,
                                                 const QList<parties::OpeningBill>& confirmedBills,
                                                 const money::Format& format)
    : DialogFrame(screen, QStringLiteral("openingAllocationDialog"),
                  QStringLiteral("Distribute Opening Bal (%1)").arg(money::text(target, format)), QString()),
      m_screen(screen), m_money(format), m_allocation(target, confirmedBills, format.places),
      m_billDate(platform::clock().now().date()) {
    setStyleSheet(partiesStyleSheet());
    setMinimumWidth(440);
    // Summary, entry and list stack in that order; buildEntry makes the fields that redraw and the
    // focus call below need.
    body()->addWidget(buildSummary());
    body()->addWidget(buildEntry());
    body()->addWidget(buildList());
    // Height the dialog does not need stays below the list, never inside the summary.
    body()->addStretch(1);

    QPushButton* cancel = addButton(QStringLiteral("allocationCancel"), QStringLiteral("Cancel"),
                                    StyleRole::TextButton, Rejected);
    m_confirm = addButton(QStringLiteral("allocationConfirm"), QStringLiteral("Confirm Layout"),
                          StyleRole::TonalButton, Accepted);
    // Enter in a field adds the bill; the two closing buttons answer to Enter only when focused.
    for (QPushButton* button : {cancel, m_confirm})
        button->setAutoDefault(false);
    // Accepting hands the allocation's bills to whoever listens, so confirmed carries the list as
    // it stood when Confirm Layout was pressed.
    connect(this, &QDialog::accepted, this, [this] { Q_EMIT confirmed(m_allocation.bills()); });
    // Called only after m_confirm exists, because redraw enables it by whether the balance is
    // settled.
    redraw();
    m_billNo->setFocus();
}

QWidget* OpeningAllocationDialog::buildSummary() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("allocationSummary"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 10, 14, 10);
    m_allocated = plainTextLabel(QStringLiteral("allocationAllocated"), QString());
    m_remaining = plainTextLabel(QStringLiteral("allocationRemaining"), QString());
    row->addWidget(m_allocated);
    row->addStretch(1);
    row->addWidget(m_remaining);
    return box;
}

QWidget* OpeningAllocationDialog::buildEntry() {
    m_entry = new QWidget;
    m_entry->setObjectName(QStringLiteral("allocationEntry"));
    auto* column = new QVBoxLayout(m_entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_billNo =
        new DenseField(QStringLiteral("allocationBillNo"), QStringLiteral("Invoice Bill No *"), {},
                       [](const QString& t) { return checkText(OpeningAllocation::checkBillNo(t), 0); });
    m_billNo->typeInCapitals();
    m_billNo->useMonospace();
    m_amount = new DenseField(QStringLiteral("allocationAmount"), QStringLiteral("Amount"), {},
                              [this](const QString& t) {
                                  // The places are read from the allocation at each check rather
                                  // than kept in the lambda.
                                  const int places = m_allocation.places();
                                  return checkText(OpeningAllocation::checkAmount(t, places), places);
                              });
    m_amount->useMonospace();
    m_amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_add = new QPushButton(pageGlyphIcon(PageGlyph::Add, theme::kWhite, 20), QString());
    m_add->setObjectName(QStringLiteral("allocationAddButton"));
    m_add->setToolTip(QStringLiteral("Add bill"));
    // As the dialog's default button, Add takes Enter pressed in either field.
    m_add->setDefault(true);
    connect(m_add, &QPushButton::clicked, this, &OpeningAllocationDialog::addBill);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(8);
    fields->addWidget(m_billNo, 3);
    fields->addWidget(m_amount, 2);
    // Level with the boxes of the two fields, whatever their messages below them.
    auto* addColumn = new QVBoxLayout;
    addColumn->addSpacing(6);
    addColumn->addWidget(m_add);
    addColumn->addStretch(1);
    fields->addLayout(addColumn);
    column->addLayout(fields);

    auto* dateRow = new QHBoxLayout;
    m_dateLabel = plainTextLabel(QStringLiteral("allocationBillDate"), QString());
    auto* change = new QPushButton(QStringLiteral("Change Date"));
    change->setObjectName(QStringLiteral("allocationChangeDate"));
    // Kept from taking Enter so that Enter in the fields adds a bill rather than opening the
    // calendar.
    change->setAutoDefault(false);
    setStyleRole(change, StyleRole::TextButton);
    connect(change, &QPushButton::clicked, this, &OpeningAllocationDialog::changeDate);
    dateRow->addWidget(m_dateLabel, 1);
    dateRow->addWidget(change);
    column->addLayout(dateRow);

    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("allocationDivider"));
    divider->setFixedHeight(1);
    column->addWidget(divider);
    return m_entry;
}

QWidget* OpeningAllocationDialog::buildList() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("allocationList"));
    scroll->setWidgetResizable(true);
    // The list keeps a fixed height, so adding or removing bills never resizes the dialog.
    scroll->setFixedHeight(190);
    m_listRows = new QWidget;
    m_listRows->setObjectName(QStringLiteral("allocationRows"));
    m_rows = new QVBoxLayout(m_listRows);
    m_rows->setContentsMargins(8, 6, 8, 6);
    m_rows->setSpacing(0);
    scroll->setWidget(m_listRows);
    return scroll;
}

void OpeningAllocationDialog::addBill() {
    // The bill number is checked first and its result kept, so both fields run their checks and
    // show their messages even when one fails.
    const bool billNoPasses = m_billNo->validate();
    if (!m_amount->validate() || !billNoPasses)
        return;
    switch (m_allocation.add(m_billNo->text(), m_amount->text(), m_billDate)) {
    case OpeningAllocation::AddResult::Exceeds:
        // Nothing is cleared here, so the amount can be corrected and the bill added again.
        SnackBar::showMessage(m_screen, QStringLiteral("Amount exceeds remaining target!"));
        return;
    case OpeningAllocation::AddResult::Added:
        break;
    default:
        return; // the fields' own checks said why
    }
    // The bill date stays: past bills often share one.
    m_billNo->setText(QString());
    m_amount->setText(QString());
    redraw();
    // When no more can be added the entry block is disabled, so focus moves to Confirm Layout
    // instead.
    if (m_entry->isEnabled())
        m_billNo->setFocus();
    else
        m_confirm->setFocus();
}

void OpeningAllocationDialog::changeDate() {
    // The calendar opens on today, not on the day picked before.
    const std::optional<QDate> day = DatePickerDialog::pick(
        this, {QStringLiteral("Bill Date"), kFirstBillDate, kLastBillDate, platform::clock().now().date()});
    // Back to typing the bill, with or without a new day.
    m_billNo->setFocus();
    // A cancelled pick gives no day and the old date stays; the picker only offers days from
    // kFirstBillDate to kLastBillDate.
    if (!day)
        return;
    // A new day only changes the label and the bills added later; bills already listed keep their
    // own dates.
    m_billDate = *day;
    redraw();
}

// Redraws the totals, the entry block, the date label, Confirm Layout and the list from the
// allocation after every change.
void OpeningAllocationDialog::redraw() {
    m_allocated->setText(QStringLiteral("Allocated: ") + amountText(m_allocation.allocated()));
    m_remaining->setText(QStringLiteral("Remaining: ") + amountText(m_allocation.remaining()));
    m_remaining->setProperty("settled", m_allocation.isSettled());
    // The settled property feeds a style sheet selector, which Qt only re-reads when the widget is
    // unpolished and polished again.
    m_remaining->style()->unpolish(m_remaining);
    m_remaining->style()->polish(m_remaining);
    // A settled balance greys the entry block out but keeps its room: the list below it stays
    // where it was, so a second click on "+" never lands on a bill's bin.
    m_entry->setEnabled(m_allocation.canAddMore());
    m_dateLabel->setText(QStringLiteral("Bill Date: ") + dayText(m_billDate));
    // Confirm Layout stays off until the allocation reports the balance settled.
    m_confirm->setEnabled(m_allocation.isSettled());
    redrawList();
}

void OpeningAllocationDialog::redrawList() {
    // takeAt(0) empties the layout, stretch items included; deleting each item frees only the
    // layout entry, while its widget goes by deleteLater.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // A row's delete button may be the one being clicked: the row leaves the list at once and
        // is destroyed once its click has finished.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    const QList<parties::OpeningBill>& bills = m_allocation.bills();
    // An empty allocation shows one centred note, stretched to fill the list.
    if (bills.isEmpty()) {
        auto* none =
            noteLabel(QStringLiteral("allocationEmpty"), QStringLiteral("No allocations added yet."));
        none->setAlignment(Qt::AlignCenter);
        m_rows->addWidget(none, 1);
        return;
    }
    for (int i = 0; i < bills.size(); ++i) {
        const parties::OpeningBill& bill = bills.at(i);
        auto* line = new QFrame;
        line->setObjectName(QStringLiteral("allocationRow"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(4, 6, 0, 6);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(plainTextLabel(QStringLiteral("allocationRowBill"),
                                        bill.billNo + QStringLiteral(" ➔ ") + amountText(bill.amount)));
        texts->addWidget(
            plainTextLabel(QStringLiteral("allocationRowDate"), QStringLiteral("Date: ") + bill.billDate));
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("allocationDelete"));
        remove->setIcon(pageGlyphIcon(PageGlyph::Delete, theme::kDanger, 20));
        remove->setToolTip(QStringLiteral("Remove bill"));
        // Each button captures its row index; it stays right because every add or remove rebuilds
        // the whole list with fresh indexes.
        connect(remove, &QToolButton::clicked, this, [this, i, billNo = bill.billNo] {
            // Removing is asked for, never done by a click that meant something else.
            if (!ConfirmDialog::ask(this,
                                    {.title = QStringLiteral("Remove bill"),
                                     .text = QStringLiteral("Remove bill %1 from the list?").arg(billNo),
                                     .confirmText = QStringLiteral("REMOVE"),
                                     .destructive = true}))
                return;
            m_allocation.remove(i);
            redraw();
        });
        row->addLayout(texts, 1);
        row->addWidget(remove);
        m_rows->addWidget(line);
    }
    // The trailing stretch keeps the rows at the top of the scroll area when they are few.
    m_rows->addStretch(1);
}

// Amounts use the money format passed in, the same one that titled the dialog.
QString OpeningAllocationDialog::amountText(double amount) const {
    return money::text(amount, m_money);
}

void OpeningAllocationDialog::keyPressEvent(QKeyEvent* event) {
    // Only the two buttons close the dialog; a stray Escape would lose the bills typed.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Every other key, Enter included, goes on to DialogFrame.
    DialogFrame::keyPressEvent(event);
}
