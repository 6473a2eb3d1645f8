#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A chess server on 127.0.0.1 that says what a test makes it say. It logs its one client
// in the way FICS does ("login:", then "**** Starting FICS session as HANDLE ****" and the
// prompt), with whatever handle the test gives, even one no real server would allow, and
// then streams the test's text. A stream is paced by the client's reading: the next chunk
// goes out only when the one before it has left this server's buffer, so that the server
// holds little and what the process grows by is the client's.
class HostileFicsServer : public QObject
{
public:
    explicit HostileFicsServer(QByteArray sessionHandle);

    quint16 port() const { return m_server.serverPort(); }
    bool loggedIn() const { return m_loggedIn; }
    // Every line the client sent, without its line end.
    QList<QByteArray> receivedLines() const { return m_lines; }

    void write(const QByteArray& bytes);
    // Sends chunk(0) ... chunk(count - 1), each when the one before has been read.
    void stream(std::function<QByteArray(qint64)> chunk, qint64 count);
    bool streaming() const { return m_next < m_count; }
    qint64 bytesStreamed() const { return m_streamed; }

private:
    void onNewConnection();
    void onReadyRead();
    void sendNextChunk();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_sessionHandle;
    QByteArray m_partial;
    QList<QByteArray> m_lines;
    bool m_loggedIn = false;
    std::function<QByteArray(qint64)> m_chunk;
    qint64 m_next = 0;
    qint64 m_count = 0;
    qint64 m_streamed = 0;
};
