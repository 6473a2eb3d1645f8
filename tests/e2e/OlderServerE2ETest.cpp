/*
 * Runs the info buttons of the second tool bar against the fake server in its CapturedServer
 * dialect, with canned answers for "history alice" and "stored alice". For every row, init builds
 * a fresh session that logs in as alice, targets alice and waits for the last set-up reply. The
 * test clicks one button and waits for its window to show with the expected title. It then
 * compares the exact lines sent since the click and checks the window's fields. Finally it checks
 * that replies reach the terminal with no failure text and no echoed iset line.
 */
#include "chat/ui/TerminalView.h"
#include "lists/ui/TfrmCmds.h"
#include "lists/ui/TfrmGameList.h"
#include "lists/ui/TfrmVars.h"
#include "widgets/ElidedLabel.h"
#include "shell/MainLists.h"
#include "shell/TfrmMainChess.h"

#include "ficsim/FakeFicsServer.h"
#include "support/ui/LoggedInWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

using ListWindow = ReplyWindowsSink::ListWindow;

// The timeout in milliseconds for every QTRY wait below, 30 seconds.
constexpr int Patience = 30000;
// The window column's value for the All Info row, which fills the Commands window instead of a
// ListWindow.
constexpr int CommandsWindow = -1;

// The older server's answers as the captures show them (k_lists.A).
const QList<QByteArray> HistoryAnswer{
    "History for alice:",
    "                  Opponent      Type         ECO End Date",
    " 0: =    0 W    0 bob           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026",
    " 1: -    0 W    0 bob           [ bu  5   0] A00 Mat Thu Dec 10 12:20:58 2026",
};
// The canned stored-games answer ends with an empty line.
const QList<QByteArray> StoredAnswer{"Stored games for alice:", "   alice vs. bob", ""};

} // namespace

// The info buttons against a server of the older FICS family, which has no block mode:
// its "iset" only repeats its words, tagged commands fail, "vars" is unknown.
class OlderServerE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void infoButtonsFillTheirWindows_data();
    void infoButtonsFillTheirWindows();

private:
    TfrmMainChess& mainWindow() const { return m_session->window(); }
    FakeFicsServer& server() const { return m_session->server(); }

    // A pointer, so init can build a new logged-in session for each row and cleanup can destroy it
    // before the next.
    std::unique_ptr<LoggedInWindow> m_session;
};

void OlderServerE2ETest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
    // The dialect is set before the window starts, so the whole login and set-up already meet the
    // older server's answers.
    server().setDialect(FakeFicsServer::Dialect::CapturedServer);
    server().addCue("history alice", HistoryAnswer);
    server().addCue("stored alice", StoredAnswer);
    // The stored entry holds alice's credentials, which lets connectAtStart log in without a
    // prompt.
    m_session->writeEntry(m_session->entry(QStringLiteral("alice"), QStringLiteral("alicepw")));
    QVERIFY(m_session->startWindow(QSize(1000, 700)));
    m_session->connectAtStart();
    QVERIFY(m_session->waitForLogin("alice"));
    // The info buttons act on the handle in laTarget, which is why every expected request names
    // alice.
    mainWindow().toolBars.laTarget->setText(QStringLiteral("alice"));
    // The answer to the last set-up command: the server has answered the block-mode check.
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().memTerminal->toPlainText().contains(u"(told alice)"),
                             Patience);
}

void OlderServerE2ETest::cleanup()
{
    m_session.reset();
}

