/*
 * Referees the chess games of a simulated server. It owns every live game through a shared
 * pointer, numbers the games, and routes moves, offers, flag checks and observation commands to
 * them. Each command method returns the lines meant for the calling handle and sends lines for
 * other handles through GameAudience. Per-handle variables there ("style", "ms", "gin",
 * "gameinfo", "startpos") shape what each handle sees. A game ends through finish, which mirrors
 * the result onto a linked bughouse board, and then finishOne, which files the record and drops
 * the game. The injected Clock gives the current time for every clock operation, so all timing
 * follows it.
 */
#include "ficsim/GameReferee.h"

#include <QLocale>

#include "ficsim/GameAudience.h"
#include "ficsim/chess/MoveGenerator.h"
#include "ficsim/chess/MoveNotation.h"

namespace {

QByteArray num(qint64 value)
{
    return QByteArray::number(value);
}

// Only the first byte is uppercased and an empty word comes back unchanged, so "rated" becomes
// "Rated".
QByteArray capitalised(QByteArray word)
{
    if (!word.isEmpty())
        word[0] = char(QChar::toUpper(uchar(word[0])));
    return word;
}

// Negative times show as 0:00. Milliseconds are truncated to whole seconds, so 125999 ms becomes
// 125 s and prints as "2:05".
QByteArray clockText(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return num(seconds / 60) + ':' + QByteArray::number(seconds % 60).rightJustified(2, '0');
}

// Offer::None maps to an empty name. declineOffer only calls this while an offer is pending.
QByteArray offerName(ServerGame::Offer offer)
{
    switch (offer) {
    case ServerGame::Offer::Draw: return "draw";
    case ServerGame::Offer::Abort: return "abort";
    case ServerGame::Offer::Adjourn: return "adjourn";
    case ServerGame::Offer::Takeback: return "takeback";
    case ServerGame::Offer::None: break;
    }
    return {};
}

// Handles are matched case-insensitively wherever this helper is used, so "Bob" and "bob" are the
// same player here.
bool same(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The audience is held by reference, so it must outlive the referee.
GameReferee::GameReferee(GameAudience& audience, Clock clock)
    : m_audience(audience), m_clock(std::move(clock))
{
}

GameReferee::~GameReferee() = default;

// Takes the lowest unused number, so with games 1 and 3 live the new game gets 2. The setup is
// stored under both lowercased handles, so lastGameOf works in any case and each new game replaces
// a player's earlier entry. Logged-in non-players with "gin" set to "1" are told about the new
// match.
ServerGame& GameReferee::create(const ServerGame::Setup& setup)
{
    int number = 1;
    while (gameNumbered(number))
        ++number;
    m_games.append(std::make_shared<ServerGame>(number, setup, m_clock()));
    // The reference points at the heap object owned by the shared pointer, so it stays valid until
    // removeGame drops the last holder.
    ServerGame& game = *m_games.last();
    m_lastSetup.insert(setup.white.toLower(), setup);
    m_lastSetup.insert(setup.black.toLower(), setup);
    const QByteArray notice = '{' + game.title() + " Creating " + game.description() + " match.}";
    for (const QByteArray& handle : m_audience.loggedInHandles()) {
        if (!game.isPlayer(handle) && m_audience.variable(handle, "gin") == "1")
            m_audience.deliver(handle, {notice});
    }
    return game;
}

// The two boards are linked both ways by number. passCapture and finish use that link to reach the
// partner board.
void GameReferee::createBughouse(const ServerGame::Setup& first, const ServerGame::Setup& second)
{
    ServerGame& one = create(first);
    const int oneNumber = one.number();
    ServerGame& two = create(second);
    two.setPartnerGame(oneNumber);
    gameNumbered(oneNumber)->setPartnerGame(two.number());
}

// Produces a blank line, the creation notice and another blank line. For non-bughouse games, and
// only when the handle's "gameinfo" is "1", the info line comes next. The board drawn in the
// handle's own style comes last.
QList<QByteArray> GameReferee::startLines(const ServerGame& game, const QByteArray& handle) const
{
    QList<QByteArray> lines{"", '{' + game.title() + " Creating " + game.description() + " match.}",
                            ""};
    if (m_audience.variable(handle, "gameinfo") == "1" && !game.setup().bughouse)
        lines << game.gameInfoLine();
    lines << boardFor(game, handle);
    return lines;
}

// Returns the first game in creation order where the handle is a player. Examined games count too,
// since the examiner is stored as the game's white player.
ServerGame* GameReferee::gameOf(const QByteArray& handle)
{
    for (const auto& game : std::as_const(m_games)) {
        if (game->isPlayer(handle))
            return game.get();
    }
    return nullptr;
}

ServerGame* GameReferee::gameNumbered(int number)
{
    for (const auto& game : std::as_const(m_games)) {
        if (game->number() == number)
            return game.get();
    }
    return nullptr;
}

QList<const ServerGame*> GameReferee::games() const
{
    QList<const ServerGame*> out;
    for (const auto& game : m_games)
        out << game.get();
    return out;
}

// Unlike gameOf, this method ignores examined games.
bool GameReferee::isPlaying(const QByteArray& handle) const
{
    for (const auto& game : m_games) {
        if (game->kind() == ServerGame::Kind::Played && game->isPlayer(handle))
            return true;
    }
    return false;
}

// A record matches when the handle equals either colour, case-insensitively. Records keep the
// order in which games ended.
QList<GameReferee::Finished> GameReferee::finishedOf(const QByteArray& handle) const
{
    QList<Finished> out;
    for (const Finished& game : m_finished) {
        if (same(game.setup.white, handle) || same(game.setup.black, handle))
            out << game;
    }
    return out;
}

std::optional<ServerGame::Setup> GameReferee::lastGameOf(const QByteArray& handle) const
{
    // The key is lowercased the same way create stores it.
    const auto found = m_lastSetup.constFind(handle.toLower());
    if (found == m_lastSetup.constEnd())
        return std::nullopt;
    return *found;
}

QList<GameReferee::Finished> GameReferee::adjournedOf(const QByteArray& handle) const
{
    QList<Finished> out;
    for (const Finished& game : m_adjourned) {
        if (same(game.setup.white, handle) || same(game.setup.black, handle))
            out << game;
    }
    return out;
}

// Returns the style-12 relation code. An examiner gets 2 and anyone else on an examined game gets
// -2. A non-player of a played game gets 0. A player gets 1 when the side to move in the current
// position is their colour, otherwise -1.
int GameReferee::relationFor(const ServerGame& game, const QByteArray& handle) const
{
    if (game.kind() == ServerGame::Kind::Examined)
        return game.isPlayer(handle) ? 2 : -2;
    if (!game.isPlayer(handle))
        return 0;
    return game.isWhite(handle) == game.chess().position().whiteToMove() ? 1 : -1;
}

QByteArray GameReferee::boardFor(const ServerGame& game, const QByteArray& handle) const
{
    // Only the black player of a played game sees the board flipped. Examiners and observers
    // always see white at the bottom.
    const bool flip = game.kind() == ServerGame::Kind::Played && game.isPlayer(handle) &&
                      !game.isWhite(handle);
    // Any "style" value other than "12" falls back to style 1. The "ms" variable only affects
    // style 12.
    if (m_audience.variable(handle, "style") != "12")
        return game.style1(flip, m_clock());
    return game.style12(relationFor(game, handle), flip, m_clock(),
                        m_audience.variable(handle, "ms") == "1");
}

char GameReferee::promotionOf(const QByteArray& handle) const
{
    // Handles that never used promote get a queen.
    return m_promotion.value(handle.toLower(), 'q');
}

// Returns nullopt when the handle has no game or the text does not look like a move, so the caller
// can try the text as another command. An error line means the text was a move attempt that was
// refused.
std::optional<QList<QByteArray>> GameReferee::move(const QByteArray& handle,
                                                   const QByteArray& text)
{
    ServerGame* game = gameOf(handle);
    if (!game || !MoveNotation::looksLikeMove(text))
        return std::nullopt;
    const bool played = game->kind() == ServerGame::Kind::Played;
    const ChessPosition position = game->shownPosition();
    // The turn check applies only to played games. An examiner may move for either side.
    if (played && game->isWhite(handle) != position.whiteToMove())
        return QList<QByteArray>{"It is not your move."};
    // The move is parsed against the shown position, which in an examined game can be an earlier
    // ply than the last stored one.
    const auto parsed = MoveNotation::parse(position, text, promotionOf(handle));
    if (!parsed) {
        return QList<QByteArray>{m_namesIllegalMoves ? "Illegal move (" + text + ")."
                                                     : QByteArray("Illegal move.")};
    }
    // A move from an earlier position of an examined game starts a new line there.
    const int later = int(game->chess().plies().size()) - game->shownPly();
    // For example, with 10 plies stored and ply 7 shown, later is 3, and those three plies are
    // taken back before the new move is played.
    if (later > 0)
        game->takeBack(later, m_clock());
    // The mover's colour is read before play, because playing the move passes the turn to the
    // other side.
    const bool moverWhite = position.whiteToMove();
    const ChessGame::Ply& ply = game->play(*parsed, m_clock());
    if (ply.captured && game->partnerGame())
        passCapture(*game, ply.captured, moverWhite);
    // Any move cancels a pending draw, abort, adjourn or takeback offer.
    if (game->offer() != ServerGame::Offer::None)
        game->setOffer(ServerGame::Offer::None, {});
    QList<QByteArray> reply;
    announceMove(*game, handle, reply);
    return reply;
}

// In an examined game the examiner and the observers each get the board plus a "moves:" note, and
// reply stays empty. In a played game the mover's board goes into reply after a blank line, while
// the opponent and observers get theirs delivered, with holdings for bughouse. Endings are checked
// only after every board is out, so result lines follow the final board.
void GameReferee::announceMove(ServerGame& game, const QByteArray& mover, QList<QByteArray>& reply)
{
    const bool bughouse = game.setup().bughouse;
    if (game.kind() == ServerGame::Kind::Examined) {
        const QByteArray note = mover + " moves: " + game.chess().plies().last().san;
        m_audience.deliver(game.white(), {boardFor(game, game.white()), note});
        for (const QByteArray& observer : std::as_const(game.observers()))
            m_audience.deliver(observer, {boardFor(game, observer), note});
        return;
    }
    for (const QByteArray& player : {game.white(), game.black()}) {
        QList<QByteArray> lines{boardFor(game, player)};
        if (bughouse)
            lines << game.holdingsLine();
        if (same(player, mover))
            reply << "" << lines;
        else
            m_audience.deliver(player, lines);
    }
    for (const QByteArray& observer : std::as_const(game.observers())) {
        QList<QByteArray> lines{boardFor(game, observer)};
        if (bughouse)
            lines << game.holdingsLine();
        m_audience.deliver(observer, lines);
    }
    if (const auto ending = endingAfterMove(game))
        reply << finish(game, *ending, mover);
}

// Does nothing when the partner board no longer exists, for example after it has finished.
void GameReferee::passCapture(const ServerGame& game, char captured, bool byWhite)
{
    ServerGame* partner = gameNumbered(game.partnerGame());
    if (!partner)
        return;
    // The capturing side's partner plays the other colour, and gets the piece to drop.
    const bool receiverWhite = !byWhite;
    // Clearing bit 0x20 turns a lowercase ASCII letter into its uppercase form, so the held piece
    // is stored and shown as an uppercase letter whatever case pieceType returns.
    const char piece = char(ChessPosition::pieceType(captured) & ~0x20);
    partner->chess().addHeld(receiverWhite, piece);
    // The line carries the partner's holdings followed by " <- " with the receiving colour and the
    // piece. It is sent raw to both partner players and to that board's observers.
    const QByteArray line = partner->holdingsLine() + " <- " + (receiverWhite ? 'W' : 'B') + piece;
    for (const QByteArray& player : {partner->white(), partner->black()})
        m_audience.deliverRaw(player, line);
    for (const QByteArray& observer : std::as_const(partner->observers()))
        m_audience.deliverRaw(observer, line);
}

// Checks the position after the move. When mated, the side now to move has lost, so white to move
// scores 0-1. Draw endings leave the loser empty, so finishOne sets no winner.
std::optional<GameReferee::Ending> GameReferee::endingAfterMove(const ServerGame& game) const
{
    const ChessPosition& position = game.chess().position();
    const QByteArray toMove = position.whiteToMove() ? game.white() : game.black();
    const QByteArray score = position.whiteToMove() ? "0-1" : "1-0";
    switch (game.chess().ending()) {
    case ChessGame::Ending::Checkmate:
        // With pieces to drop, a check that no move answers can still be met by a drop,
        // which the move generator counts; so a mate is a mate in bughouse too.
        return Ending{toMove, " checkmated", "Mat", score};
    case ChessGame::Ending::Stalemate:
        return Ending{{}, "Game drawn by stalemate", "Sta", "1/2-1/2"};
    case ChessGame::Ending::NoMaterial:
        return Ending{{}, "Neither player has mating material", "NM", "1/2-1/2"};
    case ChessGame::Ending::None:
        break;
    }
    return std::nullopt;
}

QList<QByteArray> GameReferee::finish(ServerGame& game, const Ending& ending,
                                      const QByteArray& caller)
{
    // These shared pointers keep both games alive while finishOne removes them from m_games.
    // Without them the references used after removal would dangle.
    const std::shared_ptr<ServerGame> keep = holderOf(&game);
    const std::shared_ptr<ServerGame> partner = holderOf(gameNumbered(game.partnerGame()));
    const QByteArray result = '{' + game.title() + ' ' + ending.loser + ending.reason + "} " +
                              ending.score;
    QList<QByteArray> lines = finishOne(game, ending, caller);
    if (!partner)
        return lines;
    // Bughouse: the partners' board ends with the same outcome for the same team.
    Ending mirrored = ending;
    if (!ending.loser.isEmpty()) {
        // The loser's colour is found by name. When the loser matches neither player, the score
        // decides, with 0-1 meaning white lost.
        const bool loserWasWhite = same(game.white(), ending.loser) ||
                                   (!same(game.black(), ending.loser) && ending.score == "0-1");
        // The partner of the losing player sits on the other colour. If white loses on this board,
        // the partner board's black loses and that board scores 1-0.
        mirrored.loser = loserWasWhite ? partner->black() : partner->white();
        mirrored.score = loserWasWhite ? "1-0" : "0-1";
    }
    // Partner number 0 means unlinked, since game numbers start at 1. After this, neither board
    // points at the other.
    partner->setPartnerGame(0);
    // The partner board's players first see the original board's result line, then their own
    // mirrored result from finishOne.
    for (const QByteArray& player : {partner->white(), partner->black()})
        m_audience.deliver(player, {result});
    lines << finishOne(*partner, mirrored, caller);
    return lines;
}

// Stops the clock and sends the result line to both players. Decided results add "No ratings
// adjustment done.", while "*" results such as abort or adjourn do not. The caller's lines are
// returned instead of delivered, so an empty caller, as in a flag fall, means everything is
// delivered.
QList<QByteArray> GameReferee::finishOne(ServerGame& game, const Ending& ending,
                                         const QByteArray& caller)
{
    const std::shared_ptr<ServerGame> keep = holderOf(&game);
    const qint64 now = m_clock();
    game.clock().stop(now);
    const QByteArray result = '{' + game.title() + ' ' + ending.loser + ending.reason + "} " +
                              ending.score;
    const bool unfinished = ending.score == "*";
    QList<QByteArray> callerLines;
    for (const QByteArray& player : {game.white(), game.black()}) {
        QList<QByteArray> lines{result};
        if (!unfinished)
            lines << "No ratings adjustment done.";
        if (same(player, caller))
            callerLines = lines;
        else
            m_audience.deliver(player, lines);
    }
    // Observers, and everybody else who asked for game results with "gin".
    for (const QByteArray& handle : m_audience.loggedInHandles()) {
        // Observers get the result only while they are logged in, because the loop walks logged-in
        // handles. The caller is skipped since their copy is returned.
        const bool watching = game.observers().contains(handle) ||
                              (!game.isPlayer(handle) && m_audience.variable(handle, "gin") == "1");
        if (watching && !same(handle, caller))
            m_audience.deliver(handle, {result});
    }
    const ChessPosition& position = game.chess().position();
    // The record keeps the material count as white-black strength and the final turn as a colour
    // letter plus the move number, for example "W23".
    Finished record{game.setup(), {}, ending.code, ending.score, QDateTime::currentDateTime(),
                    num(position.strength(true)) + '-' + num(position.strength(false)),
                    (position.whiteToMove() ? "W" : "B") + num(position.fullmoveNumber())};
    if (!ending.loser.isEmpty())
        record.winner = game.opponentOf(ending.loser);
    // Adjourned games go to their own list. Aborted games ("Abo") are not recorded at all, and
    // every other code counts as finished.
    if (ending.code == "Adj")
        m_adjourned << record;
    else if (ending.code != "Abo")
        m_finished << record;
    // The game is removed only after the record is built. The caller's keep holder is still alive
    // at this point, so the game is not destroyed here.
    removeGame(game.number());
    return callerLines;
}

// Returns an empty pointer for a null or unknown game, which finish uses to tell that there is no
// partner.
std::shared_ptr<ServerGame> GameReferee::holderOf(const ServerGame* game) const
{
    for (const auto& held : m_games) {
        if (held.get() == game)
            return held;
    }
    return {};
}

// Only the first match is removed. That is enough because create and examine never hand out a
// number that is already in use.
void GameReferee::removeGame(int number)
{
    for (int i = 0; i < m_games.size(); ++i) {
        if (m_games[i]->number() == number) {
            m_games.removeAt(i);
            return;
        }
    }
}

QList<QByteArray> GameReferee::noGame(const QByteArray& handle) const
{
    Q_UNUSED(handle);
    return {"You are not playing a game."};
}

// The resigner is the loser and the other colour wins. A blank line comes before the result lines.
QList<QByteArray> GameReferee::resign(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->kind() != ServerGame::Kind::Played)
        return noGame(handle);
    const QByteArray score = game->isWhite(handle) ? "0-1" : "1-0";
    return QList<QByteArray>{""} + finish(*game, {handle, " resigns", "Res", score}, handle);
}

QList<QByteArray> GameReferee::offer(const QByteArray& handle, ServerGame::Offer kind, int count)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->kind() != ServerGame::Kind::Played)
        return noGame(handle);
    const QByteArray opponent = game->opponentOf(handle);
    // A request of the same kind already pending from the opponent counts as acceptance. In that
    // case acceptOffer always finds an offer to take, which is why its result is dereferenced
    // below.
    const bool answered = game->offer() == kind && same(game->offerFrom(), opponent);
    switch (kind) {
    case ServerGame::Offer::Draw:
        // A draw claim by repetition or the fifty-move rule ends the game at once, without asking
        // the opponent.
        if (game->chess().repetition())
            return finish(*game, {{}, "Game drawn by repetition", "Rep", "1/2-1/2"}, handle);
        if (game->chess().fiftyMoves())
            return finish(*game, {{}, "Game drawn by the 50 move rule", "50", "1/2-1/2"}, handle);
        if (answered)
            return *acceptOffer(handle);
        game->setOffer(kind, handle);
        m_audience.deliver(opponent, {handle + " offers you a draw."});
        return {"Draw request sent."};
    case ServerGame::Offer::Abort:
        // With fewer than two plies played, either player may abort alone.
        if (game->chess().plies().size() < 2)
            return finish(*game, {{}, "Game aborted on move 1", "Abo", "*"}, handle);
        if (answered)
            return *acceptOffer(handle);
        game->setOffer(kind, handle);
        m_audience.deliver(opponent, {handle + " would like to abort the game; type \"abort\" to accept."});
        return {"Abort request sent."};
    case ServerGame::Offer::Adjourn:
        // Adjourning is refused unless both players are registered, before any pending offer is
        // checked.
        if (!m_audience.isRegistered(game->white()) || !m_audience.isRegistered(game->black()))
            return {"Both players must be registered to adjorn a game. Use \"abort\"."};
        if (answered)
            return *acceptOffer(handle);
        game->setOffer(kind, handle);
        m_audience.deliver(opponent, {handle + " would like to adjourn the game; type \"adjourn\" to accept."});
        return {"Adjourn request sent."};
    case ServerGame::Offer::Takeback:
        if (game->setup().bughouse)
            return {"Takeback not implemented for bughouse games yet."};
        if (game->chess().plies().isEmpty())
            return {"There are no moves in your game."};
        // A takeback request never counts as an answer. It replaces any pending offer and asks for
        // at least one half move, so a count of 0 becomes 1.
        game->setOffer(kind, handle, qMax(1, count));
        m_audience.deliver(opponent, {handle + " would like to take back " + num(qMax(1, count)) +
                                      " half move(s)."});
        return {"Takeback request sent."};
    case ServerGame::Offer::None:
        break;
    }
    return {};
}

