/*
 * Drives the chess client end to end against a fake FICS server, with one fresh LoggedInWindow
 * settings folder and window per test. Each test writes a connection entry and sometimes proxy or
 * profile settings, then starts the window and connects through the dialog or at start. It then
 * checks the lines the server received, the window's title, toolbar and menu states, and the
 * terminal text. A ModalWatcher, created once the window is up, records and accepts every message
 * box, so tests can compare the exact boxes shown. Proxy tests use either launched SOCKS proxies
 * or a local listener that never replies.
 */
#include "chat/ui/TerminalView.h"
#include "session/ui/CommandInput.h"
#include "session/ui/TfrmCancelMessage.h"
#include "settings/SettingsFile.h"
#include "shell/ConnectionController.h"
#include "shell/MainSession.h"
#include "shell/TfrmMainChess.h"

#include "ficsim/FakeFicsServer.h"
#include "support/RelayPortLock.h"
#include "support/SocksProxyLauncher.h"
#include "support/ui/LoggedInWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using ProxyKind = SocksProxyLauncher::Kind;

// Suffix of the final tell each login sends to the logged-in handle; tests match line ends against
// it without relying on its value.
const QByteArray& Marker = LoggedInWindow::Marker;

// Message boxes that appear while the test waits, in order: caption and text.
class ModalWatcher : public QObject
{
public:
    // Polls every 10 ms instead of hooking dialogs, because a box shown through exec() blocks the
    // caller while the test's event loop keeps running timers.
    ModalWatcher()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            // Only message boxes count; a progress dialog or other modal widget is ignored and
            // left open.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The same box stays active until the queued accept runs, so comparing against the
            // last one keeps each box from being recorded twice.
            if (!box || box == m_last)
                return;
            m_last = box;
            seen << box->windowTitle() + " | " + box->text();
            // Queued so the box is accepted from its own event loop after this timeout handler
            // returns.
            QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        });
        m_poll.start(10);
    }
    // Entries read as "caption | text", in the order the boxes appeared.
    QStringList seen;

private:
    QTimer m_poll;
    // A QPointer turns null once the box is deleted, so a later box cannot be mistaken for a
    // destroyed one.
    QPointer<QMessageBox> m_last;
};

// A SOCKS proxy that takes connections and never answers them.
class SilentProxy : public QObject
{
public:
    // Keeps every accepted socket open but never reads or writes, so a client's SOCKS handshake
    // stalls and its connect attempt stays pending until cancelled.
    SilentProxy()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                m_clients.append(socket);
        });
    }
    // Listens on loopback with no fixed port; port() gives the port chosen after listen()
    // succeeds.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    bool hasClient() const { return !m_clients.isEmpty(); }

private:
    QTcpServer m_server;
    QList<QTcpSocket*> m_clients;
};

// Returns the first visible top-level TfrmCancelMessage, or null when none is shown, so tests can
// check that no progress dialog is left waiting.
TfrmCancelMessage* shownProgressDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<TfrmCancelMessage*>(window);
        if (progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// The three ways cancelWhileConnecting dismisses the progress dialog.
enum class CancelWay
{
    Button,
    Escape,
    CloseBox
};

} // namespace

// Each private slot is one test; Qt's test runner calls init before each test and cleanup after
// it.
class ConnectE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void guestLoginThroughTheDialog();
    void registeredLoginKeepsThePasswordOutOfTheTrace();
    void wrongPasswordIsAnsweredWithGuestNames();
    void typedCommandsWithCaret();
    void disconnectSendsExitQuietly();
    void droppedConnectionShowsLostConnection();
    void loginThroughProxy_data();
    void loginThroughProxy();
    void refusedProxyPassword();
    void loginThroughTimesealRelay();
    void cancelWhileConnecting_data();
    void cancelWhileConnecting();
    void missingTimesealHelperEndsTheAttempt();
    void guestRenamedByTheServer();
    void savedSilenceAndOpenStatesAreSent();
    void programConnectsAtStartAsGuest();
    void loggingKeepsShownLinesAndTypedCommands();
    void unopenableLogIsReported();

