// The audit slip of one journal entry: its number, date and narration, and each of its lines as
// Dr or Cr with the account and the amount.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/money.h"
#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <variant>

class QToolButton;

struct AuditSlipLine {
    bool debit = true;
    QString account;
    QString amount;
};

struct AuditSlip {
    QString voucherNumber;
    QString postingDate;
    QString narration;
    QList<AuditSlipLine> lines;
};

// The slip of the recent-list row `journal` over its `lines` (audit-slip rows).
AuditSlip auditSlipFor(const QVariantMap& journal, const sqlite::RowSet& lines, const money::Format& format);

class JournalAuditSlipDialog : public DialogFrame {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("JOURNAL ENTRY AUDIT SLIP");

    // Shows the slip over the window of `parent` until it is closed.
    static void present(QWidget* parent, const AuditSlip& slip);
    // The slip takes no answer; tests read back what was shown.
    static DialogHook<AuditSlip, std::monostate>& testHook();

    JournalAuditSlipDialog(QWidget* parent, const AuditSlip& slip);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_close;
};
