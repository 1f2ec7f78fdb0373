// The import's progress dialog and the thread of its work.
#include "presentation/products/import_progress_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

// How often the dialog looks at the work's progress: often enough to move smoothly, seldom
// enough to cost the window nothing.
constexpr int kLookMs = 40;

ImportProgressDialog::StepHook& stepHook() {
    static ImportProgressDialog::StepHook hook;
    return hook;
}

bool& lockstep() {
    static bool on = false;
    return on;
}

} // namespace

// What the work's thread and the window's share: the figures the work tells, the operator's
// cancel, and how the work ended.
struct ImportProgressDialog::Shared {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> stopped{false}; // the work ended at the cancel, keeping nothing
    std::atomic<bool> finished{false};
    std::exception_ptr failure;
    // Lockstep: the last step the dialog has shown, and the work waiting for it.
    bool lockstep = false;
    std::mutex lock;
    std::condition_variable shown;
    qint64 shownDone = -1;
    std::thread::id teller; // the thread that told the last step, under `lock`

    void tell(qint64 doneNow, qint64 totalNow) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            teller = std::this_thread::get_id();
        }
        total = totalNow;
        done = doneNow;
        if (lockstep) {
            std::unique_lock<std::mutex> hold(lock);
            shown.wait(hold, [&] { return shownDone == doneNow || cancelled; });
        }
        if (cancelled)
            throw products::ImportCancelled();
    }
    void acknowledge(qint64 doneNow) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            shownDone = doneNow;
        }
        shown.notify_all();
    }
};

ImportProgressDialog::ImportProgressDialog(QWidget* parent, const QString& text,
                                           std::shared_ptr<Shared> shared)
    : QDialog(parent), m_shared(std::move(shared)) {
    setObjectName(QStringLiteral("importProgressDialog"));
    setWindowTitle(QStringLiteral("CSV BULK IMPORT"));
    setModal(true);
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    m_text = new QLabel(text);
    m_text->setObjectName(QStringLiteral("importProgressText"));
    column->addWidget(m_text);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("importProgressBar"));
    m_bar->setRange(0, 1000);
    m_bar->setValue(0);
    column->addWidget(m_bar);
    auto* cancelButton = new QPushButton(kCancelText);
    cancelButton->setObjectName(QStringLiteral("importCancelButton"));
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &ImportProgressDialog::cancel);
    column->addWidget(cancelButton, 0, Qt::AlignRight);

    auto* look = new QTimer(this);
    look->setInterval(kLookMs);
    connect(look, &QTimer::timeout, this, [this] {
        showStep();
        if (m_shared->finished)
            done(m_shared->stopped ? Rejected : Accepted);
    });
    look->start();
}

void ImportProgressDialog::cancel() {
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->cancelled = true;
    }
    m_shared->shown.notify_all();
    m_text->setText(QStringLiteral("Cancelling…"));
}

void ImportProgressDialog::showStep() {
    const qint64 done = m_shared->done;
    const qint64 total = m_shared->total;
    if (done == m_shownDone)
        return;
    m_shownDone = done;
    m_bar->setValue(total > 0 ? int(std::min<qint64>(1000, done * 1000 / total)) : 0);
    if (stepHook())
        stepHook()(*this, done, total);
    m_shared->acknowledge(done);
}

std::thread::id ImportProgressDialog::workThread() const {
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    return m_shared->teller;
}

bool ImportProgressDialog::run(QWidget* parent, const QString& text,
                               const std::function<void(const products::ReadProgress& progress)>& work) {
    auto shared = std::make_shared<Shared>();
    shared->lockstep = lockstep() && bool(stepHook());
    ImportProgressDialog dialog(parent, text, shared);
    const products::ReadProgress progress = [shared](qint64 done, qint64 total) {
        shared->tell(done, total);
    };
    std::thread worker([shared, progress, &work] {
        try {
            work(progress);
        } catch (const products::ImportCancelled&) {
            shared->stopped = true;
        } catch (...) {
            shared->failure = std::current_exception();
        }
        shared->finished = true;
    });
    dialog.exec();
    // The dialog ends only once the work has: the join waits for nothing.
    worker.join();
    if (shared->failure)
        std::rethrow_exception(shared->failure);
    return !shared->stopped;
}

void ImportProgressDialog::setStepHook(StepHook hook, bool inLockstep) {
    stepHook() = std::move(hook);
    lockstep() = inLockstep;
}
