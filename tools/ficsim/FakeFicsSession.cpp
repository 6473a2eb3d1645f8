/*
 * Drives one TCP connection from the banner through login to command lines. Incoming bytes are
 * buffered, split into lines, recorded with the server and handled according to the current stage.
 * The Login, Password and GuestOffer stages check names and passwords against the server's
 * accounts, and enter moves the session to LoggedIn. From then on each line goes to
 * FakeFicsCommands::run, and the Reply is written back as plain text, or as a block when block
 * mode is on and the line starts with a numeric identifier. Output from others arrives through
 * deliver and deliverRaw, which write nothing before login; finished tells the server the
 * connection has ended.
 */
#include "ficsim/FakeFicsSession.h"

#include "ficsim/FakeFicsCommands.h"
#include "ficsim/FakeFicsServer.h"
#include "ficsim/FakeFicsText.h"
#include "ficsim/ServerVariables.h"

#include <QRandomGenerator>
#include <QTcpSocket>

#include <sys/socket.h>

using namespace FakeFicsText;

namespace {

const QByteArray RegisterHint =
    QByteArrayLiteral("If you are not a registered player, enter a unique ID to join the server.");

bool lettersOnly(const QByteArray& name)
{
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// Returns "Guest" plus four random capital letters; a clash with a logged-in name is caught
// afterwards by handleLoginName's sessionOf check.
QByteArray generatedGuestName()
{
    QByteArray name = "Guest";
    for (int i = 0; i < 4; ++i)
        name += char('A' + QRandomGenerator::global()->bounded(26));
    return name;
}

} // namespace

FakeFicsSession::FakeFicsSession(QTcpSocket* socket, FakeFicsServer& server)
    : QObject(&server), m_server(server), m_socket(socket)
{
    // Reparenting the socket makes it get destroyed together with the session.
    socket->setParent(this);
    // Variable names are stored in lower case, as set and iset store them.
    for (const auto& [name, value] : ServerVariables::Defaults)
        m_variables.insert(name.toLower(), value);
    m_variables.insert("gameinfo", "0");
    m_since.start();
    connect(socket, &QTcpSocket::readyRead, this, &FakeFicsSession::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        m_stage = Stage::Closed;
        Q_EMIT finished(this);
    });
    write(banner());
}

void FakeFicsSession::write(const QByteArray& bytes)
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(bytes);
}

void FakeFicsSession::deliver(const QList<QByteArray>& lines)
{
    if (m_stage == Stage::LoggedIn)
        write(LineEnd + joinWrapped(lines) + Prompt);
}

void FakeFicsSession::deliverRaw(const QByteArray& line)
{
    if (m_stage == Stage::LoggedIn)
        write(line + LineEnd + Prompt);
}

void FakeFicsSession::resetConnection()
{
    if (!m_socket)
        return;
    // SO_LINGER on with a zero timeout makes the close send a TCP reset instead of a normal
    // shutdown.
    const linger hard{1, 0};
    ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
    m_socket->abort();
    // The stage check keeps finished from being emitted a second time when the disconnected
    // handler has already run.
    if (m_stage != Stage::Closed) {
        m_stage = Stage::Closed;
        Q_EMIT finished(this);
    }
}

void FakeFicsSession::closeConnection()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void FakeFicsSession::onReadyRead()
{
    // Bytes pass through m_telnet.take before buffering, and a partial line stays in m_pending
    // until its LF arrives.
    m_pending += m_telnet.take(m_socket->readAll());
    int end;
    // The loop stops once the session is closed, so lines that arrive after a quit or a failed
    // login stay unhandled.
    while ((end = m_pending.indexOf('\n')) >= 0 && m_stage != Stage::Closed) {
        QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        m_received << line;
        m_server.record(line);
        handleLine(line);
    }
}

void FakeFicsSession::handleLine(const QByteArray& line)
{
    switch (m_stage) {
    case Stage::Login:
        handleLoginName(line.trimmed());
        return;
    case Stage::Password:
        handlePassword(line);
        return;
    case Stage::GuestOffer:
        write(WontEcho);
        // An empty line accepts the offered guest name; any other text starts the name check again
        // with that text.
        if (line.trimmed().isEmpty())
            enter(m_offeredName, true);
        else
            handleLoginName(line.trimmed());
        return;
    case Stage::LoggedIn:
        handleCommandLine(line.trimmed());
        return;
    case Stage::Closed:
        return;
    }
}

