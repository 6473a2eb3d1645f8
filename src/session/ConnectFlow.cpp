/*
 * Carries out the user's connect and disconnect through ServerSocket and the view. run() asks the
 * view for a connection, shows progress, disables the window, sets the login account, and either
 * sets SOCKS settings or starts the timeseal helper before it connects the socket. The socket's
 * signals come back to onSessionConnected, onSessionClosed and the error handlers, which give the
 * window back. With the helper, the socket connects to a local relay, and a refused connection is
 * retried a limited number of times: onSocketError marks the refusal, and the sessionClosed that
 * follows schedules another attempt instead of ending.
 */
#include "session/ConnectFlow.h"

#include "session/CommandSender.h"
#include "session/ConnectFlowView.h"
#include "session/LoginSteps.h"
#include "net/ServerSocket.h"
#include "net/SocketErrorText.h"
#include "net/TimesealHelper.h"

#include <QTimer>

namespace {

QString errorText(int code, const QString& description)
{
    return QStringLiteral("Error #%1 %2").arg(code).arg(description);
}

} // namespace

ConnectFlow::ConnectFlow(ServerSocket& socket, CommandSender& commands, LoginSteps& login,
                         ConnectFlowView& view, QObject* parent)
    : QObject(parent), m_socket(socket), m_commands(commands), m_login(login), m_view(view)
{
    connect(&socket, &ServerSocket::sessionConnected, this, &ConnectFlow::onSessionConnected);
    connect(&socket, &ServerSocket::sessionClosed, this, &ConnectFlow::onSessionClosed);
    connect(&socket, &ServerSocket::errorOccurred, this, &ConnectFlow::onSocketError);
    connect(&socket, &ServerSocket::socksError, this, &ConnectFlow::onSocksError);
    connect(&socket, &ServerSocket::backgroundException, this, &ConnectFlow::onBackgroundException);
    connect(&socket, &ServerSocket::socksConnected, this,
            [this] { m_view.showInformation(QStringLiteral("Socks Connected")); });
}

void ConnectFlow::connectButton()
{
    // While connected, the same button disconnects.
    if (m_connected) {
        disconnectMenu();
        return;
    }
    // Only the button resets the guest attempts; connectMenu starts without doing so.
    m_login.resetGuestAttempts();
    run();
}

void ConnectFlow::connectMenu()
{
    run();
}

void ConnectFlow::disconnectMenu()
{
    // "exit" goes out before the socket is closed, so the server is asked to end the session while
    // the connection is still open.
    m_commands.sendCommand(QStringLiteral("exit"));
    m_socket.close();
}

void ConnectFlow::run()
{
    const auto choice = m_view.chooseConnection();
    // The choice was cancelled, so the button is released and nothing else changes.
    if (!choice) {
        m_view.setConnectButtonDown(false);
        return;
    }
    m_choice = *choice;
    const TConnection& entry = m_choice.connection;
    const auto protocol = ServerProtocol(entry.Protocol);
    const QString connecting =
        QStringLiteral("Connecting to ") + entry.Title + QStringLiteral("...");
    m_view.setWindowTitle(ProductTitle + QStringLiteral(": ") + connecting);
    m_view.showProgress(QStringLiteral("Establish Connection"), connecting);
    // The window stays disabled until onSessionConnected or onSessionClosed enables it again.
    m_view.setMainWindowEnabled(false);
    m_view.protocolChosen(protocol);
    m_login.setAccount(entry.Handle, entry.Password, protocol);

    bool timeseal = entry.Timeseal;
    if (m_choice.firewall.enabled) {
        // A level that does not parse, or a setSocks that is refused, ends the attempt at once;
        // onSessionClosed(0) then removes the progress box and enables the window.
        if (!applyFirewall(m_choice.firewall)) {
            m_view.showError(SocksSettings::InvalidLevelMessage);
            onSessionClosed(0);
            return;
        }
        // Through a proxy the helper is never used, even if the entry asks for it.
        timeseal = false;
    } else {
        // Clearing the proxy makes a direct entry connect directly, even after an earlier proxied
        // session.
        m_socket.setSocks(SocksSettings{});
    }
    // Pressed before connecting: a failure can be reported at once and must release it.
    m_view.setConnectButtonDown(true);
    if (timeseal) {
        connectThroughHelper();
        return;
    }
    m_socket.setAddress(entry.Address);
    m_socket.setPort(entry.Port);
    m_socket.connectToServer();
}

