// The outstanding statement's page: the registry load and search, a party's statement and
// ageing, and the export. Loads and the export catch their errors: the screen then stays as it
// was and the console carries the reason.
#include "presentation/ledgers/outstanding_statement_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/outstanding_store.h"
#include "documents/pdf_financial_helper.h"
#include "domain/financial_statements.h"
#include "domain/money.h"
#include "platform/platform.h"
#include "presentation/ledgers/party_statement_model.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/pane_row.h"
#include "presentation/widgets/row_set_filter_proxy.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/statement_table.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/work_room.h"
#include "presentation/widgets/wrapped_heads.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The account_type values a registry row must carry to be listed; any other type is dropped at
// load, and a picked party whose type is missing counts as a customer.
const QString kSupplier = QStringLiteral("SUPPLIER");
const QString kCustomer = QStringLiteral("CUSTOMER");
// One width share for each of the statement table's six columns, in the order of the statement
// model's headings, handed to the table's ColumnFit.
const QList<double> kStatementShares = {2, 3, 2, 2, 2, 3};

// The muted, centred and wrapped note that the stacked panes show in place of an empty list or
// table.
QLabel* centredNote(const QString& name, const QString& text) {
    QLabel* label = plainTextLabel(name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    return label;
}

// Treats a null or invalid cell as absent and gives the fallback; any other value is shown through
// its string form.
QString textOr(const QVariant& value, const QString& fallback) {
    return value.isNull() || !value.isValid() ? fallback : value.toString();
}

} // namespace

OutstandingStatementScreen::OutstandingStatementScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("outstandingStatementScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(pageStyleSheet());

    auto* header = new PageHeader(QStringLiteral("OUTSTANDING MATRIX SUITE"));
    header->backButton()->setText(QStringLiteral("BACK TO DASHBOARD"));
    header->backButton()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->addLeading(
        plainTextLabel(QStringLiteral("pageCrumb"), QStringLiteral("QUENLO FINANCIAL ENGINE  ›")));

    // A wider window gives the party names more of its width; a narrow one puts the party list
    // above the statement, whose figures keep their room.
    auto* content = new PaneRow(buildRegistryPane(), 2, buildStatementPane(), 5);
    content->setContentsMargins(16, 12, 16, 16);
    content->setSpacing(16);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(header);
    page->addWidget(content, 1);

    // Runs only after both panes exist: it writes into m_registryModel and switches
    // m_registryBody, both made by buildRegistryPane, so calling it earlier would reach null
    // pointers.
    loadAvailableTradingParties();
    PageKeys::attach(this, {});
}

