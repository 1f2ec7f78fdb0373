// Drives a screen as an operator does: finds its controls by objectName or by the text they show,
// clicks them, types into them, presses keys, and reads back what they show.
#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support::ui {

class ScreenDriver {
public:
    explicit ScreenDriver(QWidget* root) : m_root(root) {}
    QWidget* root() const { return m_root; }

    // The widget under the root called `name`; a test failure when there is none.
    template <class T = QWidget> T* named(const QString& name) const {
        T* w = m_root ? m_root->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << "no widget named " << name.toStdString();
        return w;
    }
    // Whether there is one, without failing.
    bool has(const QString& name) const;
    // The visible widget under the root that shows exactly `text` (a button's "&&" read as "&"),
    // or nullptr.
    QWidget* showing(const QString& text) const;
    // Shown: the widget and its parents up to the root are visible.
    bool isShown(const QString& name) const;

    // What a label, button, text field or drop-down shows.
    static QString textOf(const QWidget* w);
    QString textOf(const QString& name) const;

    // A left click in the middle of the widget called, or showing, `nameOrText`.
    void click(const QString& nameOrText) const;
    static void click(QWidget* w);
    // Selects what the field holds and types `text` over it, as Ctrl+A then typing does.
    void type(const QString& name, const QString& text) const;
    // Picks `entry` of a drop-down with the keyboard: Home, then Down until it is reached.
    void choose(const QString& comboName, const QString& entry) const;
    // Sends a key to the widget that has the focus in the root's window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // The widget that has the focus in the root's window (active or not), or nullptr.
    QWidget* focused() const;
    // Makes the root's window the active one, so that focus and keys behave as on a desktop.
    void activate() const;
    // The controls Tab visits, in order, from the root's first control until one comes round
    // again (at most `limit` presses).
    QList<QWidget*> tabStops(int limit = 200) const;
    // Whether `w` looks different with the focus than without it: a focus ring a person can see.
    static bool showsFocus(QWidget* w);

private:
    QWidget* find(const QString& nameOrText) const;
    QWidget* m_root;
};

} // namespace testing_support::ui
