// The entry pane of the product master.
#include "presentation/products/product_entry_panel.h"

#include "presentation/products/product_glyphs.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The check reads the text as typed: blanks alone pass and are stored trimmed, as empty text.
QString required(const QString& text) {
    // A null result means the text passes; the callers below test it with isEmpty.
    return text.isEmpty() ? QStringLiteral("Required") : QString();
}

// "Required" first, then what the books will not keep of the text (too long, a control character).
FormField::Check requiredText(products::TextField field) {
    // An empty field reports only "Required"; the text check runs only once something is typed.
    return [field](const QString& text) {
        const QString missing = required(text);
        return missing.isEmpty() ? products::checkEntryText(field, text) : missing;
    };
}

// For the optional fields, nothing is required; only what is typed is checked.
FormField::Check keptText(products::TextField field) {
    return [field](const QString& text) { return products::checkEntryText(field, text); };
}

// Cost and stock are set once, by the opening posting; in edit mode they are shown, greyed.
void setGreyedReadOnly(FormField* field, bool readOnly) {
    // Read-only rather than disabled, so the value can still be selected. An empty style sheet
    // removes the grey again when the form leaves edit mode.
    field->lineEdit()->setReadOnly(readOnly);
    field->lineEdit()->setStyleSheet(readOnly
                                         ? QStringLiteral("background: %1; color: %2;")
                                               .arg(theme::kDisabledFill.name(), theme::kDisabledText.name())
                                         : QString());
}

// The disabled colours are what the save button shows while the panel is busy.
QString buttonSheet(const QColor& fill, const QColor& hover) {
    return QStringLiteral(
               "QPushButton { background: %1; color: %3; border-radius: 10px; padding: 12px 20px; }"
               "QPushButton:hover { background: %2; }"
               "QPushButton:disabled { background: %4; color: %5; }")
        .arg(fill.name(), hover.name(), theme::kWhite.name(), theme::kDisabledFill.name(),
             theme::kDisabledText.name());
}

} // namespace

