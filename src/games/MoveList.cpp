/*
 * Keeps a game's positions with display texts and unique serials. Server positions go through
 * record, which cuts and bounds the list; file positions go through append, which does neither.
 */
#include "games/MoveList.h"

#include "games/BoardTexts.h"

void MoveList::clear()
{
    m_items.clear();
    m_lastPly = 0;
    m_dropped = 0;
}

void MoveList::record(const Style12Record& position)
{
    const int ply = position.PlyIndex();
    // If the last ply was 20 and ply 18 arrives, every entry from ply 18 on is removed before the
    // new one is added.
    if (m_lastPly >= ply) {
        while (!m_items.isEmpty() && m_items.last().record.PlyIndex() >= ply)
            m_items.removeLast();
    }
    add(position);
    // The oldest entries go first, and the count of removed entries accumulates in m_dropped.
    if (m_items.size() > m_limit) {
        const qsizetype excess = m_items.size() - m_limit;
        m_items.remove(0, excess);
        m_dropped += excess;
    }
}

void MoveList::append(const Style12Record& position)
{
    add(position);
}

void MoveList::add(const Style12Record& position)
{
    m_lastPly = position.PlyIndex();
    m_items.append({position, BoardTexts::moveListEntry(position), m_nextSerial++});
}