std::optional<QList<QByteArray>> GameReferee::acceptOffer(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    // Returns nullopt when there is no game, no pending offer, or the pending offer is the
    // handle's own, because nobody can accept their own request.
    if (!game || game->offer() == ServerGame::Offer::None || same(game->offerFrom(), handle))
        return std::nullopt;
    const QByteArray from = game->offerFrom();
    const ServerGame::Offer kind = game->offer();
    const int count = game->offerCount();
    // The offer is cleared before it is carried out, so nothing else can act on it again.
    game->setOffer(ServerGame::Offer::None, {});
    switch (kind) {
    case ServerGame::Offer::Draw:
        return finish(*game, {{}, "Game drawn by mutual agreement", "Agr", "1/2-1/2"}, handle);
    case ServerGame::Offer::Abort:
        return finish(*game, {{}, "Game aborted by mutual agreement", "Abo", "*"}, handle);
    case ServerGame::Offer::Adjourn:
        return finish(*game, {{}, "Game adjourned by mutual agreement", "Adj", "*"}, handle);
    case ServerGame::Offer::Takeback: {
        // Takes back the stored count of plies. The offerer and the observers get the new board
        // delivered, and the accepter gets theirs in the reply.
        game->takeBack(count, m_clock());
        m_audience.deliver(from, {boardFor(*game, from)});
        for (const QByteArray& observer : std::as_const(game->observers()))
            m_audience.deliver(observer, {boardFor(*game, observer)});
        return QList<QByteArray>{"", boardFor(*game, handle)};
    }
    case ServerGame::Offer::None:
        break;
    }
    return std::nullopt;
}

