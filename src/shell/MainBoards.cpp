/*
 * Serves the board manager as its BoardHost: the manager decides when boards open, close and
 * rearrange, and calls back here to create board windows, lay them out docked in the board panel
 * or as separate windows, and switch the game bar and Game menu to the active game's kind. Each
 * board window gets hooks that forward its commands, dialogs and layout storage to the session,
 * the chat router and the settings file. Docked or separate is read from the settings record and
 * stays fixed for the run. The record is read when boards are created, and storeBounds writes it
 * back before saving.
 */
#include "shell/MainBoards.h"

#include "shell/MainGameFiles.h"

#include "chat/ui/TfrmChat.h"
#include "chat/ui/TfrmMessage.h"
#include "games/BoardGame.h"
#include "games/BoardLook.h"
#include "games/BoardProperties.h"
#include "games/DockedBoardLayout.h"
#include "games/GameButtons.h"
#include "games/ui/BoardLookOnControl.h"
#include "games/ui/GameButtonPanel.h"
#include "games/ui/TChessBoard.h"
#include "games/ui/TfrmBoard.h"
#include "games/ui/TfrmBoardProperties.h"
#include "games/ui/TfrmDropPiece.h"
#include "session/CommandSender.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsWriteError.h"
#include "shell/MainChat.h"
#include "shell/MainSounds.h"
#include "shell/TfrmMainChess.h"
#include "widgets/ScreenAreas.h"

#include <QAction>
#include <QEvent>
#include <QMessageBox>
#include <QToolButton>

namespace {

// Game menu items by their place in the menu, and which kinds of game enable them.
struct MenuRule
{
    // Position in the Game menu's action array, not the action's tag.
    int index;
    bool playing;
    bool examining;
    bool observing;
};
// Read by showGamePanels: for the panel shown, the matching flag enables or disables the item at
// index. For example, examining disables Whisper, Draw, Resign and Pause and enables Fast Forward.
constexpr MenuRule GameMenuRules[] = {
    {0, true, true, true},    // "Sa&y"
    {1, true, true, true},    // "&Kibitz"
    {2, true, false, true},   // "&Whisper"
    {3, true, false, false},  // "&Draw"
    {4, true, false, false},  // "&Resign"
    {5, true, true, true},    // "Abort/&Close"
    {6, true, true, true},    // "Auto&flag"
    {7, true, true, true},    // "&Back"
    {8, true, true, true},    // "R&evert"
    {9, true, true, true},    // "&Forward"
    {10, false, true, false}, // "F&ast Forward"
    {11, true, false, false}, // "&Pause"
    {12, true, true, true},   // "&Reverse"
    {13, true, true, true},   // "&Observers"
    {14, true, true, true},   // "Pro&motion"
};
// Settings section holding the separate board windows' layout values, read and written through the
// board hooks.
const QString LayoutSection = QStringLiteral("BoardX");

// Menu positions whose data, the tag handed to gameButton, changes with the game kind.
constexpr int AbortItem = 5;
constexpr int BackItem = 7;

// Index into m_gameBar; anything that is not Playing or Examining maps to the observing bar.
int panelIndex(ButtonPanel panel)
{
    return panel == ButtonPanel::Playing ? 0 : panel == ButtonPanel::Examining ? 1 : 2;
}

} // namespace

MainBoards::MainBoards(TfrmMainChess& window, CommandSender& commands, SoundSink& sounds,
                       ChatSink& chat)
    : m_window(window), m_commands(commands), m_sounds(sounds),
      m_manager(*this, commands, sounds, chat), m_notice(new TfrmMessage(&window))
{
    // Keeps the record, the manager's options and the notice in step when the choice is changed on
    // the notice itself.
    connect(m_notice, &TfrmMessage::hideGameMessagesChosen, this, [this](bool hide) {
        m_window.m_record.hideGameMessages = hide;
        setHideGameMessages(hide);
    });
    const ButtonPanel kinds[3] = {ButtonPanel::Playing, ButtonPanel::Examining,
                                  ButtonPanel::Observing};
    // One bar per game kind, all parented to the board panel and hidden; arrangeDocked shows the
    // one matching m_panel.
    for (int i = 0; i < 3; ++i) {
        m_gameBar[i] = new GameButtonPanel(kinds[i], Qt::Horizontal, window.pnlBoard);
        m_gameBar[i]->hide();
        connect(m_gameBar[i], &GameButtonPanel::tagClicked, this, &MainBoards::gameButton);
    }
    // Resizing the board panel lays out the docked boards again through eventFilter.
    window.pnlBoard->installEventFilter(this);
    wireMenus();
}

