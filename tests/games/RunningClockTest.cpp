/*
 * Qt Test cases that check RunningClock. start() keeps only whole seconds of the server's time,
 * and turns a negative time or a time of a day or more into zero. Running ticks emit ticked with a
 * text that goes on below zero. pause() keeps the remaining time and resume() goes on from it.
 * stop() ends the ticker, and resume() refuses a clock that was never started, or that was stopped
 * after its pause.
 */
#include "games/RunningClock.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class RunningClockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startKeepsWholeSeconds_data()
    {
        QTest::addColumn<qint64>("server");
        QTest::addColumn<qint64>("remaining");
        // 125999 ms becomes 125000: the fraction of a second is dropped, not rounded up to 126000.
        QTest::newRow("milliseconds are dropped") << qint64(125999) << qint64(125000);
        QTest::newRow("a negative time counts as zero") << qint64(-5000) << qint64(0);
        // 24 * 3600 * 1000 = 86400000 ms, exactly one day, already counts as zero.
        QTest::newRow("a day or more counts as zero") << qint64(24LL * 3600 * 1000) << qint64(0);
    }
    void startKeepsWholeSeconds()
    {
        QFETCH(qint64, server);
        QFETCH(qint64, remaining);
        RunningClock clock;
        clock.start(server);
        QCOMPARE(clock.remaining(), remaining);
        QVERIFY(clock.isRunning());
    }

    void tickerCountsDownPastZero()
    {
        RunningClock clock;
        QSignalSpy ticks(&clock, &RunningClock::ticked);
        clock.start(0);
        // wait() returns false if no ticked signal arrives within 30 seconds, so a dead ticker
        // fails here and not on the comparisons below.
        QVERIFY(ticks.wait(30000));
        // At least one second has passed on the monotonic timer.
        QVERIFY(clock.remaining() <= -1000);
        // Started at zero, the first tick shows one second past it, e.g. "-0:01".
        QVERIFY(ticks.last().at(0).toString().startsWith(QStringLiteral("-0:0")));
    }

    // The label a clock counts down on first shows the server's time: a tick keeps its
    // form ("9:26" then "9:25", never "09:25").
    void tickKeepsTheFormOfTheServersTime()
    {
        RunningClock clock;
        QSignalSpy ticks(&clock, &RunningClock::ticked);
        // 566000 ms is 9:26, so a tick that comes within the wait gives "9:2x" or lower. The
        // pattern demands a single-digit minute with no leading zero.
        clock.start(566000);
        QVERIFY(ticks.wait(30000));
        const QString text = ticks.last().at(0).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^9:[0-2][0-9]$")).match(text).hasMatch(),
                 qPrintable(text));
    }

    void stopEndsTheTicker()
    {
        RunningClock clock;
        clock.start(60000);
        clock.stop();
        QVERIFY(!clock.isRunning());
    }

    void pauseKeepsTheTimeAndResumeGoesOnFromIt()
    {
        RunningClock clock;
        clock.start(60000);
        // Waiting for the first tick makes the paused time lower than the start, so the check
        // after resume can tell the paused time from the starting one.
        QTRY_VERIFY_WITH_TIMEOUT(clock.hasTicked(), 30000);
        clock.pause();
        QVERIFY(!clock.isRunning());
        const qint64 atPause = clock.remaining();
        QVERIFY(atPause <= 59000);
        QVERIFY(clock.resume());
        QVERIFY(clock.isRunning());
        // Going on from the paused time, not from the time the clock was started with.
        QVERIFY(clock.remaining() == atPause);
    }

    void resumeStartsNoClockThatWasNotPaused_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("stoppedAfterPause");
        QTest::newRow("never started") << false << false;
        QTest::newRow("stopped after its pause") << true << true;
    }
    void resumeStartsNoClockThatWasNotPaused()
    {
        QFETCH(bool, started);
        QFETCH(bool, stoppedAfterPause);
        RunningClock clock;
        if (started)
            clock.start(60000);
        // In the "never started" row, pause() has nothing to keep, so the resume() below must
        // fail.
        clock.pause();
        if (stoppedAfterPause)
            clock.stop();
        QVERIFY(!clock.resume());
        QVERIFY(!clock.isRunning());
    }
};

QTEST_GUILESS_MAIN(RunningClockTest)
#include "RunningClockTest.moc"
