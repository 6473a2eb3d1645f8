/*
 * Checks how StoredBounds fits a stored window rectangle onto the available screens. fit takes a
 * position and size, and fitEdges takes the four edges as 64-bit values. Both return a rectangle,
 * which the rows compare against two side-by-side screens or against none.
 */
#include "settings/StoredBounds.h"

#include <QTest>

#include <limits>

class StoredBoundsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsToScreens_data();
    void fitsToScreens();
    void edgesFarApartDoNotOverflow();
    void withoutScreensOnlyTheSizeIsBounded();
};

namespace {
// The second screen starts where the primary ends, at x 1280, and is 1080 tall, so the desktop
// spans x 0 to 3200.
const QRect Primary(0, 0, 1280, 1024);
const QRect RightScreen(1280, 0, 1920, 1080);
// 64-bit copies of the 32-bit limits, so the edge values handed to fitEdges hold the full 32-bit
// range.
constexpr qint64 Min32 = std::numeric_limits<qint32>::min();
constexpr qint64 Max32 = std::numeric_limits<qint32>::max();
} // namespace

void StoredBoundsTest::fitsToScreens_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("fitted");

    QTest::newRow("a window on the primary screen stays") << QRect(100, 50, 800, 600)
                                                          << QRect(100, 50, 800, 600);
    QTest::newRow("a window on the second screen stays") << QRect(1500, 100, 900, 700)
                                                         << QRect(1500, 100, 900, 700);
    // A size larger than its screen shrinks to that screen's size.
    QTest::newRow("a huge size shrinks to its screen") << QRect(0, 0, 100000, 100000)
                                                       << QRect(0, 0, 1280, 1024);
    // With no overlap at all, the window goes to the first screen and is pushed inside it: y 9000
    // becomes 1024 - 300 = 724 and x becomes 0.
    QTest::newRow("a window off every screen comes to the primary one")
        << QRect(-5000, 9000, 400, 300) << QRect(0, 724, 400, 300);
    // The right edge at 3400 passes the desktop edge at 3200, so x becomes 3200 - 400 = 2800.
    QTest::newRow("a window hanging over the right edge moves in") << QRect(3000, 500, 400, 300)
                                                                   << QRect(2800, 500, 400, 300);
    // The top-left corner lies on the primary screen, so the window is fitted there although more
    // of it overlaps the second one: x becomes 1280 - 800 = 480.
    QTest::newRow("a window whose corner is on the primary screen stays there")
        << QRect(1200, 0, 800, 600) << QRect(480, 0, 800, 600);
    // Here the corner at (1000, -200) is on no screen; the overlap with the second screen, 520 by
    // 400, beats the 280 by 400 on the primary, so the window moves to (1280, 0).
    QTest::newRow("a window mostly on the second screen goes there")
        << QRect(1000, -200, 800, 600) << QRect(1280, 0, 800, 600);
    // A zero size becomes 100 by 100 at the same place.
    QTest::newRow("an empty size takes a usable one") << QRect(10, 10, 0, 0)
                                                      << QRect(10, 10, 100, 100);
}

void StoredBoundsTest::fitsToScreens()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, fitted);
    QCOMPARE(StoredBounds::fit(stored.x(), stored.y(), stored.width(), stored.height(),
                               {Primary, RightScreen}),
             fitted);
}

void StoredBoundsTest::edgesFarApartDoNotOverflow()
{
    // Chat1Left=-2147483648 with Chat1Right=2147483647: the width does not fit 32 bits.
    QCOMPARE(StoredBounds::fitEdges(Min32, Min32, Max32, Max32, {Primary}), Primary);
    // Edges given in reverse order yield a 100 by 100 window in the primary's bottom-right corner:
    // 1280 - 100 = 1180 and 1024 - 100 = 924.
    QCOMPARE(StoredBounds::fitEdges(Max32, Max32, Min32, Min32, {Primary}),
             QRect(1180, 924, 100, 100));
}

void StoredBoundsTest::withoutScreensOnlyTheSizeIsBounded()
{
    // With an empty screen list only the width is capped, at 8192; the height and y are kept, and
    // x is not checked.
    const QRect fitted = StoredBounds::fit(Max32, -20, Max32, 300, {});
    QVERIFY(fitted.width() <= 8192);
    QCOMPARE(fitted.height(), 300);
    QCOMPARE(fitted.y(), -20);
}

QTEST_GUILESS_MAIN(StoredBoundsTest)
#include "StoredBoundsTest.moc"
