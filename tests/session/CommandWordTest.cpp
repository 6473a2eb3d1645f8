/*
 * Table-driven checks of CommandWord's filters. Each filter accepts a word only when it can be
 * sent to the server as one token, and returns an empty string otherwise. Handles are tested from
 * bytes and from Latin-1 text with the same expected results, then again per server protocol. Game
 * numbers, handles taken from the start of picked text, and the number ranges for live games and
 * channels each have their own table.
 */
#include "session/CommandWord.h"

#include <QTest>

class CommandWordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handles_data();
    void handles();
    void gameNumbers_data();
    void gameNumbers();
    void leadingHandles_data();
    void leadingHandles();
    void handlesByServer_data();
    void handlesByServer();
    void numbersOfTheirKind_data();
    void numbersOfTheirKind();
};

void CommandWordTest::handles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("handle");
    QTest::newRow("plain handle") << QByteArray("alice") << "alice";
    QTest::newRow("guest") << QByteArray("GuestABCD") << "GuestABCD";
    // A caret, a line break or a blank is refused because each could split one command into two.
    // Eighteen bytes is one more than the longest accepted handle, which has 17.
    QTest::newRow("caret would send a second command") << QByteArray("bob^quit") << "";
    QTest::newRow("line break") << QByteArray("bob\nquit") << "";
    QTest::newRow("blank inside") << QByteArray("bob quit") << "";
    QTest::newRow("longer than a handle") << QByteArray(18, 'a') << "";
    QTest::newRow("longest handle") << QByteArray(17, 'a') << QString(17, u'a');
    QTest::newRow("empty") << QByteArray() << "";
    // A byte above 127 is refused in both forms. As a QString it arrives as a Latin-1 letter
    // outside ASCII.
    QTest::newRow("eight-bit text") << QByteArray("b\xe9") << "";
    QTest::newRow("underscore is no handle character") << QByteArray("a_b") << "";
    QTest::newRow("dash and digits") << QByteArray("Bob-12") << "Bob-12";
}

void CommandWordTest::handles()
{
    QFETCH(QByteArray, text);
    // Both overloads are checked against the same expected column, so the byte and text paths must
    // agree on every row.
    QTEST(CommandWord::handle(QByteArrayView(text)), "handle");
    QTEST(CommandWord::handle(QString::fromLatin1(text)), "handle");
}

void CommandWordTest::gameNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("number") << "12" << "12";
    // A percent sign followed by digits is accepted and returned unchanged, but a percent sign
    // alone is not. Ten digits is too long, and a leading minus is refused.
    QTest::newRow("journal slot") << "%05" << "%05";
    QTest::newRow("percent alone") << "%" << "";
    QTest::newRow("caret") << "1^quit" << "";
    QTest::newRow("too long") << "1234567890" << "";
    QTest::newRow("sign") << "-1" << "";
}

void CommandWordTest::gameNumbers()
{
    QFETCH(QString, text);
    QTEST(CommandWord::gameNumber(text), "number");
}

void CommandWordTest::leadingHandles_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("handle");
    QTest::newRow("a plain handle") << "bob" << "bob";
    // leadingHandle keeps handle characters from the start and stops at the first other character,
    // so GuestXKQW(U) gives GuestXKQW. It returns empty when the text starts with no handle
    // character or when the leading run is too long, as with the 26 letters.
    QTest::newRow("titles after the handle") << "GuestXKQW(U)" << "GuestXKQW";
    QTest::newRow("a caret ends the handle") << "bob^quit" << "bob";
    QTest::newRow("a line break ends the handle") << "bob\nquit" << "bob";
    QTest::newRow("no handle at the start") << "(50)" << "";
    QTest::newRow("too long for a handle") << "abcdefghijklmnopqrstuvwxyz" << "";
    QTest::newRow("a letter beyond ASCII ends the handle") << QString::fromUtf8("bob\u00e9") << "bob";
}

void CommandWordTest::leadingHandles()
{
    QFETCH(QString, picked);
    QFETCH(QString, handle);
    // Unlike the handles table, this one needs no byte form because leadingHandle is called only
    // with text here.
    QCOMPARE(CommandWord::leadingHandle(picked), handle);
}

void CommandWordTest::handlesByServer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("handle");
    const int fics = int(ServerProtocol::Fics);
    const int icc = int(ServerProtocol::Icc);
    // For FICS only letters count, 3 to 17 of them, so Bo, Bob12 and Bob-x all fail. ICC also
    // accepts digits and a dash, like the overload without a protocol.
    QTest::newRow("FICS letters") << QByteArray("GuestXKQW") << fics << "GuestXKQW";
    QTest::newRow("FICS shortest") << QByteArray("Bob") << fics << "Bob";
    QTest::newRow("FICS two letters") << QByteArray("Bo") << fics << "";
    QTest::newRow("FICS longest") << QByteArray(17, 'a') << fics << QString(17, u'a');
    QTest::newRow("FICS eighteen letters") << QByteArray(18, 'a') << fics << "";
    QTest::newRow("FICS digits") << QByteArray("Bob12") << fics << "";
    QTest::newRow("FICS dash") << QByteArray("Bob-x") << fics << "";
    QTest::newRow("FICS carets") << QByteArray("Evil^resign^quit") << fics << "";
    QTest::newRow("ICC digits and dash") << QByteArray("Bob-12") << icc << "Bob-12";
    QTest::newRow("ICC caret") << QByteArray("Bob^quit") << icc << "";
    QTest::newRow("ICC blank") << QByteArray("Bob quit") << icc << "";
}

void CommandWordTest::handlesByServer()
{
    QFETCH(QByteArray, text);
    QFETCH(int, protocol);
    QTEST(CommandWord::handle(QByteArrayView(text), ServerProtocol(protocol)), "handle");
}

void CommandWordTest::numbersOfTheirKind_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("channel");
    // The two ranges differ. A live game runs from 1 to 9999 and a channel from 0 to 255, so 0 is
    // a channel but no game, and 256 is a game but no channel. The result is decimal text, or
    // empty outside the range.
    QTest::newRow("zero") << qint64(0) << "" << "0";
    QTest::newRow("one") << qint64(1) << "1" << "1";
    QTest::newRow("highest channel") << qint64(255) << "255" << "255";
    QTest::newRow("past the channels") << qint64(256) << "256" << "";
    QTest::newRow("highest game") << qint64(9999) << "9999" << "";
    QTest::newRow("past the games") << qint64(10000) << "" << "";
    QTest::newRow("negative") << qint64(-5) << "" << "";
    // A qint64 column lets values beyond the two ranges, up to the largest int, be passed without
    // overflow; the largest int fits in neither range.
    QTest::newRow("largest int") << qint64(2147483647) << "" << "";
}

void CommandWordTest::numbersOfTheirKind()
{
    QFETCH(qint64, number);
    QTEST(CommandWord::liveGame(number), "game");
    QTEST(CommandWord::channel(number), "channel");
}

QTEST_GUILESS_MAIN(CommandWordTest)
#include "CommandWordTest.moc"
