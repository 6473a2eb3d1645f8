/*
 * Tests for the chat window, driven through its widgets, with checks on three things: the commands
 * it hands to a sink, the lines its output pane shows, and its caption. init builds the font lists
 * and a fresh window for each test, and routes every command into m_sent. Incoming lines enter
 * through takeLine and reach the pane in batches. Tests either wait for the pane's linesShown or
 * linesWaiting signal or force the batch with showPendingLines. Link clicks are routed through
 * QDesktopServices to the openUrl slot, which records them in m_opened.
 */
#include "chat/ui/TfrmChat.h"
#include "chat/CustomFontList.h"
#include "chat/KindFonts.h"
#include "chat/ui/ChatMenu.h"
#include "chat/ui/ChatPane.h"
#include "chat/ui/TerminalMenu.h"
#include "chat/ui/TerminalMenuStyle.h"
#include "chat/ui/TfrmEditTells.h"
#include "support/ModalAnswer.h"

#include "chat/ui/ChatInputBox.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QUrl>

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using MessageType = TfrmChat::MessageType;

namespace {

// Lines reach the pane at the next screen frame; a loaded machine may be slow.
constexpr int Patience = 20000;

// Counts the window's caption changes.
class CaptionCounter : public QObject
{
public:
    // Incremented by eventFilter once for each WindowTitleChange the watched window gets. Tests
    // compare it with 0 or 1 to count how often the caption was renewed.
    int changes = 0;

protected:
    // Only counts the event. It then returns the base filter's answer, so the window still handles
    // the title change itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            ++changes;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TfrmChatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tellIsSentAndEchoed();
    void newSpeakersJoinTheRecipientListInOrder();
    void tellWithoutRecipientKeepsTheText();
    void tabDecidesThePrefix_data();
    void tabDecidesThePrefix();
    void aliasLeavesTheTypedTextAlone();
    void hiddenWindowPopsUpOnATell();
    void boardsViewKeepsTheWindowHidden();
    void unreadLinesShowInTheCaption();
    void aPaneInsideABoardKeepsItsName();
    void paneKeepsAtMostAThousandLines();
    void burstOfLinesShowsInOneUpdate_data();
    void burstOfLinesShowsInOneUpdate();
    void paneFollowsTheNewestLineUnlessTextIsSelected();
    void inputBoxGrowsWithItsText_data();
    void inputBoxGrowsWithItsText();
    void pastedLineBreaksBecomeSpaces();
    void editMenuActsOnTheInputBox_data();
    void editMenuActsOnTheInputBox();
    void utf8TellShowsAsUtf8();
    void leftClickInThePaneOnlyOpensLinks_data();
    void leftClickInThePaneOnlyOpensLinks();
    void rightClickPicksTheWordAndOpensTheMenu();
    void rightClickOnAnAliasOpensItsEditor();
    void menuItemsAreMeasuredInTheirMenusLook_data();
    void menuItemsAreMeasuredInTheirMenusLook();
    void chatMenuMarksACheckedItemBeforeItsText();

public Q_SLOTS:
    // Registered by name as the URL handler for http, https and mailto during the link tests. A
    // link click then lands here and is recorded instead of opening a browser, so it must stay a
    // public slot.
    void openUrl(const QUrl& url) { m_opened.append(url.toString()); }

private:
    // Fills the recipient box and the input box, then presses Return in the input box, the same
    // way a user sends a line.
    void type(const QString& recipients, const QString& text);
    void showChat();
    // Both fields are recorded by the test sinks: m_sent holds each command in the order the
    // window sent it, and m_opened holds each opened URL as a string.
    QPoint panePoint(int column) const;

