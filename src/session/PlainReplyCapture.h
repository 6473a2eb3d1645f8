#pragma once

#include "session/BlockReply.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// Collects the replies to requests sent as plain commands (PlainRequest): the lines
// between one marker echo and the next become one BlockReply with the marker's
// identifier and command code, so that the block-reply routing fills the windows.
// It also knows the answers by which a server shows that it has no block mode.
//
//   reply := marker-echo line* (marker-echo | end-marker-echo)
class PlainReplyCapture
{
public:
    // "com_iset: block 1" (the "iset" of the older servers only repeats its words)
    // or an echo of "999" as an unknown command: the request's closing
    // "999 iset block 0" was read as a plain command.
    static bool refusesBlockMode(QByteArrayView line);

    // A marker echo ends the reply being collected and, unless it is the end
    // marker, starts the next one. False for any other line.
    bool marker(QByteArrayView line);
    bool isCollecting() const { return m_collecting; }
    // A shown line of the reply being collected.
    void take(QByteArrayView line);
    // The reply that the last marker completed.
    std::optional<BlockReply> takeFinished() { return std::exchange(m_finished, std::nullopt); }
    // A connection starts: nothing is collected.
    void reset();

private:
    bool m_collecting = false;
    BlockReply m_reply;
    std::optional<BlockReply> m_finished;
};
