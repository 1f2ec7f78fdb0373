// The four tab pages of the configuration screen, the top bar with its tabs, and the printer
// field's fade.
#include "presentation/configuration/configuration_screen.h"

#include "domain/number_readers.h"

#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/switch.h"
#include "presentation/widgets/theme.h"

#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using configuration::kDirectMode;
using configuration::kPreviewMode;

namespace {

// The same two fade values as the printing tab: 0.4 opacity while the printer field is unused, and
// 200 milliseconds for the fade.
constexpr double kFadedOpacity = 0.4;
constexpr int kFadeMs = 200;

// Plain text, so a heading shows exactly as written and is never read as rich text.
QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setStyleRole(label, StyleRole::SectionHeading);
    return label;
}

// Returns the page widget and hands its new column back through the reference. Callers declare the
// column null and fill it only after this call.
QWidget* page(QVBoxLayout*& column) {
    auto* w = new QWidget;
    column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    return w;
}

// Both sides get stretch 1, so they split the row evenly, 16 pixels apart.
QHBoxLayout* sideBySide(QWidget* left, QWidget* right) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    return row;
}

void useMonospace(FormField* field) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(field->lineEdit()->font().pointSizeF());
    field->lineEdit()->setFont(font);
}

// A horizontal line frame; the stylesheet's color sets the colour the line is drawn in.
QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E6E8EC;"));
    return line;
}

} // namespace

QWidget* ConfigurationScreen::buildTopBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("configurationTopBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(
        topBarStyleSheet(QStringLiteral("configuration")) +
        QStringLiteral(
            "#configurationTabs::tab { color: #C3D0E8; background: transparent; padding: 10px 22px;"
            " font-weight: bold; border-bottom: 3px solid transparent; }"
            "#configurationTabs::tab:selected { color: white; border-bottom: 3px solid #FFC107; }"));
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(16, 10, 16, 0);
    column->setSpacing(6);

    auto* row = new QHBoxLayout;
    QPushButton* back =
        addWayBack(row, QStringLiteral("configuration"), QStringLiteral("CONFIGURATION SETTINGS"));
    // Here the way back pops the page at once, without asking about typed settings.
    connect(back, &QPushButton::clicked, this, &ConfigurationScreen::closePage);
    column->addLayout(row);

    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("configurationTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setIconSize({18, 18});
    m_tabs->addTab(glyphIcon(Glyph::Storefront, theme::kBrandText, 18), QStringLiteral("COMPANY"));
    m_tabs->addTab(glyphIcon(Glyph::LongReceipt, theme::kBrandText, 18), QStringLiteral("PRINTING"));
    m_tabs->addTab(glyphIcon(Glyph::FactCheck, theme::kBrandText, 18), QStringLiteral("BACKUPS"));
    m_tabs->addTab(glyphIcon(Glyph::SettingsApplications, theme::kBrandText, 18),
                   QStringLiteral("MAINTENANCE"));
    // Tab index i shows page i of m_pages, so the addTab order must match the order the pages are
    // added to m_pages.
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    column->addWidget(m_tabs);
    return bar;
}