    std::unique_ptr<CustomFontList> m_customFonts;
    std::unique_ptr<KindFonts> m_fonts;
    std::unique_ptr<TfrmChat> m_chat;
    QStringList m_sent;
    QStringList m_opened;
};

// Qt Test calls this before every test function, so each test starts from a new window. The base
// caption "Chat" is what the caption tests compare against, with an unread count prefixed as in
// "(2) Chat".
void TfrmChatTest::init()
{
    m_customFonts = std::make_unique<CustomFontList>();
    m_fonts = std::make_unique<KindFonts>(*m_customFonts);
    m_chat = std::make_unique<TfrmChat>(*m_fonts, ChatFilter::everything());
    m_chat->setBaseCaption(QStringLiteral("Chat"));
    m_sent.clear();
    m_chat->setCommandSink([this](const QString& command) { m_sent.append(command); });
}

// Destroys the objects in reverse order of construction: the window goes before the fonts it was
// built from, and the fonts before the custom font list.
void TfrmChatTest::cleanup()
{
    m_chat.reset();
    m_fonts.reset();
    m_customFonts.reset();
}

void TfrmChatTest::type(const QString& recipients, const QString& text)
{
    m_chat->cmbTell->setEditText(recipients);
    m_chat->memIn->setText(text);
    QTest::keyClick(m_chat->memIn, Qt::Key_Return);
}

// The recipient typed as "bob" goes out as "BOB". The text, "^quit" included, is passed on as
// typed. With echo on, the text is in the pane right away, without waiting for a batch. The input
// box is emptied, and BOB joins both the routing recipients and the recipient list.
void TfrmChatTest::tellIsSentAndEchoed()
{
    m_chat->setEcho(true);
    m_chat->selectType(MessageType::Tell);
    type(QStringLiteral("bob"), QStringLiteral("hi there^quit"));
    QCOMPARE(m_sent, QStringList{"Tell BOB hi there^quit"});
    QVERIFY(m_chat->memOut->toPlainText().contains("hi there^quit"));
    QVERIFY(m_chat->memIn->text().isEmpty());
    QCOMPARE(m_chat->routing().recipients(), QStringList{"BOB"});
    QVERIFY(m_chat->cmbTell->findText("BOB") >= 0);
}

// Speakers arrive as ZED, ANNA, ZED, MIA, and the list ends as ANNA, MIA, ZED: sorted, with the
// repeated ZED kept once. The text half typed in the recipient box is left in place, shown in
// upper case.
void TfrmChatTest::newSpeakersJoinTheRecipientListInOrder()
{
    m_chat->selectType(MessageType::Tell);
    QTest::keyClicks(m_chat->cmbTell->lineEdit(), QStringLiteral("half typed"));
    for (const char* speaker : {"ZED", "ANNA", "ZED", "MIA"}) {
        const QByteArray line = QByteArray(speaker) + " tells you: hi";
        m_chat->takeLine(line, speaker, TextKind::Tell, "TELLS");
    }
    QStringList shown;
    for (int i = 0; i < m_chat->cmbTell->count(); ++i)
        shown << m_chat->cmbTell->itemText(i);
    QCOMPARE(shown, QStringList({"ANNA", "MIA", "ZED"}));
    QCOMPARE(m_chat->cmbTell->currentText(), QStringLiteral("HALF TYPED"));
}

// With no recipient nothing is sent, and the typed text stays for the user to finish.
void TfrmChatTest::tellWithoutRecipientKeepsTheText()
{
    m_chat->selectType(MessageType::Tell);
    type(QString(), QStringLiteral("to nobody"));
    QVERIFY(m_sent.isEmpty());
    QCOMPARE(m_chat->memIn->text(), QStringLiteral("to nobody"));
}

// Each type is passed as its int value, which doubles as the tab index. Message and Tell carry the
// recipient ANNA, Kibitz drops it, and Command sends the bare text.
void TfrmChatTest::tabDecidesThePrefix_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("recipientBoxShown");

    QTest::newRow("kibitz") << int(MessageType::Kibitz) << "Kibitz gg" << false;
    QTest::newRow("message") << int(MessageType::Message) << "Message ANNA gg" << true;
    QTest::newRow("tell") << int(MessageType::Tell) << "Tell ANNA gg" << true;
    QTest::newRow("command") << int(MessageType::Command) << "gg" << false;
}

void TfrmChatTest::tabDecidesThePrefix()
{
    QFETCH(int, type);
    QFETCH(QString, sent);
    QFETCH(bool, recipientBoxShown);

    // The tab index equals the MessageType value, so picking the tab picks the type and shows or
    // hides the recipient box.
    m_chat->tabType->setCurrentIndex(type);
    QCOMPARE(m_chat->cmbTell->isHidden(), !recipientBoxShown);
    // Written as this->type because the local variable fetched by QFETCH(int, type) hides the
    // helper function.
    this->type(QStringLiteral("anna"), QStringLiteral("gg"));
    QCOMPARE(m_sent, QStringList{sent});
}

