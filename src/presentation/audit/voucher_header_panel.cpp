// The header panel.
#include "presentation/audit/voucher_header_panel.h"

#include "presentation/audit/voucher_header_delegate.h"
#include "presentation/audit/voucher_header_model.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

VoucherHeaderPanel::VoucherHeaderPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("auditHeaderPanel"));
    showAsPane(this);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("auditSearch"));
    keyboard::markAsFilter(m_search);
    showAsFilledEntry(m_search);
    m_search->setPlaceholderText(QStringLiteral("Search Voucher Sequence..."));
    // Qt's clear button shows only while there is text, as the search wants.
    m_search->setClearButtonEnabled(true);

    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("auditBand"));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(12, 8, 12, 8);
    m_band = plainTextLabel(QStringLiteral("auditBandTitle"), QStringLiteral("RECENT VOUCHERS"));
    m_count = plainTextLabel(QStringLiteral("auditCount"), QStringLiteral("0"));
    bandRow->addWidget(m_band);
    bandRow->addStretch(1);
    bandRow->addWidget(m_count);

    // The model is parented to the panel, not to the list, and outlives any change of view.
    m_model = new VoucherHeaderModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("auditHeaderList"));
    m_list->setModel(m_model);
    // Parented to the list, the delegate is deleted with it.
    m_list->setItemDelegate(new VoucherHeaderDelegate(m_list));
    // With uniform sizes, the view asks the delegate's sizeHint once instead of for every card.
    m_list->setUniformItemSizes(true);
    // The view keeps no selection of its own: the selected card is drawn from SelectedRole, which
    // only setSelectedId changes.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_empty =
        noteLabel(QStringLiteral("auditNoMatch"), QStringLiteral("No balancing records match criteria."));
    m_empty->setAlignment(Qt::AlignCenter);
    m_failure = plainTextLabel(QStringLiteral("auditHeaderError"), QString());
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    // The stack holds the list, the empty-search note and the failure message. showListOrEmpty and
    // showFailure are the only code that switches between them.
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_failure);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addWidget(m_search);
    column->addWidget(band);
    column->addWidget(m_stack, 1);

    // The model is refiltered before searchEdited is emitted, so a listener that reads the model
    // sees the rows that match the new text.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        applySearch(text);
        Q_EMIT searchEdited(text);
    });
    // The id and number come from the model's roles. The narration is passed raw, so it is an
    // invalid QVariant when the column is missing.
    keyboard::onPick(m_list, [this](const QModelIndex& index) {
        Q_EMIT headerPicked(index.data(VoucherHeaderModel::IdRole).toLongLong(),
                            index.data(VoucherHeaderModel::NumberRole).toString(),
                            index.data(VoucherHeaderModel::NarrationRole));
    });
}

void VoucherHeaderPanel::showRows(sqlite::RowSet rows) {
    // New rows always replace a failure message, because showListOrEmpty picks only the list or
    // the empty note.
    m_model->setRows(std::move(rows));
    showListOrEmpty();
}

void VoucherHeaderPanel::showFailure(const QString& text) {
    // The failure stays on screen until the next showRows; typing in the search does not replace
    // it.
    m_failure->setText(QStringLiteral("SQL Error: ") + text);
    m_stack->setCurrentWidget(m_failure);
}

void VoucherHeaderPanel::setSelectedId(std::optional<qint64> id) {
    m_model->setSelectedId(id);
}

void VoucherHeaderPanel::applySearch(const QString& query) {
    m_model->setSearch(query);
    // While a failure shows, a search only refilters the model, and the message stays until rows
    // arrive.
    if (m_stack->currentWidget() != m_failure)
        showListOrEmpty();
}

void VoucherHeaderPanel::showListOrEmpty() {
    // The band's title follows the search box's text, and the count is the number of shown rows,
    // not of all rows. For example, 40 vouchers with 3 matches show "FILTERED STRINGS" and "3".
    m_band->setText(m_search->text().isEmpty() ? QStringLiteral("RECENT VOUCHERS")
                                               : QStringLiteral("FILTERED STRINGS"));
    m_count->setText(QString::number(m_model->rowCount()));
    // The cast gives both arms of the conditional one type, QWidget*.
    m_stack->setCurrentWidget(m_model->rowCount() == 0 ? static_cast<QWidget*>(m_empty) : m_list);
}
