// What the return note's panels share: a label flagged for the stylesheet, a list view drawn by
// its delegate alone, and the centred prompt that stands in for an empty list.
#pragma once

class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;
class QListView;
class QString;

// `label` with the boolean `property` set, by which the stylesheet styles it.
QLabel* flaggedLabel(QLabel* label, const char* property);

// A frameless list over `model` painted by `delegate`, with no selection of its own: the picked row
// is the model's to tell.
QListView* returnListView(const QString& name, QAbstractItemModel* model, QAbstractItemDelegate* delegate);

// A muted note centred in the room of a list it stands in for.
QLabel* returnPrompt(const QString& name, const QString& text);
