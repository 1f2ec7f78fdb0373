// The add-head dialog.
#include "presentation/accounts/add_account_head_dialog.h"

#include "domain/account_rules.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "presentation/accounts/accounts_style.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Only an empty title is refused: one of blanks is stored as an empty name.
QString titleCheck(const QString& text) {
    // The returned text is the error shown under the field; a non-empty title gives a null string.
    return text.isEmpty() ? QStringLiteral("Please enter a name reference") : QString();
}

// Blank is an opening of 0; a typo is refused rather than taken for 0.
QString openingCheck(const QString& text) {
    return numread::decimalFieldError(text);
}

// A drop-down whose entries, and the one it shows, are written in bold.
QComboBox* boldDropDown(const QString& name) {
    // Setting the combo's own font bolds the text it shows. addBoldEntry() bolds each popup entry
    // through its font role.
    auto* combo = new DropDown;
    combo->setObjectName(name);
    QFont bold = combo->font();
    bold.setBold(true);
    combo->setFont(bold);
    return combo;
}

void addBoldEntry(QComboBox* combo, const QString& text, const QString& value) {
    combo->addItem(text, value);
    // count() − 1 is the index of the item just added.
    combo->setItemData(combo->count() - 1, combo->font(), Qt::FontRole);
}

} // namespace

