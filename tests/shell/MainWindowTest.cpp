/*
 * Runs TfrmMainChess end to end, each test in its own empty temporary program directory: init
 * creates that directory and makes it current, and cleanup restores the old current directory
 * before deleting it. Most tests first call skipProfileDialog and seed Default.ini through
 * settings(), and only then call startWindow, so the window reads those values while it sets up.
 * startWindow shows the window and waits for it only when setup succeeded, and returns null if the
 * window is never exposed. Modal dialogs are answered by answerNextModal callbacks registered
 * before the action that raises them. Values written at exitProgram are read back from the same
 * settings file.
 */
#include "chat/ui/TerminalMenu.h"
#include "chat/ui/TfrmChat.h"
#include "chat/ui/TerminalView.h"
#include "session/ui/CommandInput.h"
#include "settings/SettingsFile.h"
#include "shell/HelpWindow.h"
#include "shell/MainSession.h"
#include "shell/SplitterBar.h"
#include "shell/TfrmMainChess.h"
#include "support/ModalAnswer.h"
#include "widgets/HelpAddresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startToExitWritesTheSettings();
    void firstRunAcceptsTheProfileDialog();
    void cancelledProfileEndsWithoutWriting();
    void firstRunTabRow();
    void displayItemsSelectExistingTabsOnly();
    void separateBoardsKeepTheTerminalTab();
    void boardModeItemAndBoxNameThisProgram();
    void listTabShareHasAFloor();
    void serverTextShowsInTheTerminal();
    void enterEchoesTheCommand();
    void missingPresetsAreSilent();
    void unreadablePresetsAreReportedAndLoadingGoesOn();
    void scrollLockButtonAndMenuAgree();
    void scrollLockKeyFlipsTheLock_data();
    void scrollLockKeyFlipsTheLock();
    void typedCommandIsSentAsTyped_data();
    void typedCommandIsSentAsTyped();
    void hideToolBarHidesBothBars();
    void storedHiddenToolBarsStayHidden();
    void helpReportsWhatCouldNotBeOpened_data();
    void helpReportsWhatCouldNotBeOpened();
    void contentsShowsTheGuideInTheProgramsOwnWindow();
    void clearFromTheMenuEmptiesTheTerminal();
    void paneMenuOptionsOpensThePanesSettings_data();
    void paneMenuOptionsOpensThePanesSettings();
    void storedSettingsAreApplied();
    void storedBoundsFitTheScreen_data();
    void storedBoundsFitTheScreen();
    void aboutAndFeaturesWindows();
    void helpPanelShowsTheLongHint();

private:
    void skipProfileDialog();
    std::unique_ptr<TfrmMainChess> startWindow();
    // Ends in a slash so a file name can be appended directly, as the profile check compares
    // programDirectory() + "Default.ini" with the window's settings path.
    QString programDirectory() const { return m_dir->path() + u'/'; }
    // A new SettingsFile object on each call, over the Default profile's file in the temporary
    // directory.
    SettingsFile settings() const { return SettingsFile(m_dir->filePath("Default.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
};

void MainWindowTest::init()
{
    // A fresh directory per test, so settings, Commands.txt or trace.txt from one test never reach
    // the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_oldCurrent = QDir::currentPath();
    // Anything resolved against the current directory then also lands in the temporary directory.
    QDir::setCurrent(m_dir->path());
}

void MainWindowTest::cleanup()
{
    // Restored before the reset, so the directory is no longer current when it is removed.
    QDir::setCurrent(m_oldCurrent);
    m_dir.reset();
}

void MainWindowTest::skipProfileDialog()
{
    // Without this flag the profile dialog would come up modal at start and, with no answer
    // registered, never be closed.
    SharedSettingsFile(programDirectory()).writeBool("Profiles", "DoNotShow", true);
}

std::unique_ptr<TfrmMainChess> MainWindowTest::startWindow()
{
    auto window = std::make_unique<TfrmMainChess>(programDirectory());
    // A window that is not set up, as after a cancelled profile, is returned unshown so the test
    // can check that it stayed hidden.
    if (window->isSetUp()) {
        // Platforms other than xcb print this warning when the window is shown; it is declared as
        // expected so it is not reported.
        if (QGuiApplication::platformName() != u"xcb")
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
    }
    return window;
}

void MainWindowTest::startToExitWritesTheSettings()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window && window->isSetUp());
    // The spy is attached before exit so that it counts every programEnded, including any from the
    // later close.
    QSignalSpy ended(window.get(), &TfrmMainChess::programEnded);
    window->exitProgram();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!window->isVisible());

    const SettingsFile file = settings();
    // Each listed section must end up with at least one key after exit.
    for (const char* section : {"Quodlin", "AutoSave", "Sought", "Chat", "Boards", "Board0",
                                "Board3", "Board", "Font0", "Font12", "Lists", "MAINFRMTBLayout"})
        QVERIFY2(!file.sectionKeys(section).isEmpty(), section);
    // Exactly 32 keys, so a key added to or dropped from the Quodlin section changes this count.
    QCOMPARE(file.sectionKeys("Quodlin").size(), 32);
    // Nothing was stored before the run, so this is the value the window writes for its maximized
    // state when it starts with no saved bounds.
    QCOMPARE(file.readString("Quodlin", "Maximized", ""), QStringLiteral("1"));
    QCOMPARE(file.readString("Lists", "Label4", ""), QStringLiteral("&Games"));
    QVERIFY(QFile::exists(m_dir->filePath("Commands.txt")));
    QVERIFY(QFile::exists(m_dir->filePath("trace.txt")));

    // Closing again (the close box after exit) writes nothing twice and ends once.
    window->close();
    QCOMPARE(ended.count(), 1);
}

