// The journal's entry pane, laid out as two numbered steps over the save button.
#include "presentation/journal/journal_entry_form.h"

#include "domain/voucher_rules.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/voucher_chrome.h"
#include "presentation/widgets/voucher_glyphs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Between two fields side by side.
constexpr int kPairSpacing = 14;

// The side buttons start with no text. The screen writes the chosen account's name, or a
// placeholder, into them. Each is at least 48 px tall with a 20 px icon.
QPushButton* sideButton(const QString& name, const QIcon& icon) {
    auto* button = new QPushButton(icon, QString());
    button->setObjectName(name);
    button->setIconSize({20, 20});
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(48);
    return button;
}

} // namespace

// The amount check's lambda reads m_places each time it runs, not at construction, so a later
// setMoneyPlaces changes what it accepts. It captures this, so it depends on the form still
// existing.
JournalEntryForm::JournalEntryForm(QWidget* parent)
    : QFrame(parent), m_date(new DenseField(QStringLiteral("journalDate"), QStringLiteral("Voucher Date"))),
      m_sequence(new DenseField(QStringLiteral("journalSequence"), QStringLiteral("Voucher Sequence No."))),
      m_debit(sideButton(QStringLiteral("journalDebitButton"),
                         pageGlyphIcon(PageGlyph::Add, theme::kAccentGreen))),
      m_credit(sideButton(QStringLiteral("journalCreditButton"),
                          pageGlyphIcon(PageGlyph::Minus, theme::kAccentRed))),
      m_amount(new DenseField(
          QStringLiteral("journalAmount"), QStringLiteral("Voucher Amount *"), QStringLiteral("₹ "),
          [this](const QString& text) { return vouchers::journalAmountError(text, m_places); })),
      m_narration(new DenseField(QStringLiteral("journalNarration"),
                                 QStringLiteral("Adjustment Narration / Internal Audit Remarks Note Memo"))),
      m_save(new QPushButton(voucherIcon(VoucherGlyph::Save, theme::kWhite),
                             QStringLiteral("EXECUTE && SAVE GENERAL JOURNAL ENTRY"))) {
    setObjectName(QStringLiteral("journalEntryPane"));
    showAsPane(this);
    // The sequence field only displays the number preview. Being read-only with no focus policy
    // keeps Tab from stopping on it.
    m_sequence->lineEdit()->setReadOnly(true);
    m_sequence->lineEdit()->setFocusPolicy(Qt::NoFocus);
    // This hint asks on-screen keyboards for a number layout. It does not limit what can be typed;
    // the amount's check does that.
    m_amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_save->setObjectName(QStringLiteral("journalSaveButton"));
    m_save->setIconSize({20, 20});
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 22);
    column->setSpacing(12);
    column->addWidget(
        captionLabel(QStringLiteral("journalMetadataCaption"), QStringLiteral("1. JOURNAL ENTRY METADATA")));
    // halves sets two widgets side by side with kPairSpacing pixels between them. Each step uses
    // it for its pairs of controls.
    column->addLayout(halves(m_date, m_sequence, kPairSpacing));
    column->addSpacing(8);
    column->addWidget(captionLabel(QStringLiteral("journalAllocationCaption"),
                                   QStringLiteral("2. DOUBLE ENTRY LEDGER ALLOCATION")));
    column->addLayout(halves(m_debit, m_credit, kPairSpacing));
    column->addLayout(halves(m_amount, m_narration, kPairSpacing));
    column->addSpacing(8);
    column->addWidget(m_save);
    // The final stretch takes any spare height, so both steps and the save button stay packed at
    // the top of the pane.
    column->addStretch(1);
}