// The dialog works on its own copy of the screen's draft. The fields are all built before
// redraw(), which reads every one of them.
AddAccountHeadDialog::AddAccountHeadDialog(QWidget* screen, const HeadDraft& draft)
    : DialogFrame(screen, QStringLiteral("addAccountHeadDialog"), QStringLiteral("ADD CORE G/L ACCOUNT HEAD"),
                  QString()),
      m_draft(draft) {
    setStyleSheet(accountsStyleSheet());
    // The width is fixed, so the deferred adjustSize() in redraw() only changes the height.
    setFixedWidth(460);
    putIconBeforeTitle();

    m_title = new FormField(QStringLiteral("addHeadTitle"), QStringLiteral("Ledger Account Title *"),
                            QStringLiteral("e.g. Petty Cash, Office Rent"), titleCheck);
    m_title->setText(m_draft.title);
    body()->addWidget(m_title);

    m_category = boldDropDown(QStringLiteral("addHeadCategory"));
    // Each entry's text and data are both the category name; chooseCategory() and redraw() look
    // entries up by that name.
    for (const accounts::HeadCategory& category : accounts::headCategories())
        addBoldEntry(m_category, category.name, category.name);
    // activated fires only on the user's choice, not on setCurrentIndex(), so redraw() setting the
    // combo does not call back here.
    connect(m_category, &QComboBox::activated, this, &AddAccountHeadDialog::chooseCategory);
    body()->addWidget(labelledDropDown(QStringLiteral("Primary Accounting Category *"), m_category));

    // Holds the sub-type and the opening; it is shown only for a category whose takesOpening is
    // set.
    m_assetBox = new QWidget;
    m_assetBox->setObjectName(QStringLiteral("addHeadAssetBox"));
    auto* assetColumn = new QVBoxLayout(m_assetBox);
    assetColumn->setContentsMargins(0, 0, 0, 0);
    assetColumn->setSpacing(10);
    m_subType = boldDropDown(QStringLiteral("addHeadSubType"));
    // The label is shown and the account type is stored as the item's data, which chooseSubType()
    // copies into the draft.
    for (const accounts::AssetSubType& type : accounts::assetSubTypes())
        addBoldEntry(m_subType, type.label, type.accountType);
    connect(m_subType, &QComboBox::activated, this, &AddAccountHeadDialog::chooseSubType);
    assetColumn->addWidget(labelledDropDown(QStringLiteral("Asset Sub-Type *"), m_subType));
    m_opening =
        new FormField(QStringLiteral("addHeadOpening"), QStringLiteral("Opening Balance (Initial Value)"),
                      money::zeroText(m_draft.places), openingCheck);
    // Asks on-screen keyboards for digits and separators.
    m_opening->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_opening->setText(m_draft.opening);
    assetColumn->addWidget(m_opening);
    body()->addWidget(m_assetBox);
    // Height the dialog does not need stays below the fields, never between them.
    body()->addStretch(1);

    QPushButton* cancel =
        addButton(QStringLiteral("addHeadCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton, Rejected);
    QPushButton* save = addButton(QStringLiteral("addHeadSave"), QStringLiteral("ADD TO COA"),
                                  StyleRole::TonalButton, Accepted);
    // Saving may fail and must leave the dialog open: the screen closes it once the head is in.
    disconnect(save, &QPushButton::clicked, this, nullptr);
    // Save now only emits saveRequested; the screen decides whether to accept.
    connect(save, &QPushButton::clicked, this, &AddAccountHeadDialog::saveRequested);
    // A focused auto-default button would take Enter. Turning that off on cancel, and making save
    // the default, sends Enter to save.
    cancel->setAutoDefault(false);
    save->setDefault(true);
    // Selects the draft's category and sub-type and shows or hides the asset fields before the
    // first paint.
    redraw();
    m_title->lineEdit()->setFocus();
}

// This needs the frame's layout to be a QVBoxLayout and its title to be a QLabel named
// "dialogTitle". If either is missing, the title stays as it was, with no icon.
void AddAccountHeadDialog::putIconBeforeTitle() {
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    auto* title = findChild<QLabel*>(QStringLiteral("dialogTitle"));
    if (!column || !title)
        return;
    column->removeWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("addHeadIcon"));
    icon->setPixmap(pageGlyphPixmap(PageGlyph::AccountTree, theme::kSlate, 24));
    row->addWidget(icon);
    // The stretch of 1 gives the title all the width the icon leaves.
    row->addWidget(title, 1);
    column->insertLayout(0, row);
}

// The category and type come from the draft kept by the choices; the title and opening are read
// live and untrimmed, since the screen trims the title.
HeadDraft AddAccountHeadDialog::draft() const {
    HeadDraft d = m_draft;
    d.title = m_title->text();
    d.opening = m_opening->text();
    return d;
}

// Both fields are checked before the result is combined, so both errors show at once. For a
// category without takesOpening, the hidden opening is not checked, so a typo left in it does not
// block the save.
bool AddAccountHeadDialog::validate() {
    const bool title = m_title->validate();
    const accounts::HeadCategory* category = accounts::headCategory(m_draft.category);
    const bool opening = !(category && category->takesOpening) || m_opening->validate();
    return title && opening;
}

// A choice that names no known category is ignored. A known one resets the type to the category's
// default, so a sub-type picked under another category does not carry over.
void AddAccountHeadDialog::chooseCategory(int index) {
    const accounts::HeadCategory* category = accounts::headCategory(m_category->itemData(index).toString());
    if (!category)
        return;
    m_draft.category = category->name;
    m_draft.accountType = category->accountType;
    redraw();
    Q_EMIT draftChanged(draft());
}

// The item's data is the account type, so it goes into the draft as it is.
void AddAccountHeadDialog::chooseSubType(int index) {
    m_draft.accountType = m_subType->itemData(index).toString();
    redraw();
    Q_EMIT draftChanged(draft());
}

void AddAccountHeadDialog::redraw() {
    // When findData() finds nothing it returns −1, and that index leaves the combo with no entry
    // chosen.
    m_category->setCurrentIndex(m_category->findData(m_draft.category));
    const accounts::HeadCategory* category = accounts::headCategory(m_draft.category);
    const bool asset = category && category->takesOpening;
    m_assetBox->setVisible(asset);
    if (asset)
        m_subType->setCurrentIndex(m_subType->findData(m_draft.accountType));
    else
        m_opening->clearError();
    // The dialog closes up around the asset fields, or opens out for them, once its layout has
    // taken in the change.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

// Every other key, Enter included, still reaches the frame.
void AddAccountHeadDialog::keyPressEvent(QKeyEvent* event) {
    // Only the buttons close the dialog; a stray Escape would lose what was typed.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    DialogFrame::keyPressEvent(event);
}
