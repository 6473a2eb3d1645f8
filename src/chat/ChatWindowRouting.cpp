/*
 * Decides, per window, whether an offered line is taken and what follows from it. A line is taken
 * when the filter admits it, or when it starts with '\' and the line before it was taken;
 * m_tookPrevious carries that across calls, so lines must be offered in arrival order. A taken
 * line puts its speaker into the sorted recipient list, may set the reply target, and can ask for
 * a pop-up, but only while the window is hidden and the boards view is not shown.
 */
#include "chat/ChatWindowRouting.h"

#include <algorithm>

ChatWindowRouting::ChatWindowRouting(ChatFilter filter) : m_filter(std::move(filter)) {}

// Every speaker passes here, so the sorted list is searched, not walked.
int ChatWindowRouting::addRecipient(const QString& recipient)
{
    const auto at = std::lower_bound(m_recipients.begin(), m_recipients.end(), recipient);
    // An empty or already listed handle returns -1; otherwise lower_bound keeps the order, so
    // "BOB" goes into ["ALICE","CAROL"] at 1.
    if (recipient.isEmpty() || (at != m_recipients.end() && *at == recipient))
        return -1;
    const int index = int(at - m_recipients.begin());
    m_recipients.insert(index, recipient);
    return index;
}

ChatWindowRouting::Outcome ChatWindowRouting::takeLine(const QByteArray& line,
                                                       const QByteArray& speaker, TextKind kind,
                                                       const QByteArray& other, WindowState window,
                                                       bool fromUser)
{
    const bool continuation = line.startsWith('\\');
    Outcome outcome;
    outcome.taken = m_filter.admits(line, speaker, kind) || (continuation && m_tookPrevious);
    m_tookPrevious = outcome.taken;
    if (!outcome.taken)
        return outcome;

    outcome.handle = ChatFilter::handleOf(speaker);
    if (kind == TextKind::ChannelTell)
        outcome.channel = ChatFilter::channelOf(line);
    // Continuations and the user's own lines stop here: no recipient, reply target or pop-up.
    if (continuation || fromUser)
        return outcome;

    outcome.recipientAt = addRecipient(outcome.handle);
    // 'alice (your partner) tells you:' has "(YOUR" as its second word.
    const bool tell = (other.startsWith("TELLS") || other.startsWith("PTELLS") ||
                       kind == TextKind::PTell) &&
                      !outcome.handle.isEmpty();
    if (tell && !recipientChosen)
        outcome.replyTo = outcome.handle;
    // A visible window, or a shown boards view, never pops up.
    if (!window.hidden || window.boardsViewShown)
        return outcome;
    // When both flags are set, a tell wins over a say.
    if (popUpOnTells && tell)
        outcome.popUp = PopUp::Tell;
    else if (popUpOnSays && other.startsWith("SAYS"))
        outcome.popUp = PopUp::Say;
    return outcome;
}