private:
    void startWindow();
    void connectWithoutDialog();
    TfrmMainChess& mainWindow() const { return m_session->window(); }
    FakeFicsServer& server() const { return m_session->server(); }

    std::unique_ptr<LoggedInWindow> m_session;
    std::unique_ptr<ModalWatcher> m_boxes;
};

void ConnectE2ETest::init()
{
    // A new LoggedInWindow per test keeps settings files, server sessions and windows from leaking
    // between tests.
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
}

void ConnectE2ETest::cleanup()
{
    // The watcher is dropped first so its timer stops polling before the session's windows are
    // destroyed.
    m_boxes.reset();
    m_session.reset();
}

void ConnectE2ETest::startWindow()
{
    QVERIFY(m_session->startWindow());
    // The watcher starts only after the window is up, so every box from the connect attempt onward
    // is recorded.
    m_boxes = std::make_unique<ModalWatcher>();
}

// Connects using the settings already written, without the connect dialog; callers must write the
// entry first.
void ConnectE2ETest::connectWithoutDialog()
{
    startWindow();
    m_session->connectAtStart();
}

void ConnectE2ETest::guestLoginThroughTheDialog()
{
    // An empty password makes this a guest entry: the server receives the handle followed by an
    // empty line.
    m_session->writeEntry(m_session->entry("TolFenrir", QString()));
    startWindow();
    m_session->connectThroughTheDialog();
    QVERIFY(m_session->waitForLogin("TolFenrir"));
    // The full login sequence in order: handle, empty password, setup commands, then a tell to the
    // handle ending in Marker.
    QCOMPARE(
        server().receivedLines(),
        (QList<QByteArray>{"TolFenrir", "", "Set style 12", "Set highlight 0", "Set autoflag 1",
                           "Set ptime 0", "iSet gameinfo 1", "iset block 1", "999 iset block 0",
                           "Set interface Tolvaris 2.0 Quarndell", "Set CShout 1", "Set Seek 1",
                           "Set Shout 1", "Set Chanoff 0", "Set Open 1", "Set seek 0",
                           "tell TolFenrir" + Marker}));
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tolvaris 2.0 Quarndell: Fics"));
    QCOMPARE(mainWindow().windowIconText(), QStringLiteral("Fics"));
    QTRY_VERIFY(mainWindow().memTerminal->toPlainText().contains(
        "**** Starting FICS session as TolFenrir(U) ****"));
    QCOMPARE(mainWindow().toolBars.laTarget->text(), QStringLiteral("TolFenrir"));
    QVERIFY(mainWindow().toolBars.spdConnect->isChecked());
    QVERIFY(mainWindow().menus.mnuDisconnect->isEnabled());
    QVERIFY(!mainWindow().menus.mnuConnect->isEnabled());
    QVERIFY(mainWindow().isEnabled());
    // A clean guest login shows no message box at all.
    QVERIFY(m_boxes->seen.isEmpty());
}

void ConnectE2ETest::registeredLoginKeepsThePasswordOutOfTheTrace()
{
    m_session->writeEntry(m_session->entry("alice", "alicepw"));
    connectWithoutDialog();
    QVERIFY(m_session->waitForLogin("alice"));
    QCOMPARE(server().receivedLines().mid(0, 3),
             (QList<QByteArray>{"alice", "alicepw", "Set style 12"}));
    QFile trace(m_session->filePath("trace.txt"));
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    // The trace keeps the handle line but shows the password line as eight asterisks.
    QVERIFY(traced.contains("\r\nalice\n\r\n"));
    QVERIFY(traced.contains("\r\n********\n\r\n"));
    QVERIFY(!traced.contains("alicepw"));
}

void ConnectE2ETest::wrongPasswordIsAnsweredWithGuestNames()
{
    m_session->writeEntry(m_session->entry("alice", "wrong"));
    connectWithoutDialog();
    // Waits up to 15 s until a third line arrives, which after a refused password is the guest
    // name the client chose.
    QTRY_VERIFY_WITH_TIMEOUT(server().receivedLines().size() > 2, 15000);
    const QList<QByteArray> lines = server().receivedLines();
    QCOMPARE(lines.mid(0, 2), (QList<QByteArray>{"alice", "wrong"}));
    QVERIFY2(lines[2].startsWith("Tol"), lines[2].constData());
    QVERIFY(m_session->waitForLogin(lines[2]));
    // The guest offer's empty answer follows the name; the list above may have been read
    // before it came.
    const QList<QByteArray> loggedIn = server().receivedLines();
    QVERIFY(loggedIn.size() > 3);
    QCOMPARE(loggedIn[3], QByteArray());
    QTRY_VERIFY(mainWindow().memTerminal->toPlainText().contains("**** Invalid password! ****"));
}

