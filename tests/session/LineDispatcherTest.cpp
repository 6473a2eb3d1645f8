/*
 * Runs the line classifier and the line dispatcher and compares the results with expected values
 * or with event strings built by the ReplayEvents helpers. classify calls TParsing::classify
 * directly on single lines. actions, listCapture and unendedCaptureStopsAtItsLimit feed text
 * through a PipelineHarness and compare the full recorded event list, so the order of events
 * matters as much as their content. The capture tests bracket rows between capt%% marker lines and
 * check where each row ends up: captured, delivered as a list, or shown as an ordinary line. Each
 * test is data-driven: QtTest runs the _data slot first, then runs the matching slot once per row
 * it added.
 */
#include "session/ListCapture.h"
#include "session/TParsing.h"
#include "support/PipelineHarness.h"
#include "support/ReplayEvents.h"

#include <QTest>

using namespace ReplayEvents;

// Each test comes as a pair of slots: X_data declares columns and rows, and X fetches the columns
// by the same names and types for every row.
class LineDispatcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classify_data();
    void classify();
    void actions_data();
    void actions();
    void listCapture_data();
    void listCapture();
    void unendedCaptureStopsAtItsLimit_data();
    void unendedCaptureStopsAtItsLimit();
};

// Each row pairs a raw server line with the LineClass it must get. Several rows set near-identical
// texts side by side to pin down which pattern wins.
void LineDispatcherTest::classify_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<LineClass>("lineClass");

    QTest::newRow("channel tell by the first word") << QByteArray("Handle(50): hello") << LineClass::ChannelTell;
    // A second bracket group before the colon still counts as a channel tell.
    QTest::newRow("channel tell with two brackets") << QByteArray("Ann(50)(1): x") << LineClass::ChannelTell;
    QTest::newRow("too short for a channel tell") << QByteArray("a):") << LineClass::None;
    QTest::newRow("tell with thanks") << QByteArray("GuestXYZ tells you thanks") << LineClass::Thanks;
    // The same words as the row above, but the colon after "tells you" makes it a Tell rather than
    // Thanks.
    QTest::newRow("tell with colon and thanks is a tell") << QByteArray("GuestXYZ tells you: thanks") << LineClass::Tell;
    QTest::newRow("says") << QByteArray("Bob says: hi") << LineClass::Say;
    QTest::newRow("says thx") << QByteArray("Bob says thx a lot") << LineClass::Thanks;
    // "says" is the very first word here, with no speaker in front of it, so neither Say nor
    // Thanks matches.
    QTest::newRow("line beginning with says matches nothing") << QByteArray("says hello") << LineClass::None;
    QTest::newRow("time added by a player") << QByteArray("X has added 10 seconds to your clock.") << LineClass::TimeAdded;
    QTest::newRow("time added by the opponent")
        << QByteArray("Your opponent has added 10 seconds to your clock.") << LineClass::TimeAdded;
    QTest::newRow("holdings") << QByteArray("<b1> game 1 white [] black [P]") << LineClass::Holdings;
    QTest::newRow("style 12") << QByteArray("<12> rnbqkbnr pppppppp") << LineClass::Style12;
    QTest::newRow("result line") << QByteArray("{Game 1 (alice vs. bob) alice resigns} 0-1") << LineClass::GameResult;
    QTest::newRow("illegal move") << QByteArray("Illegal move.") << LineClass::IllegalMove;
    QTest::newRow("removed from observation") << QByteArray("Removing game 1 from observation list.") << LineClass::GameLeft;
    QTest::newRow("no longer examining") << QByteArray("You are no longer examining game 1.") << LineClass::GameLeft;
    QTest::newRow("partner's game") << QByteArray("Your partner is playing game 2 (bob vs. dave).") << LineClass::PartnerIs;
    QTest::newRow("continuation") << QByteArray("\\   rest of a line") << LineClass::Continuation;
    // An emote starting with "-->" and a plain shout share the Shout class.
    QTest::newRow("emote") << QByteArray("--> alice waves") << LineClass::Shout;
    QTest::newRow("shout") << QByteArray("alice shouts: hi") << LineClass::Shout;
    QTest::newRow("c-shout") << QByteArray("alice c-shouts: hi") << LineClass::CShout;
    // s-shouts fall into CShout, the same class as c-shouts.
    QTest::newRow("s-shout") << QByteArray("alice s-shouts: hi") << LineClass::CShout;
    QTest::newRow("whisper") << QByteArray("alice(1558) whispers: hi") << LineClass::Whisper;
    // A rating written as "(----)" is still accepted before "kibitzes".
    QTest::newRow("kibitz") << QByteArray("carol(----) kibitzes: hi") << LineClass::Kibitz;
    QTest::newRow("partner tell") << QByteArray("bob (your partner) tells you: go") << LineClass::PartnerTell;
    QTest::newRow("ptell") << QByteArray("bob ptells: go") << LineClass::PartnerTell;
    // Leading spaces and runs of spaces between words do not change the result.
    QTest::newRow("extra spaces are skipped after a space")
        << QByteArray("  alice    tells   you: hi") << LineClass::Tell;
    QTest::newRow("draw offer") << QByteArray("alice offers you a draw.") << LineClass::DrawOffer;
    QTest::newRow("abort request")
        << QByteArray("bob would like to abort the game; type \"abort\" to accept.") << LineClass::AbortRequest;
    QTest::newRow("takeback") << QByteArray("alice would like to take back 1 half move(s).") << LineClass::TakebackRequest;
    QTest::newRow("arrival") << QByteArray("Notification: alice has arrived.") << LineClass::Arrival;
    QTest::newRow("challenge") << QByteArray("Challenge: alice (1558) bob (1882) rated blitz 5 0.") << LineClass::Challenge;
    QTest::newRow("creating") << QByteArray("Creating: alice (----) bob (----) rated blitz 5 0") << LineClass::GameCreated;
    QTest::newRow("game info") << QByteArray("<G1> 1 0 alice bob") << LineClass::GameInfo;
    QTest::newRow("letter case of the line does not matter") << QByteArray("ILLEGAL move") << LineClass::IllegalMove;
    // Text that resembles a setting confirmation but matches no pattern stays None.
    QTest::newRow("ordinary text") << QByteArray("Style 12 set.") << LineClass::None;
}

