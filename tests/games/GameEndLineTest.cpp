/*
 * Checks GameEndLine::parse on braced game notices. The names come from inside the parentheses,
 * the reason is the rest inside the braces with its leading space kept, and the result is the
 * token after the closing brace. `complete` reports that the parenthesised names were found.
 * announcesStart separates creation and continuation notices from game ends. namesOtherPlayers
 * compares a notice's players with a board's white and black names, where black is given as a
 * record stores it.
 */
#include "games/GameEndLine.h"

#include <QTest>

class GameEndLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<bool>("start");
        QTest::newRow("resignation") << QByteArray("{Game 1 (alice vs. bob) alice resigns} 0-1")
                                     << QByteArray("alice vs. bob") << QByteArray(" alice resigns")
                                     << QByteArray("0-1") << false;
        QTest::newRow("white wins") << QByteArray("{Game 1 (alice vs. bob) bob resigns} 1-0")
                                    << QByteArray("alice vs. bob") << QByteArray(" bob resigns")
                                    << QByteArray("1-0") << false;
        QTest::newRow("draw") << QByteArray("{Game 4 (a vs. b) Game drawn by repetition} 1/2-1/2")
                              << QByteArray("a vs. b") << QByteArray(" Game drawn by repetition")
                              << QByteArray("1/2-1/2") << false;
        // A "*" after the brace leaves the result empty, so an aborted game carries no score.
        QTest::newRow("aborted has no result")
            << QByteArray("{Game 1 (bob vs. carol) Game aborted by mutual agreement} *")
            << QByteArray("bob vs. carol") << QByteArray(" Game aborted by mutual agreement")
            << QByteArray() << false;
        // A notice with nothing after the closing brace also has an empty result. Only these
        // Creating and Continuing rows expect announcesStart to be true.
        QTest::newRow("creation notice")
            << QByteArray("{Game 1 (alice vs. bob) Creating rated blitz match.}")
            << QByteArray("alice vs. bob") << QByteArray(" Creating rated blitz match.")
            << QByteArray() << true;
        QTest::newRow("continuation notice")
            << QByteArray("{Game 3 (alice vs. bob) Continuing rated blitz match.}")
            << QByteArray("alice vs. bob") << QByteArray(" Continuing rated blitz match.")
            << QByteArray() << true;
        // Handles that begin like "Creating" or "Continuing" must not turn a resignation into a
        // start notice, whether they sit in the names or in the reason.
        QTest::newRow("a player named Creator still ends the game")
            << QByteArray("{Game 2 (Creator vs. Contino) Creator resigns} 0-1")
            << QByteArray("Creator vs. Contino") << QByteArray(" Creator resigns")
            << QByteArray("0-1") << false;
        QTest::newRow("a player named Creator in the reason still ends the game")
            << QByteArray("{Game 2 (Creator vs. bob) Creator forfeits on time} 0-1")
            << QByteArray("Creator vs. bob") << QByteArray(" Creator forfeits on time")
            << QByteArray("0-1") << false;
    }
    void resultLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, names);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, result);
        QFETCH(bool, start);
        const GameEndLine end = GameEndLine::parse(line);
        QVERIFY(end.complete);
        QCOMPARE(end.names, names);
        QCOMPARE(end.reason, reason);
        QCOMPARE(end.result, result);
        QCOMPARE(end.announcesStart(), start);
    }

    void lineWithoutBracketsIsIncomplete()
    {
        // Without parentheses the notice is not complete, but the result after the brace is still
        // read.
        const GameEndLine end = GameEndLine::parse("{Game 5 something odd} 1-0");
        QVERIFY(!end.complete);
        QCOMPARE(end.result, QByteArray("1-0"));
    }

    void otherPlayersAreAnotherGame_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A record cuts a handle at 20 characters, so this column can hold a shortened name.
        QTest::addColumn<QByteArray>("black"); // as the board's record keeps it
        QTest::addColumn<bool>("other");
        const QByteArray longHandle = "bob_and_a_very_long_handle";
        // Here the kept black name is the first 20 characters of the 26-character handle.
        const QByteArray kept = longHandle.left(20); // a record keeps 20 characters
        QTest::newRow("the board's players")
            << QByteArray("{Game 1 (alice vs. bob) bob resigns} 1-0") << QByteArray("bob") << false;
        QTest::newRow("another pair under the same number")
            << QByteArray("{Game 1 (carol vs. dave) carol resigns} 0-1") << QByteArray("bob")
            << true;
        // The order matters: the same two handles with colours swapped count as another game.
        QTest::newRow("the board's players the other way round")
            << QByteArray("{Game 1 (bob vs. alice) bob resigns} 1-0") << QByteArray("bob") << true;
        // The notice's full handle matches because only the 20 characters the record kept are
        // compared.
        QTest::newRow("a handle longer than the record's field is still the board's player")
            << "{Game 1 (alice vs. " + longHandle + ") alice resigns} 0-1" << kept << false;
        QTest::newRow("a long handle that differs within the field is another player")
            << QByteArray("{Game 1 (alice vs. bXb_and_a_very_long_handle) alice resigns} 0-1")
            << kept << true;
        // "bob" is shorter than the field, so it was kept whole and "bobby" must not match it as a
        // prefix.
        QTest::newRow("a longer handle than a short one kept whole is another player")
            << QByteArray("{Game 1 (alice vs. bobby) alice resigns} 0-1") << QByteArray("bob")
            << true;
        // When the names cannot be read, the answer is false, so such a notice is never taken for
        // another game.
        QTest::newRow("names that cannot be read are no other game")
            << QByteArray("{Game 1 (alice) alice resigns} 0-1") << QByteArray("bob") << false;
        QTest::newRow("a line without brackets is no other game")
            << QByteArray("{Game 1 something odd} 1-0") << QByteArray("bob") << false;
    }
    void otherPlayersAreAnotherGame()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, black);
        QFETCH(bool, other);
        // White is passed as a literal because every row uses the same white player.
        QCOMPARE(GameEndLine::parse(line).namesOtherPlayers("alice", black), other);
    }
};

QTEST_GUILESS_MAIN(GameEndLineTest)
#include "GameEndLineTest.moc"