void OlderServerE2ETest::infoButtonsFillTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("title");
    // Each request is expected between a "reply%%" line with a number and a closing "reply%%0",
    // and no other line is expected.
    QTest::newRow("Variables") << "btVariables"
                               << QList<QByteArray>{"reply%%107143", "variables alice", "reply%%0"}
                               << int(ListWindow::Vars) << "Variable Settings of alice";
    QTest::newRow("History") << "btHistory"
                             << QList<QByteArray>{"reply%%10051", "history alice", "reply%%0"}
                             << int(ListWindow::History) << "History of alice";
    QTest::newRow("Stored") << "btStored"
                            << QList<QByteArray>{"reply%%101127", "stored alice", "reply%%0"}
                            << int(ListWindow::Stored) << "Stored games for alice";
    QTest::newRow("Journal") << "btJournal"
                             << QList<QByteArray>{"reply%%10260", "journal alice", "reply%%0"}
                             << int(ListWindow::Journal) << "Journal for  alice";
    // All Info sends three requests in one batch; the finger and history lines carry a trailing
    // blank, while the assess line does not.
    QTest::newRow("All Info") << "btAllInfo" << QList<QByteArray>{"reply%%5000",  "finger alice ",
                                                                  "reply%%50051", "history alice ",
                                                                  "reply%%5000",  "assess alice",
                                                                  "reply%%0"}
                              << CommandsWindow << "Commands";
}

void OlderServerE2ETest::infoButtonsFillTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(int, window);
    QFETCH(QString, title);
    // This counts what the server had received before the click, so each later check sees only the
    // lines this button caused.
    const qsizetype before = server().receivedLines().size();
    mainWindow().toolBars.TBToolbar2->findChild<QToolButton*>(button)->click();
    MainLists& lists = mainWindow().lists();
    // The window column selects the window: -1 means the Commands window, Vars means the vars
    // window, and any other value means the game list of that ListWindow.
    QWidget* shown = window == CommandsWindow ? static_cast<QWidget*>(lists.commandsWindow())
                     : window == int(ListWindow::Vars) ? static_cast<QWidget*>(lists.varsWindow())
                                                       : lists.gameList(ListWindow(window));
    // If the window never shows, the failure message lists the lines received since the click,
    // joined by '|'.
    QTRY_VERIFY2_WITH_TIMEOUT(shown->isVisible(),
                              server().receivedLines().mid(before).join('|').constData(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(shown->windowTitle(), title, Patience);
    // This is an exact comparison, so a retried or extra request fails the row even when the
    // window filled.
    QCOMPARE(server().receivedLines().mid(before), sent);

    if (window == int(ListWindow::Vars)) {
        QCOMPARE(lists.varsWindow()->edHandle->text(), QStringLiteral("alice"));
        QVERIFY(lists.varsWindow()->laInterface->fullText().contains(u"Tolvaris"));
    } else if (window == CommandsWindow) {
        // The Commands window takes its replies in at the screen's turn.
        QTRY_VERIFY(lists.commandsWindow()->reCmds->toPlainText().contains(u"Statistics for alice"));
        // All Info also sends a history request, which opens the History list beside the Commands
        // window.
        QVERIFY(lists.gameList(ListWindow::History)->isVisible());
    } else {
        TfrmGameList* list = lists.gameList(ListWindow(window));
        QCOMPARE(list->edPlayer->text(), QStringLiteral("alice"));
        // Row 1 is the second canned history game; column 5 holds its opponent, padded, hence the
        // trimmed comparison with "bob".
        if (window == int(ListWindow::History))
            QCOMPARE(list->list->topLevelItem(1)->text(5).trimmed(), QStringLiteral("bob"));
    }
    // The replies are shown in the terminal; the requests' own echoes are not.
    QTRY_VERIFY_WITH_TIMEOUT(
        mainWindow().memTerminal->toPlainText().contains(
            title == "Commands" ? QStringLiteral("Statistics for alice") : QStringLiteral("alice")),
        Patience);
    const QString terminal = mainWindow().memTerminal->toPlainText();
    QVERIFY2(!terminal.contains(u"Command has failed"), qPrintable(terminal.right(2000)));
    // The older server answers "iset" by repeating its words; that repetition must not show in the
    // terminal.
    QVERIFY(!terminal.contains(u"com_iset: block"));
}

QTEST_MAIN(OlderServerE2ETest)
#include "OlderServerE2ETest.moc"
