/*
 * Runs the tolvaris-replay executable as a child process, feeding it either capture files (*.raw
 * under the fixtures directory) or bytes on its standard input, and reads its standard output as
 * one JSON event object per line. The replay helper turns each run into a list of those objects.
 * It returns an empty list on a timeout, a nonzero exit or any line that is not a JSON object, so
 * the tests that expect events fail. initTestCase fills m_replay, which every other test uses, and
 * Qt Test skips the rest when it fails. Data-driven tests repeat over every capture; the others
 * check chunked feeding, login commands, chat events and refused arguments.
 */
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Runs the real tolvaris-replay executable over the server captures.
class ReplayToolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyCaptureReplays_data();
    void everyCaptureReplays();
    void chunkSizeChangesOnlyWrappedLines_data();
    void chunkSizeChangesOnlyWrappedLines();
    void blockRepliesComeAfterTheirChunksText();
    void chunkedStandardInputIsReplayedAsItIsFed();
    void loginStepsAnswerThePrompts_data();
    void loginStepsAnswerThePrompts();
    void chatEventsNameSpeakerAndOtherWord_data();
    void chatEventsNameSpeakerAndOtherWord();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();

private:
    // Starts the tool with the arguments, writes the input (if any) and closes standard input so a
    // run that reads "-" sees its end; waits up to 60 s, then parses each non-empty output line as
    // one event.
    QList<QJsonObject> replay(const QStringList& arguments, const QByteArray& input = {});
    // Full paths of every *.raw file in the fixtures' fics directory, sorted by name, so data rows
    // keep a stable order.
    static QStringList captures();

    QString m_replay;
};

void ReplayToolTest::initTestCase()
{
    // The path is built from the environment at run time, so the variable must point at the
    // build's binary directory.
    m_replay = qEnvironmentVariable("TOLVARIS_BIN_DIR") + QStringLiteral("/tolvaris-replay");
    QVERIFY2(QFile::exists(m_replay), qPrintable(m_replay));
    QVERIFY2(!captures().isEmpty(), "no server captures found");
}

QStringList ReplayToolTest::captures()
{
    const QDir dir(QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics"));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.raw")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

QList<QJsonObject> ReplayToolTest::replay(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(m_replay, arguments);
    if (!input.isEmpty())
        process.write(input);
    // Closed even when nothing was written, otherwise a tool reading "-" would wait for input
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "replay failed:" << arguments << process.readAllStandardError();
        return {};
    }
    QList<QJsonObject> events;
    // Output is split on '\n' alone, so each event must fit on one line; blank pieces, such as the
    // one after the final newline, are skipped.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning() << "not a JSON object:" << line;
            return {};
        }
        events.append(document.object());
    }
    return events;
}

void ReplayToolTest::everyCaptureReplays_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : captures())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

// Every line of a capture comes out as a valid event, and no raw telnet or
// block bytes leak into the terminal.
void ReplayToolTest::everyCaptureReplays()
{
    QFETCH(QString, file);
    const QList<QJsonObject> events = replay({file});
    QVERIFY(!events.isEmpty());
    for (const QJsonObject& event : events) {
        const QString text = event.value(QStringLiteral("text")).toString();
        // The text must contain no U+00FF and no code below 32 (tabs, carriage returns and line
        // feeds included).
        QVERIFY2(!text.contains(QChar(0xff)), qPrintable(text));
        for (const QChar c : text)
            QVERIFY2(c.unicode() >= 32, qPrintable(text));
    }
}

void ReplayToolTest::chunkSizeChangesOnlyWrappedLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("chunk");
    for (const QString& file : captures()) {
        // A chunk of 1 splits every line and escape, 7 splits at odd places, and 4096 holds most
        // lines whole.
        for (const int chunk : {1, 7, 4096})
            QTest::addRow("%s in chunks of %d", qPrintable(QFileInfo(file).fileName()), chunk)
                << file << chunk;
    }
}

