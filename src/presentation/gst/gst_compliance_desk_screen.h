// The GST compliance desk: the current month's GSTR-1 list of outward documents and GSTR-3B
// summary of output tax against input credit, on two pages the operator swipes between; the
// GSTR-1 list goes to the console as a comma-separated listing and to the printer as a
// fixed-width report.
#pragma once

#include "data/report_types.h"
#include "domain/gst_return_texts.h"

#include <QDateTime>
#include <QWidget>

class QStackedWidget;
class Gstr1Panel;
class Gstr3bPanel;
class SwipePager;

class GstComplianceDeskScreen : public QWidget {
    Q_OBJECT
public:
    explicit GstComplianceDeskScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    const QDateTime& periodReferenceDate() const { return m_periodReferenceDate; }
    const QList<gst::Gstr1Row>& gstr1Rows() const { return m_gstr1Rows; }
    const Gstr3bSummary& gstr3bSummary() const { return m_gstr3bSummary; }
    SwipePager* tabController() const { return m_tabController; }

private:
    static QString reportTitle();
    void loadGstComplianceMetrics();
    void exportGstr1ToExcelSpreadsheet();
    void printGstr1Report();
    void sendReportToPrinter(const QString& report);

    SwipePager* m_tabController = nullptr;
    bool m_isLoading = true;
    QDateTime m_periodReferenceDate;
    QList<gst::Gstr1Row> m_gstr1Rows;
    Gstr3bSummary m_gstr3bSummary;
    company::Settings m_company; // as the last load read it

    QStackedWidget* m_body = nullptr;
    Gstr1Panel* m_gstr1Panel = nullptr;
    Gstr3bPanel* m_gstr3bPanel = nullptr;
};
