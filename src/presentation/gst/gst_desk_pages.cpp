// The GST desk's pages.
#include "presentation/gst/gst_desk_pages.h"

#include "presentation/gst/gstr1_table_model.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>

namespace {

// Returns an unparented button that the head layout takes over; its object name is also how
// showRows() finds the export button again.
QPushButton* headButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

Gstr1Panel::Gstr1Panel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("gstr1Page"));
    // The message page; it is added to the stack first, so it is what the panel shows until
    // showRows() gets rows.
    m_empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(m_empty);
    QLabel* message =
        plainTextLabel(QStringLiteral("gstr1Empty"),
                       QStringLiteral("No sales records logged matching this tax cycle period."));
    message->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(message);

    m_list = new QWidget;
    auto* column = new QVBoxLayout(m_list);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    // The caption's object name is how showRows() finds it to put in the company's wording; this
    // text stands only until then.
    head->addWidget(plainTextLabel(QStringLiteral("gstr1Caption"),
                                   QStringLiteral("Section 4 & 5: Taxable Outward Supplies")));
    head->addStretch(1);
    QPushButton* print = headButton(QStringLiteral("gstr1PrintButton"), QStringLiteral("PRINT REPORT"));
    QPushButton* exportButton =
        headButton(QStringLiteral("gstr1ExportButton"), QStringLiteral("EXPORT GSTR-1 TO EXCEL"));
    head->addWidget(print);
    head->addWidget(exportButton);
    column->addLayout(head);

    m_model = new Gstr1TableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("gstr1Table"));
    m_table->setModel(m_model);
    m_table->setShowGrid(true);
    // The table only displays: no selection, no editing and no keyboard focus.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(30);
    // With fixed sections and the horizontal scroll bar off, every column has to fit the view's
    // width. A cell too narrow is cut with an ellipsis at the right, and the model's tooltip gives
    // the whole text.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    // The columns share the width in their proportions, but the heads, the codes and the amounts
    // keep the room they need; the party gives it, down to a readable start.
    m_fit = new ColumnFit(m_table, Gstr1TableModel::PartyName);
    m_fit->setShares(Gstr1TableModel::columnShares());
    m_fit->claimLeastWidth(kLeastDescribingCharacters);
    column->addWidget(m_table, 1);

    m_stack = new QStackedWidget;
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_stack);

    // The panel neither prints nor exports: the clicks are forwarded as its own signals for
    // whatever connects to them.
    connect(print, &QPushButton::clicked, this, &Gstr1Panel::printRequested);
    connect(exportButton, &QPushButton::clicked, this, &Gstr1Panel::exportRequested);
}

void Gstr1Panel::showRows(const QList<gst::Gstr1Row>& rows, const company::Settings& company) {
    // The caption and the export button take wording chosen from the company's settings, so the
    // same panel serves Indian GST and another regime.
    const gst::DeskWords words = gst::deskWords(company);
    findChild<QLabel*>(QStringLiteral("gstr1Caption"))->setText(words.listCaption);
    findChild<QPushButton*>(QStringLiteral("gstr1ExportButton"))->setText(words.exportButton);
    m_model->setRows(rows, company);
    // Under Indian GST no column is unused, so all nine show; under another regime the SGST and
    // IGST columns are hidden rather than shown empty.
    for (int c = 0; c < Gstr1TableModel::ColumnCount; ++c)
        m_table->setColumnHidden(c, m_model->isUnusedColumn(c));
    // An empty month shows the message page rather than a table holding only its totals row. The
    // refit comes last, once the rows, the hidden columns and the shown page are settled.
    m_stack->setCurrentWidget(rows.isEmpty() ? m_empty : m_list);
    m_fit->refit();
}

// Each pair names the summary's row and the sum within it, in the order the constructor's
// sectionBlock() calls build the amount labels: four outward, then four credit. Index i here is
// index i of m_amounts and m_rows, so reordering either list breaks the match.
const QList<std::pair<QString, QString>>& Gstr3bPanel::keys() {
    static const QList<std::pair<QString, QString>> k = {
        {"sales", "out_igst"}, {"sales", "out_cgst"}, {"sales", "out_sgst"}, {"sales", "out_vat"},
        {"itc", "itc_igst"},   {"itc", "itc_cgst"},   {"itc", "itc_sgst"},   {"itc", "itc_vat"},
    };
    return k;
}

