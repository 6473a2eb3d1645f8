/*
 * Plays whole games on the practice server over real sockets. init gives the server a clock that
 * reads m_now, so a test moves time by adding to that field. It then logs in alice and bob as
 * RawFicsClients with style 12. startGame runs the challenge and acceptance and checks both sides'
 * text. play sends one move and requires both players to read a fresh board line. Tests that need
 * more users log in local clients, and the bot test switches the server back to the real clock.
 */
#include "ficsim/BotPlayer.h"
#include "ficsim/FakeFicsServer.h"
#include "ficsim/RandomMover.h"
#include "ficsim/UciEngine.h"
#include "support/RawFicsClient.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Whole games on the practice server, through real sockets on 127.0.0.1: two users
// play to mate, stalemate and a flag fall, take a move back, walk through an examined
// game, drop a piece in bughouse; and the two bots play each other.
class PracticeGamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void gameEndsByMate();
    void gameEndsByStalemate();
    void flagFallsWhenTheClockRunsOut();
    void takebackAgreed();
    void illegalMoveAndWrongTurn();
    void examineWalk();
    void bughouseDrop();
    void listsInColumns();
    void bystandersHearOfGamesAndSeePlayers();
    void randyPlaysSparring();

private:
    // alice (white) against bob, the challenge accepted; both have read the first board.
    void startGame(const QByteArray& minutes = "5 0");
    // The mover reads its own board first, then the other player reads theirs, so neither stream
    // is left holding that move.
    void play(RawFicsClient& mover, RawFicsClient& other, const QByteArray& move);

    std::unique_ptr<FakeFicsServer> m_server;
    std::unique_ptr<RawFicsClient> m_alice;
    std::unique_ptr<RawFicsClient> m_bob;
    // Milliseconds the server reads through the lambda set in init; zero at the start of each
    // test.
    qint64 m_now = 0;
};

void PracticeGamesTest::init()
{
    m_now = 0;
    m_server = std::make_unique<FakeFicsServer>();
    m_server->setClock([this] { return m_now; });
    QVERIFY2(m_server->listen(), qPrintable(m_server->errorString()));
    m_alice = std::make_unique<RawFicsClient>(m_server->port());
    m_alice->loginAs("alice", "alicepw");
    m_alice->askForStyle12();
    m_bob = std::make_unique<RawFicsClient>(m_server->port());
    m_bob->loginAs("bob", "bobpw");
    m_bob->askForStyle12();
}

void PracticeGamesTest::cleanup()
{
    m_alice.reset();
    m_bob.reset();
    m_server.reset();
}

void PracticeGamesTest::startGame(const QByteArray& minutes)
{
    // The "u" asks for an unrated game, which the Issuing line confirms.
    m_alice->send("match bob " + minutes + " u white\n");
    QCOMPARE(m_alice->takeThrough("Issuing:"),
             "Issuing: alice (----) [white] bob (----) unrated " +
                 QByteArray(minutes == "1 0" ? "lightning " : "blitz ") + minutes +
                 ".\n\rfics% ");
    // takeThrough returns everything up to and including the prompt after the marker, as the
    // comparisons in this file show.
    QVERIFY(m_bob->takeThrough("You can \"accept\"").contains(
        "\n\rChallenge: alice (----) [white] bob (----) unrated"));
    m_bob->send("accept\n");
    const QByteArray accepted = m_bob->takeThrough("<12>");
    QVERIFY2(accepted.startsWith("You accept the challenge of alice.\n\r\n\r{Game 1 (alice vs. bob) "
                                 "Creating unrated "),
             accepted.constData());
    // In the style-12 line the number after the names is the relation: -1 for bob because it is
    // the opponent's move, 1 for alice below because white moves first.
    QVERIFY(accepted.contains(" 1 alice bob -1 "));
    const QByteArray challenger = m_alice->takeThrough("<12>");
    QVERIFY(challenger.startsWith("\n\rbob accepts your challenge.\n\r\n\r{Game 1 (alice vs. bob)"));
    QVERIFY(challenger.contains(" 1 alice bob 1 "));
}