void MainWindowTest::firstRunAcceptsTheProfileDialog()
{
    QString caption;
    // Answers the profile dialog: it records the caption, checks that "Default" is the proposed
    // profile and accepts it.
    answerNextModal(this, [&caption](QWidget* modal) {
        caption = modal->windowTitle();
        QCOMPARE(modal->findChild<QComboBox*>("cmbProfile")->currentText(),
                 QStringLiteral("Default"));
        modal->findChild<QPushButton*>("OKBtn")->click();
    });
    auto window = startWindow();
    QVERIFY(window && window->isSetUp());
    QCOMPARE(caption, QStringLiteral("Tolvaris Profile Selection"));
    QCOMPARE(window->settingsFile().path(), programDirectory() + "Default.ini");
    const SettingsFile shared = SharedSettingsFile(programDirectory());
    // One profile, remembered as the last one, with DoNotShow written as "0" because the dialog
    // was accepted as it came up.
    QCOMPARE(shared.readString("Profiles", "Count", ""), QStringLiteral("1"));
    QCOMPARE(shared.readString("Profiles", "Last", ""), QStringLiteral("Default"));
    QCOMPARE(shared.readString("Profiles", "DoNotShow", ""), QStringLiteral("0"));
}

void MainWindowTest::cancelledProfileEndsWithoutWriting()
{
    // Cancelling the profile dialog must end the start before any window is shown.
    answerNextModal(this,
                    [](QWidget* modal) { modal->findChild<QPushButton*>("CancelBtn")->click(); });
    auto window = startWindow();
    QVERIFY(window && !window->isSetUp());
    QVERIFY(!window->isVisible());
    // Not even the shared settings file is written when the profile is cancelled.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void MainWindowTest::firstRunTabRow()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QStringList labels;
    for (int i = 0; i < window->tabSplitters->count(); ++i)
        labels.append(window->tabSplitters->tabText(i));
    // Fourteen tabs on a first run: Terminal, Boards and Sought, then eleven list tabs.
    QCOMPARE(labels, (QStringList{"&Terminal", "&Boards", "&Sought", "&Who", "&Games", "Notify",
                                  "Bug Who", "Commands", "Messages", "Pending", "History", "Vars",
                                  "Finger", "ZNotify"}));
    // The terminal tab is current, so the terminal shows and the list pane stays hidden.
    QVERIFY(window->memTerminal->isVisible());
    QVERIFY(!window->memOutPut->isVisible());
}

