// The counter's two panes hold still while the cart fills: a line whose name is longer than the
// cart shows whole widens neither the cart nor the invoice pane, and moves none of its buttons, at a
// small laptop's, a common laptop's and a desktop's window.
#include "presentation/billing/billing_fixture.h"

using namespace testing_support;

namespace {

const QString kLongName = QStringLiteral("STAINLESS STEEL PRESSURE COOKER WITH GLASS LID FIVE LITRE");

void settleLayout() {
    QTest::qWait(0);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(20);
}

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

TEST_F(BillingScreenTest, ALongNamedLineWidensNoPaneAndMovesNoneOfTheInvoiceButtons) {
    // At INK's price, so that only the name tells the two lines apart.
    stocked(kLongName, "SSC-05", 40.0, 50.0, 10, 5.0);
    const QStringList held = {"saveButton", "newButton", "printButton", "invoicePane", "cataloguePane"};
    for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        open();
        m_screen->resize(size);
        ASSERT_EQ(add("INK", "1"), nullptr);
        settleLayout();
        QList<QRect> before;
        for (const QString& name : held)
            before << inWindow(m_driver.named(name));
        const int cartLeast = m_driver.named("cartTable")->minimumWidth();

        ASSERT_EQ(add(kLongName, "1"), nullptr);
        settleLayout();
        ASSERT_EQ(m_screen->cart().size(), 2);
        EXPECT_EQ(m_driver.named("cartTable")->minimumWidth(), cartLeast);
        for (qsizetype i = 0; i < held.size(); ++i)
            EXPECT_EQ(inWindow(m_driver.named(held.at(i))), before.at(i)) << held.at(i).toStdString();
    }
}

} // namespace
