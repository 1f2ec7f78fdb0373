// The party picker and its entry painter: the avatar, the name with its type badge, and "CURR BAL"
// over the balance (red below 0).
#include "presentation/settlement/party_picker_dialog.h"

#include "domain/money.h"
#include "domain/number_readers.h"

#include "presentation/settlement/settlement_kind.h"
#include "presentation/settlement/settlement_style.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/row_set_filter_proxy.h"
#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Paints one party entry from the filtered row it stands for: a tinted disc with the kind's glyph,
// the name cut to fit with its type badge under it, and "CURR BAL" over the balance at the right.
class PickerDelegate final : public QStyledItemDelegate {
public:
    // The kind is held by reference, so the kind passed in must outlive this delegate.
    PickerDelegate(const RowSetFilterProxy* proxy, const SettlementScreenKind& kind, QString symbol,
                   int decimals, QObject* parent)
        : QStyledItemDelegate(parent), m_proxy(proxy), m_kind(kind), m_symbol(std::move(symbol)),
          m_decimals(decimals) {}

    // The list is set to uniform item sizes, so every entry takes this 420 by 56 size.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {420, 56}; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The index belongs to the list's model, which is the proxy, so its row is a filtered row
        // and is read through the proxy rather than the source model.
        const sqlite::RowView row = m_proxy->rowAt(index.row());
        // Saving here and restoring at the end keeps the pens, brushes and fonts set below from
        // reaching the next entry's painting.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        paintRowGround(p, option);
        // The inner area sits 12 px in from the sides and 6 px from the top and bottom. The 36 px
        // avatar is centred on it vertically, and its glyph is inset 8 px, which leaves 20 px, the
        // glyph's own size.
        const QRect area = option.rect.adjusted(12, 6, -12, -6);

        QColor disc = m_kind.badgeColour;
        disc.setAlphaF(0.15);
        const QRect avatar(area.left(), area.center().y() - 18, 36, 36);
        p->setPen(Qt::NoPen);
        p->setBrush(disc);
        p->drawEllipse(avatar);
        p->drawPixmap(avatar.adjusted(8, 8, -8, -8),
                      glyphPixmap(m_kind.shopFrontAvatar ? Glyph::Storefront : Glyph::PersonBadge,
                                  m_kind.badgeColour, 20));

        const QVariant balanceCell = row.value(QStringLiteral("current_balance"));
        // A balance stored as text is read as a decimal, with 0 when it cannot be read. Any other
        // value is converted as a number.
        const double balance = balanceCell.typeId() == QMetaType::QString
                                   ? numread::readDecimal(balanceCell.toString()).value.value_or(0.0)
                                   : balanceCell.toDouble();
        QFont bold = option.font;
        bold.setBold(true);
        const QString amount = money::text(balance, {m_symbol, m_decimals});
        // The right column is the wider of the bold amount and 70 px, plus 8. For example, an
        // amount 50 px wide gives 78 px, and the name then gets the area's width minus 36, 12 and
        // 78.
        const int right = qMax(QFontMetrics(bold).horizontalAdvance(amount), 70) + 8;
        const QRect text(avatar.right() + 12, area.top(), area.width() - avatar.width() - 12 - right,
                         area.height());
        p->setFont(bold);
        p->setPen(theme::kSlateText);
        p->drawText(text, Qt::AlignLeft | Qt::AlignTop,
                    QFontMetrics(bold).elidedText(row.value(QStringLiteral("name")).toString(),
                                                  Qt::ElideRight, text.width()));
        QString type = row.value(QStringLiteral("account_type")).toString();
        // A party with no account type shows the kind's party type on its badge.
        if (type.isEmpty())
            type = m_kind.partyType;
        QFont small = option.font;
        small.setPointSizeF(option.font.pointSizeF() * 0.75);
        small.setBold(true);
        // The badge is 16 px tall at the bottom of the name's box and 12 px wider than its text,
        // so the centred text has 6 px on each side.
        const QRect badge(text.left(), text.bottom() - 16, QFontMetrics(small).horizontalAdvance(type) + 12,
                          16);
        QColor fill = m_kind.badgeColour;
        fill.setAlphaF(0.14);
        p->setPen(Qt::NoPen);
        p->setBrush(fill);
        p->drawRoundedRect(badge, 4, 4);
        p->setFont(small);
        p->setPen(m_kind.badgeColour);
        p->drawText(badge, Qt::AlignCenter, type);

