/*
 * Tests BoardManager without widgets. A Recorder serves as board host, command sender, sound sink
 * and chat sink, and creates FakeBoards. These keep a real BoardGame but only record clock,
 * activity, holdings and panel calls. Each test feeds the manager style-12 lines from Style12Line,
 * game-end notices and user actions, then reads the boards' games and the Recorder's lists of
 * commands, sounds, notices, refusals and finished games. Every test gets a fresh Recorder and a
 * started manager from init; slots are numbered from 0, and the tests fill at most four before a
 * game is refused.
 */
#include "games/BoardGame.h"
#include "games/BoardHost.h"
#include "games/BoardManager.h"
#include "session/ChatSink.h"
#include "session/CommandSender.h"
#include "session/SoundSink.h"

#include "support/Style12Lines.h"

#include <QTest>
#include <memory>
#include <vector>

namespace {

// Game calls go to the board's own BoardGame, so the manager's effect on the game is real. Clock,
// activity, holdings and panel calls only set the fields below for the tests to read.
class FakeBoard : public ManagedBoard
{
public:
    BoardGame& game() override { return state; }
    void ShowRecord(const Style12Record& record, bool redisplay) override
    {
        state.showRecord(record, redisplay);
    }
    void LoadRecords(const QList<Style12Record>& records) override { state.loadRecords(records); }
    void ApplyGameInfo(const GameInfo& info) override { state.setGameInfo(info); }
    void ClearGameInfo() override { state.ClearGameInfo(); }
    void ApplyHoldings(const QByteArray& line) override
    {
        holdings = line;
        state.setHoldingsMode(true);
    }
    // A start request leaves the clock stopped while the game's clock is paused;
    // pausedClockStaysStillUntilTheGameMovesOn relies on this.
    void startClock() override { clockRunning = !state.clockPaused(); }
    void setClockPaused(bool paused) override
    {
        state.setClockPaused(paused);
        clockRunning = !paused;
    }
    void stopClock() override { clockRunning = false; }
    void setActive(bool on) override { active = on; }
    void showButtonPanel(ButtonPanel shown, bool) override { panel = shown; }

    BoardGame state;
    QByteArray holdings;
    bool clockRunning = false;
    bool active = false;
    ButtonPanel panel = ButtonPanel::Observing;
};

// One object implements all four interfaces the manager takes. It owns every board it creates, so
// a board stays alive after destroyBoard until the Recorder itself is destroyed.
class Recorder : public BoardHost, public CommandSender, public SoundSink, public ChatSink
{
public:
    ManagedBoard* createBoard(int) override
    {
        boards.push_back(std::make_unique<FakeBoard>());
        return boards.back().get();
    }
    // This only records the pointer, so a board pointer a test holds, such as third in
    // closingALowerSlotMovesTheActiveIndex, stays valid.
    void destroyBoard(ManagedBoard* board) override { destroyed.push_back(board); }
    void hideBoard(ManagedBoard*) override { ++hidden; }
    void arrangeBoards(int) override {}
    // Only the new last index is kept, one entry per change.
    void boardCountChanged(int, int newLastIndex) override { counts << newLastIndex; }
    void showBoardsTab() override { ++boardsTab; }
    // This holds the game number of each refused game, or BoardManager::FileLoadGame when a game
    // file finds no free board.
    void boardLimitReached(int game) override { refused << game; }
    void showGamePanels(ButtonPanel panel) override { mainPanel = panel; }
    void showGameOver(const QString& caption, const QString& message) override
    {
        notices << caption + u'|' + message;
    }
    void gameFinished(const BoardGame& game) override { finished << game.gameNumber(); }
    void promotionRequested() override {}
    void sendCommand(const QString& commands) override { sent << commands; }
    void playSound(const QString& name) override { sounds << name; }
    bool includeShouts() const override { return true; }
    bool includeChannelTells() const override { return true; }
    void fanOut(const QByteArray& line, const QByteArray&, TextKind, const QByteArray&,
                bool) override
    {
        chat << line;
    }
    void direct(const QByteArray&, const QByteArray&, TextKind, const QByteArray&) override {}
    void channel(const QByteArray&, const QByteArray&, const QByteArray&) override {}

