/*
 * Tests the game referee's rules without any socket. RecordingAudience keeps every line the
 * referee delivers, grouped by handle. init builds a fresh referee whose clock is a lambda reading
 * m_now, so a test moves time by setting that field. It then creates alice (white) against bob
 * (black). playAll plays moves alternately, starting with alice. Some tests swap in a position
 * from FEN, or a new clock state, before checking the text the referee sends back or delivers.
 */
#include "ficsim/GameAudience.h"
#include "ficsim/GameReferee.h"

#include <QHash>
#include <QTest>

namespace {

// Keeps what the referee hands to each user instead of sending it.
class RecordingAudience : public GameAudience
{
public:
    // Appends the whole list to the handle's history, so tests read the most recent line with
    // last().
    void deliver(const QByteArray& handle, const QList<QByteArray>& lines) override
    {
        heard[handle] += lines;
    }
    void deliverRaw(const QByteArray& handle, const QByteArray& line) override
    {
        heard[handle] << line;
    }
    // Both players set style 12, as interfaces do.
    QByteArray variable(const QByteArray&, const QByteArray& name) const override
    {
        // Any other variable reads as empty.
        return name == "style" ? QByteArray("12") : QByteArray();
    }
    // Both handles count as logged in, and every handle counts as registered.
    QList<QByteArray> loggedInHandles() const override { return {"alice", "bob"}; }
    bool isRegistered(const QByteArray&) const override { return true; }

    // Lines per handle in delivery order; init clears it so no test sees another's output.
    QHash<QByteArray, QList<QByteArray>> heard;
};

} // namespace

// The referee's rules that need no socket: draws claimed or given by the position, and
// a flag fall against a side that could never mate.
class GameRefereeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void repetitionIsClaimedWithDraw();
    void drawOfferWithoutAClaimWaitsForTheOpponent();
    void bareKingsEndTheGame();
    void flagAgainstALoneKingIsADraw();

private:
    void playAll(const QList<QByteArray>& moves);

    RecordingAudience m_audience;
    // Milliseconds the referee reads through the lambda given in init; tests raise it instead of
    // waiting.
    qint64 m_now = 0;
    std::unique_ptr<GameReferee> m_referee;
};

void GameRefereeTest::init()
{
    m_audience.heard.clear();
    m_now = 0;
    // The lambda captures this, so the referee sees every later change to m_now.
    m_referee = std::make_unique<GameReferee>(m_audience, [this] { return m_now; });
    ServerGame::Setup setup;
    setup.white = "alice";
    setup.black = "bob";
    m_referee->create(setup);
}

void GameRefereeTest::playAll(const QList<QByteArray>& moves)
{
    for (int i = 0; i < moves.size(); ++i) {
        // Even indices go to alice (white), odd ones to bob, matching the side to move from the
        // start position.
        const auto reply = m_referee->move(i % 2 ? "bob" : "alice", moves[i]);
        QVERIFY(reply);
        // value(1) yields an empty array when the reply has fewer than two lines, so a short reply
        // fails the check instead of crashing; the joined reply is printed on failure.
        QVERIFY2(reply->value(1).startsWith("<12> "), reply->join('|').constData());
    }
}

void GameRefereeTest::repetitionIsClaimedWithDraw()
{
    // The knights go out and back twice, so the start position stands again after moves 4 and 8, a
    // third time counting the start, and the draw offer is settled as a claim.
    playAll({"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"});
    const QList<QByteArray> reply = m_referee->offer("alice", ServerGame::Offer::Draw);
    QCOMPARE(reply.value(0), QByteArray("{Game 1 (alice vs. bob) Game drawn by repetition} 1/2-1/2"));
    QCOMPARE(m_audience.heard["bob"].last(), QByteArray("No ratings adjustment done."));
    QVERIFY(!m_referee->isPlaying("alice"));
    QCOMPARE(m_referee->finishedOf("bob").value(0).ending, QByteArray("Rep"));
}

void GameRefereeTest::drawOfferWithoutAClaimWaitsForTheOpponent()
{
    // One round trip only brings the start position back a second time, too few for a claim, so
    // the offer goes to bob instead.
    playAll({"Nf3", "Nf6", "Ng1", "Ng8"});
    QCOMPARE(m_referee->offer("alice", ServerGame::Offer::Draw),
             QList<QByteArray>{"Draw request sent."});
    QCOMPARE(m_audience.heard["bob"].last(), QByteArray("alice offers you a draw."));
    QVERIFY(m_referee->isPlaying("bob"));
    const auto declined = m_referee->declineOffer("bob");
    QVERIFY(declined);
    QCOMPARE(declined->value(0), QByteArray("You decline the draw request from alice."));
    QCOMPARE(m_audience.heard["alice"].last(), QByteArray("bob declines draw request."));
}

void GameRefereeTest::bareKingsEndTheGame()
{
    // From a set-up game: the last pieces come off the board.
    m_referee = std::make_unique<GameReferee>(m_audience, [this] { return m_now; });
    ServerGame::Setup setup{"alice", "bob", 5, 0, false, false};
    ServerGame& game = m_referee->create(setup);
    // Replaces the chess state of the created game; Kxd2 takes black's only piece besides the
    // king, leaving the two kings alone.
    game.chess() = ChessGame(*ChessPosition::fromFen("4k3/8/8/8/8/8/3q4/4K3 w - - 0 40"));
    const auto reply = m_referee->move("alice", "Kxd2");
    QVERIFY(reply);
    QVERIFY2(reply->contains("{Game 1 (alice vs. bob) Neither player has mating material} 1/2-1/2"),
             reply->join('|').constData());
}

void GameRefereeTest::flagAgainstALoneKingIsADraw()
{
    m_referee = std::make_unique<GameReferee>(m_audience, [this] { return m_now; });
    ServerGame::Setup setup{"alice", "bob", 1, 0, false, false};
    ServerGame& game = m_referee->create(setup);
    // White has a bare king and runs out of time; black's lone knight could never mate.
    game.chess() = ChessGame(*ChessPosition::fromFen("4k3/8/8/8/8/8/3n4/6K1 w - - 0 40"));
    // With 1 in the setup, white's clock is 60000 ms here, so at 60001 ms it has run out, and
    // untilNextFlag reports 0 as nothing is left to wait.
    m_now = 60001;
    QCOMPARE(m_referee->untilNextFlag(), 0);
    // checkFlags returns nothing; the result reaches the players through the audience, so the
    // check reads alice's first heard line.
    m_referee->checkFlags();
    QCOMPARE(m_audience.heard["alice"].value(0),
             QByteArray("{Game 1 (alice vs. bob) alice ran out of time and bob has no material "
                        "to mate} 1/2-1/2"));
}

QTEST_GUILESS_MAIN(GameRefereeTest)
#include "GameRefereeTest.moc"