MainBoards::~MainBoards()
{
    // Docked boards go with the board panel; separate windows have no parent.
    for (int slot = 0; slot < BoardManager::SlotCount; ++slot) {
        // Each pane is detached from the chat router before any board goes away.
        m_window.chat().setBoardPane(slot, nullptr);
        TfrmBoard* board = boardWindow(slot);
        if (board && !board->parent())
            delete board;
    }
}

TfrmBoard* MainBoards::boardWindow(int slot) const
{
    // createBoard makes every board as a TfrmBoard, which this cast relies on.
    return static_cast<TfrmBoard*>(m_manager.board(slot));
}

bool MainBoards::separate() const
{
    return m_window.m_record.boardsSeperated;
}

void MainBoards::wireMenus()
{
    MainMenus& menus = m_window.menus;
    for (QAction* item : menus.mnuGame) {
        // Each item sends its data as the tag, so showGamePanels can retarget an item by changing
        // its data.
        connect(item, &QAction::triggered, this, [this, item] { gameButton(item->data().toInt()); });
    }
    for (QAction* item : {menus.mnuAccept, menus.mnuDecline, menus.mnuBoardProperties})
        item->setEnabled(true);
    connect(menus.mnuBoardProperties, &QAction::triggered, this, &MainBoards::BoardSettingsDialog);
    connect(menus.mnuAccept, &QAction::triggered, this,
            [this] { m_commands.sendCommand(QStringLiteral("Accept")); });
    connect(menus.mnuDecline, &QAction::triggered, this,
            [this] { m_commands.sendCommand(QStringLiteral("Decline")); });
    connect(m_window.toolBars.spdAccept, &QToolButton::clicked, this,
            [this] { m_commands.sendCommand(QStringLiteral("Accept")); });
    connect(m_window.toolBars.spdDecline, &QToolButton::clicked, this,
            [this] { m_commands.sendCommand(QStringLiteral("Decline")); });
    m_window.toolBars.spdAccept->setEnabled(true);
    m_window.toolBars.spdDecline->setEnabled(true);
    menus.mnuBoardsSeparate->setEnabled(true);
    connect(menus.mnuBoardsSeparate, &QAction::triggered, this, &MainBoards::askToSwitchBoardMode);
}

void MainBoards::askToSwitchBoardMode()
{
    // The check mark shows the mode in use until the program ends.
    m_window.menus.mnuBoardsSeparate->setChecked(separate());
    // Cancel leaves both the mode and the check mark as they were.
    const auto answer = QMessageBox::question(&m_window, QStringLiteral("Separate Boards"),
                                              QStringLiteral("This setting will require exiting Tolvaris."),
                                              QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok)
        m_window.exitSwitchingBoardMode();
}

void MainBoards::start()
{
    const MainSettingsRecord& record = m_window.m_record;
    BoardManager::Options& options = m_manager.options();
    // The options are set before the manager starts, so the first board it creates already uses
    // them.
    options.gameBar = record.gameBar;
    setHideGameMessages(record.hideGameMessages);
    options.manualPromotion = record.manualPromotion;
    applySoundSwitches();
    m_manager.start();
}

void MainBoards::applySoundSwitches()
{
    m_manager.options().soundsOnFirstBoardOnly = m_window.sounds().settings().firstOnly;
}

void MainBoards::setHideGameMessages(bool hide)
{
    m_manager.options().hideGameMessages = hide;
    m_notice->setHideGameMessages(hide);
}

void MainBoards::registerChatPanes()
{
    MainChat& chat = m_window.chat();
    // Every slot is set, empty ones to null, so no pane stays registered for a slot its board has
    // left.
    for (int slot = 0; slot < BoardManager::SlotCount; ++slot) {
        TfrmBoard* board = boardWindow(slot);
        chat.setBoardPane(slot, board ? static_cast<TfrmChat*>(board->chatPane()) : nullptr);
    }
}

void MainBoards::applyBoardSettings(TfrmBoard* board, bool severalBoards) const
{
    const MainSettingsRecord& record = m_window.m_record;
    // severalBoards picks the single- or multi-board look and move-list choice from the record.
    BoardLookOnControl::applyLook(*board->chsBoard, BoardLook::fromRecord(record, severalBoards));
    board->SetMoveListShown(severalBoards ? record.showMoveListMulti : record.showMoveListSingle);
}