void PracticeGamesTest::play(RawFicsClient& mover, RawFicsClient& other, const QByteArray& move)
{
    mover.send(move + '\n');
    const QByteArray mine = mover.takeThrough("<12>");
    QVERIFY2(mine.startsWith("\n\r<12> "), mine.constData());
    QVERIFY(other.takeThrough("<12>").startsWith("\n\r<12> "));
}

void PracticeGamesTest::gameEndsByMate()
{
    startGame();
    play(*m_alice, *m_bob, "f3");
    play(*m_bob, *m_alice, "e5");
    play(*m_alice, *m_bob, "g4");
    m_bob->send("Qh4\n");
    // The read ends after the result line, so the mating move's board line and the ratings note
    // both lie within it.
    const QByteArray mating = m_bob->takeThrough("{Game");
    QVERIFY2(mating.contains(" Q/d8-h4 (0:00) Qh4+ 1\n\r"
                             "{Game 1 (alice vs. bob) alice checkmated} 0-1\n\r"
                             "No ratings adjustment done.\n\r"),
             mating.constData());
    const QByteArray mated = m_alice->takeThrough("{Game");
    QVERIFY(mated.contains("{Game 1 (alice vs. bob) alice checkmated} 0-1\n\r"));
    // After the mate, resign is refused, showing the game no longer counts as in play.
    m_alice->send("resign\n");
    QCOMPARE(m_alice->takeThrough("game."), QByteArray("You are not playing a game.\n\rfics% "));
}

void PracticeGamesTest::gameEndsByStalemate()
{
    startGame();
    // The shortest known stalemate (ten moves, after Sam Loyd).
    const QList<QByteArray> moves{"e3",   "a5",  "Qh5",  "Ra6", "Qxa5", "h5",  "h4",
                                  "Rah6", "Qxc7", "f6",  "Qxd7+", "Kf7", "Qxb7", "Qd3",
                                  "Qxb8", "Qh7", "Qxc8", "Kg6"};
    // Even indices are alice's (white) moves; after the last black move alice's Qe6 gives the
    // stalemate.
    for (int i = 0; i < moves.size(); ++i) {
        if (i % 2 == 0)
            play(*m_alice, *m_bob, moves[i]);
        else
            play(*m_bob, *m_alice, moves[i]);
    }
    m_alice->send("Qe6\n");
    QVERIFY(m_alice->takeThrough("{Game").contains(
        "{Game 1 (alice vs. bob) Game drawn by stalemate} 1/2-1/2\n\r"));
    QVERIFY(m_bob->takeThrough("{Game").contains(
        "{Game 1 (alice vs. bob) Game drawn by stalemate} 1/2-1/2\n\r"));
}

void PracticeGamesTest::flagFallsWhenTheClockRunsOut()
{
    startGame("1 0");
    // Alice's first move uses 3 s of her 60 s, then bob's uses 1 s.
    m_now += 3000;
    play(*m_alice, *m_bob, "e4");
    m_now += 1000;
    play(*m_bob, *m_alice, "e5");
    // Bob still has 59 s, so the flag claim is refused.
    m_alice->send("flag\n");
    QCOMPARE(m_alice->takeThrough("time!"),
             QByteArray("Your opponent is not out of time!\n\rfics% "));
    // Alice had 57000 ms left and her clock has run since bob's move; 57001 ms more puts her 1 ms
    // over. scheduleFlagCheck makes the server look at the clocks now.
    m_now += 57 * 1000 + 1;
    m_server->scheduleFlagCheck();
    QVERIFY(m_alice->takeThrough("{Game").contains(
        "\n\r{Game 1 (alice vs. bob) alice forfeits on time} 0-1\n\r"));
    QVERIFY(m_bob->takeThrough("{Game").contains(
        "\n\r{Game 1 (alice vs. bob) alice forfeits on time} 0-1\n\r"));
}

