// The inventory voucher inspector: the list of every stock document and its line dialog.
#include "presentation/stock/inventory_vouchers_inspector_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/stock_audit_store.h"
#include "domain/company_settings.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "domain/stock_views.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/stock_view_parts.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

using stock_views::forceToDouble;

namespace {

// Page indexes of m_body, in the order the constructor adds them: spinner, empty message, list.
enum BodyPage { SpinnerPage, EmptyPage, ListPage };

bool outward(const QVariant& direction) {
    // A direction that textOr reads as "OUTWARD", including the fallback for a null cell, counts
    // as outward; any other text counts as inward.
    return textOr(direction, QStringLiteral("OUTWARD")) == QLatin1String("OUTWARD");
}

} // namespace

InventoryVouchersInspectorScreen::InventoryVouchersInspectorScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("inventoryInspectorScreen"));
    m_vouchers =
        new RowSetModel({RowSetColumn(QString(), QStringLiteral("voucher_direction"))
                             .withText([](const QVariant& cell, const sqlite::RowView&) {
                                 return outward(cell) ? QStringLiteral("↗") : QStringLiteral("↙");
                             })
                             .withColour([](const QVariant& cell, const sqlite::RowView&) {
                                 return outward(cell) ? theme::kSuccess : theme::kAccentPurple;
                             }),
                         RowSetColumn(QStringLiteral("VOUCHER"), QStringLiteral("voucher_number"))
                             .withText([](const QVariant& cell, const sqlite::RowView& row) {
                                 // Shows the number, or "VOUCHER" when it is missing, followed by
                                 // the direction in brackets, itself falling back to "OUTWARD".
                                 return textOr(cell, QStringLiteral("VOUCHER")) + QStringLiteral("  [") +
                                        textOr(row.value("voucher_direction"), QStringLiteral("OUTWARD")) +
                                        QStringLiteral("]");
                             }),
                         RowSetColumn(QStringLiteral("PARTY"), QStringLiteral("counterparty_name"))
                             .withText([](const QVariant& cell, const sqlite::RowView&) {
                                 return QStringLiteral("Party: ") +
                                        textOr(cell, QStringLiteral("Walk-in / Immediate Trading"));
                             }),
                         RowSetColumn(QStringLiteral("DATE"), QStringLiteral("voucher_date"))
                             .withText([](const QVariant& cell, const sqlite::RowView& row) {
                                 return QStringLiteral("Date: ") + cell.toString().left(10) +
                                        QStringLiteral(" | Mode: ") +
                                        textOr(row.value("payment_mode"), QStringLiteral("N/A"));
                             }),
                         RowSetColumn(QStringLiteral("TOTAL"), QStringLiteral("total_amount"),
                                      Qt::AlignRight | Qt::AlignVCenter)
                             .withText([this](const QVariant& cell, const sqlite::RowView&) {
                                 // The total uses m_money, which the fetch sets before it loads
                                 // rows, so the list and the dialog share one format.
                                 return money::text(forceToDouble(cell), m_money);
                             })},
                        this);

    auto* header = new PageHeader(QStringLiteral("Inventory Vouchers Audit Log"));
    QPushButton* refresh = header->addAction(QStringLiteral("inventoryInspectorRefresh"),
                                             glyphIcon(Glyph::Refresh, theme::kWhite, 18), {});
    connect(refresh, &QPushButton::clicked, this,
            &InventoryVouchersInspectorScreen::fetchUnifiedInventoryMasterLedger);

    m_view = stockTable(QStringLiteral("inventoryInspectorList"), m_vouchers);
    // The header is hidden; every column sizes to its contents, except the party column, which
    // takes the remaining width.
    m_view->horizontalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_view->verticalHeader()->setDefaultSectionSize(40);
    // Picking a row, by click or key, opens that row's dialog.
    keyboard::onPick(m_view, [this](const QModelIndex& i) { showItemInspectorPopup(i.row()); });

    m_body = new QStackedWidget;
    m_body->addWidget(centredPage(new Spinner(theme::kPrimary)));
    m_body->addWidget(
        centredPage(stockLabel(QStringLiteral("inventoryInspectorEmpty"),
                               QStringLiteral("No documented transactional inventory vouchers found."))));
    m_body->addWidget(m_view);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header);
    column->addWidget(m_body, 1);

    fetchUnifiedInventoryMasterLedger();
    PageKeys::attach(this, {});
}