void MainWindowTest::displayItemsSelectExistingTabsOnly()
{
    skipProfileDialog();
    // With ListCount 1 the row has three tabs, so index 4 ("&Games") names no existing tab.
    settings().writeInteger("Lists", "ListCount", 1);
    auto window = startWindow();
    QVERIFY(window);
    QCOMPARE(window->tabSplitters->count(), 3);
    // Triggering the item for a tab that does not exist leaves the selection on the terminal.
    window->menus.mnuDisplayTab[4]->trigger(); // "&Games"
    QCOMPARE(window->selectedTab(), 0);
    window->menus.mnuDisplayTab[2]->trigger(); // "&Sought"
    QCOMPARE(window->selectedTab(), 2);
    // Selecting Sought shows both its panel and the splitter panel.
    QVERIFY(window->pnlSought->isVisible());
    QVERIFY(window->pnlSplitter->isVisible());
    // The Games item keeps its Ctrl+G shortcut even with no tab to select.
    QCOMPARE(window->menus.mnuDisplayTab[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

void MainWindowTest::separateBoardsKeepTheTerminalTab()
{
    skipProfileDialog();
    // The key is spelled as the settings file stores it.
    settings().writeBool("Quodlin", "BoardsSeperated", true);
    auto window = startWindow();
    QVERIFY(window);
    window->menus.mnuDisplayTab[1]->trigger(); // "&Boards"
    // The tab bar moves to Boards, yet the selected view stays the terminal and the board panel
    // stays hidden, because the boards live in their own windows.
    QCOMPARE(window->tabSplitters->currentIndex(), 1);
    QCOMPARE(window->selectedTab(), 0);
    QVERIFY(!window->pnlBoard->isVisible());
    QVERIFY(!window->pnlSplitter->isVisible());
    QVERIFY(window->menus.mnuBoardsSeparate->isChecked());
}

void MainWindowTest::boardModeItemAndBoxNameThisProgram()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QCOMPARE(window->menus.mnuBoardsSeparate->text(), QStringLiteral("Boards in Separate &Windows"));
    QString caption;
    QString text;
    // This context lives only as long as the test, unlike this, so the answer applies only to a
    // box raised while the test runs.
    QObject untilTheEnd;
    answerNextModal(&untilTheEnd, [&](QWidget* modal) {
        caption = modal->windowTitle();
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box ? box->text() : QString();
        // Cancel turns the change down; any other modal is closed so that the trigger returns.
        if (box)
            box->button(QMessageBox::Cancel)->click();
        else
            modal->close();
    });
    window->menus.mnuBoardsSeparate->trigger();
    QCOMPARE(caption, QStringLiteral("Separate Boards"));
    QCOMPARE(text, QStringLiteral("This setting will require exiting Tolvaris."));
}

void MainWindowTest::listTabShareHasAFloor()
{
    skipProfileDialog();
    // A stored share of 5 is below the floor. The splitter panel must start 10% of the way from
    // the tab row to the input, and 10 is written back on exit. For example, a tab row ending at
    // 40 and an input at 540 put the panel at 40 + int(500 * 0.1) = 90.
    settings().writeInteger("Lists", "Y3", 5);
    auto window = startWindow();
    QVERIFY(window);
    // Index 3 is "&Who", a list tab, so the list pane shows.
    window->tabSplitters->setCurrentIndex(3);
    QVERIFY(window->memOutPut->isVisible());
    const int inputTop = window->cmbInput->geometry().top();
    // QRect::bottom is the last row inside the rectangle, so the first free row is one below it.
    const int tabBottom = window->tabSplitters->geometry().bottom() + 1;
    QCOMPARE(window->pnlSplitter->geometry().top(), tabBottom + int((inputTop - tabBottom) * 0.1f));
    window->exitProgram();
    QCOMPARE(settings().readString("Lists", "Y3", ""), QStringLiteral("10"));
}

void MainWindowTest::serverTextShowsInTheTerminal()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QFile capture(QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics/h_chat.B.raw"));
    QVERIFY(capture.open(QIODevice::ReadOnly));
    // The part after the login, whose prompts would ask for a password.
    const QByteArray text = capture.readAll();
    // Fed from the first "fics% " prompt on, straight into the session's intake, without a network
    // connection.
    window->session().pipeline().chunkIntake(text.mid(text.indexOf("fics% ")));
    // Retried until the text appears or the timeout ends, since the terminal may not show the text
    // the moment it is taken in.
    QTRY_VERIFY(window->memTerminal->toPlainText().contains(
        "alice tells you: hi bob, this is a private tell"));

    const TerminalView& terminal = *window->memTerminal;
    int tell = 0;
    while (!terminal.lineText(tell).contains("alice tells you: hi bob"))
        ++tell;
    // A private tell is coloured red from its first character.
    QCOMPARE(terminal.formatAt({tell, 0}).foreground().color(), QColor(Qt::red));
}

void MainWindowTest::enterEchoesTheCommand()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    window->cmbInput->setEditText("who");
    // Return sends the command; the echo must be the last terminal line, appear only once and be
    // bold, and the input keeps the text selected so the next typing replaces it.
    QTest::keyClick(window->cmbInput, Qt::Key_Return);
    const TerminalView& terminal = *window->memTerminal;
    const int echo = terminal.lineCount() - 1;
    QCOMPARE(terminal.lineText(echo), QStringLiteral("who"));
    QVERIFY(terminal.lineText(echo - 1) != QStringLiteral("who")); // echoed once
    QVERIFY(terminal.formatAt({echo, 0}).fontWeight() >= QFont::Bold);
    QCOMPARE(window->cmbInput->currentText(), QStringLiteral("who"));
    QCOMPARE(window->cmbInput->lineEdit()->selectedText(), QStringLiteral("who"));
}

void MainWindowTest::missingPresetsAreSilent()
{
    skipProfileDialog();
    auto window = startWindow(); // a message box here would never be answered
    QVERIFY(window);
    // With no Commands.txt the input still offers 19 entries, the first being "+chan".
    QCOMPARE(window->cmbInput->count(), 19);
    QCOMPARE(window->cmbInput->itemText(0), QStringLiteral("+chan"));
}

void MainWindowTest::unreadablePresetsAreReportedAndLoadingGoesOn()
{
    skipProfileDialog();
    // A folder named Commands.txt exists but cannot be read as a file.
    QVERIFY(QDir(m_dir->path()).mkdir("Commands.txt"));
    SettingsFile file = settings();
    // Bounds stored next to it show that the rest of the settings still load after the error.
    file.writeBool("Quodlin", "Maximized", false);
    file.writeInteger("Quodlin", "Width", 700);
    file.writeInteger("Quodlin", "Height", 500);
    QString message;
    answerNextModal(this, [&message](QWidget* modal) {
        // Cast without a check: the only modal expected here is the error box, which is accepted
        // so the start can go on.
        message = static_cast<QMessageBox*>(modal)->text();
        static_cast<QMessageBox*>(modal)->accept();
    });
    auto window = startWindow();
    QVERIFY(window);
    QCOMPARE(message, QStringLiteral("Unable to read Commands.txt"));
    QCOMPARE(window->size(), QSize(700, 500));
    QVERIFY(!window->isMaximized());
}

void MainWindowTest::scrollLockButtonAndMenuAgree()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    // The toolbar button and the menu item share one state, changed from either side.
    window->spdScrollLock->click();
    QVERIFY(window->spdScrollLock->isChecked());
    QVERIFY(window->mnuTerminal->mnuScrollLock->isChecked());
    window->mnuTerminal->mnuScrollLock->trigger();
    QVERIFY(!window->spdScrollLock->isChecked());
}

