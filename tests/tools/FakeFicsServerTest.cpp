/*
 * Runs an in-process fake FICS server over real TCP sockets and compares the exact bytes it writes
 * back, "\n\r" line ends and prompts included. init() gives each test function, and each data row,
 * a fresh listening server, and cleanup() drops it, so no session, cue or dialect setting carries
 * over. Clients block in takeUntil, takeThrough or loginAs until a marker arrives, so every
 * exchange is strictly send-then-wait and replies are checked in order. The last tests cover the
 * line wrapper, the cue script parser and the standalone ficsim executable, which must serve the
 * same login and farewell.
 */
#include "ficsim/FakeFicsServer.h"
#include "ficsim/FakeFicsScript.h"
#include "ficsim/FakeFicsSession.h"
#include "ficsim/FakeFicsText.h"
#include "support/RawFicsClient.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

using RawClient = RawFicsClient;
using FakeFicsText::Prompt;

} // namespace

class FakeFicsServerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void guestLoginThroughPressReturn();
    void registeredLogin();
    void wrongPassword_data();
    void wrongPassword();
    void rejectsBadNames_data();
    void rejectsBadNames();
    void answersCommands_data();
    void answersCommands();
    void blockModeFramesTaggedReplies();
    void wrapsLongLines_data();
    void wrapsLongLines();
    void tellsReachTheOtherUser();
    void cuesAndPushes();
    void seekSoughtAndPlay();
    void exitClosesOrderlyAndDropResets();
    void recordsEveryLine();
    void scriptAddsCuesAndPushes();
    void scriptErrorsAreReported_data();
    void scriptErrorsAreReported();
    void standaloneToolServesTheSameServer();

private:
    // Created by init() for every test function and data row, and reset by cleanup(), so tests
    // never share sessions or cues.
    std::unique_ptr<FakeFicsServer> m_server;
};

void FakeFicsServerTest::init()
{
    // A QVERIFY2 failure in init() stops that test function before its body runs, and the message
    // is the server's own error text.
    m_server = std::make_unique<FakeFicsServer>();
    QVERIFY2(m_server->listen(), qPrintable(m_server->errorString()));
}

void FakeFicsServerTest::cleanup()
{
    // Client objects are locals of the test functions, so they are already destroyed when the
    // server goes here.
    m_server.reset();
}

void FakeFicsServerTest::guestLoginThroughPressReturn()
{
    // The spy must exist before the client connects, or the loggedIn emission during this login
    // would not be counted.
    QSignalSpy logins(m_server.get(), &FakeFicsServer::loggedIn);
    RawClient client(m_server->port());
    const QByteArray banner = client.takeUntil("login: ");
    QVERIFY(banner.contains("If you are not a registered player, enter a unique ID to join the "
                            "server.\n\rlogin: "));
    // An unregistered name gets an offer to enter as a guest instead of a password prompt.
    client.send("TolFenrir\n");
    const QByteArray offer = client.takeUntil("Press return to enter the FICS as \"TolFenrir\":");
    // The offer starts with a three-byte telnet negotiation sequence and the welcome starts with a
    // different one; both are pinned byte for byte.
    QVERIFY(offer.startsWith("\xff\xfb\x01\n\r\"TolFenrir\" is not a registered name."));
    client.send("\n");
    const QByteArray welcome = client.takeUntil(Prompt);
    // "(U)" follows the guest's handle, and guests get a Newcomers section; registeredLogin checks
    // that neither appears for a registered name.
    QVERIFY(welcome.startsWith("\xff\xfc\x01**** Starting FICS session as TolFenrir(U) ****\n\r"));
    QVERIFY(welcome.contains("\n\rNewcomers:\n\r"));
    QCOMPARE(logins.count(), 1);
    // The signal's first argument is the handle as a QByteArray, spelled as it was typed.
    QCOMPARE(logins.first().first().toByteArray(), QByteArray("TolFenrir"));
}

