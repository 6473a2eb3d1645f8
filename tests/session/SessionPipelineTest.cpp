/*
 * Drives a SessionPipeline through PipelineHarness, feeding raw server chunks and reading back the
 * events it emits as byte strings built by ReplayEvents. Coverage includes the terminal path (line
 * ends, prompts, wraps, telnet bytes, control characters, NUL and the line limit) and framed block
 * replies, which are emitted after the plain text of their chunk. Further tests cover the reset
 * done by connectionStarted, detection of a server without block mode through blockModeMissing,
 * routing of plain replies between marker echoes, and the font key given to each line. Every test
 * builds its own harness, so no state carries between cases.
 */
#include "support/PipelineHarness.h"

#include "support/ReplayEvents.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using ReplayEvents::line;
using ReplayEvents::partial;

class SessionPipelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void terminalLines_data();
    void terminalLines();
    void longLineKeepsItsLimit();
    void replyTextFollowsThePlainTextOfItsChunk();
    void connectionStartDropsUnfinishedState();
    void olderServerShowsItHasNoBlockMode();
    void plainRepliesAreRoutedBetweenMarkerEchoes();
    void fontKeys_data();
    void fontKeys();
};

void SessionPipelineTest::terminalLines_data()
{
    // ready picks LoginState::Ready or Connected, which decides whether a partial line waits for
    // the next chunk or is flushed at the chunk end.
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("LF CR line ends give plain lines")
        << true << QByteArrayList{"one\n\rtwo\n\r"} << QByteArrayList{line("one"), line("two")};
    QTest::newRow("prompt at line start is removed")
        << true << QByteArrayList{"fics% hello\n\r"} << QByteArrayList{line("hello")};
    // Any first word ending in % counts as a prompt and is removed, so "50%" is stripped too.
    QTest::newRow("any first word ending in % is a prompt")
        << true << QByteArrayList{"50% of the rest\n\r"} << QByteArrayList{line("of the rest")};
    QTest::newRow("double prompt vanishes")
        << true << QByteArrayList{"fics% fics% \n\rnext\n\r"} << QByteArrayList{line("next")};
    // The prompt arrives in a chunk of its own, yet the empty line that follows it is still
    // dropped.
    QTest::newRow("empty line right after a prompt is not shown")
        << true << QByteArrayList{"fics% ", "\n\rtext\n\r"} << QByteArrayList{line("text")};
    QTest::newRow("control characters after a prompt are skipped")
        << true << QByteArrayList{"fics% \n\r\n\rtext\n\r"} << QByteArrayList{line("text")};
    QTest::newRow("empty line elsewhere is shown")
        << true << QByteArrayList{"a\n\r\n\rb\n\r"} << QByteArrayList{line("a"), line(""), line("b")};
    // A line starting with a backslash and three blanks continues the previous one. The backslash
    // and blanks are dropped and the pieces joined with a single space.
    QTest::newRow("wrapped line joins with one space")
        << true << QByteArrayList{"some text\n\r\\   more text\n\r"}
        << QByteArrayList{line("some text more text")};
    // cutWord is 5 + 68 + 2 = 75 characters and fills a continuation line, so the next piece is
    // glued on with no space. The joint after "alice tells you:" still gets one space, and the
    // tell also carries kind 2 and key ALICE.
    const QByteArray cutWord = "Avery" + QByteArray(68, 'y') + "ve"; // a full continuation line
    QTest::newRow("a word the server cut at the wrap comes back whole")
        << true << QByteArrayList{"alice tells you:\n\r\\   " + cutWord + "\n\r\\   ryvery-end\n\r"}
        << QByteArrayList{line("alice tells you: " + cutWord + "ryvery-end", 2, "ALICE")};
    // longAddress is 28 + 79 = 107 characters. Its first 75 fill one continuation line and the
    // last 32 go on the next, and the expected line rejoins them without a space.
    const QByteArray longAddress = "https://my-site.example.com/" + QByteArray(79, 'a');
    QTest::newRow("an address the server cut at the wrap comes back whole")
        << true
        << QByteArrayList{"bob tells you: see\n\r\\   " + longAddress.left(75) + "\n\r\\   "
                          + longAddress.mid(75) + " now\n\r"}
        << QByteArrayList{line("bob tells you: see " + longAddress + " now", 2, "BOB")};
    // At 60 characters the one-word line is not full, so both joints keep their space.
    QTest::newRow("a one-word line shorter than a full one keeps its space")
        << true << QByteArrayList{"a\n\r\\   " + QByteArray(60, 'b') + "\n\r\\   c\n\r"}
        << QByteArrayList{line("a " + QByteArray(60, 'b') + " c")};
    QTest::newRow("wrap after a trailing space adds no second space")
        << true << QByteArrayList{"some text \n\r\\   more\n\r"} << QByteArrayList{line("some text more")};
    // When the LF and CR of the joint fall in different chunks, the continuation is not recognised
    // and stays a line of its own, backslash and blanks included.
    QTest::newRow("wrap split between chunks becomes a continuation line")
        << true << QByteArrayList{"some text\n", "\r\\   more\n\r"}
        << QByteArrayList{line("some text"), line("\\   more")};
    QTest::newRow("wrap joint split between chunks still gives one space")
        << true << QByteArrayList{"some text\n\r\\ ", "  more\n\r"}
        << QByteArrayList{line("some text more")};
    QTest::newRow("line split across chunks is joined after login")
        << true << QByteArrayList{"hel", "lo\n\r"} << QByteArrayList{line("hello")};
    // In the Connected state, the trailing "login: " is flushed at the chunk end as a partial
    // event instead of being held.
    QTest::newRow("before login a partial line is flushed at the chunk end")
        << false << QByteArrayList{"banner\n\rlogin: "}
        << QByteArrayList{line("banner"), partial("login: ")};
    QTest::newRow("before login a prompt alone flushes an empty line")
        << false << QByteArrayList{"fics% "} << QByteArrayList{partial("")};
    // The explicit length 8 keeps the NUL in the chunk. "c\n\r" after it is dropped, leaving "b"
    // open so that the next chunk completes it as "bd".
    QTest::newRow("text after NUL is not processed")
        << true << QByteArrayList{QByteArray("a\n\rb\0c\n\r", 8), "d\n\r"}
        << QByteArrayList{line("a"), line("bd")};
    // The literal is split so that the c is not swallowed by the "\x16" escape. Tab, 0x16, 0x01
    // and 0x17 are all removed.
    QTest::newRow("control characters never reach a line")
        << true << QByteArrayList{QByteArray("a\tb\x16" "c\x01\x17\n\r")} << QByteArrayList{line("abc")};
    // Each three-byte negotiation is removed even when cut across chunks, leaving only
    // "password!".
    QTest::newRow("telnet negotiation is removed, also split across chunks")
        << true << QByteArrayList{"pass\xff\xfb", "\x01word\xff", "\xfc\x01!\n\r"}
        << QByteArrayList{line("password!")};
    QTest::newRow("telnet IAC IAC is one 0xFF byte")
        << true << QByteArrayList{"a\xff\xff" "b\n\r"} << QByteArrayList{line("a\xff" "b")};
    // "block set." together with its line end becomes one space joining x and y.
    QTest::newRow("block set answer becomes a space")
        << true << QByteArrayList{"xblock set.\n\ry\n\r"} << QByteArrayList{line("x y")};
    QTest::newRow("suppressed lines are not shown")
        << true << QByteArrayList{"No ads here\n\rshown\n\r"}
        << QByteArrayList{ReplayEvents::suppressed("No ads here"), line("shown")};
}