// Alias slot 3 is named "greet" and holds "hello all". Clicking its button sends that text with
// the current Say prefix. The half-typed input is left untouched, and the name becomes the
// button's tooltip.
void TfrmChatTest::aliasLeavesTheTypedTextAlone()
{
    ChatAliases aliases;
    aliases.aliases[3] = {QStringLiteral("greet"), QStringLiteral("hello all")};
    m_chat->setAliases(aliases);
    m_chat->selectType(MessageType::Say);
    m_chat->memIn->setText(QStringLiteral("half typ"));
    m_chat->aliasButtons[3]->click();
    QCOMPARE(m_sent, QStringList{"Say hello all"});
    QCOMPARE(m_chat->memIn->text(), QStringLiteral("half typ"));
    QCOMPARE(m_chat->aliasButtons[3]->toolTip(), QStringLiteral("greet"));
}

// A tell to the hidden window shows it, switches to Tell and makes the speaker the recipient. The
// line itself lands at the pane's next batch, hence the wait.
void TfrmChatTest::hiddenWindowPopsUpOnATell()
{
    m_chat->setPopUpOnTells(true);
    m_chat->selectType(MessageType::Say);
    QVERIFY(m_chat->isHidden());
    m_chat->takeLine("alice tells you: are you there?", "ALICE", TextKind::Tell, "TELLS");
    QVERIFY(m_chat->isVisible());
    QCOMPARE(m_chat->messageType(), MessageType::Tell);
    QCOMPARE(m_chat->cmbTell->currentText(), QStringLiteral("ALICE"));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_chat->memOut->toPlainText().contains("alice tells you: are you there?"), Patience);
}

// In boards view the pop-up setting is ignored and the window stays hidden. The line waits, and
// the caption counts it as "(1) Chat". Showing the window puts the waiting line into the pane at
// once: it is checked straight after show(), with no wait.
void TfrmChatTest::boardsViewKeepsTheWindowHidden()
{
    m_chat->setPopUpOnTells(true);
    m_chat->setBoardsViewShown(true);
    m_chat->takeLine("alice tells you: hi", "ALICE", TextKind::Tell, "TELLS");
    QVERIFY(m_chat->isHidden());
    QSignalSpy waiting(m_chat->memOut, &BatchedPane::linesWaiting);
    QVERIFY(waiting.wait(Patience));
    QCOMPARE(m_chat->windowTitle(), QStringLiteral("(1) Chat"));
    m_chat->show();
    QVERIFY(m_chat->memOut->toPlainText().contains("alice tells you: hi"));
}

// Two unread lines give "(2) Chat". Once the window is shown and active, the count drops from the
// caption. This is polled because activation goes through the event loop.
void TfrmChatTest::unreadLinesShowInTheCaption()
{
    m_chat->takeLine("alice says: one", "ALICE", TextKind::Tell, "SAYS");
    m_chat->takeLine("alice says: two", "ALICE", TextKind::Tell, "SAYS");
    QTRY_COMPARE_WITH_TIMEOUT(m_chat->windowTitle(), QStringLiteral("(2) Chat"), Patience);
    m_chat->show();
    m_chat->activateWindow();
    QTRY_COMPARE(m_chat->windowTitle(), QStringLiteral("Chat"));
}

// A board's chat pane has no title bar: what arrives for it changes no caption (four
// boards' panes would otherwise renew theirs at every turn of a flood).
void TfrmChatTest::aPaneInsideABoardKeepsItsName()
{
    // Giving the window a parent makes it a child widget of a local board. The scope guard is
    // declared after the board, so it runs first and takes the window back before the board is
    // destroyed. Otherwise the board would delete a window that m_chat still owns.
    QWidget board;
    m_chat->setParent(&board);
    const auto giveBack = qScopeGuard([this] { m_chat->setParent(nullptr); });
    m_chat->setBaseCaption(TfrmChat::BoardPaneCaption);
    // Installed after the caption is set, so only title changes caused by the arriving lines are
    // counted, and the test expects none.
    CaptionCounter counter;
    m_chat->installEventFilter(&counter);
    QSignalSpy waiting(m_chat->memOut, &BatchedPane::linesWaiting);
    m_chat->takeLine("alice says: one", "ALICE", TextKind::Tell, "SAYS");
    m_chat->takeLine("alice says: two", "ALICE", TextKind::Tell, "SAYS");
    QVERIFY(waiting.wait(Patience));
    QCOMPARE(m_chat->windowTitle(), TfrmChat::BoardPaneCaption);
    QCOMPARE(counter.changes, 0);
}