std::optional<QList<QByteArray>> GameReferee::declineOffer(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->offer() == ServerGame::Offer::None || same(game->offerFrom(), handle))
        return std::nullopt;
    const QByteArray from = game->offerFrom();
    const ServerGame::Offer kind = game->offer();
    game->setOffer(ServerGame::Offer::None, {});
    const QByteArray name = offerName(kind);
    const bool takeback = kind == ServerGame::Offer::Takeback;
    // Takebacks get their own wording. Other kinds insert the offer name, as in "declines draw
    // request."
    m_audience.deliver(from, {handle + (takeback ? " declines the takeback request."
                                                 : " declines " + name + " request.")});
    return QList<QByteArray>{"You decline the " + name + " request from " + from + '.'};
}

QList<QByteArray> GameReferee::flag(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->kind() != ServerGame::Kind::Played)
        return noGame(handle);
    const bool opponentWhite = !game->isWhite(handle);
    // Refuses while the opponent still has time. Otherwise it settles every flagged game through
    // checkFlags, whose finish calls deliver all the lines, so the reply is empty.
    if (game->clock().remaining(opponentWhite, m_clock()) > 0)
        return {"Your opponent is not out of time!"};
    checkFlags();
    return {};
}

qint64 GameReferee::untilNextFlag() const
{
    // Returns -1 when no played game has a running clock. Otherwise it returns the smallest time
    // left to a flag, clamped to 0, so games with 5000 and -200 left give 0.
    qint64 soonest = -1;
    const qint64 now = m_clock();
    for (const auto& game : m_games) {
        if (game->kind() != ServerGame::Kind::Played || !game->clock().running())
            continue;
        const qint64 left = qMax<qint64>(0, game->clock().untilFlag(now));
        if (soonest < 0 || left < soonest)
            soonest = left;
    }
    return soonest;
}