void SessionPipelineTest::terminalLines()
{
    QFETCH(bool, ready);
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArrayList, expected);
    PipelineHarness harness(ready ? LoginState::Ready : LoginState::Connected);
    harness.feed(chunks);
    QByteArrayList shown;
    // Only line, partial and suppressed events are compared; reply and any other events are
    // ignored.
    for (const QByteArray& event : harness.allEvents()) {
        if (event.startsWith("{\"ev\":\"line\"") || event.startsWith("{\"ev\":\"partial\"")
            || event.startsWith("{\"ev\":\"suppressed\""))
            shown.append(event);
    }
    QCOMPARE(shown, expected);
}

void SessionPipelineTest::longLineKeepsItsLimit()
{
    PipelineHarness harness;
    // The 20000-character line is cut to MaxLineChars and the rest is dropped, while "after" still
    // arrives as its own line.
    const QByteArray longText(20000, 'x');
    harness.feed(longText + "\n\rafter\n\r");
    QCOMPARE(harness.events("line"),
             (QByteArrayList{line(QByteArray(LineAssembler::MaxLineChars, 'x')), line("after")}));
}

void SessionPipelineTest::replyTextFollowsThePlainTextOfItsChunk()
{
    PipelineHarness harness;
    // 0x15 opens a framed reply, 0x16 separates identifier 100, code 51 and body, and 0x17 closes
    // it. The split after "\x16" keeps the 5 out of the escape.
    harness.feed(QByteArray("\x15" "100\x16" "51\x16" "history text\n\r\x17" "plain after\n\r"));
    const QByteArrayList all = harness.allEvents();
    // The chunk's plain text comes out before the reply, even though it follows the reply in the
    // bytes, and the reply's body is then shown as a line too.
    QCOMPARE(all.size(), 3);
    QCOMPARE(all[0], line("plain after"));
    QVERIFY(all[1].startsWith("{\"ev\":\"reply\",\"id\":\"100\",\"code\":\"51\",\"to\":[\"history\"]"));
    QCOMPARE(all[2], line("history text"));
}

