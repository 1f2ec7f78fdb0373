// The snapshot pane of the daily sales report.
#include "presentation/registers/daily_sales_report_snapshot.h"

#include "domain/daily_sales_report_rules.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These indices match the order in which the constructor inserts the prompt and the card page.
enum Page { PromptPage, CardPage };

// One label and value row of the card: the value bold at the right, monospaced on request.
QLabel* addSnapshotItemRow(QGridLayout* grid, const QString& label, const QString& name,
                           bool useMonospace = false) {
    // Each call appends its row below the rows already added, so the order of calls in the
    // constructor is the card's order from top to bottom.
    const int row = grid->rowCount();
    // All captions share one object name so one style rule colours them all. Each value gets its
    // own name, which is passed in.
    QLabel* caption = plainTextLabel(QStringLiteral("dailySnapshotCaption"), label);
    QLabel* value = plainTextLabel(name, QString());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setWordWrap(true);
    // Values can be selected with the mouse so the operator can copy a reference or an account.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The monospace font keeps the label's current point size. Bold is then applied whichever font
    // was chosen.
    QFont font = useMonospace ? monospaceFont(value->font().pointSizeF(), true) : value->font();
    font.setBold(true);
    value->setFont(font);
    // The caption is aligned to the top so that when a long value wraps onto several lines, its
    // caption stays level with the first line.
    grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(value, row, 1);
    return value;
}

} // namespace

// The pane starts on the prompt page until setDocument receives a document.
DailySalesSnapshotPane::DailySalesSnapshotPane(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("dailySnapshotPane"));

    auto* prompt = plainTextLabel(QStringLiteral("dailySnapshotPrompt"),
                                  QStringLiteral("Select an invoice entry to verify metadata tracks."));
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setWordWrap(true);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("dailySnapshotCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    QLabel* caption = plainTextLabel(QStringLiteral("dailySnapshotTitle"),
                                     QStringLiteral("INVENTORY SALES INVOICE SNAPSHOT"));
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("dailySnapshotDivider"));
    // A frame fixed at one pixel high becomes a horizontal rule, coloured by the
    // dailySnapshotDivider style rule.
    divider->setFixedHeight(1);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    // Only the value column stretches, so captions keep their natural width and values take the
    // rest.
    grid->setColumnStretch(1, 1);
    m_reference = addSnapshotItemRow(grid, QStringLiteral("Invoice Reference"),
                                     QStringLiteral("dailySnapshotReference"), true);
    m_dateTime = addSnapshotItemRow(grid, QStringLiteral("Document Date/Time"),
                                    QStringLiteral("dailySnapshotDateTime"));
    m_customer = addSnapshotItemRow(grid, QStringLiteral("Customer Name Head"),
                                    QStringLiteral("dailySnapshotCustomer"));
    m_account = addSnapshotItemRow(grid, QStringLiteral("Account Entity Identifier"),
                                   QStringLiteral("dailySnapshotAccount"));
    m_classification = addSnapshotItemRow(grid, QStringLiteral("Document Classification Group"),
                                          QStringLiteral("dailySnapshotClassification"));

    auto* foot = new QFrame;
    foot->setObjectName(QStringLiteral("dailySnapshotFoot"));
    auto* footRow = new QHBoxLayout(foot);
    footRow->setContentsMargins(14, 12, 14, 12);
    footRow->addWidget(
        plainTextLabel(QStringLiteral("dailySnapshotNetCaption"), QStringLiteral("INVOICE AMOUNT NET")));
    footRow->addStretch(1);
    m_amount = plainTextLabel(QStringLiteral("dailySnapshotAmount"), QString());
    // The net amount is drawn 1.3 times the label's default size; for example, 9 points becomes
    // 11.7.
    m_amount->setFont(monospaceFont(m_amount->font().pointSizeF() * 1.3, true));
    footRow->addWidget(m_amount);

    column->addWidget(caption);
    column->addWidget(divider);
    column->addLayout(grid);
    // The stretch pushes the amount foot to the bottom of the card when the card is taller than
    // its rows.
    column->addStretch(1);
    column->addWidget(foot);

    auto* cardPage = new QWidget;
    auto* cardColumn = new QVBoxLayout(cardPage);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->addWidget(card);
    // The stretch below the card keeps it at its natural height at the top, instead of filling the
    // whole pane.
    cardColumn->addStretch(1);

    insertWidget(PromptPage, prompt);
    insertWidget(CardPage, cardPage);
    setCurrentIndex(PromptPage);
}

void DailySalesSnapshotPane::setDocument(const std::optional<QVariantMap>& document,
                                         const money::Format& format) {
    // With no document the pane just shows the prompt. The labels keep their previous text, hidden
    // behind it.
    if (!document) {
        setCurrentIndex(PromptPage);
        return;
    }
    // All formatting is done by snapshotOf; the pane only copies the finished strings into the
    // labels.
    const daily_sales::SnapshotCard card = daily_sales::snapshotOf(*document, format);
    m_reference->setText(card.reference);
    m_dateTime->setText(card.dateTime);
    m_customer->setText(card.customer);
    m_account->setText(card.account);
    m_classification->setText(card.classification);
    m_amount->setText(card.amount);
    // The card page is shown only after every label has been filled, so it never appears with
    // stale text.
    setCurrentIndex(CardPage);
}