// The search field filters a proxy over the registry model and the list shows the proxy, so every
// row index the list hands on is a visible-row index, as visibleParty and pickParty expect.
QWidget* OutstandingStatementScreen::buildRegistryPane() {
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("outstandingRegistryPane"));
    // As narrow as its list allows: the statement beside it keeps every figure whole first.
    pane->setMaximumWidth(560);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    QLabel* heading =
        plainTextLabel(QStringLiteral("outstandingRegistryHeading"), QStringLiteral("Party Statements"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    m_searchController = new QLineEdit;
    m_searchController->setObjectName(QStringLiteral("outstandingSearch"));
    keyboard::markAsFilter(m_searchController);
    m_searchController->setPlaceholderText(QStringLiteral("Filter customers / suppliers..."));
    connect(m_searchController, &QLineEdit::textChanged, this,
            &OutstandingStatementScreen::filterLeftRegistrySearch);

    // A row counts as a supplier's only when account_type equals SUPPLIER exactly; anything else
    // is coloured as a customer.
    const auto isSupplierRow = [](const sqlite::RowView& row) {
        return row.value(QStringLiteral("account_type")).toString() == kSupplier;
    };
    // A balance shows its size at the company's decimals; red when what shows is below zero.
    const auto balanceText = [this](const QVariant& cell, const sqlite::RowView&) {
        // forceToDouble turns whatever the cell holds into a number, and the decimals come from
        // m_company when the text is made, so they follow the settings the last load read.
        return money::magnitude(outstanding::forceToDouble(cell), m_company.moneyFormat());
    };
    const auto balanceColour = [this](const QVariant& cell, const sqlite::RowView&) {
        return money::toMinor(outstanding::forceToDouble(cell), m_company.places) < 0 ? theme::kError
                                                                                      : QColor();
    };
    // Three columns: the name (N/A when absent, orange for a supplier and blue otherwise), the
    // code behind a "Code: " prefix, and the balance at the right.
    m_registryModel =
        new RowSetModel({RowSetColumn(QStringLiteral("Party"), QStringLiteral("name"))
                             .withText([](const QVariant& cell, const sqlite::RowView&) {
                                 return textOr(cell, QStringLiteral("N/A"));
                             })
                             .withColour([isSupplierRow](const QVariant&, const sqlite::RowView& row) {
                                 return isSupplierRow(row) ? theme::kSupplierOrange : theme::kAccentBlue;
                             }),
                         RowSetColumn(QStringLiteral("Code"), QStringLiteral("code"))
                             .withText([](const QVariant& cell, const sqlite::RowView&) {
                                 return QStringLiteral("Code: ") + cell.toString();
                             }),
                         RowSetColumn(QStringLiteral("Balance"), QStringLiteral("current_balance"),
                                      Qt::AlignRight | Qt::AlignVCenter)
                             .withText(balanceText)
                             .withColour(balanceColour)},
                        this);
    m_visibleParties = new RowSetFilterProxy(this);
    m_visibleParties->setSourceModel(m_registryModel);
    // The account type is one of the filter keys, so the filter text can match the type as well as
    // the name or the code.
    m_visibleParties->setFilterKeys(
        {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("account_type")});

    // The code and the balance stay whole; the name takes the rest, cut with its tooltip.
    auto* list = new StatementTable(QStringLiteral("outstandingPartyList"), {});
    list->setModel(m_visibleParties);
    (new ColumnFit(list, 0))->claimLeastWidth(kLeastDescribingCharacters);
    list->horizontalHeader()->hide();
    work_room::keepRoomForRows(list);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A Tab stop of its own, entered by Down from the filter; Enter on a row opens its statement
    // as a click does, and Enter in a filter that lists one party opens that one.
    list->setFocusPolicy(Qt::StrongFocus);
    // The index comes from the proxy the list shows, which is what pickParty expects.
    keyboard::onPick(list, [this](const QModelIndex& index) { pickParty(index.row()); });
    // The Enter callback always asks for row 0; pickParty's range check makes it do nothing when
    // the filter lists no party.
    counter_keys::searchKeys(m_searchController, list, {}, [this] { pickParty(0); });

    // Page 0 is the no-parties note and page 1 the list; the load and the filter pick between them
    // by the visible count.
    m_registryBody = new QStackedWidget;
    m_registryBody->addWidget(
        centredNote(QStringLiteral("outstandingNoParties"), QStringLiteral("No entities mapped.")));
    m_registryBody->addWidget(list);
    column->addWidget(heading);
    column->addWidget(m_searchController);
    column->addWidget(m_registryBody, 1);
    return pane;
}

// Builds one ageing card with a left edge in the band's colour; the figure's label is handed back
// through amount so the caller can keep it in m_bands and fill it later.
QWidget* OutstandingStatementScreen::buildAgingDashboardGridBox(const QString& label, const QColor& colour,
                                                                QLabel*& amount) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("agingBox"));
    box->setStyleSheet(
        QStringLiteral("QFrame#agingBox { background: %1; border: 1px solid %2; border-left: 5px solid %3;"
                       " }")
            .arg(theme::kWhite.name(), theme::kCardEdge.name(), colour.name()));
    auto* column = new QVBoxLayout(box);
    column->addWidget(plainTextLabel(QString(), label));
    amount = plainTextLabel(QString(), QString());
    column->addWidget(amount);
    return box;
}

