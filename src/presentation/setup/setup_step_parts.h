// What the setup wizard's steps share: the check of a required field, plain wrapped labels, the
// small round badges and a step's heading.
#pragma once

#include "presentation/widgets/form_field.h"
#include "presentation/widgets/style_roles.h"

#include <QColor>

#include <optional>

class QLabel;

namespace setup {

FormField::Check required(const QString& message);

// A small round badge with a glyph ("i" for information, "!" for a warning).
QLabel* badge(const QColor& colour, const QString& glyph);

QLabel* plainLabel(const QString& text, std::optional<StyleRole> role = std::nullopt);

// The step's title, and under it a line when `lineLabel` asks for one (and receives it).
QWidget* buildStepHeading(const QString& title, const QString& line, QLabel** lineLabel = nullptr);

} // namespace setup
