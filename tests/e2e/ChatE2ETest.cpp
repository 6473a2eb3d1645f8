/*
 * End-to-end tests drive the chat windows of the running client against a fake chess server. Each
 * test gets a fresh session from init and may log in through the connect dialog. It then pushes
 * server lines or clicks menus, toolbar buttons and dialog controls, and waits with one shared
 * timeout until the panes, the server's received lines, the settings file or the notification
 * receiver show the expected result. The private bus and notification receiver start once and are
 * shared by every test. Several tests exit and restart the window inside one session to check what
 * the stored profile keeps.
 */
#include "chat/ui/ChatInputBox.h"
#include "chat/ui/ChatPane.h"
#include "chat/ui/TerminalView.h"
#include "chat/ui/TfrmChat.h"
#include "games/ui/TfrmBoard.h"
#include "settings/SettingsFile.h"
#include "shell/FilteredChats.h"
#include "shell/MainBoards.h"
#include "shell/MainChat.h"
#include "shell/TfrmMainChess.h"

#include "ficsim/FakeFicsServer.h"
#include "support/ModalAnswer.h"
#include "support/ui/LoggedInWindow.h"
#include "support/ui/PrivateSessionBus.h"

#include "chat/ui/OptionsFontPage.h"
#include "chat/ui/TfrmOptions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Timeout in milliseconds (30 s) for every QTRY_* wait and the login wait. A wait returns as soon
// as its condition holds, so the long value only costs time when a check fails.
constexpr int Patience = 30000;

// The colour of the first line of a pane that holds text.
QColor colourOfLine(const TerminalPane* pane, const QString& text)
{
    // Scans from the top, so when several lines match, the earliest one wins. Only the format at
    // column 0 is read, so the result is the colour of the line's first character.
    for (int line = 0; line < pane->lineCount(); ++line) {
        if (pane->lineText(line).contains(text))
            return pane->formatAt({line, 0}).foreground().color();
    }
    // An invalid QColor when no line matches. It compares unequal to any real colour, so a line
    // that never arrived fails the caller's QCOMPARE.
    return QColor();
}

} // namespace

// The chat windows in the running client against the fake server.
class ChatE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test: the bus and the notification receiver outlive all sessions.
    void initTestCase();
    // init and cleanup build and destroy a new session for each test function and each data row,
    // so window state does not carry from one row to the next.
    void init();
    void cleanup();
    void chatLinesReachTheirWindows_data();
    void chatLinesReachTheirWindows();
    void messagesTypedInTheChatWindow_data();
    void messagesTypedInTheChatWindow();
    void hiddenChatWindowPopsUpOnATell();
    void repliesGoToWhoeverToldTheUser();
    void boardButtonsComposeInTheMainChatWhenDocked_data();
    void boardButtonsComposeInTheMainChatWhenDocked();
    void boardsTabKeepsTheChatWindowHidden();
    void filteredWindowsComeBackAtTheFirstConnect();
    void silenceAndOpenSendTheirSettings();
    void optionsFontsActAtOnceAndAfterRestart();
    void optionsReachTheWindowsAlreadyOpen();
    void chatWindowKeepsAPlacePerView_data();
    void windowsMenuReachesEveryWindow_data();
    void windowsMenuReachesEveryWindow();
    void chatWindowKeepsAPlacePerView();
    void tellInTheBackgroundShowsANotification();
    void newConnectionStartsWithAnEmptyMainChat();

private:
    // Stores an account entry, starts the window, connects through the dialog and waits until the
    // server reports this handle logged in.
    void loginAs(const QByteArray& handle);
    TfrmMainChess& mainWindow() const { return m_session->window(); }
    FakeFicsServer& server() const { return m_session->server(); }
    // Reached through the main window each time rather than cached, so after a restart inside a
    // test it refers to the new window's chat.
    TfrmChat* mainChat() const { return mainWindow().chat().frmChat(); }
    // What the main chat window has taken, shown or waiting while it is hidden.
    QString mainChatText() const;

    // Started in initTestCase and kept for the whole run, unlike m_session.
    PrivateSessionBus m_bus;
    // Collects notices from all tests and is never cleared, so a reader must pick out its own
    // notices.
    NotificationReceiver m_notifications;
    // Replaced in init and reset in cleanup; restarts inside a test reuse this same session
    // object.
    std::unique_ptr<LoggedInWindow> m_session;
};