QWidget* OutstandingStatementScreen::buildStatementPane() {
    // Page 0 is the prompt shown until a party is picked, page 1 the statement that pickParty
    // switches to.
    m_statementPane = new QStackedWidget;
    m_statementPane->setObjectName(QStringLiteral("outstandingStatementPane"));
    m_statementPane->addWidget(
        centredNote(QStringLiteral("outstandingPrompt"),
                    QStringLiteral("Select a party registry account to generate statement logs.")));

    auto* statement = new QWidget;
    auto* column = new QVBoxLayout(statement);
    column->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("outstandingPartyCard"));
    auto* cardRow = new QHBoxLayout(card);
    auto* who = new QVBoxLayout;
    // A long name takes a second line, then is cut with its tooltip, rather than push the figures
    // beside it out of the window.
    m_partyName = new ElidedLabel(QString());
    m_partyName->setObjectName(QStringLiteral("outstandingPartyName"));
    m_partyName->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    m_partyCaption = plainTextLabel(QStringLiteral("outstandingPartyCaption"), QString());
    m_partyCaption->setWordWrap(true);
    who->addWidget(m_partyName);
    who->addWidget(m_partyCaption);
    auto* net = new QVBoxLayout;
    net->addWidget(plainTextLabel(QString(), QStringLiteral("NET STATEMENT POSITION")), 0, Qt::AlignRight);
    m_position = plainTextLabel(QStringLiteral("outstandingPosition"), QString());
    net->addWidget(m_position, 0, Qt::AlignRight);
    auto* exportButton = new QPushButton(QStringLiteral("Export Statement"));
    exportButton->setObjectName(QStringLiteral("outstandingExportButton"));
    connect(exportButton, &QPushButton::clicked, this,
            &OutstandingStatementScreen::executePdfPrinterTaskRoutine);
    cardRow->addLayout(who, 1);
    cardRow->addLayout(net);
    cardRow->addWidget(exportButton);

    auto* bands = new QHBoxLayout;
    // The four bands follow the order of the AgingBucket fields that showStatement lists, so band
    // i always shows amounts[i].
    const std::pair<QString, QColor> specs[] = {{QStringLiteral("0 - 30 Days"), theme::kAccentBlue},
                                                {QStringLiteral("31 - 60 Days"), theme::kAccentOrange},
                                                {QStringLiteral("61 - 90 Days"), theme::kAmber},
                                                {QStringLiteral("Over 90 Days"), theme::kAccentRed}};
    for (int i = 0; i < 4; ++i) {
        bands->addWidget(buildAgingDashboardGridBox(specs[i].first, specs[i].second, m_bands[i]), 1);
        // Named after the call, since m_bands[i] is only set inside buildAgingDashboardGridBox.
        m_bands[i]->setObjectName(QStringLiteral("outstandingBand%1").arg(i));
    }

    m_statementModel = new PartyStatementModel(this);
    // Every date, number and amount whole: the heads take two lines and the pane claims the width
    // its columns need, the party list beside it giving way.
    auto* table = new StatementTable(QStringLiteral("outstandingStatementTable"), {});
    table->setModel(m_statementModel);
    wrapColumnHeads(table);
    auto* fit = new ColumnFit(table, -1);
    fit->setShares(kStatementShares);
    fit->claimLeastWidth(kLeastDescribingCharacters);
    // Page 0 is the spinner a fetch shows, page 1 the note for a party without lines, page 2 the
    // table; the addWidget order fixes these indices.
    m_tableBody = new QStackedWidget;
    auto* spinner = new Spinner(theme::kSlate);
    spinner->setObjectName(QStringLiteral("outstandingSpinner"));
    m_tableBody->addWidget(spinner);
    m_tableBody->addWidget(
        centredNote(QStringLiteral("outstandingNoLines"),
                    QStringLiteral("No transactional journal lines matching search criteria.")));
    m_tableBody->addWidget(table);

    column->addWidget(card);
    column->addLayout(bands);
    column->addWidget(m_tableBody, 1);
    m_statementPane->addWidget(statement);
    return m_statementPane;
}

