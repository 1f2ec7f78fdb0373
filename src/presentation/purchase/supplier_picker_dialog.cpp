// The supplier picker dialog and its entry painter.
#include "presentation/purchase/supplier_picker_dialog.h"

#include "presentation/purchase/purchase_row_painting.h"
#include "presentation/purchase/supplier_picker_model.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

void SupplierPickerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // Saving and restoring keeps the antialiasing hint and fill from leaking into the next row the
    // view paints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // State_MouseOver reaches the delegate only because the list has mouse tracking on; focus
    // lights the row too, so keyboard moves show.
    if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
        painter->fillRect(option.rect, theme::kRowHover);
    // 12 px of padding on each side of the row.
    const QRect r = option.rect.adjusted(12, 0, -12, 0);
    const QPixmap truck = glyphPixmap(Glyph::Truck, theme::kAccentPurple, 22);
    // The 22 px glyph is centred in height: its top sits at the row's centre minus 11, which is
    // half its size.
    painter->drawPixmap(QPoint(r.left(), r.center().y() - 11), truck);
    // The text starts 36 px in (22 px truck plus a 14 px gap) and is inset 7 px at the top and
    // bottom.
    const QRect text(r.left() + 36, r.top() + 7, r.width() - 36, r.height() - 14);
    paintNameOverDetail(painter, option, text, index.data().toString(),
                        index.data(SupplierPickerModel::DetailRole).toString());
    paintRowDivider(painter, option);
    painter->restore();
}

QSize SupplierPickerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    // The height is two lines of text plus 20 px, of which 14 px is the text inset used in paint.
    // For example, a 16 px font gives rows 52 px high.
    return {360, m.height() * 2 + 20};
}

SupplierPickerDialog::SupplierPickerDialog(QWidget* parent, const QList<QVariantMap>& suppliers,
                                           const QString& companyState)
    : DialogFrame(parent, QStringLiteral("supplierPickerDialog"), QStringLiteral("Link Account Profile Head"),
                  QString()),
      m_model(new SupplierPickerModel(suppliers, companyState, this)), m_search(new QLineEdit),
      m_body(new QStackedWidget), m_list(new QListView),
      m_empty(new QLabel(QStringLiteral("No matching accounts profiles found."))) {
    setMinimumSize(480, 460);
    m_search->setObjectName(QStringLiteral("supplierPickerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search Name or Phone..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    connect(m_search, &QLineEdit::textChanged, this, &SupplierPickerDialog::filterList);
    body()->addWidget(m_search);

    m_list->setObjectName(QStringLiteral("supplierPickerList"));
    m_list->setModel(m_model);
    // The delegate is parented to the list, which deletes it.
    m_list->setItemDelegate(new SupplierPickerDelegate(m_list));
    // Every row has the same size hint, so the view can measure one row instead of all of them.
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Both clicked and activated lead to pick, and one click can raise both. The outcome check in
    // pick keeps the second call from doing anything.
    connect(m_list, &QListView::clicked, this, &SupplierPickerDialog::pick);
    connect(m_list, &QListView::activated, this, &SupplierPickerDialog::pick);
    // From the search: Down goes into the list; Enter takes the only supplier listed, else the list.
    counter_keys::searchKeys(m_search, m_list, {}, [this] { pick(m_model->index(0, 0)); });
    m_empty->setObjectName(QStringLiteral("supplierPickerEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    setStyleRole(m_empty, StyleRole::FormLine);
    m_body->addWidget(m_list);
    m_body->addWidget(m_empty);
    body()->addWidget(m_body, 1);

    QPushButton* reset =
        addButton(QStringLiteral("supplierPickerReset"), QStringLiteral("RESET TO IMMEDIATE SPOT CASH BUY"),
                  StyleRole::TextButton, Rejected);
    // Without this, Enter in the search could press the reset button as the dialog's automatic
    // default.
    reset->setAutoDefault(false);
    // The reset is an answer of its own, not a dismissal.
    disconnect(reset, nullptr, this, nullptr);
    connect(reset, &QPushButton::clicked, this, [this] {
        m_outcome = {.kind = SupplierPick::Kind::Reset, .supplier = {}};
        accept();
    });
    // The model has already listed its rows. This call chooses between the list page and the empty
    // page for the first time.
    filterList();
    m_search->setFocus();
}

void SupplierPickerDialog::filterList() {
    // setQuery resets the model, so the view drops its old rows and current index.
    m_model->setQuery(m_search->text());
    m_body->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}

void SupplierPickerDialog::pick(const QModelIndex& index) {
    // The outcome starts as Dismissed, so only the first pick or reset counts; any later call
    // returns here.
    if (!index.isValid() || m_outcome.kind != SupplierPick::Kind::Dismissed)
        return;
    // The row counts among the listed suppliers, and supplierAt maps it to the full list.
    m_outcome = {.kind = SupplierPick::Kind::Picked, .supplier = m_model->supplierAt(index.row())};
    accept();
}

SupplierPick SupplierPickerDialog::choose(QWidget* parent, const QList<QVariantMap>& suppliers,
                                          const QString& companyState) {
    // When tests answer dialogs, no window opens. The hook sees the codes offered, in order, and
    // its answer becomes the result.
    if (dialog_hooks::answering()) {
        SupplierPickRequest request;
        for (const QVariantMap& supplier : suppliers)
            request.offered << supplier.value(QStringLiteral("code")).toLongLong();
        const SupplierPickAnswer answer = testHook().take(request, {});
        // A reset or dismiss answer carries no supplier.
        if (answer.kind != SupplierPick::Kind::Picked)
            return {.kind = answer.kind, .supplier = {}};
        for (const QVariantMap& supplier : suppliers)
            if (supplier.value(QStringLiteral("code")).toLongLong() == answer.code)
                return {.kind = SupplierPick::Kind::Picked, .supplier = supplier};
        // A Picked answer whose code no offered supplier has comes back as the default, Dismissed.
        return {};
    }
    SupplierPickerDialog dialog(parent, suppliers, companyState);
    // If the window is closed without a pick or reset, the outcome stays Dismissed.
    dialog.exec();
    return dialog.outcome();
}

DialogHook<SupplierPickRequest, SupplierPickAnswer>& SupplierPickerDialog::testHook() {
    // One hook, made on first use, is shared by every call to choose.
    static DialogHook<SupplierPickRequest, SupplierPickAnswer> hook;
    return hook;
}
