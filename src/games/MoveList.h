#pragma once

#include "games/Style12Record.h"

#include <QList>
#include <QString>

#include <algorithm>

// The positions of one game as the server sent them, in ply order. A position at or
// before the last one recorded (a takeback, or going back in an examined game) first
// cuts the list back to before it, so a repeated position replaces its entry. Every entry
// gets a serial number never given before in this list, not even after a clear, so that a
// view finds the first entry it no longer shows by comparing serials. Positions from
// the server keep at most limit() entries: a game streamed without end (a broken or
// hostile server, an endless examine) drops its oldest entries, counted by dropped().
class MoveList
{
public:
    struct Item
    {
        Style12Record record;
        QString text;
        quint64 serial = 0;
    };

    static constexpr int DefaultLimit = 2000;
    static constexpr int MaxLimit = 20000;

    void clear();
    // At least two entries, so that the last move still has the position before it, and
    // no more than a game file holds.
    void setLimit(int entries) { m_limit = std::clamp(entries, 2, MaxLimit); }
    int limit() const { return m_limit; }
    // Entries dropped from the front since the last clear.
    qint64 dropped() const { return m_dropped; }
    // Records a position from the server.
    void record(const Style12Record& position);
    // Appends a position read from a game file: the file's order is the list's, uncut.
    void append(const Style12Record& position);

    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const Item& at(int index) const { return m_items[index]; }
    const QList<Item>& items() const { return m_items; }
    int lastPly() const { return m_lastPly; }

private:
    void add(const Style12Record& position);

    QList<Item> m_items;
    quint64 m_nextSerial = 1;
    int m_limit = DefaultLimit;
    qint64 m_dropped = 0;
    int m_lastPly = 0;
};
