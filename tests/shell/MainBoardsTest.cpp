// The board properties as the running client offers them: a real main window (offscreen)
// with boards opened by style 12 lines, its Settings menu and the boards' popup menus.
#include "shell/MainBoards.h"
#include "chat/ui/TfrmChat.h"
#include "games/BoardLook.h"
#include "games/BoardManager.h"
#include "games/BoardThemes.h"
#include "games/ui/BoardLookOnControl.h"
#include "games/ui/TChessBoard.h"
#include "games/ui/TfrmBoard.h"
#include "games/ui/TfrmBoardProperties.h"
#include "settings/SettingsFile.h"
#include "shell/MainChat.h"
#include "shell/MainMenus.h"
#include "shell/TfrmMainChess.h"
#include "support/ModalAnswer.h"
#include "support/Style12Lines.h"
#include "support/ui/LoggedInWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

class MainBoardsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openedFromTheMenuAndEveryBoardsPopup_data();
    void openedFromTheMenuAndEveryBoardsPopup();
    void cancelRestoresEveryBoard();
    void okStoresAndEveryBoardTakesIt();
    void severalBoardsChoiceWaitsForTheSecondBoard();
    void sayAndKibitzComposeOnEveryKindOfGame_data();
    void sayAndKibitzComposeOnEveryKindOfGame();
    void aSeparateWindowFitsTheOneBoardLook();

private:
    // Looks the board up again on each call, so it follows whichever window the session currently
    // has.
    TfrmBoard* board(int slot) const { return m_session->window().boards().boardWindow(slot); }
    // The look is read back from the board control itself, so checks see what the board shows.
    BoardLook lookOf(int slot) const { return BoardLookOnControl::lookOf(*board(slot)->chsBoard); }
    bool startWithTwoGames();
    // Opens the dialog from the Settings menu and lets `steps` work it before `finish`.
    bool runDialog(const std::function<void(TfrmBoardProperties&)>& steps, bool confirm);
    SettingsFile settings() const { return SettingsFile(m_session->filePath("Default.ini")); }

    std::unique_ptr<LoggedInWindow> m_session;
};

void MainBoardsTest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
}

void MainBoardsTest::cleanup()
{
    m_session.reset();
}

bool MainBoardsTest::startWithTwoGames()
{
    // Returns false instead of using QVERIFY, so the calling test's QVERIFY stops that test on
    // failure.
    if (!m_session->startWindow(QSize(1100, 800)))
        return false;
    BoardManager& manager = m_session->window().boards().manager();
    // Opening lines for two different games open two boards; LastIndex 1 means slots 0 and 1
    // exist.
    manager.style12Line(Style12Line::openingPly(1, 1).text());
    manager.style12Line(Style12Line::openingPly(1, 2).text());
    if (manager.LastIndex() != 1)
        return false;
    // Both boards are rendered before any check reads their looks.
    for (int slot = 0; slot < 2; ++slot)
        board(slot)->renderNow();
    return true;
}

bool MainBoardsTest::runDialog(const std::function<void(TfrmBoardProperties&)>& steps, bool confirm)
{
    // answered stays false unless the properties dialog itself appeared; any other modal window is
    // closed, and the run then reports false.
    bool answered = false;
    answerNextModal(this, [&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBoardProperties*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        steps(*dialog);
        answered = true;
        (confirm ? dialog->btnOK : dialog->btnCancel)->click();
    });
    // Triggering the Settings item opens the dialog modally, so the handler has to be set up
    // first.
    m_session->window().menus.mnuBoardProperties->trigger();
    return answered;
}

void MainBoardsTest::openedFromTheMenuAndEveryBoardsPopup_data()
{
    QTest::addColumn<int>("popupOf"); // -1: the Settings menu
    QTest::newRow("Settings > Boards") << -1;
    QTest::newRow("the first board's popup") << 0;
    QTest::newRow("the second board's popup") << 1;
}

