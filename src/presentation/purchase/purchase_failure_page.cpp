// The purchase entry's failure page.
#include "presentation/purchase/purchase_failure_page.h"

#include "presentation/widgets/page_chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The stretches above and below centre the heading, the reason and RETRY vertically.
PurchaseFailurePage::PurchaseFailurePage(QWidget* parent)
    : QWidget(parent), m_reason(plainTextLabel(QStringLiteral("purchaseFailureText"), QString())) {
    setObjectName(QStringLiteral("purchaseFailurePage"));
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    QLabel* heading = plainTextLabel(QStringLiteral("purchaseFailureHeading"),
                                     QStringLiteral("The purchase entry could not be loaded."));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    m_reason->setAlignment(Qt::AlignCenter);
    // Word wrap lets a long error text break within the page width instead of widening the page.
    m_reason->setWordWrap(true);
    column->addWidget(m_reason);
    auto* retry = new QPushButton(QStringLiteral("RETRY"));
    retry->setObjectName(QStringLiteral("purchaseRetryButton"));
    column->addWidget(retry, 0, Qt::AlignCenter);
    column->addStretch(1);
    // RETRY is only forwarded; reloading is left to whoever listens.
    connect(retry, &QPushButton::clicked, this, &PurchaseFailurePage::retryClicked);
}

// The reason starts empty and is replaced on each call.
void PurchaseFailurePage::showReason(const QString& text) {
    m_reason->setText(text);
}