void ChatE2ETest::initTestCase()
{
    QString error;
    // The bus must start first, because the receiver serves on the bus's address; QVERIFY2 prints
    // the error text the failing call filled in.
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    QVERIFY2(m_notifications.serveOn(m_bus.address(), &error), qPrintable(error));
}

void ChatE2ETest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    // A session that is not ready fails the test before any window starts.
    QVERIFY(m_session->isReady());
}

void ChatE2ETest::cleanup()
{
    // Destroys the session and its window before the next init builds another.
    m_session.reset();
}

void ChatE2ETest::loginAs(const QByteArray& handle)
{
    // The entry uses the handle as user name and the handle plus "pw" as password, e.g. "bob" and
    // "bobpw". It is written before the window starts.
    m_session->writeEntry(
        m_session->entry(QString::fromLatin1(handle), QString::fromLatin1(handle + "pw")));
    QVERIFY(m_session->startWindow());
    m_session->connectThroughTheDialog();
    QVERIFY(m_session->waitForLogin(handle, Patience));
}

QString ChatE2ETest::mainChatText() const
{
    // Panes keep taken lines waiting until their next frame. Flushing first makes the text include
    // lines taken while the window was hidden or not yet painted.
    mainChat()->memOut->showPendingLines();
    return mainChat()->memOut->toPlainText();
}

void ChatE2ETest::chatLinesReachTheirWindows_data()
{
    // Each bool column says whether the line must appear in the main chat, the channel-50 window,
    // the alice window or the board's chat pane.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("inMain");
    QTest::addColumn<bool>("inChannel50");
    QTest::addColumn<bool>("inAlice");
    QTest::addColumn<bool>("onBoard");

    // The alice window filters by handle, yet it does not take alice's channel tell. Only tells,
    // says, kibitzes and whispers reach it and the board pane.
    QTest::newRow("channel tell") << QByteArray("alice(50): hello channel fifty") << true << true
                                  << false << false;
    QTest::newRow("private tell") << QByteArray("alice tells you: hi bob, this is a private tell")
                                  << true << false << true << true;
    QTest::newRow("shout") << QByteArray("alice shouts: hello everyone") << true << false << false
                           << false;
    QTest::newRow("c-shout") << QByteArray("alice c-shouts: a c-shout") << true << false << false
                             << false;
    // An emote reaches the main chat only.
    QTest::newRow("emote") << QByteArray("--> alice waves") << true << false << false << false;
    QTest::newRow("say") << QByteArray("alice says: hello opponent, good luck") << true << false
                         << true << true;
    // The rating in parentheses and the bracketed number in the whisper row must not keep the line
    // from being routed to alice's window and the board pane.
    QTest::newRow("kibitz with rating")
        << QByteArray("alice(1500) kibitzes: nice move") << true << false << true << true;
    QTest::newRow("whisper") << QByteArray("alice(1500)[12] whispers: quiet move") << true << false
                             << true << true;
}

void ChatE2ETest::chatLinesReachTheirWindows()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, inMain);
    QFETCH(bool, inChannel50);
    QFETCH(bool, inAlice);
    QFETCH(bool, onBoard);

    loginAs("bob");
    // The board pane is the chat pane of board window 0, cast to TfrmChat. Its fixed caption tells
    // it apart from real chat windows.
    auto* boardPane = qobject_cast<TfrmChat*>(mainWindow().boards().boardWindow(0)->chatPane());
    QVERIFY(boardPane);
    QCOMPARE(boardPane->windowTitle(), TfrmChat::BoardPaneCaption);
    FilteredChats& filtered = mainWindow().chat().filtered();
    // Fifty is built from a caption and the channel 50, Alice from a caption and the handle alice;
    // the other choices are left empty.
    TfrmChat* channel = filtered.create(ChatForms::formFromChoices({"Fifty", {}, {}, "50"}));
    TfrmChat* alice = filtered.create(ChatForms::formFromChoices({"Alice", {}, "alice", {}}));
    // The channel-50 line goes after the line under test and serves as an end marker. Once the
    // channel window shows it, the earlier line has been routed everywhere.
    server().pushTo("bob", {line, "bob(50): end of test"});
    QTRY_VERIFY_WITH_TIMEOUT(channel->memOut->toPlainText().contains("end of test"), Patience);
    // Every pane has taken the lines by now; each shows them at its own next frame.
    for (TfrmChat* chat : {mainChat(), alice, boardPane})
        chat->memOut->showPendingLines();
    // The pushed bytes are compared as Latin-1 text, unchanged.
    const QString text = QString::fromLatin1(line);
    QCOMPARE(mainChat()->memOut->toPlainText().contains(text), inMain);
    QCOMPARE(channel->memOut->toPlainText().contains(text), inChannel50);
    QCOMPARE(alice->memOut->toPlainText().contains(text), inAlice);
    QCOMPARE(boardPane->memOut->toPlainText().contains(text), onBoard);
    // The terminal takes every kind of line; it is polled here rather than flushed.
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().memTerminal->toPlainText().contains(text), Patience);
}

