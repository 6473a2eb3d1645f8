#pragma once

#include "session/BlockReply.h"
#include "session/ReplyWindowsSink.h"

#include <QList>

class TraceLog;

// Sends each block-mode reply to the window that asked for it. Replies are matched
// by their command code (and the shared identifier 500), never by remembering
// which requests are outstanding.
class BlockReplyRouter
{
public:
    enum class Destination { History, Stored, Journal, Vars, Commands };

    struct Routed
    {
        BlockReply reply;
        QList<Destination> destinations;
    };

    static inline const QByteArray SharedIdentifier = "500";
    // The command codes of the replies that fill a list window.
    static inline const QByteArray HistoryCode = "51";
    static inline const QByteArray StoredCode = "127";
    static inline const QByteArray JournalCode = "60";
    static inline const QByteArray VarsCode = "143";

    BlockReplyRouter(ReplyWindowsSink& windows, const TraceLog& trace);
    BlockReplyRouter(const BlockReplyRouter&) = delete;
    BlockReplyRouter& operator=(const BlockReplyRouter&) = delete;

    // Parses and routes one raw block; the reply's text is then shown in the terminal too.
    Routed route(const QByteArray& raw);
    // Routes a reply that is already cut out (one collected from plain lines).
    Routed route(BlockReply reply);
    // Brings up the Commands window when a reply of this event went there.
    void finishEvent();

    static const char* destinationName(Destination destination);

private:
    ReplyWindowsSink& m_windows;
    const TraceLog& m_trace;
    bool m_showCommands = false;
};
