// Picking a list's row by what it shows.
#include "support/ui/view_picks.h"

#include <QAbstractItemView>

namespace testing_support::ui {

// Rows, then columns, are searched in order and the first match is clicked; only the first line of
// the display text is compared, so "Alpha\nsecond" matches "Alpha".
void clickRowShowing(QAbstractItemView* view, const QString& text) {
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString name =
                index.data(Qt::UserRole + 1).toMap().value(QStringLiteral("name")).toString();
            if (index.data().toString().section(QLatin1Char('\n'), 0, 0) != text && name != text)
                continue;
            // Scrolling first makes visualRect a point inside the viewport; qWait(0) lets events
            // the click posts be handled before the test goes on.
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            QTest::qWait(0);
            return;
        }
    // With no match the failure names the view, the text sought and the first cell as a hint of
    // what it does show.
    ADD_FAILURE() << view->objectName().toStdString() << " shows no " << text.toStdString() << ", first "
                  << (model->rowCount() ? model->index(0, 0).data().toString().toStdString() : "none");
}

} // namespace testing_support::ui