// Fills the company page: two paired rows of contact fields around the address, a divider, then
// the markup row with its reprice chip.
QWidget* ConfigurationScreen::buildCompanyProfileTab() {
    QVBoxLayout* column = nullptr;
    QWidget* w = page(column);
    column->addWidget(caption(QStringLiteral("PRIMARY COMPANY ACCOUNT DETAILS")));
    m_companyName =
        new FormField(QStringLiteral("configCompanyName"), QStringLiteral("Company / Shop Name"), {});
    m_phone = new FormField(QStringLiteral("configPhone"), QStringLiteral("Contact Phone Number"), {});
    column->addLayout(sideBySide(m_companyName, m_phone));
    m_address =
        new FormField(QStringLiteral("configAddress"), QStringLiteral("Registered Trade Address"), {});
    column->addWidget(m_address);
    m_email = new FormField(QStringLiteral("configEmail"), QStringLiteral("Corporate Email Address"), {});
    m_gstin = new FormField(QStringLiteral("configGstin"), QStringLiteral("Tax Registration ID / GSTIN"), {});
    column->addLayout(sideBySide(m_email, m_gstin));
    column->addWidget(divider());
    column->addWidget(caption(QStringLiteral("INVENTORY AUTOMATION & MARGIN RULES")));

    auto* markupRow = new QHBoxLayout;
    markupRow->setSpacing(16);
    // Blank keeps the default markup; a typo is refused rather than stored as the default.
    m_markup = new FormField(QStringLiteral("configMarkup"),
                             QStringLiteral("Default Selling Price Markup Modifier Percent (%)"), {},
                             numread::decimalFieldError);
    // Asks on-screen input methods for a number pad; the parser passed to the field still decides
    // what text is accepted.
    m_markup->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    useMonospace(m_markup);
    auto* percent = new QLabel(QStringLiteral("%"));
    percent->setObjectName(QStringLiteral("configMarkupSuffix"));
    m_repriceChip = new QPushButton(QStringLiteral("Recalculate All Prices"));
    m_repriceChip->setObjectName(QStringLiteral("configRepriceChip"));
    setStyleRole(m_repriceChip, StyleRole::Chip);
    // The chip starts the re-price straight away, apart from the commit, using the markup text as
    // typed.
    connect(m_repriceChip, &QPushButton::clicked, this,
            &ConfigurationScreen::triggerBulkPricingRecalculationRoutine);
    markupRow->addWidget(m_markup, 1);
    // Bottom alignment lines the "%" and the chip up with the field's line edit rather than with
    // its label above it.
    markupRow->addWidget(percent, 0, Qt::AlignBottom);
    markupRow->addWidget(m_repriceChip, 0, Qt::AlignBottom);
    column->addLayout(markupRow);
    column->addStretch(1);
    return w;
}

QWidget* ConfigurationScreen::buildPrintAutomationTab() {
    QVBoxLayout* column = nullptr;
    QWidget* w = page(column);
    column->addWidget(caption(QStringLiteral("PRINTING & WORKFLOW AUTOMATION")));

    m_printMode = new DropDown;
    m_printMode->setObjectName(QStringLiteral("configPrintMode"));
    m_printMode->addItem(QStringLiteral("Print to Screen (Interactive Popup Canvas)"), kPreviewMode);
    m_printMode->addItem(QStringLiteral("Direct to Printer (Silent Background POS Mode)"), kDirectMode);
    // As in the printing tab, only the operator's choice fires activated, so only these changes
    // animate and replace the kept mode value.
    connect(m_printMode, &QComboBox::activated, this, [this](int index) {
        m_printModeValue = m_printMode->itemData(index).toString();
        applyPrintMode(true);
    });
    m_printerName = new FormField(QStringLiteral("configPrinterName"),
                                  QStringLiteral("Target Windows System Printer Name"),
                                  QStringLiteral("e.g., Epson TM-T88VI, POS-80"));
    useMonospace(m_printerName);
    // The effect is parented to the field and deleted with it; applyPrintMode drives its opacity.
    m_printerFade = new QGraphicsOpacityEffect(m_printerName);
    m_printerName->setGraphicsEffect(m_printerFade);
    column->addLayout(sideBySide(
        labelledDropDown(QStringLiteral("Default Invoice Output Behavior"), m_printMode), m_printerName));

    m_printNote = new MarkedLabel;
    m_printNote->setObjectName(QStringLiteral("configPrintNote"));
    m_printNote->setTextFormat(Qt::PlainText);
    m_printNote->setWordWrap(true);
    QFont italic = m_printNote->font();
    italic.setItalic(true);
    m_printNote->setFont(italic);
    column->addWidget(m_printNote);
    column->addStretch(1);
    return w;
}

// Only an exact kDirectMode enables the field at full opacity; any other value fades it to 0.4.
// The note text switches to match the mode.
void ConfigurationScreen::applyPrintMode(bool animate) {
    const bool direct = m_printModeValue == kDirectMode;
    m_printerName->setEnabled(direct);
    const double target = direct ? 1.0 : kFadedOpacity;
    if (animate) {
        // A new animation per change, deleted when it stops, running from the effect's current
        // opacity to the target.
        auto* fade = new QPropertyAnimation(m_printerFade, "opacity", m_printerFade);
        fade->setDuration(kFadeMs);
        fade->setEndValue(target);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        m_printerFade->setOpacity(target);
    }
    m_printNote->setText(
        direct ? QStringLiteral("💡 Note: Ensure this text exactly matches the printer name string "
                                "under Windows \"Printers & Scanners\" control panel.")
               : QStringLiteral("💡 System state: Saving an invoice will pop up a window with an "
                                "on-demand print option or close directly."));
}