void MainBoards::BoardSettingsDialog()
{
    // Without a first board there is no look to edit.
    TfrmBoard* first = boardWindow(0);
    if (!first)
        return;
    MainSettingsRecord& record = m_window.m_record;
    // LastIndex is the highest used slot, so a value above 0 means two or more boards.
    const bool several = m_manager.LastIndex() > 0;
    BoardProperties choice(record, several, BoardLookOnControl::lookOf(*first->chsBoard));
    TfrmBoardProperties dialog(choice, *first->chsBoard, &m_window);
    if (dialog.Execute()) {
        choice.store(record);
        m_manager.options().manualPromotion = record.manualPromotion;
        first->SetMoveListShown(choice.moveListShown());
        // A write failure is reported, but the choice stays in effect for the run.
        try {
            record.saveBoardProperties(m_window.m_settingsFile);
        } catch (const SettingsWriteError& error) {
            m_window.reportWriteFailure(error);
        }
        // The first board already has the new look; the others take it from the record.
        PropagateSettings();
        return;
    }
    // The colours and the piece set are shared by every board, so all of them show the
    // restored look again.
    PropagateSettings();
}

void MainBoards::PropagateSettings()
{
    const bool several = m_manager.LastIndex() > 0;
    // Slot 0 is skipped for applyBoardSettings because the dialog edits that board directly; every
    // board, slot 0 included, is drawn again.
    for (int slot = 0; slot <= m_manager.LastIndex(); ++slot) {
        TfrmBoard* board = boardWindow(slot);
        if (!board)
            continue;
        if (slot > 0)
            applyBoardSettings(board, several);
        board->lookChanged();
    }
}

ManagedBoard* MainBoards::createBoard(int slot)
{
    // Separate boards are top-level windows with no parent, which is why the destructor deletes
    // them itself.
    auto* board = new TfrmBoard(m_sounds, separate() ? nullptr : m_window.pnlBoard);
    board->setDocked(!separate());
    // The first window takes the stored choice, the others copy the first one's.
    const TfrmBoard* first = boardWindow(0);
    // Slot 0, or any slot while no first board exists, takes record.boardsStayOnTop; slot 2 with a
    // first board copies that board's current state.
    board->SetStayOnTop(first && slot > 0 ? first->stayOnTop() : m_window.m_record.boardsStayOnTop);
    board->setMoveLimit(m_window.m_record.maxPlies);
    // Later slots start with the multi-board look; the first board is switched by
    // boardCountChanged when the count crosses one.
    applyBoardSettings(board, slot > 0);
    BoardHooks& hooks = board->hooks;
    // These hooks capture this and the board; destroyBoard replaces them before the board is
    // deleted.
    hooks.sendCommand = [this](const QString& text) { m_commands.sendCommand(text); };
    hooks.activateMe = [this, board] { m_manager.activateBoard(board); };
    hooks.closeOrAbort = [this, board] { m_manager.closeOrAbortBoard(board); };
    hooks.promotionRequest = [this] { promotionRequested(); };
    hooks.refreshRequest = [this] { m_manager.refreshBoards(); };
    hooks.helloText = [this] { return m_window.m_record.hello; };
    hooks.goodGameText = [this] { return m_window.m_record.goodGame; };
    hooks.premoveEnabled = [this] { return m_window.m_record.premoves; };
    hooks.highlightLastMove = [this] { return m_window.m_record.highlightLastMove; };
    hooks.boardSettings = [this] { BoardSettingsDialog(); };
    hooks.icc = [this] { return m_manager.options().icc; };
    MainChat& chat = m_window.chat();
    TfrmChat* pane = chat.createBoardPane(board->pnlCmds);
    board->setChatPane(pane);
    // The pane is captured so a board's chat buttons compose into its own pane.
    hooks.otherButton = [&chat, pane](int tag) { chat.composeFromBoard(tag, pane); };
    // Layout storage and bounds tracking exist only for separate windows; docked boards are placed
    // by arrangeDocked.
    if (separate()) {
        hooks.readLayout = [this](const QString& key, const QString& byDefault) {
            try {
                // On a failure the error is reported and the default is returned in place of a
                // stored value.
                return ReadValueOrSeed(m_window.m_settingsFile, LayoutSection, key, true,
                                       byDefault);
            } catch (const SettingsWriteError& error) {
                m_window.reportWriteFailure(error);
                return byDefault;
            }
        };
        hooks.writeLayout = [this](const QString& key, const QString& value) {
            try {
                WriteValueNow(m_window.m_settingsFile, LayoutSection, key, value);
            } catch (const SettingsWriteError& error) {
                m_window.reportWriteFailure(error);
            }
        };
        // QRect right() and bottom() are inclusive, so 1 is added: a window at left 10 with width
        // 200 has right() 209 and is stored with right 210, which showSeparate turns back into
        // width 200.
        hooks.boundsChanged = [this, board](const QRect& bounds) {
            const int at = m_manager.slotOf(board);
            // A negative slot means the manager no longer holds the board, and nothing is stored.
            if (at >= 0)
                m_window.m_record.separateBoards[at] = {bounds.left(), bounds.top(),
                                                        bounds.right() + 1, bounds.bottom() + 1};
        };
    }
    return board;
}