void TfrmChatTest::paneKeepsAtMostAThousandLines()
{
    for (int i = 0; i < 1001; ++i)
        m_chat->takeLine(QByteArray("bob says: ") + QByteArray::number(i), "BOB", TextKind::Tell,
                         "SAYS");
    // Shows the batch at once instead of waiting for the next screen frame.
    m_chat->memOut->showPendingLines();
    QCOMPARE(m_chat->memOut->lineCount(), 1001);
    m_chat->takeLine("bob says: last", "BOB", TextKind::Tell, "SAYS");
    m_chat->memOut->showPendingLines();
    QCOMPARE(m_chat->memOut->lineCount(), 1002 - ChatPane::KeptFromLine);
    QVERIFY(m_chat->memOut->toPlainText().startsWith("bob says: 400"));
}

// Shown rows expect the plain caption. Hidden rows count every line, even past the cut: 2500 lines
// give "(2500) Chat" although the pane keeps fewer.
void TfrmChatTest::burstOfLinesShowsInOneUpdate_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");

    // A shown window is the active one here, so its caption counts nothing unread.
    QTest::newRow("a few lines") << 5 << "Chat" << true;
    QTest::newRow("a flood past the cut") << 2500 << "Chat" << true;
    QTest::newRow("a few lines, hidden") << 5 << "(5) Chat" << false;
    QTest::newRow("a flood past the cut, hidden") << 2500 << "(2500) Chat" << false;
}

// Until the event loop runs, neither the caption nor the pane has changed, which shows the lines
// are held back. However many lines arrive, the spy then sees exactly one update. The caption
// changes once for a hidden window and never for a shown one.
void TfrmChatTest::burstOfLinesShowsInOneUpdate()
{
    QFETCH(int, lines);
    QFETCH(QString, caption);
    QFETCH(bool, shown);

    if (shown)
        showChat();
    CaptionCounter counter;
    m_chat->installEventFilter(&counter);
    // A hidden pane lays out nothing: its lines wait until it is shown.
    QSignalSpy updates(m_chat->memOut,
                       shown ? &BatchedPane::linesShown : &BatchedPane::linesWaiting);
    for (int i = 0; i < lines; ++i)
        m_chat->takeLine(QByteArray("bob says: ") + QByteArray::number(i), "BOB", TextKind::Tell,
                         "SAYS");
    QCOMPARE(m_chat->windowTitle(), QStringLiteral("Chat"));
    QVERIFY(m_chat->memOut->toPlainText().isEmpty());

    QVERIFY(updates.wait(Patience));
    QCOMPARE(updates.count(), 1);
    QCOMPARE(counter.changes, shown ? 0 : 1);
    QCOMPARE(m_chat->windowTitle(), caption);
    // A hidden pane is still empty after linesWaiting; its lines are laid out only once the window
    // is shown.
    if (!shown) {
        QVERIFY(m_chat->memOut->toPlainText().isEmpty());
        showChat();
    }
    // The flood is cut as the chat pane cuts, and its newest line is kept.
    int expected = 0;
    // Mirrors the pane's cut. Each line adds one. Once the count already exceeds MaxLines, a new
    // line also drops KeptFromLine lines, so a count of MaxLines + 1 becomes MaxLines + 2 -
    // KeptFromLine.
    for (int i = 0; i < lines; ++i)
        expected =
            expected > ChatPane::MaxLines ? expected - ChatPane::KeptFromLine + 1 : expected + 1;
    QCOMPARE(m_chat->memOut->lineCount(), expected);
    // Each line in the pane's plain text ends with a newline, so the newest line is matched with
    // its trailing "\n".
    QVERIFY(
        m_chat->memOut->toPlainText().endsWith(QStringLiteral("bob says: %1\n").arg(lines - 1)));
    m_chat->removeEventFilter(&counter);
}

