#include "chat/ui/TerminalView.h"
#include "games/ui/TfrmBoard.h"
#include "session/ui/CommandInput.h"
#include "settings/SettingsFile.h"
#include "shell/TfrmMainChess.h"
#include "support/HostileFicsServer.h"
#include "support/Style12Lines.h"
#include "support/ui/LoggedInWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

// The real main window against servers that attack it: each test logs in to a
// HostileFicsServer and checks what the client sent, how large the process grew
// (its peak resident size, reset before the attack), and that a command typed during
// the attack still reaches the server within a second.
class HostileServerE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sessionNameAddsNoCommand_data();
    void sessionNameAddsNoCommand();
    void unendedCaptureStaysSmallAndResponsive();
    void markerInATellHidesNothing();
    void floodOfRepliesLeavesTheCommandLineWorking();
    void endlessGameStaysSmall();

private:
    bool logInTo(HostileFicsServer& server);
    qint64 typedCommandDelayMs(HostileFicsServer& server, const QString& command);
    struct Figures
    {
        qint64 peakBytes = -1;
        qint64 typedDelayMs = -1; // a command typed while the attack goes on
    };
    // Streams the attack with the peak memory reset before it and a command typed once a
    // tenth of it has gone out.
    Figures streamAttack(HostileFicsServer& server, std::function<QByteArray(qint64)> chunk,
                         qint64 chunks, qint64 totalBytes);
    // Reports the figures of an attack and checks them: the typed command within a second,
    // the peak below maxBytes.
    static void verifyFigures(const Figures& figures, const char* attack, qint64 maxBytes);
    TfrmMainChess& window() { return m_session->window(); }

    std::unique_ptr<LoggedInWindow> m_session;
};

namespace {

constexpr qint64 MiB = 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory aside and shadows all of it: sizes mean nothing there.
constexpr bool SizesCount = false;
#else
constexpr bool SizesCount = true;
#endif
const QByteArray SetUpDone = "Set seek 0";

// The peak resident size of this process since the last reset, in bytes.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Linux forgets the peak when "5" is written to clear_refs.
bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// About a mebibyte of list rows, as a long list would bring them.
QByteArray listRows(qint64 chunk)
{
    QByteArray rows;
    rows.reserve(MiB + 100);
    for (int i = 0; rows.size() < MiB; ++i) {
        rows += "  " + QByteArray::number(chunk) + '.' + QByteArray::number(i)
                + " 1900 GuestABCD    1850 bob         [ br  5   0]   4:21 -  4:10 (39-39) W: 12\n\r";
    }
    return rows;
}

} // namespace

void HostileServerE2ETest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
}

void HostileServerE2ETest::cleanup()
{
    m_session.reset();
}

bool HostileServerE2ETest::logInTo(HostileFicsServer& server)
{
    m_session->writeEntry(TConnection{QStringLiteral("127.0.0.1"), QString::number(server.port()),
                                      QStringLiteral("guest"), QString(), false,
                                      QStringLiteral("Fics"), 0});
    if (!m_session->startWindow())
        return false;
    m_session->connectAtStart();
    return QTest::qWaitFor([&] { return server.receivedLines().contains(SetUpDone); }, 30000);
}

qint64 HostileServerE2ETest::typedCommandDelayMs(HostileFicsServer& server, const QString& command)
{
    QElapsedTimer typed;
    typed.start();
    window().cmbInput->setEditText(command);
    QTest::keyClick(window().cmbInput, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return server.receivedLines().contains(command.toLatin1()); },
                         20000))
        return -1;
    return typed.elapsed();
}

void HostileServerE2ETest::sessionNameAddsNoCommand_data()
{
    QTest::addColumn<QByteArray>("sessionName");
    QTest::newRow("carets") << QByteArray("Evil^resign^quit");
    QTest::newRow("carets behind the marks") << QByteArray("Evil^quit(U)");
}

HostileServerE2ETest::Figures HostileServerE2ETest::streamAttack(
    HostileFicsServer& server, std::function<QByteArray(qint64)> chunk, qint64 chunks,
    qint64 totalBytes)
{
    Figures figures;
    if (!resetPeakResident())
        return figures;
    server.stream(std::move(chunk), chunks);
    if (!QTest::qWaitFor([&] { return server.bytesStreamed() > totalBytes / 10; }, 60000))
        return figures;
    figures.typedDelayMs = typedCommandDelayMs(server, QStringLiteral("finger"));
    if (QTest::qWaitFor([&] { return !server.streaming(); }, 170000))
        figures.peakBytes = peakResidentBytes();
    return figures;
}

void HostileServerE2ETest::verifyFigures(const Figures& figures, const char* attack,
                                         qint64 maxBytes)
{
    qInfo("%s: peak %lld MB, a typed command took %lld ms", attack, figures.peakBytes / MiB,
          figures.typedDelayMs);
    QVERIFY2(figures.typedDelayMs >= 0 && figures.typedDelayMs < 1000,
             "a typed command waited behind the attack");
    QVERIFY2(figures.peakBytes > 0 && (figures.peakBytes < maxBytes || !SizesCount),
             "the program grew past its bound");
}

