// The configuration screen's PRINTING tab: how a saved invoice is printed (on screen or straight to
// a printer) and the printer's name, usable only for direct printing, with a note on each mode.
#pragma once

#include "domain/configuration_rules.h"

#include <QWidget>

class DropDown;
class FormField;
class QGraphicsOpacityEffect;
class QLabel;

namespace configuration {

class PrintingTab : public QWidget {
    Q_OBJECT
public:
    explicit PrintingTab(QWidget* parent = nullptr);

    void fill(const ConfigurationForm& form);
    // The print mode chosen (or the stored one this tab does not offer) and the printer's name.
    void readInto(ConfigurationForm& form) const;

private:
    QWidget* buildPrinterField();
    QLabel* buildNote();
    // The printer field usable and opaque for direct printing, faded otherwise, and the mode's note.
    void applyPrintMode(bool animate);

    DropDown* m_printMode = nullptr;
    FormField* m_printerName = nullptr;
    QGraphicsOpacityEffect* m_printerFade = nullptr;
    QLabel* m_printNote = nullptr;
    QString m_printModeValue = kPreviewMode;
};

} // namespace configuration
