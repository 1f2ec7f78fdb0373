// The configuration tabs' shared parts.
#include "presentation/configuration/configuration_tab_parts.h"

#include "presentation/widgets/form_field.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

namespace configuration {

// The tab's own layout, edge to edge inside the card's margins, with 14 pixels between sections.
QVBoxLayout* tabColumn(QWidget* tab) {
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    return column;
}

QFrame* sectionDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E6E8EC;"));
    return line;
}

// Only the line edit's font changes; the field's label keeps its own. Copying the point size keeps
// the fixed face at the field's size rather than the system fixed font's size.
void useMonospace(FormField* field) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(field->lineEdit()->font().pointSizeF());
    field->lineEdit()->setFont(font);
}

} // namespace configuration