void MainBoardsTest::openedFromTheMenuAndEveryBoardsPopup()
{
    QFETCH(int, popupOf);
    QVERIFY(startWithTwoGames());
    QAction* item = m_session->window().menus.mnuBoardProperties;
    // The Settings item carries an accelerator and the F12 shortcut.
    QCOMPARE(item->text(), QStringLiteral("&Boards"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F12));
    QVERIFY(item->isEnabled());
    if (popupOf >= 0) {
        item = nullptr;
        // The popup is searched by caption; if no action matches, item stays null and the test
        // stops.
        for (QAction* action : board(popupOf)->mnuBoard->actions()) {
            if (action->text() == u"&Properties")
                item = action;
        }
        QVERIFY(item);
    }
    bool severalBoardsMode = false;
    answerNextModal(this, [&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBoardProperties*>(modal);
        if (dialog) {
            // Two boards are open: the multiple-boards box is the one the board follows.
            dialog->chkMulti3dBoard->click();
            // The board is read while the dialog is still open, so this catches the preview.
            severalBoardsMode = board(0)->chsBoard->f3d();
            dialog->btnCancel->click();
        } else {
            modal->close();
        }
    });
    item->trigger();
    QVERIFY(severalBoardsMode);
    // After Cancel the first board is back to its flat look.
    QVERIFY(!board(0)->chsBoard->f3d());
}

void MainBoardsTest::cancelRestoresEveryBoard()
{
    QVERIFY(startWithTwoGames());
    const BoardLook first = lookOf(0);
    const BoardLook second = lookOf(1);
    BoardLook previewFirst;
    BoardLook previewSecond;
    // Every change is made in the dialog and the looks are recorded while it is open, then Cancel
    // is pressed.
    QVERIFY(runDialog(
        [&](TfrmBoardProperties& dialog) {
            dialog.themeButtons.at(3)->click();
            dialog.chkMulti3dBoard->click();
            dialog.spnPerspective->stepUp();
            dialog.spnSpeed->stepDown();
            dialog.cmbMultiPieceSet->setCurrentIndex(5);
            dialog.chkCoordinates->click();
            previewFirst = lookOf(0);
            previewSecond = lookOf(1);
        },
        false));
    // The first board's preview shows each change: one perspective step adds 0.05, and one speed
    // step subtracts 1.
    BoardLook expected = first;
    expected.colours = BoardThemes::all().at(3).colours;
    expected.threeD = true;
    expected.perspective = first.perspective + 0.05f;
    expected.moveSpeed = first.moveSpeed - 1;
    expected.pieceSet = 5;
    expected.coordinates = true;
    QCOMPARE(previewFirst, expected);
    // Only what all boards share (colours and pieces) shows on the second one at once.
    QCOMPARE(previewSecond.threeD, second.threeD);
    QCOMPARE(previewSecond.coordinates, second.coordinates);
    // Cancel puts both boards back to their looks from before the dialog.
    QCOMPARE(lookOf(0), first);
    QCOMPARE(lookOf(1), second);
    // Nothing is written to the Board section on Cancel.
    QVERIFY(settings().sectionKeys(QStringLiteral("Board")).isEmpty());
}