void FakeFicsServerTest::registeredLogin()
{
    RawClient client(m_server->port());
    client.takeUntil("login: ");
    // The name is typed with a capital, yet the server answers with "alice" in lower case, and
    // sessionOf finds the session with "ALICE" too.
    client.send("Alice\n");
    QCOMPARE(client.takeUntil("password: "),
             QByteArray("\xff\xfb\x01\n\r\"alice\" is a registered name.  If it is yours, type "
                        "the password.\n\rIf not, just hit return to try another name.\n\r\n\r"
                        "password: "));
    client.send("alicepw\n");
    const QByteArray welcome = client.takeUntil(Prompt);
    QVERIFY(welcome.startsWith("\xff\xfc\x01**** Starting FICS session as alice ****"));
    QVERIFY(!welcome.contains("Newcomers:"));
    QCOMPARE(m_server->sessionOf("ALICE")->handle(), QByteArray("alice"));
}

void FakeFicsServerTest::wrongPassword_data()
{
    QTest::addColumn<bool>("captured");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("answer");
    // captured switches to the CapturedServer dialect; answer is the full byte run expected after
    // the password, up to where the server stops writing.
    QTest::newRow("public server asks again")
        << false << QByteArray("wrong")
        << QByteArray("\xff\xfc\x01\n\r\n\r**** Invalid password! ****\n\r\n\rIf you are not a "
                      "registered player, enter a unique ID to join the server.\n\rlogin: ");
    QTest::newRow("captured server closes")
        << true << QByteArray("wrong")
        << QByteArray("\xff\xfc\x01\n\r\n\r**** Invalid password! ****\n\r\n\r");
    // With the captured dialect and an empty password, only the three negotiation bytes arrive
    // before the close.
    QTest::newRow("captured server closes silently on an empty password")
        << true << QByteArray() << QByteArray("\xff\xfc\x01");
}

void FakeFicsServerTest::wrongPassword()
{
    QFETCH(bool, captured);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, answer);
    if (captured)
        m_server->setDialect(FakeFicsServer::Dialect::CapturedServer);
    RawClient client(m_server->port());
    client.takeUntil("login: ");
    client.send("alice\n");
    client.takeUntil("password: ");
    client.send(password + '\n');
    // takeUntil returns everything up to and including the marker, so comparing the result with
    // the marker itself proves nothing came before it.
    QCOMPARE(client.takeUntil(answer), answer);
    // The close reaches the client asynchronously, hence the polling QTRY; the public dialect
    // keeps the connection open and asks for a login again.
    if (captured)
        QTRY_COMPARE(int(client.socket.state()), int(QAbstractSocket::UnconnectedState));
    else
        QCOMPARE(int(client.socket.state()), int(QAbstractSocket::ConnectedState));
}

void FakeFicsServerTest::rejectsBadNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("complaint");
    // Each row breaks one name rule: a digit, fewer than three characters, or more than seventeen
    // (the last row's name has eighteen letters).
    QTest::newRow("digits") << QByteArray("abc123")
                            << QByteArray("Sorry, names can only consist of lower and upper case "
                                          "letters.  Try again.");
    QTest::newRow("two letters") << QByteArray("ab")
                                 << QByteArray("A name should be at least three characters long!  "
                                               "Try again.");
    QTest::newRow("eighteen letters")
        << QByteArray("TolGwynnApNuddYmir")
        << QByteArray("Sorry, names may be at most 17 characters long.  Try again.");
}

void FakeFicsServerTest::rejectsBadNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, complaint);
    RawClient client(m_server->port());
    client.takeUntil("login: ");
    client.send(name + '\n');
    // The complaint sits between "\n\r" pairs and is followed at once by a new login prompt on the
    // same connection.
    QCOMPARE(client.takeUntil("login: "), "\n\r" + complaint + "\n\rlogin: ");
}