void LineDispatcherTest::classify()
{
    QFETCH(QByteArray, line);
    QFETCH(LineClass, lineClass);
    // Builds the upper-cased first word the way the dispatcher passes it: trim the line, take the
    // text before the first space, then upper-case it. value(0) yields an empty word rather than
    // failing if the split produced no parts.
    const QByteArray firstWord = TParsing::trimmed(line).toByteArray().split(' ').value(0).toUpper();
    QCOMPARE(TParsing::classify(line, firstWord), lineClass);
}

// Each row lists input lines and the exact events they must produce, in order. For example, a tell
// must produce its fan-out first, then its sound, then its terminal line.
void LineDispatcherTest::actions_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("events");

    const QByteArray holdings = "<b1> game 1 white [] black [P]";
    // The game number comes from the word after "game". The holdings line itself is suppressed, so
    // it never reaches the terminal.
    QTest::newRow("holdings go to the board of their game")
        << QByteArrayList{holdings}
        << QByteArrayList{board("ApplyHoldings", 1, holdings), suppressed(holdings)};
    // "x" is not a number, so the holdings are sent to game 0 instead of being dropped.
    const QByteArray holdingsBad = "<b1> game x white []";
    QTest::newRow("holdings with a bad game number go to game 0")
        << QByteArrayList{holdingsBad}
        << QByteArrayList{board("ApplyHoldings", 0, holdingsBad), suppressed(holdingsBad)};
    const QByteArray result = "{Game 1 (alice vs. bob) alice resigns} 0-1";
    // Unlike holdings, a result line both ends game 1 and still appears on the terminal.
    QTest::newRow("result line ends the game and is shown")
        << QByteArrayList{result} << QByteArrayList{board("GameEnded", 1, result), line(result)};
    const QByteArray left = "Removing game 7 from observation list.";
    QTest::newRow("game left") << QByteArrayList{left}
                               << QByteArrayList{board("GameLeft", 7), line(left)};
    const QByteArray partner = "Your partner is playing game 2 (bob vs. dave).";
    // Without a "Game N:" prefix, the clock notice is addressed to game 0.
    const QByteArray paused = "Game clock paused.";
    QTest::newRow("own game's clock paused reaches the boards and is shown")
        << QByteArrayList{paused} << QByteArrayList{board("ClockPaused", 0), line(paused)};
    // The "Game 12:" prefix supplies the game number 12.
    const QByteArray resumed = "Game 12: Game clock resumed.";
    QTest::newRow("an observed game's clock resumed names its game")
        << QByteArrayList{resumed} << QByteArrayList{board("ClockResumed", 12), line(resumed)};
    // Three events in a fixed order: the "Observe 2" command goes to the server first, then the
    // boards learn the partner's game, then the line is shown.
    QTest::newRow("partner's game is observed")
        << QByteArrayList{partner}
        << QByteArrayList{send("Observe 2"), board("PartnerGame", 2), line(partner)};
    const QByteArray hugePartnerGame = "Your partner is playing game 123456789 (bob vs. dave).";
    // A game number this large produces neither an Observe command nor a board event; the line is
    // only shown.
    QTest::newRow("partner's game past the highest game number is not observed")
        << QByteArrayList{hugePartnerGame} << QByteArrayList{line(hugePartnerGame)};
    const QByteArray zeroPartnerGame = "Your partner is playing game 0 (bob vs. dave).";
    QTest::newRow("partner's game 0 is not observed")
        << QByteArrayList{zeroPartnerGame} << QByteArrayList{line(zeroPartnerGame)};
    const QByteArray noPartnerGame = "Your partner is not playing a game.";
    QTest::newRow("partner notice without a game does nothing")
        << QByteArrayList{noPartnerGame} << QByteArrayList{line(noPartnerGame)};
    const QByteArray tell = "alice tells you: hi";
    // The speaker ALICE and first word TELLS are upper-cased copies; the line event also carries
    // the number 2 and the speaker.
    QTest::newRow("tell")
        << QByteArrayList{tell}
        << QByteArrayList{fanOut(tell, 2, "ALICE", "TELLS", true), sound("Tells"), line(tell, 2, "ALICE")};
    const QByteArray thanks = "alice tells you thanks";
    // A Thanks line produces no sound and no fan-out, only a plain line event.
    QTest::newRow("thanks stay ordinary text") << QByteArrayList{thanks} << QByteArrayList{line(thanks)};
    const QByteArray cont = "\\   and more";
    // The continuation repeats the tell's number 2 in all three of its events. Its first word is
    // the backslash and its second word AND is upper-cased. The fan-out flag is false and no sound
    // plays.
    QTest::newRow("continuation after a tell takes the tell's kind")
        << QByteArrayList{tell, cont}
        << QByteArrayList{fanOut(tell, 2, "ALICE", "TELLS", true), sound("Tells"), line(tell, 2, "ALICE"),
                          direct(cont, 2, "\\", "AND"), fanOut(cont, 2, "\\", "AND", false),
                          line(cont, 2, "\\")};
    const QByteArray plain = "plain";
    // After ordinary text, the same continuation line becomes just another plain line.
    QTest::newRow("continuation after ordinary text does nothing special")
        << QByteArrayList{plain, cont} << QByteArrayList{line(plain), line(cont)};
    const QByteArray emote = "--> alice waves";
    // Because the first word is "-->", the speaker ALICE is taken from the second word, on the
    // direct, fan-out and line routes alike.
    QTest::newRow("emote names its speaker second on every route")
        << QByteArrayList{emote}
        << QByteArrayList{direct(emote, 3, "ALICE", "-->"), fanOut(emote, 3, "ALICE", "-->", false),
                          line(emote, 3, "ALICE")};
    const QByteArray channelTell = "alice(50): hello";
    // The channel event and the fan-out keep the whole first word "ALICE(50):" upper-cased. The
    // line event's speaker keeps the original case and drops the colon.
    QTest::newRow("channel tell")
        << QByteArrayList{channelTell}
        << QByteArrayList{channel(channelTell, "ALICE(50):", "HELLO"),
                          fanOut(channelTell, 5, "ALICE(50):", "HELLO", false),
                          line(channelTell, 5, "alice(50)")};
    const QByteArray more = "Your opponent has added 10 seconds to your clock.";
    // The refresh comes after the sound and before the line, so that order is checked too.
    QTest::newRow("time added refreshes the boards after its sound")
        << QByteArrayList{more}
        << QByteArrayList{fanOut(more, 10, "", "", true), sound("More Time Added"),
                          board("RefreshBoards"), line(more, 10)};
    const QByteArray arrival = "Notification: bob has arrived.";
    // Here the sound comes before the fan-out, the reverse of a tell. The line event has no number
    // or speaker.
    QTest::newRow("arrival sounds first and stays Normal")
        << QByteArrayList{arrival}
        << QByteArrayList{sound("Arrival Notification"), fanOut(arrival, 0, "", "", true), line(arrival)};
    const QByteArray info = "<G1> 1 p=0 t=blitz r=1 u=0,0";
    // The G1 line is stored with -1 as PendingGameInfo and also shown, with the number 11.
    QTest::newRow("game information is kept for the next board")
        << QByteArrayList{info} << QByteArrayList{board("PendingGameInfo", -1, info), line(info, 11)};
    // The notice is suppressed entirely, with no other event.
    QTest::newRow("kibitz notice is suppressed")
        << QByteArrayList{"Your kibitzes and whispers will now go to game 1"}
        << QByteArrayList{suppressed("Your kibitzes and whispers will now go to game 1")};
}