int InventoryVouchersInspectorScreen::voucherCount() const {
    return m_vouchers->rowCount();
}

void InventoryVouchersInspectorScreen::showSnack(const QString& message) {
    // A message is dropped while the screen is hidden.
    if (isVisible())
        SnackBar::showMessage(this, message, theme::kNoticeError);
}

void InventoryVouchersInspectorScreen::fetchUnifiedInventoryMasterLedger() {
    m_isLoading = true;
    // The whole fetch runs synchronously, between setting and clearing m_isLoading.
    m_body->setCurrentIndex(SpinnerPage);
    try {
        m_company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
        m_money = m_company.moneyFormat();
        m_vouchers->setRows(StockAuditStore(DatabaseHelper::instance().database()).inspectorDocuments());
    } catch (const std::exception& e) {
        // On failure setRows is not called, so the rows of any earlier fetch stay listed.
        showSnack(QStringLiteral("Error loading master vouchers: ") + errors::operatorText(e));
    }
    m_isLoading = false;
    // The page follows the model's row count, whether or not the fetch succeeded.
    m_body->setCurrentIndex(m_vouchers->rowCount() == 0 ? EmptyPage : ListPage);
}

void InventoryVouchersInspectorScreen::showItemInspectorPopup(int row) {
    // The dialog receives a copy of the list row and the current money format. WA_DeleteOnClose
    // frees it once closed, and open() shows it window-modal without blocking.
    auto* dialog = new InventoryInspectorDialog(this, m_vouchers->rowAt(row).toMap(), m_money);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

InventoryInspectorDialog::InventoryInspectorDialog(QWidget* parent, const QVariantMap& listed,
                                                   const money::Format& format)
    : QDialog(parent ? parent->window() : nullptr) {
    setObjectName(QStringLiteral("inventoryInspectorDialog"));
    setWindowModality(Qt::WindowModal);
    setStyleSheet(QStringLiteral("#inventoryInspectorDialog { background: white; }"));
    if (QWidget* w = parentWidget()) {
        setFixedWidth(int(w->width() * 0.9));
        setMaximumHeight(int(w->height() * 0.7));
    }
    auto* column = new QVBoxLayout(this);
    // The list row carries what the list shows; the dialog reads the whole document.
    QVariantMap voucher = listed;
    sqlite::RowSet lines;
    try {
        StockAuditStore store(DatabaseHelper::instance().database());
        const qint64 id = listed.value(QStringLiteral("id")).toLongLong();
        // An empty result keeps the list row's fields, so the header still shows what the list
        // showed.
        if (const QVariantMap whole = store.inspectorDocument(id); !whole.isEmpty())
            voucher = whole;
        lines = store.inspectorLines(id);
    } catch (const std::exception& e) {
        auto* error = stockLabel(QStringLiteral("inventoryInspectorError"),
                                 QStringLiteral("Inspector Error: ") + errors::operatorText(e));
        error->setStyleSheet(QStringLiteral("color: #BA1A1A;"));
        // On a read failure the dialog holds only the error and a close button; the return skips
        // every other section.
        column->addWidget(error);
        auto* close = new QPushButton(QStringLiteral("Close Inspector"));
        close->setObjectName(QStringLiteral("inventoryInspectorClose"));
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
        column->addWidget(close);
        return;
    }
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* number = stockLabel(QStringLiteral("inventoryInspectorNumber"),
                              textOr(voucher.value("voucher_number"), QStringLiteral("VOUCHER")));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setBold(true);
    // The voucher number is shown in the fixed-width system font, bold, at 1.5 times its size.
    mono.setPointSizeF(mono.pointSizeF() * 1.5);
    number->setFont(mono);
    titles->addWidget(number);
    titles->addWidget(stockLabel(QStringLiteral("inventoryInspectorParty"),
                                 QStringLiteral("Party: ") + textOr(voucher.value("counterparty_name"),
                                                                    QStringLiteral("Walk-In Quenlo"))));
    head->addLayout(titles, 1);
    head->addWidget(stockLabel(QStringLiteral("inventoryInspectorTotal"),
                               money::text(forceToDouble(voucher.value("total_amount")), format)));
    column->addLayout(head);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    auto* entries = new QWidget;
    entries->setObjectName(QStringLiteral("inventoryInspectorLines"));
    auto* entryColumn = new QVBoxLayout(entries);
    if (lines.isEmpty())
        entryColumn->addWidget(stockLabel(QStringLiteral("inventoryInspectorNoLines"),
                                          QStringLiteral("No itemized product tracking lines linked.")));
    for (const sqlite::RowView line : lines) {
        // forceToDouble turns each value into a number for display and for the line amount.
        const double qty = forceToDouble(line.value("quantity")), rate = forceToDouble(line.value("rate")),
                     tax = forceToDouble(line.value("tax_amount"));
        auto* entry = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->addWidget(stockLabel(QStringLiteral("inventoryInspectorLineName"),
                                    textOr(line.value("item_name"), QStringLiteral("Unknown SKU Product"))));
        texts->addWidget(stockLabel(QStringLiteral("inventoryInspectorLineDetail"),
                                    QStringLiteral("Qty: ") + numtext::real(qty) + QStringLiteral(" @ ") +
                                        money::text(rate, format) + QStringLiteral(" (Tax: ") +
                                        money::text(tax, format) + QStringLiteral(")")));
        entry->addLayout(texts, 1);
        // The line amount is quantity times rate and leaves the tax out: 4 at 25 with a tax of 18
        // shows 100.
        entry->addWidget(
            stockLabel(QStringLiteral("inventoryInspectorLineAmount"), money::text(qty * rate, format)));
        entryColumn->addLayout(entry);
    }
    // The stretch keeps the lines at the top of the scroll area when they are fewer than its
    // height.
    entryColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(entries);
    column->addWidget(scroll, 1);

    column->addWidget(stockLabel(QString(), QStringLiteral("TAX SUMMARY")));
    // The tax summary is read in whole units, whatever the company's decimals.
    const money::Format whole{format.symbol, 0};
    const auto taxText = [&](const char* key) {
        // The head name is the key up to its first underscore, in upper case: "cgst_total" gives
        // "CGST: " followed by the amount in whole units.
        return QString::fromLatin1(key).section(QLatin1Char('_'), 0, 0).toUpper() + QStringLiteral(": ") +
               money::text(forceToDouble(voucher.value(key)), whole);
    };
    // Two labels, each pairing two heads: CGST with SGST, then IGST with VAT.
    for (const auto& [name, first, second] :
         {std::tuple("inventoryInspectorTaxLine1", "cgst_total", "sgst_total"),
          std::tuple("inventoryInspectorTaxLine2", "igst_total", "vat_total")})
        column->addWidget(
            stockLabel(QString::fromLatin1(name), taxText(first) + QStringLiteral(" | ") + taxText(second)));
    auto* close = new QPushButton(QStringLiteral("Close Inspector"));
    close->setObjectName(QStringLiteral("inventoryInspectorClose"));
    setStyleRole(close, StyleRole::TonalButton);
    // Accepting the dialog closes it, and WA_DeleteOnClose then deletes it.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close);
}