void MainBoards::destroyBoard(ManagedBoard* board)
{
    auto* window = static_cast<TfrmBoard*>(board);
    // Replacing the hooks keeps pending events in the board from calling back into the manager,
    // the session or the settings.
    window->hooks = BoardHooks();
    window->hide();
    registerChatPanes();
    // The board may be inside one of its own handlers (a button, the popup menu).
    window->deleteLater();
}

void MainBoards::hideBoard(ManagedBoard* board)
{
    // Docked boards stay in the panel; only separate windows are hidden.
    if (separate())
        static_cast<TfrmBoard*>(board)->hide();
}

void MainBoards::showSeparate(TfrmBoard* board, int slot)
{
    // An already visible window keeps the place it was given.
    if (board->isVisible())
        return;
    const MainSettings::Bounds& bounds = m_window.m_record.separateBoards[slot];
    // The differences are taken in 64 bits so large stored values cannot overflow int; placeStored
    // receives width and height.
    ScreenAreas::placeStored(*board, bounds.left, bounds.top, qint64(bounds.right) - bounds.left,
                             qint64(bounds.bottom) - bounds.top);
    board->show();
    board->fitWidthToBoard();
}

void MainBoards::arrangeBoards(int lastIndex)
{
    registerChatPanes();
    if (!separate()) {
        arrangeDocked();
        return;
    }
    for (int slot = 0; slot <= lastIndex; ++slot) {
        TfrmBoard* board = boardWindow(slot);
        // Slot 0 is shown only once its game is in use, so the first separate window stays hidden
        // while idle; later slots always show.
        if (board && (slot > 0 || board->game().InUse()))
            showSeparate(board, slot);
    }
}

void MainBoards::arrangeDocked()
{
    // Also reached from the panel's resize filter and from showGamePanels in separate mode, where
    // there is nothing to lay out.
    if (separate())
        return;
    QWidget* panel = m_window.pnlBoard;
    GameButtonPanel* bar = m_gameBar[panelIndex(m_panel)];
    const bool shown = m_manager.options().gameBar;
    // The layout divides the panel between the bar, if shown, and LastIndex() + 1 boards.
    const DockedBoardLayout layout = DockedBoardLayout::arrange(
        panel->size(), bar->sizeHint(), shown, m_manager.LastIndex() + 1);
    for (int i = 0; i < 3; ++i) {
        // All bars share one place; only the current kind's bar is visible, and none is when the
        // game bar is switched off.
        m_gameBar[i]->setGeometry(layout.gameBar);
        m_gameBar[i]->setVisible(shown && i == panelIndex(m_panel));
    }
    for (int slot = 0; slot <= m_manager.LastIndex(); ++slot) {
        if (TfrmBoard* board = boardWindow(slot)) {
            board->setGeometry(layout.boards[slot]);
            board->show();
        }
    }
}

void MainBoards::boardCountChanged(int oldLastIndex, int newLastIndex)
{
    const bool several = newLastIndex > 0;
    // The first board changes look only when the count crosses between one board and several:
    // going from last index 0 to 1 switches it, going from 2 to 1 does not.
    if ((oldLastIndex > 0) != several) {
        if (TfrmBoard* first = boardWindow(0))
            applyBoardSettings(first, several);
    }
    m_window.setBoardsOpen(newLastIndex + 1);
}

void MainBoards::showBoardsTab()
{
    if (!separate())
        m_window.selectTab(TLists::BoardsTab);
}