void FakeFicsServerTest::answersCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    // Commands are typed in mixed case ("Set", "iSet", "CAPT"); the answers carry the variable or
    // command word in lower case, while values such as the interface text keep theirs.
    QTest::newRow("set style") << QByteArray("Set style 12") << QByteArray("Style 12 set.");
    QTest::newRow("set highlight")
        << QByteArray("Set highlight 0") << QByteArray("Highlight is off.");
    QTest::newRow("set interface") << QByteArray("Set interface Tolvaris 2.0 Quarndell")
                                   << QByteArray("Interface set to Tolvaris 2.0 Quarndell.");
    QTest::newRow("set seek") << QByteArray("Set seek 0")
                              << QByteArray(
                                     "seek set to 0.\n\rYou are no longer receiving seek ads.");
    QTest::newRow("set open") << QByteArray("Set Open 1")
                              << QByteArray("You are now open to receive match requests.");
    QTest::newRow("unknown variable")
        << QByteArray("set frobnicate 1") << QByteArray("No such variable name frobnicate.");
    QTest::newRow("iset gameinfo") << QByteArray("iSet gameinfo 1") << QByteArray("gameinfo set.");
    // Only the first word is echoed in the not-found answer; the arguments are dropped.
    QTest::newRow("unknown command echoes its word")
        << QByteArray("CAPT%%2 with args") << QByteArray("capt%%2: Command not found.");
}

void FakeFicsServerTest::answersCommands()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    RawClient client(m_server->port());
    client.loginAs("bob", "bobpw");
    client.send(command + '\n');
    // Each answer here is one line with no leading line break, followed by "\n\r" and the prompt.
    QCOMPARE(client.takeUntil(Prompt), answer + "\n\rfics% ");
}

void FakeFicsServerTest::blockModeFramesTaggedReplies()
{
    RawClient client(m_server->port());
    client.loginAs("alice", "alicepw");
    // All four lines go in one write. Between "iset block 1" and "999 iset block 0", each reply is
    // framed: a start byte, the number the client put before the command, a separator, a second
    // number the server chooses per command, a separator, the body and an end byte, then an
    // unframed prompt. The unknown command gets an empty body, and the reply that turns block mode
    // off has no end byte.
    client.send("iset block 1\n101 Stored alice\n102 frobnicate\n999 iset block 0\n");
    // The literals are split after each hex escape because a hex escape takes every following hex
    // digit, so "\x15101" would not be the byte 0x15 followed by "101".
    const QByteArray expected = QByteArray("block set.\n\rfics% ") +
                                "\x15"
                                "101\x16"
                                "127\x16"
                                "alice has no adjourned games.\n\r\x17" +
                                "fics% " +
                                "\x15"
                                "102\x16"
                                "512\x16\x17" +
                                "fics% " +
                                "\x15"
                                "999\x16"
                                "56\x16"
                                "block unset.\n\rfics% ";
    QCOMPARE(client.takeUntil("block unset.\n\rfics% "), expected);
    // Once "999 iset block 0" is handled, the session leaves block mode, so the plain "stored"
    // below gets an unframed reply.
    QVERIFY(!m_server->sessionOf("alice")->blockMode());
    client.send("stored\n");
    QCOMPARE(client.takeUntil(Prompt), QByteArray("alice has no adjourned games.\n\rfics% "));
}

void FakeFicsServerTest::wrapsLongLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("wrapped");
    // Worked case: "alice tells you: " is 17 bytes; twelve words make 59 more, 76 in all, and a
    // thirteenth would reach 81, over 79. So the cut leaves 12 words, and the other 8 follow a
    // "\n\r" and a four-byte continuation mark.
    const QByteArray words = "alice tells you: " + QByteArray("word ").repeated(20).trimmed();
    QTest::newRow("short line stays") << QByteArray("short") << QByteArray("short");
    QTest::newRow("cut at the last space within 79 columns")
        << words
        << "alice tells you: " + QByteArray("word ").repeated(12).trimmed() + "\n\r\\   " +
               QByteArray("word ").repeated(8).trimmed();
    // With no space to cut at, the cut falls at column 79, leaving 21 bytes for the continuation
    // line.
    QTest::newRow("a word without spaces is cut hard")
        << QByteArray(100, 'x') << QByteArray(79, 'x') + "\n\r\\   " + QByteArray(21, 'x');
    // 125 bytes long, yet the "<12> " prefix keeps it whole.
    const QByteArray board = "<12> " + QByteArray(120, '-');
    QTest::newRow("board lines are never wrapped") << board << board;
}