void GameReferee::checkFlags()
{
    const qint64 now = m_clock();
    // The loop walks a copy because finish removes games from m_games. The gameNumbered check
    // skips a game that has already left the list, such as a bughouse partner ended by an earlier
    // mirrored finish in the same pass.
    for (const auto& game : QList<std::shared_ptr<ServerGame>>(m_games)) {
        if (game->kind() != ServerGame::Kind::Played || !game->clock().running() ||
            game->clock().untilFlag(now) > 0 || !gameNumbered(game->number()))
            continue;
        // The side whose clock is running is the one whose time ran out.
        const bool whiteFlagged = game->clock().whiteRunning();
        const QByteArray loser = whiteFlagged ? game->white() : game->black();
        const QByteArray winner = whiteFlagged ? game->black() : game->white();
        // A side that could never mate draws instead of winning on time.
        const bool winnerCanMate = game->chess().position().canMate(!whiteFlagged);
        if (winnerCanMate) {
            // An empty caller makes finishOne deliver the result to both players.
            finish(*game, {loser, " forfeits on time", "Fla", whiteFlagged ? "0-1" : "1-0"}, {});
        } else {
            finish(*game, {{}, loser + " ran out of time and " + winner + " has no material to mate",
                           "NM", "1/2-1/2"}, {});
        }
    }
}

