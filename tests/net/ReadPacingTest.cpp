#include "net/ReadPacing.h"

#include <QTest>

Q_DECLARE_METATYPE(ReadPacing::State)

// Each row plays events on a fresh pacing (a new connection) and names the state it
// ends in and which events made the socket hold off. Events: "s" a small read, "L" a
// large read, "t" the turn with bytes waiting, "e" the turn with nothing waiting,
// "x" a small read when holding is not possible (no pace, or the connection closing).
class ReadPacingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void events_data();
    void events();
};

void ReadPacingTest::events_data()
{
    using S = ReadPacing::State;
    QTest::addColumn<QString>("events");
    QTest::addColumn<S>("state");
    QTest::addColumn<QString>("holds"); // "h" where the event made it hold, "." elsewhere

    QTest::newRow("a connection starts as a trickle: a greeting, a prompt") << "" << S::Trickling << "";
    QTest::newRow("so its first small read holds") << "s" << S::Held << "h";
    QTest::newRow("a second small read while held") << "ss" << S::Held << "h.";
    QTest::newRow("a stream is read as it comes") << "LLL" << S::Streaming << "...";
    QTest::newRow("a stream's short tail holds nothing back") << "LLs" << S::Trickling << "...";
    QTest::newRow("a trickle after the tail holds") << "LLss" << S::Held << "...h";
    QTest::newRow("small reads while held do not hold again") << "ssss" << S::Held << "h...";
    QTest::newRow("the turn with nothing waiting") << "sse" << S::Trickling << "h..";
    QTest::newRow("what gathered tells nothing of a stream") << "sstL" << S::Trickling << "h...";
    QTest::newRow("a small read after gathering holds") << "ssts" << S::Held << "h..h";
    QTest::newRow("a burst during the hold") << "ssL" << S::HeldAfterBurst << "h..";
    QTest::newRow("after a burst, the turn finds nothing: a stream") << "ssLe" << S::Streaming
                                                                      << "h...";
    QTest::newRow("after a burst, what gathered is judged as after a stream")
        << "ssLts" << S::Trickling << "h....";
    QTest::newRow("after a burst, gathered bytes") << "ssLt" << S::GatheredAfterBurst << "h...";
    QTest::newRow("a small read after a burst while held") << "ssLs" << S::Held << "h...";
    QTest::newRow("the turn without a hold changes nothing") << "Lt" << S::Streaming << "..";
    QTest::newRow("without a pace nothing holds") << "xxx" << S::Trickling << "...";
}

void ReadPacingTest::events()
{
    QFETCH(QString, events);
    QFETCH(ReadPacing::State, state);
    QFETCH(QString, holds);
    ReadPacing pacing;
    QString held;
    for (const QChar event : events) {
        bool holding = false;
        switch (event.toLatin1()) {
        case 's':
            holding = pacing.readArrived(ReadPacing::TrickleBytes - 1, true);
            break;
        case 'x':
            holding = pacing.readArrived(10, false);
            break;
        case 'L':
            holding = pacing.readArrived(ReadPacing::TrickleBytes, true);
            break;
        case 't':
            pacing.turnCame(true);
            break;
        case 'e':
            pacing.turnCame(false);
            break;
        }
        held += holding ? u'h' : u'.';
    }
    QCOMPARE(held, holds);
    QCOMPARE(pacing.state(), state);
    QCOMPARE(pacing.isHeld(), state == ReadPacing::State::Held
                                  || state == ReadPacing::State::HeldAfterBurst);
}

QTEST_GUILESS_MAIN(ReadPacingTest)
#include "ReadPacingTest.moc"
