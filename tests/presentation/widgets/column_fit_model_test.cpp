// The column fit and the wrapped heads over a view whose model changes: a model set after the fit
// (or the heads) were made is followed, and a burst of changes in one turn is one refit.
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/wrapped_heads.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A model with these heads and one row of these cells.
std::unique_ptr<QStandardItemModel> modelOf(const QStringList& heads, const QStringList& cells) {
    auto model = std::make_unique<QStandardItemModel>(0, int(heads.size()));
    model->setHorizontalHeaderLabels(heads);
    QList<QStandardItem*> row;
    for (const QString& cell : cells)
        row << new QStandardItem(cell);
    model->appendRow(row);
    return model;
}

void appendRow(QStandardItemModel& model, const QStringList& cells) {
    QList<QStandardItem*> row;
    for (const QString& cell : cells)
        row << new QStandardItem(cell);
    model.appendRow(row);
}

int columnsWidth(const QTableView& view) {
    int total = 0;
    for (int c = 0; c < view.horizontalHeader()->count(); ++c)
        total += view.columnWidth(c);
    return total;
}

// Fitted: the columns fill the view exactly, and the first (not the giving one) is as wide as its
// cells and head ask.
bool fitted(const QTableView& view) {
    const QAbstractItemView& cells = view;
    const int first = std::max(view.horizontalHeader()->sectionSizeHint(0), cells.sizeHintForColumn(0));
    return columnsWidth(view) == view.viewport()->width() && view.columnWidth(0) == first;
}

class ColumnFitModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_view.resize(520, 240);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }
    QTableView m_view;
};

TEST_F(ColumnFitModelTest, FollowsAModelSetAfterTheFitWasMade) {
    const auto first = modelOf({"Code", "Name"}, {"A1", "Ravi Stores"});
    m_view.setModel(first.get());
    new ColumnFit(&m_view, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fitted(m_view); }));

    const auto second =
        modelOf({"Code", "Name", "Balance"}, {"ITEM-000000000042", "Kerala Mart", "1,250.00"});
    m_view.setModel(second.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_view.horizontalHeader()->count() == 3 && fitted(m_view); }));

    // The new model's own changes are followed too: a longer code widens its column.
    const int before = m_view.columnWidth(0);
    appendRow(*second, {"ITEM-0000000000000000000042", "Kerala Mart", "1.00"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_view.columnWidth(0) > before && fitted(m_view); }));
}

TEST_F(ColumnFitModelTest, ForgetsTheModelItNoLongerShows) {
    const auto first = modelOf({"Code", "Name"}, {"A1", "Ravi Stores"});
    const auto second = modelOf({"Code", "Name"}, {"B2", "Kerala Mart"});
    m_view.setModel(first.get());
    auto* fit = new ColumnFit(&m_view, 1);
    m_view.setModel(second.get());
    QSignalSpy refits(fit, &ColumnFit::refitted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refits.count() > 0; }));

    refits.clear();
    appendRow(*first, {"A2", "Ashok Supplies"});
    QTest::qWait(50);
    EXPECT_EQ(refits.count(), 0);
}

TEST_F(ColumnFitModelTest, ChangesInOneTurnAreOneRefit) {
    // The scroll bar stays and the row numbers go, so that the rows added never narrow the
    // viewport: a resize refits at once, on its own.
    m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view.verticalHeader()->hide();
    const auto model = modelOf({"Code", "Name"}, {"A1", "Ravi Stores"});
    m_view.setModel(model.get());
    auto* fit = new ColumnFit(&m_view, 1);
    QSignalSpy refits(fit, &ColumnFit::refitted);
    QTest::qWait(20);
    refits.clear();

    for (int i = 0; i < 25; ++i)
        appendRow(*model, {QStringLiteral("C%1").arg(i), QStringLiteral("Party %1").arg(i)});
    model->setData(model->index(0, 1), QStringLiteral("Ravi Stores and Sons"));
    model->removeRow(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refits.count() > 0; }));
    QTest::qWait(50);
    EXPECT_EQ(refits.count(), 1);
    EXPECT_TRUE(fitted(m_view));
}

TEST_F(ColumnFitModelTest, WrappedHeadsStayAcrossSetModel) {
    const auto first = modelOf({"Opening Balance", "Name"}, {"1.00", "Ravi Stores"});
    const auto second = modelOf({"Closing Stock Value", "Name"}, {"2.00", "Kerala Mart"});
    m_view.setModel(first.get());
    m_view.horizontalHeader()->setHighlightSections(false);
    wrapColumnHeads(&m_view, 2);
    const auto headText = [&] {
        return m_view.horizontalHeader()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(headText(), "Opening\nBalance");

    m_view.setModel(second.get());
    EXPECT_EQ(headText(), "Closing\nStock Value");
    EXPECT_EQ(m_view.horizontalHeader()->count(), 2);
    // What the old header was set to is kept.
    EXPECT_FALSE(m_view.horizontalHeader()->highlightSections());

    // The view's selection still works over the new model.
    m_view.selectRow(0);
    EXPECT_EQ(m_view.selectionModel()->model(), second.get());
    EXPECT_TRUE(m_view.selectionModel()->isRowSelected(0, {}));
}

} // namespace
