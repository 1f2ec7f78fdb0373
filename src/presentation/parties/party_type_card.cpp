// The party-type card.
#include "presentation/parties/party_type_card.h"

#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

PartyTypeCard::PartyTypeCard(const QString& type, const QString& caption, PageGlyph icon, QWidget* parent)
    : ClickableCard(parent), m_type(type), m_glyph(icon), m_icon(new QLabel) {
    setProperty("partyTypeCard", true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    row->addWidget(m_icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* title = new QLabel(type);
    title->setObjectName(QStringLiteral("partyTypeTitle"));
    auto* line = new QLabel(caption);
    line->setObjectName(QStringLiteral("partyTypeCaption"));
    texts->addWidget(title);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    // The first call sets the icon and the "selected" property even though the card starts
    // unselected.
    setSelected(false);
}

void PartyTypeCard::setSelected(bool selected) {
    // A card that has never been styled has no "selected" property. That first call must run even
    // when `selected` equals m_selected's default, while later calls with an unchanged state
    // return early.
    const bool first = !property("selected").isValid();
    if (!first && selected == m_selected)
        return;
    m_selected = selected;
    setProperty("selected", selected);
    // A white icon on the selected card, a blue-grey one otherwise, 26 pixels in size.
    m_icon->setPixmap(pageGlyphPixmap(m_glyph, selected ? theme::kWhite : theme::kBlueGrey, 26));
    // The texts take their colour from the card's state: polish them again with it.
    for (QWidget* w : QList<QWidget*>{this} + findChildren<QWidget*>()) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}