void MainWindowTest::scrollLockKeyFlipsTheLock_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("in the command input") << "cmbInput";
    QTest::newRow("in the terminal") << "memTerminal";
    QTest::newRow("in the list pane") << "memOutPut";
}

void MainWindowTest::scrollLockKeyFlipsTheLock()
{
    QFETCH(QString, focused);
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QWidget* target = window->findChild<QWidget*>(focused);
    QVERIFY(target);
    // Typing in the combo box goes to its line edit, so the key is sent there.
    if (auto* input = qobject_cast<QComboBox*>(target))
        target = input->lineEdit();
    // Two presses: the first locks and the second unlocks, checked on both the button and the menu
    // item.
    QTest::keyClick(target, Qt::Key_ScrollLock);
    QVERIFY(window->spdScrollLock->isChecked());
    QVERIFY(window->mnuTerminal->mnuScrollLock->isChecked());
    QTest::keyClick(target, Qt::Key_ScrollLock);
    QVERIFY(!window->spdScrollLock->isChecked());
    QVERIFY(!window->mnuTerminal->mnuScrollLock->isChecked());
}

void MainWindowTest::typedCommandIsSentAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // Each row could be completed into a preset, either a longer one or the same letters in
    // another case; the command must still be sent exactly as typed.
    QTest::newRow("the start of a preset") << "who";
    QTest::newRow("a preset's first word") << "help";
    QTest::newRow("a preset in other letters") << "TELL";
}

