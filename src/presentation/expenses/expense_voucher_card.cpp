// The expense voucher card.
#include "presentation/expenses/expense_voucher_card.h"

#include "domain/number_text.h"
#include "domain/voucher_rules.h"
#include "presentation/widgets/voucher_chrome.h"
#include "presentation/widgets/voucher_glyphs.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The card's heading keeps its text whole (a pictogram, a blank, the words) but draws the
// pictogram itself, since not every desktop has a font with it.
class PictogramHeading final : public QLabel {
public:
    // Plain text keeps the heading's pictogram character and words from being read as rich text;
    // the object name is what the stylesheet styles the heading by.
    PictogramHeading() {
        setObjectName(QStringLiteral("voucherHeading"));
        setTextFormat(Qt::PlainText);
    }
    // The icon is stored before setText, so the repaint that setText schedules already finds the
    // pictogram that matches the new words.
    void setHeading(const QString& text, const QIcon& pictogram) {
        m_pictogram = pictogram;
        setText(text);
    }
    // The width is a square as tall as the font for the pictogram, an 8 px gap, then the words
    // alone. For example, with a font height of 16 and words 200 px wide, the hint is 224 × 20.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.height() + 8 + metrics.horizontalAdvance(words()), metrics.height() + 4};
    }
    // Tying the minimum to the full hint keeps layouts from squeezing the heading narrower than
    // its words.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // This replaces QLabel's own drawing entirely, so the pictogram character inside the text is
    // never drawn. The icon is drawn instead, and the words start after it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int side = fontMetrics().height();
        // The square is centred vertically. For example, with a label 30 px tall and a font height
        // of 16, the icon's top sits at 7.
        m_pictogram.paint(&painter, QRect(0, (height() - side) / 2, side, side));
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(side + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, words());
    }

private:
    // section(' ', 1) returns everything from the second blank-separated field to the end, so
    // blanks inside the words survive: "📝 POST YOUR EXPENSE" gives "POST YOUR EXPENSE". A text
    // with no blank gives an empty string.
    QString words() const { return text().section(QLatin1Char(' '), 1); }
    QIcon m_pictogram;
};

// With AdjustToMinimumContentsLengthWithIcon, the box's width comes from the 20-character minimum
// plus the icon, not from its longest entry. Long "name (code) | Bal" entries therefore do not
// widen the card.
DropDown* accountBox(const QString& name) {
    auto* box = new DropDown;
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(20);
    return box;
}

// Rebuilds the box from the rows. Each item carries the account code as its user data, which the
// card's activated handlers read back.
void fill(DropDown* box, const sqlite::RowSet& accounts, std::optional<qint64> held,
          const money::Format& format, bool createMode) {
    box->clear();
    int current = -1;
    for (const sqlite::RowView row : accounts) {
        const qint64 code = row.value("code").toLongLong();
        const QString name = row.value("name").toString();
        // In view mode, only the held account's row is added. With no held code, or a code missing
        // from the list, the box ends up empty.
        if (!createMode && (!held || code != *held))
            continue;
        // In create mode the entry reads, for example, "Rent (5100) | Bal: " followed by the
        // balance formatted with the company's money format.
        box->addItem(createMode
                         ? name + QStringLiteral(" (") + QString::number(code) + QStringLiteral(") | Bal: ") +
                               vouchers::money(format, row.value("current_balance"))
                         : name,
                     code);
        // Records the held account's position among the items added so far. It stays -1 if the
        // held account never appears.
        if (held && code == *held)
            current = box->count() - 1;
    }
    // An index of -1 leaves the box with no current item, so it shows blank.
    box->setCurrentIndex(current);
}

} // namespace