void ConnectE2ETest::typedCommandsWithCaret()
{
    m_session->writeEntry(m_session->entry("bob", "bobpw"));
    connectWithoutDialog();
    QVERIFY(m_session->waitForLogin("bob"));
    // The caret splits one typed line into separate commands: here "tell bob hi" and then
    // "finger".
    mainWindow().cmbInput->setEditText(QStringLiteral("tell bob hi^finger"));
    QTest::keyClick(mainWindow().cmbInput, Qt::Key_Return);
    QTRY_VERIFY(server().receivedLines().endsWith("finger"));
    // The second-to-last line must be the first command, so the two parts reach the server in
    // typed order.
    QCOMPARE(server().receivedLines().mid(server().receivedLines().size() - 2, 1),
             QList<QByteArray>{"tell bob hi"});
    // Sent exactly once, not again as part of the unsplit line.
    QCOMPARE(server().receivedLines().count("tell bob hi"), 1);
    QTRY_VERIFY(mainWindow().memTerminal->toPlainText().contains("bob tells you: hi"));
    // The terminal echoes the line as typed, caret included, and the input keeps it selected for
    // retyping.
    QVERIFY(mainWindow().memTerminal->toPlainText().contains("tell bob hi^finger"));
    QCOMPARE(mainWindow().cmbInput->lineEdit()->selectedText(),
             QStringLiteral("tell bob hi^finger"));
}

void ConnectE2ETest::disconnectSendsExitQuietly()
{
    m_session->writeEntry(m_session->entry("carol", "carolpw"));
    connectWithoutDialog();
    QVERIFY(m_session->waitForLogin("carol"));
    mainWindow().menus.mnuDisconnect->trigger();
    // Disconnecting sends "exit" and returns the title, icon text, toolbar and menus to their
    // disconnected state.
    QTRY_COMPARE(mainWindow().windowTitle(),
                 QStringLiteral("Tolvaris 2.0 Quarndell: Disconnected"));
    QTRY_COMPARE(server().receivedLines().last(), QByteArray("exit"));
    QCOMPARE(mainWindow().windowIconText(), QStringLiteral("Tolvaris 2.0 Quarndell"));
    QVERIFY(!mainWindow().toolBars.spdConnect->isChecked());
    QVERIFY(mainWindow().menus.mnuConnect->isEnabled());
    QVERIFY(!mainWindow().menus.mnuDisconnect->isEnabled());
    // Gives a late box time to appear before checking that none was shown.
    QTest::qWait(50);
    QVERIFY(m_boxes->seen.isEmpty());
}

void ConnectE2ETest::droppedConnectionShowsLostConnection()
{
    m_session->writeEntry(m_session->entry("dave", "davepw"));
    connectWithoutDialog();
    QVERIFY(m_session->waitForLogin("dave"));
    server().dropConnections();
    // Dropping the connection from the server side is reported by exactly one box, then the window
    // goes to its disconnected state.
    QTRY_COMPARE(m_boxes->seen, QStringList{"Lost Connection | Connection lost."});
    QTRY_COMPARE(mainWindow().windowTitle(),
                 QStringLiteral("Tolvaris 2.0 Quarndell: Disconnected"));
    QVERIFY(!mainWindow().toolBars.spdConnect->isChecked());
}

void ConnectE2ETest::loginThroughProxy_data()
{
    // Rows come from SocksProxyLauncher; each supplies a proxy kind and a level string.
    SocksProxyLauncher::addLoginRows();
}