QList<QByteArray> GameReferee::refresh(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    if (!game) {
        // For a non-player, the last observed game in list order is refreshed, because the loop
        // does not stop at the first match.
        for (const auto& held : std::as_const(m_games)) {
            if (held->observers().contains(handle))
                game = held.get();
        }
    }
    if (!game)
        return {"You are neither playing, observing nor examining a game."};
    QList<QByteArray> lines{"", boardFor(*game, handle)};
    if (game->setup().bughouse)
        lines << game->holdingsLine();
    return lines;
}

QList<QByteArray> GameReferee::moves(const QByteArray& handle, const QByteArray& who)
{
    ServerGame* game = nullptr;
    bool isNumber = false;
    // A numeric argument names a game number, an empty one means the caller's own game, and
    // anything else is matched to a player name through nameMatch.
    const int number = who.toInt(&isNumber);
    if (isNumber)
        game = gameNumbered(number);
    else
        game = gameOf(who.isEmpty() ? handle : nameMatch(who));
    if (!game)
        return {who.isEmpty() ? QByteArray("You are not playing or observing a game.")
                              : who + " is not playing a game."};
    const ServerGame::Setup& setup = game->setup();
    QList<QByteArray> lines{
        "",
        "Movelist for game " + num(game->number()) + ':',
        "",
        game->white() + " (UNR) vs. " + game->black() + " (UNR) --- " +
            QLocale::c()
                .toString(game->started(), QStringLiteral("ddd MMM d, HH:mm 'UTC' yyyy"))
                .toLatin1(),
        capitalised(setup.rated ? "rated" : "unrated") + ' ' + game->speed() +
            " match, initial time: " + num(setup.minutes) + " minutes, increment: " +
            num(setup.increment) + " seconds."};
    // "iset startpos 1": the position the moves start from, before the list.
    if (m_audience.variable(handle, "startpos") == "1")
        lines << game->startBoard(m_clock());
    // The header pads each name to 19 columns, so long names push the header out of line.
    lines << "" << "Move  " + game->white().leftJustified(19) + game->black().leftJustified(19)
          << "----  ----------------   ----------------";
    const QList<ChessGame::Ply>& plies = game->chess().plies();
    // Each cell shows the move in SAN padded to 8 columns and the thinking time as m:ss, so 65000
    // ms shows as "(1:05)".
    const auto cell = [](const ChessGame::Ply& ply) {
        const qint64 seconds = ply.thinkMs / 1000;
        return ply.san.leftJustified(8) + '(' + num(seconds / 60) + ':' +
               QByteArray::number(seconds % 60).rightJustified(2, '0') + ')';
    };
    // Row numbers start at the start position's move number. Plies are paired two per row, so five
    // plies from move 1 give rows 1 to 3, with the last row holding a single cell.
    const int firstMove = game->chess().start().fullmoveNumber();
    for (int i = 0; i < plies.size(); i += 2) {
        QByteArray row = num(firstMove + i / 2).rightJustified(3) + ".  " + cell(plies[i]);
        if (i + 1 < plies.size())
            row += "     " + cell(plies[i + 1]) + "  ";
        lines << row;
    }
    // Only live games can be listed here, so the trailer always reads "Still in progress".
    lines << "      {Still in progress} *" << "";
    return lines;
}

