// One of the two party-type cards of the party form: the type in bold over its caption beside its
// icon; selected, it is filled dark slate with white icon and texts.
#pragma once

#include "presentation/widgets/cards.h"
#include "presentation/widgets/page_glyphs.h"

class QLabel;

class PartyTypeCard : public ClickableCard {
    Q_OBJECT
public:
    PartyTypeCard(const QString& type, const QString& caption, PageGlyph icon, QWidget* parent = nullptr);

    QString type() const { return m_type; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

private:
    QString m_type;
    PageGlyph m_glyph;
    QLabel* m_icon;
    bool m_selected = false;
};
