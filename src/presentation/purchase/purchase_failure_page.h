// The purchase entry's page for a load that failed: what went wrong and RETRY, which it reports.
#pragma once

#include <QWidget>

class QLabel;

class PurchaseFailurePage : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseFailurePage(QWidget* parent = nullptr);

    void showReason(const QString& text);

Q_SIGNALS:
    void retryClicked();

private:
    QLabel* m_reason;
};
