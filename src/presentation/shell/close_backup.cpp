// The backup on close.
#include "presentation/shell/close_backup.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "platform/platform.h"
#include "presentation/widgets/message_dialog.h"

namespace shell {

void backupOnClose(QWidget* parent) {
    try {
        // An empty result means no copy was made, and nothing is logged then.
        if (const std::optional<QString> name =
                DatabaseHelper::instance().backupOnClose(platform::clock().now()))
            platform::log(QStringLiteral("Backup cloned on close to: ") + *name);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Backup on close failed: ") + errors::consoleText(e));
        // The operator sees a Refusal's own message, or the exception's raw text otherwise.
        // Nothing is rethrown, so the close goes on.
        const auto* refusal = dynamic_cast<const Refusal*>(&e);
        const QString reason = refusal ? refusal->message() : QString::fromUtf8(e.what());
        MessageDialog::inform(parent,
                              {QStringLiteral("Velquor"),
                               QStringLiteral("The backup on close could not be made: %1. Velquor closes "
                                              "all the same; the book itself is as it was.")
                                   .arg(reason)});
    }
}

} // namespace shell
