/*
 * End-to-end tests of the main window's list features, run against FakeFicsServer through a
 * LoggedInWindow that logs in as alice. Each test drives the interface the way a user does, by
 * clicking tabs, toolbar buttons, list rows and dialog buttons or typing into the command input.
 * It then checks the exact lines the server received and what the panes, the seek graph and the
 * list windows show. Settings and seeks are put in place before start() opens the window and logs
 * in. Each test gets a fresh session from init().
 */
#include "chat/ui/TerminalMenu.h"
#include "chat/ui/TerminalPane.h"
#include "lists/ui/TSeekGraph.h"
#include "lists/ui/TSoughtPanel.h"
#include "lists/ui/TfrmCmds.h"
#include "lists/ui/TfrmHistory.h"
#include "lists/ui/TfrmMatch.h"
#include "lists/ui/TfrmStored.h"
#include "lists/ui/TfrmVars.h"
#include "session/ui/CommandInput.h"
#include "settings/SettingsFile.h"
#include "shell/MainLists.h"
#include "shell/TfrmMainChess.h"

#include "ficsim/BotPlayer.h"
#include "ficsim/FakeFicsServer.h"
#include "ficsim/FakeFicsText.h"
#include "ficsim/GameReferee.h"
#include "ficsim/RandomMover.h"
#include "support/ModalAnswer.h"
#include "support/RawFicsClient.h"
#include "support/ui/LoggedInWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

using ListWindow = ReplyWindowsSink::ListWindow;

// Milliseconds given to every waiting check in these tests.
constexpr int Patience = 30000;

// A tagged reply as the public server sends it: one block around the lines.
QList<QByteArray> blockLines(const QByteArray& identifier, int code, QList<QByteArray> lines)
{
    using namespace FakeFicsText;
    // The header goes in front of the first line, so lines must not be empty. For example,
    // identifier "100" and code 51 make the first line BlockStart, "100", separator, "51",
    // separator, then "History for alice:". The end mark is appended as a line of its own.
    lines.first().prepend(QByteArray(1, BlockStart) + identifier + BlockSeparator +
                          QByteArray::number(code) + BlockSeparator);
    lines.append(QByteArray(1, BlockEnd));
    return lines;
}

// A canned history reply with games 0 to 2. The gameListButtons rows index into it, so row 2 is
// the lightning game whose number goes into commands such as "examine alice 2".
const QList<QByteArray> HistoryRows{
    "History for alice:",
    "                  Opponent      Type         ECO End Date",
    " 0: =    0 W    0 bob           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026",
    " 1: -    0 W    0 bob           [ bu  5   0] A00 Mat Thu Dec 10 12:20:58 2026",
    " 2: - 1558 W 1882 bob           [ lr  1   0] C20 Res Thu Dec 10 12:21:40 2026",
};

// Two adjourned games: row 0 is against bob and row 1 against carol. That is why the stored rows
// of gameListButtons expect either "bob" or "carol" in the command.
const QList<QByteArray> StoredRows{
    "Stored games for alice:",
    "    C Opponent       On Type          Str  M    ECO Date",
    " 1: W bob             Y [ br  2  12] 39-39 W3   C20 Thu Dec 10 12:21 UTC 2026",
    " 2: B carol           N [ sr 15   0] 39-39 B12  B01 Wed Dec  9 20:01 UTC 2026",
};

// Journal slots %01 and %02. The commands built from them keep the percent sign, as in "jkill
// %01".
const QList<QByteArray> JournalRows{
    "Journal for alice:",
    "%01: alice         1558    bob           1882    [ lr  1   0] C20 Res 1-0",
    "%02: carol         1882    ALICE         1558    [ bu  5   0] B01 Agr 1/2-1/2",
};

} // namespace