QList<QByteArray> GameReferee::promote(const QByteArray& handle, const QByteArray& piece)
{
    const QByteArray word = piece.toLower();
    char choice = 0;
    if (word == "q" || word == "queen")
        choice = 'q';
    else if (word == "r" || word == "rook")
        choice = 'r';
    else if (word == "b" || word == "bishop")
        choice = 'b';
    else if (word.startsWith('k') || word == "n" || word == "knight")
        choice = 'n'; // the server reads "k", "ki", "king" as a knight too
    // An empty argument prints the usage text instead of an error.
    if (word.isEmpty()) {
        return {"Command:  promote",
                "Purpose:  set the piece a pawn will be promoted to at the back rank",
                "Usage:    promote {q,r,b,[kn]}", "Examples: promote q; promote b"};
    }
    if (!choice)
        return {"Bad value given for variable promote."};
    // The choice is stored under the lowercased handle, which is how promotionOf reads it.
    m_promotion.insert(handle.toLower(), choice);
    const char* names[] = {"QUEEN", "ROOK", "BISHOP", "KNIGHT"};
    // At this point choice is always one of q, r, b or n, so the index into the names table is
    // always 0 to 3.
    return {"Promotion piece set to " + QByteArray(names[QByteArray("qrbn").indexOf(choice)]) +
            '.'};
}

