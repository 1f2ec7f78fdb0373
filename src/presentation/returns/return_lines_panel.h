// The return note's lines column: the strip naming the picked account and the settlement mode,
// the table of the reference document's returnable lines with a stepper on each quantity (a
// prompt while no document is picked), and the note's remarks.
#pragma once

#include "domain/return_note_rules.h"

#include <QWidget>

class ElidedLabel;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class ReturnLinesModel;

class ReturnLinesPanel : public QWidget {
    Q_OBJECT
public:
    explicit ReturnLinesPanel(const returns::NoteKindSpec& kind, QWidget* parent = nullptr);

    const QList<returns::ReturnLine>& lines() const;
    void setLines(QList<returns::ReturnLine> lines);
    // One unit more or less on line `row`, within its cap; false when the quantity stays.
    bool step(int row, int delta);
    // A typed quantity for line `row`, within its cap; false when the quantity stays.
    bool setQuantity(int row, int qty);
    // The focus to the lines, on the current one (the first when none is).
    void focusLines();
    // A quantity still being typed is taken as it reads, as a move of the focus would take it.
    void finishTyping();

    QString notes() const;
    void setNotes(const QString& text);
    void clearNotes();

    // The strip's account ("None Selected" for no name) and settlement mode.
    void showParty(const QString& name, const QString& paymentMode);
    // The table while a document is picked, else the prompt to pick one.
    void showDocumentPicked(bool picked);
    // The steppers and the remarks take input only while the note is unposted.
    void setOpen(bool open);
    // The company's form, which the lines' amounts are shown in.
    void setMoney(const money::Format& format);

Q_SIGNALS:
    void stepRequested(int row, int delta);
    void quantityTyped(int row, int qty);

private:
    QWidget* buildEntityStrip();
    QWidget* buildTable();
    QWidget* buildTableHead();

    const returns::NoteKindSpec& m_kind;
    ReturnLinesModel* m_model = nullptr;
    QListView* m_view = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLineEdit* m_notes = nullptr;
    ElidedLabel* m_entity = nullptr;
    QLabel* m_mode = nullptr;
};