void PracticeGamesTest::takebackAgreed()
{
    startGame();
    play(*m_alice, *m_bob, "e4");
    play(*m_bob, *m_alice, "e5");
    // Bob has just played e5, so he asks to take back that 1 half move.
    m_bob->send("takeback\n");
    QCOMPARE(m_bob->takeThrough("sent."), QByteArray("Takeback request sent.\n\rfics% "));
    QCOMPARE(m_alice->takeThrough("move(s)."),
             QByteArray("\n\rbob would like to take back 1 half move(s).\n\rfics% "));
    m_alice->send("accept\n");
    // The board after 1. e4 with black to move; after the names come relation, initial time and
    // increment, material 39 each, 300 s on both clocks, move number and last move.
    const QByteArray back = "<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- "
                            "PPPP-PPP RNBQKBNR B 4 1 1 1 1 0 1 alice bob ";
    // Alice's relation is -1 since bob is to move again; bob's is 1.
    QVERIFY(m_alice->takeThrough("<12>").contains(back + "-1 5 0 39 39 300 300 1 P/e2-e4 (0:00) e4 0"));
    QVERIFY(m_bob->takeThrough("<12>").contains(back + "1 5 0 39 39 300 300 1 P/e2-e4 (0:00) e4 1"));
    play(*m_bob, *m_alice, "c5");
}

void PracticeGamesTest::illegalMoveAndWrongTurn()
{
    startGame();
    // A pawn cannot go from e2 to e5, and the refusal echoes the move as sent.
    m_alice->send("e2e5\n");
    QCOMPARE(m_alice->takeThrough("move"), QByteArray("Illegal move (e2e5).\n\rfics% "));
    m_bob->send("e5\n");
    QCOMPARE(m_bob->takeThrough("move."), QByteArray("It is not your move.\n\rfics% "));
    // The hyphenated long form is accepted too.
    play(*m_alice, *m_bob, "e2-e4");
}

void PracticeGamesTest::examineWalk()
{
    m_alice->send("examine\n");
    QVERIFY(m_alice->takeThrough("<12>").startsWith(
        "Starting a game in examine (scratch) mode.\n\r\n\r<12> rnbqkbnr pppppppp"));
    for (const QByteArray& move : {QByteArray("e4"), QByteArray("e5"), QByteArray("Nf3")}) {
        m_alice->send(move + '\n');
        // In examine mode alice is named on both sides, with relation 2.
        QVERIFY(m_alice->takeThrough("alice moves: " + move).contains(" alice alice 2 0 0 "));
    }
    m_bob->send("observe alice\n");
    QVERIFY(m_bob->takeThrough("<12>").startsWith("You are now observing game 1.\n\r\n\r<12> "));
    m_alice->send("backward 2\n");
    const QByteArray back = m_alice->takeThrough("backs up");
    // Backing up two half moves from Nf3 leaves the position after e4, black to move.
    QVERIFY2(back.contains("<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- PPPP-PPP "
                           "RNBQKBNR B 4 "),
             back.constData());
    QVERIFY(back.contains("alice backs up 2 moves."));
    // Bob, observing an examined game, sees relation -2.
    QVERIFY(m_bob->takeThrough("backs up").contains(" alice alice -2 0 0 "));
    m_alice->send("forward\n");
    QVERIFY(m_alice->takeThrough("goes forward").contains(" P/e7-e5 (0:00) e5 0\n\r"));
    m_alice->send("revert\n");
    // revert returns to the end of the stored line, after Nf3.
    QVERIFY(m_alice->takeThrough("mainline.").contains(" N/g1-f3 (0:00) Nf3 0\n\r"));
    m_alice->send("forward\n");
    // The read starts with the prompt that trailed the revert reply, which the last read did not
    // take.
    QCOMPARE(m_alice->takeThrough("stored."),
             QByteArray("fics% You cannot go forward; no moves are stored.\n\rfics% "));
    m_alice->send("unexamine\n");
    QCOMPARE(m_alice->takeThrough("game 1."),
             QByteArray("You are no longer examining game 1.\n\rfics% "));
    // Bob, the only observer, hears of the end and is dropped from the game.
    QVERIFY(m_bob->takeThrough("list.").endsWith(
        "fics% \n\ralice stopped examining game 1.\n\rThere are no examiners.\n\r"
        "Removing game 1 from observation list.\n\rfics% "));
}

