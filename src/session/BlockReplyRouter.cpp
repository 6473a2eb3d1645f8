/*
 * Sends parsed block-mode replies to the list windows and the Commands window. route(raw) traces
 * the raw block and parses it. route(BlockReply) picks a list window from the command code, fills
 * it and shows it, and also passes the reply to Commands when no list window matched or when the
 * reply carries the shared identifier. Showing Commands is put off: route only sets a flag, and
 * finishEvent() clears it, so several replies in one event raise the window once.
 */
#include "session/BlockReplyRouter.h"

#include "session/TraceLog.h"

#include <optional>

namespace {

using ListWindow = ReplyWindowsSink::ListWindow;
using Destination = BlockReplyRouter::Destination;

// Only these four command codes pick a list window; any other code gives nullopt, and the reply
// then goes to Commands alone.
std::optional<ListWindow> listWindowFor(const QByteArray& code)
{
    if (code == BlockReplyRouter::HistoryCode)
        return ListWindow::History;
    if (code == BlockReplyRouter::StoredCode)
        return ListWindow::Stored;
    if (code == BlockReplyRouter::JournalCode)
        return ListWindow::Journal;
    if (code == BlockReplyRouter::VarsCode)
        return ListWindow::Vars;
    return std::nullopt;
}

Destination destinationOf(ListWindow window)
{
    switch (window) {
    case ListWindow::History:
        return Destination::History;
    case ListWindow::Stored:
        return Destination::Stored;
    case ListWindow::Journal:
        return Destination::Journal;
    case ListWindow::Vars:
        return Destination::Vars;
    }
    // This is reached only for a value outside the enum's cases, and it falls back to Commands.
    return Destination::Commands;
}

} // namespace

BlockReplyRouter::BlockReplyRouter(ReplyWindowsSink& windows, const TraceLog& trace)
    : m_windows(windows), m_trace(trace)
{
}

const char* BlockReplyRouter::destinationName(Destination destination)
{
    switch (destination) {
    case Destination::History:
        return "history";
    case Destination::Stored:
        return "stored";
    case Destination::Journal:
        return "journal";
    case Destination::Vars:
        return "vars";
    case Destination::Commands:
        return "commands";
    }
    // This is reached only for a value outside the enum's cases and gives an empty name.
    return "";
}

BlockReplyRouter::Routed BlockReplyRouter::route(const QByteArray& raw)
{
    m_trace.write(TraceLog::TraceFile, {">>>PROCESSPACKET DATAIN>>>", raw, "<<<<"}, true);
    return route(BlockReply::parse(raw));
}

BlockReplyRouter::Routed BlockReplyRouter::route(BlockReply parsed)
{
    Routed routed{std::move(parsed), {}};
    const BlockReply& reply = routed.reply;
    const QList<QByteArray> lines = reply.lines();
    m_trace.write(TraceLog::ScopeFile,
                  {">>>Processed Packet >>>>", reply.text, "<<<< Cmd:", reply.identifier, " Code:",
                   reply.commandCode, "<<<<"},
                  true);

    bool toCommands = true;
    if (const std::optional<ListWindow> window = listWindowFor(reply.commandCode)) {
        // The variables window is shown before it is filled; the others after.
        if (*window == ListWindow::Vars)
            m_windows.showListWindow(*window);
        m_windows.loadListWindow(*window, lines);
        if (*window != ListWindow::Vars)
            m_windows.showListWindow(*window);
        routed.destinations.append(destinationOf(*window));
        // A list-window reply is copied to Commands only when its identifier is the shared one.
        // For example, code "51" with identifier "500" gives destinations History and then
        // Commands.
        toCommands = reply.identifier == SharedIdentifier;
    }
    if (toCommands) {
        m_windows.appendToCommandsWindow(reply.text);
        // Only a flag is set here; the window comes up once, in finishEvent().
        m_showCommands = true;
        routed.destinations.append(Destination::Commands);
    }
    return routed;
}

void BlockReplyRouter::finishEvent()
{
    // The exchange also clears the flag, so the next event starts with nothing pending.
    if (std::exchange(m_showCommands, false))
        m_windows.showCommandsWindow();
}