void MainBoardsTest::okStoresAndEveryBoardTakesIt()
{
    QVERIFY(startWithTwoGames());
    // Before the dialog, board 0 has a highlighted square and board 1 has premoves on; the dialog
    // turns both off.
    QVERIFY(board(0)->chsBoard->highlight()[0] != QPoint(-1, -1));
    QVERIFY(board(1)->hooks.premoveEnabled());
    QVERIFY(runDialog(
        [](TfrmBoardProperties& dialog) {
            dialog.themeButtons.at(2)->click();
            dialog.chkMulti3dBoard->click();
            dialog.chkMultiMoveList->click();
            dialog.chkCoordinates->click();
            dialog.chkHighlightLastMove->click();
            dialog.chkPremoves->click();
            dialog.chkManualPromotion->click();
        },
        true));
    // After OK both boards share the chosen look, and each loses its highlight and its premoves
    // and shows its move list.
    const BoardLook chosen = lookOf(0);
    QCOMPARE(chosen.colours, BoardThemes::all().at(2).colours);
    QVERIFY(chosen.threeD && chosen.coordinates);
    QCOMPARE(lookOf(1), chosen);
    for (int slot = 0; slot < 2; ++slot) {
        QCOMPARE(board(slot)->chsBoard->highlight()[0], QPoint(-1, -1));
        QVERIFY(!board(slot)->hooks.premoveEnabled());
        QVERIFY(board(slot)->lstMoves->isVisibleTo(board(slot)));
    }

    // On disk at once, not only when the program ends.
    const SettingsFile file = settings();
    const QString section = QStringLiteral("Board");
    // Each choice has its own key: the switches are stored as 1 or 0, and the light square colour
    // as the theme's integer.
    QCOMPARE(file.readInteger(section, QStringLiteral("WSColor"), 0),
             BoardThemes::all().at(2).colours[BoardLook::LightSquares]);
    QCOMPARE(file.readString(section, QStringLiteral("Board3D1"), {}), QStringLiteral("1"));
    QCOMPARE(file.readString(section, QStringLiteral("ShowMoveList1"), {}), QStringLiteral("1"));
    QCOMPARE(file.readString(section, QStringLiteral("ShowCoordinates"), {}), QStringLiteral("1"));
    QCOMPARE(file.readString(section, QStringLiteral("HighlightLastMove"), {}),
             QStringLiteral("0"));
    QCOMPARE(file.readString(section, QStringLiteral("Premoves"), {}), QStringLiteral("0"));
    // Manual promotion is stored in a section other than Board.
    QCOMPARE(file.readString(QStringLiteral("Quodlin"), QStringLiteral("ManualPromotion"), {}),
             QStringLiteral("1"));

    // A new run starts with the chosen look.
    m_session->closeWindow();
    // Reopening reads the file again, so the new board shows the saved colours and coordinates and
    // no last-move highlight.
    QVERIFY(m_session->startWindow(QSize(1100, 800)));
    QCOMPARE(lookOf(0).colours, BoardThemes::all().at(2).colours);
    QVERIFY(lookOf(0).coordinates);
    QVERIFY(!board(0)->hooks.highlightLastMove());
}

void MainBoardsTest::severalBoardsChoiceWaitsForTheSecondBoard()
{
    QVERIFY(m_session->startWindow(QSize(1100, 800)));
    BoardManager& manager = m_session->window().boards().manager();
    manager.style12Line(Style12Line::openingPly(1, 1).text());
    QCOMPARE(manager.LastIndex(), 0);
    // With only one board, the several-boards choices must not change it, either before or after
    // OK.
    const BoardLook single = lookOf(0);
    BoardLook shown;
    QVERIFY(runDialog(
        [&](TfrmBoardProperties& dialog) {
            dialog.cmbMultiPieceSet->setCurrentIndex(5);
            dialog.chkMulti3dBoard->click();
            shown = lookOf(0);
        },
        true));
    QCOMPARE(shown, single);
    QCOMPARE(lookOf(0), single);

    // A second game opens a second board, and both now take the piece set and 3D look chosen
    // earlier.
    manager.style12Line(Style12Line::openingPly(1, 2).text());
    QCOMPARE(manager.LastIndex(), 1);
    for (int slot = 0; slot < 2; ++slot) {
        QCOMPARE(lookOf(slot).pieceSet, 5);
        QVERIFY(lookOf(slot).threeD);
    }
}

