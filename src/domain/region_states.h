// The states a company and its parties may stand in, by tax regime: the lists the setup wizard
// and the party form offer, the GST state codes that lead every GSTIN, and the one way two state
// texts are compared when a supply is judged within a state or across states. No SQL, no Widgets.
#pragma once

#include <QString>
#include <QStringList>

namespace states {

// The 36 states and union territories offered under Indian GST, and the 7 emirates under UAE VAT.
const QStringList& indianStates();
const QStringList& emirates();
// The list a regime chooses its states from; nullptr for a regime whose states are typed.
const QStringList* listOf(const QString& regime);

// True when the two texts name the same state: case and surrounding blanks do not count.
bool sameState(const QString& a, const QString& b);

// The entry of `list` that `stored` names (as sameState reads it), or empty text when none does.
QString listedEntry(const QStringList& list, const QString& stored);

// The refusal of a GSTIN whose first two digits are the GST code of a state other than `state`
// (one of the Indian states, as sameState reads it): "This GSTIN is registered in KARNATAKA (29),
// not in TAMIL NADU (33)." Empty text when the GSTIN is blank, does not begin with two digits,
// begins with a code of no state, or the state is not one of the list.
QString gstinStateRefusal(const QString& gstin, const QString& state);

// The refusal of a text that is not a GSTIN: one is fifteen characters (case and surrounding
// blanks aside) of the state's two digits (the code of one of the states above), the PAN (five
// letters, four digits, a letter), the entity's number, "Z" and a check character, which is the
// one the fourteen before it give (their values, 0-9 then A-Z as 0 to 35, weighted 1 and 2 in
// turn, modulo 36). Empty text for a GSTIN, and for a blank text, which names no registration.
QString gstinFormRefusal(const QString& gstin);
// The GSTIN's form first, then its state as gstinStateRefusal judges it.
QString gstinRefusal(const QString& gstin, const QString& state);

} // namespace states