void LineDispatcherTest::actions()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, events);
    // One chunk per line, so that a continuation line is not joined to the line before.
    PipelineHarness harness;
    for (const QByteArray& text : std::as_const(lines))
        harness.feed(text + "\n");
    // allEvents is compared as a whole list, so any missing, extra or reordered event fails the
    // row.
    QCOMPARE(harness.allEvents(), events);
}

// A start marker is "capt%%" followed by the tab number; "capt%%0" ends the capture. Both marker
// lines are suppressed. Each row in between yields a captured event, and the list event with all
// rows comes before the end marker's suppressed event.
void LineDispatcherTest::listCapture_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArrayList>("events");

    const QByteArray start = "capt%%2: Command not found.";
    const QByteArray end = "capt%%0: Command not found.";
    const QByteArray tell = "alice tells you: hi";
    // All the text arrives in one chunk with "\n\r" line ends. The "fics% " prompt in front of a
    // marker does not stop it from being recognised.
    QTest::newRow("lines between the markers reach the list pane")
        << 2 << QByteArrayList{"fics% " + start + "\n\rfirst\n\rsecond\n\rfics% " + end + "\n\r"}
        << QByteArrayList{suppressed(start), captured("first"), captured("second"),
                          capture(2, {"first", "second"}), suppressed(end)};
    // A tell inside a capture takes its normal route and is left out of the captured rows.
    QTest::newRow("a tell during a capture is still shown")
        << 2 << QByteArrayList{start + "\n\r" + tell + "\n\rrow\n\r" + end + "\n\r"}
        << QByteArrayList{suppressed(start), fanOut(tell, 2, "ALICE", "TELLS", true), sound("Tells"),
                          line(tell, 2, "ALICE"), captured("row"), capture(2, {"row"}), suppressed(end)};
    // On the second capture, the rows are still taken but no second list event is emitted, because
    // the content is the same.
    QTest::newRow("the same list twice is delivered once")
        << 2 << QByteArrayList{start + "\n\rrow\n\r" + end + "\n\r", start + "\n\rrow\n\r" + end + "\n\r"}
        << QByteArrayList{suppressed(start), captured("row"), capture(2, {"row"}), suppressed(end),
                          suppressed(start), captured("row"), suppressed(end)};
    // The harness is on tab 3 and the marker names tab 2. The row is captured but never delivered,
    // and text after the end marker shows again.
    QTest::newRow("another tab's capture is taken but not collected")
        << 3 << QByteArrayList{start + "\n\rrow\n\r" + end + "\n\rafter\n\r"}
        << QByteArrayList{suppressed(start), captured("row"), suppressed(end), line("after")};
    // The marker text sits inside a tell, so no capture starts and the following row is shown.
    const QByteArray markerTell = "bob tells you: capt%%2";
    QTest::newRow("a marker inside another user's tell is only text")
        << 2 << QByteArrayList{markerTell + "\n\rrow\n\r"}
        << QByteArrayList{fanOut(markerTell, 2, "BOB", "TELLS", true), sound("Tells"),
                          line(markerTell, 2, "BOB"), line("row")};
    QTest::newRow("a marker inside a shout is only text")
        << 2 << QByteArrayList{"bob shouts: capt%%2\n\rrow\n\r"}
        << QByteArrayList{direct("bob shouts: capt%%2", 3, "BOB", "SHOUTS:"),
                          fanOut("bob shouts: capt%%2", 3, "BOB", "SHOUTS:", false),
                          line("bob shouts: capt%%2", 3, "BOB"), line("row")};
    // A non-digit after "capt%%" still suppresses the marker line but starts no capture, so "row"
    // is shown.
    QTest::newRow("marker without a digit is suppressed and ignored")
        << 2 << QByteArrayList{"capt%%x: Command not found.\n\rrow\n\r"}
        << QByteArrayList{suppressed("capt%%x: Command not found."), line("row")};
    // Nothing follows "capt%%", so the line is not treated as a marker at all.
    QTest::newRow("marker too close to the line end is ordinary text")
        << 2 << QByteArrayList{"capt%%\n\r"} << QByteArrayList{line("capt%%")};
    // Two digits are read as tab 12, and "capt%%0" still ends that capture.
    QTest::newRow("two-digit capture number")
        << 12 << QByteArrayList{"capt%%12: x\n\rrow\n\r" + end + "\n\r"}
        << QByteArrayList{suppressed("capt%%12: x"), captured("row"), capture(12, {"row"}),
                          suppressed(end)};
}