void PracticeGamesTest::bughouseDrop()
{
    RawFicsClient carol(m_server->port());
    carol.loginAs("carol", "carolpw");
    carol.askForStyle12();
    RawFicsClient dave(m_server->port());
    dave.loginAs("dave", "davepw");
    dave.askForStyle12();
    // Partnership needs both sides: alice offers, and bob agrees by asking for alice in turn.
    m_alice->send("partner bob\n");
    m_alice->takeThrough("offer");
    m_bob->takeThrough("accept.");
    m_bob->send("partner alice\n");
    QCOMPARE(m_bob->takeThrough("partner."), QByteArray("You agree to be alice's partner.\n\rfics% "));
    carol.send("partner dave\n");
    carol.takeThrough("offer");
    dave.send("partner carol\n");
    dave.takeThrough("partner.");

    // Accepting a bughouse match also starts the partners' game: game 2 has dave as white and bob
    // as black.
    m_alice->send("match carol 2 0 white bughouse\n");
    QVERIFY(m_alice->takeThrough("Issuing:").contains(
        "Issuing: alice (----) [white] carol (----) unrated wild 2 0 Loaded from\n\r\\   "
        "wild/bughouse."));
    carol.takeThrough("Challenge:");
    carol.send("accept\n");
    QVERIFY(carol.takeThrough("Your partner is playing game 2").contains(
        "{Game 1 (alice vs. carol) Creating unrated wild match.}"));
    QVERIFY(dave.takeThrough("Your partner is playing game 1").contains(
        "{Game 2 (dave vs. bob) Creating unrated wild match.}"));
    // Bob's relation is -1 because dave, white, is to move on game 2.
    QVERIFY(m_bob->takeThrough("Your partner is playing game 1").contains(" 2 dave bob -1 2 0 "));
    m_alice->takeThrough("Your partner is playing game 2");

    play(*m_alice, carol, "e4");
    play(carol, *m_alice, "d5");
    // The pawn alice captures on board 1 shows up in black's holding on board 2, bob's side, as
    // the two checks below expect.
    m_alice->send("exd5\n");
    QVERIFY(m_alice->takeThrough("<b1>").contains(" exd5 0\n\r<b1> game 1 white [] black []"));
    // Written straight after the last prompt (no fresh line), as the server does.
    QCOMPARE(m_bob->takeThrough("<- BP"),
             QByteArray("<b1> game 2 white [] black [P] <- BP\n\rfics% "));
    QVERIFY(dave.takeThrough("<- BP").startsWith("<b1> game 2 white [] black [P] <- BP"));
    play(dave, *m_bob, "d4");
    // A drop uses the P@square form, and the board line writes it as P/@@-e5; bob's holding is
    // empty again afterwards.
    m_bob->send("P@e5\n");
    const QByteArray dropped = m_bob->takeThrough("<b1>");
    QVERIFY2(dropped.contains(" P/@@-e5 (0:00) P@e5 1\n\r<b1> game 2 white [] black []"),
             dropped.constData());
    // The drop spent bob's turn, so a second one is refused.
    m_bob->send("P@e6\n");
    QCOMPARE(m_bob->takeThrough("move."), QByteArray("It is not your move.\n\rfics% "));

    // Alice's resignation also ends her partner's game, recorded as bob resigning 1-0.
    m_alice->send("resign\n");
    QVERIFY(m_alice->takeThrough("{Game").contains("{Game 1 (alice vs. carol) alice resigns} 0-1"));
    const QByteArray partnerSees = m_bob->takeThrough("{Game 2");
    QVERIFY2(partnerSees.contains("{Game 1 (alice vs. carol) alice resigns} 0-1\n\r"),
             partnerSees.constData());
    QVERIFY(partnerSees.contains("{Game 2 (dave vs. bob) bob resigns} 1-0\n\r"));
}

