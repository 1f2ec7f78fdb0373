// The fault dialog: the shared message dialog with the error mark beside its title.
#include "presentation/products/transaction_fault_dialog.h"

#include "presentation/products/product_glyphs.h"
#include "presentation/widgets/theme.h"

namespace {

// One request builds both the shown dialog and the test hook's record, so a test sees the same
// title, text and button that the user would.
MessageRequest faultRequest(const QString& text) {
    return {TransactionFaultDialog::kTitle, text, TransactionFaultDialog::kButton};
}

} // namespace

TransactionFaultDialog::TransactionFaultDialog(QWidget* parent, const QString& text)
    : MessageDialog(parent, faultRequest(text)) {
    setObjectName(QStringLiteral("transactionFaultDialog"));
    products::setDialogTitleGlyph(
        this, products::productGlyphPixmap(products::ProductGlyph::Error, theme::kError, 28));
}

void TransactionFaultDialog::report(QWidget* parent, const QString& text) {
    // While dialog_hooks is answering, the request goes to the test hook with an empty answer and
    // no dialog opens, so the call does not block.
    if (dialog_hooks::answering()) {
        testHook().take(faultRequest(text), {});
        return;
    }
    // The dialog lives on the stack; exec runs a local event loop until the button closes it.
    TransactionFaultDialog dialog(parent, text);
    dialog.exec();
}