// Reads the chart of accounts and the company profile, keeps the customer and supplier accounts in
// a RowSet with the same columns, and shows them. When a read throws, the model keeps whatever
// rows it had (none on the first load), and the body still switches by the visible count, so an
// empty registry shows its note.
void OutstandingStatementScreen::loadAvailableTradingParties() {
    m_isLoading = true;
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const sqlite::RowSet accounts = helper.getAllChartOfAccounts();
        // The company settings read here give the decimals and currency mark that the balance
        // column and every statement use.
        m_company = company::settingsOf(helper.getCompanyProfile());
        // Built with the accounts' own columns, so the copied rows keep their cells under the same
        // names that the model's columns and the filter keys look up.
        sqlite::RowSet parties(accounts.columns());
        for (const sqlite::RowView row : accounts) {
            const QString type = row.value(QStringLiteral("account_type")).toString();
            if (type != kCustomer && type != kSupplier)
                continue;
            QVariantList cells;
            for (qsizetype c = 0; c < row.size(); ++c)
                cells << row.at(c);
            parties.appendRow(cells);
        }
        m_partyRegistry = parties;
        m_registryModel->setRows(parties);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Outstanding Registry Load Error: ") + errors::consoleText(e));
    }
    m_isLoading = false;
    // Counted through the proxy after the new rows are set, so any filter text already typed
    // applies to them.
    m_registryBody->setCurrentIndex(visiblePartyCount() == 0 ? 0 : 1);
}

void OutstandingStatementScreen::filterLeftRegistrySearch(const QString& text) {
    // Surrounding spaces go and the text is lowered before it reaches the proxy, so "  Ab "
    // filters as "ab".
    m_visibleParties->setFilterText(text.trimmed().toLower());
    m_registryBody->setCurrentIndex(visiblePartyCount() == 0 ? 0 : 1);
}

int OutstandingStatementScreen::visiblePartyCount() const {
    return m_visibleParties->rowCount();
}

sqlite::RowView OutstandingStatementScreen::visibleParty(int row) const {
    return m_visibleParties->rowAt(row);
}

// Rows are counted in the filtered list, so row 0 is the first party the filter leaves. The code
// is read from its text with toLongLong, which gives 0 for text that is not a whole number.
void OutstandingStatementScreen::pickParty(int row) {
    if (row < 0 || row >= visiblePartyCount())
        return;
    const sqlite::RowView party = visibleParty(row);
    m_selectedPartyCode = party.value(QStringLiteral("code")).toString().toLongLong();
    m_selectedPartyName = textOr(party.value(QStringLiteral("name")), QStringLiteral("N/A"));
    // The type decides isSupplier and so the sense of every balance and the print title; a missing
    // type counts as a customer.
    m_selectedPartyType = textOr(party.value(QStringLiteral("account_type")), kCustomer);
    m_partyName->setText(m_selectedPartyName.toUpper());
    // The tooltip keeps the whole upper-cased name for when the label cuts it.
    m_partyName->setToolTip(m_partyName->text());
    m_partyCaption->setText(QStringLiteral("Account Code Segment: ") + QString::number(*m_selectedPartyCode) +
                            QStringLiteral(" | Account Class Mapping: ") + m_selectedPartyType);
    // The statement page shows before the fetch, whose first step puts the spinner on it.
    m_statementPane->setCurrentIndex(1);
    fetchLedgerStatementsForSelectedParty(*m_selectedPartyCode);
}

