// The preview of the GSTR-1 audit report: the fixed-width text in a scrollable box, CANCEL and
// PROCEED TO PRINT. It covers its window like a barrier: a click beside the card closes it as
// CANCEL does, and so does Escape.
#pragma once

#include "presentation/widgets/dialog_hook.h"

#include <QDialog>
#include <QPixmap>

class QFrame;
class QPlainTextEdit;

struct ReportPreviewRequest {
    QString title;
    QString report;
};

class GstReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the report over the window of `parent` and waits: true for PROCEED TO PRINT.
    static bool present(QWidget* parent, const QString& report);
    // Tests answer here: true proceeds, false (or no answer) cancels.
    static DialogHook<ReportPreviewRequest, bool>& testHook();

    GstReportPreviewDialog(QWidget* parent, const QString& report);
    QFrame* card() const { return m_card; }
    QPlainTextEdit* reportBox() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText(const QString& report, const QWidget* window);

    QPixmap m_behind; // the window under the barrier, as it looked when the dialog opened
    QFrame* m_card = nullptr;
    QPlainTextEdit* m_text = nullptr;
};
