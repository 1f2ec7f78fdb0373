// The keys of a page: Esc goes back as its back control does, which asks first while something
// typed is unsaved (mayLeave),
// Ctrl+S saves (or posts), Ctrl+N starts the next document and Ctrl+P prints where the page has
// that button, and Enter in its last field saves. After a save the focus goes to the first field
// in error, else to the first field of the next document; never to a control that leaves the page.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

struct PageKeySet {
    // The one save or post action of the page: Ctrl+S, and Enter in the page's last field.
    QAbstractButton* save = nullptr;
    QAbstractButton* fresh = nullptr; // Ctrl+N
    QAbstractButton* print = nullptr; // Ctrl+P
    // Esc; the page header's back arrow (or the top bar's way back) when left out.
    QAbstractButton* back = nullptr;
    // The field a document starts in, focused after a save or NEW; the page's first field when
    // left out.
    QWidget* first = nullptr;
    // While true, Esc stays on the page. Left out: a text typed in one of the page's fields
    // (search fields marked with keyboard::markAsFilter aside) since it was last filled or cleared.
    std::function<bool()> unsaved;
};

// What the operator is asked before typed input is dropped by leaving its page.
extern const char* const kLeaveTitle;
extern const char* const kLeaveText;

// Whether the page holding `control` may be left: yes when it has no keys or nothing typed there
// is unsaved, else the operator's answer (staying is the dialog's default). Every control that
// leaves a page asks this first.
bool mayLeave(QWidget* control);

class PageKeys : public QObject {
    Q_OBJECT
public:
    // Gives `page` its keys; they stay with the page (and only its own controls take them, so a
    // page under it in the navigator never answers).
    static PageKeys* attach(QWidget* page, PageKeySet keys);
    // The keys of the page holding `w`, or nullptr.
    static PageKeys* of(const QWidget* w);

    QAbstractButton* saveButton() const { return m_save; }
    // Esc: presses the back control (which asks first while something typed is unsaved); false
    // when the key is left to others.
    bool escape();
    // Whether a typed value would be lost by leaving.
    bool hasUnsavedInput() const;
    // Focus to the first field showing a check message, else to the document's first field.
    void settleFocus();
    // A refusal the page made with no field in error: the focus goes to `control`, the one that
    // mends it, and the save's own settling leaves it there.
    void mendAt(QWidget* control);

private:
    PageKeys(QWidget* page, PageKeySet keys);
    void addShortcut(QKeyCombination key, QAbstractButton* button);

    QWidget* m_page;
    QPointer<QAbstractButton> m_save;
    QPointer<QAbstractButton> m_back;
    QPointer<QWidget> m_first;
    std::function<bool()> m_unsaved;
    bool m_mending = false;
};
