/*
 * Marker echoes set the reply boundaries: each marker closes the reply in progress into m_finished
 * and, unless it is the end marker, opens the next one with the marker's identifier and code.
 * Between markers, take appends lines only while a reply is open.
 */
#include "session/PlainReplyCapture.h"

#include "session/PlainRequest.h"

namespace {

const QByteArrayView IsetStubAnswer = "com_iset: block 1";
const QByteArrayView BlockEndEcho = "999:";
const QByteArray LineEnd = "\r\n";

} // namespace

bool PlainReplyCapture::refusesBlockMode(QByteArrayView line)
{
    return line.startsWith(BlockEndEcho) || line.trimmed() == IsetStubAnswer;
}

bool PlainReplyCapture::marker(QByteArrayView line)
{
    const std::optional<PlainRequest::Marker> marker = PlainRequest::parseMarker(line);
    if (!marker)
        return false;
    // With no reply open, as for a second end marker, the marker finishes nothing and m_finished
    // is left as it was.
    if (m_collecting)
        m_finished = std::exchange(m_reply, BlockReply{});
    m_collecting = !marker->end;
    if (m_collecting) {
        m_reply.identifier = marker->identifier;
        m_reply.commandCode = marker->commandCode;
    }
    return true;
}

void PlainReplyCapture::take(QByteArrayView line)
{
    if (m_collecting)
        m_reply.text.append(line).append(LineEnd);
}

void PlainReplyCapture::reset()
{
    m_collecting = false;
    m_reply = BlockReply{};
    m_finished.reset();
}