void ChatE2ETest::messagesTypedInTheChatWindow_data()
{
    // The message type is stored as an int; recipient is what is typed into the recipient box;
    // sent is the exact line the server must get.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QByteArray>("sent");

    // A typed handle goes out upper-cased ("bob" becomes "Tell BOB well met"), a channel number is
    // sent as typed, and a kibitz needs no recipient ("Kibitz well met").
    QTest::newRow("tell to bob") << int(TfrmChat::MessageType::Tell) << "bob"
                                 << QByteArray("Tell BOB well met");
    QTest::newRow("channel message")
        << int(TfrmChat::MessageType::Tell) << "50" << QByteArray("Tell 50 well met");
    QTest::newRow("kibitz") << int(TfrmChat::MessageType::Kibitz) << ""
                            << QByteArray("Kibitz well met");
}

void ChatE2ETest::messagesTypedInTheChatWindow()
{
    QFETCH(int, type);
    QFETCH(QString, recipient);
    QFETCH(QByteArray, sent);

    loginAs("bob");
    // The chat window starts hidden, so the Display Chat item shows it before anything is typed.
    mainWindow().menus.mnuDisplayChat->trigger();
    QVERIFY(mainChat()->isVisible());
    // The tab index is the enum value, so the tab order must match MessageType.
    mainChat()->tabType->setCurrentIndex(type);
    QTest::keyClicks(mainChat()->cmbTell->lineEdit(), recipient);
    QTest::keyClicks(mainChat()->memIn, QStringLiteral("well met"));
    QTest::keyClick(mainChat()->memIn, Qt::Key_Return);
    // Polls the server's log, since the line leaves through the socket only once the event loop
    // runs.
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().contains(sent), Patience);
    // Echo is on from the first run on.
    QVERIFY(mainChat()->memOut->toPlainText().contains("well met"));
}

void ChatE2ETest::boardButtonsComposeInTheMainChatWhenDocked_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("type");
    // The tag picks the board's game button: 0 Say, 1 Kibitz, 2 Whisper.
    QTest::newRow("Say") << 0 << int(TfrmChat::MessageType::Say);
    QTest::newRow("Kibitz") << 1 << int(TfrmChat::MessageType::Kibitz);
    QTest::newRow("Whisper") << 2 << int(TfrmChat::MessageType::Whisper);
}

void ChatE2ETest::boardButtonsComposeInTheMainChatWhenDocked()
{
    QFETCH(int, tag);
    QFETCH(int, type);
    // No login is needed: the buttons act with the window merely started, and the chat window
    // starts hidden.
    QVERIFY(m_session->startWindow());
    QVERIFY(!mainChat()->isVisible());
    // A docked board's own pane is hidden, so the main chat window takes the message.
    mainWindow().boards().boardWindow(0)->gameButton(tag);
    QVERIFY(mainChat()->isVisible());
    // The main chat switches to the type that belongs to the pressed button.
    QCOMPARE(int(mainChat()->messageType()), type);
}

void ChatE2ETest::hiddenChatWindowPopsUpOnATell()
{
    loginAs("bob");
    // Waits for the last line of the login set-up, so those lines are taken before the window is
    // closed and cannot reopen it.
    QTRY_VERIFY_WITH_TIMEOUT(mainChatText().contains("Battle Mode On"), Patience);
    mainChat()->close();
    QVERIFY(mainChat()->isHidden());
    // Switches to the first tab's view. In boardsTabKeepsTheChatWindowHidden, index 1 instead
    // keeps the window hidden.
    mainWindow().menus.mnuDisplayTab[0]->trigger();
    server().pushTo("bob", {"alice tells you: are you there?"});
    QTRY_VERIFY_WITH_TIMEOUT(mainChat()->isVisible(), Patience);
    // The tell sets the message type to Tell and puts the sender, upper-cased, in the recipient
    // box.
    QCOMPARE(mainChat()->messageType(), TfrmChat::MessageType::Tell);
    QCOMPARE(mainChat()->cmbTell->currentText(), QStringLiteral("ALICE"));
    QTRY_VERIFY_WITH_TIMEOUT(
        mainChat()->memOut->toPlainText().contains("alice tells you: are you there?"), Patience);
}

