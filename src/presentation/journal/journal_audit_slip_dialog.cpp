// The journal audit slip.
#include "presentation/journal/journal_audit_slip_dialog.h"

#include "domain/voucher_rules.h"
#include "presentation/widgets/voucher_chrome.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// One line of the slip: the label at the left, the value at the right, on a second line when
// long and cut after it.
QWidget* detailRow(const QString& name, const QString& label, const QString& value) {
    // The row has no parent until the caller adds it to a layout.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // The caption needs no object name. Only the value is named, by `name`, so it can be looked
    // up.
    QLabel* caption = captionLabel(QString(), label);
    line->addWidget(caption);
    // The value is an ElidedLabel, so text too long for the slip's width is cut rather than
    // widening the dialog. The tooltip set just below still holds the whole value.
    auto* shown = new ElidedLabel(value);
    shown->setObjectName(name);
    // What does not fit the slip's width on two lines is read whole under the pointer.
    shown->setToolTip(value);
    shown->setTextFormat(Qt::PlainText);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown->setStyleSheet(QStringLiteral("font-weight: 700;"));
    // Stretch 1 gives the value all the width the caption leaves, so the right alignment puts it
    // at the slip's right edge.
    line->addWidget(shown, 1);
    return row;
}

QWidget* entryLine(int index, const AuditSlipLine& slipLine) {
    auto* row = new QFrame;
    // Each entry line gets an object name with its position in the slip: auditSlipLine0,
    // auditSlipLine1 and so on.
    row->setObjectName(QStringLiteral("auditSlipLine%1").arg(index));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    // Debit lines show Dr in green and credit lines Cr in red. The fixed 28 px width keeps the
    // account names of both kinds lined up.
    auto* side = new QLabel(slipLine.debit ? QStringLiteral("Dr") : QStringLiteral("Cr"));
    side->setFixedWidth(28);
    side->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                            .arg((slipLine.debit ? theme::kAccentGreen : theme::kAccentRed).name()));
    line->addWidget(side);
    // The account name stretches and elides, and the amount keeps its natural width at the right.
    auto* account = new ElidedLabel(slipLine.account);
    account->setTextFormat(Qt::PlainText);
    line->addWidget(account, 1);
    auto* amount = new QLabel(slipLine.amount);
    amount->setStyleSheet(QStringLiteral("font-weight: 700;"));
    line->addWidget(amount);
    return row;
}

} // namespace

AuditSlip auditSlipFor(const QVariantMap& journal, const sqlite::RowSet& lines, const money::Format& format) {
    // voucher_number may be null. The slip then shows "#" and the row id, so id 42 gives "#42", as
    // the recent list's subtitle does.
    const QVariant number = journal.value(QStringLiteral("voucher_number"));
    const QVariant narration = journal.value(QStringLiteral("narration"));
    // postingDate keeps only the first ten characters of voucher_date and drops anything after
    // them. A null narration shows as "--".
    AuditSlip slip{
        .voucherNumber = number.isNull()
                             ? QStringLiteral("#") + journal.value(QStringLiteral("id")).toString()
                             : number.toString(),
        .postingDate = journal.value(QStringLiteral("voucher_date")).toString().left(10),
        .narration = narration.isNull() ? QStringLiteral("--") : narration.toString(),
        .lines = {},
    };
    for (const sqlite::RowView row : lines) {
        const QVariant name = row.value("account_name");
        // A line counts as a debit only when account_sign is exactly 1. Any other value counts as
        // a credit, including null, which toLongLong reads as 0. A null account_name shows as
        // "Unknown Account".
        slip.lines << AuditSlipLine{row.value("account_sign").toLongLong() == 1,
                                    name.isNull() ? QStringLiteral("Unknown Account") : name.toString(),
                                    vouchers::money(format, row.value("amount"))};
    }
    return slip;
}

JournalAuditSlipDialog::JournalAuditSlipDialog(QWidget* parent, const AuditSlip& slip)
    : DialogFrame(parent, QStringLiteral("journalAuditSlip"), kTitle, QString()),
      m_close(new QToolButton(this)) {
    setStyleSheet(voucherStyleSheet());
    setMinimumWidth(560);
    body()->addWidget(
        detailRow(QStringLiteral("auditSlipNumber"), QStringLiteral("Voucher Number:"), slip.voucherNumber));
    body()->addWidget(
        detailRow(QStringLiteral("auditSlipDate"), QStringLiteral("Posting Date:"), slip.postingDate));
    body()->addWidget(detailRow(QStringLiteral("auditSlipNarration"), QStringLiteral("Narration Remarks:"),
                                slip.narration));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kDivider.name()));
    body()->addWidget(divider);
    body()->addWidget(captionLabel(QStringLiteral("auditSlipBreakdown"),
                                   QStringLiteral("BALANCED DOUBLE ENTRY BREAKDOWN:")));
    // Entry lines are added in the order of the slip's lines, and each line's index becomes part
    // of its object name.
    for (int i = 0; i < slip.lines.size(); ++i)
        body()->addWidget(entryLine(i, slip.lines.at(i)));
    // DONE accepts and the ✕ rejects. present() does not read the result, so either one simply
    // closes the slip.
    addButton(QStringLiteral("auditSlipDone"), QStringLiteral("DONE"), StyleRole::TonalButton, Accepted);

    m_close->setObjectName(QStringLiteral("auditSlipClose"));
    m_close->setText(QStringLiteral("✕"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setAutoRaise(true);
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
}

void JournalAuditSlipDialog::resizeEvent(QResizeEvent* event) {
    // The base resize runs first so width() is final. The button is then sized to its text and
    // placed 14 px in from the right and 16 px down. In a 560 px dialog, a 24 px wide button has
    // its left edge at 560−24−14 = 522.
    DialogFrame::resizeEvent(event);
    m_close->adjustSize();
    m_close->move(width() - m_close->width() - 14, 16);
}

void JournalAuditSlipDialog::present(QWidget* parent, const AuditSlip& slip) {
    if (dialog_hooks::answering()) {
        // Under the test hook no dialog is shown. The slip is handed to the hook so tests can read
        // it back, and the monostate answer carries nothing.
        testHook().take(slip, std::monostate{});
        return;
    }
    JournalAuditSlipDialog dialog(parent, slip);
    dialog.exec();
}

DialogHook<AuditSlip, std::monostate>& JournalAuditSlipDialog::testHook() {
    // One static hook is shared by every call and created on first use.
    static DialogHook<AuditSlip, std::monostate> hook;
    return hook;
}