bool ConnectFlow::applyFirewall(const FirewallSettings& firewall)
{
    const auto level = SocksSettings::parseLevel(firewall.level);
    if (!level)
        return false;
    SocksSettings socks;
    socks.server = firewall.server;
    socks.port = firewall.port;
    socks.level = *level;
    socks.userCode = firewall.userCode;
    socks.password = firewall.password;
    socks.authenticate = firewall.authenticate;
    return m_socket.setSocks(socks);
}

void ConnectFlow::connectThroughHelper()
{
    const TConnection& entry = m_choice.connection;
    const auto protocol = ServerProtocol(entry.Protocol);
    const QString helper = TimesealHelper::find(protocol, m_programFolder);
    if (helper.isEmpty()) {
        // Nothing will connect: the attempt ends with the box, the window usable again.
        m_view.showInformation(TimesealHelper::missingMessage(protocol, m_programFolder));
        onSessionClosed(0);
        return;
    }
    // The helper is given the real server, and the socket itself only ever talks to the relay
    // address and port.
    TimesealHelper::start(helper, entry.Address, entry.Port);
    m_socket.setAddress(TimesealHelper::RelayAddress);
    m_socket.setPort(TimesealHelper::RelayPort);
    m_relayAttemptsLeft = RelayAttempts;
    attemptRelay();
}

void ConnectFlow::attemptRelay()
{
    // The count drops before each connect, so when the last allowed attempt is refused the count
    // is 0 and the refusal is reported.
    --m_relayAttemptsLeft;
    m_socket.connectToServer();
}

// The helper needs a moment before it listens: a refused relay is tried again.
bool ConnectFlow::swallowRelayRefusal(int error)
{
    // Only a refused connection with attempts left is hidden; any other error, or the last
    // refusal, reaches the user.
    if (m_relayAttemptsLeft <= 0 || error != SocketErrorText::ConnectionRefused)
        return false;
    // This flag turns the sessionClosed that follows the failed attempt into a retry.
    m_relayRefused = true;
    return true;
}

void ConnectFlow::cancelConnecting()
{
    // With no attempts left, a retry timer that is already waiting does nothing when it fires.
    m_relayAttemptsLeft = 0;
    m_view.setMainWindowEnabled(true);
    m_view.hideProgress();
    if (m_socket.state() == ServerSocket::State::Closed)
        onSessionClosed(0); // nothing to abort: leave the connecting state all the same
    else
        m_socket.abort();
}

void ConnectFlow::onSessionConnected(int error)
{
    if (error != 0)
        return; // the closed event follows at once
    // Success stops any further relay retries.
    m_relayAttemptsLeft = 0;
    m_login.reset();
    m_view.clearForNewSession();
    m_connected = true;
    m_view.showConnectedControls(true);
    m_login.sessionConnected();
    m_view.setMainWindowEnabled(true);
    m_view.hideProgress();
    m_view.setWindowTitle(ProductTitle + QStringLiteral(": ") + m_choice.connection.Title);
    m_view.setApplicationTitle(m_choice.connection.Title);
}

void ConnectFlow::onSessionClosed(int error)
{
    if (std::exchange(m_relayRefused, false)) {
        // The lambda checks the count again because cancelConnecting may have zeroed it during the
        // wait. Passing this as the context stops the timer from firing after the flow is
        // destroyed.
        QTimer::singleShot(RelayRetryMs, this, [this] {
            if (m_relayAttemptsLeft > 0)
                attemptRelay();
        });
        return;
    }
    // Progress is only shown while an attempt is running, so a session that drops later skips this
    // step.
    if (m_view.progressShown()) {
        m_view.hideProgress();
        m_view.setMainWindowEnabled(true);
    }
    m_connected = false;
    m_view.setWindowTitle(ProductTitle + QStringLiteral(": Disconnected"));
    m_view.setApplicationTitle(ProductTitle);
    m_view.sessionEnded();
    // A nonzero code means the connection broke; an orderly close or an ended attempt carries 0
    // and gives no warning.
    if (error != 0)
        m_view.showWarning(QStringLiteral("Lost Connection"), QStringLiteral("Connection lost."));
    m_view.showConnectedControls(false);
}

void ConnectFlow::onSocketError(int error, const QString& description)
{
    if (!swallowRelayRefusal(error))
        m_view.showError(errorText(error, description));
}

void ConnectFlow::onSocksError(int error, const QString& message)
{
    m_view.showError(errorText(error, message));
}

void ConnectFlow::onBackgroundException(const QString& message)
{
    m_view.showWarning(ProductTitle, QStringLiteral("BGException :") + message);
}