void MainWindowTest::typedCommandIsSentAsTyped()
{
    QFETCH(QString, typed);
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    window->activateWindow();
    // Without an active window, focusWidget and the preset popup would not receive the keys.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->cmbInput->setFocus();
    // Each key goes where the application sends it: to the preset list once it is open.
    const auto target = [] {
        QWidget* list = QApplication::activePopupWidget();
        return list ? list : QApplication::focusWidget();
    };
    for (const QChar letter : typed)
        QTest::keyClick(target(), letter.toLatin1());
    QTest::keyClick(target(), Qt::Key_Return);
    // The last terminal line is the echo of what was sent.
    QCOMPARE(window->memTerminal->lineText(window->memTerminal->lineCount() - 1), typed);
    QCOMPARE(window->cmbInput->currentText(), typed);
}

void MainWindowTest::hideToolBarHidesBothBars()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QVERIFY(window->toolBars.TBToolbar1->isVisible());
    window->menus.mnuHideToolBar->trigger();
    QVERIFY(window->menus.mnuHideToolBar->isChecked());
    QVERIFY(window->toolBars.TBToolbar1->isHidden());
    QVERIFY(window->toolBars.TBToolbar2->isHidden());
    window->menus.mnuHideToolBar->trigger();
    QVERIFY(!window->menus.mnuHideToolBar->isChecked());
    QVERIFY(window->toolBars.TBToolbar1->isVisible());
    QVERIFY(window->toolBars.TBToolbar2->isVisible());
    // A third trigger hides the bars again, so "0" is what exit writes.
    window->menus.mnuHideToolBar->trigger();
    window->exitProgram();
    QCOMPARE(settings().readString("Quodlin", "ToolBar", ""), QStringLiteral("0"));
}

void MainWindowTest::storedHiddenToolBarsStayHidden()
{
    skipProfileDialog();
    // Stored as hidden, the bars must start hidden with the menu item already checked.
    settings().writeBool("Quodlin", "ToolBar", false);
    auto window = startWindow();
    QVERIFY(window);
    QVERIFY(window->menus.mnuHideToolBar->isChecked());
    QVERIFY(window->toolBars.TBToolbar1->isHidden());
    QVERIFY(window->toolBars.TBToolbar2->isHidden());
}

void MainWindowTest::helpReportsWhatCouldNotBeOpened_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("address");
    // Each row is the menu text of an item and the address that item must name when no browser
    // starts.
    QTest::newRow("web page") << "&Web Page" << HelpAddresses::ProjectHome;
    QTest::newRow("FICS server") << "&FICS Server" << HelpAddresses::FicsServer;
    QTest::newRow("ICC server") << "&ICC Server" << HelpAddresses::IccServer;
}

// The offscreen platform starts no browser, as a desktop without one.
void MainWindowTest::helpReportsWhatCouldNotBeOpened()
{
    QFETCH(QString, item);
    QFETCH(QString, address);
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QAction* action = nullptr;
    // The action is picked from the help items by its menu text.
    for (QAction* candidate : {window->menus.mnuContents, window->menus.mnuWebPage,
                               window->menus.mnuFicsServer, window->menus.mnuIccServer})
        if (candidate->text() == item)
            action = candidate;
    QVERIFY(action);
    QString message;
    answerNextModal(this, [&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        message = box ? box->text() : QString();
        modal->close();
    });
    action->trigger();
    QCOMPARE(message, "No web browser could be started to show " + address);
}

// The offscreen platform starts no browser: the guide must not need one.
void MainWindowTest::contentsShowsTheGuideInTheProgramsOwnWindow()
{
    // Skipped when no guide file lies beside the build, as there is nothing to show.
    if (HelpAddresses::userGuide(QCoreApplication::applicationDirPath()).isEmpty())
        QSKIP("the guide is not beside this build");
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QString boxText;
    QObject untilTheEnd; // answers only a box this test would raise
    answerNextModal(&untilTheEnd, [&boxText](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any modal is recorded, a non-box as "a modal window", so that the empty-text check below
        // fails and says what came up.
        boxText = box ? box->text() : QStringLiteral("a modal window");
        modal->close();
    });
    QCOMPARE(window->menus.mnuContents->shortcut(), QKeySequence(Qt::Key_F1));
    window->menus.mnuContents->trigger();
    auto* help = window->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->txtGuide->documentTitle(), QStringLiteral("Tolvaris user guide"));
    QVERIFY2(boxText.isEmpty(), qPrintable(boxText));
    // A second trigger must bring back the same help window, not create another.
    window->menus.mnuContents->trigger(); // one window, brought up again
    QCOMPARE(window->findChildren<HelpWindow*>().size(), 1);
}