void TfrmChatTest::paneFollowsTheNewestLineUnlessTextIsSelected()
{
    showChat();
    m_chat->show();
    for (int i = 0; i < 100; ++i)
        m_chat->takeLine(QByteArray("bob says: ") + QByteArray::number(i), "BOB", TextKind::Tell,
                         "SAYS");
    m_chat->memOut->showPendingLines();
    QScrollBar* bar = m_chat->memOut->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    m_chat->memOut->select({0, 2}, {0, 5});
    bar->setValue(0);
    m_chat->takeLine("bob says: more", "BOB", TextKind::Tell, "SAYS");
    m_chat->memOut->showPendingLines();
    QCOMPARE(bar->value(), 0);
    QCOMPARE(m_chat->memOut->selectedText(), QStringLiteral("b s"));
}

void TfrmChatTest::showChat()
{
    // A fixed size gives the wrapping, scrolling and click-point checks a known width. Waiting for
    // exposure ensures the widgets have been laid out before they are measured.
    m_chat->resize(520, 300);
    m_chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_chat.get()));
}

QPoint TfrmChatTest::panePoint(int column) const
{
    // The centre of the character cell at that column on the pane's first line, moved 2 pixels
    // right.
    return m_chat->memOut->pointRect({0, column}).center() + QPoint(2, 0);
}

// The word count decides how much the box must grow. The height string picks which check the test
// applies.
void TfrmChatTest::inputBoxGrowsWithItsText_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("height");

    QTest::newRow("a few words keep one line") << 3 << "one line";
    QTest::newRow("a long message wraps and the box grows") << 40 << "taller";
    QTest::newRow("a flood of text stops below the top limit") << 900 << "at the limit";
}

// The box's bottom edge never moves, and the output pane always ends on the pixel above it, so the
// box grows upward at the pane's cost. A flood stops growing when the box's top reaches
// MinInputTop.
void TfrmChatTest::inputBoxGrowsWithItsText()
{
    QFETCH(int, words);
    QFETCH(QString, height);

    showChat();
    m_chat->selectType(MessageType::Say);
    const int oneLine = m_chat->memIn->height();
    const int bottom = m_chat->memIn->geometry().bottom();
    QVERIFY(oneLine >= TfrmChat::MinInputHeight);

    m_chat->memIn->setText(QStringLiteral("word ").repeated(words));
    QCOMPARE(m_chat->memIn->geometry().bottom(), bottom);
    QCOMPARE(m_chat->memOut->geometry().bottom() + 1, m_chat->memIn->y());
    if (height == u"one line") {
        QCOMPARE(m_chat->memIn->height(), oneLine);
    } else if (height == u"taller") {
        QVERIFY2(m_chat->memIn->height() > oneLine,
                 qPrintable(QString::number(m_chat->memIn->height())));
        QVERIFY(m_chat->memIn->y() > TfrmChat::MinInputTop);
    } else {
        QCOMPARE(m_chat->memIn->y(), TfrmChat::MinInputTop);
    }

    // Sending empties the box, which shrinks back to one line.
    QTest::keyClick(m_chat->memIn, Qt::Key_Return);
    QCOMPARE(m_chat->memIn->height(), oneLine);
    QCOMPARE(m_chat->memIn->geometry().bottom(), bottom);
}

// Pasting "first\r\nsecond\nthird" leaves a single block. The sent text "first  second third"
// shows that \r and \n each become one space, so \r\n gives two.
void TfrmChatTest::pastedLineBreaksBecomeSpaces()
{
    m_chat->selectType(MessageType::Say);
    QApplication::clipboard()->setText(QStringLiteral("first\r\nsecond\nthird"));
    m_chat->memIn->paste();
    QCOMPARE(m_chat->memIn->document()->blockCount(), 1);
    QTest::keyClick(m_chat->memIn, Qt::Key_Return);
    QCOMPARE(m_sent, QStringList{"Say first  second third"});
}

// Each row starts from "hello world" with "world" selected and "there" on the clipboard. The
// columns give the text, selection and clipboard expected after the item runs.
void TfrmChatTest::editMenuActsOnTheInputBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboard");

    QTest::newRow("cut") << "Cu&t"
                         << "hello "
                         << ""
                         << "world";
    QTest::newRow("copy") << "&Copy"
                          << "hello world"
                          << "world"
                          << "world";
    QTest::newRow("paste") << "&Paste"
                           << "hello there"
                           << ""
                           << "there";
    QTest::newRow("delete leaves the clipboard alone") << "&Delete"
                                                       << "hello "
                                                       << ""
                                                       << "there";
    QTest::newRow("select all") << "Select &All"
                                << "hello world"
                                << "hello world"
                                << "there";
}