void SessionPipelineTest::connectionStartDropsUnfinishedState()
{
    PipelineHarness harness;
    harness.feed(QByteArray("half a li"));
    // chunkIntake is called directly so that the finished reply stays queued and can be counted.
    harness.pipeline().chunkIntake(QByteArray("\x15" "100\x16" "51\x16" "x\x17"));
    QCOMPARE(harness.pipeline().queuedReplies(), 1);
    harness.pipeline().chunkIntake(QByteArray("\x15" "101\x16" "127\x16" "unfinished"));
    // connectionStarted empties the queue and drops the unfinished reply and the half line "half a
    // li", so "fresh" arrives alone and no reply is ever emitted.
    harness.pipeline().connectionStarted();
    QCOMPARE(harness.pipeline().queuedReplies(), 0);
    harness.feed(QByteArray("fresh\n\r"));
    QCOMPARE(harness.events("reply").size(), 0);
    QCOMPARE(harness.events("line"), QByteArrayList{line("fresh")});
}

void SessionPipelineTest::olderServerShowsItHasNoBlockMode()
{
    // A session of the older server: tagged requests, and its "iset" only repeats its words.
    QFile capture(QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics/m_tagged_no_block.A.raw"));
    QVERIFY(capture.open(QIODevice::ReadOnly));
    PipelineHarness harness;
    QSignalSpy missing(&harness.pipeline(), &SessionPipeline::blockModeMissing);
    harness.feed(capture.readAll());
    QVERIFY(missing.count() > 0);
    const QByteArrayList shown = harness.events("line");
    // Echoes of the stub's iset and of the closing 999 request never show as lines; the iset echo
    // is reported as suppressed instead.
    for (const QByteArray& event : shown)
        QVERIFY2(!event.contains("com_iset") && !event.contains("999:"), event.constData());
    QVERIFY(harness.events("suppressed").contains(ReplayEvents::suppressed("com_iset: block 1")));

    PipelineHarness publicServer;
    QSignalSpy notMissing(&publicServer.pipeline(), &SessionPipeline::blockModeMissing);
    // These bytes, a "block set." answer followed by framed text, are what a server with block
    // mode sends, so the signal must not fire.
    publicServer.feed(QByteArray("block set.\n\rfics% \x15\x16\x16" "fics% 99956block unset."
                                 "\n\rfics% "));
    QCOMPARE(notMissing.count(), 0);
}

void SessionPipelineTest::plainRepliesAreRoutedBetweenMarkerEchoes()
{
    PipelineHarness harness;
    harness.feed(QByteArray("fics% reply%%107143: Command has failed.\n\r"
                            "fics% Variable settings of alice:\n\r"
                            "   time=2      inc=12\n\r"
                            "\n\rbob tells you: hi\n\r"
                            "fics% reply%%0: Command has failed.\n\rfics% "));
    // Both marker echoes are suppressed once the prompt is stripped, while the lines between them
    // still reach the terminal.
    QCOMPARE(harness.events("suppressed"),
             (QByteArrayList{ReplayEvents::suppressed("reply%%107143: Command has failed."),
                             ReplayEvents::suppressed("reply%%0: Command has failed.")}));
    QCOMPARE(harness.events("line"),
             (QByteArrayList{line("Variable settings of alice:"), line("   time=2      inc=12"),
                             line(""), line("bob tells you: hi", 2, "BOB")}));
    const QByteArrayList replies = harness.events("reply");
    QCOMPARE(replies.size(), 1);
    // Identifier 107, code 143 and the vars target come from the start marker echo.
    QVERIFY2(replies[0].startsWith("{\"ev\":\"reply\",\"id\":\"107\",\"code\":\"143\","
                                   "\"to\":[\"vars\"]"),
             replies[0].constData());
    // The tell that came in between is no part of the reply.
    QVERIFY(replies[0].contains("time=2"));
    QVERIFY(!replies[0].contains("tells you"));
}

void SessionPipelineTest::fontKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("key");

    // Each row gives a line with the kind and font key the pipeline must attach. Speaker keys are
    // upper-cased, while a channel tell keeps the text before the colon as it is.
    QTest::newRow("channel tell keys on the text before the colon")
        << QByteArray("alice(50): hello") << 5 << QByteArray("alice(50)");
    QTest::newRow("tell keys on the upper-cased speaker")
        << QByteArray("alice tells you: hi") << 2 << QByteArray("ALICE");
    QTest::newRow("shout keys on the speaker")
        << QByteArray("alice shouts: hi") << 3 << QByteArray("ALICE");
    QTest::newRow("emote shout keys on the second word")
        << QByteArray("--> alice waves") << 3 << QByteArray("ALICE");
    QTest::newRow("kibitz keys on the first word with its rating")
        << QByteArray("alice(1558) kibitzes: hi") << 7 << QByteArray("ALICE(1558)");
    QTest::newRow("requests have no key")
        << QByteArray("alice offers you a draw.") << 10 << QByteArray();
    QTest::newRow("ordinary text has no key") << QByteArray("plain words") << 0 << QByteArray();
}

void SessionPipelineTest::fontKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(QByteArray, key);
    PipelineHarness harness;
    // Each text is fed as one complete line in the Ready state.
    harness.feed(text + "\n\r");
    QCOMPARE(harness.events("line"), QByteArrayList{line(text, kind, key)});
}

QTEST_GUILESS_MAIN(SessionPipelineTest)
#include "SessionPipelineTest.moc"
