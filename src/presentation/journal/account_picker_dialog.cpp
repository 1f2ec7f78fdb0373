// The account picker.
#include "presentation/journal/account_picker_dialog.h"

#include "domain/voucher_rules.h"
#include "presentation/widgets/voucher_chrome.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// The title is also the key sent to the test hook in choose(), so the dialog and its tests build
// it in this one place and always get the same text.
QString AccountPickerDialog::titleFor(bool isDebit) {
    return isDebit ? QStringLiteral("Select Account to Debit (Funds Recipient)")
                   : QStringLiteral("Select Account to Credit (Funds Source)");
}

// The dialog keeps its own full copy of the chart in m_accounts and every search filters from that
// copy, so rows hidden by a narrow search come back when the search is widened again.
AccountPickerDialog::AccountPickerDialog(QWidget* parent, bool isDebit, sqlite::RowSet accounts,
                                         const money::Format& format)
    : DialogFrame(parent, QStringLiteral("accountPickerDialog"), titleFor(isDebit), QString()),
      m_accounts(std::move(accounts)), m_search(new QLineEdit), m_body(new QStackedWidget),
      m_empty(noteLabel(QStringLiteral("accountPickerEmpty"),
                        QStringLiteral("No matching ledger accounts found."))) {
    setMinimumSize(560, 520);
    setStyleSheet(voucherStyleSheet());
    // Debit tiles get a green "+" badge and credit tiles a red "−" badge, the same green and red
    // the audit slip uses for Dr and Cr.
    const QColor side = isDebit ? theme::kAccentGreen : theme::kAccentRed;
    const QString sign = isDebit ? QStringLiteral("+") : QStringLiteral("−");
    // The lambda captures side, sign and format by value, so tiles built after the constructor
    // returns still have them. An account with a null account_type shows GENERAL.
    m_model = new VoucherTileModel(
        [side, sign, format](const sqlite::RowView& row) {
            const QVariant type = row.value("account_type");
            return VoucherTile{.title = row.value("name").toString(),
                               .subtitle = type.isNull() ? QStringLiteral("GENERAL") : type.toString(),
                               .amount = vouchers::money(format, row.value("current_balance")),
                               .note = QStringLiteral("BALANCE"),
                               .noteAbove = true,
                               .badge = side,
                               .badgeText = sign};
        },
        this);

    m_search->setObjectName(QStringLiteral("accountPickerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search ledger by account name or parent group..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    // Each change to the search text runs the filter again over the whole chart.
    connect(m_search, &QLineEdit::textChanged, this, &AccountPickerDialog::filterAccounts);
    body()->addWidget(m_search);

    m_list = voucherTileList(QStringLiteral("accountPickerList"), m_model);
    m_list->setProperty("voucherTiles", true);
    // Both clicked and activated lead to pick(). If both fire for the same tile, pick() returns
    // early once m_chosen is set, so the account is chosen only once.
    connect(m_list, &QListView::clicked, this, &AccountPickerDialog::pick);
    connect(m_list, &QListView::activated, this, &AccountPickerDialog::pick);
    m_empty->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_list);
    m_body->addWidget(m_empty);
    body()->addWidget(m_body, 1);

    // With auto-default off, Enter in the search field does not press CLOSE.
    addButton(QStringLiteral("accountPickerClose"), QStringLiteral("CLOSE"), StyleRole::TextButton, Rejected)
        ->setAutoDefault(false);
    // An empty query matches every account. Running the filter once here fills the list, and sets
    // the stack to the list or the note, before the first keystroke.
    filterAccounts(QString());
    m_search->setFocus();
}

const sqlite::RowSet& AccountPickerDialog::listed() const {
    return m_model->rows();
}

void AccountPickerDialog::filterAccounts(const QString& text) {
    // The typed text is turned into a query once, and each row is then tested against it on its
    // name, account type and parent group.
    const QString query = vouchers::accountQuery(text);
    // The result uses the source's columns, so whole rows can be copied into it as flat runs of
    // cells.
    sqlite::RowSet shown(m_accounts.columns());
    for (const sqlite::RowView row : m_accounts) {
        if (vouchers::accountMatches(row.value("name"), row.value("account_type"), row.value("parent_header"),
                                     query))
            shown.appendRow(
                m_accounts.cells().mid(row.index() * m_accounts.columnCount(), m_accounts.columnCount()));
    }
    m_model->setRows(std::move(shown));
    // When nothing matches, the stack shows the "No matching" note instead of an empty list.
    m_body->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}

void AccountPickerDialog::pick(const QModelIndex& index) {
    // Invalid indexes are ignored, and once an account is chosen any later click or activation is
    // dropped, so accept() runs once.
    if (!index.isValid() || m_chosen)
        return;
    // The row is read from the model's filtered rows, not from m_accounts, because the view's
    // index counts only the rows now shown.
    m_chosen = m_model->rows().toMap(index.row());
    accept();
}

std::optional<QVariantMap> AccountPickerDialog::choose(QWidget* parent, bool isDebit,
                                                       const sqlite::RowSet& accounts,
                                                       const money::Format& format) {
    // In test mode no dialog is built. The hook gets the side and the title and answers with an
    // account code or with nothing. The first row with that code is returned. An unknown code, or
    // no answer, returns nothing, the same as dismissing the picker.
    if (dialog_hooks::answering()) {
        const std::optional<qint64> code = testHook().take({isDebit, titleFor(isDebit)}, std::nullopt);
        for (const sqlite::RowView row : accounts)
            if (code && row.value("code").toLongLong() == *code)
                return row.toMap();
        return std::nullopt;
    }
    AccountPickerDialog dialog(parent, isDebit, accounts, format);
    // exec() blocks until pick() accepts or CLOSE rejects. On reject, chosen() stays empty.
    dialog.exec();
    return dialog.chosen();
}

DialogHook<AccountPickRequest, std::optional<qint64>>& AccountPickerDialog::testHook() {
    // The function-local static gives one hook shared by every call. It is created on first use.
    static DialogHook<AccountPickRequest, std::optional<qint64>> hook;
    return hook;
}
