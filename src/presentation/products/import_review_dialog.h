// The review of a parsed import file before anything is written: its four figures, every accepted
// line, the lines that stop the file from being posted, and the two answers "ABORT IMPORT" and
// "CONFIRM & POST LEDGER" (the second only for a file that can be posted). Neither Escape nor the
// window's close button ends it: the operator answers with one of the two buttons.
#pragma once

#include "domain/product_csv.h"
#include "presentation/products/product_texts.h"
#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"
#include "presentation/widgets/theme.h"

// What the review showed: its figures, how many lines its grid held, the lines it listed to be
// corrected, and whether it offered to post.
struct ImportReviewRequest {
    products::ImportFigures figures;
    int lines = 0;
    QStringList problems;
    bool confirmable = true;
    QString headerNote; // kHeaderNote when the sheet's first line was passed over as its header
};

class ImportReviewDialog : public DialogFrame {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("BULK INGESTION AUDIT GATEWAY");
    static inline const QString kConfirm = QStringLiteral("CONFIRM & POST LEDGER");
    static inline const QString kAbort = QStringLiteral("ABORT IMPORT");

    static inline const QString kHeaderNote = QStringLiteral("Line 1 was read as the sheet's header.");
    static inline const QString kProblemsCaption = QStringLiteral("LINES TO CORRECT BEFORE POSTING");
    static inline const QString kProblemsNote = QStringLiteral(
        "Correct these lines in the file and import it again: nothing can be posted until then.");

    // Shows the review over the window of `parent`, amounts in the company's `format`; true only
    // when the operator confirms a file that can be posted.
    static bool review(QWidget* parent, const products::CsvImport& import, const money::Format& format);
    // Tests answer true (confirm) or false (abort); unanswered, the review aborts.
    static DialogHook<ImportReviewRequest, bool>& testHook();

    ImportReviewDialog(QWidget* parent, const products::CsvImport& import, const money::Format& format);

public Q_SLOTS:
    // Escape and the window's close button arrive here; only the buttons answer.
    void reject() override {}

private:
    // One figure of the band: the label over the value, in a fixed-width bold face of `color`.
    static QWidget* buildModalSummaryStatTile(const QString& name, const QString& label, const QString& value,
                                              const QColor& color = theme::kNavy);
    QWidget* buildFigureBand(const products::ImportFigures& figures);
    QWidget* buildGrid(const products::CsvImport& import, const money::Format& format);
    QWidget* buildProblems(const QStringList& problems);
};