// Tells from two users, each answered without touching the recipient box.
void ChatE2ETest::repliesGoToWhoeverToldTheUser()
{
    loginAs("bob");
    // The set-up's closing tell to oneself is shown, and calls for no answer.
    QTRY_VERIFY_WITH_TIMEOUT(mainChatText().contains("Battle Mode On"), Patience);
    // After login the window is still hidden and nobody is a recipient, because the set-up's tell
    // to oneself is no one to answer.
    QVERIFY(mainChat()->isHidden());
    QVERIFY(mainChat()->routing().recipients().isEmpty());
    QVERIFY(mainChat()->cmbTell->currentText().isEmpty());

    // Types into the input box and presses Return, so each answer goes to whatever the recipient
    // box holds at that moment.
    const auto answer = [this](const QString& text) {
        QTest::keyClicks(mainChat()->memIn, text);
        QTest::keyClick(mainChat()->memIn, Qt::Key_Return);
    };
    server().pushTo("bob", {"alice tells you: are you there?"});
    QTRY_VERIFY_WITH_TIMEOUT(mainChat()->isVisible(), Patience);
    answer(QStringLiteral("hello alice"));
    // The box was filled by alice's tell, so "hello alice" goes to ALICE without the box being
    // touched.
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().contains("Tell ALICE hello alice"), Patience);

    server().pushTo("bob", {"carol tells you: me too"});
    // A QTRY wait, because the box changes only once carol's tell has arrived and been routed.
    QTRY_COMPARE_WITH_TIMEOUT(mainChat()->cmbTell->currentText(), QStringLiteral("CAROL"),
                              Patience);
    answer(QStringLiteral("hello carol"));
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().contains("Tell CAROL hello carol"), Patience);
    // Each sender becomes a recipient in the order their tells arrived.
    QCOMPARE(mainChat()->routing().recipients(), (QStringList{"ALICE", "CAROL"}));

    // A recipient the user typed stays.
    mainChat()->cmbTell->lineEdit()->selectAll();
    QTest::keyClicks(mainChat()->cmbTell->lineEdit(), QStringLiteral("dave"));
    server().pushTo("bob", {"alice tells you: still there?"});
    // Waits until the tell is shown, so routing has had its chance to change the box before the
    // check.
    QTRY_VERIFY_WITH_TIMEOUT(mainChatText().contains("still there?"), Patience);
    // The typed handle is shown upper-cased, and the new tell from alice did not overwrite it.
    QCOMPARE(mainChat()->cmbTell->currentText(), QStringLiteral("DAVE"));
}

void ChatE2ETest::boardsTabKeepsTheChatWindowHidden()
{
    loginAs("bob");
    QTRY_VERIFY_WITH_TIMEOUT(mainChatText().contains("Battle Mode On"), Patience);
    mainChat()->close();
    // Index 1 is the boards view.
    mainWindow().menus.mnuDisplayTab[1]->trigger();
    // The channel line after the tell is the end marker waited for below.
    server().pushTo("bob", {"alice tells you: are you there?", "bob(50): end of test"});
    // The hidden window's pane keeps what it took waiting until it is shown.
    const auto taken = [this] {
        mainChat()->memOut->showPendingLines();
        return mainChat()->memOut->toPlainText();
    };
    QTRY_VERIFY_WITH_TIMEOUT(taken().contains("end of test"), Patience);
    QVERIFY(mainChat()->isHidden());
    // The tell was taken even though it did not make the window appear.
    QVERIFY(taken().contains("alice tells you: are you there?"));
}

