/*
 * Binds the main window to the connection flow. The controller wires the connect, disconnect and
 * practice-offline controls to a ConnectFlow, and is itself passed to that flow so the flow's
 * questions and reports come back here. In return it chooses the connection, drives the progress
 * dialog and titles, and switches controls and message boxes. Every connect path runs prepareLogin
 * first, so the login steps use the current auto-exec commands and autoflag. Offline practice
 * starts a local PracticeServer; its port then becomes a one-shot choice that the next
 * chooseConnection returns instead of showing the dialog.
 */
#include "shell/ConnectionController.h"

#include "shell/MainChat.h"
#include "shell/MainToggles.h"

#include "chat/ui/TerminalView.h"
#include "settings/SettingsFile.h"
#include "session/ConnectFlow.h"
#include "session/ConnectionList.h"
#include "session/LoginSteps.h"
#include "session/PracticeServer.h"
#include "session/ui/CommandInput.h"
#include "session/ui/TfrmCancelMessage.h"
#include "session/ui/TfrmConnect.h"
#include "shell/MainLists.h"
#include "shell/MainSession.h"
#include "shell/SessionLogMenu.h"
#include "shell/TfrmMainChess.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTabBar>
#include <QToolButton>

// The login steps read the toggle buttons and report the logged-in handle through hooks that call
// back into this controller. The progress dialog's cancel goes to the flow. The constructor ends
// with the controls in their disconnected state.
ConnectionController::ConnectionController(TfrmMainChess& window, const QString& programDirectory)
    : QObject(&window), m_window(window), m_programDirectory(programDirectory),
      m_progress(std::make_unique<TfrmCancelMessage>()), m_practice(new PracticeServer(this))
{
    MainSession& session = window.session();
    session.loginQuestions().setParentWidget(&window);
    m_flow =
        std::make_unique<ConnectFlow>(session.socket(), session.commands(), session.login(), *this);
    m_flow->setProgramFolder(programDirectory);
    session.login().setToggleStates([this] { return toggleStates(); });
    // The handle both labels the toolbar target and tells the chat router which handle is the
    // user's own.
    session.login().setTargetLabelHook([this](const QString& handle) {
        m_window.toolBars.laTarget->setText(handle);
        m_window.chat().router().setOwnHandle(handle);
    });
    m_progress->setCancelAction([this] { m_flow->cancelConnecting(); });

    connect(window.toolBars.spdConnect, &QToolButton::clicked, this, [this] {
        prepareLogin();
        m_flow->connectButton();
    });
    connect(window.menus.mnuConnect, &QAction::triggered, this, [this] {
        prepareLogin();
        m_flow->connectMenu();
    });
    // Disconnect goes straight to the flow. Both connect paths go through lambdas so that
    // prepareLogin runs before the flow starts.
    connect(window.menus.mnuDisconnect, &QAction::triggered, m_flow.get(),
            &ConnectFlow::disconnectMenu);
    connect(window.menus.mnuPracticeOffline, &QAction::triggered, this,
            &ConnectionController::practiceOffline);
    connect(m_practice, &PracticeServer::ready, this, &ConnectionController::connectToPractice);
    // The menu item that practiceOffline disabled is enabled again here, so the user can retry
    // after the error.
    connect(m_practice, &PracticeServer::failed, this, [this](const QString& message) {
        m_window.menus.mnuPracticeOffline->setEnabled(true);
        showError(message);
    });
    window.menus.mnuPracticeOffline->setStatusTip(
        QStringLiteral("Plays offline against the bots of the practice server."));
    new SessionLogMenu(window.menus.mnuLogging, session.sessionLog(), programDirectory, &window);
    window.toolBars.spdConnect->setEnabled(true);
    window.menus.mnuConnect->setStatusTip(QStringLiteral("Connects to server."));
    showConnectedControls(false);
}

ConnectionController::~ConnectionController() = default;

void ConnectionController::connectAtStart()
{
    // One-shot flag: chooseConnection clears it on first read and returns the last used entry
    // instead of opening the dialog.
    m_skipDialogOnce = true;
    prepareLogin();
    m_flow->connectButton();
}

// The auto-exec commands and the autoflag option as they stand now.
void ConnectionController::prepareLogin()
{
    QStringList lines;
    // The auto-exec section is read afresh on every attempt, so edits made since the last
    // connection take effect.
    LoadSection(m_window.settingsFile(), LoginSteps::AutoExecSection, lines);
    LoginSteps& login = m_window.session().login();
    login.setAutoExecCommands(LoginSteps::autoExecCommands(lines));
    login.setAutoflag(m_window.menus.mnuAutoflag->isChecked());
}

void ConnectionController::practiceOffline()
{
    // Disabled while the server starts so a second click cannot launch another one. It comes back
    // through the failed handler or through showConnectedControls(false).
    m_window.menus.mnuPracticeOffline->setEnabled(false);
    m_practice->start(PracticeServer::serverProgram(QApplication::applicationDirPath()),
                      PracticeServer::installedEngine());
}