// Fills the backups page: the auto-backup switch with its two texts, the folder field in a
// fixed-width face, and the copy button.
QWidget* ConfigurationScreen::buildDataSecurityTab() {
    QVBoxLayout* column = nullptr;
    QWidget* w = page(column);
    column->addWidget(caption(QStringLiteral("AUTOMATED DATA SECURITY & BACKUPS")));

    auto* switchRow = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Auto Backup on Application Close"));
    setStyleRole(title, StyleRole::OptionTitle);
    auto* line = new QLabel(
        QStringLiteral("Clones your entire database file automatically when exiting the application."));
    line->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(line);
    m_autoBackup = new Switch;
    m_autoBackup->setObjectName(QStringLiteral("configAutoBackup"));
    // The switch starts on, before any profile value is applied.
    m_autoBackup->setChecked(true);
    title->setBuddy(m_autoBackup);
    switchRow->addLayout(texts, 1);
    switchRow->addWidget(m_autoBackup, 0, Qt::AlignVCenter);
    column->addLayout(switchRow);

    m_backupFolder = new FormField(QStringLiteral("configBackupFolder"),
                                   QStringLiteral("Windows System Safe Backup Directory Path"), {});
    useMonospace(m_backupFolder);
    column->addWidget(m_backupFolder);
    auto* copy = new QPushButton(QStringLiteral("RUN IMMEDIATE LIVE DATABASE COPY NOW"));
    copy->setObjectName(QStringLiteral("configBackupNowButton"));
    setStyleRole(copy, StyleRole::TonalButton);
    // The copy starts at once, apart from the commit.
    connect(copy, &QPushButton::clicked, this, &ConfigurationScreen::triggerManualBackupOperation);
    column->addWidget(copy, 0, Qt::AlignLeft);
    column->addStretch(1);
    return w;
}

// Fills the maintenance page: the red-edged box with its warning sign, title, text and wipe
// button.
QWidget* ConfigurationScreen::buildSystemMaintenanceTab() {
    QVBoxLayout* column = nullptr;
    QWidget* w = page(column);
    column->addWidget(caption(QStringLiteral("SYSTEM MAINTENANCE OPERATIONS")));

    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("configWipeBox"));
    box->setStyleSheet(QStringLiteral("#configWipeBox { border: 2px solid #B71C1C; border-radius: 10px;"
                                      " background: #FFFFFF; }"));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(18, 18, 18, 18);
    boxColumn->setSpacing(10);
    auto* sign = new QLabel;
    sign->setPixmap(glyphPixmap(Glyph::Warning, theme::kDanger, 32));
    sign->setAlignment(Qt::AlignCenter);
    sign->setFixedSize(56, 56);
    // Half the 56-pixel fixed size (28) as the radius makes a circle behind the 32-pixel glyph.
    sign->setStyleSheet(QStringLiteral("background: #FFEBEE; border-radius: 28px;"));
    auto* title = new QLabel(QStringLiteral("FACTORY DATA RESET / CLOSE COMPANY BOOKS"));
    setStyleRole(title, StyleRole::WarningTitle);
    title->setStyleSheet(QStringLiteral("color: #B71C1C; font-weight: bold;"));
    auto* text = new QLabel(QStringLiteral(
        "Completely erases all transaction logs, voucher records, active item stock balances, and ledger "
        "structures. This re-initializes the database system into a fresh installation state."));
    text->setWordWrap(true);
    auto* wipe = new QPushButton(QStringLiteral("WIPE && RE-INITIALIZE"));
    wipe->setObjectName(QStringLiteral("configWipeButton"));
    setStyleRole(wipe, StyleRole::DangerButton);
    // The wipe button goes straight to the screen's confirmation and wipe.
    connect(wipe, &QPushButton::clicked, this,
            &ConfigurationScreen::showWipeDatabaseSafetyConfirmationDialog);
    auto* head = new QHBoxLayout;
    head->addWidget(sign);
    head->addSpacing(12);
    head->addWidget(title, 1);
    boxColumn->addLayout(head);
    boxColumn->addWidget(text);
    boxColumn->addWidget(wipe, 0, Qt::AlignLeft);
    column->addWidget(box);
    column->addStretch(1);
    return w;
}
