// The one list of style roles: a widget takes a role, and the stylesheet (theme.qss) styles every
// widget of that role alike, as [role="name"], whichever screen it stands on.
#pragma once

#include <QList>

class QWidget;

enum class StyleRole {
    // Texts
    SectionHeading,
    FormHeading,
    FormLine,
    FieldCaption,
    FieldError,
    OptionTitle,
    ListName,
    ListValue,
    WarningTitle,
    WarningText,
    FigureTitle,
    FigureValue,
    FigureCaption,
    ActionCardTitle,
    ActionCardSubtitle,
    StepCaption,
    StepLabel,
    DialogTitle,
    DialogText,
    // Surfaces
    Card,
    ActionCard,
    StepBar,
    // Controls
    FilledInput,
    TonalButton,
    TextButton,
    OutlinedButton,
    DangerButton,
    HeaderButton,
    Chip,
    DangerChip,
};
// DangerChip stays the last role: a new one goes above it.
inline constexpr int kStyleRoleCount = int(StyleRole::DangerChip) + 1;

// The value the stylesheet matches.
const char* styleRoleName(StyleRole role);
// Every role, in the order above.
const QList<StyleRole>& allStyleRoles();
// Gives `widget` the role; its style follows at once.
void setStyleRole(QWidget* widget, StyleRole role);
// Whether `widget` has the role.
bool hasStyleRole(const QWidget* widget, StyleRole role);
