// What the registers' page and detail views share: a named plain-text label with an optional
// style, and a thin divider.
#pragma once

#include <QString>

class QFrame;
class QLabel;

QLabel* registerLabel(const QString& objectName, const QString& text, const QString& style = {});
QFrame* registerDivider();