bool OutstandingStatementScreen::isSupplier() const {
    return m_selectedPartyType == kSupplier;
}

// Reads the party's journal lines and open bills at the company's decimals on the calling thread,
// then builds the statement. m_isLoading stays true from here until the rows are built, and stays
// true after a failed read.
void OutstandingStatementScreen::fetchLedgerStatementsForSelectedParty(qint64 code) {
    m_isLoading = true;
    m_tableBody->setCurrentIndex(0);
    QList<outstanding::StatementEntry> entries;
    QList<outstanding::OpenBillEntry> bills;
    try {
        OutstandingStore store(DatabaseHelper::instance().database());
        entries = store.statementEntries(code);
        bills = store.openBills(code, m_company.places);
    } catch (const std::exception& e) {
        // The spinner stays until another party is picked.
        platform::log(QStringLiteral("Outstanding Statement Load Error: ") + errors::consoleText(e));
        return;
    }
    rebuildLedgerStatementRows(entries, bills);
}

void OutstandingStatementScreen::rebuildLedgerStatementRows(const QList<outstanding::StatementEntry>& entries,
                                                            const QList<outstanding::OpenBillEntry>& bills) {
    // The ageing is measured against the clock's current time, so the same entries can fall into
    // other bands on a later day.
    outstanding::PartyStatement statement =
        outstanding::buildStatement(entries, bills, isSupplier(), m_company.places, platform::clock().now());
    m_statementRows = std::move(statement.rows);
    m_closingBalance = statement.closingBalance;
    m_agingBucket = statement.aging;
    // Loading is over once the members hold the new statement; showStatement only draws them.
    m_isLoading = false;
    showStatement();
}

// Hands the rows to the table model and fills the position and the bands; an empty statement shows
// the no-lines note instead of the table.
void OutstandingStatementScreen::showStatement() {
    m_statementModel->setStatement(m_statementRows, m_company.currencyMark, m_company.places, isSupplier());
    m_tableBody->setCurrentIndex(m_statementRows.isEmpty() ? 1 : 2);
    // The sign is judged in minor units at the company's decimals: the position is red only below
    // zero, green at zero or above.
    const bool below = money::toMinor(m_closingBalance, m_company.places) < 0;
    m_position->setText(
        outstanding::closingText(m_company.currencyMark, m_closingBalance, m_company.places, isSupplier()));
    m_position->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; color: %1;")
                                  .arg((below ? theme::kError : theme::kSuccess).name()));
    const double amounts[] = {m_agingBucket.days0To30, m_agingBucket.days31To60, m_agingBucket.days61To90,
                              m_agingBucket.daysOver90};
    for (int i = 0; i < 4; ++i) {
        // A band is dark only when its amount is above zero in minor units; with 2 decimals an
        // amount of 0.004 is 0 minor units and stays muted.
        const bool above = money::toMinor(amounts[i], m_company.places) > 0;
        m_bands[i]->setText(outstanding::bandText(m_company.currencyMark, amounts[i], m_company.places));
        m_bands[i]->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: %1;")
                                      .arg((above ? theme::kOnSurface : theme::kMutedText).name()));
    }
}

void OutstandingStatementScreen::executePdfPrinterTaskRoutine() {
    // Nothing is printed while there are no lines, as before any party's statement is built.
    if (m_statementRows.isEmpty())
        return;
    try {
        // The printed statement takes the upper-cased name, the closing text, the rows formatted
        // in the party's sense and a title chosen by the party type.
        PdfFinancialHelper::printOutstanding(
            m_selectedPartyName.toUpper(),
            outstanding::closingText(m_company.currencyMark, m_closingBalance, m_company.places,
                                     isSupplier()),
            outstanding::printRows(m_statementRows, m_company.currencyMark, m_company.places, isSupplier()),
            outstanding::printTitle(m_selectedPartyType));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Outstanding Statement Export Error: ") + errors::consoleText(e));
    }
}
