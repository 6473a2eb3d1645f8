#include "games/ui/TfrmBoard.h"
#include "games/MoveAnimationRule.h"
#include "games/ui/BoardInfoColumn.h"
#include "games/ui/GameButtonPanel.h"
#include "games/ui/InfoLine.h"
#include "games/ui/TChessBoard.h"
#include "games/ui/TPieceGrid.h"
#include "session/NullReceivers.h"

#include "support/Style12Lines.h"

#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

namespace {
constexpr int Patience = 20000;

Style12Record ply(int n, int relation)
{
    return Style12Line::openingPly(n, 1, relation).record();
}
// The seconds a clock text such as "4:50" shows.
int secondsOf(const QString& clock)
{
    const QStringList parts = clock.split(u':');
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
}

// A board window on screen, as most of these tests need it.
struct ShownBoard
{
    NullReceivers sounds;
    TfrmBoard board{sounds};
    bool show()
    {
        board.show();
        return QTest::qWaitForWindowExposed(&board);
    }
};

// A separate board window's layout keys, kept in memory.
struct StoredLayout
{
    QMap<QString, QString> keys;
    void serve(TfrmBoard& board)
    {
        board.hooks.readLayout = [this](const QString& key, const QString& byDefault) {
            return keys.value(key, byDefault);
        };
        board.hooks.writeLayout = [this](const QString& key, const QString& value) {
            keys.insert(key, value);
        };
    }
};

} // namespace

class TfrmBoardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionsWithinAFrameAreDrawnOnceWithTheLatest()
    {
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        for (int n = 0; n <= 3; ++n)
            board.ShowRecord(ply(n, 0), false);
        QVERIFY(board.renderPending());
        QVERIFY(board.chsBoard->LastRecord().PlyIndex() != ply(3, 0).PlyIndex()); // not yet drawn
        QTRY_VERIFY_WITH_TIMEOUT(!board.renderPending(), Patience);
        QCOMPARE(board.chsBoard->LastRecord().PlyIndex(), ply(3, 0).PlyIndex());
        // The move list saw every position, in order.
        QCOMPARE(board.lstMoves->count(), 4);
        QCOMPARE(board.lstMoves->item(3)->text(), board.game().moveList().at(3).text);
    }

    void aHiddenBoardDrawsWhenShownAgain()
    {
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        board.ShowRecord(ply(0, 0), false);
        board.renderNow();
        board.hide();
        board.ShowRecord(ply(1, 0), false);
        board.ShowRecord(ply(2, 0), false);
        QTRY_VERIFY_WITH_TIMEOUT(!board.renderPending(), Patience);
        // Nothing was drawn for the hidden board, not even its move list.
        QCOMPARE(board.chsBoard->LastRecord().PlyIndex(), ply(0, 0).PlyIndex());
        QCOMPARE(board.lstMoves->count(), 1);
        board.show();
        QCOMPARE(board.chsBoard->LastRecord().PlyIndex(), ply(2, 0).PlyIndex());
        QCOMPARE(board.lstMoves->count(), 3);
    }

    // Four docked boards hide their move lists by default; the players' names and clocks
    // must stay, or an observer of four games sees no time at all.
    void theMoveListAndTheSidePanelsHideApart_data()
    {
        QTest::addColumn<bool>("moveList");
        QTest::addColumn<bool>("sidePanels");
        QTest::addColumn<bool>("playersShown");
        QTest::addColumn<bool>("movesShown");
        QTest::newRow("everything shown") << true << true << true << true;
        QTest::newRow("the profile hides the move list") << false << true << true << false;
        QTest::newRow("M hides both panels") << true << false << false << false;
        QTest::newRow("both hidden") << false << false << false << false;
    }

    void theMoveListAndTheSidePanelsHideApart()
    {
        QFETCH(bool, moveList);
        QFETCH(bool, sidePanels);
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        board.SetMoveListShown(moveList);
        board.setSidePanelsShown(sidePanels);
        QTEST(board.lblTopTime->isVisible(), "playersShown");
        QTEST(board.lblBottomName->isVisible(), "playersShown");
        QTEST(board.lstMoves->isVisible(), "movesShown");
        // Showing the panels again brings back the move list only when the profile wants it.
        board.setSidePanelsShown(true);
        QVERIFY(board.lblTopTime->isVisible());
        QCOMPARE(board.lstMoves->isVisible(), moveList);
    }

    // The user's own game is drawn at the next frame; observed games wait for the text
    // panes' frame, so that a flood of them shares paint passes.
    void theUsersOwnGameIsDrawnFirst_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("nextFrame");
        QTest::newRow("playing, the user's move") << 1 << true;
        QTest::newRow("playing, the opponent's move") << -1 << true;
        QTest::newRow("examining") << 2 << true;
        QTest::newRow("observing a played game") << 0 << false;
        QTest::newRow("observing an examined game") << -2 << false;
        QTest::newRow("an isolated position") << -3 << false;
    }
    void theUsersOwnGameIsDrawnFirst()
    {
        QFETCH(int, relation);
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        board.ShowRecord(ply(0, relation), false);
        QTEST(board.drawnAtNextFrame(), "nextFrame");
        // However long it waits, the position is drawn.
        QTRY_VERIFY_WITH_TIMEOUT(!board.renderPending(), Patience);
        QCOMPARE(board.chsBoard->LastRecord().PlyIndex(), ply(0, relation).PlyIndex());
    }

    // Going back in the move list shows an earlier position; the clocks go on telling the
    // game as it stands: the latest position's times, the running clock its side to move's.
    void clocksFollowTheLatestPositionWhileAnEarlierOneIsShown_data()
    {
        QTest::addColumn<int>("relation"); // the user's relation while white is to move
        QTest::addColumn<bool>("opponentMoves"); // during the review
        QTest::addColumn<QString>("whiteTime");
        QTest::addColumn<QString>("blackTime");
        QTest::addColumn<bool>("whiteRuns");
        QTest::newRow("playing, the opponent moves while an earlier move is shown")
            << 1 << true << "4:40" << "4:50" << false;
        QTest::newRow("observing, going back keeps the live clocks")
            << 0 << false << "4:55" << "4:50" << true;
    }
    void clocksFollowTheLatestPositionWhileAnEarlierOneIsShown()
    {
        QFETCH(int, relation);
        QFETCH(bool, opponentMoves);
        QFETCH(QString, whiteTime);
        QFETCH(QString, blackTime);
        QFETCH(bool, whiteRuns);
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        // 1. e4 (white 4:55 left), 1... e5 (black 4:50 left), 2. Nf3 (white 4:40 left).
        const int times[4][2] = {{300, 300}, {295, 300}, {295, 290}, {280, 290}};
        const auto position = [&](int ply) {
            Style12Line line = Style12Line::openingPly(ply, 1, ply % 2 == 0 ? relation : -relation);
            line.whiteSeconds = times[ply][0];
            line.blackSeconds = times[ply][1];
            board.ShowRecord(line.record(), false);
            board.startClock();
            board.renderNow();
        };
        for (int ply = 0; ply <= 2; ++ply)
            position(ply);
        board.listBack();
        board.renderNow();
        QVERIFY(board.game().ReviewMode());
        if (opponentMoves)
            position(3);
        QCOMPARE(board.chsBoard->LastRecord().PlyIndex(), ply(1, 0).PlyIndex());
        // White is at the bottom.
        QCOMPARE(board.lblBottomTime->text(), whiteTime);
        QCOMPARE(board.lblTopTime->text(), blackTime);
        InfoLine* runs = whiteRuns ? board.lblBottomTime : board.lblTopTime;
        InfoLine* stands = whiteRuns ? board.lblTopTime : board.lblBottomTime;
        const QString from = whiteRuns ? whiteTime : blackTime;
        // Counted down from the latest time, not from the shown position's.
        const auto countsDownFrom = [&] {
            const int left = secondsOf(runs->text());
            return left < secondsOf(from) && left >= secondsOf(from) - 10;
        };
        QTRY_VERIFY_WITH_TIMEOUT(runs->text() != from, Patience);
        QVERIFY2(countsDownFrom(), qPrintable(runs->text()));
        QCOMPARE(stands->text(), whiteRuns ? blackTime : whiteTime);
        // Back at the latest position the clocks are as they were.
        board.listRevert();
        board.renderNow();
        QVERIFY(!board.game().ReviewMode());
        QCOMPARE(stands->text(), whiteRuns ? blackTime : whiteTime);
        QVERIFY2(countsDownFrom(), qPrintable(runs->text()));
    }

    // A board that showed another game (a file loaded before, or a game that ended) lists
    // only the new game's moves, also where its entries' count matches the old one's.
    void aNewGameReplacesEveryRowOfTheMoveList_data()
    {
        QTest::addColumn<bool>("loaded"); // from a game file; else from the server
        QTest::newRow("a game file loaded over another") << true;
        QTest::newRow("a new game from the server") << false;
    }
    void aNewGameReplacesEveryRowOfTheMoveList()
    {
        QFETCH(bool, loaded);
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        QList<Style12Record> first;
        QList<Style12Record> second;
        const char* otherMoves[] = {"none", "d4", "d5", "c4", "e6"};
        for (int n = 0; n <= 4; ++n) {
            first << ply(n, 0);
            Style12Line line = Style12Line::openingPly(n, 2, 0);
            line.prettyMove = otherMoves[n];
            second << line.record();
        }
        board.LoadRecords(first);
        board.renderNow();
        QCOMPARE(board.lstMoves->item(1)->text(), QStringLiteral("1w. e4"));
        if (loaded) {
            board.LoadRecords(second);
        } else {
            board.game().startNewGame();
            for (const Style12Record& record : second)
                board.ShowRecord(record, false);
        }
        board.renderNow();
        const QStringList expected{"Moves", "1w. d4", "1b. d5", "2w. c4", "2b. e6"};
        QCOMPARE(board.lstMoves->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(board.lstMoves->item(i)->text(), expected.at(i));
    }

    // A game streamed past the board's limit: the list keeps the newest positions under a
    // marker row that counts the others, follows the newest one, and a click on the marker
    // selects nothing.
    void anEndlessGameKeepsItsNewestMoves()
    {
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        board.setMoveLimit(10);
        for (int ply = 0; ply < 25; ++ply) {
            Style12Line line;
            line.moveNumber = ply / 2 + 1;
            line.whitesMove = ply % 2 == 0;
            line.prettyMove = ply % 2 == 0 ? "Nf3" : "Nf6";
            board.ShowRecord(line.record(), false);
            if (ply % 7 == 0)
                board.renderNow();
        }
        board.renderNow();
        QCOMPARE(board.lstMoves->count(), 11);
        QCOMPARE(board.lstMoves->item(0)->text(), QStringLiteral("(15 earlier moves not kept)"));
        QCOMPARE(board.lstMoves->item(10)->text(), board.game().moveList().at(9).text);
        QCOMPARE(board.lstMoves->item(1)->text(), board.game().moveList().at(0).text);
        QCOMPARE(board.lstMoves->currentRow(), 10);
        QTest::mouseClick(board.lstMoves->viewport(), Qt::LeftButton, {},
                          board.lstMoves->visualItemRect(board.lstMoves->item(0)).center());
        QCOMPARE(board.game().selectedItem(), 9);
        board.lstMoves->itemClicked(board.lstMoves->item(1));
        QCOMPARE(board.game().selectedItem(), 0);
    }

    // A hidden move list (four docked boards hide theirs) is filled when it is shown:
    // every move that came meanwhile, in order, with the newest one selected.
    void aHiddenMoveListCatchesUpWhenShown()
    {
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        board.ShowRecord(ply(0, 0), false);
        board.renderNow();
        board.SetMoveListShown(false);
        for (int n = 1; n <= 4; ++n) {
            board.ShowRecord(ply(n, 0), false);
            board.renderNow();
        }
        board.SetMoveListShown(true);
        QCOMPARE(board.lstMoves->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(board.lstMoves->item(i)->text(), board.game().moveList().at(i).text);
        QCOMPARE(board.lstMoves->currentRow(), 4);
    }

    // Docked four to a tab a board is shorter than its player panel: the captured-piece
    // grids shrink, and no label is drawn over another.
    void aShortBoardKeepsThePlayersLabelsApart()
    {
        NullReceivers sounds;
        QWidget tab;
        tab.resize(480, 190);
        TfrmBoard board(sounds, &tab);
        board.setGeometry(tab.rect());
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QCOMPARE(board.height(), 190);
        // What the column holds, top to bottom, in the column's coordinates.
        const QList<std::pair<QString, QRect>> column{
            {"lblMove", board.lblMove->geometry()},
            {"pgTop", board.pgTop->geometry()},
            {"lblTopName", board.lblTopName->geometry()},
            {"lblTopRate", board.lblTopRate->geometry()},
            {"lblTopTime", board.lblTopTime->geometry()},
            {"lblBottomName", board.lblBottomName->geometry()},
            {"lblBottomRate", board.lblBottomRate->geometry()},
            {"lblBottomTime", board.lblBottomTime->geometry()},
            {"pgBottom", board.pgBottom->geometry()}};
        for (qsizetype i = 1; i < column.size(); ++i) {
            const QRect above = column.at(i - 1).second, below = column.at(i).second;
            QVERIFY2(above.bottom() < below.top(),
                     qPrintable(column.at(i).first + " overlaps the line above"));
        }
        // The rating's buttons sit right of it, on its line; all lies within the column.
        for (const QToolButton* button :
             {board.btTopInfo, board.btTopPing, board.SpeedButton15, board.lblBottomPing}) {
            const QRect rate = button == board.btTopInfo || button == board.btTopPing
                                   ? board.lblTopRate->geometry()
                                   : board.lblBottomRate->geometry();
            QVERIFY(button->geometry().left() > rate.right());
            QVERIFY(rate.contains(QPoint(rate.left(), button->geometry().center().y())));
        }
        QVERIFY(board.pnlBoardInfo->rect().contains(board.pgBottom->geometry()));
        QCOMPARE(board.lblBottomTime->geometry().height(),
                 QFontMetrics(board.lblBottomTime->font()).height());
    }

    void anAnswerInTheFrameOfTheUsersMoveStillSlides_data()
    {
        QTest::addColumn<bool>("waitFirst");
        QTest::newRow("the game went at human pace before") << true;
        QTest::newRow("moves flooding in jump") << false;
    }
    void anAnswerInTheFrameOfTheUsersMoveStillSlides()
    {
        QFETCH(bool, waitFirst);
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        board.ShowRecord(ply(0, 1), false);
        board.renderNow();
        if (waitFirst)
            QTest::qWait(MoveAnimationRule::HumanPaceMilliseconds);
        board.ShowRecord(ply(1, -1), false); // the user's move
        board.ShowRecord(ply(2, 1), false);  // the opponent's answer, in the same frame
        board.renderNow();
        QCOMPARE(board.chsBoard->isSliding(), waitFirst);
        QTRY_VERIFY_WITH_TIMEOUT(!board.chsBoard->isSliding(), Patience);
        QCOMPARE(board.chsBoard->LastRecord().PlyIndex(), ply(2, 1).PlyIndex());
    }

    // The whole handle shows; only one too long for the label ends in an ellipsis. The
    // tooltip always holds the whole handle.
    void thePlayersHandlesShowWhole_data()
    {
        QTest::addColumn<QByteArray>("handle");
        QTest::addColumn<bool>("whole");
        QTest::newRow("a guest's nine letters") << QByteArray("GuestQXYZ") << true;
        QTest::newRow("twelve narrow letters") << QByteArray("Illinoisilli") << true;
        QTest::newRow("a practice guest") << QByteArray("TolVrindavan") << true;
        QTest::newRow("seventeen wide letters") << QByteArray("WMWMWMWMWMWMWMWMW") << false;
    }
    void thePlayersHandlesShowWhole()
    {
        QFETCH(QByteArray, handle);
        QFETCH(bool, whole);
        ShownBoard shown;
        QVERIFY(shown.show());
        TfrmBoard& board = shown.board;
        Style12Line line = Style12Line::openingPly(0);
        line.white = "bob";
        line.black = handle;
        board.ShowRecord(line.record(), false);
        board.renderNow();
        const InfoLine& label = *board.lblTopName; // black at the top
        const QFontMetrics metrics(label.font());
        const int room = label.geometry().width();
        QCOMPARE(metrics.horizontalAdvance(QString::fromLatin1(handle)) <= room, whole);
        QCOMPARE(label.toolTip(), QString::fromLatin1(handle));
        if (whole) {
            QCOMPARE(label.text(), QString::fromLatin1(handle));
        } else {
            QVERIFY(label.text().endsWith(QChar(0x2026)));
            QVERIFY(handle.startsWith(label.text().chopped(1).toLatin1()));
            QVERIFY(label.text().size() > 2);
            QVERIFY(metrics.horizontalAdvance(label.text()) <= room);
        }
        QCOMPARE(board.lblBottomName->text(), QStringLiteral("bob"));
    }

    // "C" narrows the button column to the toggles alone, one above the other, each
    // whole and clickable; "C" again brings the buttons back, also after a restart.
    void theButtonColumnFoldsAndComesBack_data()
    {
        QTest::addColumn<bool>("storedNarrow");
        QTest::newRow("folded by a click") << false;
        QTest::newRow("folded as stored by the last run") << true;
    }
    void theButtonColumnFoldsAndComesBack()
    {
        QFETCH(bool, storedNarrow);
        NullReceivers sounds;
        TfrmBoard board(sounds);
        StoredLayout layout;
        layout.serve(board);
        if (storedNarrow)
            layout.keys.insert(QStringLiteral("Commands Width"), QStringLiteral("17"));
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QWidget* column = board.pnlButtons;
        QCOMPARE(board.panels[2]->isVisible(), !storedNarrow);
        const std::array<QToolButton*, 3> toggles{board.btColumn, board.btMoves, board.btChat};
        for (QToolButton* toggle : toggles)
            QVERIFY2(!toggle->toolTip().isEmpty(), qPrintable(toggle->text()));
        if (!storedNarrow)
            QTest::mouseClick(board.btColumn, Qt::LeftButton);
        QTRY_VERIFY(column->width() < 85);
        QVERIFY(!board.panels[2]->isVisible());
        QCOMPARE(layout.keys.value(QStringLiteral("Commands Width")), QStringLiteral("17"));
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            const QRect at = toggles[i]->geometry();
            QVERIFY(toggles[i]->isVisible());
            QVERIFY2(column->rect().contains(at), qPrintable(toggles[i]->text()));
            QVERIFY(at.width() >= toggles[i]->sizeHint().width());
            for (std::size_t j = i + 1; j < toggles.size(); ++j)
                QVERIFY(!at.intersects(toggles[j]->geometry()));
        }
        QVERIFY(!board.btColumn->isChecked());
        QTest::mouseClick(board.btColumn, Qt::LeftButton);
        QCOMPARE(column->width(), 85);
        QVERIFY(board.panels[2]->isVisible());
        QVERIFY(board.btColumn->isChecked());
        QCOMPARE(layout.keys.value(QStringLiteral("Commands Width")), QStringLiteral("85"));
    }

    // Bounds stored for a window (the built-in ones, or those of a look without the move
    // list) may leave the board a strip: shown, the window widens for a board as wide as
    // tall. A board only a little taller than wide is left as the user made it.
    void aWindowOfItsOwnWidensForItsBoard()
    {
        NullReceivers sounds;
        TfrmBoard board(sounds);
        board.SetMoveListShown(false);
        board.showButtonPanel(ButtonPanel::Observing, false); // leaves room on a small screen
        board.setGeometry(0, 0, 450, 700);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QVERIFY(board.Shape1->width() < board.Shape1->height());
        const int height = board.height();
        board.fitWidthToBoard();
        QTRY_VERIFY(board.Shape1->width() >= board.Shape1->height());
        QCOMPARE(board.height(), height);
        const int width = board.width() - board.Shape1->width() / 5;
        board.resize(width, board.height());
        QTRY_COMPARE(board.width(), width);
        board.fitWidthToBoard();
        QCOMPARE(board.width(), width);
    }

    // "T" folds the chat pane away and brings it back, and the next window opens as it left.
    void theChatToggleStoresTheChatHeight()
    {
        NullReceivers sounds;
        TfrmBoard board(sounds);
        StoredLayout layout;
        layout.serve(board);
        board.resize(700, 600);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTRY_COMPARE(board.pnlCmds->height(), 180);
        QTest::mouseClick(board.btChat, Qt::LeftButton);
        QVERIFY(board.pnlCmds->height() <= 1);
        QVERIFY(!board.btChat->isChecked());
        QCOMPARE(layout.keys.value(QStringLiteral("TerminalHeightX")),
                 QString::number(board.pnlCmds->height()));
        QTest::mouseClick(board.btChat, Qt::LeftButton);
        QCOMPARE(board.pnlCmds->height(), 150);
        QVERIFY(board.btChat->isChecked());
        QCOMPARE(layout.keys.value(QStringLiteral("TerminalHeightX")), QStringLiteral("150"));
    }
};

QTEST_MAIN(TfrmBoardTest)
#include "TfrmBoardTest.moc"
