// The CREATE ACCOUNT tab of the party master: the two type cards, the identity and fiscal fields,
// the banner that asks for an opening to be spread over bills, and the clear and save buttons. It
// shows the state the screen hands it and reports what the operator does.
#pragma once

#include "domain/party_rules.h"
#include "presentation/widgets/page_glyphs.h"

#include <QScrollArea>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class DenseField;
class PartyStateField;
class PartyTypeCard;

class PartyFormPanel : public QScrollArea {
    Q_OBJECT
public:
    explicit PartyFormPanel(QWidget* parent = nullptr);

    // What the fields hold.
    parties::PartyForm typed() const;
    QString openingText() const;
    // Runs every field's check and shows the messages; true when all pass.
    bool validate();
    // A party's texts, for editing; the opening as it was created with.
    void loadTexts(const parties::PartyForm& form, const QString& opening);
    // Every field empty but the state, which takes `state` (the company's).
    void clearTexts(const QString& state);
    // The company's mark before the amount fields and its decimal places, which the opening may carry.
    void setMoney(const money::Format& format);
    // The company's tax regime: whether the state is chosen from a list and the GSTIN checked
    // against it.
    void setRegime(const QString& regime);

    void showMode(bool editing);
    void showPartyType(const QString& type);
    // The banner, shown or not, amber without bills and green with them.
    void showAllocation(bool shown, int bills);
    // The save button takes no second press while a save runs.
    void setSaving(bool saving);

Q_SIGNALS:
    void partyTypeChosen(const QString& type);
    void openingEdited();
    void mapBillsRequested();
    void newPartyRequested();
    void clearRequested();
    void saveRequested();

private:
    QWidget* buildTypeSection();
    QWidget* buildIdentitySection();
    QWidget* buildFiscalSection();
    QWidget* buildAllocationBanner();
    QWidget* buildButtons();
    PartyTypeCard* partyTypeCard(const QString& type, const QString& caption, PageGlyph icon);
    QList<DenseField*> fields() const;

    QLabel* m_heading = nullptr;
    QLabel* m_modeTag = nullptr;
    QPushButton* m_newParty = nullptr;
    QWidget* m_typeCards = nullptr;
    QGraphicsOpacityEffect* m_typeDimmer = nullptr;
    PartyTypeCard* m_customerCard = nullptr;
    PartyTypeCard* m_supplierCard = nullptr;
    DenseField* m_name = nullptr;
    DenseField* m_phone = nullptr;
    DenseField* m_gstin = nullptr;
    QString m_storedGstin; // the GSTIN of the party being edited, as loaded
    DenseField* m_address = nullptr;
    DenseField* m_email = nullptr;
    PartyStateField* m_state = nullptr;
    DenseField* m_creditLimit = nullptr;
    DenseField* m_opening = nullptr;
    QWidget* m_banner = nullptr;
    QLabel* m_bannerIcon = nullptr;
    QLabel* m_bannerText = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
    int m_places = 2;
    QString m_regime;
};