        // Both the caption and the amount are right-aligned in the same column, the caption at its
        // top and the amount at its bottom.
        const QRect figures(area.right() - right, area.top(), right, area.height());
        p->setPen(theme::kBlueGrey);
        p->drawText(figures, Qt::AlignRight | Qt::AlignTop, QStringLiteral("CURR BAL"));
        p->setFont(bold);
        p->setPen(balance < 0 ? theme::kNoticeError : theme::kSlateText);
        p->drawText(figures, Qt::AlignRight | Qt::AlignBottom, amount);
        p->restore();
    }

private:
    const RowSetFilterProxy* m_proxy;
    const SettlementScreenKind& m_kind;
    QString m_symbol;
    int m_decimals;
};

} // namespace

// The model carries a single NAME column read from "name", while the proxy filters on both name
// and account type. Page 0 of the body is the list and page 1 is the "No results found." note.
PartyPickerDialog::PartyPickerDialog(QWidget* parent, const SettlementScreenKind& kind,
                                     sqlite::RowSet parties, const QString& currencySymbol, int decimals)
    : QDialog(parent),
      m_model(new RowSetModel({RowSetColumn(QStringLiteral("NAME"), QStringLiteral("name"))}, this)),
      m_proxy(new RowSetFilterProxy(this)), m_search(new QLineEdit), m_body(new QStackedWidget),
      m_list(new QListView) {
    setObjectName(QStringLiteral("settlementPartyPicker"));
    setWindowTitle(kind.pickerTitle);
    setStyleSheet(settlementStyleSheet());
    resize(520, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    column->addWidget(plainTextLabel(QStringLiteral("settlementPickerTitle"), kind.pickerTitle));

    m_search->setObjectName(QStringLiteral("settlementPartySearch"));
    m_search->setPlaceholderText(QStringLiteral("Search by account name..."));
    column->addWidget(m_search);

    m_model->setRows(std::move(parties));
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterKeys({QStringLiteral("name"), QStringLiteral("account_type")});
    m_list->setObjectName(QStringLiteral("settlementPartyList"));
    m_list->setModel(m_proxy);
    m_list->setItemDelegate(new PickerDelegate(m_proxy, kind, currencySymbol, decimals, m_list));
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    auto* none = noteLabel(QStringLiteral("settlementPartyNone"), QStringLiteral("No results found."));
    none->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_list);
    m_body->addWidget(none);
    column->addWidget(m_body, 1);

    connect(m_search, &QLineEdit::textChanged, this, &PartyPickerDialog::search);
    // A pick sends the chosen row as a map first and only then accepts, so listeners get the party
    // before the dialog closes.
    keyboard::onPick(m_list, [this](const QModelIndex& index) {
        Q_EMIT partyPicked(m_proxy->rowAt(index.row()).toMap());
        accept();
    });
    // An empty search at the start picks the body's page, so an empty party set opens on the note
    // instead of a blank list.
    search(QString());
}

int PartyPickerDialog::shownCount() const {
    return m_proxy->rowCount();
}

void PartyPickerDialog::search(const QString& text) {
    // Surrounding spaces are dropped before filtering, and the note page is shown whenever no
    // party matches.
    m_proxy->setFilterText(text.trimmed());
    m_body->setCurrentIndex(m_proxy->rowCount() == 0 ? 1 : 0);
}
