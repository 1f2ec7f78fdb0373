// The MAINTENANCE tab: the warning sign, what the wipe erases, and its button.
#include "presentation/configuration/configuration_maintenance_tab.h"

#include "presentation/configuration/configuration_tab_parts.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace configuration {

MaintenanceTab::MaintenanceTab(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* column = tabColumn(this);
    column->addWidget(sectionHeading(QStringLiteral("SYSTEM MAINTENANCE OPERATIONS")));
    column->addWidget(buildWipeBox());
    column->addStretch(1);
}

// Builds the red-edged box. Each widget passes to the box through its layouts, so nothing here is
// deleted by hand. The button only emits wipeRequested; the confirmation and the wipe are left to
// whoever listens.
QWidget* MaintenanceTab::buildWipeBox() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("configWipeBox"));
    // The selector is keyed on the object name set just above. The border and the white background
    // therefore land on the box alone, not on the labels and the button inside it.
    box->setStyleSheet(QStringLiteral("#configWipeBox { border: 2px solid #B71C1C; border-radius: 10px;"
                                      " background: #FFFFFF; }"));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(18, 18, 18, 18);
    boxColumn->setSpacing(10);
    auto* sign = new QLabel;
    sign->setPixmap(glyphPixmap(Glyph::Warning, theme::kDanger, 32));
    sign->setAlignment(Qt::AlignCenter);
    sign->setFixedSize(56, 56);
    // A radius of half the 56-pixel fixed size (28) turns the square label into a circle behind
    // the 32-pixel glyph.
    sign->setStyleSheet(QStringLiteral("background: #FFEBEE; border-radius: 28px;"));
    auto* title = new QLabel(QStringLiteral("FACTORY DATA RESET / CLOSE COMPANY BOOKS"));
    setStyleRole(title, StyleRole::WarningTitle);
    title->setStyleSheet(QStringLiteral("color: #B71C1C; font-weight: bold;"));
    auto* text = new QLabel(QStringLiteral(
        "Completely erases all transaction logs, voucher records, active item stock balances, and ledger "
        "structures. This re-initializes the database system into a fresh installation state."));
    text->setWordWrap(true);
    // The doubled ampersand shows a single "&"; one alone would mark the next letter as a mnemonic
    // instead.
    auto* wipe = new QPushButton(QStringLiteral("WIPE && RE-INITIALIZE"));
    wipe->setObjectName(QStringLiteral("configWipeButton"));
    setStyleRole(wipe, StyleRole::DangerButton);
    connect(wipe, &QPushButton::clicked, this, &MaintenanceTab::wipeRequested);
    auto* head = new QHBoxLayout;
    head->addWidget(sign);
    head->addSpacing(12);
    head->addWidget(title, 1);
    boxColumn->addLayout(head);
    boxColumn->addWidget(text);
    // Stretch 0 and left alignment keep the button at its own width instead of spanning the box.
    boxColumn->addWidget(wipe, 0, Qt::AlignLeft);
    return box;
}

} // namespace configuration
