// The PRINTING tab: the output mode, the printer field's fade and the mode's note.
#include "presentation/configuration/configuration_printing_tab.h"

#include "presentation/configuration/configuration_tab_parts.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/page_chrome.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace configuration {

namespace {

// The printer field's opacity while the preview mode makes it unused; direct printing raises it to
// 1.0.
constexpr double kFadedOpacity = 0.4;
// How long the fade lasts, in milliseconds, when the operator changes the mode.
constexpr int kFadeMs = 200;

} // namespace

PrintingTab::PrintingTab(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* column = tabColumn(this);
    column->addWidget(sectionHeading(QStringLiteral("PRINTING & WORKFLOW AUTOMATION")));
    m_printMode = new DropDown;
    m_printMode->setObjectName(QStringLiteral("configPrintMode"));
    m_printMode->addItem(QStringLiteral("Print to Screen (Interactive Popup Canvas)"), kPreviewMode);
    m_printMode->addItem(QStringLiteral("Direct to Printer (Silent Background POS Mode)"), kDirectMode);
    // activated fires only on the operator's own choice, not on fill()'s setCurrentIndex. So only
    // the operator's changes animate and replace the kept value. The value is the item's data
    // (kPreviewMode or kDirectMode), not its label.
    connect(m_printMode, &QComboBox::activated, this, [this](int index) {
        m_printModeValue = m_printMode->itemData(index).toString();
        applyPrintMode(true);
    });
    QWidget* printer = buildPrinterField();
    column->addLayout(halves(labelledDropDown(QStringLiteral("Default Invoice Output Behavior"), m_printMode),
                             printer, kFieldPairSpacing));
    column->addWidget(buildNote());
    column->addStretch(1);
    // Applies the starting kPreviewMode without animation, so the tab opens with the field already
    // faded and the preview note shown.
    applyPrintMode(false);
}

QWidget* PrintingTab::buildPrinterField() {
    m_printerName = new FormField(QStringLiteral("configPrinterName"),
                                  QStringLiteral("Target Windows System Printer Name"),
                                  QStringLiteral("e.g., Epson TM-T88VI, POS-80"));
    useMonospace(m_printerName);
    // The effect is parented to the field and so goes with it; applyPrintMode sets or animates its
    // opacity.
    m_printerFade = new QGraphicsOpacityEffect(m_printerName);
    m_printerName->setGraphicsEffect(m_printerFade);
    return m_printerName;
}

QLabel* PrintingTab::buildNote() {
    m_printNote = new MarkedLabel;
    m_printNote->setObjectName(QStringLiteral("configPrintNote"));
    m_printNote->setTextFormat(Qt::PlainText);
    m_printNote->setWordWrap(true);
    QFont italic = m_printNote->font();
    italic.setItalic(true);
    m_printNote->setFont(italic);
    return m_printNote;
}

void PrintingTab::fill(const ConfigurationForm& form) {
    m_printerName->setText(form.printerName);
    // A stored mode this tab does not offer is kept until another is chosen.
    m_printModeValue = form.printMode;
    // findData gives -1 when no item holds the stored text, and index 0 is then shown. Meanwhile
    // m_printModeValue keeps the stored text for readInto.
    const int mode = m_printMode->findData(form.printMode);
    m_printMode->setCurrentIndex(mode < 0 ? 0 : mode);
    applyPrintMode(false);
}

void PrintingTab::readInto(ConfigurationForm& form) const {
    form.printerName = m_printerName->text();
    form.printMode = m_printModeValue;
}

// Only an exact match with kDirectMode enables the field. Any other value, including a stored mode
// the list lacks, disables it and fades it to 0.4.
void PrintingTab::applyPrintMode(bool animate) {
    const bool direct = m_printModeValue == kDirectMode;
    m_printerName->setEnabled(direct);
    const double target = direct ? 1.0 : kFadedOpacity;
    if (animate) {
        // Each change makes its own animation, parented to the effect and deleted when it stops.
        // With no start value set, it runs from whatever opacity the effect has now.
        auto* fade = new QPropertyAnimation(m_printerFade, "opacity", m_printerFade);
        fade->setDuration(kFadeMs);
        fade->setEndValue(target);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        m_printerFade->setOpacity(target);
    }
    // The plain-text format set in buildNote keeps the quotation marks and the "&" in these notes
    // literal.
    m_printNote->setText(
        direct ? QStringLiteral("💡 Note: Ensure this text exactly matches the printer name string "
                                "under Windows \"Printers & Scanners\" control panel.")
               : QStringLiteral("💡 System state: Saving an invoice will pop up a window with an "
                                "on-demand print option or close directly."));
}

} // namespace configuration