void FakeFicsServerTest::wrapsLongLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, wrapped);
    QCOMPARE(FakeFicsText::wrap(line), wrapped);
    // Lines that stay whole can be longer than 80, as the board row is, so the length check runs
    // only on wrapped lines; each piece after the first still starts with the '\r'.
    if (wrapped != line) {
        for (const QByteArray& piece : wrapped.split('\n'))
            QVERIFY(piece.size() <= 80);
    }
}

void FakeFicsServerTest::tellsReachTheOtherUser()
{
    RawClient alice(m_server->port());
    alice.loginAs("alice", "alicepw");
    RawClient guest(m_server->port());
    // TolYmir is not a registered name, so it is given with no password.
    guest.loginAs("TolYmir", QByteArray());
    guest.send("tell alice hello there\n");
    QCOMPARE(guest.takeUntil(Prompt), QByteArray("(told alice)\n\rfics% "));
    // The receiver's copy starts with "\n\r" because it arrives unasked, in the middle of that
    // client's prompt; the sender's acknowledgement does not.
    QCOMPARE(alice.takeUntil(Prompt), QByteArray("\n\rTolYmir tells you: hello there\n\rfics% "));
    guest.send("tell nobody hi\n");
    // Telling a handle with no session leaves the sender logged in and answers with the name as
    // typed.
    QCOMPARE(guest.takeUntil(Prompt), QByteArray("nobody is not logged in.\n\rfics% "));
}

void FakeFicsServerTest::cuesAndPushes()
{
    QFile capture(QStringLiteral(TOLVARIS_FIXTURES_DIR "/fics/f_game.C.raw"));
    QVERIFY(capture.open(QIODevice::ReadOnly));
    const QList<QByteArray> game = FakeFicsServer::linesAfterLogin(capture.readAll());
    // The size and result-line checks make a missing or wrong fixture fail here, rather than later
    // in the observe checks.
    QVERIFY(game.size() > 10);
    QVERIFY(game.contains("{Game 1 (alice vs. bob) alice resigns} 0-1"));
    // A cue answers a command: typing it, here in different case as "Observe Alice", makes the
    // server send these lines ending in "\n\r", then the prompt.
    m_server->addCue("observe alice", game);

    RawClient client(m_server->port());
    client.loginAs("carol", "carolpw");
    client.send("Observe Alice\n");
    const QByteArray observed = client.takeUntil(Prompt);
    QVERIFY(observed.contains("\n\r<12> "));
    QVERIFY(observed.contains("\n\r{Game 1 (alice vs. bob) alice resigns} 0-1\n\r"));
    QVERIFY(observed.endsWith("\n\rfics% "));

    // Pushed lines arrive unasked, start with "\n\r", and share a single prompt after the last
    // one.
    m_server->push({"bob(50): channel fifty", "bob tells you: pushed"});
    QCOMPARE(client.takeUntil(Prompt),
             QByteArray("\n\rbob(50): channel fifty\n\rbob tells you: pushed\n\rfics% "));
}