void ConnectE2ETest::loginThroughProxy()
{
    QFETCH(int, proxy);
    QFETCH(QString, level);
    TOLVARIS_START_PROXY(ProxyKind(proxy), running);
    TConnection entry = m_session->entry("alice", "alicepw");
    entry.Address = QStringLiteral("localhost");
    m_session->writeEntry(
        entry, SocksProxyLauncher::firewall(running, level,
                                            ProxyKind(proxy) == ProxyKind::DanteWithPassword));
    connectWithoutDialog();
    QVERIFY(m_session->waitForLogin("alice"));
    // A successful proxy connect shows one "Socks Connected" box, which the watcher accepts.
    QCOMPARE(m_boxes->seen, QStringList{"Tolvaris 2.0 Quarndell | Socks Connected"});
}

void ConnectE2ETest::refusedProxyPassword()
{
    TOLVARIS_START_PROXY(ProxyKind::DanteWithPassword, running);
    m_session->writeEntry(
        m_session->entry("alice", "alicepw"),
        SocksProxyLauncher::firewall(running, QStringLiteral("5"), true, QStringLiteral("wrong")));
    connectWithoutDialog();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_boxes->seen,
        QStringList{"Tolvaris 2.0 Quarndell | Error #20015 socks authentication failed"}, 15000);
    QTRY_COMPARE(mainWindow().windowTitle(),
                 QStringLiteral("Tolvaris 2.0 Quarndell: Disconnected"));
    QVERIFY(mainWindow().isEnabled());
    // The server received nothing, so nothing passed through the proxy after the refusal.
    QVERIFY(server().receivedLines().isEmpty());
}

void ConnectE2ETest::loginThroughTimesealRelay()
{
    // The relay binary comes from the build directory named by TOLVARIS_BIN_DIR.
    const QString relay = qEnvironmentVariable("TOLVARIS_BIN_DIR") + QStringLiteral("/fakeseal");
    QVERIFY2(QFile::exists(relay), "build the fakeseal target first");
    // Kept for the whole test, since it lives until the function returns.
    const RelayPortLock relayPort;
    QVERIFY(relayPort.isLocked());
    // Copied as "timeseal" into the settings folder, where the client looks for the helper when
    // Timeseal is set.
    QVERIFY(QFile::copy(relay, m_session->filePath(QStringLiteral("timeseal"))));
    TConnection entry = m_session->entry("bob", "bobpw");
    entry.Timeseal = true;
    m_session->writeEntry(entry);
    connectWithoutDialog();
    QVERIFY(m_session->waitForLogin("bob"));
    // With Timeseal the client's socket reports port 5005.
    QCOMPARE(mainWindow().session().socket().port(), QStringLiteral("5005"));
    mainWindow().menus.mnuDisconnect->trigger();
    QTRY_COMPARE(mainWindow().windowTitle(),
                 QStringLiteral("Tolvaris 2.0 Quarndell: Disconnected"));
    QVERIFY(m_boxes->seen.isEmpty());
}

void ConnectE2ETest::cancelWhileConnecting_data()
{
    QTest::addColumn<CancelWay>("way");
    QTest::newRow("Cancel button while the proxy never answers") << CancelWay::Button;
    QTest::newRow("Escape while the proxy never answers") << CancelWay::Escape;
    QTest::newRow("close box while the proxy never answers") << CancelWay::CloseBox;
}

void ConnectE2ETest::cancelWhileConnecting()
{
    QFETCH(CancelWay, way);
    SilentProxy proxy;
    QVERIFY(proxy.listen());
    const FirewallSettings firewall{
        true, "127.0.0.1", QString::number(proxy.port()), "5", {}, {}, false};
    m_session->writeEntry(m_session->entry("alice", "alicepw"), firewall);
    connectWithoutDialog();
    // Up to 20 s for the client to reach the proxy; from then on the attempt hangs behind the
    // progress dialog.
    QTRY_VERIFY_WITH_TIMEOUT(proxy.hasClient(), 20000);
    TfrmCancelMessage* progress = shownProgressDialog();
    QVERIFY(progress);
    // The main window is disabled while the progress dialog waits, so Cancel is the only way out.
    QVERIFY(!mainWindow().isEnabled());
    QVERIFY(progress->btnCancel->isEnabled());

    switch (way) {
    case CancelWay::Button:
        QTest::mouseClick(progress->btnCancel, Qt::LeftButton);
        break;
    case CancelWay::Escape:
        QTest::keyClick(progress, Qt::Key_Escape);
        break;
    case CancelWay::CloseBox:
        // Closes through the window system, like the title bar's close box, not through a widget
        // slot.
        progress->windowHandle()->close();
        break;
    }
    QTRY_VERIFY(!progress->isVisible());
    QTRY_COMPARE(mainWindow().windowTitle(),
                 QStringLiteral("Tolvaris 2.0 Quarndell: Disconnected"));
    QVERIFY(mainWindow().isEnabled());
    QVERIFY(!mainWindow().toolBars.spdConnect->isChecked());
    QVERIFY(mainWindow().menus.mnuConnect->isEnabled());
    // Each way of cancelling must close the socket and re-enable the window without showing a box.
    QCOMPARE(mainWindow().session().socket().state(), ServerSocket::State::Closed);
    QVERIFY(m_boxes->seen.isEmpty());
}