void FakeFicsSession::handleLoginName(const QByteArray& typed)
{
    m_stage = Stage::Login;
    QByteArray problem;
    // The checks run in order and the first failure wins: "a1" fails on letters before length,
    // "ab" is too short and 18 letters is too long.
    if (typed.isEmpty())
        problem = RegisterHint;
    else if (!lettersOnly(typed))
        problem = "Sorry, names can only consist of lower and upper case letters.  Try again.";
    else if (typed.size() < 3)
        problem = "A name should be at least three characters long!  Try again.";
    else if (typed.size() > 17)
        problem = "Sorry, names may be at most 17 characters long.  Try again.";
    if (!problem.isEmpty()) {
        write(LineEnd + problem + LineEnd + LoginPrompt);
        return;
    }
    // On the public server, "guest" in any case asks for a generated name instead of being taken
    // literally.
    const bool publicGuest = m_server.dialect() == FakeFicsServer::Dialect::PublicServer &&
                             typed.compare("guest", Qt::CaseInsensitive) == 0;
    const auto account = publicGuest ? std::nullopt : m_server.account(typed);
    const QByteArray name = publicGuest ? generatedGuestName() : account ? account->handle : typed;
    // A name that is already logged in ends the connection instead of asking again.
    if (m_server.sessionOf(name)) {
        write(LineEnd + "*** Sorry " + name + " is already logged in ***" + LineEnd);
        closeConnection();
        return;
    }
    m_offeredName = name;
    if (account) {
        m_stage = Stage::Password;
        write(WillEcho + registeredNameText(name));
    } else {
        m_stage = Stage::GuestOffer;
        write(WillEcho + unregisteredNameText(name));
    }
}

void FakeFicsSession::handlePassword(const QByteArray& password)
{
    write(WontEcho);
    const auto account = m_server.account(m_offeredName);
    // An empty password never logs in, and the invalid-password text is printed only for a
    // non-empty one.
    if (!password.isEmpty() && account && password == account->password) {
        enter(m_offeredName, false);
        return;
    }
    const bool captured = m_server.dialect() == FakeFicsServer::Dialect::CapturedServer;
    if (!password.isEmpty())
        write(LineEnd + LineEnd + InvalidPassword + LineEnd + LineEnd);
    if (captured) {
        closeConnection();
        return;
    }
    m_stage = Stage::Login;
    write(RegisterHint + LineEnd + LoginPrompt);
}

void FakeFicsSession::enter(const QByteArray& handle, bool newcomer)
{
    m_handle = handle;
    m_stage = Stage::LoggedIn;
    QList<QByteArray> lines;
    // Only the public server announces the session, and it marks a newcomer's name with "(U)".
    if (m_server.dialect() == FakeFicsServer::Dialect::PublicServer)
        lines << "**** Starting FICS session as " + handle + (newcomer ? "(U)" : "") + " ****"
              << "";
    write(joinWrapped(lines + welcome(newcomer)) + Prompt);
    Q_EMIT m_server.loggedIn(handle);
}

void FakeFicsSession::handleCommandLine(const QByteArray& line)
{
    QByteArray identifier;
    QByteArray command = line;
    if (m_blockMode) {
        // In block mode a leading integer word is the block identifier, so "5 who" gives
        // identifier "5" and command "who"; a line that is only "5" leaves an empty command.
        const int space = line.indexOf(' ');
        const QByteArray head = space > 0 ? line.left(space) : line;
        bool numeric = false;
        head.toInt(&numeric);
        if (numeric) {
            identifier = head;
            command = space > 0 ? line.mid(space + 1).trimmed() : QByteArray();
        }
    }
    // Leaving block mode is answered here with a fixed text instead of a block, so
    // FakeFicsCommands::iset never sees it while block mode is on.
    if (m_blockMode && command.toLower().simplified() == "iset block 0") {
        m_blockMode = false;
        write(BlockUnsetRemnant + LineEnd + Prompt);
        return;
    }
    const FakeFicsCommands::Reply reply = FakeFicsCommands::run(*this, m_server, command);
    if (reply.quit) {
        write(LineEnd + Farewell + LineEnd + LineEnd);
        closeConnection();
        return;
    }
    answer(identifier, reply.code, reply.lines);
    // Any command may start or end a game, so the flag timer is re-armed after each one.
    m_server.scheduleFlagCheck();
}

void FakeFicsSession::answer(const QByteArray& identifier, int code, const QList<QByteArray>& lines)
{
    // Without an identifier the reply is plain text and a prompt, whatever the code.
    if (identifier.isEmpty()) {
        write(joinWrapped(lines) + Prompt);
        return;
    }
    // An error code stands for its own message; the block carries no text then.
    const bool error = code >= FakeFicsCommands::CommandNotFound;
    write(block(identifier, code, error ? QByteArray() : joinWrapped(lines)) + Prompt);
}
