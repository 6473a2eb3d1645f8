/*
 * Implements the fake server: it accepts TCP connections, wraps each one in a FakeFicsSession that
 * it parents, and keeps the state that sessions and commands share. That state covers accounts,
 * computer handles, cues, seeks, challenges, partnerships and every received line. Sessions report
 * their lines through record and their end through finished, after which forget clears what the
 * user left behind. Output reaches users only through logged-in sessions. The GameReferee, built
 * with this server as its audience, is woken by a single-shot timer that scheduleFlagCheck re-arms
 * for the next clock to run out.
 */
#include "ficsim/FakeFicsServer.h"

#include "ficsim/FakeFicsSession.h"
#include "ficsim/GameReferee.h"
#include "ficsim/FakeFicsText.h"

#include <QTcpSocket>

// m_now reads the uptime timer by default; the referee's lambda calls m_now at each use, so a
// clock given later through setClock also reaches the referee.
FakeFicsServer::FakeFicsServer(QObject* parent)
    : QObject(parent),
      m_now([this] { return m_uptime.elapsed(); }),
      m_referee(std::make_unique<GameReferee>(*this, [this] { return m_now(); }))
{
    m_uptime.start();
    m_flagTimer.setSingleShot(true);
    // Each time the timer fires, the clocks are checked and the timer is re-armed for the next
    // flag, so at most one wake-up is pending.
    connect(&m_flagTimer, &QTimer::timeout, this, [this] {
        m_referee->checkFlags();
        scheduleFlagCheck();
    });
    // The built-in passwords are the name plus "pw", for example alice / alicepw.
    for (const char* name : {"alice", "bob", "carol", "dave"})
        addAccount(name, QByteArray(name) + "pw");
    connect(&m_server, &QTcpServer::newConnection, this, &FakeFicsServer::onNewConnection);
}

FakeFicsServer::~FakeFicsServer() = default;

bool FakeFicsServer::listen(quint16 port, const QHostAddress& address)
{
    return m_server.listen(address, port);
}

void FakeFicsServer::addAccount(const QByteArray& handle, const QByteArray& password)
{
    // Keyed by the lower-case handle while the value keeps the spelling as registered; adding the
    // same handle in any case replaces the earlier account.
    m_accounts.insert(handle.toLower(), {handle, password});
}

void FakeFicsServer::addComputer(const QByteArray& handle)
{
    m_computers.insert(handle.toLower());
}

bool FakeFicsServer::isComputer(const QByteArray& handle) const
{
    return m_computers.contains(handle.toLower());
}

QByteArray FakeFicsServer::listedName(const QByteArray& handle) const
{
    return isComputer(handle) ? handle + "(C)" : handle;
}

std::optional<FakeFicsServer::Account> FakeFicsServer::account(const QByteArray& handle) const
{
    const auto found = m_accounts.constFind(handle.toLower());
    if (found == m_accounts.constEnd())
        return std::nullopt;
    return *found;
}

void FakeFicsServer::addCue(const QByteArray& command, const QList<QByteArray>& answer)
{
    m_cues.append({command.trimmed().toLower(), answer});
}

std::optional<QList<QByteArray>> FakeFicsServer::cueFor(const QByteArray& command) const
{
    const QByteArray key = command.trimmed().toLower();
    // The first cue added for a line wins, and a later cue for the same line is never reached.
    for (const auto& [cue, answer] : m_cues) {
        if (cue == key)
            return answer;
    }
    return std::nullopt;
}

void FakeFicsServer::push(const QList<QByteArray>& lines)
{
    // Every session is offered the lines, but deliver drops them for sessions that are not logged
    // in.
    for (FakeFicsSession* session : std::as_const(m_sessions))
        session->deliver(lines);
}

void FakeFicsServer::pushTo(const QByteArray& handle, const QList<QByteArray>& lines)
{
    if (FakeFicsSession* session = sessionOf(handle))
        session->deliver(lines);
}

void FakeFicsServer::dropConnections()
{
    for (FakeFicsSession* session : std::as_const(m_sessions))
        session->resetConnection();
}