void FakeFicsServerTest::seekSoughtAndPlay()
{
    RawClient alice(m_server->port());
    alice.loginAs("alice", "alicepw");
    RawClient bob(m_server->port());
    bob.loginAs("bob", "bobpw");
    // Both ask for style 12 before the game so that its boards arrive as "<12>" lines; only bob
    // turns on gameinfo, so only his copy gets the "<G1>" line.
    alice.askForStyle12();
    bob.askForStyle12();
    bob.send("iset gameinfo 1\n");
    bob.takeUntil(Prompt);

    alice.send("seek 5 0 rated\n");
    // Index 1 because no other seek exists on this fresh server; one player saw it because alice
    // does not count herself.
    QCOMPARE(alice.takeUntil(Prompt), QByteArray("Your seek has been posted with index 1.\n\r"
                                                 "(1 player(s) saw the seek.)\n\rfics% "));
    QCOMPARE(bob.takeUntil(Prompt),
             QByteArray("\n\ralice (----) seeking 5 0 rated blitz (\"play 1\" to respond)\n\r"
                        "fics% "));
    alice.send("play 1\n");
    QCOMPARE(alice.takeUntil(Prompt),
             QByteArray("You cannot respond to your own seek ads\n\rfics% "));
    bob.send("sought\n");
    const QByteArray sought = bob.takeUntil(Prompt);
    // The sought row holds the index, the rating placeholder, the padded name, time, increment,
    // rated flag, game type and rating range.
    QVERIFY(sought.contains("  1 ---- alice               5   0 rated   blitz            0-9999"));
    QVERIFY(sought.endsWith("1 ads displayed.\n\rfics% "));

    bob.send("play 1\n");
    // The notice and the board may come in separate reads, each ending at a prompt.
    const QByteArray bobSees = bob.takeThrough("<12>");
    QVERIFY(bobSees.startsWith("{Game 1 (alice vs. bob) Creating rated blitz match.}\n\r\n\r"
                               "<G1> 1 p=0 t=blitz r=1"));
    // The board of the black player is flipped and ends at the flip field, as recorded.
    QVERIFY2(bobSees.contains(" 1 alice bob -1 5 0 39 39 300 300 1 none (0:00) none 1\n\r"),
             bobSees.constData());
    // alice's board differs from bob's only in the relation field (1 for her, since it is her
    // move, -1 for bob) and the final flip flag.
    const QByteArray aliceSees = alice.takeThrough("<12>");
    QVERIFY(!aliceSees.contains("<G1>"));
    QVERIFY(aliceSees.contains(" 1 alice bob 1 5 0 39 39 300 300 1 none (0:00) none 0\n\r"));
    bob.send("play 1\n");
    QCOMPARE(bob.takeUntil(Prompt), QByteArray("You are already playing a game.\n\rfics% "));
    bob.send("games\n");
    const QByteArray games = bob.takeUntil(Prompt);
    // alice's clock runs from the start of the game, so the regular expression accepts 4:xx or
    // 5:xx; "W:  1" is white to move at move 1.
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "^\n\r 1 ---- alice       ---- bob         \\[ br  5   0\\]   [45]:\\d\\d -  "
                 "5:00 \\(39-39\\) W:  1\n\r\n\r  1 game displayed.\n\rfics% $"))
                 .match(QString::fromLatin1(games))
                 .hasMatch(),
             games.constData());
    bob.send("resign\n");
    // bob is black, so his resignation scores 1-0; both players get the same lines, with no
    // ratings change even though the seek was rated.
    QCOMPARE(bob.takeUntil(Prompt),
             QByteArray("\n\r{Game 1 (alice vs. bob) bob resigns} 1-0\n\r"
                        "No ratings adjustment done.\n\rfics% "));
    QCOMPARE(alice.takeUntil(Prompt),
             QByteArray("\n\r{Game 1 (alice vs. bob) bob resigns} 1-0\n\r"
                        "No ratings adjustment done.\n\rfics% "));
    // After the game, resign fails, and seek 1 was used up by the match, so playing it again is
    // refused.
    bob.send("resign\n");
    QCOMPARE(bob.takeUntil(Prompt), QByteArray("You are not playing a game.\n\rfics% "));
    bob.send("play 1\n");
    QCOMPARE(bob.takeUntil(Prompt), QByteArray("That seek is not available.\n\rfics% "));
}

void FakeFicsServerTest::exitClosesOrderlyAndDropResets()
{
    RawClient leaving(m_server->port());
    leaving.loginAs("alice", "alicepw");
    leaving.send("exit\n");
    // exit gives the farewell text and then a close; takeUntil stops at the blank line that ends
    // it.
    QCOMPARE(leaving.takeUntil("\n\r\n\r"),
             QByteArray("\n\rThank you for using a Free (GNU) Internet Chess server.\n\r\n\r"));
    QTRY_COMPARE(int(leaving.socket.state()), int(QAbstractSocket::UnconnectedState));

    RawClient dropped(m_server->port());
    dropped.loginAs("bob", "bobpw");
    QSignalSpy errors(&dropped.socket, &QTcpSocket::errorOccurred);
    // Unlike exit, dropConnections cuts the connection with no farewell; the session list must
    // then be empty.
    m_server->dropConnections();
    QTRY_COMPARE(int(dropped.socket.state()), int(QAbstractSocket::UnconnectedState));
    QVERIFY(m_server->sessions().isEmpty());
}