namespace {

// What the user sees and what the boards get, with continuation lines (a wrap
// whose break fell between two chunks) joined back to the line before them: with
// a space, except after a word the server cut where its line was full (a last
// word of at least 75 characters).
QStringList shownText(const QList<QJsonObject>& events)
{
    QStringList shown;
    QString lastType;
    for (const QJsonObject& event : events) {
        const QString type = event.value(QStringLiteral("ev")).toString();
        if (type != QLatin1String("line") && type != QLatin1String("captured")
            && type != QLatin1String("suppressed") && type != QLatin1String("board"))
            continue;
        QString text = event.value(QStringLiteral("text")).toString();
        if (type == QLatin1String("board"))
            text = event.value(QStringLiteral("call")).toString() + QLatin1Char(' ') + text;
        // Only a backslash-led line of the same kind as the last kept event is joined; lastType is
        // not updated on a join, so several continuations in a row all join the first line. Board
        // events never join.
        if (type == lastType && type != QLatin1String("board") && text.startsWith(QLatin1Char('\\'))
            && !shown.isEmpty()) {
            qsizetype skip = 0;
            while (skip < text.size() && (text[skip] == QLatin1Char('\\') || text[skip] == QLatin1Char(' ')))
                ++skip;
            QString& previous = shown.last();
            // Distance from the last space to the end, counting that space: a previous line ending
            // in an 80-character word gives 81 > 75, so no space is added. With no space at all,
            // lastIndexOf is -1 and the whole length plus one is measured.
            const bool cutWord = previous.size() - previous.lastIndexOf(QLatin1Char(' ')) > 75;
            if (!previous.endsWith(QLatin1Char(' ')) && !cutWord)
                previous += QLatin1Char(' ');
            previous += text.mid(skip);
            continue;
        }
        // Each kept entry is prefixed with its event kind, so a line that moves between kinds
        // fails the comparison.
        shown.append(type + QLatin1Char(' ') + text);
        lastType = type;
    }
    return shown;
}

} // namespace

void ReplayToolTest::chunkSizeChangesOnlyWrappedLines()
{
    QFETCH(QString, file);
    QFETCH(int, chunk);
    // --ready is passed in both runs so only the text handling differs, not the login steps.
    const QStringList whole = shownText(replay({QStringLiteral("--ready"), file}));
    QVERIFY(!whole.isEmpty());
    const QStringList chunked = shownText(
        replay({QStringLiteral("--ready"), QStringLiteral("--chunk"), QString::number(chunk), file}));
    // Any difference other than where wraps fell (events lost, reordered or split apart) makes the
    // lists unequal.
    QCOMPARE(chunked, whole);
}

void ReplayToolTest::blockRepliesComeAfterTheirChunksText()
{
    // A line, then one block reply framed by the control bytes \x15 ... \x17 with its fields split
    // by \x16, then a second line; each line ends "\n\r".
    const QByteArray input = "first\n\r\x15" "100\x16" "51\x16" "reply\n\r\x17" "second\n\r";
    const QList<QJsonObject> whole = replay({QStringLiteral("--ready"), QStringLiteral("-")}, input);
    QStringList order;
    for (const QJsonObject& event : whole)
        order << event.value(QStringLiteral("ev")).toString() + QLatin1Char(':')
                     + event.value(QStringLiteral("text")).toString();
    // Read whole, the reply is emitted after both lines of the chunk that carried it.
    QCOMPARE(order, (QStringList{"line:first", "line:second", "reply:reply\n\r ", "line:reply"}));

    // Cut after the reply: the reply now precedes the text of the next chunk.
    const QList<QJsonObject> chunked =
        replay({QStringLiteral("--ready"), QStringLiteral("--chunk"), QString::number(input.indexOf("second")),
                QStringLiteral("-")},
               input);
    // The chunk size is the offset of "second", so the first chunk ends right after the block.
    order.clear();
    for (const QJsonObject& event : chunked)
        order << event.value(QStringLiteral("ev")).toString() + QLatin1Char(':')
                     + event.value(QStringLiteral("text")).toString();
    // The reply's end character became a space, which starts the next line.
    QCOMPARE(order, (QStringList{"line:first", "reply:reply\n\r ", "line:reply", "line: second"}));
}

// With --chunk the tool does not wait for the end of its input: a user's endless trace
// (or a pipe from a live capture) replays piece by piece in bounded memory.
void ReplayToolTest::chunkedStandardInputIsReplayedAsItIsFed()
{
    // 12 bytes, and that is also the chunk size, so one full chunk is ready without the input
    // ending.
    const QByteArray first = "first line\n\r";
    QProcess process;
    process.start(m_replay, {QStringLiteral("--ready"), QStringLiteral("--chunk"),
                             QString::number(first.size()), QStringLiteral("-")});
    QVERIFY(process.waitForStarted());
    process.write(first);
    QByteArray output;
    // The expression is re-run at each poll; += keeps what earlier polls read, because each read
    // consumes the output.
    QTRY_VERIFY_WITH_TIMEOUT((output += process.readAllStandardOutput()).contains("first line"),
                             20000);
    // Still running shows the first chunk was replayed before the end of the input.
    QCOMPARE(process.state(), QProcess::Running); // standard input is still open

    process.write("second\n\r"); // a short last piece, handed over when the input ends
    // "second\n\r" is 8 bytes, less than the 12-byte chunk, so only the end of the input releases
    // it.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    output += process.readAllStandardOutput();
    // Matches the compact JSON form, with no space after the colon.
    QVERIFY(output.contains("\"text\":\"second\""));
}

