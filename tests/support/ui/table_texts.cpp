// Table rows as text.
#include "support/ui/table_texts.h"

#include <QAbstractItemModel>

namespace testing_support::ui {

// Reads only top-level rows in the display role; a null model gives an empty list, and a row of
// empty cells still gives its bars, "||" for three columns.
QStringList tableTexts(const QAbstractItemModel* model) {
    QStringList out;
    if (!model)
        return out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace testing_support::ui
