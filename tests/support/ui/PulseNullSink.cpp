/*
 * Runs a private PulseAudio server with a null sink and records that sink's monitor through parec,
 * so tests can tell whether the program made sound. start points this process's PULSE and XDG
 * variables at the server and waits until pactl answers. listen restarts the recorder and waits
 * for a quarter second of silence. The other methods read the recorded 16-bit mono samples and
 * judge loudness against SilenceThreshold. listen must come after start, and the recorder's output
 * is gathered only when a query method runs.
 */
#include "support/ui/PulseNullSink.h"

#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr int StartPatience = 20000;
constexpr int SilenceThreshold = 300; // of 32767: above the dither of a quiet stream
constexpr int Rate = 22050;
constexpr qsizetype QuietSamples = Rate / 4; // a quarter second
// A tenth of a second per window, which is 2205 samples, used by loudWindows.
constexpr qsizetype WindowSamples = Rate / 10;

} // namespace

PulseNullSink::~PulseNullSink()
{
    m_recorder.kill();
    m_recorder.waitForFinished(3000);
    m_server.stop();
}

bool PulseNullSink::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
}

bool PulseNullSink::start(QString* error)
{
    if (!m_runtime.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // A server of its own beside any other test's: nothing of the user's session is shared.
    const QByteArray runtime = m_runtime.path().toLocal8Bit();
    // These are set in this process's environment, so the server, pactl, parec and any program the
    // test starts later all find the same socket.
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("PULSE_RUNTIME_PATH", runtime);
    qputenv("PULSE_SERVER", "unix:" + runtime + "/native");
    qputenv("PULSE_SINK", "nullsink");
    if (!m_server.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                         QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--load=module-null-sink sink_name=nullsink"),
                         QStringLiteral("--load=module-native-protocol-unix")},
                        error))
        return false;
    // Polls pactl info until it reports success or StartPatience runs out.
    const bool up = QTest::qWaitFor(
        [] { return HelperProcess::run(QStringLiteral("pactl"), {QStringLiteral("info")}, nullptr); },
        StartPatience);
    if (!up)
        *error = QStringLiteral("pulseaudio did not answer: ") + m_server.output();
    return up;
}

bool PulseNullSink::listen(QString* error)
{
    m_recorder.kill();
    m_recorder.waitForFinished(3000);
    m_recorded.clear();
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(Rate),
                      QStringLiteral("--latency-msec=20")});
    if (!m_recorder.waitForStarted(StartPatience)) {
        *error = QStringLiteral("parec did not start");
        return false;
    }
    // What an earlier test played must have ended: a quarter second of silence.
    const bool quiet = QTest::qWaitFor(
        [this] {
            m_recorded += m_recorder.readAllStandardOutput();
            // Each sample takes two bytes, so the 5512 samples need 11024 bytes before any
            // judgment is made.
            if (m_recorded.size() < QuietSamples * 2)
                return false;
            const QByteArray tail = m_recorded.right(QuietSamples * 2);
            // Only the last quarter second is kept, so the buffer stays bounded while waiting and
            // each check looks at the latest stretch.
            m_recorded = tail;
            for (qsizetype i = 0; i + 1 < tail.size(); i += 2) {
                if (std::abs(int(qFromLittleEndian<qint16>(tail.constData() + i))) >
                    SilenceThreshold)
                    return false;
            }
            return true;
        },
        StartPatience);
    // Cleared so that later counts start from sound made after listen returns.
    m_recorded.clear();
    if (!quiet)
        *error = QStringLiteral("the sink did not fall silent");
    return quiet;
}

bool PulseNullSink::loudestAboveSilence()
{
    m_recorded += m_recorder.readAllStandardOutput();
    // Scans the whole recording since listen on every call, so one loud sample anywhere counts,
    // not just newly arrived ones.
    for (qsizetype i = 0; i + 1 < m_recorded.size(); i += 2) {
        const qint16 sample = qFromLittleEndian<qint16>(m_recorded.constData() + i);
        if (std::abs(int(sample)) > SilenceThreshold)
            return true;
    }
    return false;
}

bool PulseNullSink::heardSound(int timeoutMs)
{
    return QTest::qWaitFor([this] { return loudestAboveSilence(); }, timeoutMs);
}

QList<bool> PulseNullSink::loudWindows()
{
    m_recorded += m_recorder.readAllStandardOutput();
    QList<bool> windows;
    const qsizetype samples = m_recorded.size() / 2;
    // Example: 5000 samples give windows starting at 0, 2205 and 4410, and the last window holds
    // only 590 samples.
    for (qsizetype first = 0; first < samples; first += WindowSamples) {
        bool loud = false;
        for (qsizetype i = first; i < std::min(samples, first + WindowSamples) && !loud; ++i)
            loud = std::abs(int(qFromLittleEndian<qint16>(m_recorded.constData() + 2 * i))) >
                   SilenceThreshold;
        windows.append(loud);
    }
    return windows;
}

int PulseNullSink::bursts()
{
    int count = 0;
    bool before = false;
    for (const bool loud : loudWindows()) {
        // A burst is a loud window after a quiet one or at the start, so adjacent loud windows
        // count once.
        if (loud && !before)
            ++count;
        before = loud;
    }
    return count;
}

bool PulseNullSink::heardBursts(int count, int timeoutMs)
{
    return QTest::qWaitFor(
        [this, count] {
            const QList<bool> windows = loudWindows();
            // The last sound has ended once two whole windows after it, and what
            // came since, were quiet.
            const bool ended = windows.size() > 3 && !windows.at(windows.size() - 1) &&
                               !windows.at(windows.size() - 2) && !windows.at(windows.size() - 3);
            return ended && bursts() >= count;
        },
        timeoutMs);
}