class ListsE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void soughtTabFillsThePaneAndRefreshes();
    void seekGraphPlacesOffersAndPlaysOnClick();
    void seekButtonSendsTheMatchProfile();
    void variablesFillAndSetInOrder();
    void gameListButtons_data();
    void gameListButtons();
    void allInfoFillsTheCommandsWindow();
    void historyShowsAGamePlayedAgainstRandy();
    void storedShowsAnAdjournedGame();
    void journalOfTheServer();
    void newSessionStartsOnTheTerminalTab_data();
    void newSessionStartsOnTheTerminalTab();
    void wildGraphRangeFromTheSettingsIsClamped();

private:
    void start(bool graphView = true);
    // Three players post ads: Rookwell (rated blitz), the computer Knightbot (rated
    // lightning) and Pawnpusher (unrated standard).
    void postAds();
    int received(const QByteArray& line) const;
    QList<QByteArray> receivedSince(qsizetype from) const;
    // Typed into the command input and sent with Return, as a user does.
    void type(const QString& command);
    QToolButton* infoButton(const char* name) const;

    TfrmMainChess& mainWindow() const { return m_session->window(); }
    FakeFicsServer& server() const { return m_session->server(); }

    // Owns the window and the fake server; server() reaches the server only through it.
    std::unique_ptr<LoggedInWindow> m_session;
    // Raw connections of the players from postAds, kept open until cleanup.
    std::vector<std::unique_ptr<RawFicsClient>> m_advertisers;
};

// Each test starts from a new session, so settings files and server state never carry over from
// one test to the next.
void ListsE2ETest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
}

void ListsE2ETest::cleanup()
{
    // The advertisers' connections go before the session, so they close while the server they talk
    // to still exists.
    m_advertisers.clear();
    m_session.reset();
}

// The computer flag is set before the seeks are added. Each advertiser gets an account and a live
// login before its seek is posted.
void ListsE2ETest::postAds()
{
    // Rookwell 5 0 rated, Knightbot 1 0 rated, and Pawnpusher 15 5 unrated. The graph test checks
    // dots and pictures in this same order.
    const QList<FakeFicsServer::Seek> ads{{0, "Rookwell", 1850, 5, 0, true, "blitz"},
                                          {0, "Knightbot", 2100, 1, 0, true, "lightning"},
                                          {0, "Pawnpusher", 1320, 15, 5, false, "standard"}};
    server().addComputer("Knightbot");
    for (const FakeFicsServer::Seek& ad : ads) {
        server().addAccount(ad.handle, "pw");
        m_advertisers.push_back(std::make_unique<RawFicsClient>(server().port()));
        m_advertisers.back()->loginAs(ad.handle, "pw");
        server().addSeek(ad);
    }
}

// graphView is stored as Sought/UseGraph before the window starts: true shows the seek graph,
// false the text list in the output pane. A failed QVERIFY here only returns from start, so the
// calling test goes on after the failure is recorded.
void ListsE2ETest::start(bool graphView)
{
    // The Sought/UseGraph setting has to be on disk before startWindow runs, so it is written
    // first.
    SettingsFile(m_session->filePath("Default.ini")).writeBool("Sought", "UseGraph", graphView);
    m_session->writeEntry(m_session->entry(QStringLiteral("alice"), QStringLiteral("alicepw")));
    QVERIFY(m_session->startWindow(QSize(1000, 700)));
    m_session->connectAtStart();
    QVERIFY(m_session->waitForLogin("alice"));
    // Puts alice in the target label once the login has finished.
    mainWindow().toolBars.laTarget->setText(QStringLiteral("alice"));
}

// Counts lines equal to the given bytes, so trailing spaces matter. "Seek 5 0 r" and "Seek 5 0 r
// " are counted apart.
int ListsE2ETest::received(const QByteArray& line) const
{
    return int(server().receivedLines().count(line));
}

// Tests take the line count before an action and compare everything sent after it. The comparison
// checks both the order of the lines and that nothing extra was sent.
QList<QByteArray> ListsE2ETest::receivedSince(qsizetype from) const
{
    return server().receivedLines().mid(from);
}

