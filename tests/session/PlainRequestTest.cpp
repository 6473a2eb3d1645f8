/*
 * Tests how requests run on a server that lacks block mode. PlainRequest::translate turns the
 * pieces of a block request, bracketed by "iset block 1" and "999 iset block 0", into plain
 * commands. Each command is preceded by a "reply%%" marker, and "reply%%0" closes the set.
 * PlainRequest::parseMarker reads those markers back from the server's echo. PlainReplyCapture
 * takes plain lines and marker echoes in arrival order, gathers the lines between two markers into
 * one BlockReply, and refusesBlockMode spots the answers that show block mode is absent.
 */
#include "session/PlainRequest.h"
#include "session/PlainReplyCapture.h"

#include <QTest>

// Block requests for a server without block mode: what goes out, and how the
// markers' echoes cut the plain lines into replies.
class PlainRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translate_data();
    void translate();
    void markers_data();
    void markers();
    void repliesBetweenMarkerEchoes();
    void blockModeRefusals_data();
    void blockModeRefusals();
};

// Each row pairs the pieces with the plain lines expected. The digits after the identifier in a
// marker follow the command word, so history gives "10051" under identifier 100 and "50051" under
// 500. The command word comes out in lower case: "Stored" gives "stored".
void PlainRequestTest::translate_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("plain");
    QTest::newRow("variables: the alias becomes the command the old servers know")
        << QStringList{"iset block 1", "107 vars alice", "999 iset block 0"}
        << QStringList{"reply%%107143", "variables alice", "reply%%0"};
    QTest::newRow("stored, journal and history keep their words and letter case")
        << QStringList{"iset block 1", "101 Stored bob", "102 journal bob", "100 History bob",
                       "999 iset block 0"}
        << QStringList{"reply%%101127", "stored bob",  "reply%%10260", "journal bob",
                       "reply%%10051",  "history bob", "reply%%0"};
    // Trailing blanks such as the one in "finger t " pass through untouched, and finger and assess
    // both get the code 0.
    QTest::newRow("All Info: finger and assess have no list window, blanks are kept")
        << QStringList{"iset block 1", "500 finger t ", "500 history t ", "500 assess t",
                       "999 iset block 0"}
        << QStringList{"reply%%5000", "finger t ", "reply%%50051", "history t ",
                       "reply%%5000", "assess t",  "reply%%0"};
    QTest::newRow("empty handle") << QStringList{"iset block 1", "107 vars ", "999 iset block 0"}
                                  << QStringList{"reply%%107143", "variables ", "reply%%0"};
    // A request with nothing between its brackets yields an empty list, not even the end marker.
    QTest::newRow("the login's empty check sends nothing")
        << QStringList{"iset block 1", "999 iset block 0"} << QStringList{};
    // A piece with no leading identifier gets no marker of its own, but the end marker is still
    // sent after it.
    QTest::newRow("a piece without an identifier is sent as it is")
        << QStringList{"iset block 1", "vars alice", "999 iset block 0"}
        << QStringList{"vars alice", "reply%%0"};
    // Translation needs both brackets. Without the opening iset, or without the closing 999 piece,
    // the list comes back exactly as given.
    QTest::newRow("not a request: unchanged")
        << QStringList{"tell bob x", "2 is four"} << QStringList{"tell bob x", "2 is four"};
    QTest::newRow("typed iset alone: unchanged")
        << QStringList{"iset block 1"} << QStringList{"iset block 1"};
    QTest::newRow("request without its end: unchanged")
        << QStringList{"iset block 1", "107 vars alice"}
        << QStringList{"iset block 1", "107 vars alice"};
}

void PlainRequestTest::translate()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, plain);
    QCOMPARE(PlainRequest::translate(pieces), plain);
}

// A marker is "reply%%" at the very start of a line followed by digits. The first three digits are
// the identifier and the rest the code, so "reply%%10051" gives 100 and 51. A lone 0 is the end
// marker. An unrecognised run such as 1071431 still counts as a marker, but as an end with no
// identifier.
void PlainRequestTest::markers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("isMarker");
    QTest::addColumn<bool>("end");
    QTest::addColumn<QByteArray>("identifier");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("start marker echo of the older servers")
        << QByteArray("reply%%107143: Command has failed.") << true << false << QByteArray("107")
        << QByteArray("143");
    QTest::newRow("start marker echo of the public server")
        << QByteArray("reply%%10051: Command not found.") << true << false << QByteArray("100")
        << QByteArray("51");
    QTest::newRow("command without a list window")
        << QByteArray("reply%%5000: Command has failed.") << true << false << QByteArray("500")
        << QByteArray("0");
    QTest::newRow("end marker") << QByteArray("reply%%0: Command has failed.") << true << true
                                << QByteArray() << QByteArray();
    QTest::newRow("a mangled marker only ends")
        << QByteArray("reply%%1071431: x") << true << true << QByteArray() << QByteArray();
    QTest::newRow("marker inside other text is no marker")
        << QByteArray("bob tells you: reply%%107143") << false << false << QByteArray()
        << QByteArray();
    QTest::newRow("list capture marker is not ours")
        << QByteArray("capt%%2: Command has failed.") << false << false << QByteArray()
        << QByteArray();
}

