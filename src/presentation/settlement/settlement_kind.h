// What tells the receipt screen from the payment screen, held as one table of data: the party
// type, the texts, the picker's look and the posting kind. The screen reads nothing else of its kind.
#pragma once

#include "domain/settlement_rules.h"

#include <QColor>
#include <QString>

struct SettlementScreenKind {
    settlement::Kind kind;
    QString name;        // objectName prefix: "receipt" or "payment"
    QString partyType;   // account_type of the parties picked
    QString partyPrompt; // the party button before a party is chosen
    QString trail;       // the app bar trail
    QString historyHeading;
    QString historyEmpty;
    QString sectionHeading;
    bool paymentModeFirst; // the first form row starts with "Payment Mode"
    QString pickerTitle;
    QColor badgeColour;
    bool shopFrontAvatar; // the picker's avatar: a shop front, else a person
    QString saveCaption;
    QString savedMessage;
    QString partyNameKey; // the past vouchers' key of the party's name
    QString slipTitle;
    QString slipTotalCaption;
    QString slipPartyCaption;
};

const SettlementScreenKind& receiptScreenKind();
const SettlementScreenKind& paymentScreenKind();
