// The bulk import's long steps off the window's thread: the sheet's reading and its posting each
// run on a thread of their own while this dialog shows how far they are, and its Cancel stops
// them where they stand (a posting stopped is rolled back whole). The window keeps painting and
// answering throughout; the dialog, modal, keeps the operator from starting anything else.
#pragma once

#include "domain/product_csv.h"

#include <QDialog>

#include <functional>
#include <thread>

class QLabel;
class QProgressBar;

class ImportProgressDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString kReadingText = QStringLiteral("Reading the sheet…");
    static inline const QString kPostingText = QStringLiteral("Posting the sheet's products…");
    static inline const QString kCancelText = QStringLiteral("CANCEL");

    // Runs `work` on a thread of its own, handing it the progress to tell (which throws
    // products::ImportCancelled once the operator has cancelled), and shows `text` with its progress
    // until it ends. True when it ran to its end, false when it was cancelled; rethrows what else
    // it threw.
    static bool run(QWidget* parent, const QString& text,
                    const std::function<void(const products::ReadProgress& progress)>& work);

    // Tests: called on the window's thread each time the dialog shows a new step of the work.
    using StepHook = std::function<void(ImportProgressDialog& dialog, qint64 done, qint64 total)>;
    // With `lockstep` (tests only) the work waits at each step it tells until the dialog has shown
    // it, so that every step reaches the hook whatever the machine's speed.
    static void setStepHook(StepHook hook, bool lockstep = false);

    // The thread the work told its last step from.
    std::thread::id workThread() const;
    // As the Cancel button does.
    void cancel();

public Q_SLOTS:
    // Escape and the window's close button cancel.
    void reject() override { cancel(); }

private:
    struct Shared;
    ImportProgressDialog(QWidget* parent, const QString& text, std::shared_ptr<Shared> shared);
    void showStep();

    std::shared_ptr<Shared> m_shared;
    QProgressBar* m_bar = nullptr;
    QLabel* m_text = nullptr;
    qint64 m_shownDone = -1;
};