void ListsE2ETest::type(const QString& command)
{
    mainWindow().cmbInput->setEditText(command);
    QTest::keyClick(mainWindow().cmbInput, Qt::Key_Return);
}

// Looks the button up by object name on the second toolbar. It returns null if no such button
// exists.
QToolButton* ListsE2ETest::infoButton(const char* name) const
{
    return mainWindow().toolBars.TBToolbar2->findChild<QToolButton*>(QLatin1String(name));
}

// With the text view, opening the Sought tab must send exactly the capture marker, the command and
// the closing marker. The reply then has to show without the markers.
void ListsE2ETest::soughtTabFillsThePaneAndRefreshes()
{
    postAds();
    start(false);
    const qsizetype before = server().receivedLines().size();
    mainWindow().tabSplitters->setCurrentIndex(2);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().memOutPut->toPlainText().contains(u"Pawnpusher"),
                             Patience);
    QCOMPARE(receivedSince(before), (QList<QByteArray>{"capt%%2", "Sought", "capt%%0"}));
    QVERIFY(mainWindow().memOutPut->toPlainText().contains(u"3 ads displayed."));
    QVERIFY(!mainWindow().memOutPut->toPlainText().contains(u"capt%%"));
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().lists().countdown().isRunning(), Patience);
    // The refresh countdown is running and starts at no more than 15.
    QVERIFY(mainWindow().lists().countdown().value() <= 15);

    // Leaving for the terminal tab stops the refresh and empties the pane.
    mainWindow().tabSplitters->setCurrentIndex(0);
    QVERIFY(!mainWindow().lists().countdown().isRunning());
    QVERIFY(mainWindow().memOutPut->toPlainText().isEmpty());
}

// With the graph view, the same tab fills the seek table and draws dots instead of text, so the
// pane stays empty.
void ListsE2ETest::seekGraphPlacesOffersAndPlaysOnClick()
{
    postAds();
    start(true);
    mainWindow().tabSplitters->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(mainWindow().lists().seekTable().count(), 3, Patience);
    QVERIFY(mainWindow().memOutPut->toPlainText().isEmpty());
    TSeekGraph* graph = mainWindow().lists().soughtPanel()->graph();
    QVERIFY(graph->isVisible());
    // At 311 x 210 pixels: 10 pixels a minute, 2 pixels for 15 rating points.
    graph->resize(311, 210);
    const QList<TSeek>& seeks = graph->seeks();
    QCOMPARE(seeks.size(), 3);
    QCOMPARE(seeks[0].name, QByteArray("Rookwell"));
    // Vertical places follow the rating at 2 pixels per 15 points. Knightbot's 2100 sits 250
    // points above 1850, that is 250 * 2 / 15 = 33 pixels higher (20 against 53). Pawnpusher's
    // 1320 is 780 points below 2100, so 104 pixels lower (124).
    QCOMPARE(seeks[0].dot.topLeft(), QPoint(50, 53));   // 5 0 at 1850
    QCOMPARE(seeks[1].dot.topLeft(), QPoint(10, 20));   // 1 0 at 2100
    QCOMPARE(seeks[1].pictureIndex(), 2);               // a rated computer: red square
    QCOMPARE(seeks[2].dot.topLeft(), QPoint(180, 124)); // 15 5 at 1320
    QCOMPARE(seeks[2].pictureIndex(), 1);               // unrated: blue circle

    // The click lands 5 pixels inside Rookwell's dot at (50, 53). It has to send Play with that
    // seek's number exactly once.
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(55, 58));
    QTRY_VERIFY_WITH_TIMEOUT(received("Play " + QByteArray::number(seeks[0].number)) == 1,
                             Patience);

    // Any other button: the seeker becomes the target of the mouse-action menu.
    QTest::mouseClick(graph, Qt::RightButton, {}, QPoint(185, 129));
    // The target changes as soon as the click is handled; the menu shows only later.
    QCOMPARE(mainWindow().toolBars.laTarget->text(), QStringLiteral("Pawnpusher"));
    QTRY_VERIFY(mainWindow().mnuTerminal->isVisible());
    mainWindow().mnuTerminal->close();
}

