// The journal voucher screen: its load, the account picker, the checks and the posting, and the
// audit slip of a past entry.
#include "presentation/journal/journal_voucher_screen.h"

#include "domain/money.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/posting_moments.h"
#include "data/stores/journal_store.h"
#include "domain/document_moment.h"
#include "domain/voucher_rules.h"
#include "platform/platform.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/journal_audit_slip_dialog.h"
#include "presentation/journal/journal_entry_form.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/voucher_chrome.h"
#include "presentation/widgets/voucher_glyphs.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

// m_voucherDate starts at the platform clock's current time. Its date part is what the date field
// shows until a day is picked.
JournalVoucherScreen::JournalVoucherScreen(QWidget* parent)
    : QWidget(parent), m_voucherDate(platform::clock().now()) {
    setObjectName(QStringLiteral("journalScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(voucherStyleSheet());

    auto* header = new PageHeader(QStringLiteral("UNIVERSAL JOURNAL REGISTER"));
    auto* book = new QLabel;
    book->setPixmap(voucherIcon(VoucherGlyph::Book, theme::kWhite).pixmap(22, 22));
    header->addLeading(book);

    // The tile lambda calls moneyFormat() each time it builds a tile, so amounts follow the
    // company settings from the latest load. An empty narration shows "Adjustment Allocation", and
    // a null number shows "#" and the id.
    m_recentModel = new VoucherTileModel(
        [this](const sqlite::RowView& row) {
            const QString narration = row.value("narration").toString();
            const QVariant number = row.value("voucher_number");
            return VoucherTile{
                .title = narration.isEmpty() ? QStringLiteral("Adjustment Allocation") : narration,
                .subtitle =
                    number.isNull() ? QStringLiteral("#") + row.value("id").toString() : number.toString(),
                .amount = vouchers::money(moneyFormat(), row.value("voucher_total")),
            };
        },
        this);
    m_recentPane =
        new VoucherListPane(QStringLiteral("journalRecent"), QStringLiteral("RECENT JOURNAL ENTRIES"),
                            QStringLiteral("No journal records found."), m_recentModel);
    // rowOpened passes the index of the opened tile, which the slip handler checks against the
    // model's rows.
    connect(m_recentPane, &VoucherListPane::rowOpened, this,
            &JournalVoucherScreen::showPastJournalDetailedSlipPopup);

    m_form = new JournalEntryForm;
    // Activating the date field opens the date picker instead of editing its text.
    openOnActivation(m_form->dateField(), [this] { selectVoucherDate(); });
    connect(m_form->debitButton(), &QPushButton::clicked, this,
            [this] { openSearchableChartOfAccountsDialog(true); });
    connect(m_form->creditButton(), &QPushButton::clicked, this,
            [this] { openSearchableChartOfAccountsDialog(false); });
    connect(m_form->saveButton(), &QPushButton::clicked, this,
            &JournalVoucherScreen::submitJournalVoucherTransaction);
    // The amount starts at "0.00". The load redisplays it at the company's decimal places only if
    // it still holds exactly that text.
    m_form->amountField()->setText(QStringLiteral("0.00"));

    m_body = layOutPage(this, header, voucherPanes(QStringLiteral("journalContent"), m_recentPane, m_form),
                        QStringLiteral("journal"));
    setFocusProxy(m_form->debitButton());

    // showState runs once before the load, so the form shows its starting values. The load calls
    // it again when it ends, whether it succeeds or fails.
    showState();
    loadJournalCoreDependencies();
    PageKeys::attach(this, {.save = m_form->saveButton(), .first = m_form->debitButton()});
}

const sqlite::RowSet& JournalVoucherScreen::recentJournals() const {
    return m_recentModel->rows();
}

// m_isLoading is true exactly while the spinner page is shown.
void JournalVoucherScreen::setBusy(bool busy) {
    m_isLoading = busy;
    m_body->setCurrentIndex(busy ? kSpinnerPage : kContentPage);
}

void JournalVoucherScreen::loadJournalCoreDependencies() {
    // The spinner covers the load. If any step throws, the values already read stay in place, the
    // screen returns to its content, and the error goes to both the log and a snackbar.
    setBusy(true);
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        JournalStore store(helper.database());
        m_company = company::settingsOf(helper.getCompanyProfile());
        m_form->setMoneyPlaces(m_company.places);
        // A field still at the zero it was reset to shows it at the company's places.
        if (m_form->amountField()->text() == QStringLiteral("0.00"))
            m_form->amountField()->setText(money::figure(0.0, m_company.places));
        m_voucherNumberPreview = store.previewNumber();
        m_allAccounts = helper.getAllChartOfAccounts();
        m_recentModel->setRows(store.recentJournals());
        setBusy(false);
    } catch (const std::exception& e) {
        setBusy(false);
        platform::log(QStringLiteral("Database Load Error: ") + errors::consoleText(e));
        showSnackbar(QStringLiteral("Database Load Error: ") + errors::operatorText(e), theme::kNoticeError);
    }
    showState();
}

void JournalVoucherScreen::showState() {
    m_form->dateField()->setText(m_voucherDate.date().toString(QStringLiteral("dd-MM-yyyy")));
    m_form->sequenceField()->setText(m_voucherNumberPreview);
    m_form->amountField()->setPrefix(m_company.currencyMark + QLatin1Char(' '));
    m_form->debitButton()->setText(m_selectedDebitName);
    m_form->creditButton()->setText(m_selectedCreditName);
    m_recentPane->showRowsOrEmpty();
}

void JournalVoucherScreen::openSearchableChartOfAccountsDialog(bool isDebit) {
    const std::optional<QVariantMap> row =
        AccountPickerDialog::choose(this, isDebit, m_allAccounts, moneyFormat());
    if (!row)
        return;
    // The code is read through toString and then toLongLong, so it parses whether it is stored as
    // text or as a number. Text that is not a number gives 0.
    const qint64 code = row->value(QStringLiteral("code")).toString().toLongLong();
    const QString name = row->value(QStringLiteral("name")).toString();
    if (isDebit) {
        m_selectedDebitCode = code;
        m_selectedDebitName = name;
    } else {
        m_selectedCreditCode = code;
        m_selectedCreditName = name;
    }
    showState();
    // After the credit side is picked, focus moves to the amount with its text selected, ready to
    // be typed over.
    if (!isDebit) {
        // Ready to be typed over, whether or not the window is active again yet.
        m_form->amountField()->lineEdit()->setFocus(Qt::OtherFocusReason);
        m_form->amountField()->lineEdit()->selectAll();
    }
}

void JournalVoucherScreen::selectVoucherDate() {
    // The picker opens on the current voucher day, within the fixed first and last days given
    // here. Dismissing it changes nothing.
    const std::optional<QDate> day = DatePickerDialog::pick(this, {.title = QStringLiteral("Voucher Date"),
                                                                   .first = QDate(2000, 1, 1),
                                                                   .last = QDate(2101, 1, 1),
                                                                   .initial = m_voucherDate.date()});
    if (!day)
        return;
    m_voucherDate.setDate(*day);
    // m_dayPicked tells PostingMoments::momentNow that the day was chosen by hand. resetEntry
    // clears it again.
    m_dayPicked = true;
    showState();
}

void JournalVoucherScreen::submitJournalVoucherTransaction() {
    // One posting at a time: a second press, or an Enter queued behind the first, is dropped.
    if (m_isPosting)
        return;
    // The checks run in order: the amount field's own check, both sides chosen, the two sides
    // different, and a positive amount. The first one that fails stops the posting.
    if (!m_form->amountField()->validate())
        return;
    if (!m_selectedDebitCode || !m_selectedCreditCode)
        return showSnackbar(
            QStringLiteral("Please select both Debit and Credit accounts to balance the journal entry."),
            theme::kAmber);
    // Choosing the same account code for debit and credit is refused with a warning.
    if (*m_selectedDebitCode == *m_selectedCreditCode)
        return showSnackbar(
            QStringLiteral("Debit and Credit sides cannot map to the identical chart account code."),
            theme::kNoticeWarning);
    // positiveAmount returns nothing for an amount it cannot accept at the company's places. The
    // posting then stops with no further message from here.
    const std::optional<double> amount =
        vouchers::positiveAmount(m_form->amountField()->text(), m_company.places);
    if (!amount)
        return;

    // From here the posting flag is set and save is disabled, until reopenPostingLater's timer
    // runs on both the success path and the failure path.
    m_isPosting = true;
    m_form->saveButton()->setEnabled(false);
    setBusy(true);
    QString number;
    try {
        DatabaseHelper& books = DatabaseHelper::instance();
        const QDateTime moment =
            PostingMoments(books.database()).momentNow(m_voucherDate.date(), m_dayPicked);
        // post() returns the new voucher number, which the success message shows.
        number = JournalStore(books.database())
                     .post({.debitCode = *m_selectedDebitCode,
                            .creditCode = *m_selectedCreditCode,
                            .amount = *amount,
                            .narration = vouchers::journalNarration(m_form->narrationField()->text()),
                            .voucherDate = moments::storedText(moment)});
    } catch (const std::exception& e) {
        // On failure the entry fields, the chosen sides and the date are kept, so the same entry
        // can be tried again.
        setBusy(false);
        platform::log(QStringLiteral("Voucher execution anomaly encountered: ") + errors::consoleText(e));
        showSnackbar(QStringLiteral("Voucher execution anomaly encountered: ") + errors::operatorText(e),
                     theme::kNoticeError);
        reopenPostingLater();
        return;
    }
    showSnackbar(QStringLiteral("Journal entry ") + number + QStringLiteral(" generated and saved cleanly!"),
                 theme::kNoticeInfo);
    // On success the entry is cleared, then the load fetches the next number preview and the
    // refreshed recent list.
    resetEntry();
    loadJournalCoreDependencies();
    reopenPostingLater();
}

void JournalVoucherScreen::reopenPostingLater() {
    // The zero-delay timer clears the posting flag only after events already queued have been
    // handled, so a repeated press or Enter waiting behind the posting is dropped by the
    // m_isPosting check.
    QTimer::singleShot(0, this, [this] {
        m_isPosting = false;
        m_form->saveButton()->setEnabled(true);
    });
}

void JournalVoucherScreen::resetEntry() {
    // The entry goes back to its starting state: amount "0.00", empty narration, both sides unset
    // with their placeholder names, and the clock's current time with no hand-picked day.
    m_form->amountField()->setText(QStringLiteral("0.00"));
    m_form->amountField()->clearError();
    m_form->narrationField()->setText(QString());
    m_selectedDebitCode.reset();
    m_selectedDebitName = kDebitPlaceholder;
    m_selectedCreditCode.reset();
    m_selectedCreditName = kCreditPlaceholder;
    m_voucherDate = platform::clock().now();
    m_dayPicked = false;
    showState();
}

void JournalVoucherScreen::showPastJournalDetailedSlipPopup(int row) {
    // Out-of-range rows are ignored, so a stale index from the list pane opens nothing.
    if (row < 0 || row >= m_recentModel->rowCount())
        return;
    const QVariantMap journal = m_recentModel->rows().toMap(row);
    sqlite::RowSet lines;
    try {
        // The slip lines are fetched by the journal's id. If fetching fails, it is only logged and
        // no slip is shown.
        lines = JournalStore(DatabaseHelper::instance().database())
                    .auditSlip(journal.value(QStringLiteral("id")).toLongLong());
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Journal audit slip failure: ") + errors::consoleText(e));
        return;
    }
    // The slip is built from the recent-list row and its lines in the current money format, then
    // shown until closed.
    JournalAuditSlipDialog::present(this, auditSlipFor(journal, lines, moneyFormat()));
}

void JournalVoucherScreen::showSnackbar(const QString& message, const QColor& colour) {
    SnackBar::showMessage(this, message, colour);
}
