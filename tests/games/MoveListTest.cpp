#include "games/BoardGame.h"
#include "games/MoveList.h"
#include "support/Style12Lines.h"

#include <QTest>

namespace {

// The position after `ply` half-moves of one endless game (only the numbers matter here).
Style12Record positionAt(int ply)
{
    Style12Line line;
    line.moveNumber = ply / 2 + 1;
    line.whitesMove = ply % 2 == 0;
    line.prettyMove = "e4";
    return line.record();
}

} // namespace

// A game streamed without end keeps only the newest positions, whatever the server sends.
class MoveListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheNewestPositions_data();
    void keepsTheNewestPositions();
    void limitStaysUsable_data();
    void limitStaysUsable();
    void reviewedEntryKeepsItsPlace();
};

void MoveListTest::keepsTheNewestPositions_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("kept");

    QTest::newRow("fewer than the limit") << 10 << 7 << 7;
    QTest::newRow("exactly the limit") << 10 << 10 << 10;
    QTest::newRow("past the limit") << 10 << 25 << 10;
    QTest::newRow("the built-in limit") << MoveList::DefaultLimit << 5000 << MoveList::DefaultLimit;
}

void MoveListTest::keepsTheNewestPositions()
{
    QFETCH(int, limit);
    QFETCH(int, positions);
    QFETCH(int, kept);
    MoveList list;
    list.setLimit(limit);
    for (int ply = 0; ply < positions; ++ply)
        list.record(positionAt(ply));
    QCOMPARE(list.size(), kept);
    QCOMPARE(list.dropped(), qint64(positions - kept));
    QCOMPARE(list.at(0).record.PlyIndex(), positionAt(positions - kept).PlyIndex());
    QCOMPARE(list.at(kept - 1).record.PlyIndex(), positionAt(positions - 1).PlyIndex());
    // Serials still rise from the first entry to the last.
    QVERIFY(list.at(0).serial < list.at(kept - 1).serial || kept == 1);
    list.clear();
    QCOMPARE(list.dropped(), qint64(0));
}

void MoveListTest::limitStaysUsable_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("limit");

    QTest::newRow("none") << 0 << 2;
    QTest::newRow("negative") << -5 << 2;
    QTest::newRow("beyond any game file") << 2147483647 << MoveList::MaxLimit;
}

// The limit comes from the settings file, which may hold anything.
void MoveListTest::limitStaysUsable()
{
    QFETCH(int, asked);
    QFETCH(int, limit);
    MoveList list;
    list.setLimit(asked);
    QCOMPARE(list.limit(), limit);
}

// Going back in a game while it goes on: the entry on display keeps its place in the
// list when older entries drop from the front.
void MoveListTest::reviewedEntryKeepsItsPlace()
{
    BoardGame game;
    game.setMoveLimit(10);
    for (int ply = 0; ply < 10; ++ply)
        game.showRecord(positionAt(ply), false);
    game.selectItem(5);
    const int reviewedPly = game.moveList().at(5).record.PlyIndex();
    for (int ply = 10; ply < 13; ++ply)
        game.showRecord(positionAt(ply), false);
    QCOMPARE(game.moveList().size(), 10);
    QCOMPARE(game.selectedItem(), 2);
    QCOMPARE(game.moveList().at(game.selectedItem()).record.PlyIndex(), reviewedPly);
}

QTEST_GUILESS_MAIN(MoveListTest)
#include "MoveListTest.moc"
