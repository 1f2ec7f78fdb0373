// The column fit: a column as wide as its widest measured cell asks, the giving column taking the
// room left, and of a cell no more than a bounded prefix of its text measured, so that a list of
// texts of any length is laid out at once.
#include "presentation/widgets/column_fit.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sizes cells as the view's own delegate does, noting the longest text it was asked to measure.
class NotingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        longest = std::max(longest, index.data(Qt::DisplayRole).toString().size());
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable qsizetype longest = 0;
};

class ColumnFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_model.setColumnCount(3);
        m_model.setHorizontalHeaderLabels({"CODE", "NAME", "QTY"});
        m_view.setModel(&m_model);
        m_view.setItemDelegate(&m_delegate);
        m_view.resize(900, 400);
    }
    void addRow(const QString& code, const QString& name, const QString& qty) {
        m_model.appendRow({new QStandardItem(code), new QStandardItem(name), new QStandardItem(qty)});
    }
    int width(int column) const { return m_view.horizontalHeader()->sectionSize(column); }
    int textWidth(const QString& text) const { return m_view.fontMetrics().horizontalAdvance(text); }

    QStandardItemModel m_model;
    NotingDelegate m_delegate;
    QTableView m_view;
};

TEST_F(ColumnFitTest, AColumnIsAsWideAsItsWidestCellAndTheGivingOneTakesWhatIsLeft) {
    const QString code = "CODE-OF-SOME-LENGTH-0001";
    addRow(code, "Pen", "1");
    addRow("C2", "Ink", "1234567890123");
    m_view.show();
    ColumnFit fit(&m_view, 1);
    fit.refit();
    // Wider than the heads, as the cells ask.
    EXPECT_GE(width(0), textWidth(code));
    EXPECT_GT(width(0), m_view.horizontalHeader()->sectionSizeHint(0));
    EXPECT_GE(width(2), textWidth("1234567890123"));
    EXPECT_EQ(width(0) + width(1) + width(2), m_view.viewport()->width());
}

TEST_F(ColumnFitTest, OfALongTextOnlyABoundedPrefixIsMeasured) {
    const QString longest(2'000'000, 'w');
    addRow("C1", longest, "1");
    addRow("C2", "Ink", "2");
    addRow(QString(5000, 'c'), "Cap", "3");
    m_view.show();
    ColumnFit fit(&m_view, 1);
    fit.refit();
    EXPECT_LE(m_delegate.longest, ColumnFit::kMeasuredCharacters);
    // The code column asks for its prefix, no more; the name column keeps what the view leaves.
    const int prefix = textWidth(QString(ColumnFit::kMeasuredCharacters, 'c'));
    EXPECT_GE(width(0), prefix);
    EXPECT_LT(width(0), prefix + 40);
    // What is shown is the cell as it is: the model's text is untouched.
    EXPECT_EQ(m_model.item(0, 1)->text().size(), longest.size());
}

} // namespace
