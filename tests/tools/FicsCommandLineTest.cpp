/*
 * Tests the practice server's command handling at two levels: CommandLine's expand and resolve are
 * called directly on strings, and everything else goes through real logins on a server rebuilt by
 * init() for each test and data row. loggedIn connects and logs a user in, handing the client back
 * through a unique_ptr so that a test can hold several users at once. startGame asks both users
 * for style 12 and runs the match/accept exchange, reading each side past its first board so later
 * reads start clean. Every exchange sends one line and then blocks on a marker before the next, so
 * replies arrive and are compared in order.
 */
#include "ficsim/CommandLine.h"
#include "ficsim/FakeFicsServer.h"
#include "ficsim/FakeFicsText.h"
#include "ficsim/GameReferee.h"
#include "support/RawFicsClient.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using FakeFicsText::Prompt;

// The practice server reads command lines as the public FICS server does: telnet answers
// left out, "$", aliases, abbreviations; and keeps its rules: boards in the style the user
// asked for, rated games for registered players only, computers marked.
class FicsCommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void expandsAliases_data();
    void expandsAliases();
    void resolvesCommandWords_data();
    void resolvesCommandWords();
    void telnetAnswersAreNotInput_data();
    void telnetAnswersAreNotInput();
    void answersLikeThePublicServer_data();
    void answersLikeThePublicServer();
    void userAliases();
    void tellsToTheLastOneAndChannel();
    void boardsInTheStyleAsked();
    void millisecondsStartposAndLock();
    void movesInThePublicLayout();
    void primaryGameOfAnObserver();
    void guestsPlayUnratedOnly_data();
    void guestsPlayUnratedOnly();
    void computersAreMarkedAndAdsArePlayable();

private:
    // Connects to this test's server and logs in; the returned client owns its socket, and the
    // session ends when the pointer is destroyed.
    std::unique_ptr<RawFicsClient> loggedIn(const QByteArray& name, const QByteArray& password);
    // alice (white) and bob in an unrated 5 0 game, both asked for style 12.
    void startGame(RawFicsClient& alice, RawFicsClient& bob);

    // Fresh for each test function and data row, so seek indices, game numbers and aliases start
    // over.
    std::unique_ptr<FakeFicsServer> m_server;
};

void FicsCommandLineTest::init()
{
    m_server = std::make_unique<FakeFicsServer>();
    QVERIFY2(m_server->listen(), qPrintable(m_server->errorString()));
}

void FicsCommandLineTest::cleanup()
{
    m_server.reset();
}

std::unique_ptr<RawFicsClient> FicsCommandLineTest::loggedIn(const QByteArray& name,
                                                             const QByteArray& password)
{
    auto client = std::make_unique<RawFicsClient>(m_server->port());
    client->loginAs(name, password);
    return client;
}

// Order matters: bob can only accept after alice's "Issuing:" and his "Challenge:" have been read,
// and reading each side through "<12>" takes the opening board off both streams, so the caller's
// next read sees only what follows. Game 1 gives alice white, 5 minutes, no increment, unrated.
void FicsCommandLineTest::startGame(RawFicsClient& alice, RawFicsClient& bob)
{
    alice.askForStyle12();
    bob.askForStyle12();
    alice.send("match bob 5 0 u white\n");
    alice.takeThrough("Issuing:");
    bob.takeThrough("Challenge:");
    bob.send("accept\n");
    bob.takeThrough("<12>");
    alice.takeThrough("<12>");
}

void FicsCommandLineTest::expandsAliases_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("expanded");
    QTest::newRow("no alias") << QByteArray("observe bob") << QByteArray("observe bob");
    // A leading "$" is removed and stops alias expansion; the space after it is dropped too, as
    // the next row shows.
    QTest::newRow("dollar: no expansion") << QByteArray("$vars") << QByteArray("vars");
    QTest::newRow("dollar with a space") << QByteArray("$ moves 1") << QByteArray("moves 1");
    QTest::newRow("system alias with the rest")
        << QByteArray("t bob hi") << QByteArray("tell bob hi");
    // A punctuation alias ends at the symbol itself, so ".hello" splits into "." and "hello"
    // without a space being typed.
    QTest::newRow("punctuation ends the name")
        << QByteArray(".hello there") << QByteArray("tell . hello there");
    QTest::newRow("last channel") << QByteArray(", hi") << QByteArray("tell , hi");
    QTest::newRow("plus channel") << QByteArray("+channel 50") << QByteArray("addlist channel 50");
    QTest::newRow("exit") << QByteArray("exit") << QByteArray("quit");
    // "o-o" is passed through as typed, and "tt" stays unchanged because aliases match whole names
    // only.
    QTest::newRow("a move is no alias") << QByteArray("o-o") << QByteArray("o-o");
    QTest::newRow("only whole names") << QByteArray("tt bob") << QByteArray("tt bob");
}