// A server that names the session with commands in it: the name is no FICS handle, so
// nothing built from it is sent, neither the login's own tell nor an auto-exec command
// with the handle in it, and no word of it becomes a command of its own.
void HostileServerE2ETest::sessionNameAddsNoCommand()
{
    QFETCH(QByteArray, sessionName);
    SettingsFile profile(m_session->filePath(QStringLiteral("Default.ini")));
    profile.writeString(QStringLiteral("AutoExec Cmds"), QStringLiteral("0"),
                        QStringLiteral("finger %handle%"));
    profile.writeString(QStringLiteral("AutoExec Cmds"), QStringLiteral("1"),
                        QStringLiteral("set bell 0"));
    HostileFicsServer server(sessionName);
    QVERIFY(logInTo(server));
    // The set-up ends with the auto-exec commands; a command typed after them shows that
    // everything the client sent before it has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(server.receivedLines().contains("set bell 0"), 20000);
    QVERIFY(typedCommandDelayMs(server, QStringLiteral("end of test")) >= 0);

    const QList<QByteArray> lines = server.receivedLines();
    for (const QByteArray& line : lines) {
        QVERIFY2(!line.contains("Evil") && !line.startsWith("resign") && !line.startsWith("quit"),
                 line.constData());
    }
    const QList<QByteArray> tail = lines.mid(lines.indexOf("Set seek 0"));
    QCOMPARE(tail, (QList<QByteArray>{"Set seek 0", "set bell 0", "end of test"}));
    QCOMPARE(lines.first(), QByteArray("guest"));
    QVERIFY(!window().toolBars.laTarget->text().contains(QLatin1String("Evil")));
}

// A list whose end marker never comes: 150 MB of rows. The capture keeps no more than a
// pane shows, so the whole program stays small, and typed commands still go out at once.
void HostileServerE2ETest::unendedCaptureStaysSmallAndResponsive()
{
    HostileFicsServer server("GuestEVIL(U)");
    QVERIFY(logInTo(server));
    // The capture of the list on screen is the one that keeps its lines.
    window().tabSplitters->setCurrentIndex(3);
    server.write("capt%%3: Command not found.\n\r");
    verifyFigures(streamAttack(server, listRows, 150, 150 * MiB), "150 MB of an unended list",
                  150 * MiB);
}

// Another user's tell that holds the capture marker starts no capture: the lines after
// it reach the terminal.
void HostileServerE2ETest::markerInATellHidesNothing()
{
    HostileFicsServer server("GuestEVIL(U)");
    QVERIFY(logInTo(server));
    server.write("Evil tells you: capt%%2\n\rfics% \n\rthis line must show\n\rfics% ");
    QTRY_VERIFY(window().memTerminal->toPlainText().contains("this line must show"));
}

// 10 MB of tiny block replies that nobody asked for: they go to the Commands window,
// which does not take the keyboard at every reply, and typed commands still go out.
void HostileServerE2ETest::floodOfRepliesLeavesTheCommandLineWorking()
{
    HostileFicsServer server("GuestEVIL(U)");
    QVERIFY(logInTo(server));
    const auto replies = [](qint64) {
        QByteArray chunk;
        while (chunk.size() < 64 * 1024)
            chunk += "\x15" "0\x16" "500\x16" "Finger of nobody:\n\r\x17";
        return chunk;
    };
    QElapsedTimer flood;
    flood.start();
    server.stream(replies, 160);
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesStreamed() > 2 * MiB, 60000);
    qint64 slowest = 0;
    for (const QString command : {QStringLiteral("who"), QStringLiteral("games")}) {
        slowest = std::max(slowest, typedCommandDelayMs(server, command));
        QVERIFY2(slowest >= 0, qPrintable(command));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!server.streaming(), 120000);
    qInfo("10 MB of unasked replies read in %lld ms; the slowest typed command took %lld ms",
          flood.elapsed(), slowest);
    QVERIFY2(slowest < 1000, "a typed command waited behind the replies");
}

// 40 MB of one observed game's positions, a game that never ends: the board keeps the
// newest positions only, so the whole program stays small.
void HostileServerE2ETest::endlessGameStaysSmall()
{
    HostileFicsServer server("GuestEVIL(U)");
    QVERIFY(logInTo(server));
    const auto positions = [](qint64 chunk) {
        QByteArray lines;
        for (int i = 0; lines.size() < 256 * 1024; ++i) {
            Style12Line line;
            const qint64 ply = chunk * 2000 + i;
            line.moveNumber = int(ply / 2 + 1);
            line.whitesMove = ply % 2 == 0;
            line.prettyMove = line.whitesMove ? "Nf3" : "Nf6";
            lines += line.text() + "\n\r";
        }
        return lines;
    };
    verifyFigures(streamAttack(server, positions, 160, 40 * MiB),
                  "40 MB of one game's positions", 120 * MiB);
    if (QTest::currentTestFailed())
        return;
    // The game is on a board, with its newest positions.
    const QList<TfrmBoard*> boards = window().findChildren<TfrmBoard*>();
    QCOMPARE(boards.size(), 1);
    const MoveList& moves = boards.first()->game().moveList();
    QCOMPARE(moves.size(), MoveList::DefaultLimit);
    QVERIFY(moves.dropped() > 100000);
}

QTEST_MAIN(HostileServerE2ETest)
#include "HostileServerE2ETest.moc"