// The list windows cut rows at fixed columns (1-based, inclusive); the rows must hold
// the values there.
void PracticeGamesTest::listsInColumns()
{
    // The first game is adjourned after e4 to leave a stored game; the second ends with bob
    // resigning to leave a history and journal row.
    startGame();
    play(*m_alice, *m_bob, "e4");
    m_alice->send("adjourn\n");
    m_alice->takeThrough("sent.");
    m_bob->takeThrough("accept.");
    m_bob->send("adjourn\n");
    QVERIFY(m_bob->takeThrough("{Game").contains(
        "{Game 1 (alice vs. bob) Game adjourned by mutual agreement} *"));
    m_alice->takeThrough("{Game");
    startGame();
    m_bob->send("resign\n");
    m_bob->takeThrough("resigns}");
    // Columns are 1-based and inclusive: cut(row, 19, 32) takes mid(18, 14).
    const auto cut = [](const QByteArray& row, int from, int to) {
        return row.mid(from - 1, to - from + 1).trimmed();
    };
    // The data row sits two lines below the title; splitting on '\n' leaves each "\n\r" line
    // break's '\r' in the next piece, so it is removed.
    const auto rowAfter = [](const QByteArray& reply, const QByteArray& title) {
        const QList<QByteArray> lines = reply.split('\n');
        for (int i = 0; i + 2 < lines.size(); ++i) {
            if (lines[i].contains(title))
                return QByteArray(lines[i + 2]).replace('\r', "");
        }
        return QByteArray();
    };

    m_alice->send("history\n");
    const QByteArray history = rowAfter(m_alice->takeThrough("History for"), "History for alice:");
    // The length check stops short rows from passing with empty cuts, and prints the row on
    // failure.
    QVERIFY2(history.size() >= 55, history.constData());
    QCOMPARE(cut(history, 1, 2), QByteArray("0"));
    // Alice won the resigned game, playing white against bob, and the ending reads Res.
    QCOMPARE(cut(history, 5, 5), QByteArray("+"));
    QCOMPARE(cut(history, 12, 12), QByteArray("W"));
    QCOMPARE(cut(history, 19, 32), QByteArray("bob"));
    QCOMPARE(cut(history, 33, 44), QByteArray("[ bu  5   0]"));
    QCOMPARE(cut(history, 50, 52), QByteArray("Res"));

    m_alice->send("stored\n");
    const QByteArray stored = rowAfter(m_alice->takeThrough("Stored games"), "Stored games for alice:");
    QVERIFY2(stored.size() >= 55, stored.constData());
    // The adjourned game: alice white against bob, material 39-39, black to make move 1 next.
    QCOMPARE(cut(stored, 1, 2), QByteArray("1"));
    QCOMPARE(cut(stored, 5, 5), QByteArray("W"));
    QCOMPARE(cut(stored, 7, 21), QByteArray("bob"));
    QCOMPARE(cut(stored, 23, 23), QByteArray("Y"));
    QCOMPARE(cut(stored, 25, 36), QByteArray("[ bu  5   0]"));
    QCOMPARE(cut(stored, 38, 42), QByteArray("39-39"));
    QCOMPARE(cut(stored, 44, 46), QByteArray("B1"));

    m_alice->send("journal\n");
    const QByteArray journal = rowAfter(m_alice->takeThrough("Journal for"), "Journal for alice:");
    // A journal row starts with '%'.
    QVERIFY2(journal.size() >= 70 && journal.startsWith('%'), journal.constData());
    QCOMPARE(cut(journal, 6, 19), QByteArray("alice"));
    QCOMPARE(cut(journal, 50, 61), QByteArray("[ br  5   0]"));
    QCOMPARE(cut(journal, 71, 80), QByteArray("1-0"));

    // A variable set by bob must show when alice lists bob's variables.
    m_bob->send("set time 7\n");
    m_bob->takeThrough("time");
    m_alice->send("variables bob\n");
    const QByteArray variables = m_alice->takeThrough("Variable settings of bob:");
    QVERIFY2(variables.contains("\n\rtime=7 "), variables.constData());
    QVERIFY(variables.contains(" Lang=English"));
}

