// The style roles' names and how a widget takes one.
#include "presentation/widgets/style_roles.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

// The one property that both setStyleRole and hasStyleRole read and write, matched in the
// stylesheet as [role="name"].
constexpr char kRoleProperty[] = "role";

} // namespace

// Each enumerator has its own case and there is no default; a value outside the enumerators falls
// through to the empty name.
const char* styleRoleName(StyleRole role) {
    switch (role) {
    case StyleRole::SectionHeading:
        return "sectionHeading";
    case StyleRole::FormHeading:
        return "formHeading";
    case StyleRole::FormLine:
        return "formLine";
    case StyleRole::FieldCaption:
        return "fieldCaption";
    case StyleRole::FieldError:
        return "fieldError";
    case StyleRole::OptionTitle:
        return "optionTitle";
    case StyleRole::ListName:
        return "listName";
    case StyleRole::ListValue:
        return "listValue";
    case StyleRole::WarningTitle:
        return "warningTitle";
    case StyleRole::WarningText:
        return "warningText";
    case StyleRole::FigureTitle:
        return "figureTitle";
    case StyleRole::FigureValue:
        return "figureValue";
    case StyleRole::FigureCaption:
        return "figureCaption";
    case StyleRole::ActionCardTitle:
        return "actionCardTitle";
    case StyleRole::ActionCardSubtitle:
        return "actionCardSubtitle";
    case StyleRole::StepCaption:
        return "stepCaption";
    case StyleRole::StepLabel:
        return "stepLabel";
    case StyleRole::DialogTitle:
        return "dialogTitle";
    case StyleRole::DialogText:
        return "dialogText";
    case StyleRole::Card:
        return "card";
    case StyleRole::ActionCard:
        return "actionCard";
    case StyleRole::StepBar:
        return "stepBar";
    case StyleRole::FilledInput:
        return "filledInput";
    case StyleRole::TonalButton:
        return "tonalButton";
    case StyleRole::TextButton:
        return "textButton";
    case StyleRole::OutlinedButton:
        return "outlinedButton";
    case StyleRole::DangerButton:
        return "dangerButton";
    case StyleRole::HeaderButton:
        return "headerButton";
    case StyleRole::Chip:
        return "chip";
    case StyleRole::DangerChip:
        return "dangerChip";
    }
    return "";
}

const QList<StyleRole>& allStyleRoles() {
    // Built once, at the first call. It counts from 0 up to kStyleRoleCount - 1, which holds only
    // while the enumerators run on from 0 with DangerChip last: 30 roles, DangerChip being 29.
    static const QList<StyleRole> roles = [] {
        QList<StyleRole> all;
        for (int i = 0; i < kStyleRoleCount; ++i)
            all.append(StyleRole(i));
        return all;
    }();
    return roles;
}

void setStyleRole(QWidget* widget, StyleRole role) {
    // The name is stored as a QString, the type hasStyleRole compares against.
    widget->setProperty(kRoleProperty, QString::fromLatin1(styleRoleName(role)));
    // A property selector is matched when the widget is polished: a role given after that needs
    // a new polish.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        // Unpolish before polish drops the rules of the role the widget had, then matches the new
        // one.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

bool hasStyleRole(const QWidget* widget, StyleRole role) {
    // A widget never given a role has no such property, and its text equals none of the names
    // above.
    return widget->property(kRoleProperty).toString() == QLatin1String(styleRoleName(role));
}
