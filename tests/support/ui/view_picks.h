// What a screen shows, found as the operator would see it, and a list's row picked by what it
// shows: for the checks that walk a screen through its states.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

class QAbstractItemView;

namespace testing_support::ui {

// The visible widget called `name` in any window (the screen's, or a dialog it opened), once it
// shows; a failure names it when none does.
template <class T = QWidget> T* shown(QWidget*, const QString& name) {
    T* found = nullptr;
    const bool appeared = QTest::qWaitFor([&] {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            for (T* w : window->findChildren<T*>(name))
                if (w->isVisible())
                    found = w;
        return found != nullptr;
    });
    EXPECT_TRUE(appeared) << "nothing shown called " << name.toStdString();
    return found;
}

// Clicks the row of `view` one of whose cells shows `text` on its first line, or whose row (a
// pick list keeps its row whole under Qt::UserRole + 1) is named `text`.
void clickRowShowing(QAbstractItemView* view, const QString& text);

} // namespace testing_support::ui
