// The product master's fault dialog: an error mark, the title "TRANSACTION FAULT", what went
// wrong and one button "ACKNOWLEDGE". It answers through the shared message dialog's test hook.
#pragma once

#include "presentation/widgets/message_dialog.h"

class TransactionFaultDialog : public MessageDialog {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("TRANSACTION FAULT");
    static inline const QString kButton = QStringLiteral("ACKNOWLEDGE");

    // Shows `text` over the window of `parent` and waits until it is acknowledged.
    static void report(QWidget* parent, const QString& text);

    TransactionFaultDialog(QWidget* parent, const QString& text);
};