void ChatE2ETest::filteredWindowsComeBackAtTheFirstConnect()
{
    // No login: the filtered windows are created while offline.
    QVERIFY(m_session->startWindow());
    FilteredChats& filtered = mainWindow().chat().filtered();
    // Each form holds a caption, a filter parsed from text and bounds. The sizes all differ, so a
    // window restored with another form's bounds fails the size check.
    const QList<ChatForms::Form> forms{
        {"Friends", ChatFilter::fromText(" anna bob"), QRect(10, 20, 400, 200)},
        {"Fifty", ChatFilter::fromText(" (50)"), QRect(30, 40, 410, 210)},
        {"Loud", ChatFilter::fromText(" ALL_SHOUT ALL_CSHOUT"), QRect(50, 60, 420, 220)},
        {"All", ChatFilter::fromText(" ALL_MSGS"), QRect(70, 80, 430, 230)}};
    for (const ChatForms::Form& form : forms)
        filtered.create(form);
    // Exit comes before closing, because leaving the program is what writes the settings to the
    // profile.
    mainWindow().exitProgram();
    m_session->closeWindow();

    // A run without a connection keeps what was stored.
    QVERIFY(m_session->startWindow());
    mainWindow().exitProgram();
    m_session->closeWindow();

    // The login is the first connect after the stored windows were written.
    loginAs("bob");
    const QList<TfrmChat*> windows = mainWindow().chat().filtered().windows();
    // The windows are compared by index with the forms, so the order they were created in must be
    // kept.
    QCOMPARE(windows.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(windows[i]->baseCaption(), forms[i].caption);
        QCOMPARE(windows[i]->routing().filter().entries(), forms[i].filter.entries());
        QCOMPARE(windows[i]->routing().filter().acceptsAll(), forms[i].filter.acceptsAll());
        // Only the size is compared, not the position.
        QCOMPARE(windows[i]->geometry().size(), forms[i].bounds.size());
    }
}

void ChatE2ETest::silenceAndOpenSendTheirSettings()
{
    loginAs("carol");
    mainWindow().toolBars.spdSilence->click();
    // Silence sends four settings ending with "Set Chanoff 1". The test waits for that last one,
    // then checks all four in order.
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().endsWith("Set Chanoff 1"), Patience);
    const QList<QByteArray> received = server().receivedLines();
    // mid of size minus 4 keeps the last four lines the server received.
    QCOMPARE(received.mid(received.size() - 4),
             (QList<QByteArray>{"Set CShout 0", "Set Seek 0", "Set Shout 0", "Set Chanoff 1"}));
    // The menu item follows the toolbar button's state.
    QVERIFY(mainWindow().menus.mnuSilence->isChecked());
    // Open starts switched on here: the click sends "Set Open 0" and unchecks the menu item.
    mainWindow().toolBars.spdOpen->click();
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().endsWith("Set Open 0"), Patience);
    QVERIFY(!mainWindow().menus.mnuOpen->isChecked());
    mainWindow().menus.mnuClearMessages->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().endsWith("Clearmessages *"), Patience);
}

void ChatE2ETest::optionsFontsActAtOnceAndAfterRestart()
{
    const QColor green(0, 128, 0);
    const QColor blue(0, 0, 255);
    QVERIFY(m_session->startWindow());
    // The handler must be registered before the menu item opens the Options dialog, because the
    // dialog runs modally and blocks the trigger call.
    answerNextModal(this, [&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmOptions*>(modal);
        QVERIFY(dialog);
        OptionsFontPage* page = dialog->fontPage;
        // The list row index equals the TextKind value.
        page->lstKinds->setCurrentRow(int(TextKind::Tell));
        // Setting chooseColor makes the colour buttons take the given colour with no picker shown;
        // askKey does the same for the prompt for a key.
        page->chooseColor = [green](const QColor&) { return std::optional<QColor>(green); };
        page->btnKindColor->click();
        // The key has spaces around it, and the later check that carol's tell is blue shows they
        // do not stop the match.
        page->askKey = [] { return std::optional<QString>(QStringLiteral(" carol ")); };
        page->btnAdd->click();
        page->chooseColor = [blue](const QColor&) { return std::optional<QColor>(blue); };
        // The added key gets blue, while the Tell kind as a whole gets green.
        page->btnCustomColor->click();
        dialog->btnOK->click();
    });
    mainWindow().menus.mnuGeneral->trigger();

    // Feeds both tells to the terminal and to the main chat, with the kind and the upper-cased
    // sender, then flushes both panes so their formats can be read.
    const auto showBothLines = [this] {
        mainWindow().memTerminal->appendToTerminal("alice tells you: one\r\n", TextKind::Tell,
                                                   "ALICE");
        mainWindow().memTerminal->appendToTerminal("carol tells you: two\r\n", TextKind::Tell,
                                                   "CAROL");
        mainChat()->takeLine("alice tells you: one", "ALICE", TextKind::Tell, "TELLS");
        mainChat()->takeLine("carol tells you: two", "CAROL", TextKind::Tell, "TELLS");
        mainWindow().memTerminal->showPendingLines();
        mainChat()->memOut->showPendingLines();
    };
    const auto checkColours = [&] {
        for (const TerminalPane* pane : {static_cast<const TerminalPane*>(mainWindow().memTerminal),
                                         static_cast<const TerminalPane*>(mainChat()->memOut)}) {
            // alice has no custom colour and gets the kind's green; carol's custom blue overrides
            // the kind colour.
            QCOMPARE(colourOfLine(pane, "alice tells you: one"), green);
            QCOMPARE(colourOfLine(pane, "carol tells you: two"), blue);
        }
    };
    showBothLines();
    checkColours();
    // The second run opens no dialog, so the same colours must come from the stored settings.
    mainWindow().exitProgram();
    m_session->closeWindow();

    QVERIFY(m_session->startWindow());
    showBothLines();
    checkColours();
}