void TfrmChatTest::editMenuActsOnTheInputBox()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);

    showChat();
    QApplication::clipboard()->setText(QStringLiteral("there"));
    m_chat->memIn->setText(QStringLiteral("hello world"));
    // Positions 6 to 11 select "world".
    QTextCursor cursor = m_chat->memIn->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    m_chat->memIn->setTextCursor(cursor);

    // A mouse-reason context menu event sent to the viewport, as a right click would deliver it.
    // The menu then opens asynchronously, hence the wait.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              m_chat->memIn->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_chat->memIn->viewport(), &request);
    QMenu* menu = m_chat->memIn->mnuStandardPop;
    QTRY_VERIFY(menu->isVisible());
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        // Items are matched by their exact text, & mnemonic included. The chosen item must be
        // enabled for the current selection and clipboard.
        if (action->text() == item)
            chosen = action;
    }
    QVERIFY2(chosen, qPrintable(item));
    QVERIFY(chosen->isEnabled());
    // The popup is closed first, and the action is then triggered directly rather than clicked.
    menu->hide();
    chosen->trigger();

    QCOMPARE(m_chat->memIn->text(), text);
    QCOMPARE(m_chat->memIn->textCursor().selectedText(), selected);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void TfrmChatTest::utf8TellShowsAsUtf8()
{
    showChat();
    // The bytes C3 A9 are the UTF-8 form of é. The pane must show é, not two Latin-1 characters.
    m_chat->takeLine("alice tells you: caf\xc3\xa9", "ALICE", TextKind::Tell, "TELLS");
    m_chat->memOut->showPendingLines();
    QCOMPARE(m_chat->memOut->lineText(0), QStringLiteral("alice tells you: caf\u00e9"));
}

void TfrmChatTest::leftClickInThePaneOnlyOpensLinks_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("opened");

    QTest::newRow("a handle is not picked") << QByteArray("alice tells you: hi there") << 2 << "";
    QTest::newRow("a web address opens")
        << QByteArray("alice tells you: see www.example.com now") << 24 << "http://www.example.com";
    QTest::newRow("an https address opens as written")
        << QByteArray("alice tells you: https://example.com/game/123") << 30
        << "https://example.com/game/123";
    QTest::newRow("a dash in the host belongs to the address")
        << QByteArray("alice tells you: try https://my-site.example.com/x") << 32
        << "https://my-site.example.com/x";
    QTest::newRow("an address the pane wraps opens whole from its second part")
        << QByteArray("alice tells you: https://example.com/" + QByteArray(120, 'a')) << 150
        << "https://example.com/" + QString(120, u'a');
}

void TfrmChatTest::leftClickInThePaneOnlyOpensLinks()
{
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    QFETCH(QString, opened);

    showChat();
    QStringList picked;
    m_chat->setPickSink([&picked](const QString& word) { picked.append(word); });
    m_chat->takeLine(line, "ALICE", TextKind::Tell, "TELLS");
    m_chat->memOut->showPendingLines();
    m_opened.clear();
    // Link schemes are routed to openUrl only for the click, and released afterwards so later
    // tests open nothing through this object.
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    QTest::mouseClick(m_chat->memOut->viewport(), Qt::LeftButton, {}, panePoint(column));
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);

    // A left click never picks a word or opens the chat menu; at most it opens a link.
    QCOMPARE(m_opened.value(0), opened);
    QVERIFY(picked.isEmpty());
    QVERIFY(m_chat->pickedWord().isEmpty());
    QVERIFY(!m_chat->mnuChat->isVisible());
}

// A right click at column 2 picks "alice". The word goes to the pick sink and is kept as the
// picked word, then the chat menu opens. The menu is closed at the end so no popup is left open.
void TfrmChatTest::rightClickPicksTheWordAndOpensTheMenu()
{
    showChat();
    QStringList picked;
    m_chat->setPickSink([&picked](const QString& word) { picked.append(word); });
    m_chat->takeLine("alice tells you: hi there", "ALICE", TextKind::Tell, "TELLS");
    m_chat->memOut->showPendingLines();
    QTest::mouseClick(m_chat->memOut->viewport(), Qt::RightButton, {}, panePoint(2));
    QCOMPARE(picked, QStringList{"alice"});
    QCOMPARE(m_chat->pickedWord(), QStringLiteral("alice"));
    QTRY_VERIFY(m_chat->mnuChat->isVisible());
    m_chat->mnuChat->hide();
}