void PlainRequestTest::markers()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, isMarker);
    QFETCH(bool, end);
    QFETCH(QByteArray, identifier);
    QFETCH(QByteArray, code);
    const auto marker = PlainRequest::parseMarker(line);
    QCOMPARE(marker.has_value(), isMarker);
    // When no marker is expected the remaining columns are not checked.
    if (!marker)
        return;
    QCOMPARE(marker->end, end);
    QCOMPARE(marker->identifier, identifier);
    QCOMPARE(marker->commandCode, code);
}

void PlainRequestTest::repliesBetweenMarkerEchoes()
{
    PlainReplyCapture capture;
    // Lines taken before any marker belong to no reply. Plain text such as "History for bob:" is
    // not a marker, so marker returns false.
    capture.take("before any marker");
    QVERIFY(!capture.marker("History for bob:"));
    QVERIFY(capture.marker("reply%%5000: Command has failed."));
    // The start marker opens the finger reply, but nothing is finished yet.
    QVERIFY(!capture.takeFinished());
    capture.take("Statistics for bob");
    capture.take("");
    // The next start marker both closes the finger reply and opens the history one, so
    // takeFinished now yields exactly one reply.
    QVERIFY(capture.marker("reply%%50051: Command has failed."));
    const std::optional<BlockReply> finger = capture.takeFinished();
    QVERIFY(finger);
    QCOMPARE(finger->identifier, QByteArray("500"));
    QCOMPARE(finger->commandCode, QByteArray("0"));
    // The empty line is kept as part of the reply.
    QCOMPARE(finger->lines(), (QList<QByteArray>{"Statistics for bob", ""}));
    capture.take("History for bob:");
    QVERIFY(capture.marker("reply%%0: Command has failed."));
    const std::optional<BlockReply> history = capture.takeFinished();
    QVERIFY(history);
    QCOMPARE(history->commandCode, QByteArray("51"));
    QCOMPARE(history->lines(), QList<QByteArray>{"History for bob:"});
    // After the end marker nothing is collected: "after the end" is dropped, and a second end
    // marker finishes nothing.
    QVERIFY(!capture.isCollecting());
    capture.take("after the end");
    QVERIFY(capture.marker("reply%%0: Command has failed."));
    QVERIFY(!capture.takeFinished());

    QVERIFY(capture.marker("reply%%107143: Command has failed."));
    capture.take("Variable settings of bob:");
    // reset discards the open vars reply, so the following end marker has nothing to finish.
    capture.reset(); // a new connection
    QVERIFY(!capture.isCollecting());
    QVERIFY(capture.marker("reply%%0: Command has failed."));
    QVERIFY(!capture.takeFinished());
}

void PlainRequestTest::blockModeRefusals_data()
{
    // Only two exact answers refuse: the stub's echo of "block 1" and the closing 999 request read
    // as a command. Another iset, another identifier's echo, "block set." or 999 inside a tell do
    // not.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("refuses");
    QTest::newRow("iset stub") << QByteArray("com_iset: block 1") << true;
    QTest::newRow("closing request read as a command")
        << QByteArray("999: Command has failed.") << true;
    QTest::newRow("public server's answer") << QByteArray("block set.") << false;
    QTest::newRow("another iset of the stub") << QByteArray("com_iset: gameinfo 1") << false;
    QTest::newRow("tagged command echo") << QByteArray("107: Command has failed.") << false;
    QTest::newRow("a number in a tell") << QByteArray("bob tells you: 999: yes") << false;
}

void PlainRequestTest::blockModeRefusals()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, refuses);
    QCOMPARE(PlainReplyCapture::refusesBlockMode(line), refuses);
}

QTEST_GUILESS_MAIN(PlainRequestTest)
#include "PlainRequestTest.moc"