void ChatE2ETest::optionsReachTheWindowsAlreadyOpen()
{
    const QColor yellow(255, 255, 0);
    QVERIFY(m_session->startWindow());
    TfrmBoard* board = mainWindow().boards().boardWindow(0);
    QVERIFY(board);
    auto* pane = qobject_cast<TfrmChat*>(board->chatPane());
    QVERIFY(pane);
    // The chosen font is the pane's current font, five points larger, so it differs from whatever
    // the default is.
    QFont chosenFont = pane->memOut->font();
    chosenFont.setPointSize(chosenFont.pointSize() + 5);
    answerNextModal(this, [&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmOptions*>(modal);
        QVERIFY(dialog);
        OptionsFontPage* page = dialog->fontPage;
        // Normal is the kind whose font and background apply to the chat panes.
        page->lstKinds->setCurrentRow(int(TextKind::Normal));
        page->chooseFont = [chosenFont](const QFont&, bool) {
            return std::optional<QFont>(chosenFont);
        };
        page->btnChange->click();
        page->chooseColor = [yellow](const QColor&) { return std::optional<QColor>(yellow); };
        // The background button uses the same chooseColor hook, so it takes yellow.
        dialog->btnBackground->click();
        dialog->chkHideGameMessages->setChecked(true);
        dialog->btnOK->click();
    });
    mainWindow().menus.mnuGeneral->trigger();

    // The board pane, already open before the dialog, and the main chat both change at once, in
    // their output and input boxes alike.
    for (TfrmChat* chat : {pane, mainChat()}) {
        QCOMPARE(chat->memOut->font().pointSize(), chosenFont.pointSize());
        QCOMPARE(chat->memIn->font().pointSize(), chosenFont.pointSize());
        QCOMPARE(chat->memOut->palette().color(QPalette::Base), yellow);
        QCOMPARE(chat->memIn->palette().color(QPalette::Base), yellow);
    }
    // The hide-game-messages choice reaches the board manager's options too.
    QVERIFY(mainWindow().boards().manager().options().hideGameMessages);
}

namespace {

// Right and Bottom are stored as left plus width and top plus height, not QRect::right(), which is
// one less. E.g. (100, 110, 500, 300) stores 100, 110, 600 and 410.
void writeBounds(SettingsFile& profile, const QString& prefix, const QRect& bounds)
{
    profile.writeInteger("Quodlin", prefix + "Left", bounds.left());
    profile.writeInteger("Quodlin", prefix + "Top", bounds.top());
    profile.writeInteger("Quodlin", prefix + "Right", bounds.left() + bounds.width());
    profile.writeInteger("Quodlin", prefix + "Bottom", bounds.top() + bounds.height());
}

QRect readBounds(const SettingsFile& profile, const QString& prefix)
{
    // Missing keys read as -1, so a missing rectangle comes back as (-1, -1, 0, 0).
    const int left = profile.readInteger("Quodlin", prefix + "Left", -1);
    const int top = profile.readInteger("Quodlin", prefix + "Top", -1);
    // Width and height are Right minus Left and Bottom minus Top, the inverse of writeBounds.
    return {left, top, profile.readInteger("Quodlin", prefix + "Right", -1) - left,
            profile.readInteger("Quodlin", prefix + "Bottom", -1) - top};
}

} // namespace

void ChatE2ETest::chatWindowKeepsAPlacePerView_data()
{
    QTest::addColumn<int>("exitTab");
    QTest::addColumn<QString>("movedKeys");

    // Chat1 holds the place used in the terminal and other views, Chat2 the place used in the
    // boards view.
    QTest::newRow("moved in the terminal view: the Chat1 place changes")
        << int(TLists::TerminalTab) << "Chat1";
    QTest::newRow("moved in the boards view: the Chat2 place changes")
        << int(TLists::BoardsTab) << "Chat2";
}