// The number hint only picks a keyboard; the check still decides what is accepted.
FormField* ProductEntryPanel::buildWorkspaceInputCell(const QString& name, const QString& label,
                                                      const QString& hint, bool isNumeric,
                                                      FormField::Check validator) {
    auto* field = new FormField(name, label, hint, std::move(validator));
    if (isNumeric)
        field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

ProductEntryPanel::ProductEntryPanel(QWidget* parent)
    : QFrame(parent), m_heading(new QLabel), m_cancelEdit(new QPushButton(QStringLiteral("CANCEL EDIT"))),
      m_name(buildWorkspaceInputCell(QStringLiteral("inventoryName"), QStringLiteral("Product Name "), {},
                                     false, requiredText(products::TextField::Name))),
      m_itemCode(buildWorkspaceInputCell(QStringLiteral("inventoryItemCode"), QStringLiteral("Item Code"), {},
                                         false, requiredText(products::TextField::ItemCode))),
      m_barcode(buildWorkspaceInputCell(QStringLiteral("inventoryBarcode"), QStringLiteral("Barcode"),
                                        QStringLiteral("Defaults to Item Code if left empty"), false,
                                        keptText(products::TextField::Barcode))),
      m_alternateCode(buildWorkspaceInputCell(QStringLiteral("inventoryAlternateCode"),
                                              QStringLiteral("Alternate Code"),
                                              QStringLiteral("Click icon to select reference link"), false,
                                              keptText(products::TextField::AlternateCode))),
      m_unit(new DropDown),
      m_sellingPrice(buildWorkspaceInputCell(QStringLiteral("inventorySellingPrice"),
                                             QStringLiteral("Selling Price"), {}, true,
                                             numberCheck(&products::EntryChecks::sellingPrice))),
      m_costRate(buildWorkspaceInputCell(QStringLiteral("inventoryCostRate"), QStringLiteral("Cost Rate"), {},
                                         true, numberCheck(&products::EntryChecks::costRate))),
      m_stock(buildWorkspaceInputCell(QStringLiteral("inventoryStock"), QStringLiteral("Stock"), {}, true,
                                      numberCheck(&products::EntryChecks::stock))),
      m_taxPercent(buildWorkspaceInputCell(QStringLiteral("inventoryTax"), QStringLiteral("Tax(%)"), {}, true,
                                           numberCheck(&products::EntryChecks::taxPercent))),
      m_save(new QPushButton), m_spinner(new Spinner(theme::kWhite)) {
    setObjectName(QStringLiteral("inventoryEntryPanel"));
    setStyleRole(this, StyleRole::Card);
    // The fields scroll on a short window; the save stays below them, always in view.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 16);
    outer->setSpacing(8);
    m_fields = new QWidget;
    m_fields->setObjectName(QStringLiteral("inventoryEntryFields"));
    auto* column = new QVBoxLayout(m_fields);
    column->setContentsMargins(18, 14, 18, 0);
    column->setSpacing(8);
    column->addWidget(buildHeading());
    column->addWidget(m_name);
    // Codes side by side, like the numbers below: the whole form fits a short window.
    auto* codes = new QHBoxLayout;
    codes->setSpacing(12);
    codes->addWidget(m_itemCode, 1);
    codes->addWidget(m_barcode, 1);
    column->addLayout(codes);
    column->addWidget(buildLinkedAlternateField());

    m_unit->setObjectName(QStringLiteral("inventoryUnit"));
    // The units come from products::units; setText selects one by its text.
    m_unit->addItems(products::units());
    column->addWidget(labelledDropDown(QStringLiteral("Inventory Unit *"), m_unit));

    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(12);
    numbers->setVerticalSpacing(10);
    numbers->addWidget(m_sellingPrice, 0, 0);
    numbers->addWidget(m_costRate, 0, 1);
    numbers->addWidget(m_stock, 1, 0);
    numbers->addWidget(m_taxPercent, 1, 1);
    column->addLayout(numbers);
    column->addStretch(1);

    m_save->setObjectName(QStringLiteral("inventorySaveButton"));
    // The button gets a layout of its own so the spinner sits inside it at the left, with the
    // stretch keeping it there.
    m_save->setLayout(new QHBoxLayout);
    m_save->layout()->setContentsMargins(14, 0, 14, 0);
    m_spinner->setObjectName(QStringLiteral("inventorySaveSpinner"));
    m_spinner->setFixedSize(20, 20);
    m_spinner->hide();
    m_save->layout()->addWidget(m_spinner);
    static_cast<QHBoxLayout*>(m_save->layout())->addStretch(1);
    // The panel only signals a save; the owner decides what happens next.
    connect(m_save, &QPushButton::clicked, this, &ProductEntryPanel::saveRequested);
    m_scroll = new PageScrollArea(m_fields);
    m_scroll->setObjectName(QStringLiteral("inventoryEntryScroll"));
    // The scroll area and its viewport are transparent, so the card's own background shows behind
    // the fields.
    m_scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    outer->addWidget(m_scroll, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->setContentsMargins(18, 0, 18, 0);
    saveRow->addWidget(m_save);
    outer->addLayout(saveRow);
    // This must come after m_save is built, because it sets the button's text and colours through
    // refreshSaveButton.
    setEditMode(false);
    // A field is checked on each edit only after validate has marked it, so no message appears
    // while typing before the first save attempt. Number checks read the whole form, so a mark
    // left by another field's value (the stock, say, through the cost) clears only when that
    // marked field is edited.
    for (FormField* field : checkedFields())
        connect(field, &FormField::edited, this, [this, field] {
            if (m_marked.contains(field) && field->validate())
                m_marked.remove(field);
        });
}

// Each call runs checkEntryNumbers over the whole form, with the places and the mode in force at
// that moment. The member pointer then picks this field's message from the result.
FormField::Check ProductEntryPanel::numberCheck(QString products::EntryChecks::*field) const {
    // The stock's check reads the cost too (their product is the opening value), so each field's
    // check looks at the whole form as it stands; cost and stock count only for a new product.
    return [this, field](const QString&) {
        return products::checkEntryNumbers(text(), m_places, !m_editing).*field;
    };
}

QWidget* ProductEntryPanel::buildHeading() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 4);
    m_heading->setObjectName(QStringLiteral("inventoryFormHeading"));
    setStyleRole(m_heading, StyleRole::FormHeading);
    // The edit heading and its button may not fit side by side in a narrow pane: the heading wraps
    // rather than widening the pane beyond its column.
    m_heading->setWordWrap(true);
    // The minimum width lets the heading wrap instead of forcing the pane wider.
    m_heading->setMinimumWidth(120);
    row->addWidget(m_heading, 1);
    m_cancelEdit->setObjectName(QStringLiteral("inventoryCancelEdit"));
    setStyleRole(m_cancelEdit, StyleRole::TextButton);
    connect(m_cancelEdit, &QPushButton::clicked, this, &ProductEntryPanel::cancelEditRequested);
    // The button is aligned to the top, so it stays beside the first line when the heading wraps.
    row->addWidget(m_cancelEdit, 0, Qt::AlignTop);
    return box;
}

