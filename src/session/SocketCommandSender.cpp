/*
 * Writes text to the server socket as Latin-1 lines ending in LF, tracing each one before it is
 * sent. Commands split on '^'. Secret lines are traced only as the mask. Refused commands are
 * noted, with control bytes replaced, through an optional callback.
 */
#include "session/SocketCommandSender.h"

#include "net/ServerSocket.h"
#include "session/PlainRequest.h"
#include "session/TraceLog.h"

SocketCommandSender::SocketCommandSender(ServerSocket& socket, const TraceLog& trace)
    : m_socket(socket), m_trace(trace)
{
}

QStringList SocketCommandSender::splitCommands(const QString& commands)
{
    QStringList pieces = commands.split(QLatin1Char('^'));
    // Only one trailing empty piece is dropped, and never the sole piece, so "" still sends one
    // empty line.
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

QByteArray SocketCommandSender::toServerBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs first, so a character outside the BMP becomes one '?', not two.
    for (const char32_t codePoint : text.toUcs4())
        bytes += codePoint <= 0xff ? char(codePoint) : '?';
    return bytes;
}

void SocketCommandSender::sendCommand(const QString& commands)
{
    if (!m_socket.isConnected())
        return;
    QStringList pieces = splitCommands(commands);
    if (m_plainRequests)
        pieces = PlainRequest::translate(pieces);
    for (const QString& piece : std::as_const(pieces)) {
        const QByteArray line = toServerBytes(piece) + '\n';
        sendLine(line, line);
    }
}

void SocketCommandSender::sendSecretLine(const QString& line)
{
    if (!m_socket.isConnected())
        return;
    // The real text goes to the socket; only the mask goes to the trace.
    sendLine(toServerBytes(line) + '\n', SecretMask + '\n');
}

void SocketCommandSender::sendWholeLine(const QString& line)
{
    if (!m_socket.isConnected())
        return;
    const QByteArray bytes = toServerBytes(line) + '\n';
    sendLine(bytes, bytes);
}

void SocketCommandSender::sendLine(const QByteArray& line, const QByteArray& traced)
{
    m_trace.write(TraceLog::TraceFile, traced, false);
    m_socket.send(line);
}

void SocketCommandSender::noteRefused(const QString& reason)
{
    if (!m_refusalLog)
        return;
    // The reason may quote server text: it stays one line in the log.
    QByteArray line = toServerBytes(reason);
    for (char& c : line)
        if (uchar(c) < 0x20 || c == 0x7f)
            c = '?';
    m_refusalLog(line + "\r\n");
}
