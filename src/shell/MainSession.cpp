/*
 * Owns the server connection and wires its socket to the session pipeline: received data goes to
 * the pipeline, a successful connection starts it and a close ends it. The command sender has
 * plain requests cleared on each successful connection and turned on when the pipeline signals
 * blockModeMissing.
 */
#include "shell/MainSession.h"

#include "session/SessionReceivers.h"

#include <QRandomGenerator>

MainSession::MainSession(TerminalSink& terminal, ChatSink& chat, SoundSink& sounds,
                         ListPaneSink& listPane, ReplyWindowsSink& replyWindows)
    : m_chat(chat), m_sounds(sounds), m_commands(m_socket, m_trace),
      m_login(m_commands, m_loginQuestions, *QRandomGenerator::global()),
      m_pipeline(SessionReceivers{terminal, m_login, m_boards, chat, sounds, listPane,
                                  m_commands, replyWindows},
                 m_trace, m_sessionLog)
{
    // Refused lines go to the session log with a time stamp, and only while that log is open.
    m_commands.setRefusalLog([this](const QByteArray& line) {
        if (m_sessionLog.isOpen())
            m_sessionLog.write(TraceLog::timeStamp() + line);
    });
    m_trace.ensureFile(TraceLog::TraceFile);
    m_trace.ensureFile(TraceLog::ScopeFile);
    QObject::connect(&m_socket, &ServerSocket::dataAvailable, &m_pipeline,
                     [this] { m_pipeline.chunkIntake(m_socket.receiveAll()); });
    // Zero means connected; any other value leaves the pipeline and the request mode unchanged.
    QObject::connect(&m_socket, &ServerSocket::sessionConnected, &m_pipeline, [this](int error) {
        if (error == 0) {
            m_pipeline.connectionStarted();
            m_commands.setPlainRequests(false);
        }
    });
    QObject::connect(&m_pipeline, &SessionPipeline::blockModeMissing, &m_pipeline,
                     [this] { m_commands.setPlainRequests(true); });
    QObject::connect(&m_socket, &ServerSocket::sessionClosed, &m_pipeline,
                     [this] { m_pipeline.connectionClosed(); });
}

void MainSession::disconnect()
{
    // Does nothing when not connected; otherwise it sends exit before closing the socket.
    if (!m_socket.isConnected())
        return;
    m_commands.sendCommand(QStringLiteral("exit"));
    m_socket.close();
}