void PracticeGamesTest::bystandersHearOfGamesAndSeePlayers()
{
    RawFicsClient carol(m_server->port());
    carol.loginAs("carol", "carolpw");
    carol.askForStyle12();
    // With gin set, carol hears of games starting and ending though she is in neither.
    carol.send("set gin 1\n");
    carol.takeUntil("fics% ");
    startGame();
    QCOMPARE(carol.takeThrough("Creating"),
             QByteArray("\n\r{Game 1 (alice vs. bob) Creating unrated blitz match.}\n\rfics% "));
    carol.send("who\n");
    const QByteArray who = carol.takeThrough("players displayed");
    // Players in a game carry '^' after their rating; carol, idle, has a space there.
    QVERIFY2(who.contains("----^alice") && who.contains("----^bob") && who.contains("---- carol"),
             who.constData());
    m_alice->send("resign\n");
    QCOMPARE(carol.takeThrough("resigns}"),
             QByteArray("\n\r{Game 1 (alice vs. bob) alice resigns} 0-1\n\rfics% "));
}

void PracticeGamesTest::randyPlaysSparring()
{
    // Searched on the PATH first, then in /usr/games.
    QString engine = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
    if (engine.isEmpty())
        engine = QStandardPaths::findExecutable(QStringLiteral("stockfish"), {QStringLiteral("/usr/games")});
    if (engine.isEmpty())
        QSKIP("stockfish is not installed (scripts/install-deps installs it)");
    // The bots run on the real clock.
    m_server->setClock([] { return QDateTime::currentMSecsSinceEpoch(); });
    auto* sparringEngine = new UciEngine(engine);
    // A short think time keeps a whole game within the waits below.
    sparringEngine->setMaxThinkMs(50);
    QString why;
    QVERIFY2(sparringEngine->start(&why), qPrintable(why));
    m_server->addAccount("Randy", "randypw");
    m_server->addAccount("Sparring", "sparringpw");
    BotPlayer randy("Randy", "randypw", new RandomMover(0));
    BotPlayer sparring("Sparring", "sparringpw", sparringEngine);
    randy.setSeek({});
    sparring.setSeek({});
    QSignalSpy randyIn(&randy, &BotPlayer::loggedIn);
    QSignalSpy sparringIn(&sparring, &BotPlayer::loggedIn);
    randy.connectTo(m_server->port());
    sparring.connectTo(m_server->port());
    // Either the signal comes during the wait or it was already emitted; the count check covers a
    // login finished before waiting began.
    QVERIFY(randyIn.wait(20000) || randyIn.count() == 1);
    QVERIFY(sparringIn.count() == 1 || sparringIn.wait(20000));

    QSignalSpy randyDone(&randy, &BotPlayer::gameEnded);
    QSignalSpy sparringDone(&sparring, &BotPlayer::gameEnded);
    randy.send("match Sparring 5 0 white");
    // Up to three minutes of wall time for a full game.
    QVERIFY(randyDone.wait(180000));
    // Sparring's end signal may come a little after Randy's.
    QTRY_COMPARE_WITH_TIMEOUT(sparringDone.count(), 1, 20000);
    const QByteArray result = randyDone.first().first().toByteArray();
    QCOMPARE(sparringDone.first().first().toByteArray(), result);
    QVERIFY2(result.startsWith("{Game 1 (Randy vs. Sparring) "), result.constData());
    // Only a black win or a draw is accepted.
    QVERIFY2(result.endsWith("} 0-1") || result.endsWith("} 1/2-1/2"), result.constData());
}

QTEST_GUILESS_MAIN(PracticeGamesTest)
#include "PracticeGamesTest.moc"