void FicsCommandLineTest::expandsAliases()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, expanded);
    // A default CommandLine holds only the system aliases, since no user defined any.
    QCOMPARE(CommandLine().expand(typed), expanded);
}

void FicsCommandLineTest::resolvesCommandWords_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("match");
    // resolved is the line with its command word spelled out in full; for every match other than
    // Command it is empty.
    QTest::addColumn<QByteArray>("resolved");
    const int command = int(CommandLine::Match::Command);
    QTest::newRow("whole name") << QByteArray("observe 1") << command << QByteArray("observe 1");
    QTest::newRow("obs") << QByteArray("obs 1") << command << QByteArray("observe 1");
    QTest::newRow("unob") << QByteArray("unob 1") << command << QByteArray("unobserve 1");
    QTest::newRow("ex") << QByteArray("ex") << command << QByteArray("examine");
    QTest::newRow("ref") << QByteArray("ref") << command << QByteArray("refresh");
    QTest::newRow("pri") << QByteArray("pri 3") << command << QByteArray("primary 3");
    QTest::newRow("letter case") << QByteArray("ObS bob") << command << QByteArray("observe bob");
    // "it" is a full command name that also begins longer names, so it resolves to itself instead
    // of being ambiguous.
    QTest::newRow("a name that begins another")
        << QByteArray("it waves") << command << QByteArray("it waves");
    // "mo" begins more than one command (the server lists moretime and moves), so it resolves to
    // no line.
    QTest::newRow("ambiguous") << QByteArray("mo") << int(CommandLine::Match::Ambiguous)
                               << QByteArray();
    QTest::newRow("unknown") << QByteArray("frobnicate x") << int(CommandLine::Match::Unknown)
                             << QByteArray();
    // A line of spaces only counts as Empty, not Unknown.
    QTest::newRow("empty") << QByteArray("  ") << int(CommandLine::Match::Empty) << QByteArray();
}

void FicsCommandLineTest::resolvesCommandWords()
{
    QFETCH(QByteArray, line);
    QFETCH(int, match);
    QFETCH(QByteArray, resolved);
    const CommandLine::Resolved result = CommandLine::resolve(line);
    QCOMPARE(int(result.match), match);
    QCOMPARE(result.line, resolved);
}

void FicsCommandLineTest::telnetAnswersAreNotInput_data()
{
    QTest::addColumn<QByteArray>("nameLine");
    QTest::addColumn<QByteArray>("passwordLine");
    QTest::newRow("no answer") << QByteArray("alice\n") << QByteArray("alicepw\n");
    // The literal is split after "\x01" because 'a' is a hex digit and would otherwise join the
    // escape.
    QTest::newRow("DO ECHO before the password") << QByteArray("alice\n")
                                                 << QByteArray("\xff\xfd\x01"
                                                               "alicepw\n");
    QTest::newRow("DONT ECHO and WILL/WONT in the line") << QByteArray("al\xff\xfb\x03ice\n")
                                                         << QByteArray("\xff\xfe\x01"
                                                                       "alice\xff\xfc\x01pw\n");
    QTest::newRow("sub-negotiation and a two-byte command")
        << QByteArrayLiteral("\xff\xfa\x18\x00xterm\xff\xf0"
                             "alice\xff\xf1\n")
        << QByteArray("alicepw\r\n");
}

