// A frozen document's figures read back from its stored row: every tax head counts in its tax,
// and the subtotal is the total less the heads, in whole minor units.
#include "domain/posted_figures.h"

#include <gtest/gtest.h>

namespace {

TEST(PostedFigures, EveryHeadCountsInTheTaxAndTheSubtotalIsWhatIsLeft) {
    struct Case {
        const char* label;
        double cgst, sgst, igst, vat, total;
        int places;
        double tax, subtotal;
    } const cases[] = {
        {"within the state", 9.0, 9.0, 0.0, 0.0, 118.0, 2, 18.0, 100.0},
        {"across states", 0.0, 0.0, 18.0, 0.0, 118.0, 2, 18.0, 100.0},
        {"a single tax", 0.0, 0.0, 0.0, 5.25, 110.25, 2, 5.25, 105.0},
        {"a single tax at three places", 0.0, 0.0, 0.0, 0.105, 2.205, 3, 0.105, 2.1},
        {"no tax", 0.0, 0.0, 0.0, 0.0, 42.5, 2, 0.0, 42.5},
        {"heads that only add up in minor units", 0.1, 0.2, 0.0, 0.0, 1.3, 2, 0.3, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const posted::Figures f = posted::figuresOf({{"cgst_total", c.cgst},
                                                     {"sgst_total", c.sgst},
                                                     {"igst_total", c.igst},
                                                     {"vat_total", c.vat},
                                                     {"total_amount", c.total}},
                                                    c.places);
        EXPECT_EQ(f.tax, c.tax);
        EXPECT_EQ(f.subtotal, c.subtotal);
        EXPECT_EQ(f.vat, c.vat);
        EXPECT_EQ(f.total, c.total);
    }
    // A row with NULL heads reads them as 0.
    const posted::Figures bare = posted::figuresOf({{"total_amount", 12.0}, {"vat_total", QVariant()}}, 2);
    EXPECT_EQ(bare.tax, 0.0);
    EXPECT_EQ(bare.subtotal, 12.0);
}

} // namespace