void MainWindowTest::clearFromTheMenuEmptiesTheTerminal()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    window->memTerminal->appendLine("some text", TextKind::Normal);
    // The menu is opened for the list pane, yet Clear must empty the terminal; hiding the popup
    // afterwards closes it as a click would.
    window->mnuTerminal->popupFor(window->memOutPut, window->mapToGlobal(QPoint(10, 10)));
    window->mnuTerminal->mnuTerminalClear->trigger();
    window->mnuTerminal->hide();
    QCOMPARE(window->memTerminal->lineCount(), 0);
}

void MainWindowTest::paneMenuOptionsOpensThePanesSettings_data()
{
    QTest::addColumn<bool>("onListPane");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("on the terminal: the general options") << false << "Options";
    QTest::newRow("on the list pane: the lists") << true << "Edit Lists";
}

void MainWindowTest::paneMenuOptionsOpensThePanesSettings()
{
    QFETCH(bool, onListPane);
    QFETCH(QString, dialog);
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    TerminalPane* pane = onListPane ? static_cast<TerminalPane*>(window->memOutPut)
                                    : static_cast<TerminalPane*>(window->memTerminal);
    pane->setFocus();
    window->mnuTerminal->popupFor(pane, window->mapToGlobal(QPoint(10, 10)));
    // The Font item must be enabled on either pane before it is triggered.
    QVERIFY(window->mnuTerminal->mnuTerminalFont->isEnabled());
    QStringList opened;
    QObject answers;
    // The callback refers to itself, so it is held in a std::function declared before the lambda
    // is built; it registers again for each dialog, so opened must end up holding exactly one
    // title.
    const std::function<void(QWidget*)> record = [&](QWidget* modal) {
        opened << modal->windowTitle();
        // Ready for a second dialog, so that one opened after it is seen, not left waiting.
        answerNextModal(&answers, record);
        static_cast<QDialog*>(modal)->reject();
    };
    answerNextModal(&answers, record);
    window->mnuTerminal->hide();
    window->mnuTerminal->mnuTerminalFont->trigger();
    QCOMPARE(opened, QStringList{dialog});
    // Back to typing commands, as after Copy (the window's focus child: the
    // offscreen platform does not give the activation back after a dialog).
    QTRY_COMPARE(window->focusWidget(), static_cast<QWidget*>(window->cmbInput));
}

void MainWindowTest::storedSettingsAreApplied()
{
    skipProfileDialog();
    SettingsFile file = settings();
    file.writeBool("Quodlin", "ToolBar", false);
    file.writeBool("Quodlin", "Open", true);
    file.writeString("Font0", "Name", "DejaVu Sans Mono");
    file.writeInteger("Font0", "Size", 11);
    // White, which the list pane uses as its base colour and exit writes back as the decimal
    // 16777215.
    file.writeInteger("Quodlin", "BackColor", 0xFFFFFF);
    auto window = startWindow();
    QVERIFY(window);
    QVERIFY(window->menus.mnuHideToolBar->isChecked());
    // Open checks the toolbar button while the menu item stays unchecked.
    QVERIFY(window->toolBars.spdOpen->isChecked());
    QVERIFY(!window->menus.mnuOpen->isChecked());
    QCOMPARE(window->memTerminal->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(window->memTerminal->font().pointSize(), 11);
    QCOMPARE(window->memOutPut->palette().color(QPalette::Base), QColor(Qt::white));

    // The stored hidden bars are shown again, so exit must write "1".
    window->menus.mnuHideToolBar->trigger();
    window->exitProgram();
    QCOMPARE(settings().readString("Quodlin", "ToolBar", ""), QStringLiteral("1"));
    QCOMPARE(settings().readString("Quodlin", "Open", ""), QStringLiteral("1"));
    QCOMPARE(settings().readString("Font0", "Size", ""), QStringLiteral("11"));
    QCOMPARE(settings().readString("Quodlin", "BackColor", ""), QStringLiteral("16777215"));
}

void MainWindowTest::storedBoundsFitTheScreen_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("size");

    // Sizes far past any screen, the two ends of a 32-bit int, and a negative size; every row must
    // end with the windows on the screen.
    QTest::newRow("far beyond every screen") << "100000" << "100000" << "100000";
    QTest::newRow("the far ends of 32 bits") << "-2147483648" << "-2147483648" << "2147483647";
    QTest::newRow("negative sizes") << "50" << "50" << "-300";
}