void MainBoards::boardLimitReached(int)
{
    // Not modal: the session goes on while the notice is up.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Limit Exceeded"),
                                QStringLiteral("Too many boards open. You can open a maximum of 4 boards."),
                                QMessageBox::Ok, &m_window);
    // The box deletes itself when closed, as nothing keeps a pointer to it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void MainBoards::showGamePanels(ButtonPanel panel)
{
    // Stored before arranging, so arrangeDocked shows this kind's bar.
    m_panel = panel;
    arrangeDocked();
    const std::array<QAction*, MainMenus::GameItemCount>& items = m_window.menus.mnuGame;
    for (const MenuRule& rule : GameMenuRules) {
        const bool on = panel == ButtonPanel::Playing     ? rule.playing
                        : panel == ButtonPanel::Examining ? rule.examining
                                                          : rule.observing;
        items[rule.index]->setEnabled(on);
    }
    // The Abort/Close item's tag depends on the game kind, and Back's tag on whether the game is
    // played or examined; an observed game keeps Back's last tag.
    items[AbortItem]->setData(panel == ButtonPanel::Playing     ? 5
                              : panel == ButtonPanel::Examining ? 14
                                                                : 13);
    if (panel != ButtonPanel::Observing)
        items[BackItem]->setData(panel == ButtonPanel::Playing ? 7 : 15);
}

void MainBoards::showGameOver(const QString& caption, const QString& message)
{
    // One notice, showing the latest result: observed games can end many a minute.
    m_notice->showNotice(message, caption);
}

void MainBoards::gameFinished(const BoardGame& game)
{
    m_window.gameFiles().gameFinished(game);
}

void MainBoards::promotionRequested()
{
    // With automatic promotion nothing is asked here.
    if (m_window.m_record.manualPromotion)
        choosePromotion();
}

void MainBoards::choosePromotion()
{
    // The active board may be missing; king promotion is then not offered.
    TfrmBoard* board = boardWindow(m_manager.ActiveIndex());
    TfrmDropPiece dialog(&m_window);
    const QString text = dialog.ChoosePromotion(
        m_manager.options().icc, board && board->game().gameInfo().allowsKingPromotion());
    // An empty result sends nothing.
    if (!text.isEmpty())
        m_commands.sendCommand(text);
}

void MainBoards::gameButton(int tag)
{
    // Every action works on the active board; with none, the button does nothing.
    TfrmBoard* board = boardWindow(m_manager.ActiveIndex());
    if (!board)
        return;
    const MainSettingsRecord& record = m_window.m_record;
    // forTag turns the tag into an action, given the active game and the record's hello and
    // good-game texts.
    const GameButtons::Effect effect =
        GameButtons::forTag(tag, board->game(), record.hello, record.goodGame);
    switch (effect.action) {
    case GameButtons::Action::Send:
        m_commands.sendCommand(effect.command);
        break;
    case GameButtons::Action::CloseOrAbort:
        m_manager.CloseOrAbort();
        break;
    case GameButtons::Action::ListBack:
        board->listBack();
        break;
    case GameButtons::Action::ListForward:
        board->listForward();
        break;
    case GameButtons::Action::ListRevert:
        board->listRevert();
        break;
    case GameButtons::Action::Flip:
        board->SetUserFlip(!board->game().UserFlip());
        break;
    case GameButtons::Action::Promote:
        choosePromotion();
        break;
    case GameButtons::Action::Autoflag: {
        QAction* autoflag = m_window.menus.mnuAutoflag;
        // Sends the menu item's current check state as 1 or 0.
        m_commands.sendCommand(QStringLiteral("set autoflag %1").arg(autoflag->isChecked() ? 1 : 0));
        break;
    }
    case GameButtons::Action::Compose:
        // Chat buttons here use the main chat, with no board pane.
        m_window.chat().composeFromBoard(tag, nullptr);
        break;
    case GameButtons::Action::None:
        break;
    }
}

void MainBoards::storeBounds()
{
    // Docked boards have no stored bounds.
    if (!separate())
        return;
    for (int slot = 0; slot <= m_manager.LastIndex(); ++slot) {
        TfrmBoard* board = boardWindow(slot);
        // Reuses each visible window's boundsChanged hook, so the record gets the same exclusive
        // right and bottom as when a window moves; hidden windows keep their last stored bounds.
        if (board && board->isVisible() && board->hooks.boundsChanged)
            board->hooks.boundsChanged(board->geometry());
    }
    // The first board's stay-on-top state is the one a new first board starts with in createBoard.
    if (TfrmBoard* first = boardWindow(0))
        m_window.m_record.boardsStayOnTop = first->stayOnTop();
}

bool MainBoards::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.pnlBoard && event->type() == QEvent::Resize)
        arrangeDocked();
    // The base result is returned, so the panel still handles its own resize.
    return QObject::eventFilter(watched, event);
}