void ChatE2ETest::chatWindowKeepsAPlacePerView()
{
    QFETCH(int, exitTab);
    QFETCH(QString, movedKeys);

    const QRect otherViews(100, 110, 500, 300);
    const QRect boardsView(320, 340, 480, 360);
    const QRect moved(60, 70, 450, 250);
    // Both places are written into the profile before the window starts.
    SettingsFile profile(m_session->filePath("Default.ini"));
    writeBounds(profile, "Chat1", otherViews);
    writeBounds(profile, "Chat2", boardsView);
    QVERIFY(m_session->startWindow());
    // The window starts in the terminal view at the Chat1 place and moves each time the tab
    // changes.
    QCOMPARE(mainChat()->geometry(), otherViews);
    mainWindow().tabSplitters->setCurrentIndex(TLists::BoardsTab);
    QCOMPARE(mainChat()->geometry(), boardsView);
    mainWindow().tabSplitters->setCurrentIndex(TLists::TerminalTab);
    QCOMPARE(mainChat()->geometry(), otherViews);

    mainWindow().tabSplitters->setCurrentIndex(exitTab);
    // Moving the window in the exit tab's view should change only that view's keys at exit.
    mainChat()->setGeometry(moved);
    mainWindow().exitProgram();
    QCOMPARE(readBounds(profile, "Chat1"), movedKeys == u"Chat1" ? moved : otherViews);
    QCOMPARE(readBounds(profile, "Chat2"), movedKeys == u"Chat2" ? moved : boardsView);

    // The next run puts the window where each view left it.
    m_session->closeWindow();
    // After a restart, each view still puts the window at its own place.
    QVERIFY(m_session->startWindow());
    mainWindow().tabSplitters->setCurrentIndex(TLists::TerminalTab);
    QCOMPARE(mainChat()->geometry(), movedKeys == u"Chat1" ? moved : otherViews);
    mainWindow().tabSplitters->setCurrentIndex(TLists::BoardsTab);
    QCOMPARE(mainChat()->geometry(), movedKeys == u"Chat2" ? moved : boardsView);
}

void ChatE2ETest::windowsMenuReachesEveryWindow_data()
{
    // chatShown shows the chat window first; filtered is shown, escaped or closed; chosen is the
    // menu caption to trigger.
    QTest::addColumn<bool>("chatShown");
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("chat and filtered window shown, the filtered one chosen")
        << true << "shown" << "Friends";
    QTest::newRow("a hidden chat window comes back") << false << "shown" << "Chat";
    QTest::newRow("a filtered window hidden with Escape comes back")
        << true << "escaped" << "Friends";
    QTest::newRow("a closed filtered window is left out") << true << "closed" << "Chat";
}

void ChatE2ETest::windowsMenuReachesEveryWindow()
{
    QFETCH(bool, chatShown);
    QFETCH(QString, filtered);
    QFETCH(QString, chosen);

    QVERIFY(m_session->startWindow());
    // In the boards view the chat window stays hidden unless Display Chat shows it.
    mainWindow().tabSplitters->setCurrentIndex(TLists::BoardsTab);
    if (chatShown)
        mainWindow().menus.mnuDisplayChat->trigger();
    TfrmChat* friends = mainWindow().chat().filtered().create(
        {"Friends", ChatFilter::fromText(" anna bob"), QRect(10, 20, 400, 200)});
    QVERIFY(friends);
    friends->show();
    if (filtered == u"escaped")
        friends->cmdClose->click();
    if (filtered == u"closed") {
        // The QPointer turns null once the widget is deleted, which is what the wait below
        // detects.
        const QPointer<TfrmChat> closing = friends;
        friends->close();
        // A closed window goes away once the event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(!closing, Patience);
    }
    // The main window is activated again so that the menu opens over it.
    mainWindow().activateWindow();

    QPushButton* button = mainWindow().btWindows;
    button->click();
    QMenu* menu = nullptr;
    // The menu is found as a child of the button once it is visible; the assignment inside the
    // condition keeps it for the lines below.
    QTRY_VERIFY_WITH_TIMEOUT((menu = button->findChild<QMenu*>()) && menu->isVisible(), Patience);
    QStringList captions;
    for (const QAction* item : menu->actions())
        captions << item->text();
    // The main window's own title is listed as well; on failure the captions are printed joined by
    // '|'.
    QVERIFY2(captions.contains(mainWindow().windowTitle()), qPrintable(captions.join('|')));
    QVERIFY(captions.contains("Chat"));
    QCOMPARE(captions.contains("Friends"), filtered != u"closed");
    // The board's chat pane shows in the Boards tab, but it is no window of its own.
    QVERIFY(!captions.contains(TfrmChat::BoardPaneCaption));

    // When chosen is not a caption, indexOf gives -1 and value() returns null, which the QVERIFY
    // catches.
    QAction* item = menu->actions().value(captions.indexOf(chosen));
    QVERIFY(item);
    // The menu is hidden before triggering, so the window brought forward can become active.
    menu->hide();
    item->trigger();
    // activeWindow may be null for a moment, so an empty title is compared until a window is
    // active.
    QTRY_COMPARE_WITH_TIMEOUT(
        QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString(),
        chosen, Patience);
}

