/*
 * Exercises the mouse actions end to end on a logged-in window. One test emits a picked word from
 * the terminal, opens the terminal menu by emitting aboutToShow, triggers an action and checks the
 * command the fake server receives. The other sets a current action, right-clicks a handle in the
 * chat pane and chooses, or does not choose, from the chat menu. It then compares every received
 * line that ends in " alice" with the row. A trailing "date" command marks the point after which
 * nothing earlier can still be in flight.
 */
#include "chat/ui/ChatMenu.h"
#include "chat/ui/ChatPane.h"
#include "chat/ui/TerminalMenu.h"
#include "chat/ui/TerminalView.h"
#include "chat/ui/TfrmChat.h"
#include "session/CommandSender.h"
#include "shell/MainChat.h"
#include "shell/MainSession.h"
#include "shell/MouseActionsController.h"
#include "shell/TfrmMainChess.h"

#include "ficsim/FakeFicsServer.h"
#include "support/ui/LoggedInWindow.h"

#include <QAction>
#include <QTest>

// A handle picked in the terminal, an action chosen from the terminal menu: its command
// reaches the server with the handle put in.
class MouseActionsE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionFromTheTerminalMenu_data();
    void actionFromTheTerminalMenu();
    void rightClickInTheChatWaitsForTheChosenAction_data();
    void rightClickInTheChatWaitsForTheChosenAction();
};

// Item is an index into mnuMA, and caption is that item's expected text, with Qt's & mnemonic
// marker where the menu has one.
void MouseActionsE2ETest::actionFromTheTerminalMenu_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("caption");

    QTest::newRow("finger") << 5 << "bob" << QByteArray("Finger bob") << "&Finger";
    QTest::newRow("salute") << 14 << "bob" << QByteArray("I salutes bob.") << "Salute";
    // The caret row picks "bob^quit" and still sends just "Finger bob"; the test separately checks
    // that no "quit" line reached the server.
    QTest::newRow("a handle with a caret sends one command")
        << 5 << "bob^quit" << QByteArray("Finger bob") << "&Finger";
}

void MouseActionsE2ETest::actionFromTheTerminalMenu()
{
    QFETCH(int, item);
    QFETCH(QString, picked);
    QFETCH(QByteArray, sent);
    QFETCH(QString, caption);

    LoggedInWindow session;
    QVERIFY(session.logIn());
    TfrmMainChess& window = session.window();
    Q_EMIT window.memTerminal->wordPicked(picked);

    TerminalMenu* menu = window.mnuTerminal;
    Q_EMIT menu->aboutToShow();
    // The Tell item shows the first three characters of the picked word, so both "bob" and
    // "bob^quit" give "&Tell bob".
    QCOMPARE(menu->mnuMA[0]->text(), QStringLiteral("&Tell ") + picked.left(3));
    // Item 15 is shown and item 16 is hidden in this menu, whichever word was picked.
    QVERIFY(menu->mnuMA[15]->isVisible());
    QVERIFY(!menu->mnuMA[16]->isVisible());
    QCOMPARE(menu->mnuMA[item]->text(), caption);

    menu->mnuMA[item]->trigger();
    QVERIFY2(session.waitForCommand(sent), sent.constData());
    QVERIFY(!session.server().receivedLines().contains("quit"));
    Q_EMIT menu->aboutToShow();
    // Reopening the menu after a trigger makes the triggered action its default.
    QCOMPARE(menu->defaultAction(), menu->mnuMA[item]);
}

// A right click on a name in the chat window picks it and opens the chat menu;
// only the action then chosen from the menu reaches the server.
void MouseActionsE2ETest::rightClickInTheChatWaitsForTheChosenAction_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("chosen"); // -1: the menu is closed without a choice
    QTest::addColumn<QList<QByteArray>>("sent");

    QTest::newRow("observe is current, finger chosen")
        << 3 << 5 << QList<QByteArray>{"Finger alice"};
    QTest::newRow("observe is current, nothing chosen") << 3 << -1 << QList<QByteArray>{};
    QTest::newRow("the current action chosen runs once")
        << 5 << 5 << QList<QByteArray>{"Finger alice"};
}

// Each row sets the current mouse action, then right-clicks a tell from alice. The current action
// must not run by itself; only a triggered menu item sends a line.
void MouseActionsE2ETest::rightClickInTheChatWaitsForTheChosenAction()
{
    QFETCH(int, current);
    QFETCH(int, chosen);
    QFETCH(QList<QByteArray>, sent);

    LoggedInWindow session;
    QVERIFY(session.logIn());
    TfrmMainChess& window = session.window();
    // This makes the row's index the current mouse action, e.g. 3 in the "observe is current"
    // rows.
    window.mouseActions().actions().choose(current, {});
    TfrmChat* chat = window.chat().frmChat();
    window.chat().showMainChat();
    QVERIFY(QTest::qWaitForWindowExposed(chat));
    chat->takeLine("alice tells you: hi there", "ALICE", TextKind::Tell, "TELLS");
    ChatPane* pane = chat->memOut;
    pane->showPendingLines();
    int line = pane->lineCount() - 1;
    while (line > 0 && !pane->lineText(line).startsWith(u"alice tells you"))
        --line;

    // The point is column 2 of the tell line, moved 2 pixels right, so the click lands inside the
    // word "alice" at the start of the line.
    QTest::mouseClick(pane->viewport(), Qt::RightButton, {},
                      pane->pointRect({line, 2}).center() + QPoint(2, 0));
    QTRY_VERIFY(chat->mnuChat->isVisible());
    QCOMPARE(window.targetPlayer(), QStringLiteral("alice"));
    // A chosen value of -1 closes the menu without triggering anything, which must leave no alice
    // line at the server.
    if (chosen >= 0)
        chat->mnuChat->mnuMA[std::size_t(chosen)]->trigger();
    // The menu is hidden in every row, so a choice or no choice both end with the menu closed.
    chat->mnuChat->hide();

    // Commands reach the server in order: what came before this one is all there is.
    window.session().commands().sendCommand(QStringLiteral("date"));
    QVERIFY(session.waitForCommand("date"));
    QList<QByteArray> aboutAlice;
    // Only lines ending in " alice" count. The third row proves the current action chosen again is
    // sent once: exactly one "Finger alice", not two.
    for (const QByteArray& received : session.server().receivedLines()) {
        if (received.endsWith(" alice"))
            aboutAlice.append(received);
    }
    QCOMPARE(aboutAlice, sent);
}

QTEST_MAIN(MouseActionsE2ETest)
#include "MouseActionsE2ETest.moc"