void FicsCommandLineTest::telnetAnswersAreNotInput()
{
    QFETCH(QByteArray, nameLine);
    QFETCH(QByteArray, passwordLine);
    RawFicsClient client(m_server->port());
    client.takeUntil("login: ");
    // Byte by byte, so that sequences arrive cut across reads.
    for (const char c : nameLine) {
        client.send(QByteArray(1, c));
        client.socket.flush();
    }
    QVERIFY(client.takeUntil("password: ").contains("\"alice\" is a registered name."));
    client.send(passwordLine);
    QVERIFY(client.takeUntil(Prompt).contains("Starting FICS session as alice"));
    // The last recorded line is exactly "alicepw", so every negotiation byte and the "\r" were
    // removed before the line was recorded.
    QCOMPARE(m_server->receivedLines().last(), QByteArray("alicepw"));
}

void FicsCommandLineTest::answersLikeThePublicServer_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("dollar set") << QByteArray("$set interface xboard")
                                << QByteArray("Interface set to xboard.");
    QTest::newRow("alias of dollar") << QByteArray("alias $ @") << QByteArray("Alias set.");
    QTest::newRow("style command") << QByteArray("$style 12") << QByteArray("Style 12 set.");
    QTest::newRow("plain style") << QByteArray("set style 1") << QByteArray("Style 1 set.");
    // Style 7 is refused with the variable named, and the session keeps its style.
    QTest::newRow("a style this server cannot draw")
        << QByteArray("set style 7") << QByteArray("Bad value given for variable style.");
    QTest::newRow("width as recorded")
        << QByteArray("set width 79") << QByteArray("Width set to 79.");
    QTest::newRow("bell as recorded") << QByteArray("set bell 0") << QByteArray("Bell off.");
    QTest::newRow("iset startpos") << QByteArray("$iset startpos 1") << QByteArray("startpos set.");
    QTest::newRow("iset ms") << QByteArray("iset ms 1") << QByteArray("ms set.");
    // An empty answer means only that the command was recognised; the abbreviated "var" output is
    // not pinned here.
    QTest::newRow("abbreviation") << QByteArray("var") << QByteArray();
    QTest::newRow("ambiguous") << QByteArray("mo 1")
                               << QByteArray("Ambiguous command. Matches: moretime moves");
    // With the "$", "t" is not the tell alias but a prefix of five commands, listed in
    // alphabetical order.
    QTest::newRow("dollar skips aliases") << QByteArray("$t bob hi")
                                          << QByteArray("Ambiguous command. Matches: takeback "
                                                        "tell time tomove toggle");
    QTest::newRow("dollar alone") << QByteArray("$") << QByteArray();
    // Only one "$" is removed, so the unknown word echoed back is "$capt".
    QTest::newRow("unknown after dollar")
        << QByteArray("$$capt") << QByteArray("$capt: Command not found.");
    QTest::newRow("primary while observing nothing")
        << QByteArray("primary 1") << QByteArray("You are not observing any games.");
    // On a fresh session, "." and "," have no earlier target, and "rematch" has no earlier
    // opponent.
    QTest::newRow("no one told yet")
        << QByteArray(". hi") << QByteArray("No one to tell anything to.");
    QTest::newRow("no channel yet") << QByteArray(", hi") << QByteArray("No previous channel.");
    QTest::newRow("rematch without a game")
        << QByteArray("rematch") << QByteArray("You have no previous opponent.");
    QTest::newRow("quit cannot be aliased") << QByteArray("alias quit tell bob bye")
                                            << QByteArray("Sorry, you can't alias this command.");
    QTest::newRow("unalias of nothing")
        << QByteArray("unalias zz") << QByteArray("You have no alias named 'zz'.");
}

void FicsCommandLineTest::answersLikeThePublicServer()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    const auto bob = loggedIn("bob", "bobpw");
    bob->send(command + '\n');
    const QByteArray reply = bob->takeUntil(Prompt);
    // For rows with an empty answer, the check only rules out the not-found and ambiguous replies.
    if (answer.isEmpty())
        QVERIFY2(!reply.contains("Command not found") && !reply.contains("Ambiguous"),
                 reply.constData());
    else
        QCOMPARE(reply, answer + "\n\rfics% ");
}