    std::vector<std::unique_ptr<FakeBoard>> boards;
    std::vector<ManagedBoard*> destroyed;
    int hidden = 0;
    int boardsTab = 0;
    QList<int> counts;
    QList<int> refused;
    QList<int> finished;
    QStringList notices;
    QStringList sent;
    QStringList sounds;
    QList<QByteArray> chat;
    ButtonPanel mainPanel = ButtonPanel::Observing;
};

// Builds the text of ply 0 for a game and relation. The rows use relation 1 for a game the user
// plays, -1 for one where the opponent is to move, 0 for an observed game, 2 for one the user
// examines and -2 for an observed examined game.
QByteArray startOf(int game, int relation)
{
    return Style12Line::openingPly(0, game, relation).text();
}

} // namespace

class BoardManagerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Recorder> host;
    std::unique_ptr<BoardManager> manager;

    // The cast holds because every board comes from Recorder::createBoard, which makes only
    // FakeBoards.
    FakeBoard* slot(int index) { return static_cast<FakeBoard*>(manager->board(index)); }

private Q_SLOTS:
    void init()
    {
        host = std::make_unique<Recorder>();
        // The one Recorder fills all four references the manager takes.
        manager = std::make_unique<BoardManager>(*host, *host, *host, *host);
        // Without start there would be no board; with it, slot 0 exists empty and active before
        // any line.
        manager->start();
    }
    void cleanup()
    {
        // The manager goes first because it was built on references into host.
        manager.reset();
        host.reset();
    }

    void startHasOneEmptyActiveBoard()
    {
        QCOMPARE(manager->LastIndex(), 0);
        QVERIFY(slot(0)->active);
        QVERIFY(!slot(0)->game().InUse());
    }

    void firstPositionFillsTheFirstBoard()
    {
        manager->style12Line(startOf(5, 0));
        QCOMPARE(manager->LastIndex(), 0);
        QCOMPARE(slot(0)->game().gameNumber(), 5);
        QVERIFY(slot(0)->clockRunning);
        QCOMPARE(host->boardsTab, 1);
        // Ply 1 of the same game appends to the move list, making 2 entries, and the Boards tab is
        // not requested again; only the game's first position requests it.
        manager->style12Line(Style12Line::openingPly(1, 5, 0).text());
        QCOMPARE(slot(0)->game().moveList().size(), 2);
        QCOMPARE(host->boardsTab, 1);
    }

    void badLineChangesNothing()
    {
        // A malformed style-12 line fills no board and requests no tab.
        manager->style12Line("<12> rnbqkbnr broken");
        QVERIFY(!slot(0)->game().InUse());
        QCOMPARE(host->boardsTab, 0);
    }

    void ownGameOpensBesideObservedOnesAndBecomesActive()
    {
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        // Games 1 and 2 are observed and fill slots 0 and 1; game 3 has relation 1, so it takes
        // slot 2 and becomes active with the Playing panel.
        manager->style12Line(startOf(3, 1));
        QCOMPARE(manager->LastIndex(), 2);
        QCOMPARE(slot(2)->game().gameNumber(), 3);
        QCOMPARE(manager->ActiveIndex(), 2);
        QCOMPARE(host->mainPanel, ButtonPanel::Playing);
        // A game observed later does not take the activity from the user's game.
        manager->style12Line(startOf(4, 0));
        QCOMPARE(manager->ActiveIndex(), 2);
    }

    void fifthGameIsRefusedOnce()
    {
        for (int game = 1; game <= 4; ++game)
            manager->style12Line(startOf(game, 0));
        // Four observed games fill the slots. Game 9 arrives twice, at ply 0 and ply 1, yet the
        // host hears of its refusal once.
        manager->style12Line(startOf(9, 0));
        manager->style12Line(Style12Line::openingPly(1, 9, 0).text());
        QCOMPARE(host->refused, QList<int>{9});
        for (int index = 0; index < 4; ++index)
            QCOMPARE(slot(index)->game().gameNumber(), index + 1);
    }

    // The server would go on sending an observed game no board can show, and it would
    // take the next slot that frees; the user's own game keeps coming for the first one.
    void fifthGameIsGivenBackUnlessTheUserPlaysIt_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("givenBack");
        QTest::newRow("an observed game is unobserved") << 0 << true;
        QTest::newRow("an observed examined game is unobserved") << -2 << true;
        QTest::newRow("the user's own game waits for a slot") << 1 << false;
    }
    void fifthGameIsGivenBackUnlessTheUserPlaysIt()
    {
        QFETCH(int, relation);
        QFETCH(bool, givenBack);
        for (int game = 1; game <= 4; ++game)
            manager->style12Line(startOf(game, 0));
        // The earlier lines are cleared so that only the reaction to game 9 is compared.
        host->sent.clear();
        manager->style12Line(startOf(9, relation));
        manager->style12Line(Style12Line::openingPly(1, 9, relation).text());
        QCOMPARE(host->refused, QList<int>{9});
        QCOMPARE(host->sent, givenBack ? QStringList{"Unobserve 9"} : QStringList());

        // A slot frees before the server has taken the unobserve.
        manager->gameEnded("{Game 2 (alice vs. bob) alice resigns} 0-1", 2);
        // Game 2's end freed slot 1. The next line of game 9 takes it only when the user plays
        // game 9; a given-back game is not shown again.
        manager->style12Line(Style12Line::openingPly(2, 9, relation).text());
        QCOMPARE(bool(slot(1)->game().gameNumber() == 9), !givenBack);
        if (!givenBack)
            return;
        // Once the server confirms, observing the game again is refused afresh.
        manager->gameLeft(9);
        // Game 5 fills slot 1 again so that all four slots are taken when game 9 reappears, which
        // must be refused and unobserved a second time.
        manager->style12Line(startOf(5, 0));
        manager->style12Line(startOf(9, relation));
        QCOMPARE(host->refused, (QList<int>{9, 9}));
        QCOMPARE(host->sent.count(QStringLiteral("Unobserve 9")), 2);
    }

    // A handle longer than the record's field still ends its game, so its board is free for
    // the next one.
    void gamesOfLongHandlesReleaseTheirBoards_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("a handle that fills the field") << 20;
        QTest::newRow("one character past the field") << 21;
        QTest::newRow("far past the field") << 40;
    }
    void gamesOfLongHandlesReleaseTheirBoards()
    {
        QFETCH(int, length);
        // leftJustified pads "Longhandle" with x up to the row's length, e.g. 21 gives
        // "Longhandle" followed by 11 x's.
        const QByteArray handle = QByteArray("Longhandle").leftJustified(length, 'x');
        // All five games start and end on slot 0. If an end failed to free the board, later games
        // would take new slots and the fifth would be refused, which the checks after the loop
        // catch.
        for (int game = 1; game <= 5; ++game) {
            Style12Line start = Style12Line::openingPly(0, game, 1);
            start.black = handle;
            manager->style12Line(start.text());
            manager->gameEnded("{Game " + QByteArray::number(game) + " (alice vs. " + handle +
                                   ") alice resigns} 0-1",
                               game);
            QVERIFY(!slot(0)->game().InUse());
        }
        QVERIFY(host->refused.isEmpty());
        QCOMPARE(manager->LastIndex(), 0);
        QCOMPARE(host->finished, (QList<int>{1, 2, 3, 4, 5}));
    }

    void gameFileOpensAFreeBoardForReview_data()
    {
        QTest::addColumn<int>("observed");
        QTest::addColumn<int>("loadedSlot"); // -1: refused
        QTest::newRow("no game") << 0 << 0;
        QTest::newRow("beside a game") << 1 << 1;
        QTest::newRow("four games") << 4 << -1;
    }

    void gameFileOpensAFreeBoardForReview()
    {
        QFETCH(int, observed);
        QFETCH(int, loadedSlot);
        for (int game = 1; game <= observed; ++game)
            manager->style12Line(startOf(game, 0));
        // The records are game 40 with relation -2 at ply 0 and ply 1, so a loaded board holds 2
        // moves.
        const QList<Style12Record> records{Style12Line::openingPly(0, 40, -2).record(),
                                           Style12Line::openingPly(1, 40, -2).record()};
        ManagedBoard* loaded = manager->LoadGameFile(records);
        // When the file is refused, loaded is null and slotOf gives -1, matching the "four games"
        // row.
        QCOMPARE(manager->slotOf(loaded), loadedSlot);
        QCOMPARE(host->refused, loadedSlot < 0 ? QList<int>{BoardManager::FileLoadGame}
                                               : QList<int>{});
        for (int index = 0; index < observed; ++index)
            QCOMPARE(slot(index)->game().gameNumber(), index + 1);
        if (!loaded)
            return;
        QCOMPARE(manager->ActiveIndex(), loadedSlot);
        QCOMPARE(loaded->game().moveList().size(), 2);
        QVERIFY(loaded->game().ReviewMode());
        QCOMPARE(loaded->game().selectedItem(), 0);
        // The file's game has no server number, so no primary command may be sent for
        // FileLoadGame.
        QVERIFY(!host->sent.contains(QStringLiteral("primary %1").arg(BoardManager::FileLoadGame)));
        // The loaded board is free: the next new game takes it.
        manager->style12Line(startOf(50, 0));
        QCOMPARE(loaded->game().gameNumber(), 50);
        QCOMPARE(loaded->game().moveList().size(), 1);
    }

    void closingALowerSlotMovesTheActiveIndex()
    {
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        manager->style12Line(startOf(3, 0));
        manager->ActivateBoard(2);
        FakeBoard* third = slot(2);
        // After game 1 is left, closing slot 0 shifts the boards down, so the active third board
        // moves from index 2 to 1 and the active index follows it.
        manager->gameLeft(1);
        manager->CloseBoard(0);
        QCOMPARE(manager->LastIndex(), 1);
        QCOMPARE(manager->ActiveIndex(), 1);
        QCOMPARE(manager->activeBoard(), third);
        QCOMPARE(host->destroyed.size(), std::size_t(1));
    }

    void closingTheActiveSlotActivatesTheFirst()
    {
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        manager->ActivateBoard(1);
        // Game 2 left the active slot 1; CloseOrAbort then closes that slot, and slot 0 becomes
        // active.
        manager->gameLeft(2);
        manager->CloseOrAbort();
        QCOMPARE(manager->LastIndex(), 0);
        QCOMPARE(manager->ActiveIndex(), 0);
        QVERIFY(slot(0)->active);
    }

    void closeOrAbortSendsByRelation_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<QString>("command");
        QTest::newRow("playing aborts") << 1 << "Abort";
        QTest::newRow("opponent to move aborts") << -1 << "Abort";
        QTest::newRow("examining unexamines") << 2 << "Unexamine";
        QTest::newRow("observing unobserves the game") << 0 << "Unobserve 7";
    }
    void closeOrAbortSendsByRelation()
    {
        QFETCH(int, relation);
        QFETCH(QString, command);
        manager->style12Line(startOf(7, relation));
        host->sent.clear();
        // The command depends on the relation: playing or opponent to move sends "Abort",
        // examining sends "Unexamine", and observing sends "Unobserve" with the game number. Each
        // case marks the board to close when its game ends.
        manager->CloseOrAbort();
        QCOMPARE(host->sent, QStringList{command});
        QVERIFY(slot(0)->game().CloseWhenEnded());
    }

    void closeOrAbortMarksOnlyTheBoardItSentFor()
    {
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        manager->ActivateBoard(0);
        // Only active slot 0 sent a command, so only it is marked. When game 1 is left, game 2
        // moves down to slot 0 without the mark.
        manager->CloseOrAbort();
        QVERIFY(slot(0)->game().CloseWhenEnded());
        QVERIFY(!slot(1)->game().CloseWhenEnded());
        manager->gameLeft(1);
        QCOMPARE(manager->LastIndex(), 0);
        QCOMPARE(slot(0)->game().gameNumber(), 2);
        QVERIFY(!slot(0)->game().CloseWhenEnded());
    }

    void gameEndOfAPlayedGame()
    {
        manager->style12Line(startOf(1, 1));
        // A played game's end plays "Game End" and shows a notice whose message keeps the blank
        // after the parenthesis. It also reports the game as finished, stores "0-1", frees the
        // board with relation -3, stops the clock and passes the notice to the chat once.
        manager->gameEnded("{Game 1 (alice vs. bob) alice resigns} 0-1", 1);
        QCOMPARE(host->sounds, QStringList{"Game End"});
        QCOMPARE(host->notices, QStringList{"alice vs. bob| alice resigns"});
        QCOMPARE(host->finished, QList<int>{1});
        QCOMPARE(slot(0)->game().GameResult(), QByteArray("0-1"));
        QVERIFY(!slot(0)->game().InUse());
        QCOMPARE(slot(0)->game().relation(), -3);
        QVERIFY(!slot(0)->clockRunning);
        QCOMPARE(host->chat.size(), 1);
    }

    void gameEndOfAGameNotShownIsQuiet()
    {
        // No board shows game 3, so its end plays no sound and shows no notice.
        manager->gameEnded("{Game 3 (carol vs. dave) carol resigns} 0-1", 3);
        QVERIFY(host->sounds.isEmpty());
        QVERIFY(host->notices.isEmpty());
    }

    void anotherGamesResultUnderAReusedNumberKeepsTheBoard()
    {
        manager->style12Line(startOf(1, 0));
        manager->style12Line(Style12Line::openingPly(1, 1, 0).text());
        const int entries = slot(0)->game().moveList().size();
        // The notice names other players than the board's game 1, so the board stays in use with
        // its clock running. Its next move, ply 2, still appends to the move list.
        manager->gameEnded("{Game 1 (carol vs. dave) carol resigns} 0-1", 1);
        QVERIFY(slot(0)->game().InUse());
        QVERIFY(slot(0)->clockRunning);
        QVERIFY(host->sounds.isEmpty());
        QVERIFY(host->notices.isEmpty());
        QCOMPARE(host->chat.size(), 1); // the notice itself is still shown
        manager->style12Line(Style12Line::openingPly(2, 1, 0).text());
        QCOMPARE(slot(0)->game().moveList().size(), entries + 1);
    }

    void creationNoticeIsNoEnd()
    {
        manager->style12Line(startOf(1, 1));
        // A notice that a match is being created carries no result and does not end the game.
        manager->gameEnded("{Game 1 (alice vs. bob) Creating rated blitz match.}", 1);
        QVERIFY(slot(0)->game().InUse());
        QVERIFY(host->sounds.isEmpty());
    }

    void hiddenGameMessagesShowNoNotice()
    {
        // With game messages hidden no notice is shown; finished stays empty because game 1 was
        // observed, not played.
        manager->options().hideGameMessages = true;
        manager->style12Line(startOf(1, 0));
        manager->gameEnded("{Game 1 (alice vs. bob) alice resigns} 0-1", 1);
        QVERIFY(host->notices.isEmpty());
        QVERIFY(host->finished.isEmpty()); // observed, not played
    }

    void rematchWithTheSameNumberStartsAfresh()
    {
        manager->style12Line(startOf(1, 1));
        manager->style12Line(Style12Line::openingPly(1, 1, -1).text());
        // Stepping back puts the board in review, and the user flip is set, so the rematch below
        // must clear both.
        slot(0)->game().back();
        slot(0)->game().setUserFlip(true);
        manager->gameEnded("{Game 1 (alice vs. bob) alice resigns} 0-1", 1);
        manager->style12Line(startOf(1, 1));
        const BoardGame& game = slot(0)->game();
        QVERIFY(game.InUse());
        QVERIFY(!game.ReviewMode());
        QVERIFY(!game.UserFlip());
        QVERIFY(game.GameResult().isEmpty());
        QCOMPARE(game.moveList().size(), 1);
        QCOMPARE(game.current().PlyIndex(), 2);
    }

    void pendingGameInfoAppliesToItsOwnGameOnly()
    {
        // The info names game 4 and waits. Game 9 does not take it, so slot 0 has no rating; game
        // 4, on slot 1, takes it, and its white rating is 1700.
        manager->setPendingGameInfo("<g1> 4 p=0 t=blitz r=1 u=0,0 it=300,0 i=300,0 pt=0 rt=1700,1600");
        manager->style12Line(startOf(9, 0));
        QVERIFY(slot(0)->game().gameInfo().whiteRating.isEmpty());
        manager->style12Line(startOf(4, 0));
        QCOMPARE(slot(1)->game().gameInfo().whiteRating, QByteArray("1700"));
    }

    void holdingsGoToTheirGame()
    {
        manager->style12Line(startOf(1, 0));
        manager->applyHoldings(1, "<b1> game 1 white [P] black []");
        // No board shows game 2, so slot 0 keeps game 1's holdings line.
        manager->applyHoldings(2, "<b1> game 2 white [Q] black []");
        QCOMPARE(slot(0)->holdings, QByteArray("<b1> game 1 white [P] black []"));
    }

    void clockPauseReachesItsGameOnly_data()
    {
        // Game 1 is the user's own on slot 0 and game 2 is observed on slot 1; named 9 matches no
        // board. Unpausing restarts both clocks in every row.
        QTest::addColumn<int>("named"); // game of the notice, 0 for the user's own
        QTest::addColumn<bool>("ownStops");
        QTest::addColumn<bool>("observedStops");
        QTest::newRow("the players' notice stops the game the user plays") << 0 << true << false;
        QTest::newRow("an observer's notice stops the game it names") << 2 << false << true;
        QTest::newRow("a game no board shows stops nothing") << 9 << false << false;
    }
    void clockPauseReachesItsGameOnly()
    {
        QFETCH(int, named);
        QFETCH(bool, ownStops);
        QFETCH(bool, observedStops);
        manager->style12Line(startOf(1, 1));
        manager->style12Line(startOf(2, 0));
        QVERIFY(slot(0)->clockRunning && slot(1)->clockRunning);
        manager->clockPaused(named, true);
        QCOMPARE(slot(0)->clockRunning, !ownStops);
        QCOMPARE(slot(1)->clockRunning, !observedStops);
        manager->clockPaused(named, false);
        QVERIFY(slot(0)->clockRunning && slot(1)->clockRunning);
    }

    void pausedClockStaysStillUntilTheGameMovesOn()
    {
        manager->style12Line(startOf(1, 1));
        manager->clockPaused(0, true);
        // The same ply-0 line again does not restart a paused clock; ply 1 of the game does.
        manager->style12Line(startOf(1, 1)); // a refresh of the same position
        QVERIFY(!slot(0)->clockRunning);
        manager->style12Line(Style12Line::openingPly(1, 1, -1).text());
        QVERIFY(slot(0)->clockRunning);
    }

    void leavingABughouseGameLeavesThePartnersToo()
    {
        manager->style12Line(startOf(1, 1));
        manager->style12Line(startOf(2, 0));
        // Game 2 is the partner game. Leaving game 1 also frees slot 1, which shows game 2, and
        // resets the partner game to 0.
        manager->setPartnerGame(2);
        manager->applyHoldings(1, "<b1> game 1 white [] black []");
        manager->gameLeft(1);
        QVERIFY(!slot(1)->game().InUse());
        QCOMPARE(manager->PartnerGame(), 0);
    }

    void refresh_data()
    {
        QTest::addColumn<bool>("icc");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("FICS refreshes all at once") << false << QStringList{"refresh"};
        // On ICC each board gets its own Refresh with its game number, the last board first; FICS
        // gets one "refresh".
        QTest::newRow("ICC refreshes each board, the first last")
            << true << QStringList{"Refresh 2", "Refresh 1"};
    }
    void refresh()
    {
        QFETCH(bool, icc);
        QFETCH(QStringList, commands);
        manager->options().icc = icc;
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        host->sent.clear();
        manager->refreshBoards();
        QCOMPARE(host->sent, commands);
    }

    void observedBoardBecomesPrimary()
    {
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        host->sent.clear();
        // Activating observed slot 0 from active slot 1 sends "primary 1"; activating it again
        // changes no game and sends nothing.
        manager->ActivateBoard(0);
        QCOMPARE(host->sent, QStringList{"primary 1"});
        manager->ActivateBoard(0);
        QCOMPARE(host->sent.size(), 1);
    }

    void primaryOnlyWhenTheActiveBoardChangesGame_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QStringList>("primaries");
        const QByteArray first = startOf(1, 0), second = startOf(2, 0);
        const QByteArray firstMoved = Style12Line::openingPly(1, 1, 0).text();
        QTest::newRow("each new observed game is made primary once")
            << QByteArrayList{first, second, firstMoved, Style12Line::openingPly(1, 2, 0).text()}
            << QStringList{"primary 1", "primary 2"};
        QTest::newRow("a refresh of every board sends nothing")
            << QByteArrayList{first, second, first, second} << QStringList{"primary 1", "primary 2"};
        QTest::newRow("another game's result under a reused number keeps the board")
            << QByteArrayList{first, "{Game 1 (carol vs. dave) carol resigns} 0-1", firstMoved}
            << QStringList{"primary 1"};
        QTest::newRow("a new game on the active board is made primary")
            << QByteArrayList{first, "{Game 1 (alice vs. bob) bob resigns} 1-0", startOf(3, 0)}
            << QStringList{"primary 1", "primary 3"};
        QTest::newRow("nothing while the user plays")
            << QByteArrayList{startOf(5, 1), first, second} << QStringList{};
        // Only a number a game can have goes into the command.
        QTest::newRow("the largest int is no game")
            << QByteArrayList{startOf(2147483647, 0)} << QStringList{};
        QTest::newRow("a negative number is no game")
            << QByteArrayList{startOf(-5, 0)} << QStringList{};
        QTest::newRow("zero is no game") << QByteArrayList{startOf(0, 0)} << QStringList{};
        QTest::newRow("past the highest game") << QByteArrayList{startOf(10000, 0)} << QStringList{};
        QTest::newRow("the highest game") << QByteArrayList{startOf(9999, 0)}
                                          << QStringList{"primary 9999"};
    }
    void primaryOnlyWhenTheActiveBoardChangesGame()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QStringList, primaries);
        for (const QByteArray& line : lines) {
            if (line.startsWith("{Game "))
                manager->gameEnded(line, line.mid(6).split(' ').value(0).toInt());
            else
                manager->style12Line(line);
            // The user clicks the active board again: no change of game.
            manager->ActivateBoard(manager->ActiveIndex());
        }
        QCOMPARE(host->sent.filter(QStringLiteral("primary")), primaries);
    }

    void secondBoardPlaysSoundsUnlessFirstOnly()
    {
        // With this option, slot 0's game keeps its sounds and the game on slot 1 has them
        // disabled.
        manager->options().soundsOnFirstBoardOnly = true;
        manager->style12Line(startOf(1, 0));
        manager->style12Line(startOf(2, 0));
        QVERIFY(slot(0)->game().SoundsEnabled());
        QVERIFY(!slot(1)->game().SoundsEnabled());
    }
};

// No Qt GUI is needed because FakeBoard and Recorder create no widgets.
QTEST_GUILESS_MAIN(BoardManagerTest)
#include "BoardManagerTest.moc"