void ListsE2ETest::seekButtonSendsTheMatchProfile()
{
    start(true);
    mainWindow().tabSplitters->setCurrentIndex(2);
    // The Seek dialog is modal, so its answer is arranged before the click that opens it. The
    // answer sets 5 0, checks that the first type choice is blitz, and presses OK.
    answerNextModal(this, [](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmMatch*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Seek"));
        dialog->spnTime->setValue(5);
        dialog->spnInc->setValue(0);
        QCOMPARE(dialog->typeChoices[0]->text(), QStringLiteral("Blit&z"));
        dialog->btnOK->click();
    });
    mainWindow().lists().soughtPanel()->btSeek->click();
    // The sum accepts the command with or without its trailing spaces, but still requires it to be
    // sent once.
    QTRY_VERIFY_WITH_TIMEOUT(received("Seek 5 0 r  ") + received("Seek 5 0 r") == 1, Patience);
}

// Opening the variables window sends "vars alice" wrapped in block mode with identifier 107. Once
// the reply is in, the window is titled and the handle field filled.
void ListsE2ETest::variablesFillAndSetInOrder()
{
    start();
    const qsizetype before = server().receivedLines().size();
    mainWindow().toolBars.TBToolbar2->findChild<QToolButton*>("btVariables")->click();
    TfrmVars* vars = mainWindow().lists().varsWindow();
    QTRY_VERIFY_WITH_TIMEOUT(vars->isVisible(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(vars->windowTitle(), QStringLiteral("Variable Settings of alice"),
                              Patience);
    QCOMPARE(receivedSince(before).mid(0, 3),
             (QList<QByteArray>{"iset block 1", "107 vars alice", "999 iset block 0"}));
    QCOMPARE(vars->edHandle->text(), QStringLiteral("alice"));

    const qsizetype filled = server().receivedLines().size();
    // A press before anything changed must send nothing; the exact comparison below confirms it.
    vars->btSetVars->click();
    auto* open = vars->findChild<QComboBox*>("cmbOpen");
    auto* time = vars->findChild<QComboBox*>("cmbTime");
    // The server has it on already: the user turns it off and on again.
    open->setCurrentIndex(0);
    open->setCurrentIndex(1);
    time->setEditText(QStringLiteral("5"));
    vars->btSetVars->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("set time 5") == 1, Patience);
    QCOMPARE(receivedSince(filled), (QList<QByteArray>{"set open 1", "set time 5"}));
    // The marks stay until the next fill: a second press sends the same values again.
    vars->btSetVars->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("set time 5") == 2, Patience);
    QCOMPARE(received("set open 1"), 2);
    // A fill with the server's values clears them: then a press sends nothing.
    mainWindow().toolBars.TBToolbar2->findChild<QToolButton*>("btVariables")->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("107 vars alice") == 2, Patience);
    // The refill is done once the marked combo's text is black again. Only then is it clear that
    // the marks are gone.
    QTRY_COMPARE_WITH_TIMEOUT(open->palette().color(QPalette::ButtonText), QColor(Qt::black),
                              Patience);
    vars->btSetVars->click();
    mainWindow().toolBars.TBToolbar2->findChild<QToolButton*>("btVariables")->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("107 vars alice") == 3, Patience);
    // The press after the refill sent no "set open 1", so the count stays at 2.
    QCOMPARE(received("set open 1"), 2);
}

