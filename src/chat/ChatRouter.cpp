/*
 * Hands chat lines from the session to the chat windows. fanOut offers a line to the main window
 * when asked, to each set board pane and to each filtered window; direct offers it to the main
 * window only; channel offers it to the main window and the board panes. Each window decides
 * through its own takeLine whether to show a line. fromUser compares the speaker's handle with the
 * stored upper-case own handle, and its result is passed to every window and keeps the observer
 * from seeing the line.
 */
#include "chat/ChatRouter.h"

#include "chat/ChatFilter.h"
#include "chat/ChatTarget.h"
#include "chat/ChatWindowRouting.h"

ChatRouter::ChatRouter(ChatTarget& mainWindow) : m_main(mainWindow) {}

void ChatRouter::setBoardPane(int slot, ChatTarget* pane)
{
    // Out-of-range slots are ignored, not an error.
    if (slot >= 0 && slot < BoardSlots)
        m_boardPanes[std::size_t(slot)] = pane;
}

void ChatRouter::addFiltered(ChatTarget* window)
{
    // Null and repeated windows are ignored, so each window gets a line at most once.
    if (window && !m_filtered.contains(window))
        m_filtered.append(window);
}

void ChatRouter::removeFiltered(ChatTarget* window)
{
    m_filtered.removeAll(window);
}

void ChatRouter::setOwnHandle(const QString& handle)
{
    m_ownHandle = handle.toUpper();
}

bool ChatRouter::fromUser(const QByteArray& speaker) const
{
    // With no own handle set, no line counts as the user's.
    return !m_ownHandle.isEmpty() && ChatFilter::handleOf(speaker) == m_ownHandle;
}

bool ChatRouter::includeShouts() const
{
    return m_main.routing().includeShouts;
}

bool ChatRouter::includeChannelTells() const
{
    return m_main.routing().includeChannelTells;
}

void ChatRouter::fanOut(const QByteArray& line, const QByteArray& speaker, TextKind kind,
                        const QByteArray& other, bool includeMain)
{
    const bool own = fromUser(speaker);
    // The observer runs before any window, and only for lines others said.
    if (m_observer && !own)
        m_observer(line, speaker, kind, other);
    if (includeMain)
        m_main.takeLine(line, speaker, kind, other, own);
    for (ChatTarget* pane : m_boardPanes) {
        if (pane)
            pane->takeLine(line, speaker, kind, other, own);
    }
    // A window closed by what it was given leaves the list meanwhile.
    const QList<ChatTarget*> windows = m_filtered;
    for (ChatTarget* window : windows) {
        if (m_filtered.contains(window))
            window->takeLine(line, speaker, kind, other, own);
    }
}

void ChatRouter::direct(const QByteArray& line, const QByteArray& speaker, TextKind kind,
                        const QByteArray& other)
{
    m_main.takeLine(line, speaker, kind, other, fromUser(speaker));
}

void ChatRouter::channel(const QByteArray& line, const QByteArray& speaker,
                         const QByteArray& other)
{
    const bool own = fromUser(speaker);
    // Channel lines go to neither the filtered windows nor the observer.
    m_main.takeLine(line, speaker, TextKind::ChannelTell, other, own);
    for (ChatTarget* pane : m_boardPanes) {
        if (pane)
            pane->takeLine(line, speaker, TextKind::ChannelTell, other, own);
    }
}