// An exact case-insensitive match anywhere wins over a prefix match. Prefixes are tried game by
// game in creation order, white before black. When nothing matches, the input comes back
// unchanged.
QByteArray GameReferee::nameMatch(const QByteArray& partial) const
{
    for (const auto& game : m_games) {
        for (const QByteArray& player : {game->white(), game->black()}) {
            if (same(player, partial))
                return player;
        }
    }
    for (const auto& game : m_games) {
        for (const QByteArray& player : {game->white(), game->black()}) {
            if (player.toLower().startsWith(partial.toLower()))
                return player;
        }
    }
    return partial;
}

QList<QByteArray> GameReferee::observe(const QByteArray& handle, const QByteArray& target)
{
    bool isNumber = false;
    const int number = target.toInt(&isNumber);
    // The game is looked up before the empty check, but an empty target still gets the usage line.
    ServerGame* game = isNumber ? gameNumbered(number) : gameOf(nameMatch(target));
    if (target.isEmpty())
        return {"Usage: observe [game number | player name]"};
    if (!game) {
        return {isNumber ? "There is no such game." : target + " is not playing a game."};
    }
    if (game->isPlayer(handle))
        return {"You cannot observe a game that you are playing."};
    if (game->observers().contains(handle))
        return {"You are already observing game " + num(game->number()) + '.'};
    // A handle can observe several games at once. It is added once, since repeats are refused
    // above.
    game->observers() << handle;
    QList<QByteArray> lines{"You are now observing game " + num(game->number()) + '.', "",
                            boardFor(*game, handle)};
    if (game->setup().bughouse)
        lines << game->holdingsLine();
    return lines;
}

QList<QByteArray> GameReferee::unobserve(const QByteArray& handle, const QByteArray& target)
{
    QList<QByteArray> lines;
    // The loop walks a copy of the list. An empty target removes the handle from every game.
    // Otherwise a game is named by its number or by either of its players.
    for (const auto& game : QList<std::shared_ptr<ServerGame>>(m_games)) {
        const bool named = target.isEmpty() || num(game->number()) == target ||
                           game->isPlayer(nameMatch(target));
        if (named && game->observers().removeAll(handle))
            lines << "Removing game " + num(game->number()) + " from observation list.";
    }
    if (lines.isEmpty()) {
        if (target.isEmpty())
            return {"You are not observing any games."};
        return {target + " is not playing a game."};
    }
    return lines;
}

QList<QByteArray> GameReferee::examine(const QByteArray& handle)
{
    // A player of a played game is refused too, because gameOf also finds played games.
    if (gameOf(handle))
        return {"You are already playing or examining a game."};
    int number = 1;
    while (gameNumbered(number))
        ++number;
    // The examiner becomes the white player of the new game, which takes the lowest free number as
    // in create.
    m_games.append(std::make_shared<ServerGame>(ServerGame::examined(number, handle)));
    return {"Starting a game in examine (scratch) mode.", "", boardFor(*m_games.last(), handle)};
}

QList<QByteArray> GameReferee::step(const QByteArray& handle, int plies)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->kind() != ServerGame::Kind::Examined)
        return {"You are not examining any games."};
    const int shown = game->shownPly();
    const int stored = int(game->chess().plies().size());
    // A positive count moves forward and a negative one moves back.
    if (plies > 0 && shown >= stored)
        return {"You cannot go forward; no moves are stored."};
    if (plies < 0 && shown == 0)
        return {"Beginning of game."};
    // The target is clamped to the stored plies. With ply 3 shown, 5 stored and a step of +4, the
    // target is 5 and the note reads "goes forward 2 moves."
    const int target = qBound(0, shown + plies, stored);
    game->setShownPly(target);
    const int moved = qAbs(target - shown);
    const QByteArray note = plies > 0
        ? handle + " goes forward " + num(moved) + (moved == 1 ? " move." : " moves.")
        : handle + " backs up " + num(moved) + (moved == 1 ? " move." : " moves.");
    // The examiner and all observers get the new board with the note, and the reply itself is
    // empty.
    for (const QByteArray& viewer : QList<QByteArray>{game->white()} + game->observers())
        m_audience.deliver(viewer, {boardFor(*game, viewer), note});
    return {};
}

