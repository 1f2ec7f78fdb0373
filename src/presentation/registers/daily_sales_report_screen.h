// DailySalesReportScreen: the outward stock documents of a period of whole days (today when it
// opens), split into the cash, bank / UPI and credit channels with their counts and totals, and
// a snapshot card of the document picked.
#pragma once

#include "domain/company_settings.h"
#include "domain/daily_sales_report_rules.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class DailySalesHeaderStrip;
class DailySalesList;
class DailySalesSnapshotPane;
class QStackedWidget;

class DailySalesReportScreen : public QWidget {
    Q_OBJECT
public:
    explicit DailySalesReportScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    QDateTime fromDate() const { return m_fromDate; }
    QDateTime toDate() const { return m_toDate; }
    const daily_sales::ChannelSplit& channels() const { return m_channels; }
    const std::optional<QVariantMap>& selectedDocument() const { return m_selectedDocument; }
    QString currencySymbol() const { return m_company.currencyMark; }

private:
    void loadInventorySalesReport();
    void pickDateBounds(bool isFrom);
    void selectDocument(const QVariantMap& document);
    void showState();

    bool m_isLoading = true;
    QDateTime m_fromDate;
    QDateTime m_toDate;
    daily_sales::ChannelSplit m_channels;
    std::optional<QVariantMap> m_selectedDocument;
    company::Settings m_company;

    DailySalesHeaderStrip* m_strip = nullptr;
    QStackedWidget* m_body = nullptr;
    DailySalesList* m_list = nullptr;
    DailySalesSnapshotPane* m_snapshot = nullptr;
};
