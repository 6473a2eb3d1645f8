/*
 * Checks how SocketCommandSender turns typed text into bytes on a connected ServerSocket and into
 * records in the TraceLog file. Each test connects the socket to a local RecordingTcpServer and
 * sends through the sender. It then waits for the bytes the server has collected and reads the
 * trace file back from the temporary folder. init moves the working directory into a fresh
 * temporary folder before the TraceLog is made. cleanup tears down the socket, server and trace
 * before it restores the directory and removes the folder. The cases cover caret splitting,
 * Latin-1 encoding, the plain-request rewrite, masked secrets, whole and literal lines,
 * disconnected sends and a vanished trace folder.
 */
#include "session/SocketCommandSender.h"
#include "net/ServerSocket.h"
#include "session/TraceLog.h"

#include "support/RecordingTcpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class SocketCommandSenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sendsEachPieceAsOneLine_data();
    void sendsEachPieceAsOneLine();
    void encodesTypedCharacters_data();
    void encodesTypedCharacters();
    void secretLineIsMaskedInTheTrace();
    void requestsGoOutPlainWithoutBlockMode();
    void wholeLineKeepsItsCaret();
    void literalCommandIsOneLineOrNone_data();
    void literalCommandIsOneLineOrNone();
    void sendsNothingWhileDisconnected();
    void missingTraceFolderDoesNotStopSending();

private:
    QByteArray traceText() const;
    void connectSocket();

    // The per-test temporary directory; traceText reads the trace file from its path.
    std::unique_ptr<QTemporaryDir> m_folder;
    // The working directory from before init, restored in cleanup and used by
    // missingTraceFolderDoesNotStopSending to step out of the folder before deleting it.
    QString m_previousFolder;
    std::unique_ptr<RecordingTcpServer> m_server;
    std::unique_ptr<ServerSocket> m_socket;
    std::unique_ptr<TraceLog> m_trace; // one per test: its files stay open in that test's folder
};

void SocketCommandSenderTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_previousFolder = QDir::currentPath();
    // The working directory changes before the TraceLog is made, and traceText expects the trace
    // file in this folder.
    QDir::setCurrent(m_folder->path());
    m_trace = std::make_unique<TraceLog>();
    m_server = std::make_unique<RecordingTcpServer>();
    m_socket = std::make_unique<ServerSocket>();
}

void SocketCommandSenderTest::cleanup()
{
    // Teardown runs in reverse: the socket goes before the server it talks to, and the trace is
    // closed before the directory is restored and the folder removed, so no open trace file sits
    // in a folder being deleted.
    m_socket.reset();
    m_server.reset();
    m_trace.reset();
    QDir::setCurrent(m_previousFolder);
    m_folder.reset();
}

QByteArray SocketCommandSenderTest::traceText() const
{
    QFile file(m_folder->filePath(TraceLog::TraceFile));
    // A missing trace file gives an empty array rather than failing here; the calling test's
    // comparison then reports the difference.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SocketCommandSenderTest::connectSocket()
{
    m_socket->setAddress(QStringLiteral("127.0.0.1"));
    m_socket->setPort(QString::number(m_server->port()));
    m_socket->connectToServer();
    // QTRY_VERIFY processes events until the connection is reported or the default timeout passes;
    // on failure it returns only from this helper, so the calling test goes on.
    QTRY_VERIFY(m_socket->isConnected());
}

void SocketCommandSenderTest::sendsEachPieceAsOneLine_data()
{
    // Each row pairs the text given to sendCommand with the exact bytes the server must see: every
    // caret-separated piece becomes one LF-terminated line.
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("one command") << "tell Bob hi" << QByteArray("tell Bob hi\n");
    QTest::newRow("two tells") << "tell Bob hi^tell Ann hi"
                               << QByteArray("tell Bob hi\ntell Ann hi\n");
    // A trailing caret adds no empty line, while a leading or doubled caret does: "a^b^" gives two
    // lines, but "^a" gives an empty line and then "a".
    QTest::newRow("a^b^ has no empty last piece") << "a^b^" << QByteArray("a\nb\n");
    QTest::newRow("^a starts with an empty piece") << "^a" << QByteArray("\na\n");
    QTest::newRow("a^^b keeps the empty piece") << "a^^b" << QByteArray("a\n\nb\n");
    // Even empty input sends one line feed rather than nothing.
    QTest::newRow("empty text is a bare line feed") << "" << QByteArray("\n");
    // With plain requests off, a block-mode request passes through unchanged: its three caret
    // pieces become three lines.
    QTest::newRow("a tagged request is three lines")
        << "iset block 1^101 Stored Bob^999 iset block 0"
        << QByteArray("iset block 1\n101 Stored Bob\n999 iset block 0\n");
}

void SocketCommandSenderTest::sendsEachPieceAsOneLine()
{
    QFETCH(QString, commands);
    QFETCH(QByteArray, sent);
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    sender.sendCommand(commands);
    // QTRY_COMPARE waits for the bytes to arrive, since the server reads them through the event
    // loop.
    QTRY_COMPARE(m_server->received(), sent);
    // Each line is its own unstamped record ending in CR LF.
    QCOMPARE(traceText(), QByteArray(sent).replace("\n", "\n\r\n"));
}

void SocketCommandSenderTest::encodesTypedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");
    // Characters with a Latin-1 code point go out as that single byte, not as UTF-8; the literal
    // is split after \xdf so the following e is not read as another hex digit of the escape.
    QTest::newRow("Latin-1 letters go out as single bytes")
        << QStringLiteral("tell Jürgen grüße")
        << QByteArray("tell J\xfcrgen gr\xfc\xdf"
                      "e\n");
    // Each character outside Latin-1 becomes one question mark: six Cyrillic letters give six, and
    // the euro sign gives one.
    QTest::newRow("outside Latin-1 becomes ?")
        << QStringLiteral("say привет €") << QByteArray("say ?????? ?\n");
    // A character outside the basic plane, held as two UTF-16 units, still becomes a single
    // question mark.
    QTest::newRow("a character beyond the basic plane is one ?")
        << QStringLiteral("say hi \U0001F600!") << QByteArray("say hi ?!\n");
}

