/*
 * Keeps a fixed array of board slots and routes server lines about games to the board that shows
 * each game. Slots 0 to m_lastIndex hold boards, kept packed from the front; a new board gets slot
 * m_lastIndex+1, and closing a board shifts the later ones down. Style 12 lines find the board by
 * game number or open a free one, and a game that finds no board is refused once and, when
 * observed, unobserved. Game end and leave lines stop clocks and free boards, closing those marked
 * to close. The active board decides the button panels and the server's primary game.
 */
#include "games/BoardManager.h"

#include "games/BoardGame.h"
#include "games/BoardHost.h"
#include "games/GameEndLine.h"
#include "games/ParseStyle12.h"
#include "games/Style12Record.h"
#include "session/ChatSink.h"
#include "session/CommandSender.h"
#include "session/CommandWord.h"
#include "session/SoundSink.h"
#include "session/ServerText.h"

namespace {
// The same text is used both to give back a refused game and to leave an observed one.
const QString UnobserveCommand = QStringLiteral("Unobserve %1");
}

BoardManager::BoardManager(BoardHost& host, CommandSender& commands, SoundSink& sounds,
                           ChatSink& chat)
    : m_host(host), m_commands(commands), m_sounds(sounds), m_chat(chat)
{
}

void BoardManager::start()
{
    // Slot 0 exists from the first call on; later calls do nothing.
    if (m_slots[0])
        return;
    m_slots[0] = m_host.createBoard(0);
    m_slots[0]->ClearGameInfo();
    m_slots[0]->game().setSoundsEnabled(true);
    m_host.arrangeBoards(m_lastIndex);
    ActivateBoard(0);
}

ManagedBoard* BoardManager::board(int slot) const
{
    return slot >= 0 && slot < SlotCount ? m_slots[slot] : nullptr;
}

int BoardManager::slotOf(const ManagedBoard* board) const
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A null board never matches, even against an empty slot.
        if (board && m_slots[slot] == board)
            return slot;
    }
    return -1;
}

ManagedBoard* BoardManager::boardOfGame(int game) const
{
    // Only boards in use count, so a freed board still holding an old number is not picked.
    for (int slot = 0; slot <= m_lastIndex; ++slot) {
        ManagedBoard* board = m_slots[slot];
        if (board && board->game().InUse() && board->game().gameNumber() == game)
            return board;
    }
    return nullptr;
}

void BoardManager::style12Line(const QByteArray& line)
{
    Style12Record record;
    if (!ParseStyle12(line, record))
        return;
    const int game = record.GameNumber.value();
    ManagedBoard* board = boardOfGame(game);
    if (board) {
        board->ShowRecord(record, false);
    } else {
        // Positions the server sent before it took the unobserve do not open a board.
        if (m_givenBack.contains(game))
            return;
        board = OpenBoard(record);
        if (!board) {
            refuseGame(record);
            return;
        }
        m_host.showBoardsTab();
    }
    board->startClock();
    // Only the active board's panels follow its relation; other boards keep theirs until
    // activated.
    if (board == activeBoard())
        ShowButtonPanels(*board);
}

void BoardManager::refuseGame(const Style12Record& record)
{
    const int game = record.GameNumber.value();
    // Each game is reported to the host once, until a board takes it or it ends.
    if (m_refusedGames.contains(game))
        return;
    m_refusedGames.insert(game);
    m_host.boardLimitReached(game);
    // An observed game no board shows is given back at once: the server would go on sending
    // it, and it would take the next slot that frees, long after the user was told. The
    // user's own game keeps coming and gets the first free slot.
    const int relation = record.Relation.value();
    if (relation == 0 || relation == -2) {
        m_givenBack.insert(game);
        m_commands.sendCommand(UnobserveCommand.arg(game));
    }
}

ManagedBoard* BoardManager::OpenBoard(const Style12Record& record)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        // An empty slot is filled through CreateBoard. When no more boards can be created, the
        // search ends with no board.
        if (!m_slots[slot] && !CreateBoard())
            return nullptr;
        ManagedBoard* board = m_slots[slot];
        // A board whose game ended (not in use) is reused before any new board is made.
        if (board->game().InUse())
            continue;
        const int game = record.GameNumber.value();
        board->game().startNewGame();
        // The information line names its game; another game's ratings must not show.
        if (m_hasPendingGameInfo && m_pendingGameInfo.gameNumber == game)
            board->ApplyGameInfo(m_pendingGameInfo);
        else
            board->ClearGameInfo();
        // The file-load placeholder record is not shown; the records loaded after it are.
        if (game != FileLoadGame)
            board->ShowRecord(record, false);
        m_host.arrangeBoards(m_lastIndex);
        // A newly opened board is not made active while the user plays or examines on another
        // board, so the user's game stays in front.
        if (!userPlaysOrExamines(board))
            ActivateBoard(slot);
        board->game().setSoundsEnabled(slot == 0 || !m_options.soundsOnFirstBoardOnly);
        m_refusedGames.remove(game);
        return board;
    }
    return nullptr;
}