// The amount check's lambda reads m_places each time it runs, so a later setMoneyPlaces changes
// the number of decimals it allows.
ExpenseVoucherCard::ExpenseVoucherCard(QWidget* parent)
    : QFrame(parent), m_date(new DenseField(QStringLiteral("expenseDate"), QStringLiteral("Expense Date *"))),
      m_heading(new PictogramHeading), m_tag(plainTextLabel(QStringLiteral("voucherTag"), QString())),
      m_category(accountBox(QStringLiteral("expenseCategory"))),
      m_payment(accountBox(QStringLiteral("expensePayment"))),
      m_amount(new DenseField(
          QStringLiteral("expenseAmount"), QStringLiteral("Amount : *"), QStringLiteral("₹ "),
          [this](const QString& text) { return vouchers::expenseAmountError(text, m_places); })),
      m_description(new FormField(QStringLiteral("expenseDescription"),
                                  QStringLiteral("Expense Description :"),
                                  QStringLiteral("e.g. Utility bill payment..."), {}, 2)),
      m_post(new QPushButton) {
    setObjectName(QStringLiteral("expenseVoucherCard"));
    showAsPane(this);
    // Asks on-screen keyboards and input methods for a numeric layout.
    m_amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_post->setObjectName(QStringLiteral("expensePostButton"));
    m_post->setIconSize({20, 20});
    m_post->setCursor(Qt::PointingHandCursor);
    // Turned off so that, if the card sits in a dialog, pressing Return in a field does not press
    // the post button.
    m_post->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 22);
    column->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->addWidget(m_heading, 1);
    top->addWidget(m_tag);
    column->addLayout(top);
    column->addWidget(m_date);
    column->addWidget(labelledDropDown(QStringLiteral("Expense Category : *"), m_category));
    column->addWidget(labelledDropDown(QStringLiteral("Payment From : *"), m_payment));
    column->addWidget(m_amount);
    column->addWidget(m_description);
    column->addSpacing(8);
    column->addWidget(m_post);
    column->addStretch(1);

    // activated is emitted for user choices, not for setCurrentIndex. m_filling also blocks the
    // handler while the boxes are being refilled, and a negative index is ignored.
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        if (!m_filling && index >= 0)
            Q_EMIT categoryChosen(m_category->itemData(index).toLongLong());
    });
    connect(m_payment, &QComboBox::activated, this, [this](int index) {
        if (!m_filling && index >= 0)
            Q_EMIT paymentChosen(m_payment->itemData(index).toLongLong());
    });
}

void ExpenseVoucherCard::showAccounts(const sqlite::RowSet& heads, std::optional<qint64> head,
                                      const sqlite::RowSet& payers, std::optional<qint64> payer,
                                      const money::Format& format, bool createMode) {
    // The flag is held across both refills, so clearing and re-adding items reports no choice back
    // to the screen.
    m_filling = true;
    fill(m_category, heads, head, format, createMode);
    fill(m_payment, payers, payer, format, createMode);
    m_filling = false;
    // The amount field's prefix follows the company's currency symbol, replacing the prefix given
    // at construction.
    m_amount->setPrefix(format.symbol + QLatin1Char(' '));
}

void ExpenseVoucherCard::showMode(bool createMode, const QString& tagText) {
    // The cast holds because the constructor creates m_heading as a PictogramHeading.
    static_cast<PictogramHeading*>(m_heading)->setHeading(
        createMode ? QStringLiteral("📝 POST YOUR EXPENSE") : QStringLiteral("🔍 VIEW VOUCHER ACCOUNT TRACE"),
        createMode ? voucherIcon(VoucherGlyph::Memo, theme::kSlateText)
                   : pageGlyphIcon(PageGlyph::Search, theme::kSlateText));
    m_tag->setText(tagText);
    // Stylesheets do not re-evaluate property selectors when a dynamic property changes, so the
    // label is unpolished and polished again to pick up the "saved" look.
    m_tag->setProperty("saved", !createMode);
    m_tag->style()->unpolish(m_tag);
    m_tag->style()->polish(m_tag);
    m_category->setEnabled(createMode);
    m_payment->setEnabled(createMode);
    // What a saved voucher shows is read, not typed: grey and fixed.
    const QString grey = createMode ? QString() : QStringLiteral("color: %1;").arg(theme::kBlueGrey.name());
    m_amount->lineEdit()->setReadOnly(!createMode);
    m_amount->lineEdit()->setStyleSheet(grey);
    m_date->lineEdit()->setStyleSheet(grey);
    // The description's editor is looked up among the field's children and is left alone if the
    // field holds none.
    auto* description = m_description->findChild<QPlainTextEdit*>();
    if (description) {
        description->setReadOnly(!createMode);
        description->setStyleSheet(grey);
    }
    // In button text a single & marks a keyboard mnemonic, so "&&" is needed to draw one literal
    // ampersand.
    m_post->setText(createMode ? QStringLiteral("POST EXPENSE")
                               : QStringLiteral("JOURNAL ENTRIES VERIFIED && LOCKED"));
    m_post->setIcon(voucherIcon(createMode ? VoucherGlyph::Shield : VoucherGlyph::Lock,
                                createMode ? theme::kWhite : theme::kDisabledText));
    // The screen's showState sets this again afterwards and also keeps the button off while a
    // posting runs.
    m_post->setEnabled(createMode);
}