void ChatE2ETest::tellInTheBackgroundShowsANotification()
{
    // Keeps only this test's notices from alice, in the order they arrived.
    const auto bodiesFromAlice = [this] {
        QStringList bodies;
        // Earlier tests' tells may still be on their way: only this test's count.
        const QStringList ours{"ping &lt;b&gt;", "are you back?", "last"};
        for (const NotificationReceiver::Notice& notice : m_notifications.received) {
            if (notice.summary == u"Tell from alice" && ours.contains(notice.body))
                bodies.append(notice.body);
        }
        return bodies;
    };
    loginAs("bob");
    QTRY_VERIFY_WITH_TIMEOUT(mainChatText().contains("Battle Mode On"), Patience);
    // The main chat is made active, so the main window is in the background when the tells arrive.
    mainWindow().chat().showMainChat();
    QVERIFY(QTest::qWaitForWindowActive(mainChat()));
    // What the user tells themself is no news.
    server().pushTo("bob", {"bob tells you: note to self", "alice tells you: ping <b>"});
    QTRY_COMPARE_WITH_TIMEOUT(bodiesFromAlice(), QStringList{"ping &lt;b&gt;"}, Patience);
    QCOMPARE(m_notifications.received.last().application, QStringLiteral("Tolvaris 2.0 Quarndell"));
    // No notice was raised for the user's tell to themself.
    for (const NotificationReceiver::Notice& notice : m_notifications.received)
        QVERIFY2(notice.body != u"note to self", qPrintable(notice.summary));

    // While the main window is active nothing is shown; notices arrive in order,
    // so the one after it proves that none came for it.
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    server().pushTo("bob", {"alice tells you: are you back?", "alice says: end of test"});
    QTRY_VERIFY_WITH_TIMEOUT(mainChat()->memOut->toPlainText().contains("end of test"), Patience);
    // The chat window is active again, so the next tell notifies. Since only "last" is added to
    // the list, "are you back?" never raised a notice.
    mainChat()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainChat()));
    server().pushTo("bob", {"alice tells you: last"});
    QTRY_COMPARE_WITH_TIMEOUT(bodiesFromAlice(), (QStringList{"ping &lt;b&gt;", "last"}), Patience);
}

void ChatE2ETest::newConnectionStartsWithAnEmptyMainChat()
{
    loginAs("bob");
    // The alice window is created before the disconnect so it holds the old session's tell.
    TfrmChat* alice = mainWindow().chat().filtered().create(
        ChatForms::formFromChoices({"Alice", {}, "alice", {}}));
    server().pushTo("bob", {"alice tells you: before the reconnect"});
    QTRY_VERIFY_WITH_TIMEOUT(mainChat()->memOut->toPlainText().contains("before the reconnect"),
                             Patience);
    mainWindow().menus.mnuDisconnect->trigger();
    // The Disconnect item turns disabled once the connection is down.
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().menus.mnuDisconnect->isEnabled(), Patience);

    // Only lines received after the reconnect starts are searched for the marker.
    const qsizetype before = server().receivedLines().size();
    // Reconnects the same window; the marker tell that login sends to bob shows when the new login
    // is done.
    m_session->connectAtStart();
    QTRY_VERIFY_WITH_TIMEOUT(
        server().receivedLines().mid(before).contains("tell bob" + LoggedInWindow::Marker),
        Patience);
    // The login's own marker tell may already be there; the old session's lines are not.
    QVERIFY(!mainChat()->memOut->toPlainText().contains("before the reconnect"));
    // The filtered window is the user's own record of that conversation.
    QVERIFY(alice->memOut->toPlainText().contains("before the reconnect"));
}

// QTEST_MAIN builds the application and runs each private slot. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ChatE2ETest)
#include "ChatE2ETest.moc"
