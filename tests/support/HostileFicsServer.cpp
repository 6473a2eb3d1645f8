/*
 * Logs one local TCP client in the way a FICS server does, then sends whatever the test supplies.
 * onReadyRead collects whole lines and answers the first one with the session banner. stream and
 * the bytesWritten handler pace the chunks, so each chunk leaves only after the one before it has
 * drained.
 */
#include "HostileFicsServer.h"

namespace {

const QByteArray LoginPrompt = "\n\rlogin: ";
const QByteArray Prompt = "fics% ";

} // namespace

HostileFicsServer::HostileFicsServer(QByteArray sessionHandle)
    : m_sessionHandle(std::move(sessionHandle))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &HostileFicsServer::onNewConnection);
}

void HostileFicsServer::onNewConnection()
{
    m_client = m_server.nextPendingConnection();
    connect(m_client, &QTcpSocket::readyRead, this, &HostileFicsServer::onReadyRead);
    connect(m_client, &QTcpSocket::bytesWritten, this, [this] {
        // The next streamed chunk goes out only once the socket's buffer is empty.
        if (m_client && m_client->bytesToWrite() == 0)
            sendNextChunk();
    });
    m_client->write(LoginPrompt);
}

void HostileFicsServer::onReadyRead()
{
    m_partial += m_client->readAll();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        QByteArray line = m_partial.left(end);
        m_partial.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        m_lines.append(line);
        // Any first line logs the client in, whatever it holds; later lines are only kept.
        if (!m_loggedIn) {
            m_loggedIn = true;
            m_client->write("\n\r**** Starting FICS session as " + m_sessionHandle + " ****\n\r"
                            + Prompt);
        }
    }
}

void HostileFicsServer::write(const QByteArray& bytes)
{
    if (m_client)
        m_client->write(bytes);
}

void HostileFicsServer::stream(std::function<QByteArray(qint64)> chunk, qint64 count)
{
    m_chunk = std::move(chunk);
    m_next = 0;
    m_count = count;
    sendNextChunk();
}

void HostileFicsServer::sendNextChunk()
{
    // While bytes are still queued, this waits for the bytesWritten handler to call it again.
    if (!m_client || m_next >= m_count || m_client->bytesToWrite() > 0)
        return;
    const QByteArray bytes = m_chunk(m_next++);
    m_streamed += bytes.size();
    m_client->write(bytes);
}
