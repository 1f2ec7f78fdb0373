// The product master's entry pane: the form of one product in new-item or edit mode, its unit,
// the link button of the alternate code, and the one save button at its foot.
#pragma once

#include "domain/product_rules.h"
#include "presentation/widgets/form_field.h"

#include <QFrame>
#include <QSet>

class DropDown;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class Spinner;

class ProductEntryPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProductEntryPanel(QWidget* parent = nullptr);
    // The narrowest the panel may be: its fields whole, with room for the scroll bar beside them.
    int leastWidth() const;

    // What the fields hold, as typed, with the selected unit.
    products::EntryText text() const;
    // Fills every field and the unit, and clears the check messages.
    void setText(const products::EntryText& text);
    void setTaxText(const QString& text);
    void setAlternateCode(const QString& code);
    // The "Required" checks of the name and the item code, the checks of the texts (a name over
    // 200 characters, a code over 64, a control character) and of the numbers (an amount too
    // large, more decimals than the company keeps, a negative opening stock); every message shows
    // at once; true when all pass.
    bool validate();
    // The company's decimal places, which the price and cost may carry.
    void setPlaces(int places) { m_places = places; }

    void setEditMode(bool editing);
    void setBusy(bool busy);
    QLineEdit* nameInput() const;

Q_SIGNALS:
    void saveRequested();
    void cancelEditRequested();
    void linkRequested();

private:
    // One labelled field: the caption upper-cased over a filled input; numeric fields ask for a
    // number keyboard where there is one.
    static FormField* buildWorkspaceInputCell(const QString& name, const QString& label,
                                              const QString& hint = {}, bool isNumeric = false,
                                              FormField::Check validator = {});
    // The check of one number field, as the form's numbers read together.
    FormField::Check numberCheck(QString products::EntryChecks::*field) const;
    // Every field with a check, in the order of the form.
    QList<FormField*> checkedFields() const;
    QWidget* buildHeading();
    QWidget* buildLinkedAlternateField();
    void refreshSaveButton();

    QLabel* m_heading;
    QPushButton* m_cancelEdit;
    FormField* m_name;
    FormField* m_itemCode;
    FormField* m_barcode;
    FormField* m_alternateCode;
    DropDown* m_unit;
    FormField* m_sellingPrice;
    FormField* m_costRate;
    FormField* m_stock;
    FormField* m_taxPercent;
    // The fields whose mark shows: each is checked again at every edit, so its mark goes as soon as
    // its value passes.
    QSet<FormField*> m_marked;
    QPushButton* m_save;
    QWidget* m_fields = nullptr;
    QScrollArea* m_scroll = nullptr;
    Spinner* m_spinner;
    bool m_editing = false;
    bool m_busy = false;
    int m_places = 2;
};