// Window bounds from a damaged or hand-made settings file: the main window and the chat
// window come up on the screen, no larger than it, and only those bounds are stored.
void MainWindowTest::storedBoundsFitTheScreen()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QString, size);
    skipProfileDialog();
    SettingsFile file = settings();
    file.writeBool("Quodlin", "Maximized", false);
    file.writeString("Quodlin", "Left", left);
    file.writeString("Quodlin", "Top", top);
    file.writeString("Quodlin", "Width", size);
    file.writeString("Quodlin", "Height", size);
    // Both chat windows get the same left and top and the largest right and bottom, so their
    // widths and heights overflow.
    for (const QString chat : {QStringLiteral("Chat1"), QStringLiteral("Chat2")}) {
        file.writeString("Quodlin", chat + "Left", left);
        file.writeString("Quodlin", chat + "Top", top);
        file.writeString("Quodlin", chat + "Right", "2147483647");
        file.writeString("Quodlin", chat + "Bottom", "2147483647");
    }
    auto window = startWindow();
    QVERIFY(window);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The bounds are the client area's; the frame around it may push it by its width.
    const auto onScreen = [&screen](const QWidget& shown) {
        // Intersection rather than containment, as the frame may push the client area partly off
        // the screen.
        return screen.intersects(shown.geometry()) && shown.width() <= screen.width()
               && shown.height() <= screen.height();
    };
    QVERIFY2(onScreen(*window), "the main window is off the screen");
    TfrmChat* chat = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only the first top-level chat window is checked.
        if (auto* candidate = qobject_cast<TfrmChat*>(widget); candidate && !chat)
            chat = candidate;
    }
    QVERIFY(chat);
    QVERIFY2(onScreen(*chat), "the chat window is off the screen");

    window->exitProgram();
    // The stored size must fit the screen and be positive, whatever bounds the file held.
    QVERIFY(settings().readString("Quodlin", "Width", "").toInt() <= screen.width());
    QVERIFY(settings().readString("Quodlin", "Height", "").toInt() <= screen.height());
    QVERIFY(settings().readString("Quodlin", "Width", "").toInt() > 0);
}

void MainWindowTest::aboutAndFeaturesWindows()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    QString caption;
    QSize picture;
    // Records the About box's caption and the size of its label's picture, then closes it with its
    // own button.
    answerNextModal(this, [&](QWidget* modal) {
        caption = modal->windowTitle();
        const auto* label = modal->findChild<QLabel*>();
        picture = label ? label->pixmap().size() : QSize();
        modal->findChild<QPushButton*>("btnClose")->click();
    });
    window->menus.mnuAbout->trigger();
    QCOMPARE(caption, QStringLiteral("Tolvaris 2.0 Quarndell"));
    QCOMPARE(picture, QSize(561, 546));

    window->menus.mnuFeatures->trigger();
    // The Features dialog is not modal: it is found as a child by object name, and a second
    // trigger must not create another.
    auto* features = window->findChild<QDialog*>("frmWhatsMore");
    QVERIFY(features && features->isVisible());
    window->menus.mnuFeatures->trigger(); // shown once, brought to the front
    QCOMPARE(window->findChildren<QDialog*>("frmWhatsMore").size(), 1);
}

void MainWindowTest::helpPanelShowsTheLongHint()
{
    skipProfileDialog();
    auto window = startWindow();
    QVERIFY(window);
    // A synthetic enter event sent straight to the widget, so no mouse has to move; the help panel
    // shows the long hint with its leading space while the tooltip keeps the short one.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(window->toolBars.spdOpen, &enter);
    QCOMPARE(window->pnlHelp->text(), QStringLiteral(" Toggles availability for games."));
    QCOMPARE(window->toolBars.spdOpen->toolTip(), QStringLiteral("Open"));
    QApplication::sendEvent(window->tabSplitters, &enter);
    QCOMPARE(window->pnlHelp->text(), QStringLiteral(" Selects screen/list to display."));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