void ReplayToolTest::loginStepsAnswerThePrompts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("firstSent");
    const QString dir = QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics/");
    // Each expected entry is a wildcard pattern, so "Tol*" accepts any handle that starts with
    // Tol.
    QTest::newRow("guest login, FICS set-up")
        << dir + "a1_guest_login.G.raw" << "fics"
        << QStringList{"Tol*", "", "Set style 12", "Set highlight 0", "Set autoflag 1",
                       "Set ptime 0", "iSet gameinfo 1", "iset block 1^999 iset block 0",
                       "Set interface Tolvaris 2.0 Quarndell"};
    QTest::newRow("registered name, the password is never shown")
        << dir + "a3_registered_login.A.raw" << "icc"
        << QStringList{"Tol*", "********", "Set style 12", "Set highlight 0", "Set autoflag 1",
                       "Set prompt 1", "Set interface Tolvaris 2.0 Quarndell"};
}

// Without --ready the real login steps run on the capture.
void ReplayToolTest::loginStepsAnswerThePrompts()
{
    QFETCH(QString, file);
    QFETCH(QString, protocol);
    QFETCH(QStringList, firstSent);
    QStringList sent;
    // No --ready here: the tool runs the login steps, and only the commands it sends ("send"
    // events) are kept, in order.
    for (const QJsonObject& event : replay({QStringLiteral("--protocol"), protocol, file})) {
        if (event.value(QStringLiteral("ev")).toString() == QLatin1String("send"))
            sent << event.value(QStringLiteral("text")).toString();
    }
    // On failure the message shows every sent command joined by '|'.
    QVERIFY2(sent.size() >= firstSent.size(), qPrintable(sent.join(QLatin1Char('|'))));
    for (qsizetype i = 0; i < firstSent.size(); ++i) {
        // fromWildcard anchors the pattern, so each pattern must match the whole command at the
        // same position, not just part of it.
        QVERIFY2(QRegularExpression::fromWildcard(firstSent[i]).match(sent[i]).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" is not \"%2\"").arg(sent[i], firstSent[i])));
    }
}

void ReplayToolTest::chatEventsNameSpeakerAndOtherWord_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("other");
    QTest::newRow("channel tell to the chat windows")
        << "channel" << "alice(50): hello channel fifty" << "ALICE(50):" << "HELLO";
    QTest::newRow("emote to the filtered windows, speaker second")
        << "fanout" << "--> alice waves" << "ALICE" << "-->";
    QTest::newRow("emote to the main chat window, speaker second")
        << "direct" << "--> alice waves" << "ALICE" << "-->";
}

void ReplayToolTest::chatEventsNameSpeakerAndOtherWord()
{
    QFETCH(QString, route);
    QFETCH(QString, text);
    QFETCH(QString, speaker);
    QFETCH(QString, other);
    const QString capture = QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics/h_chat.B.raw");
    QStringList words;
    // Keeps speaker and other for every chat event on the given route with exactly the given text.
    for (const QJsonObject& event : replay({QStringLiteral("--ready"), capture})) {
        if (event.value(QStringLiteral("ev")).toString() == QLatin1String("chat") &&
            event.value(QStringLiteral("route")).toString() == route &&
            event.value(QStringLiteral("text")).toString() == text)
            words << event.value(QStringLiteral("speaker")).toString()
                  << event.value(QStringLiteral("other")).toString();
    }
    // Two words are expected, so exactly one event must match; a duplicate or a missing event
    // fails here.
    QCOMPARE(words, (QStringList{speaker, other}));
}

void ReplayToolTest::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row must make the tool exit nonzero and write something to standard error.
    QTest::newRow("zero chunk") << QStringList{"--chunk", "0", "-"};
    QTest::newRow("unknown protocol") << QStringList{"--protocol", "telnet", "-"};
    QTest::newRow("missing file") << QStringList{"/nonexistent/capture.raw"};
    QTest::newRow("no file") << QStringList{};
}

void ReplayToolTest::badArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(m_replay, arguments);
    // Closed at once so the rows that read "-" reach the end of their input instead of waiting.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(process.exitCode() != 0);
    QVERIFY(!process.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(ReplayToolTest)
#include "ReplayToolTest.moc"
