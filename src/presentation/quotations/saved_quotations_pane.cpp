// The quotation desk's pane of saved quotations.
#include "presentation/quotations/saved_quotations_pane.h"

#include "presentation/quotations/quotation_lists.h"
#include "presentation/quotations/quotation_style.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/work_room.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

SavedQuotationsPane::SavedQuotationsPane(QWidget* parent) : QFrame(parent) {
    QVBoxLayout* column =
        layOutHeadedPane(this, QStringLiteral("savedCard"), QStringLiteral("Saved Quotations"));
    column->addWidget(buildList(), 1);
    // m_quotations is still empty here, so the pane starts on the empty note until setQuotations
    // arrives.
    showQuotations();
}

QWidget* SavedQuotationsPane::buildList() {
    m_model = new SavedQuotationsModel(this);
    m_list = new QTableView;
    // The name matches the stylesheet's table rule; rows are 46 pixels high.
    setUpQuoteList(m_list, QStringLiteral("savedQuotationsList"), 46);
    m_list->setModel(m_model);
    // The hidden header still lays out the columns: the first takes the spare width, the second
    // only what its content needs.
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    work_room::keepRoomForRows(m_list);
    m_list->setCursor(Qt::PointingHandCursor);
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // The clicked row's map goes out as is; the row-key path below emits the same signal for
        // its row.
        Q_EMIT quotationPicked(m_model->rowAt(index.row()).toMap());
    });
    counter_keys::rowKeys(m_list, [this](int row) { Q_EMIT quotationPicked(m_model->rowAt(row).toMap()); });
    m_empty = quoteLabel(QStringLiteral("No historical quotation entries discovered."), "quoteEmpty",
                         QStringLiteral("savedEmpty"));
    return listOverNote(m_list, m_empty);
}

void SavedQuotationsPane::setQuotations(const sqlite::RowSet& quotations) {
    // The pane keeps its own copy, which showQuotations and quotations() answer from.
    m_quotations = quotations;
    m_model->setRows(m_quotations);
    showQuotations();
}

void SavedQuotationsPane::setEditingId(std::optional<qint64> id) {
    // The tint is the model's work; the pane only passes the id on.
    m_model->setEditingId(id);
}

void SavedQuotationsPane::showQuotations() {
    m_list->setVisible(!m_quotations.isEmpty());
    m_empty->setVisible(m_quotations.isEmpty());
}

void SavedQuotationsPane::setMoney(const money::Format& format) {
    m_model->setMoney(format);
}
