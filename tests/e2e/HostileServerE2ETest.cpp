#include "settings/SettingsFile.h"
#include "shell/ConnectionController.h"
#include "shell/MainSession.h"
#include "shell/TfrmMainChess.h"

#include "support/ui/LoggedInWindow.h"

#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

// A server on 127.0.0.1 that answers the login with a session name of its choosing and
// keeps every line the client sends.
class HostileLoginServer : public QObject
{
public:
    explicit HostileLoginServer(QByteArray sessionName) : m_sessionName(std::move(sessionName))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            connect(m_client, &QTcpSocket::readyRead, this, &HostileLoginServer::read);
            m_client->write("\n\rlogin: ");
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_server.serverPort(); }
    const QList<QByteArray>& lines() const { return m_lines; }

private:
    void read()
    {
        m_pending += m_client->readAll();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines << m_pending.left(end);
            m_pending.remove(0, end + 1);
            if (m_lines.size() == 1)
                m_client->write("\n\r**** Starting FICS session as " + m_sessionName +
                                " ****\n\r\n\rfics% ");
        }
    }

    QByteArray m_sessionName;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_pending;
    QList<QByteArray> m_lines;
};

} // namespace

// The real window logs in to servers that put commands into their own text.
class HostileServerE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionNameAddsNoCommand_data();
    void sessionNameAddsNoCommand();
};

void HostileServerE2ETest::sessionNameAddsNoCommand_data()
{
    QTest::addColumn<QByteArray>("sessionName");
    QTest::newRow("carets") << QByteArray("Evil^resign^quit");
    QTest::newRow("carets behind the marks") << QByteArray("Evil^quit(U)");
}

void HostileServerE2ETest::sessionNameAddsNoCommand()
{
    QFETCH(QByteArray, sessionName);
    LoggedInWindow session;
    QVERIFY(session.isReady());
    HostileLoginServer server(sessionName);
    TConnection entry = session.entry(QStringLiteral("guest"), QString());
    entry.Port = QString::number(server.port());
    session.writeEntry(entry);
    SettingsFile profile(session.filePath(QStringLiteral("Default.ini")));
    profile.writeString(QStringLiteral("AutoExec Cmds"), QStringLiteral("0"),
                        QStringLiteral("finger %handle%"));
    profile.writeString(QStringLiteral("AutoExec Cmds"), QStringLiteral("1"),
                        QStringLiteral("set bell 0"));
    QVERIFY(session.startWindow());
    session.connectAtStart();

    // The set-up ends with the auto-exec commands; a command of the test's own follows
    // them on the same connection, so everything the client sent before it has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(server.lines().contains("set bell 0"), 20000);
    session.window().session().commands().sendCommand(QStringLiteral("end of test"));
    QTRY_VERIFY_WITH_TIMEOUT(server.lines().contains("end of test"), 20000);

    const QList<QByteArray>& lines = server.lines();
    for (const QByteArray& line : lines) {
        QVERIFY2(!line.contains("Evil") && !line.startsWith("resign") && !line.startsWith("quit"),
                 line.constData());
    }
    const QList<QByteArray> tail = lines.mid(lines.indexOf("Set seek 0"));
    QCOMPARE(tail, (QList<QByteArray>{"Set seek 0", "set bell 0", "end of test"}));
    QCOMPARE(lines.first(), QByteArray("guest"));
    QVERIFY(!session.window().toolBars.laTarget->text().contains(QLatin1String("Evil")));
}

QTEST_MAIN(HostileServerE2ETest)
#include "HostileServerE2ETest.moc"
