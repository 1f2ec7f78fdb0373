// InventoryAuditScreen: every stock document, newest first, searched in memory by number or
// party; the selected one's lines, narration, stored taxes and total.
#pragma once

#include "domain/company_settings.h"

#include <QWidget>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QStackedWidget;
class QTableView;
class QVBoxLayout;
class RowRuleProxy;
class RowSetModel;

class InventoryAuditScreen : public QWidget {
    Q_OBJECT
public:
    explicit InventoryAuditScreen(QWidget* parent = nullptr);

    std::optional<qint64> selectedVoucherId() const { return m_selectedVoucherId; }
    double grossSubtotal() const { return m_grossSubtotal; }
    int listedCount() const;

private:
    // The constructor's steps: the two models, the top bar, the documents' pane, the document's.
    void buildModels();
    QFrame* buildTopBar();
    void buildListPane();
    void buildDetailPane();

    void refreshHeaders();
    void onHeaderSelected(int listedRow);
    void applySearch();
    void showFooter();
    // The amount in the company's form.
    QString amountText(double amount) const;
    void addTaxMetricRow(const QString& caption, double amount, const QColor& valueColor, bool large = false);

    RowSetModel* m_headers = nullptr;
    RowRuleProxy* m_listed = nullptr;
    RowSetModel* m_lines = nullptr;

    std::optional<qint64> m_selectedVoucherId;
    QString m_selectedVoucherNumber;
    QString m_selectedVoucherType;
    QString m_selectedNarration;
    double m_grossSubtotal = 0.0;
    double m_cgstAmount = 0.0;
    double m_sgstAmount = 0.0;
    double m_igstAmount = 0.0;
    double m_vatAmount = 0.0;
    double m_documentTotal = 0.0;
    company::Settings m_company;
    QString m_searchText;
    // Restarted by every key: the list is searched once typing pauses.
    QTimer* m_searchPause = nullptr;

    QStackedWidget* m_listPane = nullptr;
    QStackedWidget* m_listBody = nullptr;
    QLabel* m_listError = nullptr;
    QLabel* m_band = nullptr;
    QLabel* m_badge = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_headerView = nullptr;
    QStackedWidget* m_detailPane = nullptr;
    QLabel* m_detailError = nullptr;
    QLabel* m_profile = nullptr;
    QLabel* m_kind = nullptr;
    QLabel* m_narration = nullptr;
    QStackedWidget* m_linesBody = nullptr;
    QVBoxLayout* m_footer = nullptr;
};