// Each row pushes a canned list into one window, selects a row, presses a button by object name
// and expects one exact command. The window column holds a ListWindow value as int. Identifier and
// code form the block header; the row numbers select the lines of HistoryRows, StoredRows or
// JournalRows.
void ListsE2ETest::gameListButtons_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("identifier");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("command");
    const int history = int(ListWindow::History);
    const int stored = int(ListWindow::Stored);
    const int journal = int(ListWindow::Journal);
    QTest::newRow("history examine")
        << history << QByteArray("100") << 51 << 2 << "btExamine" << QByteArray("examine alice 2");
    QTest::newRow("history position")
        << history << QByteArray("100") << 51 << 1 << "btPosition" << QByteArray("spos alice 1");
    QTest::newRow("history moves")
        << history << QByteArray("100") << 51 << 0 << "btMoves" << QByteArray("smoves alice 0");
    QTest::newRow("history mail") << history << QByteArray("100") << 51 << 2 << "btMailStored"
                                  << QByteArray("mailstored alice 2");
    QTest::newRow("history to journal") << history << QByteArray("100") << 51 << 2 << "btJournal"
                                        << QByteArray("jsave %01 alice 2");
    QTest::newRow("stored examine") << stored << QByteArray("101") << 127 << 0 << "btExamine"
                                    << QByteArray("examine alice bob");
    QTest::newRow("stored resign")
        << stored << QByteArray("101") << 127 << 1 << "btResign" << QByteArray("resign carol");
    QTest::newRow("stored draw") << stored << QByteArray("101") << 127 << 0 << "btDraw"
                                 << QByteArray("sdraw bob");
    QTest::newRow("stored abort") << stored << QByteArray("101") << 127 << 0 << "btAbort"
                                  << QByteArray("sabort bob");
    QTest::newRow("stored adjudicate")
        << stored << QByteArray("101") << 127 << 1 << "btAdj"
        << QByteArray("message adjudicate carol alice DESIRED_RESULT your messages to "
                      "adjudicate here");
    QTest::newRow("journal examine") << journal << QByteArray("102") << 60 << 1 << "btExamine"
                                     << QByteArray("examine alice %02");
    QTest::newRow("journal delete")
        << journal << QByteArray("102") << 60 << 0 << "btJournal" << QByteArray("jkill %01");
}

// The list arrives unasked, pushed to alice in block form, and the window must still open with
// alice in its title.
void ListsE2ETest::gameListButtons()
{
    QFETCH(int, window);
    QFETCH(QByteArray, identifier);
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QByteArray, command);
    start();
    const ListWindow which = ListWindow(window);
    const QList<QByteArray>& rows = which == ListWindow::History  ? HistoryRows
                                    : which == ListWindow::Stored ? StoredRows
                                                                  : JournalRows;
    server().pushTo("alice", blockLines(identifier, code, rows));
    TfrmGameList* list = mainWindow().lists().gameList(which);
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), Patience);
    QVERIFY(list->windowTitle().endsWith(u"alice"));
    QTreeWidgetItem* item = list->list->topLevelItem(row);
    // The row is made current and then clicked at its centre, so it is both selected and reacts to
    // the mouse.
    list->list->setCurrentItem(item);
    QTest::mouseClick(list->list->viewport(), Qt::LeftButton, {},
                      list->list->visualItemRect(item).center());
    // findChild returns null for a wrong button name, so the names in the data table must match
    // the window's buttons.
    list->findChild<QPushButton*>(button)->click();
    QTRY_VERIFY_WITH_TIMEOUT(received(command) == 1, Patience);
}