void MainBoardsTest::sayAndKibitzComposeOnEveryKindOfGame_data()
{
    // relation is passed to openingPly; the rows name 1 and -1 playing, 2 examining and 0
    // observing.
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("item"); // in the Game menu
    QTest::addColumn<int>("type");
    const int say = int(TfrmChat::MessageType::Say);
    const int kibitz = int(TfrmChat::MessageType::Kibitz);
    QTest::newRow("say while playing") << 1 << 0 << say;
    QTest::newRow("kibitz while playing") << -1 << 1 << kibitz;
    QTest::newRow("say while examining") << 2 << 0 << say;
    QTest::newRow("kibitz while examining") << 2 << 1 << kibitz;
    QTest::newRow("say while observing") << 0 << 0 << say;
    QTest::newRow("kibitz while observing") << 0 << 1 << kibitz;
}

void MainBoardsTest::sayAndKibitzComposeOnEveryKindOfGame()
{
    QFETCH(int, relation);
    QFETCH(int, item);
    QVERIFY(m_session->startWindow(QSize(1100, 800)));
    TfrmMainChess& window = m_session->window();
    // One board is opened with that relation before the Game menu is used.
    window.boards().manager().style12Line(Style12Line::openingPly(1, 1, relation).text());
    QAction* action = window.menus.mnuGame[std::size_t(item)];
    // The first Game item is Ctrl+Y and the second is Ctrl+K.
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | (item == 0 ? Qt::Key_Y : Qt::Key_K)));
    QVERIFY(action->isEnabled());
    TfrmChat* chat = window.chat().frmChat();
    // The chat is hidden first, so its being visible afterwards shows the action opened it.
    chat->hide();
    action->trigger();
    QVERIFY(chat->isVisible());
    // QTEST compares against the row's type column directly.
    QTEST(int(chat->messageType()), "type");
}

// Separate windows: when the second board closes, the first takes the one-board look
// (move list shown); its window widens by the list, so the board keeps its size.
void MainBoardsTest::aSeparateWindowFitsTheOneBoardLook()
{
    // The separated-boards setting is written before the window starts, so boards open as their
    // own windows.
    settings().writeBool("Quodlin", "BoardsSeperated", true);
    QVERIFY(m_session->startWindow(QSize(900, 700)));
    BoardManager& manager = m_session->window().boards().manager();
    manager.style12Line(Style12Line::openingPly(1, 1).text());
    manager.style12Line(Style12Line::openingPly(1, 2).text());
    QCOMPARE(manager.LastIndex(), 1);
    TfrmBoard* first = board(0);
    QVERIFY(first->isWindow());
    // Sizes are read only once the window is on screen, when they are real.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // With two boards open, the move list is hidden.
    QVERIFY(!first->lstMoves->isVisible());
    // The user narrows it, leaving room on the screen for the list.
    const QSize shownFirst = first->chsBoard->size();
    first->resize(first->width() - 200, first->height());
    // The board shrinks by the same 200 pixels once layout catches up.
    QTRY_COMPARE(first->chsBoard->width(), shownFirst.width() - 200);
    const QSize boardBefore = first->chsBoard->size();
    const int widthBefore = first->width();

    // Closing the second board brings the move list back, and the window must grow by at least the
    // move panel's width so the board itself keeps its size.
    manager.CloseBoard(1);
    QCOMPARE(manager.LastIndex(), 0);
    QVERIFY(first->lstMoves->isVisible());
    QTRY_COMPARE(first->chsBoard->size(), boardBefore);
    QVERIFY(first->width() >= widthBefore + first->panMoves->width());

    // The way back: a second board again hides the list, and the window gives its room up.
    manager.style12Line(Style12Line::openingPly(1, 3).text());
    // A third game opens a second board again, in slot 1.
    QCOMPARE(manager.LastIndex(), 1);
    QVERIFY(!first->lstMoves->isVisible());
    QTRY_COMPARE(first->chsBoard->size(), boardBefore);
    // The window returns to exactly its width from before the list was shown.
    QCOMPARE(first->width(), widthBefore);
}

QTEST_MAIN(MainBoardsTest)
#include "MainBoardsTest.moc"