Gstr3bPanel::Gstr3bPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("gstr3bPage"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("gstr3bContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(16);
    // The fourth entry of each block has no label text; showSummary() fills it with the regime's
    // tax name through gstr3bOutTaxLabel or gstr3bItcTaxLabel.
    column->addWidget(sectionBlock(QStringLiteral("3.1 Details of Outward Supplies (Output Tax Liabilities)"),
                                   {{"gstr3bOutIgst", "Integrated Tax (IGST Pool)"},
                                    {"gstr3bOutCgst", "Central Tax (CGST Pool)"},
                                    {"gstr3bOutSgst", "State Tax (SGST Pool)"},
                                    {"gstr3bOutTax", ""}},
                                   false));
    column->addWidget(sectionBlock(QStringLiteral("4. Eligible Input Tax Credit (ITC Ledger Status)"),
                                   {{"gstr3bItcIgst", "Available IGST Credit"},
                                    {"gstr3bItcCgst", "Available CGST Credit"},
                                    {"gstr3bItcSgst", "Available SGST Credit"},
                                    {"gstr3bItcTax", ""}},
                                   true));
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("gstr3bScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Shows each amount as 0 and sets the rows and titles under default settings, so the page has
    // no blank labels before its first summary.
    showSummary({});
}

QWidget* Gstr3bPanel::sectionBlock(const QString& title, const QList<std::pair<QString, QString>>& rows,
                                   bool isItc) {
    auto* block = new QFrame;
    block->setObjectName(QStringLiteral("gstr3bBlock"));
    showAsPane(block);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Each block's title bar gets its own object name, which is how showSummary() finds it.
    QLabel* bar = plainTextLabel(
        isItc ? QStringLiteral("gstr3bItcTitle") : QStringLiteral("gstr3bOutwardTitle"), title);
    bar->setProperty("itc", isItc);
    column->addWidget(bar);
    for (const auto& [name, label] : rows) {
        auto* line = new QFrame;
        line->setObjectName(QStringLiteral("gstr3bRow"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(16, 10, 16, 10);
        row->addWidget(plainTextLabel(name + QStringLiteral("Label"), label));
        row->addStretch(1);
        // The amount label carries the row's name, and its caption carries the name with Label
        // appended. Both member lists grow in step, one entry per row.
        QLabel* amount = plainTextLabel(name, QString());
        amount->setProperty("itc", isItc);
        amount->setProperty("amount", true);
        row->addWidget(amount);
        m_amounts.append(amount);
        m_rows.append(line);
        column->addWidget(line);
    }
    return block;
}

void Gstr3bPanel::showSummary(const QVariantMap& summary, const company::Settings& company) {
    for (qsizetype i = 0; i < keys().size(); ++i) {
        const QString name = keys()[i].second;
        // A sum that is missing from its row, sits in a missing row, or is null comes through as
        // 0. For example, {"sales": {"out_cgst": 1200}} gives CGST 1200 and every other amount 0.
        const QVariant sum = summary.value(keys()[i].first).toMap().value(name);
        const double amount = sum.isValid() && !sum.isNull() ? sum.toDouble() : 0.0;
        m_amounts[i]->setText(gst::rupeesText(amount, company));
        // Each block holds the GST heads, then the one tax of another regime.
        const bool oneTax = name.endsWith(QStringLiteral("_vat"));
        // Indian GST shows each block's three heads and hides its _vat row; another regime does
        // the reverse. For out_vat, oneTax is true, so under Indian GST true != true hides the
        // row, and elsewhere true != false shows it.
        m_rows[i]->setVisible(oneTax != company.isIndianGst());
    }
    const QString tax = company.taxLabel();
    const gst::DeskWords words = gst::deskWords(company);
    findChild<QLabel*>(QStringLiteral("gstr3bOutwardTitle"))->setText(words.outwardTitle);
    findChild<QLabel*>(QStringLiteral("gstr3bItcTitle"))->setText(words.inputTitle);
    findChild<QLabel*>(QStringLiteral("gstr3bOutTaxLabel"))->setText(QStringLiteral("Output ") + tax);
    findChild<QLabel*>(QStringLiteral("gstr3bItcTaxLabel"))
        ->setText(QStringLiteral("Available %1 Credit").arg(tax));
}