// All Info sends finger, history and assess as one block batch with identifier 500. Its reply
// replaces, rather than extends, the text already in the Commands window.
void ListsE2ETest::allInfoFillsTheCommandsWindow()
{
    start();
    TfrmCmds* cmds = mainWindow().lists().commandsWindow();
    // Text put there beforehand, which the reply must clear.
    cmds->Append("old text");
    const qsizetype before = server().receivedLines().size();
    mainWindow().toolBars.TBToolbar2->findChild<QToolButton*>("btAllInfo")->click();
    QTRY_VERIFY_WITH_TIMEOUT(cmds->reCmds->toPlainText().contains(u"You are not playing a game."),
                             Patience);
    QCOMPARE(receivedSince(before).mid(0, 5),
             (QList<QByteArray>{"iset block 1", "500 finger alice ", "500 history alice ",
                                "500 assess alice", "999 iset block 0"}));
    const QString shown = cmds->reCmds->toPlainText();
    QVERIFY(!shown.contains(u"old text"));
    QVERIFY(shown.contains(u"Statistics for alice"));
    QVERIFY(shown.contains(u"alice has no history games."));
    QVERIFY(cmds->isVisible());
    // The history part of the reply also opens the History list window.
    QVERIFY(mainWindow().lists().gameList(ListWindow::History)->isVisible());
}

// A real game against a bot fills the server's history. The row is then checked column by column
// and used to reach the game.
void ListsE2ETest::historyShowsAGamePlayedAgainstRandy()
{
    server().addAccount("Randy", "randypw");
    BotPlayer randy("Randy", "randypw", new RandomMover(0));
    randy.setSeek({});
    // The spies are connected before Randy connects, so no signal can be missed.
    QSignalSpy randyIn(&randy, &BotPlayer::loggedIn);
    QSignalSpy randyStarted(&randy, &BotPlayer::gameStarted);
    QSignalSpy randyEnded(&randy, &BotPlayer::gameEnded);
    randy.connectTo(server().port());
    QVERIFY(randyIn.wait(Patience));
    start();
    type(QStringLiteral("match Randy 1 0"));
    QTRY_COMPARE_WITH_TIMEOUT(randyStarted.count(), 1, Patience);
    type(QStringLiteral("resign"));
    QTRY_COMPARE_WITH_TIMEOUT(randyEnded.count(), 1, Patience);
    const QList<GameReferee::Finished> played = server().referee().finishedOf("alice");
    QCOMPARE(played.size(), 1);
    // Who got white is read back from the referee, since the row's Color column has to match it.
    const QString colour =
        played[0].setup.white == "alice" ? QStringLiteral("W") : QStringLiteral("B");

    infoButton("btHistory")->click();
    TfrmGameList* history = mainWindow().lists().gameList(ListWindow::History);
    QTRY_VERIFY_WITH_TIMEOUT(history->isVisible(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(history->windowTitle(), QStringLiteral("History of alice"), Patience);
    QCOMPARE(history->edPlayer->text(), QStringLiteral("alice"));
    QTreeWidgetItem* game = history->list->topLevelItem(0);
    QCOMPARE(game->text(0).trimmed(), QStringLiteral("0"));
    QCOMPARE(game->text(1).trimmed(), QStringLiteral("-"));     // Win
    QCOMPARE(game->text(3).trimmed(), colour);                  // Color
    QCOMPARE(game->text(5).trimmed(), QStringLiteral("Randy")); // Opponent
    QVERIFY(game->text(6).contains(u"1   0"));                  // Type
    QCOMPARE(game->text(8).trimmed(), QStringLiteral("Res"));   // Result
    QCOMPARE(history->list->topLevelItemCount(), 1); // rows the server did not fill stay out

    // The game's row leads to its opponent and to the server's copy of the game.
    QTest::mouseClick(history->list->viewport(), Qt::LeftButton, {},
                      history->list->visualItemRect(game).center());
    // Clicking the row puts its opponent in the player field.
    QCOMPARE(history->edPlayer->text(), QStringLiteral("Randy"));
    history->findChild<QPushButton*>("btMoves")->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("smoves alice 0") == 1, Patience);

    // The History tab shows the same list in the pane.
    mainWindow().tabSplitters->setCurrentIndex(10);
    // Tab 10 shows the same history reply as text in the output pane.
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().memOutPut->toPlainText().contains(u"History for alice:"),
                             Patience);
    QVERIFY(mainWindow().memOutPut->toPlainText().contains(u"Randy"));
}

