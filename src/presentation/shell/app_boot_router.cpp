// Boot routing.
#include "presentation/shell/app_boot_router.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/shell/book_check_watch.h"
#include "presentation/shell/boot_error_page.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/message_dialog.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/tab_order.h"
#include "presentation/widgets/theme.h"

#include <QPointer>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

// The stacked layout is this widget's own layout, and the boot page is the first page added to it.
AppBootRouter::AppBootRouter(QWidget* parent) : QWidget(parent), m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("appBootRouter"));

    m_bootPage = new QWidget(this);
    m_bootPage->setObjectName(QStringLiteral("bootPage"));
    // Needed so a style sheet can paint the background of a plain QWidget.
    m_bootPage->setAttribute(Qt::WA_StyledBackground);
    auto* bootLayout = new QVBoxLayout(m_bootPage);
    auto* spinner = new Spinner(theme::kWhite, m_bootPage);
    spinner->setObjectName(QStringLiteral("bootSpinner"));
    bootLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(m_bootPage);

    m_stack->setCurrentWidget(m_bootPage);
    // Let the spinner page paint first; the read (and any creation or upgrade) follows.
    QTimer::singleShot(0, this, &AppBootRouter::resolveStartupRoute);
}

QWidget* AppBootRouter::content() const {
    return m_stack->currentWidget();
}

void AppBootRouter::resolveStartupRoute() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    try {
        // On success the loading flag clears; on a throw it stays true, because the route is never
        // shown.
        const bool hasProfile = helper.getCompanyProfile().has_value();
        m_hasCompanyProfile = hasProfile;
        m_isLoading = false;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Company profile read failed: ") + errors::consoleText(e));
        // The new-book offer is made only for a BookFault that says a new book may be offered; any
        // other exception gets the error page without it.
        const auto* fault = dynamic_cast<const BookFault*>(&e);
        showFailure(errors::operatorText(e), fault && fault->newBookOffered());
        return;
    }
    showRoute();
    // Told over the chosen screen, once it stands.
    if (const QString notice = helper.takeOpeningNotice(); !notice.isEmpty()) {
        platform::log(notice);
        // Queued for the next turn of the event loop, so the dialog opens over the screen just
        // shown rather than over the spinner.
        QTimer::singleShot(0, this, [this, notice] {
            MessageDialog::inform(this, {QStringLiteral("Velquor"), notice});
        });
    }
}

void AppBootRouter::showRoute() {
    // A new screen is made on each call and added to the stack alongside the boot and error pages.
    QWidget* screen = m_hasCompanyProfile ? static_cast<QWidget*>(new DashboardScreen(this))
                                          : static_cast<QWidget*>(new SetupScreen(this));
    m_stack->addWidget(screen);
    m_stack->setCurrentWidget(screen);
    // Ready for the keys, as a page the navigator opens is.
    tab_order::applyReadingOrder(screen);
    keyboard::focusFirstField(screen);
    // The watch outlives the router, which the setup wizard replaces by the dashboard.
    Navigator* navigator = Navigator::of(this);
    // Guarded pointers, because the callback can run after the router or the navigator is gone.
    QPointer<AppBootRouter> self(this);
    // When the router sits in a navigator, the watch is owned by the navigator and outlives the
    // router. A damaged book then replaces every page with an error page that has no retry (an
    // empty function). Without a navigator, the router's own error page is used.
    new BookCheckWatch(screen, navigator ? static_cast<QObject*>(navigator) : this,
                       [navigator = QPointer<Navigator>(navigator), self](const QString& fault) {
                           if (navigator) {
                               auto* page = new BootErrorPage(BootErrorPage::damagedHeading(), {});
                               page->setText(fault);
                               navigator->replaceAll(page);
                           } else if (self) {
                               self->showFailure(fault);
                           }
                       });
}

void AppBootRouter::startNewBook() {
    try {
        // The current time from the platform clock is passed with the request. A failure shows the
        // error without the new-book offer, so the button cannot loop on the same failure.
        DatabaseHelper::instance().setUnreadableBookAside(platform::clock().now());
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("The unreadable book could not be set aside: ") +
                      errors::consoleText(e));
        showFailure(errors::operatorText(e));
        return;
    }
    // Back to the spinner, and the read is queued so the spinner paints before the book is opened
    // again.
    m_stack->setCurrentWidget(m_bootPage);
    QTimer::singleShot(0, this, &AppBootRouter::resolveStartupRoute);
}

void AppBootRouter::showFailure(const QString& error, bool newBookOffered) {
    // The page is made the first time it is needed: a start that opens its book never shows it.
    if (!m_errorPage) {
        m_errorPage = new BootErrorPage(
            BootErrorPage::notOpenedHeading(),
            [this] {
                // Retry follows the same path as a new start: spinner first, then the read on the
                // next turn.
                m_stack->setCurrentWidget(m_bootPage);
                QTimer::singleShot(0, this, &AppBootRouter::resolveStartupRoute);
            },
            this);
        m_stack->addWidget(m_errorPage);
    }
    m_errorPage->setText(error);
    // Only the operator's click starts a new book: the file stays as it is until then.
    m_errorPage->offerNewBook(newBookOffered ? std::function<void()>([this] { startNewBook(); })
                                             : std::function<void()>());
    m_stack->setCurrentWidget(m_errorPage);
}