QList<QByteArray> GameReferee::revert(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->kind() != ServerGame::Kind::Examined)
        return {"You are not examining any games."};
    // Shows the last stored ply. Lines started by moving from an earlier ply have already replaced
    // the old continuation, so only the latest line is left.
    game->setShownPly(int(game->chess().plies().size()));
    const QByteArray note = handle + " reverts to mainline.";
    for (const QByteArray& viewer : QList<QByteArray>{game->white()} + game->observers())
        m_audience.deliver(viewer, {boardFor(*game, viewer), note});
    return {};
}

QList<QByteArray> GameReferee::unexamine(const QByteArray& handle)
{
    ServerGame* game = gameOf(handle);
    if (!game || game->kind() != ServerGame::Kind::Examined)
        return {"You are not examining any games."};
    const QByteArray number = num(game->number());
    // Each observer is told that examination stopped and that the game has left their list. The
    // game is then removed with its observers.
    for (const QByteArray& observer : std::as_const(game->observers())) {
        m_audience.deliver(observer, {handle + " stopped examining game " + number + '.',
                                      "There are no examiners.",
                                      "Removing game " + number + " from observation list."});
    }
    removeGame(game->number());
    return {"You are no longer examining game " + number + '.'};
}

// Examined games are listed even with no observers. Played games are listed only when someone is
// watching.
QList<QByteArray> GameReferee::allObservers(const QByteArray& handle)
{
    QList<QByteArray> lines;
    for (const auto& game : std::as_const(m_games)) {
        const QByteArray number = num(game->number()).rightJustified(2);
        const QByteArray names = game->observers().join(' ');
        if (game->kind() == ServerGame::Kind::Examined) {
            lines << "Examining " + number + " (scratch): #" + game->white() +
                         (names.isEmpty() ? QByteArray() : ' ' + names);
        } else if (!game->observers().isEmpty()) {
            lines << "Observing " + number + " [" + game->white() + " vs. " + game->black() +
                         "]: " + names;
        }
    }
    Q_UNUSED(handle);
    if (lines.isEmpty())
        return {"No games are being observed."};
    return lines;
}

QList<QByteArray> GameReferee::gamesList() const
{
    QList<QByteArray> lines{""};
    const qint64 now = m_clock();
    for (const auto& game : m_games) {
        const QByteArray number = num(game->number()).rightJustified(2);
        const ServerGame::Setup& setup = game->setup();
        const QByteArray minutes = num(setup.minutes).rightJustified(3);
        const QByteArray increment = num(setup.increment).rightJustified(3);
        const ChessPosition& position = game->chess().position();
        const QByteArray turn = QByteArray(position.whiteToMove() ? "W" : "B") + ':' +
                                num(position.fullmoveNumber()).rightJustified(3);
        // Examined games show fixed zero ratings and the "uu" type, and they have no clock column.
        if (game->kind() == ServerGame::Kind::Examined) {
            lines << number + " (Exam.    0 " + game->white().leftJustified(11) + "    0 " +
                         game->black().leftJustified(11) + ") [ uu" + minutes + ' ' + increment +
                         "] " + turn;
            continue;
        }
        // Bughouse games show 'w' as their type letter. Other games use the first letter of their
        // speed, followed by 'r' or 'u' for rated or unrated.
        const char speed = setup.bughouse ? 'w' : game->speed().at(0);
        lines << number + " ---- " + game->white().leftJustified(11) + " ---- " +
                     game->black().leftJustified(11) + " [ " + speed + (setup.rated ? 'r' : 'u') +
                     minutes + ' ' + increment + "] " +
                     clockText(game->clock().remaining(true, now)).rightJustified(6) + " - " +
                     clockText(game->clock().remaining(false, now)).rightJustified(5) + " (" +
                     num(position.strength(true)).rightJustified(2) + '-' +
                     num(position.strength(false)).rightJustified(2) + ") " + turn;
    }
    const qsizetype count = m_games.size();
    // The count covers every live game, examined ones included.
    lines << "" << "  " + num(count) + (count == 1 ? " game displayed." : " games displayed.");
    return lines;
}

void GameReferee::leave(const QByteArray& handle)
{
    // The loop walks a copy, because finish and unexamine remove games, and skips games already
    // gone, such as a bughouse partner ended earlier in the loop. The handle leaves every observer
    // list first.
    for (const auto& game : QList<std::shared_ptr<ServerGame>>(m_games)) {
        if (!gameNumbered(game->number()))
            continue;
        game->observers().removeAll(handle);
        if (!game->isPlayer(handle))
            continue;
        if (game->kind() == ServerGame::Kind::Examined) {
            // unexamine looks the game up again through gameOf. This relies on the handle being a
            // player of this game and of no earlier one.
            unexamine(handle);
        } else {
            const QByteArray score = game->isWhite(handle) ? "0-1" : "1-0";
            // A disconnecting player loses the played game, and the other colour gets the point.
            finish(*game, {handle, " forfeits by disconnection", "Dis", score}, handle);
        }
    }
}