void FakeFicsServerTest::recordsEveryLine()
{
    RawClient client(m_server->port());
    client.loginAs("dave", "davepw");
    // One line ends in "\r\n" and the other in "\n"; both are recorded without their line ends,
    // after the name and password of the login.
    client.send("finger\r\nsay hi\n");
    client.takeUntil("say: Command not found.\n\rfics% ");
    QCOMPARE(m_server->receivedLines(), (QList<QByteArray>{"dave", "davepw", "finger", "say hi"}));
    // Only one session exists, so its own record must equal the server-wide one.
    QCOMPARE(m_server->sessions().first()->received(), m_server->receivedLines());
}

void FakeFicsServerTest::scriptAddsCuesAndPushes()
{
    QString error;
    // Script format, as traced: "#" starts a comment, "on <command>" up to "end" adds a cue whose
    // lines keep their spacing, and "push <seconds>" up to "end" pushes lines after a delay; the
    // "\r\n" after "push 0.05" is accepted.
    QVERIFY(FakeFicsScript::apply("# greeting\n"
                                  "on games\n"
                                  "  1 ---- bob   ---- carol  [ bu  5   0]\n"
                                  "end\n"
                                  "push 0.05\r\n"
                                  "bob tells you: welcome\n"
                                  "end\n",
                                  *m_server, &error));
    RawClient client(m_server->port());
    client.loginAs("alice", "alicepw");
    // The push arrives after login as its own block, before anything is typed.
    QCOMPARE(client.takeUntil(Prompt), QByteArray("\n\rbob tells you: welcome\n\rfics% "));
    // Typed in upper case, yet it matches the "on games" cue.
    client.send("GAMES\n");
    QCOMPARE(client.takeUntil(Prompt),
             QByteArray("  1 ---- bob   ---- carol  [ bu  5   0]\n\rfics% "));
}

void FakeFicsServerTest::scriptErrorsAreReported_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown keyword")
        << QByteArray("\nsend x\n") << "line 2: expected \"on <command>\" or \"push <seconds>\"";
    // A non-numeric delay gets the same message as an unknown keyword.
    QTest::newRow("push without seconds")
        << QByteArray("push soon\nend\n")
        << "line 1: expected \"on <command>\" or \"push <seconds>\"";
    QTest::newRow("missing end") << QByteArray("on who\nnobody\n")
                                 << "the last section has no \"end\"";
}

void FakeFicsServerTest::scriptErrorsAreReported()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, error);
    QString reported;
    // apply must fail and fill the error text, even when the script's first lines were valid.
    QVERIFY(!FakeFicsScript::apply(script, *m_server, &reported));
    QCOMPARE(reported, error);
}

void FakeFicsServerTest::standaloneToolServesTheSameServer()
{
    // The binary is looked up through TOLVARIS_BIN_DIR, so the ficsim target must be built before
    // this test runs.
    const QString program = qEnvironmentVariable("TOLVARIS_BIN_DIR") + QStringLiteral("/ficsim");
    QVERIFY2(QFile::exists(program), "build the ficsim target first");
    QProcess ficsim;
    // Port 0 lets the tool pick a free port; --account adds the zelda login with its password.
    ficsim.start(program, {QStringLiteral("--port"), QStringLiteral("0"),
                           QStringLiteral("--account"), QStringLiteral("zelda:zpw")});
    QVERIFY(ficsim.waitForStarted());
    // The tool's first output line gives the address it listens on; it gets up to 20 seconds to
    // appear.
    QVERIFY(QTest::qWaitFor([&] { return ficsim.canReadLine(); }, 20000));
    const QByteArray first = ficsim.readLine().trimmed();
    QVERIFY2(first.startsWith("ficsim listening on 127.0.0.1:"), first.constData());
    RawClient client(first.mid(first.lastIndexOf(':') + 1).toUShort());
    QVERIFY(client.loginAs("zelda", "zpw").contains("Starting FICS session as zelda"));
    client.send("quit\n");
    client.takeUntil("\n\r\n\r");
    // quit ends the session but not the tool, so the process is terminated and then reaped.
    ficsim.terminate();
    QVERIFY(ficsim.waitForFinished());
}

QTEST_GUILESS_MAIN(FakeFicsServerTest)
#include "FakeFicsServerTest.moc"