void ConnectE2ETest::missingTimesealHelperEndsTheAttempt()
{
    TConnection entry = m_session->entry("alice", "alicepw");
    entry.Timeseal = true;
    // No timeseal file is copied and the firewall settings are empty, so only the helper's absence
    // can end the attempt.
    m_session->writeEntry(entry, {});
    connectWithoutDialog();
    // The box names the full expected path of the helper inside the settings folder.
    const QStringList box{"Tolvaris 2.0 Quarndell | Timeseal executable file " +
                          m_session->filePath("timeseal") +
                          " does not exist. Cannot use timeseal. \r\n"
                          "Please uncheck timeseal check box, and try again."};
    QTRY_COMPARE(m_boxes->seen, box);
    // Once the box is closed the window is usable: no progress dialog waits for Cancel.
    QTRY_VERIFY(mainWindow().isEnabled());
    QVERIFY(!shownProgressDialog());
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tolvaris 2.0 Quarndell: Disconnected"));
    QVERIFY(!mainWindow().toolBars.spdConnect->isChecked());
    QVERIFY(mainWindow().menus.mnuConnect->isEnabled());
    QCOMPARE(mainWindow().session().socket().state(), ServerSocket::State::Closed);
}

void ConnectE2ETest::guestRenamedByTheServer()
{
    m_session->writeEntry(m_session->entry("guest", QString()));
    connectWithoutDialog();
    // Fifteen lines is the length of the full login sequence, ending with the tell to the handle.
    QVERIFY(QTest::qWaitFor([this] { return server().receivedLines().size() >= 15; }, 20000));
    const QByteArray marker = server().receivedLines().last();
    QVERIFY2(marker.startsWith("tell Guest") && marker.endsWith(Marker), marker.constData());
    // "tell " is five characters, so for "tell GuestXYZ" followed by Marker the handle is
    // "GuestXYZ".
    const QByteArray handle = marker.mid(5, marker.size() - 5 - Marker.size());
    // The server knows the session under the new name, and the client takes that name as its
    // target.
    QVERIFY(server().sessionOf(handle));
    QTRY_COMPARE(mainWindow().toolBars.laTarget->text(), QString::fromLatin1(handle));
    QTRY_VERIFY(mainWindow().memTerminal->toPlainText().contains(handle + " tells you:"));
    QVERIFY(!mainWindow().memTerminal->toPlainText().contains("is not logged in"));
}

void ConnectE2ETest::savedSilenceAndOpenStatesAreSent()
{
    m_session->writeEntry(m_session->entry("alice", "alicepw"));
    // The profile is written before connecting, so the toolbar buttons are already set from it
    // before login completes.
    SettingsFile profile(m_session->filePath("Default.ini"));
    profile.writeBool("Quodlin", "Silenced", true);
    profile.writeBool("Quodlin", "Open", true);
    profile.writeInteger("Quodlin", "Silence", 2 | 8);
    connectWithoutDialog();
    QVERIFY(mainWindow().toolBars.spdSilence->isChecked());
    QVERIFY(mainWindow().toolBars.spdOpen->isChecked());
    QVERIFY(m_session->waitForLogin("alice"));
    const QList<QByteArray> lines = server().receivedLines();
    // If the interface line is missing, indexOf gives -1, after becomes 0, and the comparison
    // below fails on the first lines.
    const qsizetype after = lines.indexOf("Set interface Tolvaris 2.0 Quarndell") + 1;
    // Unlike the default sequence in guestLoginThroughTheDialog ("Set CShout 1" through "Set Open
    // 1"), the saved states send these four lines.
    QCOMPARE(lines.mid(after, 4),
             (QList<QByteArray>{"Set Seek 0", "Set Chanoff 1", "Set Open 0", "Set seek 0"}));
}

