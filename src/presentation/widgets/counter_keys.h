// The keyboard of the screens a counter clerk works at (the sales counter, the quotation desk, the
// purchase entry): a code scanned or typed into the catalogue search and settled by Enter, the
// catalogue and the cart worked from the keys, and the page's own shortcuts. A barcode scanner
// types the code and Enter, so a scan is an Enter in the search field like any other.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QAbstractButton;
class QAbstractItemView;
class QKeySequence;
class QLineEdit;
class QWidget;

namespace counter_keys {

// The codes a scan may carry, read from the catalogue at the first lookup after it loads (never at
// each keystroke, and never from the book).
class ScanCodes {
public:
    // A product's value in `column`, for the catalogue row `row`.
    using Value = std::function<QVariant(int row, const QString& column)>;

    // The catalogue changed: its codes are read again at the next lookup.
    void reset() { m_read = false; }
    // The row of the product whose item code or barcode equals `text` (trimmed, in any case), else
    // of the one whose alternate code does; none when no product carries it or more than one
    // does (products that substitute for each other may share an alternate code).
    std::optional<int> find(const QString& text, int rows, const Value& value);

private:
    bool m_read = false;
    // A code and its row; -1 when two products carry it.
    QHash<QString, int> m_codes;
    QHash<QString, int> m_alternates;
};

// Enter (either key) in `search` settles it: `scan` first, which takes the product the text names
// exactly and answers whether there was one (the text is then selected, so that the next scan
// types over a refused one); else `takeOnly` when `list` lists one row; else the focus goes into
// `list`, when it lists any. Without `scan` (a picker) only the last two. Down moves into `list`.
void searchKeys(QLineEdit* search, QAbstractItemView* list, std::function<bool()> scan,
                std::function<void()> takeOnly);
// Gives `list` the focus with its current row selected (the first when it has none).
void enterList(QAbstractItemView* list);
// Ready for the next scan: `search` emptied and focused.
void readyForNextScan(QLineEdit* search);

// Enter and F2 on `view`'s current row run `open` with that row; Delete runs `remove` (when
// given). Up and Down move the current row as the view does; Tab leaves the view.
void rowKeys(QAbstractItemView* view, std::function<void(int)> open, std::function<void(int)> remove = {});

// Tab visits `controls` in this order (each after the one before it).
void tabChain(const QList<QWidget*>& controls);

// Enter in `field` moves the focus on, as Tab does.
void enterMovesOn(QLineEdit* field);

// A document page's keys, each active only while the focus is on the page (never on another page
// or in a dialog): Ctrl+S presses `save`, Ctrl+N `next` and Ctrl+P `print` (those it has) as a
// click does, while the button is shown and enabled; Escape presses `back` while `mayLeave`
// answers that nothing would be lost.
struct DocumentKeys {
    QAbstractButton* save = nullptr;
    QAbstractButton* next = nullptr;
    QAbstractButton* print = nullptr;
    QAbstractButton* back = nullptr;
    std::function<bool()> mayLeave;
};
void documentKeys(QWidget* page, const DocumentKeys& keys);
// `key` on `page` runs `run`, with the same reach as those keys: only while the focus is on the
// page, never while a dialog over it is up. For a page key that has no button of its own.
void pageShortcut(QWidget* page, const QKeySequence& key, std::function<void()> run);

// Enter in each of `fields` confirms their dialog (its default button), whichever field it is.
void enterConfirms(const QList<QLineEdit*>& fields);

} // namespace counter_keys
