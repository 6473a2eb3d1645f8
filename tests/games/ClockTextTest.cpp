/*
 * Checks that ClockText::format turns a signed millisecond count into minutes and two-digit
 * seconds, with no hour field and a leading minus for negative times.
 */
#include "games/ClockText.h"

#include <QTest>

class ClockTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockText_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("two minutes five") << qint64(125000) << "2:05";
        QTest::newRow("under ten minutes has one digit") << qint64(566000) << "9:26";
        // 564999 ms is 564.999 s, and dropping the fraction gives 564 s, so 9:24, not 9:25.
        QTest::newRow("milliseconds are dropped") << qint64(564999) << "9:24";
        // The minus stays even when the whole minutes are zero.
        QTest::newRow("half a minute past zero") << qint64(-30000) << "-0:30";
        QTest::newRow("one second past zero") << qint64(-1000) << "-0:01";
        QTest::newRow("over a minute past zero") << qint64(-65000) << "-1:05";
        QTest::newRow("an hour keeps its minutes") << qint64(3600000) << "60:00";
        QTest::newRow("zero") << qint64(0) << "0:00";
    }
    void clockText()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(ClockText::format(milliseconds), text);
    }
};

QTEST_GUILESS_MAIN(ClockTextTest)
#include "ClockTextTest.moc"