// The practice server is reached like any server: through the connect flow, as a guest.
void ConnectionController::connectToPractice(quint16 port)
{
    ConnectionChoice choice;
    // The practice server listens locally on the port it reports, and the login is made under a
    // random guest handle.
    choice.connection.Address = QStringLiteral("127.0.0.1");
    choice.connection.Port = QString::number(port);
    choice.connection.Handle = ConnectionList::guestHandle(*QRandomGenerator::global());
    choice.connection.Title = QStringLiteral("Practice Offline");
    // Stored rather than passed: connectMenu makes the flow call chooseConnection, which takes
    // this choice before any dialog.
    m_practiceChoice = choice;
    prepareLogin();
    m_flow->connectMenu();
}

InterfaceToggles ConnectionController::toggleStates() const
{
    InterfaceToggles toggles;
    toggles.silenceSet = m_window.silenceSet();
    toggles.silencePressed = m_window.toolBars.spdSilence->isChecked();
    toggles.openPressed = m_window.toolBars.spdOpen->isChecked();
    return toggles;
}

std::optional<ConnectionChoice> ConnectionController::chooseConnection()
{
    // Priority runs from the pending practice choice, to the skip-dialog flag, to the dialog.
    // std::exchange clears each one as it is read, so each applies to one connection only.
    if (auto practice = std::exchange(m_practiceChoice, std::nullopt))
        return practice;
    if (std::exchange(m_skipDialogOnce, false))
        return lastUsedEntry();
    return TfrmConnect::choose(&m_window, m_window.settingsFile().path());
}

std::optional<ConnectionChoice> ConnectionController::lastUsedEntry() const
{
    // The entries are read from the settings file each time, so the last used entry reflects any
    // change the dialog saved.
    ConnectionList list(m_window.settingsFile(), *QRandomGenerator::global());
    list.load();
    auto choice = list.lastUsedChoice();
    // As the dialog does: an entry without a handle logs in under a made-up guest name.
    if (choice && choice->connection.Handle.trimmed().isEmpty())
        choice->connection.Handle = ConnectionList::guestHandle(*QRandomGenerator::global());
    return choice;
}

void ConnectionController::showProgress(const QString& caption, const QString& message)
{
    m_progress->showMessage(caption, message);
}

void ConnectionController::hideProgress()
{
    m_progress->hideMessage();
}

bool ConnectionController::progressShown() const
{
    return m_progress->isVisible();
}

void ConnectionController::setMainWindowEnabled(bool enabled)
{
    m_window.setEnabled(enabled);
}

void ConnectionController::setWindowTitle(const QString& title)
{
    m_window.setWindowTitle(title);
}

// The task bar shows a window's icon text.
void ConnectionController::setApplicationTitle(const QString& title)
{
    m_window.setWindowIconText(title);
}

void ConnectionController::setConnectButtonDown(bool down)
{
    m_window.toolBars.spdConnect->setChecked(down);
}

void ConnectionController::showConnectedControls(bool connected)
{
    QToolButton* button = m_window.toolBars.spdConnect;
    // Keeps the button, its connected property and the menus in step. Connect and practice offline
    // are usable only while disconnected, and disconnect only while connected.
    button->setChecked(connected);
    button->setProperty("connected", connected);
    m_window.menus.mnuConnect->setEnabled(!connected);
    m_window.menus.mnuPracticeOffline->setEnabled(!connected);
    m_window.menus.mnuDisconnect->setEnabled(connected);
}

void ConnectionController::clearForNewSession()
{
    // Empties the terminal, shows its tab, resets the chat state and clears the input line, so
    // nothing from the previous session carries over.
    m_window.memTerminal->clearTerminal();
    // Whatever the last session showed, a new one starts on the terminal with
    // no list refresh running.
    m_window.selectTabAnew(TLists::TerminalTab);
    m_window.chat().sessionStarting();
    m_window.cmbInput->clearEditText();
}

void ConnectionController::sessionEnded()
{
    // The board manager takes its part here once it exists.
    m_window.chat().sessionEnded();
}

void ConnectionController::protocolChosen(ServerProtocol protocol)
{
    // The seek list's columns and the lists' refresh intervals depend on it.
    m_window.lists().setProtocol(protocol);
    m_window.toggles().protocolChosen(protocol);
    // Only Icc maps to the Icc composer; every other protocol value gets the Fics one.
    m_window.chat().protocolChosen(protocol == ServerProtocol::Icc ? ChatComposer::Protocol::Icc
                                                                   : ChatComposer::Protocol::Fics);
}

void ConnectionController::showInformation(const QString& text)
{
    // Information and error boxes use the product title as caption, while warnings take the
    // caption the flow supplies.
    QMessageBox::information(&m_window, ConnectFlow::ProductTitle, text);
}

void ConnectionController::showWarning(const QString& caption, const QString& text)
{
    QMessageBox::warning(&m_window, caption, text);
}

void ConnectionController::showError(const QString& text)
{
    QMessageBox::critical(&m_window, ConnectFlow::ProductTitle, text);
}
