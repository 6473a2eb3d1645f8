// The boards in the running client: a real main window (offscreen) logged in to the fake
// server on 127.0.0.1, which pushes captured and scripted game lines.
#include "chat/ui/TerminalView.h"
#include "chat/ui/TfrmMessage.h"
#include "games/BoardGame.h"
#include "games/BoardManager.h"
#include "games/QlGameFile.h"
#include "games/ui/GameButtonPanel.h"
#include "games/ui/TChessBoard.h"
#include "games/ui/TPieceGrid.h"
#include "games/ui/TfrmBoard.h"
#include "settings/SettingsFile.h"
#include "shell/MainBoards.h"
#include "shell/MainGameFiles.h"
#include "shell/TfrmMainChess.h"
#include "games/ui/InfoLine.h"

#include "ficsim/FakeFicsServer.h"
#include "support/ModalAnswer.h"
#include "support/Style12Lines.h"
#include "support/ui/LoggedInWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Milliseconds to wait for round trips through the whole client and the fake server.
constexpr int Patience = 30000;

// Reads a recorded session from the fixtures' fics folder and returns the lines after login. A
// missing file gives an empty list, so nothing is pushed and the waits that follow time out.
QList<QByteArray> capture(const char* name)
{
    QFile file(QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FakeFicsServer::linesAfterLogin(file.readAll());
}

// The visible message boxes among the top-level widgets whose caption matches exactly. Used to
// count refusal boxes.
QList<QMessageBox*> shownBoxes(const QString& caption)
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->windowTitle() == caption)
            boxes << box;
    }
    return boxes;
}

// The rows of the board's move list, top to bottom. The tests expect the first row to be the
// "Moves" heading.
QStringList moveTexts(const TfrmBoard* board)
{
    QStringList texts;
    for (int i = 0; i < board->lstMoves->count(); ++i)
        texts << board->lstMoves->item(i)->text();
    return texts;
}

} // namespace

class BoardsE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void observedGameShowsEveryPositionAndEndFreesTheBoard();
    void acceptedChallengeIsPlayedOnTheBoard();
    void promotionIsAskedForBeforeTheMove();
    void examineButtonsSendTheirCommands();
    void fifthGameIsRefusedOnceAndFourBoardsStay();
    void soundsOnFirstBoardOnly_data();
    void soundsOnFirstBoardOnly();
    void bughouseHoldingsShowAndDropsAreSent();
    void separateWindowKeepsItsBoundsAndLayoutAcrossRuns();
    void boardModeMenuAsksAndSwitchesAtTheNextStart_data();
    void boardModeMenuAsksAndSwitchesAtTheNextStart();
    void separateWindowsStayOnTopAsStored_data();
    void separateWindowsStayOnTopAsStored();
    void loadedGameFileIsReviewedOnAFreeBoard_data();
    void loadedGameFileIsReviewedOnAFreeBoard();
    void loadingIntoABoardThatShowedAGame_data();
    void loadingIntoABoardThatShowedAGame();
    void gameEndNoticeCanHideTheNoticesToCome();

private:
    void login(const QByteArray& handle);
    // The tests treat the result as possibly null for a slot that has not received a game.
    TfrmBoard* board(int slot) const { return mainWindow().boards().boardWindow(slot); }
    // Waits until the fake server has received exactly this line. On a timeout it logs every
    // received line, so the failure shows what was sent instead.
    bool serverGot(const QByteArray& line) const
    {
        const bool got =
            QTest::qWaitFor([&] { return server().receivedLines().contains(line); }, Patience);
        if (!got)
            qWarning() << "the server got" << server().receivedLines();
        return got;
    }
    QPoint squareCentre(TfrmBoard* board, const QByteArray& square) const;
    void drag(TfrmBoard* board, const QByteArray& from, const QByteArray& to);

    // The game-result notice when it shows with this caption, otherwise null.
    TfrmMessage* shownNotice(const QString& caption) const
    {
        TfrmMessage* notice = mainWindow().boards().notice();
        return notice->isVisible() && notice->windowTitle() == caption ? notice : nullptr;
    }
    TfrmMainChess& mainWindow() const { return m_session->window(); }
    FakeFicsServer& server() const { return m_session->server(); }

    // Holds the logged-in window and its fake server; rebuilt by init for each test.
    std::unique_ptr<LoggedInWindow> m_session;
};

