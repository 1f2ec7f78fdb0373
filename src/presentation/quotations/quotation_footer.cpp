// The quotation desk's footer.
#include "presentation/quotations/quotation_footer.h"

#include "domain/quotation_rules.h"
#include "presentation/quotations/quotation_glyphs.h"
#include "presentation/quotations/quotation_style.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The value and mode labels start empty; showMode and showTotals fill them.
QuotationFooter::QuotationFooter(QWidget* parent)
    : QFrame(parent), m_subtotalValue(quoteLabel(QString(), "quoteFigure", QStringLiteral("subtotalValue"))),
      m_taxLabel(quoteLabel(QString(), "quoteFigureLabel", QStringLiteral("taxSplitLabel"))),
      m_taxValue(quoteLabel(QString(), "quoteFigure", QStringLiteral("taxValue"))),
      m_grandLabel(quoteLabel(QString(), "quoteFigureLabel", QStringLiteral("grandTotalLabel"))),
      m_grandValue(quoteLabel(QString(), "quoteFigure", QStringLiteral("grandTotalValue"))) {
    setObjectName(QStringLiteral("quoteFooter"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 14);
    grid->setVerticalSpacing(6);
    for (QLabel* value : {m_subtotalValue, m_taxValue, m_grandValue})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows 0 to 2 each pair a caption with its figure; the save button spans both columns in row
    // 3.
    grid->addWidget(quoteLabel(QStringLiteral("Sub Total Excl. Tax"), "quoteFigureLabel"), 0, 0);
    grid->addWidget(m_subtotalValue, 0, 1);
    grid->addWidget(m_taxLabel, 1, 0);
    grid->addWidget(m_taxValue, 1, 1);
    grid->addWidget(m_grandLabel, 2, 0);
    grid->addWidget(m_grandValue, 2, 1);
    grid->addWidget(buildSaveButton(), 3, 0, 1, 2);
}

QPushButton* QuotationFooter::buildSaveButton() {
    // In a button's text, "&&" shows a single "&"; a lone "&" would mark a shortcut letter
    // instead.
    m_save = new QPushButton(QStringLiteral("SAVE && PRINT QUOTE"));
    m_save->setObjectName(QStringLiteral("saveQuoteButton"));
    m_save->setIconSize({20, 20});
    m_save->setCursor(Qt::PointingHandCursor);
    connect(m_save, &QPushButton::clicked, this, &QuotationFooter::saveClicked);
    return m_save;
}

void QuotationFooter::showMode(const QString& taxRegime, bool editing) {
    // The regime is shown in brackets. For example, "GST" gives "Tax Component Split (GST)".
    m_taxLabel->setText(QStringLiteral("Tax Component Split (%1)").arg(taxRegime));
    m_grandLabel->setText(editing ? QStringLiteral("OVERWRITE TOTAL") : QStringLiteral("GRAND TOTAL"));
    // The icon follows the mode, as the grand total's label does.
    m_save->setIcon(saveIcon(editing));
}

void QuotationFooter::showTotals(double subtotal, double tax, double grand) {
    // The format is read at call time. Calling setMoney later does not reformat totals already
    // shown until showTotals runs again.
    m_subtotalValue->setText(quotations::moneyText(subtotal, m_money));
    m_taxValue->setText(quotations::moneyText(tax, m_money));
    m_grandValue->setText(quotations::moneyText(grand, m_money));
}