ManagedBoard* BoardManager::LoadGameFile(const QList<Style12Record>& records)
{
    // A record with only the file-load number makes OpenBoard find a free board without displaying
    // anything.
    Style12Record placeholder;
    placeholder.GameNumber = FileLoadGame;
    ManagedBoard* board = OpenBoard(placeholder);
    if (!board) {
        m_host.boardLimitReached(FileLoadGame);
        return nullptr;
    }
    board->LoadRecords(records);
    m_host.showBoardsTab();
    if (board == activeBoard())
        ShowButtonPanels(*board);
    return board;
}

ManagedBoard* BoardManager::CreateBoard()
{
    const int slot = m_lastIndex + 1;
    if (slot >= SlotCount)
        return nullptr;
    // m_lastIndex is raised before the host creates the window, so the host learns the new count
    // first.
    SetBoardCount(slot);
    ManagedBoard* board = m_host.createBoard(slot);
    m_slots[slot] = board;
    board->ClearGameInfo();
    return board;
}

void BoardManager::SetBoardCount(int n)
{
    if (n == m_lastIndex)
        return;
    const int old = m_lastIndex;
    m_lastIndex = n;
    m_host.boardCountChanged(old, n);
}

bool BoardManager::userPlaysOrExamines(const ManagedBoard* except) const
{
    for (int slot = 0; slot <= m_lastIndex; ++slot) {
        ManagedBoard* board = m_slots[slot];
        if (!board || board == except)
            continue;
        const BoardGame& game = board->game();
        if (game.InUse() && (game.playing() || game.relation() == 2))
            return true;
    }
    return false;
}

void BoardManager::CloseBoard(int slot)
{
    ManagedBoard* closing = board(slot);
    if (!closing)
        return;
    // The last board is never destroyed; it is unmarked for closing and hidden.
    if (m_lastIndex == 0) {
        // The only board stays; a separate window is hidden by the host's arrangement.
        closing->game().setCloseWhenEnded(false);
        m_host.hideBoard(closing);
        return;
    }
    // Another board is activated before the slot is removed. When slot 0 closes, slot 1 becomes
    // active and then, after the shift, is counted as 0 again.
    if (slot == m_activeIndex)
        ActivateBoard(slot == 0 ? 1 : 0);
    m_slots[slot] = nullptr;
    for (int i = slot; i + 1 < SlotCount; ++i)
        m_slots[i] = m_slots[i + 1];
    m_slots[SlotCount - 1] = nullptr;
    // Example: closing slot 1 while slot 3 is active shifts the slots down and makes the active
    // index 2.
    if (m_activeIndex > slot)
        --m_activeIndex;
    if (m_marked == closing)
        m_marked = nullptr;
    m_host.destroyBoard(closing);
    SetBoardCount(m_lastIndex - 1);
    m_host.arrangeBoards(m_lastIndex);
}

void BoardManager::ActivateBoard(int slot)
{
    ManagedBoard* target = board(slot);
    // The index is stored even when the slot is empty.
    m_activeIndex = slot;
    if (!target)
        return;
    // m_marked stops setActive and panel updates from repeating when the active board is activated
    // again.
    if (target != m_marked) {
        m_marked = target;
        for (ManagedBoard* other : m_slots) {
            if (other)
                other->setActive(other == target);
        }
        ShowButtonPanels(*target);
    }
    BoardGame& game = target->game();
    // The number is the server's word: only a number a game can have goes into the command.
    const QString number = CommandWord::liveGame(game.gameNumber());
    // primary is sent only when the user neither plays nor examines, the game is in use and not
    // left, and it differs from the last primary. m_primaryGame is updated even when nothing is
    // sent.
    if (!userPlaysOrExamines(nullptr) && game.relation() != -3 && game.InUse() &&
        game.gameNumber() != m_primaryGame && !number.isEmpty())
        m_commands.sendLiteral(QStringLiteral("primary ") + number);
    m_primaryGame = game.gameNumber();
}

void BoardManager::activateBoard(ManagedBoard* board)
{
    const int slot = slotOf(board);
    if (slot >= 0)
        ActivateBoard(slot);
}

void BoardManager::ShowButtonPanels(ManagedBoard& board)
{
    const ButtonPanel panel = buttonPanelFor(board.game().relation());
    board.showButtonPanel(panel, m_options.gameBar);
    m_host.showGamePanels(panel);
}

