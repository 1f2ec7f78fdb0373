// The configuration tabs' shared parts.
#include "presentation/configuration/configuration_tab_parts.h"

#include "presentation/widgets/form_field.h"
#include "presentation/widgets/style_roles.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace configuration {

QVBoxLayout* tabColumn(QWidget* tab) {
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    return column;
}

QLabel* sectionCaption(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setStyleRole(label, StyleRole::SectionHeading);
    return label;
}

QFrame* sectionDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E6E8EC;"));
    return line;
}

QHBoxLayout* sideBySide(QWidget* left, QWidget* right) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    return row;
}

void useMonospace(FormField* field) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(field->lineEdit()->font().pointSizeF());
    field->lineEdit()->setFont(font);
}

} // namespace configuration