void LineDispatcherTest::listCapture()
{
    QFETCH(int, tab);
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArrayList, events);
    // The harness starts in LoginState::Ready with the given tab; the tab is the one list events
    // must name.
    PipelineHarness harness(LoginState::Ready, tab);
    harness.feed(chunks);
    QCOMPARE(harness.allEvents(), events);
}

// Two rows hit the line limit with short 10-byte rows, on the pane's tab and on another tab. The
// third row hits the byte limit with 10000-byte rows, where the kept count is MaxBytes / 10000
// rounded down.
void LineDispatcherTest::unendedCaptureStopsAtItsLimit_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<int>("keptRows");

    const int manyLines = int(ListCapture::MaxLines);
    QTest::newRow("many short lines, the pane's tab") << 2 << 10 << manyLines;
    QTest::newRow("many short lines, another tab") << 3 << 10 << manyLines;
    QTest::newRow("a few long lines") << 2 << 10000 << int(ListCapture::MaxBytes / 10000);
}

// A server that never sends the end marker: the capture ends at its limit with what it
// has and a line saying so, and the lines after it reach the terminal again.
void LineDispatcherTest::unendedCaptureStopsAtItsLimit()
{
    QFETCH(int, tab);
    QFETCH(int, rowBytes);
    QFETCH(int, keptRows);
    PipelineHarness harness(LoginState::Ready, tab);
    const QByteArray start = "capt%%2: Command not found.";
    harness.feed(start + "\n\r");
    const QByteArray row(rowBytes, 'r');
    // Sends keptRows + 1 rows, one more than the limit allows, so the last one is past the cut.
    for (int i = 0; i <= keptRows; ++i)
        harness.feed(row + "\n\r");
    harness.feed("after\n\r");

    // The expected sequence is: the suppressed start marker, one captured event per kept row, the
    // list delivery, then the row past the limit and "after" as ordinary lines.
    QByteArrayList expected{suppressed(start)};
    for (int i = 0; i < keptRows; ++i)
        expected.append(captured(row));
    // Only the tab named by the marker gets the list, with ListCapture::CutLine appended after the
    // kept rows. Tab 3 still captures the rows but delivers nothing.
    if (tab == 2)
        expected.append(capture(2, QByteArrayList(keptRows, row) << ListCapture::CutLine.toByteArray()));
    expected << line(row) << line("after");
    QCOMPARE(harness.allEvents(), expected);
}

// Generates a main() that runs the tests without a GUI application. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(LineDispatcherTest)
#include "LineDispatcherTest.moc"