void BoardManager::CloseOrAbort()
{
    ManagedBoard* active = activeBoard();
    if (!active)
        return;
    BoardGame& game = active->game();
    if (!game.InUse()) {
        CloseBoard(m_activeIndex);
        return;
    }
    // Relations 1 and -1 abort, 2 unexamines, -3 closes at once, and any other relation
    // unobserves.
    switch (game.relation()) {
    case 1:
    case -1:
        m_commands.sendCommand(QStringLiteral("Abort"));
        break;
    case 2:
        m_commands.sendCommand(QStringLiteral("Unexamine"));
        break;
    case -3:
        CloseBoard(m_activeIndex);
        return;
    default:
        m_commands.sendCommand(UnobserveCommand.arg(game.gameNumber()));
        break;
    }
    // Only the board the command was sent for closes when its game ends.
    game.setCloseWhenEnded(true);
}

void BoardManager::closeOrAbortBoard(ManagedBoard* board)
{
    activateBoard(board);
    // A board not found in any slot is not activated, so nothing is closed or aborted for it.
    if (board == activeBoard())
        CloseOrAbort();
}

void BoardManager::gameEnded(const QByteArray& line, int game)
{
    // The line always goes to chat first, even when it announces a start or names no shown game.
    m_chat.fanOut(line, {}, TextKind::GameInfo, {}, true);
    const GameEndLine end = GameEndLine::parse(line);
    if (end.announcesStart())
        return;
    m_refusedGames.remove(game);
    m_givenBack.remove(game);
    ManagedBoard* board = boardOfGame(game);
    if (!board)
        return;
    const Style12Record& shown = board->game().current();
    // An end line naming players other than those on the board leaves the board alone.
    if (end.namesOtherPlayers(shown.WhiteName.value(), shown.BlackName.value()))
        return;
    m_sounds.playSound(QStringLiteral("Game End"));
    if (end.complete && !m_options.hideGameMessages)
        m_host.showGameOver(ServerText::decode(end.names), ServerText::decode(end.reason));
    board->stopClock();
    board->game().setGameResult(end.result);
    // The host hears of a finished game only when the user played it.
    if (board->game().playing())
        m_host.gameFinished(board->game());
    gameLeft(game);
}

void BoardManager::gameLeft(int game)
{
    // Given back and confirmed: observed again, the game is refused (and told) afresh.
    if (m_givenBack.remove(game))
        m_refusedGames.remove(game);
    m_givenBack.remove(game);
    ManagedBoard* board = boardOfGame(game);
    if (!board)
        return;
    BoardGame& state = board->game();
    // In holdings mode, leaving a game the user plays also leaves the partner game. m_partnerGame
    // is zeroed before the recursion, so the partner does not lead back here.
    if (state.HoldingsMode() && state.playing() && m_partnerGame > 0) {
        const int partner = m_partnerGame;
        m_partnerGame = 0;
        gameLeft(partner);
    }
    board->stopClock();
    state.leaveGame();
    if (state.CloseWhenEnded())
        CloseBoard(slotOf(board));
    else if (board == activeBoard())
        ShowButtonPanels(*board);
}

void BoardManager::refreshBoards()
{
    // Without the icc option, one plain refresh is sent for all boards.
    if (!m_options.icc) {
        m_commands.sendCommand(QStringLiteral("refresh"));
        return;
    }
    bool sent = false;
    // Each extra board is refreshed by its game number and slot 0 last. With boards in slots 0 and
    // 1, this sends Refresh for slot 1's game, then for slot 0's; with slot 0 alone, it sends a
    // plain Refresh.
    for (int slot = 1; slot < SlotCount; ++slot) {
        if (m_slots[slot]) {
            m_commands.sendCommand(
                QStringLiteral("Refresh %1").arg(m_slots[slot]->game().gameNumber()));
            sent = true;
        }
    }
    m_commands.sendCommand(sent ? QStringLiteral("Refresh %1")
                                      .arg(m_slots[0] ? m_slots[0]->game().gameNumber() : 0)
                                : QStringLiteral("Refresh"));
}

void BoardManager::setPendingGameInfo(const QByteArray& line)
{
    // The parsed line is kept until OpenBoard opens a board for the game number it names.
    m_pendingGameInfo = GameInfo::parse(line);
    m_hasPendingGameInfo = true;
}

void BoardManager::clockPaused(int game, bool paused)
{
    for (int slot = 0; slot <= m_lastIndex; ++slot) {
        ManagedBoard* board = m_slots[slot];
        if (!board || !board->game().InUse())
            continue;
        const BoardGame& state = board->game();
        // A positive number picks that game; zero or a negative number picks every board whose
        // game the user plays.
        if (game > 0 ? state.gameNumber() == game : state.playing())
            board->setClockPaused(paused);
    }
}

void BoardManager::applyHoldings(int game, const QByteArray& line)
{
    // Holdings for a game with no board in use are dropped.
    if (ManagedBoard* board = boardOfGame(game))
        board->ApplyHoldings(line);
}