void ConnectE2ETest::programConnectsAtStartAsGuest()
{
    const QString program = qEnvironmentVariable("TOLVARIS_BIN_DIR") + QStringLiteral("/tolvaris");
    QVERIFY2(QFile::exists(program), "build the tolvaris target first");
    // A fresh settings folder whose first entry points at the fake server, without a handle.
    m_session->writeEntry(m_session->entry(QString(), QString()));
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs the built client as a separate process with the test's settings folder; stderr is
    // forwarded to the test output.
    client.start(program, {"--connect", "--settings-dir", m_session->folder()});
    QVERIFY(client.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return server().receivedLines().size() >= 15; }, 20000));
    const QList<QByteArray> lines = server().receivedLines();
    const QByteArray guest = lines.first();
    // The guest name starts with "Tol" and has more after it.
    QVERIFY2(guest.startsWith("Tol") && guest.size() > 3, guest.constData());
    QCOMPARE(lines[1], QByteArray());
    QCOMPARE(lines.last(), "tell " + guest + Marker);
    client.terminate(); // "E&xit": the session says goodbye
    QVERIFY(client.waitForFinished(10000));
    // "exit" must arrive even though the process was ended from outside.
    QTRY_COMPARE(server().receivedLines().last(), QByteArray("exit"));
}

void ConnectE2ETest::loggingKeepsShownLinesAndTypedCommands()
{
    m_session->writeEntry(m_session->entry("bob", "bobpw"));
    startWindow();
    QAction* logging = mainWindow().menus.mnuLogging;
    QVERIFY(logging->isEnabled());
    QCOMPARE(logging->statusTip(), QStringLiteral("Logs terminal text to the Quodlin.log file."));
    // Logging is turned on before connecting, so the whole session goes to Quodlin.log.
    logging->trigger();
    QVERIFY(logging->isChecked());
    m_session->connectAtStart();
    QVERIFY(m_session->waitForLogin("bob"));
    mainWindow().cmbInput->setEditText(QStringLiteral("finger"));
    QTest::keyClick(mainWindow().cmbInput, Qt::Key_Return);
    QTRY_VERIFY(mainWindow().memTerminal->toPlainText().contains("Statistics for bob"));
    logging->trigger();
    QVERIFY(!logging->isChecked());

    auto logText = [this] {
        QFile log(m_session->filePath("Quodlin.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    };
    const QByteArray first = logText();
    // Typed commands are logged with a leading ">" and CRLF endings; shown lines are logged too,
    // but the password is not.
    QVERIFY(first.contains(">finger\r\n"));
    QVERIFY(first.contains("Statistics for bob   "));
    QVERIFY(!first.contains("bobpw"));

    // Off and on again: the log goes on after its old content.
    logging->trigger();
    mainWindow().cmbInput->setEditText(QStringLiteral("say again"));
    QTest::keyClick(mainWindow().cmbInput, Qt::Key_Return);
    // The new line must follow the old content exactly, so reopening appends instead of
    // truncating.
    QTRY_VERIFY(logText().startsWith(first + ">say again\r\n"));
}

void ConnectE2ETest::unopenableLogIsReported()
{
    // A directory with the log file's name makes opening the log fail.
    QVERIFY(QDir(m_session->folder()).mkdir("Quodlin.log"));
    startWindow();
    mainWindow().menus.mnuLogging->trigger();
    QTRY_COMPARE(m_boxes->seen,
                 QStringList{"Tolvaris 2.0 Quarndell | The log file " +
                             m_session->filePath("Quodlin.log") + " cannot be opened."});
    // After the failure the menu item is unchecked again and no log is open.
    QVERIFY(!mainWindow().menus.mnuLogging->isChecked());
    QVERIFY(!mainWindow().session().sessionLog().isOpen());
}

// Creates the QApplication and runs each test slot with init and cleanup around it.
QTEST_MAIN(ConnectE2ETest)
#include "ConnectE2ETest.moc"
