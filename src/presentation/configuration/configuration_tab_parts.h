// What the configuration screen's tabs share: the tab's column, its section captions and
// dividers, two fields side by side, and the fixed-width type of paths and printer names.
#pragma once

class FormField;
class QFrame;
class QHBoxLayout;
class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace configuration {

// The column `tab` lays its sections in, top to bottom.
QVBoxLayout* tabColumn(QWidget* tab);
QLabel* sectionCaption(const QString& text);
QFrame* sectionDivider();
// `left` and `right` in halves of a row.
QHBoxLayout* sideBySide(QWidget* left, QWidget* right);
// Typed in a fixed-width face at the field's own size, so each character of a path reads apart.
void useMonospace(FormField* field);

} // namespace configuration
