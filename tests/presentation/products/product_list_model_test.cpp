// The product list model and the lookup's model: the live search over name, item code and
// barcode in the loaded order, the search kept across a reload, the edited row's mark, and what
// each column and header shows.
#include "presentation/products/alternate_item_model.h"
#include "presentation/products/product_list_model.h"
#include "presentation/widgets/theme.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Four rows, newest first with ids 4 down to 1. They share one set of prices, tax and stock, so
// only names and codes tell them apart. ABACUS has a null barcode, SLAB a null item code, and PEN
// the same text as code and barcode, so each search field is tried alone.
QList<QVariantMap> sampleProducts() {
    // Builds one stored row: purchase 10, selling 12, tax 18 and stock 3 for every product, with
    // the id, name and codes as given.
    const auto product = [](qint64 id, const QVariant& name, const QVariant& code, const QVariant& barcode) {
        return QVariantMap{{"id", id},
                           {"name", name},
                           {"item_code", code},
                           {"barcode", barcode},
                           {"purchase_price", 10.0},
                           {"selling_price", 12.0},
                           {"tax_percent", 18.0},
                           {"stock_quantity", 3.0}};
    };
    // Newest first, as the store reads them.
    return {product(4, "CABLE", "C-9", "8901"), product(3, "ABACUS", "X-1", QVariant()),
            product(2, "SLAB", QVariant(), "AB-77"), product(1, "PEN", "P1", "P1")};
}

// Works for both models, since each offers rowCount and productAt. It lists the ids in shown
// order, so a filter that dropped, added or reordered rows changes the list compared.
template <class Model> QList<qint64> shownIds(const Model& model) {
    QList<qint64> ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids << model.productAt(r).value("id").toLongLong();
    return ids;
}

TEST(ProductListModel, TheSearchKeepsMatchingRowsInTheLoadedOrder) {
    struct Case {
        const char* query;
        QList<qint64> ids;
    };
    // The query is trimmed and matched without case. "  Ab " finds CABLE and ABACUS by name and
    // SLAB by name and barcode, but not PEN, and keeps the order 4, 3, 2. "890" reaches CABLE only
    // through its barcode 8901, "x-1" ABACUS only through its item code, and a blank query shows
    // all four.
    const Case cases[] = {
        {"", {4, 3, 2, 1}}, {"   ", {4, 3, 2, 1}}, {"  Ab ", {4, 3, 2}}, {"x-1", {3}},
        {"890", {4}},       {"p1", {1}},           {"zz", {}},           {"AB-77", {2}},
    };
    ProductListModel list;
    AlternateItemModel lookup;
    list.setProducts(sampleProducts());
    lookup.setProducts(sampleProducts());
    // Both models get the same rows and the same query, so the list and the lookup must filter
    // alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        list.setQuery(c.query);
        lookup.setQuery(c.query);
        EXPECT_EQ(shownIds(list), c.ids);
        EXPECT_EQ(shownIds(lookup), c.ids);
    }
}

TEST(ProductListModel, AReloadKeepsTheSearchInForce) {
    ProductListModel list;
    list.setProducts(sampleProducts());
    // The query is set before the reload. The new rows 6 (ROPE) and 5 (TABLE) are added ahead of
    // the old ones, and only TABLE contains "ab", so the result 5, 4, 3, 2 shows the kept query
    // applied to the new rows in their loaded order.
    list.setQuery("ab");
    QList<QVariantMap> more = sampleProducts();
    more.prepend({{"id", 5}, {"name", "TABLE"}, {"item_code", "T1"}, {"barcode", "T1"}});
    more.prepend({{"id", 6}, {"name", "ROPE"}, {"item_code", "R1"}, {"barcode", "R1"}});
    list.setProducts(more);
    EXPECT_EQ(shownIds(list), QList<qint64>({5, 4, 3, 2}));
}

TEST(ProductListModel, ColumnsHeadersAndTheEditedRow) {
    ProductListModel list;
    list.setMoney({QStringLiteral("₹"), 2});
    list.setProducts(sampleProducts());
    // Six data columns and the edit column, whose header is empty.
    ASSERT_EQ(list.columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < list.columnCount(); ++c)
        headers << list.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headers,
              QStringList({"ITEM CODE", "DESCRIPTION", "COST RATE", "SELLING RATE", "TAX", "STOCK", ""}));

    QStringList cells;
    // Stops before EditColumn, reading row 2 (SLAB). Its null item code shows "-", the prices
    // carry the ₹ mark at 2 places, tax shows "18.0%" and stock "3.0".
    for (int c = 0; c < ProductListModel::EditColumn; ++c)
        cells << list.data(list.index(2, c), Qt::DisplayRole).toString();
    EXPECT_EQ(cells, QStringList({"-", "SLAB", "₹10.00", "₹12.00", "18.0%", "3.0"}));
    EXPECT_EQ(list.data(list.index(0, ProductListModel::EditColumn), Qt::ToolTipRole).toString(),
              "Edit parameters");
    // The edit column has a tooltip but no display text.
    EXPECT_FALSE(list.data(list.index(0, ProductListModel::EditColumn), Qt::DisplayRole).isValid());

    // Id 3 is ABACUS at row 1. Only that row reports EditedRole and a kWarningFill background; the
    // others return no background, which is compared as a default QColor.
    list.setEditedId(3);
    for (int r = 0; r < list.rowCount(); ++r) {
        const bool edited = list.productAt(r).value("id").toLongLong() == 3;
        EXPECT_EQ(list.data(list.index(r, 0), ProductListModel::EditedRole).toBool(), edited) << r;
        const QVariant tint = list.data(list.index(r, 1), Qt::BackgroundRole);
        EXPECT_EQ(tint.isValid() ? tint.value<QColor>() : QColor(), edited ? theme::kWarningFill : QColor())
            << r;
    }
    // nullopt clears the mark, so row 1 is no longer edited.
    list.setEditedId(std::nullopt);
    EXPECT_FALSE(list.data(list.index(1, 0), ProductListModel::EditedRole).toBool());
}

TEST(AlternateItemModel, EachEntryIsANameOverItsCodes) {
    AlternateItemModel lookup;
    lookup.setProducts(sampleProducts());
    ASSERT_EQ(lookup.rowCount(), 4);
    EXPECT_EQ(lookup.data(lookup.index(0), Qt::DisplayRole).toString(), "CABLE");
    EXPECT_EQ(lookup.data(lookup.index(0), AlternateItemModel::DetailRole).toString(), "SKU: C-9 | BC: 8901");
    // ABACUS has a null barcode, so nothing follows "BC: ".
    EXPECT_EQ(lookup.data(lookup.index(1), AlternateItemModel::DetailRole).toString(), "SKU: X-1 | BC: ");
}

} // namespace
