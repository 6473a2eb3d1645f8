/*
 * Holds the state behind one board window and decides what it shows. Positions from the server
 * enter through showRecord, which updates the shown, previous and latest records and the move
 * list. It returns a Shown value telling the window what to redraw, which sound to play and
 * whether a premove is due. selectItem, back, forward and revert move through the move list in
 * review mode. loadRecords fills the list from a file, leaveGame marks the game as no longer sent,
 * and moveAction tells the window what to do with a move the user makes.
 */
#include "games/BoardGame.h"

#include <algorithm>

BoardGame::Shown BoardGame::showRecord(const Style12Record& record, bool redisplay)
{
    Shown shown;
    // A redisplay comes from the move list, whose items are this board's game even when a
    // loaded file names different games in them.
    const bool sameGame = redisplay || record.GameNumber.value() == m_gameNumber;
    // A live position for the same game while the user reviews is only recorded; the display stays
    // on the reviewed entry.
    if (!(m_reviewMode && !redisplay && sameGame)) {
        shown.displayed = true;
        m_current = record;
        if (sameGame) {
            // Both sides are single bits, so XOR with the user's flip keeps a turned board turned
            // across refreshes: server flip 1 with user flip on shows 0.
            m_current.Flip = quint8(record.Flip ^ quint8(m_userFlip));
        } else {
            shown.newGame = true;
            m_holdingsMode = false;
            m_closeWhenEnded = false;
            m_reviewMode = false;
            m_userFlip = false;
            m_premove.clear();
            ClearMoveList();
            shown.listChanged = true;
        }
        m_gameNumber = record.GameNumber.value();
        // While reviewing, the old in-use flag stays until revert.
        if (!m_reviewMode)
            m_inUse = record.Relation.value() != -3;
        // soundFor compares with m_previous, so this must run before m_previous is replaced below.
        if (m_soundsEnabled)
            shown.sound = soundFor(record);
        m_previous = record;
    }
    if (!redisplay) {
        m_latest = record;
        m_hasLatest = true;
        const int relation = record.Relation.value();
        // Relation 1 makes it the user's turn, so a stored premove goes out once and is cleared.
        // Relation -1 keeps it waiting. Any other relation drops it.
        if (relation == 1 && !m_premove.isEmpty()) {
            shown.premoveToSend = m_premove;
            m_premove.clear();
        } else if (relation != -1) {
            m_premove.clear();
        }
    }
    // A position of a game no longer sent is shown but not added to the move list.
    if (record.Relation.value() == -3)
        return shown;
    if (!redisplay) {
        const qint64 droppedBefore = m_moves.dropped();
        m_moves.record(record);
        // A reviewed entry keeps its place when older ones drop from the front.
        if (m_moves.dropped() > droppedBefore)
            m_selected = std::max(0, m_selected - int(m_moves.dropped() - droppedBefore));
        shown.listChanged = true;
    }
    if (!m_reviewMode)
        m_selected = m_moves.size() - 1;
    return shown;
}

QString BoardGame::soundFor(const Style12Record& record) const
{
    const bool check = record.PrettyMove.value().contains('+');
    const bool sameGame = record.GameNumber.value() == m_previous.GameNumber.value();
    const int move = record.MoveNumber.value();
    const int before = m_previous.MoveNumber.value();
    // Same move number counts as forward when White was to move before and Black is to move now,
    // for example after White's 12th move.
    const bool forward = move > before ||
                         (move == before && m_previous.WhitesMove && !record.WhitesMove);
    return QString::fromLatin1(check && sameGame && forward ? "Check" : "Moved");
}

void BoardGame::startNewGame()
{
    m_pausedPly = -1;
    m_gameNumber = NoGame;
    m_gameResult.clear();
    m_inUse = false;
    m_reviewMode = false;
    m_hasLatest = false;
    m_premove.clear();
    ClearMoveList();
}

BoardGame::Shown BoardGame::loadRecords(const QList<Style12Record>& records)
{
    startNewGame();
    m_holdingsMode = false;
    m_closeWhenEnded = false;
    m_userFlip = false;
    for (const Style12Record& record : records)
        m_moves.append(record);
    Shown shown;
    shown.listChanged = true;
    if (records.isEmpty())
        return shown;
    m_gameNumber = records.last().GameNumber.value();
    m_reviewMode = true;
    m_selected = 0;
    m_current = records.first();
    m_previous = m_current;
    shown.displayed = true;
    return shown;
}

void BoardGame::setClockPaused(bool paused)
{
    // Records the ply at pause time; clockPaused is true only while latest() is still at that ply.
    m_pausedPly = paused ? latest().PlyIndex() : -1;
}

bool BoardGame::clockPaused() const
{
    return m_pausedPly >= 0 && m_pausedPly == latest().PlyIndex();
}

void BoardGame::leaveGame()
{
    // Both records are marked, so relation() and the clocks read -3 whether or not a review is
    // shown.
    for (Style12Record* record : {&m_current, &m_latest}) {
        record->Relation = -3;
        record->LiveGame = 0;
    }
    m_inUse = false;
    m_premove.clear();
}

bool BoardGame::setUserFlip(bool value)
{
    if (value == m_userFlip)
        return false;
    m_userFlip = value;
    // The shown flip is toggled directly, matching the XOR that showRecord applies on later
    // refreshes.
    m_current.Flip = quint8(!m_current.Flip);
    return true;
}

void BoardGame::ClearMoveList()
{
    m_moves.clear();
    m_selected = -1;
}

BoardGame::Shown BoardGame::selectItem(int index)
{
    if (index < 0 || index >= m_moves.size())
        return {};
    if (index == m_moves.size() - 1) {
        // revert does nothing outside review mode, so the flag is set first.
        m_reviewMode = true; // so that revert has something to leave
        return revert();
    }
    m_reviewMode = true;
    m_selected = index;
    return showRecord(m_moves.at(index).record, true);
}

BoardGame::Shown BoardGame::back()
{
    // Also covers an empty list, where m_selected is -1.
    if (m_selected <= 0)
        return {};
    return selectItem(m_selected - 1);
}

BoardGame::Shown BoardGame::forward()
{
    if (!m_reviewMode || m_moves.isEmpty())
        return {};
    return selectItem(std::min(m_selected + 1, m_moves.size() - 1));
}

BoardGame::Shown BoardGame::revert()
{
    if (!m_reviewMode || m_moves.isEmpty())
        return {};
    m_selected = m_moves.size() - 1;
    Shown shown = showRecord(m_moves.at(m_selected).record, true);
    // A loaded file's board is not in use, so it stays in review.
    if (m_inUse)
        m_reviewMode = false;
    return shown;
}

BoardGame::MoveAction BoardGame::moveAction(bool premoveEnabled) const
{
    if (!m_inUse)
        return MoveAction::KeepLocal;
    // The order matters: without a game in use nothing is sent, and a reviewed position of a
    // played game is returned to first.
    if (m_reviewMode && playing())
        return MoveAction::ReturnToLatest;
    if (relation() == -1 && premoveEnabled)
        return MoveAction::KeepAsPremove;
    return MoveAction::Send;
}