FakeFicsSession* FakeFicsServer::sessionOf(const QByteArray& handle) const
{
    // Only logged-in sessions count, so a session still at login, or one already closed, is never
    // returned.
    for (FakeFicsSession* session : m_sessions) {
        if (session->stage() == FakeFicsSession::Stage::LoggedIn &&
            session->handle().compare(handle, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

int FakeFicsServer::addSeek(Seek seek)
{
    // Indices grow from 1 and are never reused, even after takeSeek.
    seek.index = ++m_lastSeek;
    m_seeks.append(seek);
    return seek.index;
}

std::optional<FakeFicsServer::Seek> FakeFicsServer::takeSeek(int index)
{
    for (int i = 0; i < m_seeks.size(); ++i) {
        if (m_seeks[i].index == index)
            return m_seeks.takeAt(i);
    }
    return std::nullopt;
}

void FakeFicsServer::removeSeeksOf(const QByteArray& handle)
{
    m_seeks.removeIf([&handle](const Seek& seek) {
        return seek.handle.compare(handle, Qt::CaseInsensitive) == 0;
    });
}

void FakeFicsServer::forget(const QByteArray& handle)
{
    // Nothing is cleared for a session that never logged in, or while another logged-in session
    // still uses the handle.
    if (handle.isEmpty() || sessionOf(handle))
        return;
    m_referee->leave(handle);
    const auto mine = [&handle](const QByteArray& name) {
        return name.compare(handle, Qt::CaseInsensitive) == 0;
    };
    removeSeeksOf(handle);
    m_challenges.removeIf(
        [&mine](const Challenge& offer) { return mine(offer.from) || mine(offer.to); });
    // Partnerships are stored both ways, so this side is taken and the other side removed to keep
    // them symmetric, and the partner is told.
    const QByteArray partner = m_partners.take(handle.toLower());
    if (!partner.isEmpty()) {
        m_partners.remove(partner.toLower());
        pushTo(partner, {"Your partner has just unset his/her partner."});
    }
    m_partnerOffers.remove(handle.toLower());
    // The leaving user's games may have stopped clocks, so the timer is re-armed.
    scheduleFlagCheck();
}

void FakeFicsServer::scheduleFlagCheck()
{
    // A negative wait means no clock is running. One millisecond is added so the flag has fallen
    // when the timer fires, and the wait is capped at one day so it fits QTimer's int.
    const qint64 wait = m_referee->untilNextFlag();
    if (wait < 0)
        m_flagTimer.stop();
    else
        m_flagTimer.start(int(qMin<qint64>(wait + 1, 24 * 3600 * 1000)));
}

void FakeFicsServer::deliver(const QByteArray& handle, const QList<QByteArray>& lines)
{
    pushTo(handle, lines);
}

void FakeFicsServer::deliverRaw(const QByteArray& handle, const QByteArray& line)
{
    if (FakeFicsSession* session = sessionOf(handle))
        session->deliverRaw(line);
}

QByteArray FakeFicsServer::variable(const QByteArray& handle, const QByteArray& name) const
{
    FakeFicsSession* session = sessionOf(handle);
    return session ? session->variable(name) : QByteArray();
}

QList<QByteArray> FakeFicsServer::loggedInHandles() const
{
    QList<QByteArray> handles;
    for (FakeFicsSession* session : m_sessions) {
        if (session->stage() == FakeFicsSession::Stage::LoggedIn)
            handles << session->handle();
    }
    return handles;
}

bool FakeFicsServer::isRegistered(const QByteArray& handle) const
{
    return account(handle).has_value();
}

QList<QByteArray> FakeFicsServer::linesAfterLogin(const QByteArray& raw)
{
    // Everything before the first prompt, the login exchange, is dropped, and a capture without a
    // prompt gives no lines.
    const int start = raw.indexOf(FakeFicsText::Prompt);
    if (start < 0)
        return {};
    QByteArray text = raw.mid(start);
    text.replace(FakeFicsText::Prompt, QByteArray());
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n')) {
        QByteArray cleaned = line;
        // Captures end lines with LF CR, so after splitting on LF every line but the first starts
        // with CR.
        if (cleaned.startsWith('\r'))
            cleaned.remove(0, 1);
        if (!cleaned.trimmed().isEmpty())
            lines << cleaned;
    }
    return lines;
}

void FakeFicsServer::record(const QByteArray& line)
{
    m_received << line;
    Q_EMIT lineReceived(line);
}

void FakeFicsServer::onNewConnection()
{
    // Drains every pending connection in one call.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* session = new FakeFicsSession(socket, *this);
        m_sessions << session;
        connect(session, &FakeFicsSession::finished, this, [this](FakeFicsSession* ended) {
            m_sessions.removeOne(ended);
            // deleteLater keeps the session alive while forget reads its handle; it is already out
            // of m_sessions, so sessionOf cannot find it.
            ended->deleteLater();
            forget(ended->handle());
        });
    }
}