void BoardsE2ETest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
}

// Closes message boxes left by a test before the session goes, so none carry over into the next
// test's shownBoxes counts.
void BoardsE2ETest::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget))
            widget->close();
    }
    m_session.reset();
}

// Stores an entry whose password is the handle plus "pw", then starts a 1200 by 900 window,
// connects and waits until the server reports the login.
void BoardsE2ETest::login(const QByteArray& handle)
{
    m_session->writeEntry(
        m_session->entry(QString::fromLatin1(handle), QString::fromLatin1(handle + "pw")));
    QVERIFY(m_session->startWindow(QSize(1200, 900)));
    m_session->connectAtStart();
    QVERIFY(m_session->waitForLogin(handle, Patience));
}

// A square name that does not parse gives the point (0, 0). The layout's centre is divided by the
// device pixel ratio to turn it into the board widget's coordinates.
QPoint BoardsE2ETest::squareCentre(TfrmBoard* board, const QByteArray& square) const
{
    const std::optional<QPoint> at = board->chsBoard->ParseSquare(square);
    if (!at)
        return {};
    board->chsBoard->repaint(); // the squares are measured when the board is drawn
    const qreal ratio = board->chsBoard->devicePixelRatioF();
    return board->chsBoard->layout().centre(at->x(), at->y()) / ratio;
}

// A press, a move through the midpoint, a move to the target and a release, so the board sees
// movement between press and release.
void BoardsE2ETest::drag(TfrmBoard* board, const QByteArray& from, const QByteArray& to)
{
    TChessBoard* chess = board->chsBoard;
    const QPoint start = squareCentre(board, from);
    const QPoint end = squareCentre(board, to);
    QTest::mousePress(chess, Qt::LeftButton, {}, start);
    QTest::mouseMove(chess, (start + end) / 2);
    QTest::mouseMove(chess, end);
    QTest::mouseRelease(chess, Qt::LeftButton, {}, end);
}

// The captured game ends with game 1 no longer in use, and the Boards tab (index 1) is current.
// Thirteen rows means the "Moves" heading plus twelve positions. The game ends 0-1 with a notice
// reading "alice resigns".
void BoardsE2ETest::observedGameShowsEveryPositionAndEndFreesTheBoard()
{
    login("carol");
    server().pushTo("carol", capture("f_game.C.raw"));
    TfrmBoard* first = board(0);
    QTRY_VERIFY_WITH_TIMEOUT(!first->game().InUse() && first->game().gameNumber() == 1, Patience);
    QCOMPARE(mainWindow().tabSplitters->currentIndex(), 1);
    first->renderNow();
    // Every position of the game reached the move list, the takeback included.
    const QStringList moves = moveTexts(first);
    QCOMPARE(moves.first(), QStringLiteral("Moves"));
    QCOMPARE(moves.last(), QStringLiteral("6b. Nxg5"));
    QCOMPARE(moves.size(), 13);
    QCOMPARE(first->lblBottomName->text(), QStringLiteral("alice"));
    QCOMPARE(first->lblTopName->text(), QStringLiteral("bob"));
    QCOMPARE(first->lblMove->text(), QStringLiteral("6. ... Nxg5"));
    QCOMPARE(first->lblTopTime->text(), QStringLiteral("4:55"));
    QCOMPARE(first->game().GameResult(), QByteArray("0-1"));
    QTRY_VERIFY_WITH_TIMEOUT(shownNotice("alice vs. bob"), Patience);
    QCOMPARE(shownNotice("alice vs. bob")->lblMessage->text(), QStringLiteral("alice resigns"));
    QCOMPARE(first->chsBoard->CurrentPosition()[4 * 8 + 6], PieceCode::Empty);
}

