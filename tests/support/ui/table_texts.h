// What a screen's table shows, as text rows a test compares: each row its cells joined by "|".
#pragma once

#include <QStringList>

class QAbstractItemModel;

namespace testing_support::ui {

QStringList tableTexts(const QAbstractItemModel* model);

} // namespace testing_support::ui
