// The counter screens' keys.
#include "presentation/widgets/counter_keys.h"

#include "presentation/widgets/keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace counter_keys {

namespace {

QString codeKey(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed().toLower();
}

void note(QHash<QString, int>& codes, const QString& code, int row) {
    if (code.isEmpty())
        return;
    auto found = codes.find(code);
    if (found == codes.end())
        codes.insert(code, row);
    else if (*found != row)
        *found = -1;
}

std::optional<int> single(const QHash<QString, int>& codes, const QString& code) {
    const auto found = codes.constFind(code);
    if (found == codes.constEnd())
        return std::nullopt;
    return *found >= 0 ? std::optional<int>(*found) : std::nullopt;
}

// Unmodified keys of one widget, each to its handler; a handler that answers false lets the
// widget have the key after all.
class KeyHandlers final : public QObject {
public:
    using Handler = std::function<bool()>;

    static KeyHandlers* of(QWidget* widget) {
        // Found by its name: the class has no meta-object of its own to be cast to.
        if (auto* held = widget->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            return static_cast<KeyHandlers*>(held);
        auto* handlers = new KeyHandlers(widget);
        widget->installEventFilter(handlers);
        return handlers;
    }
    void on(int key, Handler handler) { m_handlers.insert(key, std::move(handler)); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const auto handler = m_handlers.constFind(key->key());
        if (handler == m_handlers.constEnd())
            return false;
        // A key the widget settles here is not a shortcut of the page (Delete, Enter).
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (key->isAutoRepeat() && key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return true;
        return (*handler)();
    }

private:
    static inline const QString kName = QStringLiteral("counterKeyHandlers");
    explicit KeyHandlers(QObject* parent) : QObject(parent) { setObjectName(kName); }
    QHash<int, Handler> m_handlers;
};

void onEnter(QWidget* widget, const KeyHandlers::Handler& handler) {
    KeyHandlers* handlers = KeyHandlers::of(widget);
    handlers->on(Qt::Key_Return, handler);
    handlers->on(Qt::Key_Enter, handler);
}

// A list that takes the focus, selects one row at a time and lets Tab leave it.
void makeKeyboardList(QAbstractItemView* view) {
    view->setFocusPolicy(Qt::StrongFocus);
    view->setTabKeyNavigation(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// `key` on `page`, active only while the focus is on the page; never while a dialog over the page
// is up (it may not have taken the focus yet).
void pageKey(QWidget* page, const QKeySequence& key, std::function<void()> run) {
    auto* shortcut = new QShortcut(key, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, page, [page, run = std::move(run)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == page->window())
            run();
    });
}

// Escape that reaches the page unused (no control of the page, and no dialog, which is a window of
// its own, took it) presses the way back while nothing would be lost.
class EscapeGoesBack final : public QObject {
public:
    EscapeGoesBack(QWidget* page, QAbstractButton* back, std::function<bool()> mayLeave)
        : QObject(page), m_page(page), m_back(back), m_mayLeave(std::move(mayLeave)) {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_page || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !m_mayLeave() ||
            !m_back->isVisible())
            return false;
        m_back->click();
        return true;
    }

private:
    QWidget* m_page;
    QAbstractButton* m_back;
    std::function<bool()> m_mayLeave;
};

// `key` presses `button` as a click does, while it is shown and enabled.
void pageButtonKey(QWidget* page, const QKeySequence& key, QAbstractButton* button) {
    pageKey(page, key, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

} // namespace

std::optional<int> ScanCodes::find(const QString& text, int rows, const Value& value) {
    if (!m_read) {
        m_codes.clear();
        m_alternates.clear();
        for (int row = 0; row < rows; ++row) {
            note(m_codes, codeKey(value(row, QStringLiteral("item_code"))), row);
            note(m_codes, codeKey(value(row, QStringLiteral("barcode"))), row);
            note(m_alternates, codeKey(value(row, QStringLiteral("alternate_code"))), row);
        }
        m_read = true;
    }
    const QString code = text.trimmed().toLower();
    if (code.isEmpty())
        return std::nullopt;
    // An own code names one product; a shared alternate code names it only when no own code does.
    if (m_codes.contains(code))
        return single(m_codes, code);
    return single(m_alternates, code);
}

void searchKeys(QLineEdit* search, QAbstractItemView* list, std::function<bool()> scan,
                std::function<void()> takeOnly) {
    keyboard::keepEnter(search);
    onEnter(search, [search, list, scan = std::move(scan), takeOnly = std::move(takeOnly)] {
        if (scan && scan()) {
            search->selectAll();
            return true;
        }
        const int listed = list->model() ? list->model()->rowCount() : 0;
        if (listed == 1)
            takeOnly();
        else if (listed > 1)
            enterList(list);
        return true;
    });
    KeyHandlers::of(search)->on(Qt::Key_Down, [list] {
        if (!list->isVisible() || list->model()->rowCount() == 0)
            return false;
        enterList(list);
        return true;
    });
}

void enterList(QAbstractItemView* list) {
    if (!list->model() || list->model()->rowCount() == 0)
        return;
    QModelIndex current = list->currentIndex();
    if (!current.isValid())
        current = list->model()->index(0, 0);
    list->setCurrentIndex(current);
    list->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(current);
    list->setFocus(Qt::TabFocusReason);
}

void readyForNextScan(QLineEdit* search) {
    search->clear();
    search->setFocus(Qt::OtherFocusReason);
}

void rowKeys(QAbstractItemView* view, std::function<void(int)> open, std::function<void(int)> remove) {
    makeKeyboardList(view);
    const auto onCurrent = [view](const std::function<void(int)>& run) {
        return [view, run] {
            const QModelIndex current = view->currentIndex();
            if (current.isValid())
                run(current.row());
            return true;
        };
    };
    onEnter(view, onCurrent(open));
    KeyHandlers::of(view)->on(Qt::Key_F2, onCurrent(open));
    if (remove)
        KeyHandlers::of(view)->on(Qt::Key_Delete, onCurrent(remove));
}

void tabChain(const QList<QWidget*>& controls) {
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

void pageShortcut(QWidget* page, const QKeySequence& key, std::function<void()> run) {
    pageKey(page, key, std::move(run));
}

void enterConfirms(const QList<QLineEdit*>& fields) {
    for (QLineEdit* field : fields)
        keyboard::keepEnter(field);
}

void enterMovesOn(QLineEdit* field) {
    keyboard::keepEnter(field);
    onEnter(field, [field] {
        // As Tab does, whatever the window's tab order.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &tab);
        return true;
    });
}

void documentKeys(QWidget* page, const DocumentKeys& keys) {
    const std::pair<Qt::Key, QAbstractButton*> buttons[] = {
        {Qt::Key_S, keys.save}, {Qt::Key_N, keys.next}, {Qt::Key_P, keys.print}};
    for (const auto& [key, button] : buttons)
        if (button)
            pageButtonKey(page, QKeySequence(Qt::CTRL | key), button);
    new EscapeGoesBack(page, keys.back, keys.mayLeave);
}

} // namespace counter_keys
