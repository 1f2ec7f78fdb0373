// The row-set table model: headings, each column's text form, alignment and colour, the raw cell,
// a key the rows lack, a reset when new rows come, and rows of a data-store query in a table view.
#include "data/database_helper.h"
#include "domain/number_text.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/theme.h"
#include "support/fresh_database.h"
#include "support/small_book.h"

#include <QBrush>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A ledger-like list: a code, a name, a signed balance shown as an amount with its side, and a
// column whose key the rows do not have.
QList<RowSetColumn> ledgerColumns() {
    auto amount = [](const QVariant& cell, const sqlite::RowView& row) {
        if (cell.isNull())
            return QString("-");
        const QString side = row.value("type").toString() == "CUSTOMER" ? " Dr" : "";
        return numtext::fixed(cell.toDouble(), 2) + side;
    };
    auto red = [](const QVariant& cell, const sqlite::RowView&) {
        return cell.toDouble() < 0 ? theme::kError : QColor();
    };
    return {RowSetColumn("Code", "code"), RowSetColumn("Account", "name"),
            RowSetColumn("Balance", "balance", Qt::AlignRight | Qt::AlignVCenter)
                .withText(amount)
                .withColour(red),
            RowSetColumn("Phone", "phone", Qt::AlignCenter)};
}

sqlite::RowSet ledgerRows() {
    return sqlite::RowSet({"name", "code", "balance", "type"},
                          {{"RAVI STORES", qint64(100001), 1180.5, "CUSTOMER"},
                           {"CITY BANK", qint64(1002), -250.0, "BANK"},
                           {"PETTY CASH", qint64(1004), QVariant(), "CASH"}});
}

TEST(RowSetModelTest, HeadingsFollowTheColumnsAndTheirAlignment) {
    RowSetModel model(ledgerColumns());
    model.setRows(ledgerRows());
    EXPECT_EQ(model.columnCount(), 4);
    const QStringList headings = {"Code", "Account", "Balance", "Phone"};
    const int alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                              Qt::AlignRight | Qt::AlignVCenter, Qt::AlignCenter};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), headings.at(c));
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), alignments[c]);
    }
    // Rows are numbered by the view's own header.
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
}

TEST(RowSetModelTest, EachCellShowsItsTextFormAlignmentAndColour) {
    RowSetModel model(ledgerColumns());
    model.setRows(ledgerRows());
    ASSERT_EQ(model.rowCount(), 3);
    struct Case {
        int row, column;
        const char* text;
        int alignment;
        QColor colour; // invalid: none of its own
        QVariant cell;
    };
    const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const Case cases[] = {
        {0, 0, "100001", left, {}, qint64(100001)},
        {0, 1, "RAVI STORES", left, {}, "RAVI STORES"},
        {0, 2, "1180.50 Dr", right, {}, 1180.5}, // the text form reads the row's type too
        {0, 3, "", Qt::AlignCenter, {}, {}},     // no such key in the rows
        {1, 2, "-250.00", right, theme::kError, -250.0},
        {2, 1, "PETTY CASH", left, {}, "PETTY CASH"},
        {2, 2, "-", right, {}, {}}, // NULL, and the text form decides what it reads as
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        const QModelIndex at = model.index(c.row, c.column);
        EXPECT_EQ(at.data().toString(), QString(c.text));
        EXPECT_EQ(at.data(Qt::TextAlignmentRole).toInt(), c.alignment);
        const QVariant foreground = at.data(Qt::ForegroundRole);
        EXPECT_EQ(foreground.isValid(), c.colour.isValid());
        if (c.colour.isValid()) {
            EXPECT_EQ(foreground.value<QBrush>().color(), c.colour);
        }
        const QVariant cell = at.data(RowSetModel::CellRole);
        EXPECT_EQ(cell.typeId(), c.cell.typeId());
        EXPECT_EQ(cell, c.cell);
    }
    // Without a text form a cell shows its own text, and a NULL shows nothing.
    RowSetModel plain({RowSetColumn("Balance", "balance")});
    plain.setRows(ledgerRows());
    EXPECT_EQ(plain.index(0, 0).data().toString(), "1180.5");
    EXPECT_EQ(plain.index(2, 0).data().toString(), "");
    EXPECT_FALSE(plain.index(0, 0).data(Qt::ForegroundRole).isValid());
}

TEST(RowSetModelTest, NewRowsResetTheModelAndItsKeys) {
    RowSetModel model(ledgerColumns());
    QTableView view;
    view.setModel(&model);
    model.setRows(ledgerRows());
    EXPECT_EQ(view.verticalHeader()->count(), 3);

    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Other rows whose columns come in another order, and now with the phone.
    model.setRows(sqlite::RowSet({"phone", "balance", "type", "code", "name"},
                                 {{"98400", 10.0, "CASH", qint64(1001), "Cash-in-Hand"}}));
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(view.verticalHeader()->count(), 1);
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.index(0, c).data().toString();
    EXPECT_EQ(texts, QStringList({"1001", "Cash-in-Hand", "10.00", "98400"}));
    EXPECT_EQ(model.rowAt(0).value("name").toString(), "Cash-in-Hand");

    model.setRows(sqlite::RowSet({"code", "name"}));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_FALSE(model.index(0, 0).isValid());
}

class RowSetModelOverTheBookTest : public testing_support::FreshDatabaseTest {};

TEST_F(RowSetModelOverTheBookTest, AQueryOfTheDataStoreShowsInATableView) {
    testing_support::SmallBook book(db());
    book.account(1002, "CITY BANK", "ASSETS", "BANK", 5000.0);
    book.account(1004, "Branch Cash", "ASSETS", "CASH", 120.25);
    RowSetColumn balance{"Balance", "current_balance"};
    balance.text = [](const QVariant& cell, const sqlite::RowView&) {
        return numtext::fixed(cell.toDouble(), 2);
    };
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    RowSetModel model({{"Name", "name"}, {"Type", "account_type"}, balance});
    QTableView view;
    view.setModel(&model);
    model.setRows(DatabaseHelper::instance().getCashAndBankAccounts());

    QStringList shown;
    for (int r = 0; r < view.model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < view.model()->columnCount(); ++c)
            cells << view.model()->index(r, c).data().toString();
        shown << cells.join('|');
    }
    // By name as SQLite compares text; the seeded cash account holds nothing yet.
    EXPECT_EQ(shown,
              QStringList({"Branch Cash|CASH|120.25", "CITY BANK|BANK|5000.00", "Cash-in-Hand|CASH|0.00"}));
    EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal).toString(), "Balance");
}

} // namespace