void FicsCommandLineTest::userAliases()
{
    const auto alice = loggedIn("alice", "alicepw");
    const auto bob = loggedIn("bob", "bobpw");
    // "@" in an alias body is replaced by the words typed after the alias name: "hx there" becomes
    // "tell bob hello there and more".
    alice->send("alias hx tell bob hello @ and more\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("Alias set.\n\rfics% "));
    alice->send("hx there\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("(told bob)\n\rfics% "));
    QCOMPARE(bob->takeUntil(Prompt),
             QByteArray("\n\ralice tells you: hello there and more\n\rfics% "));
    // Defining the same name again replaces the body and says so, and a bare "alias" lists name
    // and body.
    alice->send("alias hx tell bob bye\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("Alias hx replaced.\n\rfics% "));
    alice->send("alias\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("hx -> tell bob bye\n\rfics% "));
    // "$" bypasses user aliases too, so "hx" is looked up as a command and not found.
    alice->send("$hx\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("hx: Command not found.\n\rfics% "));
    alice->send("unalias hx\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("Alias removed.\n\rfics% "));
    // After unalias the name is gone, and the plain word falls through to the unknown-command
    // answer.
    alice->send("hx\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("hx: Command not found.\n\rfics% "));
}

void FicsCommandLineTest::tellsToTheLastOneAndChannel()
{
    const auto alice = loggedIn("alice", "alicepw");
    const auto bob = loggedIn("bob", "bobpw");
    alice->send("tell bob first\n");
    alice->takeUntil(Prompt);
    bob->takeUntil(Prompt);
    // "." goes to the last user told, bob, even though no space follows the dot.
    alice->send(".again\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("(told bob)\n\rfics% "));
    QCOMPARE(bob->takeUntil(Prompt), QByteArray("\n\ralice tells you: again\n\rfics% "));
    // "t 50" is a tell to channel 50, which becomes the target of "," for the next line; bob
    // receives it as "alice(50)".
    alice->send("t 50 on fifty\n");
    alice->takeUntil(Prompt);
    bob->takeUntil(Prompt);
    alice->send(", still fifty\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("(50->(1))\n\rfics% "));
    QCOMPARE(bob->takeUntil(Prompt), QByteArray("\n\ralice(50): still fifty\n\rfics% "));
}

void FicsCommandLineTest::boardsInTheStyleAsked()
{
    const auto alice = loggedIn("alice", "alicepw");
    const auto bob = loggedIn("bob", "bobpw");
    alice->send("match bob 5 0 u white\n");
    alice->takeThrough("Issuing:");
    bob->takeThrough("Challenge:");
    // Neither side asked for style 12, so boards are drawn in style 1.
    bob->send("accept\n");
    // Nobody asked for style 12: the plain board of style 1, black at the bottom for bob.
    const QByteArray plain = bob->takeThrough("White Strength");
    QVERIFY2(!plain.contains("<12>"), plain.constData());
    QVERIFY2(plain.contains("Game 1 (alice vs. bob)\n\r\n\r\t---------------------------------\n\r"
                            "     1  | R | N | B | K | Q | B | N | R |     Move # : 1 (White)\n\r"
                            "\t|---+---+---+---+---+---+---+---|\n\r"),
             plain.constData());
    QVERIFY2(plain.contains("     4  |   |   |   |   |   |   |   |   |     Black Clock : 5:00\n\r"),
             plain.constData());
    QVERIFY(plain.contains("     8  | *R| *N| *B| *K| *Q| *B| *N| *R|\n\r"));
    QVERIFY(plain.contains("\t  h   g   f   e   d   c   b   a\n\r"));
    // alice's style 1 board is read off before she switches to style 12 in mid-game.
    alice->takeThrough("Strength");
    alice->send("set style 12\n");
    alice->takeUntil(Prompt);
    alice->send("e4\n");
    // alice now gets style 12, while bob keeps style 1 and sees the move in the board's "White
    // Moves" line.
    QVERIFY(alice->takeThrough("<12>").contains("<12> rnbqkbnr pppppppp"));
    const QByteArray moved = bob->takeThrough("Black Strength");
    QVERIFY2(moved.contains("     2  | P | P | P |   | P | P | P | P |     White Moves : 'e4      "
                            "(0:00)'\n\r"),
             moved.constData());
}

void FicsCommandLineTest::millisecondsStartposAndLock()
{
    const auto alice = loggedIn("alice", "alicepw");
    const auto bob = loggedIn("bob", "bobpw");
    // Set before the game, so bob's style 12 clocks arrive in milliseconds and the move time has
    // three decimals.
    bob->send("iset ms 1\n");
    bob->takeUntil(Prompt);
    startGame(*alice, *bob);
    alice->send("e4\n");
    alice->takeThrough("<12>");
    const QByteArray board = bob->takeThrough("<12>");
    const QRegularExpressionMatch clocks =
        QRegularExpression(QStringLiteral(" 1 alice bob 1 5 0 39 39 (\\d+) (\\d+) 1 P/e2-e4 "
                                          "\\(0:0\\d\\.\\d\\d\\d\\) e4 1\n"))
            .match(QString::fromLatin1(board));
    QVERIFY2(clocks.hasMatch(), board.constData());
    // Black's clock runs from the move on: a board built a moment later shows less.
    QVERIFY(clocks.captured(1).toInt() > 290000 && clocks.captured(1).toInt() <= 300000);
    QVERIFY(clocks.captured(2).toInt() > 290000 && clocks.captured(2).toInt() <= 300000);
    // Once lock is set, every later iset from alice is refused with the locked message.
    alice->send("iset lock 1\n");
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("lock set.\n\rfics% "));
    alice->send("iset ms 1\n");
    QCOMPARE(alice->takeUntil(Prompt),
             QByteArray("Cannot alter: Interface setting locked.\n\rfics% "));
    alice->send("moves\n");
    // alice never set startpos, so her move list comes with no board.
    QVERIFY(!alice->takeUntil(Prompt).contains("<12>"));
    bob->send("iset startpos 1\n");
    bob->takeUntil(Prompt);
    bob->send("moves\n");
    const QByteArray moves = bob->takeUntil(Prompt);
    // With startpos on, bob's move list includes a style 12 board of the starting position after
    // the header.
    QVERIFY2(moves.contains("seconds.\n\r<12> rnbqkbnr pppppppp -------- -------- -------- "
                            "-------- PPPPPPPP RNBQKBNR W -1 1 1 1 1 0 1 alice bob -3 5 0 "),
             moves.constData());
}

void FicsCommandLineTest::movesInThePublicLayout()
{
    const auto alice = loggedIn("alice", "alicepw");
    const auto bob = loggedIn("bob", "bobpw");
    startGame(*alice, *bob);
    alice->send("e4\n");
    alice->takeThrough("<12>");
    bob->takeThrough("<12>");
    // "$" bypasses aliases; the move list header carries the players, "(UNR)" for this unrated
    // game, and a UTC timestamp.
    bob->send("$moves 1\n");
    const QByteArray moves = bob->takeUntil(Prompt);
    QVERIFY2(moves.startsWith("\n\rMovelist for game 1:\n\r\n\ralice (UNR) vs. bob (UNR) --- "),
             moves.constData());
    QVERIFY2(moves.contains(" UTC 20"), moves.constData());
    QVERIFY2(moves.contains("\n\rUnrated blitz match, initial time: 5 minutes, increment: 0 "
                            "seconds.\n\r\n\rMove  alice              bob                \n\r"
                            "----  ----------------   ----------------\n\r"
                            "  1.  e4      (0:00)\n\r      {Still in progress} *\n\r"),
             moves.constData());
    // A rematch is refused while the game is still running.
    alice->send("rematch\n");
    QCOMPARE(alice->takeUntil(Prompt),
             QByteArray("You can't challenge while you are playing a game.\n\rfics% "));
    bob->send("$resign\n");
    bob->takeThrough("resigns}");
    alice->takeThrough("resigns}");
    // After the resignation, rematch issues the same terms again: alice white, unrated blitz 5 0.
    alice->send("$rematch\n");
    QCOMPARE(alice->takeUntil(Prompt),
             QByteArray("Issuing: alice (----) [white] bob (----) unrated blitz 5 0.\n\rfics% "));
}

void FicsCommandLineTest::primaryGameOfAnObserver()
{
    const auto alice = loggedIn("alice", "alicepw");
    const auto bob = loggedIn("bob", "bobpw");
    const auto carol = loggedIn("carol", "carolpw");
    startGame(*alice, *bob);
    // Setting a primary game needs at least one observed game; carol observes none yet.
    carol->send("primary 1\n");
    QCOMPARE(carol->takeUntil(Prompt), QByteArray("You are not observing any games.\n\rfics% "));
    carol->send("obs alice\n");
    carol->takeUntil(Prompt);
    // "obs alice" observes the game alice is in, game 1, and "pri" resolves to primary.
    carol->send("pri 1\n");
    QCOMPARE(carol->takeUntil(Prompt), QByteArray("Game 1 is now your primary game.\n\rfics% "));
    carol->send("primary 1\n");
    // Asking for the same primary game again is answered, not repeated.
    QCOMPARE(carol->takeUntil(Prompt),
             QByteArray("Game 1 is already your primary game.\n\rfics% "));
}

void FicsCommandLineTest::guestsPlayUnratedOnly_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("rated seek") << QByteArray("seek 5 0 r")
                                << QByteArray("Only registered players can play rated games.");
    QTest::newRow("rated match") << QByteArray("match alice 5 0 rated")
                                 << QByteArray("Only registered players can play rated games.");
    // alice's rated seek from the test body holds index 1, so "play 1" asks the guest to join a
    // rated game.
    QTest::newRow("rated seek of another") << QByteArray("play 1")
                                           << QByteArray("Only registered players can play "
                                                         "rated games.");
    // Index 2, because alice's seek still holds index 1 on this row's fresh server.
    QTest::newRow("unrated seek") << QByteArray("seek 5 0 u")
                                  << QByteArray("Your seek has been posted with index 2.");
    // The guest shows "(++++)" where the registered alice shows "(----)".
    QTest::newRow("unrated match") << QByteArray("match alice 5 0 u")
                                   << QByteArray("Issuing: TolGuest (++++) alice (----) unrated "
                                                 "blitz 5 0.");
}

void FicsCommandLineTest::guestsPlayUnratedOnly()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    const auto alice = loggedIn("alice", "alicepw");
    alice->send("seek 5 0 rated\n");
    alice->takeUntil(Prompt);
    const auto guest = loggedIn("TolGuest", QByteArray());
    guest->send(command + '\n');
    QVERIFY2(guest->takeUntil(Prompt).startsWith(answer), qPrintable(command));
    // No row may start a game for the guest: the unrated match only issues a challenge.
    QVERIFY(!m_server->referee().isPlaying("TolGuest"));
}

void FicsCommandLineTest::computersAreMarkedAndAdsArePlayable()
{
    // The account must exist, and be marked as a computer, before Randy logs in.
    m_server->addAccount("Randy", "randypw");
    m_server->addComputer("Randy");
    const auto randy = loggedIn("Randy", "randypw");
    const auto alice = loggedIn("alice", "alicepw");
    alice->send("sought\n");
    // No ads exist yet, so sought prints only the zero count.
    QCOMPARE(alice->takeUntil(Prompt), QByteArray("0 ads displayed.\n\rfics% "));
    // Without "rated" or "u", the seek is announced as unrated.
    randy->send("seek 5 0\n");
    randy->takeUntil(Prompt);
    // The "(C)" mark follows the handle in the seek announcement, in sought and in who.
    QCOMPARE(alice->takeUntil(Prompt),
             QByteArray("\n\rRandy(C) (----) seeking 5 0 unrated blitz (\"play 1\" to "
                        "respond)\n\rfics% "));
    alice->send("sought\n");
    QVERIFY(alice->takeUntil(Prompt).startsWith("  1 ---- Randy(C)            5   0 unrated"));
    alice->send("who\n");
    QVERIFY(alice->takeUntil(Prompt).contains("---- Randy(C)    "));
    alice->send("play 1\n");
    // Accepting the ad starts game 1; its header gives the plain handle Randy, without the mark.
    QVERIFY(alice->takeUntil(Prompt).contains("{Game 1 (Randy vs. alice) Creating unrated"));
}

QTEST_GUILESS_MAIN(FicsCommandLineTest)
#include "FicsCommandLineTest.moc"
