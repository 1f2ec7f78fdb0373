// What the configuration screen's tabs share: the tab's column, its dividers, the room between two
// fields side by side, and the fixed-width type of paths and printer names.
#pragma once

class FormField;
class QFrame;
class QVBoxLayout;
class QWidget;

namespace configuration {

// The column `tab` lays its sections in, top to bottom.
QVBoxLayout* tabColumn(QWidget* tab);
QFrame* sectionDivider();
// Between two fields side by side (halves()).
inline constexpr int kFieldPairSpacing = 16;
// Typed in a fixed-width face at the field's own size, so each character of a path reads apart.
void useMonospace(FormField* field);

} // namespace configuration