// A game against a raw-socket bob is adjourned by both players. The Stored window then lists it,
// and its buttons and Adjourn text use bob.
void ListsE2ETest::storedShowsAnAdjournedGame()
{
    start();
    RawFicsClient bob(server().port());
    // bob logs in through a raw socket, so each step of his is a line sent by hand after reading
    // up to the prompt.
    QVERIFY(bob.loginAs("bob", "bobpw").endsWith("fics% "));
    type(QStringLiteral("match bob 5 0 white"));
    QVERIFY(bob.takeUntil("fics% ").contains("Challenge: "));
    bob.send("accept\n");
    QTRY_VERIFY_WITH_TIMEOUT(server().referee().isPlaying("alice"), Patience);
    type(QStringLiteral("adjourn"));
    QVERIFY(bob.takeThrough("would like to adjourn").contains("alice"));
    bob.send("adjourn\n");
    QTRY_COMPARE_WITH_TIMEOUT(server().referee().adjournedOf("alice").size(), 1, Patience);

    infoButton("btStored")->click();
    auto* stored = static_cast<TfrmStored*>(mainWindow().lists().gameList(ListWindow::Stored));
    QTRY_VERIFY_WITH_TIMEOUT(stored->isVisible(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(stored->windowTitle(), QStringLiteral("Stored games for alice"),
                              Patience);
    QTreeWidgetItem* game = stored->list->topLevelItem(0);
    QCOMPARE(game->text(0).trimmed(), QStringLiteral("1"));
    QCOMPARE(game->text(1).trimmed(), QStringLiteral("W"));   // Color
    QCOMPARE(game->text(2).trimmed(), QStringLiteral("bob")); // Opponent
    QCOMPARE(game->text(3).trimmed(), QStringLiteral("Y"));   // Online
    QVERIFY(game->text(4).contains(u"5   0"));                // Type
    QCOMPARE(stored->list->topLevelItemCount(), 1);

    QTest::mouseClick(stored->list->viewport(), Qt::LeftButton, {},
                      stored->list->visualItemRect(game).center());
    QCOMPARE(stored->edPlayer->text(), QStringLiteral("bob"));
    // The adjudication text names alice first and the opponent second.
    QCOMPARE(stored->laAdj->text(), QStringLiteral("message adjudicate alice bob"));
    stored->findChild<QPushButton*>("btDraw")->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("sdraw bob") == 1, Patience);

    // The opponent's list, asked for from the window: the same game from bob's side.
    stored->btHistory->click();
    QTRY_COMPARE_WITH_TIMEOUT(stored->windowTitle(), QStringLiteral("Stored games for bob"),
                              Patience);
    QCOMPARE(received("101 Stored bob"), 1);
    game = stored->list->topLevelItem(0);
    QCOMPARE(game->text(1).trimmed(), QStringLiteral("B"));
    QCOMPARE(game->text(2).trimmed(), QStringLiteral("alice"));
}

// The journal comes from the server's own data for alice, not from a canned reply. Its title has
// two spaces between "for" and the handle.
void ListsE2ETest::journalOfTheServer()
{
    start();
    infoButton("btJournal")->click();
    TfrmGameList* journal = mainWindow().lists().gameList(ListWindow::Journal);
    QTRY_VERIFY_WITH_TIMEOUT(journal->isVisible(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(journal->windowTitle(), QStringLiteral("Journal for  alice"),
                              Patience);
    const QStringList opponents{"Rookwell", "Pawnpusher"};
    for (int row = 0; row < opponents.size(); ++row) {
        QTreeWidgetItem* game = journal->list->topLevelItem(row);
        // "%%1" with the row padded to two digits: row 0 gives "%01" and row 1 gives "%02".
        QCOMPARE(game->text(0).trimmed(),
                 QStringLiteral("%%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        QTest::mouseClick(journal->list->viewport(), Qt::LeftButton, {},
                          journal->list->visualItemRect(game).center());
        QCOMPARE(journal->edPlayer->text(), opponents[row]);
    }
    QCOMPARE(journal->list->topLevelItemCount(), opponents.size());
    // The last row clicked in the loop, %02, is the current one when Examine is pressed.
    journal->findChild<QPushButton*>("btExamine")->click();
    QTRY_VERIFY_WITH_TIMEOUT(received("examine alice %02") == 1, Patience);
}

// Tab 2 is the seek list, whose refresh runs; tab 10 is the history list; tab 1 holds the boards.
void ListsE2ETest::newSessionStartsOnTheTerminalTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("refreshing");
    QTest::newRow("the seek list with its refresh running") << 2 << true;
    QTest::newRow("the history list") << 10 << false;
    QTest::newRow("the boards") << 1 << false;
}

void ListsE2ETest::newSessionStartsOnTheTerminalTab()
{
    QFETCH(int, tab);
    QFETCH(bool, refreshing);
    start(false);
    mainWindow().tabSplitters->setCurrentIndex(tab);
    // Only list tabs fill the pane and have a countdown to check.
    if (tab >= 2) {
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().memOutPut->toPlainText().isEmpty(), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(mainWindow().lists().countdown().isRunning(), refreshing,
                                  Patience);
    }
    // The test disconnects and waits until Disconnect is greyed out, then logs in again on the
    // same window.
    mainWindow().menus.mnuDisconnect->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().menus.mnuDisconnect->isEnabled(), Patience);

    const qsizetype before = server().receivedLines().size();
    m_session->connectAtStart();
    // The tell with the marker is taken as the sign that the new login has finished its set-up.
    const QByteArray loggedIn = "tell alice" + LoggedInWindow::Marker;
    QTRY_VERIFY_WITH_TIMEOUT(receivedSince(before).contains(loggedIn), Patience);
    // After the new login the window is back on the terminal tab, the pane is empty and hidden,
    // and no refresh is running.
    QCOMPARE(mainWindow().tabSplitters->currentIndex(), 0);
    QCOMPARE(mainWindow().lists().selectedListTab(), 0);
    QVERIFY(mainWindow().memOutPut->toPlainText().isEmpty());
    QVERIFY(!mainWindow().memOutPut->isVisible());
    QVERIFY(!mainWindow().lists().countdown().isRunning());
    // No list is asked for before the user picks a tab again.
    for (const QByteArray& line : receivedSince(before))
        QVERIFY2(!line.startsWith("capt%%"), line.constData());

    // The tab is live again: picking it asks the server anew.
    const qsizetype picked = server().receivedLines().size();
    // Picking the tab again sends its capture marker with the tab's number, for example "capt%%10"
    // for the history list.
    mainWindow().tabSplitters->setCurrentIndex(tab);
    if (tab >= 2)
        QTRY_VERIFY_WITH_TIMEOUT(receivedSince(picked).contains("capt%%" + QByteArray::number(tab)),
                                 Patience);
}

// A rating range with min equal to max comes out of the settings as 1800 to 1900. The widened
// maximum is written back to the settings when the program exits.
void ListsE2ETest::wildGraphRangeFromTheSettingsIsClamped()
{
    SettingsFile settings(m_session->filePath("Default.ini"));
    settings.writeInteger("Sought", "RatingsMin", 1800);
    settings.writeInteger("Sought", "RatingsMax", 1800);
    QVERIFY(m_session->startWindow());
    const SeekGraphGeometry::RatingRange range =
        mainWindow().lists().soughtPanel()->graph()->range();
    QCOMPARE(range.min, 1800);
    QCOMPARE(range.max, 1900);
    mainWindow().exitProgram();
    QCOMPARE(settings.readInteger("Sought", "RatingsMax", 0), 1900);
}

QTEST_MAIN(ListsE2ETest)
#include "ListsE2ETest.moc"