QWidget* ProductEntryPanel::buildLinkedAlternateField() {
    // The action is drawn as a button at the right end of the alternate code's input; a click on
    // it emits linkRequested.
    QAction* link = m_alternateCode->lineEdit()->addAction(
        products::productGlyphIcon(products::ProductGlyph::Link, theme::kPrimary, 18),
        QLineEdit::TrailingPosition);
    link->setToolTip(QStringLiteral("Select the alternate product"));
    connect(link, &QAction::triggered, this, &ProductEntryPanel::linkRequested);
    // The line edit draws the action as a small button of its own; it is named so it can be found.
    for (QObject* shown : link->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(shown))
            button->setObjectName(QStringLiteral("inventoryLinkButton"));
    return m_alternateCode;
}

products::EntryText ProductEntryPanel::text() const {
    // The fields are read as typed, untrimmed, and the unit is read by its shown text.
    return {.name = m_name->text(),
            .itemCode = m_itemCode->text(),
            .barcode = m_barcode->text(),
            .alternateCode = m_alternateCode->text(),
            .sellingPrice = m_sellingPrice->text(),
            .costRate = m_costRate->text(),
            .stock = m_stock->text(),
            .taxPercent = m_taxPercent->text(),
            .unit = m_unit->currentText()};
}

void ProductEntryPanel::setText(const products::EntryText& text) {
    m_name->setText(text.name);
    m_itemCode->setText(text.itemCode);
    m_barcode->setText(text.barcode);
    m_alternateCode->setText(text.alternateCode);
    m_sellingPrice->setText(text.sellingPrice);
    m_costRate->setText(text.costRate);
    m_stock->setText(text.stock);
    m_taxPercent->setText(text.taxPercent);
    // An unknown unit gives -1 from findText, and qMax turns that into 0. For example, a stored
    // unit missing from the list selects the first unit.
    m_unit->setCurrentIndex(qMax(0, m_unit->findText(text.unit)));
    // Filling the form drops every shown message and mark, so the values of a product loaded for
    // editing start unflagged.
    for (FormField* field : checkedFields())
        field->clearError();
    m_marked.clear();
}

QList<FormField*> ProductEntryPanel::checkedFields() const {
    return {m_name,         m_itemCode, m_barcode, m_alternateCode,
            m_sellingPrice, m_costRate, m_stock,   m_taxPercent};
}

void ProductEntryPanel::setTaxText(const QString& text) {
    m_taxPercent->setText(text);
}

void ProductEntryPanel::setAlternateCode(const QString& code) {
    m_alternateCode->setText(code);
}

bool ProductEntryPanel::validate() {
    // Every check runs, so every mark shows at once.
    bool passed = true;
    for (FormField* field : checkedFields()) {
        const bool passes = field->validate();
        if (!passes)
            m_marked.insert(field);
        // passes is computed before the && so every field's validate runs even after one fails.
        passed = passes && passed;
    }
    return passed;
}

void ProductEntryPanel::setEditMode(bool editing) {
    m_editing = editing;
    m_heading->setText(editing ? QStringLiteral("EDIT ITEM SPECIFICATION")
                               : QStringLiteral("NEW ITEM SPECIFICATION"));
    m_cancelEdit->setVisible(editing);
    // In edit mode the cost and stock are greyed and read-only, and numberCheck stops counting
    // them (!m_editing).
    setGreyedReadOnly(m_costRate, editing);
    setGreyedReadOnly(m_stock, editing);
    refreshSaveButton();
}

void ProductEntryPanel::setBusy(bool busy) {
    m_busy = busy;
    // While busy, the unit list and the save button are disabled, but the text fields are not.
    m_unit->setEnabled(!busy);
    m_spinner->setVisible(busy);
    refreshSaveButton();
}

void ProductEntryPanel::refreshSaveButton() {
    m_save->setEnabled(!m_busy);
    m_save->setText(m_busy ? QStringLiteral("PROCESSING ENGINE...")
                           : (m_editing ? QStringLiteral("UPDATE PRODUCT") : QStringLiteral("SAVE PRODUCT")));
    // Orange marks the update of an existing product; navy marks the save of a new one.
    m_save->setStyleSheet(m_editing ? buttonSheet(theme::kAccentOrange, theme::kWarningStrong)
                                    : buttonSheet(theme::kNavy, theme::kPrimaryPressed));
}

QLineEdit* ProductEntryPanel::nameInput() const {
    return m_name->lineEdit();
}

int ProductEntryPanel::leastWidth() const {
    // The fields' least width plus this style's scroll-bar width, so a vertical bar never covers
    // the fields.
    return m_fields->minimumSizeHint().width() +
           m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
}
