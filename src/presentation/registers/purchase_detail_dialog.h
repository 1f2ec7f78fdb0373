// The purchase register's detail dialog: a stored inward document's party, its lines with their
// line tax and the tax footer of its regime, with "REPRINT PURCHASE COPY" and "DISMISS".
#pragma once

#include "domain/register_rules.h"
#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

class PurchaseDetailDialog : public DialogFrame {
    Q_OBJECT
public:
    enum class Choice { Dismissed, Reprint };

    // Shows `detail` until it is closed; Reprint when the operator asked for the reprint.
    static Choice present(QWidget* parent, const registers::PurchaseDetail& detail);
    // Tests read back the details shown and answer with the choice.
    static DialogHook<registers::PurchaseDetail, Choice>& testHook();

    PurchaseDetailDialog(QWidget* parent, const registers::PurchaseDetail& detail);
};

// The modal indicator the reprint shows while it prints: a spinner that a click outside or
// Escape never closes; only the reprint closes it.
class ReprintIndicator : public QDialog {
    Q_OBJECT
public:
    explicit ReprintIndicator(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