void BoardsE2ETest::acceptedChallengeIsPlayedOnTheBoard()
{
    login("alice");
    // openingPly takes the ply, the game number and the relation, as the checks on gameNumber and
    // relation elsewhere confirm. Here bob is white and flip is 1, so alice sits at the bottom of
    // a reversed board.
    Style12Line start = Style12Line::openingPly(0, 3, -1);
    start.white = "bob";
    start.black = "alice";
    start.flip = 1;
    // The fake server answers an "Accept" command with these scripted lines.
    server().addCue("Accept",
                    {"You accept the challenge of bob.",
                     "{Game 3 (bob vs. alice) Creating rated blitz match.}", start.text()});
    mainWindow().menus.mnuAccept->trigger();
    TfrmBoard* first = board(0);
    QTRY_VERIFY_WITH_TIMEOUT(first->game().InUse() && first->game().gameNumber() == 3, Patience);
    first->renderNow();
    QCOMPARE(first->lblBottomName->text(), QStringLiteral("alice"));
    QVERIFY(first->chsBoard->Reversed());
    // panels[0] is the button panel shown while playing a game.
    QVERIFY(first->panels[0]->isVisibleTo(first));

    // Made while the opponent is to move, the move waits as a premove.
    drag(first, "e7", "e5");
    QCOMPARE(first->game().premove(), QByteArray("e7-e5"));
    QVERIFY(!server().receivedLines().contains("e7-e5"));

    Style12Line e4 = Style12Line::openingPly(1, 3, 1);
    e4.white = "bob";
    e4.black = "alice";
    e4.flip = 1;
    // 298 seconds is the "4:58" that the user's clock starts from. It must then run down while
    // still reading "4:5…".
    e4.blackSeconds = 298;
    server().pushTo("alice", {e4.text()});
    // The opponent's move makes it the user's turn: the premove leaves at once.
    QVERIFY(serverGot("e7-e5"));
    QCOMPARE(first->game().current().PlyIndex(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!first->renderPending(), Patience);
    QCOMPARE(first->lblMove->text(), QStringLiteral("1. e4 ..."));
    const std::array<QPoint, 2> lastMove{*first->chsBoard->ParseSquare("e2"),
                                         *first->chsBoard->ParseSquare("e4")};
    QCOMPARE(first->chsBoard->highlight(), lastMove);
    // The user's clock runs down from the server's time, in the same form.
    QTRY_VERIFY_WITH_TIMEOUT(first->lblBottomTime->text() != QStringLiteral("4:58"), Patience);
    QVERIFY2(first->lblBottomTime->text().startsWith(QStringLiteral("4:5")),
             qPrintable(first->lblBottomTime->text()));

    // A takeback to before the move shrinks the move list.
    Style12Line back = Style12Line::openingPly(0, 3, -1);
    back.white = "bob";
    back.black = "alice";
    back.flip = 1;
    server().pushTo("alice", {back.text()});
    QTRY_COMPARE_WITH_TIMEOUT(first->game().moveList().size(), 1, Patience);
    first->renderNow();
    QCOMPARE(moveTexts(first), QStringList{QStringLiteral("Moves")});

    server().addCue("Resign", {"{Game 3 (bob vs. alice) alice resigns} 1-0"});
    // The panel button tagged 4 sends "Resign", and the cue replies with the 1-0 result.
    first->panels[0]->buttonWithTag(4)->click();
    QVERIFY(serverGot("Resign"));
    QTRY_VERIFY_WITH_TIMEOUT(!first->game().InUse(), Patience);
    QCOMPARE(first->game().GameResult(), QByteArray("1-0"));
    QTRY_VERIFY_WITH_TIMEOUT(shownNotice("bob vs. alice"), Patience);
}

// Relation 1 makes it the user's move, with a white pawn one step from promotion. The promotion
// hook is replaced to record the question and send "promote Q" itself. The server must get that
// before the move.
void BoardsE2ETest::promotionIsAskedForBeforeTheMove()
{
    login("alice");
    Style12Line line;
    line.ranks = "----k--- P------- -------- -------- -------- -------- -------- ----K---";
    line.game = 8;
    line.relation = 1;
    line.moveNumber = 40;
    server().pushTo("alice", {line.text()});
    TfrmBoard* first = board(0);
    QTRY_VERIFY_WITH_TIMEOUT(first->game().InUse(), Patience);
    first->renderNow();
    QStringList asked;
    first->hooks.promotionRequest = [&] {
        asked << QStringLiteral("asked");
        first->hooks.sendCommand(QStringLiteral("promote Q"));
    };
    drag(first, "a7", "a8");
    QVERIFY(serverGot("a7-a8"));
    const QList<QByteArray> received = server().receivedLines();
    QCOMPARE(asked.size(), 1);
    QVERIFY(received.indexOf("promote Q") >= 0);
    QVERIFY(received.indexOf("promote Q") < received.indexOf("a7-a8"));
}

// Relation 2 shows panels[1], the examining panel. Tag 16 sends "Forward" and tag 15 sends "Back",
// and the cues answer with the next and previous positions. The move list grows to 2 rows and
// returns to 1.
void BoardsE2ETest::examineButtonsSendTheirCommands()
{
    login("alice");
    Style12Line line = Style12Line::openingPly(0, 1, 2);
    line.black = "alice";
    server().pushTo("alice", {line.text()});
    TfrmBoard* first = board(0);
    QTRY_VERIFY_WITH_TIMEOUT(first->game().relation() == 2, Patience);
    GameButtonPanel* examining = first->panels[1];
    QTRY_VERIFY_WITH_TIMEOUT(examining->isVisibleTo(first), Patience);
    server().addCue("Forward", {Style12Line::openingPly(1, 1, 2).text()});
    examining->buttonWithTag(16)->click();
    QVERIFY(serverGot("Forward"));
    QTRY_COMPARE_WITH_TIMEOUT(first->game().moveList().size(), 2, Patience);
    server().addCue("Back", {Style12Line::openingPly(0, 1, 2).text()});
    examining->buttonWithTag(15)->click();
    QVERIFY(serverGot("Back"));
    QTRY_COMPARE_WITH_TIMEOUT(first->game().moveList().size(), 1, Patience);
    // The main window's Game menu acts on the examined board too.
    mainWindow().menus.mnuGame[8]->trigger(); // "R&evert"
    QVERIFY(serverGot("Revert"));
    mainWindow().menus.mnuGame[5]->trigger(); // "Abort/&Close"
    QVERIFY(serverGot("Unexamine"));
}

// Games 1 to 5 arrive, then a second line for game 5. Only four boards are filled: LastIndex 3 is
// zero-based. The refusal box shows once and is not modal, and game 5 is unobserved.
void BoardsE2ETest::fifthGameIsRefusedOnceAndFourBoardsStay()
{
    login("carol");
    QList<QByteArray> lines;
    for (int game = 1; game <= 5; ++game)
        lines << Style12Line::openingPly(0, game, 0).text();
    lines << Style12Line::openingPly(1, 5, 0).text();
    server().pushTo("carol", lines);
    QTRY_COMPARE_WITH_TIMEOUT(mainWindow().boards().manager().LastIndex(), 3, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(shownBoxes("Limit Exceeded").size(), 1, Patience);
    QCOMPARE(shownBoxes("Limit Exceeded").first()->text(),
             QStringLiteral("Too many boards open. You can open a maximum of 4 boards."));
    QVERIFY(!QApplication::activeModalWidget());
    // The server would go on sending the refused game: it is unobserved at once.
    QVERIFY(serverGot("Unobserve 5"));
    for (int slot = 0; slot < 4; ++slot)
        QCOMPARE(board(slot)->game().gameNumber(), slot + 1);
    // Four boards share the panel in two rows.
    QVERIFY(board(3)->geometry().top() > board(0)->geometry().top());
    QVERIFY(board(1)->geometry().left() > board(0)->geometry().left());
}

void BoardsE2ETest::soundsOnFirstBoardOnly_data()
{
    QTest::addColumn<bool>("firstOnly");
    QTest::newRow("every board sounds") << false;
    QTest::newRow("first board only") << true;
}

// Written to the profile before login, so the client reads it at start. The first board always has
// sounds; the second has them only when FirstOnly is false.
void BoardsE2ETest::soundsOnFirstBoardOnly()
{
    QFETCH(bool, firstOnly);
    SettingsFile(m_session->folder() + QStringLiteral("/Default.ini"))
        .writeBool("Sounds", "FirstOnly", firstOnly);
    login("carol");
    server().pushTo("carol", {Style12Line::openingPly(0, 1, 0).text(),
                              Style12Line::openingPly(0, 2, 0).text()});
    QTRY_COMPARE_WITH_TIMEOUT(mainWindow().boards().manager().LastIndex(), 1, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(board(1)->game().gameNumber(), 2, Patience);
    QVERIFY(board(0)->game().SoundsEnabled());
    QCOMPARE(board(1)->game().SoundsEnabled(), !firstOnly);
}

void BoardsE2ETest::bughouseHoldingsShowAndDropsAreSent()
{
    login("alice");
    server().pushTo("alice",
                    {Style12Line::openingPly(0, 1, 1).text(), "<b1> game 1 white [PPN] black [Q]"});
    TfrmBoard* first = board(0);
    QTRY_VERIFY_WITH_TIMEOUT(first->game().HoldingsMode(), Patience);
    first->renderNow();
    QCOMPARE(first->pgBottom->Pawns(), 2);
    QCOMPARE(first->pgBottom->Knights(), 1);
    QVERIFY(first->pgBottom->White());
    QCOMPARE(first->pgTop->Queens(), 1);
    // A pawn dragged from the grid and dropped on e4.
    QMimeData data;
    // Drag events are sent straight to the board with the piece's MIME type and letter instead of
    // a real drag. Dropping a pawn on e4 must send "P@e4".
    data.setData(QStringLiteral("application/x-tolvaris-piece"), "P");
    const QPoint e4 = squareCentre(first, "e4");
    QDragEnterEvent enter(e4, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(first->chsBoard, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(e4, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(first->chsBoard, &drop);
    QVERIFY(serverGot("P@e4"));
}

void BoardsE2ETest::separateWindowKeepsItsBoundsAndLayoutAcrossRuns()
{
    SettingsFile profile(m_session->filePath("Default.ini"));
    // Set before login, so the board opens in a window of its own and the main window stays on tab
    // 0.
    profile.writeBool("Quodlin", "BoardsSeperated", true);
    login("carol");
    server().pushTo("carol", {Style12Line::openingPly(0, 6, 0).text()});
    QTRY_VERIFY_WITH_TIMEOUT(board(0)->game().InUse(), Patience);
    TfrmBoard* window = board(0);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), Patience);
    QVERIFY(window->isWindow());
    QCOMPARE(mainWindow().tabSplitters->currentIndex(), 0);
    window->setGeometry(100, 120, 640, 480);
    window->btMoves->click();
    QVERIFY(!window->panMoves->isVisible());
    // Exiting writes the board's layout under BoardX and its bounds under Board0: Right is 100 +
    // 640 = 740.
    mainWindow().exitProgram();
    QCOMPARE(profile.readString("BoardX", "Moves Visible", QString()), QStringLiteral("0"));
    QCOMPARE(profile.readInteger("Board0", "Left", 0), 100);
    QCOMPARE(profile.readInteger("Board0", "Right", 0), 740);

    // The next run opens the board where it was, with the layout the user left.
    m_session->closeWindow();
    login("carol");
    server().pushTo("carol", {Style12Line::openingPly(0, 7, 0).text()});
    QTRY_VERIFY_WITH_TIMEOUT(board(0)->game().InUse() && board(0)->isVisible(), Patience);
    QCOMPARE(board(0)->geometry().left(), 100);
    QCOMPARE(board(0)->geometry().width(), 640);
    QVERIFY(!board(0)->panMoves->isVisible());
}

void BoardsE2ETest::boardModeMenuAsksAndSwitchesAtTheNextStart_data()
{
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("docked boards go to windows of their own after OK") << false << true;
    QTest::newRow("separate windows go back into the Boards tab after OK") << true << true;
    QTest::newRow("cancel keeps the mode and the program running") << false << false;
}

// The menu check shows the mode in use, not the stored one. OK closes the program and stores the
// opposite mode. Cancel keeps both, and the test then exits itself so the next login is a fresh
// start.
void BoardsE2ETest::boardModeMenuAsksAndSwitchesAtTheNextStart()
{
    QFETCH(bool, separate);
    QFETCH(bool, confirmed);
    SettingsFile profile(m_session->filePath("Default.ini"));
    profile.writeBool("Quodlin", "BoardsSeperated", separate);
    login("carol");
    QAction* item = mainWindow().menus.mnuBoardsSeparate;
    QVERIFY(item->isEnabled());
    QCOMPARE(item->isChecked(), separate);
    QString caption;
    QString question;
    answerNextModal(this, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        question = box->text();
        box->button(confirmed ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    item->trigger();
    QCOMPARE(caption, QStringLiteral("Separate Boards"));
    QCOMPARE(question, QStringLiteral("This setting will require exiting Tolvaris."));
    QCOMPARE(item->isChecked(), separate); // the mode in use until the program ends
    QCOMPARE(mainWindow().isVisible(), !confirmed);
    if (!confirmed)
        mainWindow().exitProgram();
    const bool next = confirmed ? !separate : separate;
    // The default is the opposite of the expected value, so a missing key fails the check.
    QCOMPARE(profile.readBool("Quodlin", "BoardsSeperated", !next), next);

    m_session->closeWindow();
    login("carol");
    QCOMPARE(mainWindow().menus.mnuBoardsSeparate->isChecked(), next);
    server().pushTo("carol", {Style12Line::openingPly(0, 6, 0).text()});
    QTRY_VERIFY_WITH_TIMEOUT(board(0)->game().InUse() && board(0)->isVisible(), Patience);
    QCOMPARE(board(0)->isWindow(), next);
    // The next run shows separate windows with the main window on tab 0, or docked boards on tab
    // 1.
    QCOMPARE(mainWindow().tabSplitters->currentIndex(), next ? 0 : 1);
}

void BoardsE2ETest::separateWindowsStayOnTopAsStored_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("on top as stored") << true;
    QTest::newRow("an ordinary window as stored") << false;
}

// Both separate windows take the stored setting as their stay-on-top hint. Toggling the first
// window is written back at exit.
void BoardsE2ETest::separateWindowsStayOnTopAsStored()
{
    QFETCH(bool, stored);
    SettingsFile profile(m_session->filePath("Default.ini"));
    profile.writeBool("Quodlin", "BoardsSeperated", true);
    profile.writeBool("Boards", "StayOnTop", stored);
    login("carol");
    server().pushTo("carol", {Style12Line::openingPly(0, 6, 0).text(),
                              Style12Line::openingPly(0, 7, 0).text()});
    QTRY_VERIFY_WITH_TIMEOUT(
        mainWindow().boards().manager().LastIndex() == 1 && board(1)->isVisible(), Patience);
    for (int slot = 0; slot < 2; ++slot) {
        QCOMPARE(board(slot)->stayOnTop(), stored);
        QCOMPARE(bool(board(slot)->windowFlags() & Qt::WindowStaysOnTopHint), stored);
    }
    // The user's choice on the first window is kept for the next run.
    board(0)->SetStayOnTop(!stored);
    QVERIFY(board(0)->isVisible());
    mainWindow().exitProgram();
    QCOMPARE(profile.readBool("Boards", "StayOnTop", stored), !stored);
}

// observed is how many games are taken before the load. An unreadable file is one never written.
// With four boards taken no board is free, so a Limit Exceeded box shows instead of a message.
void BoardsE2ETest::loadedGameFileIsReviewedOnAFreeBoard_data()
{
    QTest::addColumn<int>("observed");
    QTest::addColumn<QByteArray>("tail"); // bytes after the saved records
    QTest::addColumn<bool>("corrupt");    // an unknown piece code on the first record's e4
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("loadedSlot"); // -1: no board takes the file
    QTest::addColumn<QString>("message");
    QTest::newRow("whole records") << 1 << QByteArray() << false << true << 1 << QString();
    QTest::newRow("cut end") << 1 << QByteArray(20, 'x') << false << true << 1
                             << QStringLiteral("20 bytes");
    QTest::newRow("repaired") << 1 << QByteArray() << true << true << 1
                              << QStringLiteral("1 records held values out of range");
    QTest::newRow("unreadable") << 1 << QByteArray() << false << false << -1
                                << QStringLiteral("could not be loaded");
    QTest::newRow("four boards") << 4 << QByteArray() << false << true << -1 << QString();
}

void BoardsE2ETest::loadedGameFileIsReviewedOnAFreeBoard()
{
    QFETCH(int, observed);
    QFETCH(QByteArray, tail);
    QFETCH(bool, corrupt);
    QFETCH(bool, readable);
    QFETCH(int, loadedSlot);
    QFETCH(QString, message);
    login("carol");
    QList<QByteArray> lines;
    for (int game = 1; game <= observed; ++game)
        lines << Style12Line::openingPly(0, game, 0).text();
    server().pushTo("carol", lines);
    BoardManager& manager = mainWindow().boards().manager();
    QTRY_VERIFY_WITH_TIMEOUT(board(observed - 1) && board(observed - 1)->game().InUse(), Patience);

    QList<Style12Record> records;
    // Three plies of game 40. The corrupt row puts code 200 on index 4*8+4 of the first record.
    for (int ply = 0; ply <= 2; ++ply)
        records << Style12Line::openingPly(ply, 40, 0).record();
    if (corrupt)
        records[0].Squares[4 * 8 + 4] = PieceCode(200);
    const QString path = m_session->filePath(QStringLiteral("alice_bob.ql"));
    QString error;
    QVERIFY2(QlGameFile::save(records, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(tail);
    file.close();

    QString told;
    // The modal answer is registered only when a message is expected. It keeps the box's text and
    // closes it so the load can go on.
    if (!message.isEmpty()) {
        answerNextModal(this, [&told](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            told = box ? box->text() : QString();
            modal->close();
        });
    }
    // A path with "x" appended names a file that was never written.
    mainWindow().gameFiles().loadGameFile(readable ? path : path + u'x');
    QVERIFY2(told.contains(message), qPrintable(told));
    if (loadedSlot < 0) {
        QCOMPARE(manager.LastIndex(), observed - 1);
        if (readable)
            QTRY_COMPARE_WITH_TIMEOUT(shownBoxes("Limit Exceeded").size(), 1, Patience);
        for (int slot = 0; slot < observed; ++slot)
            QCOMPARE(board(slot)->game().gameNumber(), slot + 1);
        return;
    }
    // With one observed game on slot 0, the file takes slot 1 and becomes the active board. It is
    // in review mode, not in use, with the move list on its first row.
    TfrmBoard* loaded = board(loadedSlot);
    QCOMPARE(manager.ActiveIndex(), loadedSlot);
    loaded->renderNow();
    // Several boards hide their move lists; the user shows this one to read it.
    loaded->SetMoveListShown(true);
    QCOMPARE(moveTexts(loaded), (QStringList{"Moves", "1w. e4", "1b. e5"}));
    QCOMPARE(loaded->lstMoves->currentRow(), 0);
    QVERIFY(loaded->game().ReviewMode());
    QVERIFY(!loaded->game().InUse());
    QCOMPARE(loaded->game().gameNumber(), 40);
    // The first item is on display: the starting position, white's king pawn at home.
    QVERIFY(loaded->chsBoard->CurrentPosition()[6 * 8 + 4] != PieceCode::Empty);
    // In the repaired row this also shows that the out-of-range code came out as an empty square.
    QCOMPARE(loaded->chsBoard->CurrentPosition()[4 * 8 + 4], PieceCode::Empty);
}

// The second file is either another game (d4 d5 c4 e6), an empty file, or 30 lines of plain text.
void BoardsE2ETest::loadingIntoABoardThatShowedAGame_data()
{
    QTest::addColumn<bool>("game");          // the second file is another game
    QTest::addColumn<QByteArray>("content"); // else its bytes
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("message");
    const QStringList first{"Moves", "1w. e4", "1b. e5", "2w. Nf3", "2b. Nc6"};
    QTest::newRow("another game") << true << QByteArray()
                                  << QStringList{"Moves", "1w. d4", "1b. d5", "2w. c4", "2b. e6"}
                                  << QString();
    QTest::newRow("an empty file") << false << QByteArray() << first
                                   << QStringLiteral("holds no game");
    QTest::newRow("a text file")
        << false << QByteArray("Club night: bring boards and clocks.\n").repeated(30) << first
        << QStringLiteral("not a game");
}

// The board the first file took is free, so the second file takes it again.
void BoardsE2ETest::loadingIntoABoardThatShowedAGame()
{
    QFETCH(bool, game);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, listed);
    QFETCH(QString, message);
    login("carol");
    QList<Style12Record> first;
    QList<Style12Record> second;
    // Index 0 fills the starting record's move text; the second file is game 41.
    const char* otherMoves[] = {"none", "d4", "d5", "c4", "e6"};
    for (int ply = 0; ply <= 4; ++ply) {
        first << Style12Line::openingPly(ply, 40, 0).record();
        Style12Line other = Style12Line::openingPly(ply, 41, 0);
        other.prettyMove = otherMoves[ply];
        second << other.record();
    }
    const QString firstPath = m_session->filePath(QStringLiteral("first.ql"));
    const QString secondPath = m_session->filePath(QStringLiteral("second.ql"));
    QString error;
    QVERIFY2(QlGameFile::save(first, firstPath, &error), qPrintable(error));
    if (game) {
        QVERIFY2(QlGameFile::save(second, secondPath, &error), qPrintable(error));
    } else {
        QFile file(secondPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    mainWindow().gameFiles().loadGameFile(firstPath);
    TfrmBoard* loaded = board(0);
    loaded->renderNow();
    QCOMPARE(moveTexts(loaded).size(), 5);
    // Moves the first game on to its second row, so a refused file can be seen to leave that row
    // alone.
    loaded->listForward();
    loaded->renderNow();

    QString told;
    if (!message.isEmpty()) {
        answerNextModal(this, [&told](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            told = box ? box->text() : QString();
            modal->close();
        });
    }
    mainWindow().gameFiles().loadGameFile(secondPath);
    QVERIFY2(told.contains(message), qPrintable(told));
    // LastIndex 0 means the second file reused board 0 instead of opening a new board.
    QCOMPARE(mainWindow().boards().manager().LastIndex(), 0);
    loaded->renderNow();
    QCOMPARE(moveTexts(loaded), listed);
    // A refused file leaves the board as it was: the same game, at the same move.
    QCOMPARE(loaded->game().gameNumber(), message.isEmpty() ? 41 : 40);
    QCOMPARE(loaded->lstMoves->currentRow(), message.isEmpty() ? 0 : 1);
}

// The notice is neither modal nor behind other windows. Its checkbox hides the game-end notices to
// come, and OK hides this one.
void BoardsE2ETest::gameEndNoticeCanHideTheNoticesToCome()
{
    login("carol");
    server().pushTo("carol", capture("f_game.C.raw"));
    QTRY_VERIFY_WITH_TIMEOUT(shownNotice("alice vs. bob"), Patience);
    TfrmMessage* notice = shownNotice("alice vs. bob");
    QVERIFY(!notice->isModal());
    QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!notice->chkHideGameMessages->isChecked());
    notice->chkHideGameMessages->setChecked(true);
    notice->btnOK->click();
    QVERIFY(notice->isHidden());

    // The same game once more ends without a notice.
    server().pushTo("carol", capture("f_game.C.raw"));
    // The terminal shows a game's end after the boards have handled it.
    QTRY_COMPARE_WITH_TIMEOUT(
        mainWindow().memTerminal->toPlainText().count(QStringLiteral("alice resigns")), 2,
        Patience);
    QVERIFY(notice->isHidden());

    // Exiting stores the choice as HideGameMessages in the profile.
    mainWindow().exitProgram();
    SettingsFile profile(m_session->filePath("Default.ini"));
    QCOMPARE(profile.readBool("Quodlin", "HideGameMessages", false), true);
}

QTEST_MAIN(BoardsE2ETest)
#include "BoardsE2ETest.moc"
