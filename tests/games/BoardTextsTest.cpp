/*
 * Checks the display strings that BoardTexts builds from a parsed style-12 record: the last-move
 * label, move-list entries, the caption that merges in a GameInfo, and a side's per-kind
 * lost-piece counts. Each case sets only the fields under test on a Style12Line and converts it
 * with record().
 */
#include "games/BoardTexts.h"
#include "games/GameInfo.h"

#include "support/Style12Lines.h"

#include <QTest>

using Lost = std::array<int, 6>;
// Registering the six-count array lets addColumn and QFETCH carry it as a data column.
Q_DECLARE_METATYPE(Lost)

class BoardTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lastMove_data()
    {
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<bool>("whitesMove");
        QTest::addColumn<QByteArray>("pretty");
        QTest::addColumn<QString>("text");
        // White to move at move 13 means Black's reply ended move 12, so the label is "12. ...
        // Nf6".
        QTest::newRow("black moved last") << 13 << true << QByteArray("Nf6") << "12. ... Nf6";
        QTest::newRow("white moved last") << 12 << false << QByteArray("Nf3") << "12. Nf3 ...";
        // At move 1 with White to move, the label shows no move text.
        QTest::newRow("start of the game") << 1 << true << QByteArray("none") << "1. ...";
        // A move number of 0 gives an empty label.
        QTest::newRow("no move number") << 0 << false << QByteArray("e4") << "";
    }
    void lastMove()
    {
        QFETCH(int, moveNumber);
        QFETCH(bool, whitesMove);
        QFETCH(QByteArray, pretty);
        QFETCH(QString, text);
        Style12Line line;
        line.moveNumber = moveNumber;
        line.whitesMove = whitesMove;
        line.prettyMove = pretty;
        QCOMPARE(BoardTexts::lastMove(line.record()), text);
    }

    void moveListEntries()
    {
        // Ply 0 gives the list's header; later plies give the move number and a w or b for the
        // side that moved.
        QCOMPARE(BoardTexts::moveListEntry(Style12Line::openingPly(0).record()), "Moves");
        QCOMPARE(BoardTexts::moveListEntry(Style12Line::openingPly(1).record()), "1w. e4");
        QCOMPARE(BoardTexts::moveListEntry(Style12Line::openingPly(2).record()), "1b. e5");
    }

    void captionNamesGameAndInfo()
    {
        Style12Line line;
        line.game = 12;
        const GameInfo info = GameInfo::parse(
            "<g1> 12 p=0 t=blitz r=1 u=0,0 it=300,5 i=300,5 pt=0 rt=1586E,1500 ts=0,0");
        QCOMPARE(BoardTexts::caption(line.record(), info),
                 "12: alice(1586E) vs bob(1500) blitz Rated 5/5");
        // A default GameInfo leaves empty rating parentheses, an empty type between two spaces,
        // "Unrated" and a bare slash.
        QCOMPARE(BoardTexts::caption(line.record(), GameInfo()), "12: alice() vs bob()  Unrated /");
    }

    void lostPieces_data()
    {
        QTest::addColumn<QByteArray>("ranks");
        QTest::addColumn<bool>("white");
        QTest::addColumn<Lost>("lost");
        QTest::newRow("nothing lost at the start")
            << Style12Line().ranks << true << Lost{};
        // Counting the white letters gives seven pawns and one bishop missing, and nothing else.
        QTest::newRow("white lost a bishop")
            << QByteArray("r-bq-b-r pppp-kpp --n----- ----p--- ----n--- -----N-- PPPP-PPP RNBQ-RK-")
            << true << Lost{1, 0, 1, 0, 0, 0};
        // Two queens against the starting one would give minus one, so the expected 0 shows the
        // count is floored. The eight pawns and two each of three other kinds still count as lost.
        QTest::newRow("a promoted queen shows no negative count")
            << QByteArray("QQ--k--- -------- -------- -------- -------- -------- -------- ----K---")
            << true << Lost{8, 2, 2, 2, 0, 0};
    }
    void lostPieces()
    {
        QFETCH(QByteArray, ranks);
        QFETCH(bool, white);
        QFETCH(Lost, lost);
        Style12Line line;
        line.ranks = ranks;
        QCOMPARE(BoardTexts::lostPieces(line.record(), white), lost);
    }
};

QTEST_GUILESS_MAIN(BoardTextsTest)
#include "BoardTextsTest.moc"
