// The row-set filter: the chosen keys only, whatever the case, numbers as their text, NULLs as
// nothing, a blank filter that keeps all, new rows filtered again, and sorting by the raw cells.
#include "presentation/widgets/row_set_filter_proxy.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace {

sqlite::RowSet parties() {
    return sqlite::RowSet({"code", "name", "city", "notes"},
                          {{qint64(9), "Ravi Stores", "Chennai", "owes 9"},
                           {qint64(100), "ASHOK SUPPLIES", QVariant(), "chennai"},
                           {qint64(10), "Kerala Mart", "Kochi", ""},
                           {qint64(1001), "Cash-in-Hand", "Chennai", ""}});
}

// The names the proxy keeps, in its order.
QStringList namesShown(const RowSetFilterProxy& proxy) {
    QStringList names;
    for (int r = 0; r < proxy.rowCount(); ++r)
        names << proxy.rowAt(r).value("name").toString();
    return names;
}

class RowSetFilterProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_model.setRows(parties());
        m_proxy.setSourceModel(&m_model);
        m_proxy.setFilterKeys({"name", "city", "code"});
    }
    RowSetModel m_model{{RowSetColumn("Code", "code"), RowSetColumn("Name", "name")}};
    RowSetFilterProxy m_proxy;
};

TEST_F(RowSetFilterProxyTest, KeepsTheRowsWhoseChosenKeysHoldTheText) {
    struct Case {
        const char* text;
        QStringList names;
    };
    const Case cases[] = {
        {"", {"Ravi Stores", "ASHOK SUPPLIES", "Kerala Mart", "Cash-in-Hand"}},
        {"   ", {"Ravi Stores", "ASHOK SUPPLIES", "Kerala Mart", "Cash-in-Hand"}},
        {"ashok", {"ASHOK SUPPLIES"}},
        {"  KERALA ", {"Kerala Mart"}},
        {"chennai", {"Ravi Stores", "Cash-in-Hand"}}, // not ASHOK: its city is NULL, its notes not chosen
        {"10", {"ASHOK SUPPLIES", "Kerala Mart", "Cash-in-Hand"}}, // codes as text: 100, 10, 1001
        {"owes", {}},                                              // only in the notes
        {"mart", {"Kerala Mart"}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_proxy.setFilterText(c.text);
        EXPECT_EQ(namesShown(m_proxy), c.names);
        EXPECT_EQ(m_proxy.filterText(), QString(c.text).trimmed());
    }
}

TEST_F(RowSetFilterProxyTest, OtherKeysChangeWhatIsSearched) {
    m_proxy.setFilterText("chennai");
    EXPECT_EQ(namesShown(m_proxy), QStringList({"Ravi Stores", "Cash-in-Hand"}));
    m_proxy.setFilterKeys({"notes"});
    EXPECT_EQ(namesShown(m_proxy), QStringList({"ASHOK SUPPLIES"}));
    // A key the rows do not have matches nothing.
    m_proxy.setFilterKeys({"phone"});
    EXPECT_EQ(m_proxy.rowCount(), 0);
}

TEST_F(RowSetFilterProxyTest, NewRowsAreFilteredAgainByTheirOwnColumns) {
    QTableView view;
    view.setModel(&m_proxy);
    m_proxy.setFilterText("kochi");
    ASSERT_EQ(namesShown(m_proxy), QStringList({"Kerala Mart"}));
    // The columns come in another order now; the keys are found again.
    m_model.setRows(
        sqlite::RowSet({"city", "notes", "name", "code"}, {{"Kochi", "", "Lulu", qint64(7)},
                                                           {"Kochi", "", "Oberon", qint64(8)},
                                                           {"Madurai", "kochi", "Meena", qint64(6)}}));
    EXPECT_EQ(namesShown(m_proxy), QStringList({"Lulu", "Oberon"}));
    EXPECT_EQ(view.model()->rowCount(), 2);
    EXPECT_EQ(view.model()->index(1, 1).data().toString(), "Oberon");
}

TEST_F(RowSetFilterProxyTest, SortsByTheRawCellsAndMapsBackToTheSourceRow) {
    // By code as numbers (9, 10, 100, 1001), not as texts (10, 100, 1001, 9).
    m_proxy.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(namesShown(m_proxy),
              QStringList({"Ravi Stores", "Kerala Mart", "ASHOK SUPPLIES", "Cash-in-Hand"}));
    m_proxy.setFilterText("chennai");
    EXPECT_EQ(namesShown(m_proxy), QStringList({"Ravi Stores", "Cash-in-Hand"}));
    m_proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(namesShown(m_proxy), QStringList({"Cash-in-Hand", "Ravi Stores"}));
    EXPECT_EQ(m_proxy.rowAt(0).index(), 3); // the source row
    EXPECT_EQ(m_proxy.index(0, 1).data().toString(), "Cash-in-Hand");
}

} // namespace
