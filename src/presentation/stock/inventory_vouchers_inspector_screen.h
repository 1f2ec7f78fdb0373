// InventoryVouchersInspectorScreen: every stock document, newest first, in the company's currency;
// a document opens in a dialog with its stored lines and its tax summary.
#pragma once

#include "domain/company_settings.h"
#include "domain/money.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QTableView;
class RowSetModel;

class InventoryVouchersInspectorScreen : public QWidget {
    Q_OBJECT
public:
    explicit InventoryVouchersInspectorScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    const money::Format& moneyFormat() const { return m_money; }
    int voucherCount() const;
    // Opens the line dialog of the listed row `row`.
    void showItemInspectorPopup(int row);

private:
    void fetchUnifiedInventoryMasterLedger();
    void showSnack(const QString& message);

    RowSetModel* m_vouchers = nullptr;
    company::Settings m_company;
    money::Format m_money = m_company.moneyFormat();
    bool m_isLoading = true;
    QStackedWidget* m_body = nullptr;
    QTableView* m_view = nullptr;
};

// The line dialog of one document: a click outside or "Close Inspector" closes it.
class InventoryInspectorDialog : public QDialog {
    Q_OBJECT
public:
    // `listed` is the document's row of the list; the dialog reads the rest of it.
    InventoryInspectorDialog(QWidget* parent, const QVariantMap& listed, const money::Format& format);
};