void SocketCommandSenderTest::encodesTypedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    sender.sendCommand(typed);
    QTRY_COMPARE(m_server->received(), sent);
}

void SocketCommandSenderTest::requestsGoOutPlainWithoutBlockMode()
{
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    // With plain requests on, a tagged block-mode request is rewritten into the plain command
    // lines expected below, while an ordinary command is still split at its caret.
    sender.setPlainRequests(true);
    sender.sendCommand(QStringLiteral("iset block 1^107 vars Bob^999 iset block 0"));
    sender.sendCommand(QStringLiteral("tell Bob x^2"));
    // The server keeps every byte it got, so the later comparison appends to this expected text.
    const QByteArray plain("reply%%107143\nvariables Bob\nreply%%0\ntell Bob x\n2\n");
    QTRY_COMPARE(m_server->received(), plain);
    // Switching plain requests off again sends the same request through unchanged, as three lines.
    sender.setPlainRequests(false);
    sender.sendCommand(QStringLiteral("iset block 1^107 vars Bob^999 iset block 0"));
    QTRY_COMPARE(m_server->received(),
                 plain + "iset block 1\n107 vars Bob\n999 iset block 0\n");
}

void SocketCommandSenderTest::secretLineIsMaskedInTheTrace()
{
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    sender.sendCommand(QStringLiteral("alice"));
    // A secret line goes out as one line, with its caret kept and in Latin-1, but its trace record
    // holds eight asterisks although nine characters were sent.
    sender.sendSecretLine(QStringLiteral("p^ss wörd"));
    QTRY_COMPARE(m_server->received(), QByteArray("alice\np^ss w\xf6rd\n"));
    QCOMPARE(traceText(), QByteArray("alice\n\r\n********\n\r\n"));
}

void SocketCommandSenderTest::wholeLineKeepsItsCaret()
{
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    // sendWholeLine sends its text as one line and traces it as it is, caret included.
    sender.sendWholeLine(QStringLiteral("Tell bob a^quit"));
    QTRY_COMPARE(m_server->received(), QByteArray("Tell bob a^quit\n"));
    QCOMPARE(traceText(), QByteArray("Tell bob a^quit\n\r\n"));
}

void SocketCommandSenderTest::literalCommandIsOneLineOrNone_data()
{
    // logged is the text the refusal callback must receive; an empty value marks a command that
    // must be sent.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("plain command goes out") << "primary 12" << QByteArray("primary 12\n")
                                            << QByteArray();
    // A caret or a line break inside the command would make the server see two commands, so
    // sendLiteral refuses it, sends nothing and logs it; the log shows the line break as a
    // question mark.
    QTest::newRow("a caret would split it")
        << "tell Evil^resign" << QByteArray()
        << QByteArray("Not sent, it would have made more than one command: tell Evil^resign\r\n");
    QTest::newRow("a line break would end it early")
        << "set f1 a\nquit" << QByteArray()
        << QByteArray("Not sent, it would have made more than one command: set f1 a?quit\r\n");
}

void SocketCommandSenderTest::literalCommandIsOneLineOrNone()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, logged);
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    QByteArray log;
    // The refusal callback appends to a local array, so each row can compare everything that was
    // logged.
    sender.setRefusalLog([&log](const QByteArray& line) { log += line; });
    // sendLiteral reports true exactly when the row expects no refusal.
    QCOMPARE(sender.sendLiteral(command), logged.isEmpty());
    // A later ordinary command shows that the sender still works after a refusal and that no part
    // of the refused command reached the server before it.
    sender.sendCommand(QStringLiteral("after"));
    QTRY_COMPARE(m_server->received(), sent + "after\n");
    QCOMPARE(log, logged);
}

void SocketCommandSenderTest::sendsNothingWhileDisconnected()
{
    // The sender is built on a socket that has not connected yet.
    SocketCommandSender sender(*m_socket, *m_trace);
    // Both sends happen before connecting; only the later command reaches the server and only it
    // is traced, so these are dropped rather than queued.
    sender.sendCommand(QStringLiteral("tell Bob hi^finger"));
    sender.sendSecretLine(QStringLiteral("secret"));
    connectSocket();
    sender.sendCommand(QStringLiteral("after"));
    QTRY_COMPARE(m_server->received(), QByteArray("after\n"));
    QCOMPARE(traceText(), QByteArray("after\n\r\n"));
}

void SocketCommandSenderTest::missingTraceFolderDoesNotStopSending()
{
    connectSocket();
    SocketCommandSender sender(*m_socket, *m_trace);
    // Leaving the folder first lets the temporary directory be removed.
    QDir::setCurrent(m_previousFolder);
    const QString gone = m_folder->path();
    m_folder.reset();
    // The path is created again only so it can become the working directory, then removed, which
    // leaves the process inside a directory that no longer exists when the command is sent.
    QDir().mkpath(gone);
    QDir::setCurrent(gone);
    QDir().rmdir(gone);
    // The send still reaches the server although the trace folder is gone.
    sender.sendCommand(QStringLiteral("still sent"));
    QTRY_COMPARE(m_server->received(), QByteArray("still sent\n"));
    m_folder = std::make_unique<QTemporaryDir>();
}

QTEST_GUILESS_MAIN(SocketCommandSenderTest)
#include "SocketCommandSenderTest.moc"