void TfrmChatTest::rightClickOnAnAliasOpensItsEditor()
{
    showChat();
    int shown = -1;
    // Answers the next modal dialog. The cast skips anything that is not the alias editor. The
    // editor's current tab shows which alias it opened on; the test then names that alias and
    // accepts.
    answerNextModal(this, [&shown](QWidget* modal) {
        auto* editor = qobject_cast<TfrmEditTells*>(modal);
        if (!editor)
            return;
        shown = editor->tabAlias->currentIndex();
        editor->txtName->setText(QStringLiteral("greet"));
        editor->accept();
    });
    QToolButton* button = m_chat->aliasButtons[5];
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3),
                              button->mapToGlobal(QPoint(3, 3)));
    // A context menu request on alias button 5, as a right click would send. It must open the
    // editor for that alias, store the new name and tooltip, and send nothing.
    QApplication::sendEvent(button, &request);
    QCOMPARE(shown, 5);
    QCOMPARE(m_chat->aliases().aliases[5].name, QStringLiteral("greet"));
    QCOMPARE(button->toolTip(), QStringLiteral("greet"));
    QVERIFY(m_sent.isEmpty());
}

void TfrmChatTest::menuItemsAreMeasuredInTheirMenusLook_data()
{
    QTest::addColumn<bool>("chat");
    QTest::addColumn<int>("padding");

    // Expected width is the bold caption plus 16 pixels for the chat menu, and plus 4 + 14 + 8 =
    // 26 for the terminal menu. The mnemonic & is not measured.
    QTest::newRow("chat menu: bold caption plus 16 pixels") << true << 16;
    QTest::newRow("terminal menu keeps room for its check mark") << false << 4 + 14 + 8;
}

void TfrmChatTest::menuItemsAreMeasuredInTheirMenusLook()
{
    QFETCH(bool, chat);
    QFETCH(int, padding);

    TerminalMenu terminal;
    // The chat menu is cast to QMenu* so both branches of the conditional have the same type.
    QMenu* menu = chat ? static_cast<QMenu*>(m_chat->mnuChat) : &terminal;
    QStyleOptionMenuItem item;
    item.initFrom(menu);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = QStringLiteral("Stay &On Top");
    item.font = menu->font();
    QFont bold = item.font;
    bold.setBold(true);
    // Both menus are compared with the caption's bold width, although the option carries the
    // menu's ordinary font, so each style must measure menu text in bold.
    const QSize size =
        menu->style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(), nullptr);
    QCOMPARE(size.width(),
             QFontMetrics(bold).horizontalAdvance(QStringLiteral("Stay On Top")) + padding);
}

void TfrmChatTest::chatMenuMarksACheckedItemBeforeItsText()
{
    // Draws an "&Echo" item in black on a white 200 by 24 image. It returns, in order, each x that
    // has any pixel darker than mid-grey.
    const auto darkColumns = [this](bool checked) {
        QImage image(200, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionMenuItem item;
        item.initFrom(m_chat->mnuChat);
        item.palette.setColor(QPalette::Window, Qt::white);
        item.palette.setColor(QPalette::WindowText, Qt::black);
        item.state = QStyle::State_Enabled;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        item.checked = checked;
        item.text = QStringLiteral("&Echo");
        item.font = m_chat->mnuChat->font();
        item.rect = image.rect();
        {
            // The painter lives in its own block, so it finishes drawing before the pixels are
            // read.
            QPainter painter(&image);
            m_chat->mnuChat->style()->drawControl(QStyle::CE_MenuItem, &item, &painter, nullptr);
        }
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    columns.append(x);
                    break;
                }
            }
        }
        return columns;
    };
    const QList<int> plain = darkColumns(false);
    const QList<int> checked = darkColumns(true);
    QVERIFY(!plain.isEmpty());
    // Unchecked, the item's first dark column is at x of 10 or more. Checked, a mark appears in
    // columns 1 to 9, before the text.
    QVERIFY2(plain.first() >= 10, qPrintable(QString::number(plain.first())));
    QVERIFY(!checked.isEmpty());
    QVERIFY2(checked.first() >= 1 && checked.first() < 10,
             qPrintable(QString::number(checked.first())));
}

QTEST_MAIN(TfrmChatTest)
#include "TfrmChatTest.moc"
