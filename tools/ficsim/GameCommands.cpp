/*
 * Carries out one session's game commands. run lower-cases the first word and either calls the
 * referee directly or calls a local handler, and pairs each answer with a block-mode code. An
 * unknown word gives nullopt, so the caller can try other command groups. Challenges are kept in
 * server.challenges(). Partnerships are kept in server.partners(), keyed by lower-cased handle and
 * stored in both directions, and pending partner offers in server.partnerOffers(). A challenge
 * goes from match to a stored Challenge and then to accept. Accept clears both players' other
 * offers and calls startMatch or startBughouse, which remove seeks, create the games, tell the
 * other players and schedule a flag check.
 */
#include "ficsim/GameCommands.h"

#include "ficsim/FakeFicsServer.h"
#include "ficsim/FakeFicsSession.h"
#include "ficsim/GameReferee.h"

namespace {

// Command codes the server puts into block replies.
enum Code
{
    Abort = 10,
    Accept = 11,
    Adjourn = 13,
    AllObservers = 14,
    Backward = 16,
    Decline = 33,
    Draw = 34,
    Examine = 36,
    Flag = 38,
    Forward = 42,
    Games = 43,
    Match = 73,
    Moves = 77,
    Observe = 80,
    Partner = 84,
    Primary = 90,
    Promote = 92,
    Refresh = 101,
    Resign = 103,
    Revert = 105,
    Takeback = 131,
    Unexamine = 137,
    Unobserve = 138,
    Withdraw = 147,
};

using Reply = FakeFicsCommands::Reply;

// Every handle comparison goes through this, so "Alice" and "alice" count as the same player.
bool same(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray ratingOf(FakeFicsServer& server, const QByteArray& handle)
{
    // No real ratings are kept: registered players show "(----)" and guests show "(++++)".
    return server.isRegistered(handle) ? "(----)" : "(++++)";
}

QByteArray speedOf(int minutes, int increment)
{
    // This is the expected game length in seconds, counting 40 moves of increment. "2 12" gives
    // 120+480=600, which is blitz. "1 0" gives 60, which is lightning. "15 0" gives 900, which is
    // standard because the test is strict.
    const int expected = minutes * 60 + increment * 40;
    return expected < 180 ? "lightning" : expected < 900 ? "blitz" : "standard";
}

// "alice (----) [white] bob (----) rated blitz 5 0" as the offer lines name a match.
QByteArray offerText(FakeFicsServer& server, const FakeFicsServer::Challenge& offer)
{
    // A colour in brackets appears only when the challenger asked for one. Bughouse shows "wild"
    // in place of the speed, and the load note is added at the end.
    QByteArray text = offer.from + ' ' + ratingOf(server, offer.from) + ' ';
    if (!offer.colour.isEmpty())
        text += '[' + offer.colour + "] ";
    text += offer.to + ' ' + ratingOf(server, offer.to) + ' ' +
            (offer.rated ? "rated " : "unrated ") +
            (offer.bughouse ? QByteArray("wild") : speedOf(offer.minutes, offer.increment)) + ' ' +
            QByteArray::number(offer.minutes) + ' ' + QByteArray::number(offer.increment);
    if (offer.bughouse)
        text += " Loaded from wild/bughouse";
    return text + '.';
}

int intOr(const QByteArray& word, int fallback)
{
    // An empty word or a word that is not a number gives the fallback. So a bare "takeback" or
    // "forward" uses 1.
    bool ok = false;
    const int value = word.toInt(&ok);
    return ok ? value : fallback;
}

QByteArray partnerOf(FakeFicsServer& server, const QByteArray& handle)
{
    // Gives an empty result when the player has no partner. The key is lower-cased to match how
    // partner stores it.
    return server.partners().value(handle.toLower());
}

} // namespace

std::optional<Reply> GameCommands::run(FakeFicsSession& session, FakeFicsServer& server,
                                       const QList<QByteArray>& words, const QByteArray& line)
{
    GameReferee& referee = server.referee();
    const QByteArray me = session.handle();
    // words must not be empty, because first() needs at least one element.
    const QByteArray word = words.first().toLower();
    const QByteArray argument = words.value(1);
    if (word == "match")
        return match(session, server, words);
    if (word == "accept") {
        // A bare "accept" first offers the referee the chance to accept a pending in-game offer.
        // The challenge list is searched only when that gives nothing, or when a name was given.
        if (argument.isEmpty())
            if (auto answered = referee.acceptOffer(me))
                return Reply{Accept, *answered};
        return accept(session, server, argument);
    }
    if (word == "decline") {
        // Works the same way as accept: a bare "decline" tries the referee's pending offer before
        // searching challenges.
        if (argument.isEmpty())
            if (auto answered = referee.declineOffer(me))
                return Reply{Decline, *answered};
        return decline(session, server, argument);
    }
    if (word == "withdraw")
        return withdraw(session, server);
    if (word == "rematch")
        return rematch(session, server);
    if (word == "partner")
        return partner(session, server, argument);
    if (word == "resign")
        return Reply{Resign, referee.resign(me)};
    if (word == "draw")
        return Reply{Draw, referee.offer(me, ServerGame::Offer::Draw)};
    if (word == "abort")
        return Reply{Abort, referee.offer(me, ServerGame::Offer::Abort)};
    if (word == "adjourn")
        return Reply{Adjourn, referee.offer(me, ServerGame::Offer::Adjourn)};
    if (word == "takeback")
        return Reply{Takeback, referee.offer(me, ServerGame::Offer::Takeback, intOr(argument, 1))};
    if (word == "flag")
        return Reply{Flag, referee.flag(me)};
    if (word == "refresh")
        return Reply{Refresh, referee.refresh(me)};
    if (word == "moves")
        return Reply{Moves, referee.moves(me, argument)};
    if (word == "promote")
        return Reply{Promote, referee.promote(me, argument)};
    if (word == "observe")
        return Reply{Observe, referee.observe(me, argument)};
    if (word == "unobserve")
        return Reply{Unobserve, referee.unobserve(me, argument)};
    if (word == "examine")
        return Reply{Examine, referee.examine(me)};
    if (word == "forward")
        return Reply{Forward, referee.step(me, intOr(argument, 1))};
    if (word == "backward")
        return Reply{Backward, referee.step(me, -intOr(argument, 1))};
    if (word == "revert")
        return Reply{Revert, referee.revert(me)};
    if (word == "unexamine")
        return Reply{Unexamine, referee.unexamine(me)};
    if (word == "allobservers")
        return Reply{AllObservers, referee.allObservers(me)};
    if (word == "games")
        return Reply{Games, referee.gamesList()};
    if (word == "primary")
        return primary(session, server, argument);
    return std::nullopt;
}

Reply GameCommands::match(FakeFicsSession& session, FakeFicsServer& server,
                          const QList<QByteArray>& words)
{
    const QByteArray me = session.handle();
    // words[1] is the opponent, and any further words are match parameters.
    if (words.size() < 2)
        return {Match, {"Usage: match <player> [time inc] [rated|unrated] [white|black]"}};
    FakeFicsSession* target = server.sessionOf(words[1]);
    if (!target)
        return {Match, {"No user named \"" + words[1] + "\" is logged in."}};
    // The logged-in user's own spelling of the handle is used from here on, not the typed name.
    const QByteArray other = target->handle();
    if (same(other, me))
        return {Match, {"You can't match yourself."}};
    if (server.referee().isPlaying(me))
        return {Match, {"You can't challenge while you are playing a game."}};
    if (server.referee().isPlaying(other))
        return {Match, {other + " is playing a game."}};
    // The offer starts from 5 minutes with no increment. The loop below changes only what the user
    // typed.
    FakeFicsServer::Challenge offer{me, other, 5, 0, false, {}, false};
    QList<int> numbers;
    // The first two numbers are the minutes and the increment. A third number reaches the final
    // else branch and gives "No such category/board.". Later words override earlier ones, so "r u"
    // ends unrated.
    for (int i = 2; i < words.size(); ++i) {
        const QByteArray word = words[i].toLower();
        bool isNumber = false;
        const int value = word.toInt(&isNumber);
        if (isNumber && numbers.size() < 2)
            numbers << value;
        else if (word == "r" || word == "rated")
            offer.rated = true;
        else if (word == "u" || word == "unrated")
            offer.rated = false;
        else if (word == "w" || word == "white")
            offer.colour = "white";
        else if (word == "b" || word == "black")
            offer.colour = "black";
        else if (word == "bughouse" || word == "bug")
            offer.bughouse = true;
        else
            return {Match, {"No such category/board."}};
    }
    offer.minutes = numbers.value(0, 5);
    offer.increment = numbers.value(1, 0);
    // "match bob 0 0" becomes 5 0, while "0 3" is kept.
    if (offer.minutes == 0 && offer.increment == 0)
        offer.minutes = 5;
    QList<QByteArray> reply;
    // This check runs before the bughouse downgrade below. A rated bughouse offer involving a
    // guest is refused rather than turned into an unrated one.
    if (offer.rated && (!server.isRegistered(me) || !server.isRegistered(other)))
        return {Match, {FakeFicsCommands::OnlyRegisteredRated}};
    // Both sides need a partner. A rated request is turned into unrated, with a notice line ahead
    // of the "Issuing" line.
    if (offer.bughouse) {
        if (partnerOf(server, me).isEmpty())
            return {Match, {"You have no partner for bughouse."}};
        if (partnerOf(server, other).isEmpty())
            return {Match, {"Your opponent has no partner for bughouse."}};
        if (offer.rated)
            reply << "Game is bughouse - reverting to unrated";
        offer.rated = false;
    }
    QList<FakeFicsServer::Challenge>& challenges = server.challenges();
    // Only one offer per challenger and opponent pair is kept. A repeat replaces the earlier
    // offer, and the replacement is added at the end of the list.
    for (int i = 0; i < challenges.size(); ++i) {
        if (same(challenges[i].from, me) && same(challenges[i].to, other)) {
            challenges.removeAt(i);
            reply << "Updating offer already made to \"" + other + "\".";
            break;
        }
    }
    challenges << offer;
    const QByteArray text = offerText(server, offer);
    reply << "Issuing: " + text;
    // The opponent is told through deliver, while the challenger's own lines go back as the reply.
    target->deliver({"Challenge: " + text,
                     "You can \"accept\" or \"decline\", or propose different parameters."});
    // Only the challenger's partner is told here; the opponent's partner hears nothing until the
    // offer is accepted.
    if (offer.bughouse) {
        const QByteArray mine = partnerOf(server, me);
        server.deliver(mine, {"Your bughouse partner issuing " + text});
    }
    return {Match, reply};
}

Reply GameCommands::accept(FakeFicsSession& session, FakeFicsServer& server,
                           const QByteArray& from)
{
    const QByteArray me = session.handle();
    QList<FakeFicsServer::Challenge>& challenges = server.challenges();
    // Searching from the end takes the newest offer first. A bare "accept" therefore takes the
    // latest challenge, and "accept name" only that player's. The offer is copied because the list
    // is pruned before it is used.
    for (int i = challenges.size() - 1; i >= 0; --i) {
        const FakeFicsServer::Challenge offer = challenges[i];
        if (!same(offer.to, me) || (!from.isEmpty() && !same(offer.from, from)))
            continue;
        // When either player is busy, nothing is removed, so the offer stays open.
        if (server.referee().isPlaying(offer.from) || server.referee().isPlaying(me))
            return {Accept, {"You can't accept while a game is being played."}};
        // Accepting one offer ends every other offer of both players.
        for (int j = challenges.size() - 1; j >= 0; --j) {
            // This also removes the accepted offer itself, along with any offers the two players
            // made to each other or to others.
            if (same(challenges[j].from, me) || same(challenges[j].to, me) ||
                same(challenges[j].from, offer.from) || same(challenges[j].to, offer.from))
                challenges.removeAt(j);
        }
        // A bughouse start ignores the rated flag.
        if (offer.bughouse)
            return {Accept, startBughouse(server, me, offer.from, offer.minutes, offer.increment,
                                          offer.colour)};
        return {Accept, startMatch(server, me, offer.from, offer.minutes, offer.increment,
                                   offer.rated, offer.colour,
                                   "You accept the challenge of " + offer.from + '.',
                                   me + " accepts your challenge.")};
    }
    return {Accept, {"You have no offers to accept."}};
}

Reply GameCommands::decline(FakeFicsSession& session, FakeFicsServer& server,
                            const QByteArray& from)
{
    const QByteArray me = session.handle();
    QList<FakeFicsServer::Challenge>& challenges = server.challenges();
    // Declines only the newest matching offer; any older ones stay pending.
    for (int i = challenges.size() - 1; i >= 0; --i) {
        if (!same(challenges[i].to, me) || (!from.isEmpty() && !same(challenges[i].from, from)))
            continue;
        const QByteArray challenger = challenges.takeAt(i).from;
        server.deliver(challenger, {me + " declines the match offer."});
        return {Decline, {"You decline the match offer from " + challenger + '.'}};
    }
    return {Decline, {"You have no offers to decline."}};
}

Reply GameCommands::withdraw(FakeFicsSession& session, FakeFicsServer& server)
{
    const QByteArray me = session.handle();
    QList<FakeFicsServer::Challenge>& challenges = server.challenges();
    // Each call withdraws only the newest of the user's own offers, so several offers take several
    // calls.
    for (int i = challenges.size() - 1; i >= 0; --i) {
        if (!same(challenges[i].from, me))
            continue;
        const QByteArray receiver = challenges.takeAt(i).to;
        server.deliver(receiver, {me + " withdraws the match offer."});
        return {Withdraw, {"You withdraw the match offer to " + receiver + '.'}};
    }
    return {Withdraw, {"You have no offers to withdraw."}};
}

Reply GameCommands::partner(FakeFicsSession& session, FakeFicsServer& server,
                            const QByteArray& other)
{
    const QByteArray me = session.handle();
    QHash<QByteArray, QByteArray>& partners = server.partners();
    if (other.isEmpty()) {
        // Both directions are removed and the former partner is told. Without a partner, nothing
        // changes.
        const QByteArray old = partners.take(me.toLower());
        if (old.isEmpty())
            return {Partner, {"You do not have a bughouse partner."}};
        partners.remove(old.toLower());
        server.deliver(old, {"Your partner has just unset his/her partner."});
        return {Partner, {"You no longer have a bughouse partner."}};
    }
    FakeFicsSession* target = server.sessionOf(other);
    if (!target)
        return {Partner, {"No user named \"" + other + "\" is logged in."}};
    const QByteArray name = target->handle();
    if (same(name, me))
        return {Partner, {"You can't be your own bughouse partner."}};
    // When the target has already offered to partner the user, this command accepts. The pending
    // offer is dropped and the partnership is stored both ways.
    if (same(server.partnerOffers().value(name.toLower()), me)) {
        server.partnerOffers().remove(name.toLower());
        partners.insert(me.toLower(), name);
        partners.insert(name.toLower(), me);
        target->deliver({me + " agrees to be your partner."});
        return {Partner, {"You agree to be " + name + "'s partner."}};
    }
    // Keyed by the offerer, so a new offer replaces the user's earlier one to anyone.
    server.partnerOffers().insert(me.toLower(), name);
    target->deliver(
        {me + " offers to be your bughouse partner; type \"partner " + me + "\" to accept."});
    return {Partner, {"Making a partnership offer to " + name + '.'}};
}

QList<QByteArray> GameCommands::startMatch(FakeFicsServer& server, const QByteArray& accepter,
                                           const QByteArray& challenger, int minutes,
                                           int increment, bool rated,
                                           const QByteArray& challengerColour,
                                           const QByteArray& accepterLead,
                                           const QByteArray& challengerLead)
{
    // The challenger plays white unless "black" was asked for, and an empty colour also means
    // white. If alice issues "match bob black", bob plays white.
    const bool challengerWhite = challengerColour != "black";
    ServerGame::Setup setup;
    setup.white = challengerWhite ? challenger : accepter;
    setup.black = challengerWhite ? accepter : challenger;
    setup.minutes = minutes;
    setup.increment = increment;
    setup.rated = rated;
    GameReferee& referee = server.referee();
    // A player who starts a game takes back every seek and offer of his.
    server.removeSeeksOf(accepter);
    server.removeSeeksOf(challenger);
    const ServerGame& game = referee.create(setup);
    QList<QByteArray> challengerLines = referee.startLines(game, challenger);
    // When a lead line is given it goes in front. When it is empty, the first line of the
    // referee's start lines is dropped instead.
    if (!challengerLead.isEmpty())
        challengerLines.prepend(challengerLead);
    else
        challengerLines.removeFirst();
    server.deliver(challenger, challengerLines);
    server.scheduleFlagCheck();
    // The accepter's lines are returned rather than delivered, so they arrive as the reply to the
    // command.
    QList<QByteArray> lines = referee.startLines(game, accepter);
    if (!accepterLead.isEmpty())
        lines.prepend(accepterLead);
    else
        lines.removeFirst();
    return lines;
}

QList<QByteArray> GameCommands::startBughouse(FakeFicsServer& server, const QByteArray& accepter,
                                              const QByteArray& challenger, int minutes,
                                              int increment, const QByteArray& challengerColour)
{
    const bool challengerWhite = challengerColour != "black";
    const QByteArray challengerPartner = partnerOf(server, challenger);
    const QByteArray accepterPartner = partnerOf(server, accepter);
    ServerGame::Setup first;
    first.white = challengerWhite ? challenger : accepter;
    first.black = challengerWhite ? accepter : challenger;
    first.minutes = minutes;
    first.increment = increment;
    first.bughouse = true;
    // Partners play the other colour on the second board.
    ServerGame::Setup second = first;
    second.white = challengerWhite ? accepterPartner : challengerPartner;
    second.black = challengerWhite ? challengerPartner : accepterPartner;
    GameReferee& referee = server.referee();
    for (const QByteArray& player : {first.white, first.black, second.white, second.black})
        server.removeSeeksOf(player);
    referee.createBughouse(first, second);
    // Both games are found again through their white players.
    const ServerGame* one = referee.gameOf(first.white);
    const ServerGame* two = referee.gameOf(second.white);
    const auto playingNote = [](const ServerGame* game) {
        return "Your partner is playing game " + QByteArray::number(game->number()) + " (" +
               game->white() + " vs. " + game->black() + ").";
    };
    // The challenger gets board one's start lines, and each partner gets board two's lines and a
    // note naming board one. The challenger also gets a note about board two, and the accepter
    // gets the same in the reply.
    server.deliver(challenger, QList<QByteArray>{accepter + " accepts your challenge."} +
                                   referee.startLines(*one, challenger));
    for (const QByteArray& partnerName : {challengerPartner, accepterPartner}) {
        server.deliver(partnerName,
                       QList<QByteArray>{"Your partner " + accepter + "'s challenge was accepted."} +
                           referee.startLines(*two, partnerName));
        server.deliver(partnerName, {playingNote(one)});
    }
    server.deliver(challenger, {playingNote(two)});
    server.scheduleFlagCheck();
    QList<QByteArray> lines{"You accept the challenge of " + challenger + '.'};
    lines << referee.startLines(*one, accepter) << "" << playingNote(two);
    return lines;
}

Reply GameCommands::primary(FakeFicsSession& session, FakeFicsServer& server,
                            const QByteArray& target)
{
    const QByteArray me = session.handle();
    GameReferee& referee = server.referee();
    QList<const ServerGame*> watched;
    // Only games the user is observing can become primary.
    for (const ServerGame* game : referee.games()) {
        if (game->observers().contains(me))
            watched << game;
    }
    // This is checked before the usage line, so a bare "primary" with nothing observed says so
    // rather than showing usage.
    if (watched.isEmpty())
        return {Primary, {"You are not observing any games."}};
    if (target.isEmpty())
        return {Primary, {"Usage: primary [game number | player name]"}};
    bool isNumber = false;
    const int number = target.toInt(&isNumber);
    // A number picks a game by its number, and anything else picks the game that player is in.
    const ServerGame* game = isNumber ? referee.gameNumbered(number) : referee.gameOf(target);
    if (!game)
        return {Primary, {isNumber ? QByteArray("There is no such game.")
                                   : target + " is not playing a game."}};
    const QByteArray numbered = QByteArray::number(game->number());
    if (!watched.contains(game))
        return {Primary, {"You are not observing game " + numbered + '.'}};
    if (session.primaryGame() == game->number())
        return {Primary, {"Game " + numbered + " is already your primary game."}};
    session.primaryGame() = game->number();
    return {Primary, {"Game " + numbered + " is now your primary game."}};
}

Reply GameCommands::rematch(FakeFicsSession& session, FakeFicsServer& server)
{
    const QByteArray me = session.handle();
    // The previous game is replayed as a match command, so all of match's checks apply again: the
    // opponent must be logged in and free, and a rated game needs two registered players.
    const auto last = server.referee().lastGameOf(me);
    if (!last)
        return {Match, {"You have no previous opponent."}};
    // The same match again, against the same player, with the same colours.
    const bool white = same(last->white, me);
    // If alice was white against bob at 3 2 unrated, this sends "match bob 3 2 unrated white".
    return match(session, server,
                 {"match", white ? last->black : last->white, QByteArray::number(last->minutes),
                  QByteArray::number(last->increment), last->rated ? "rated" : "unrated",
                  white ? "white" : "black"});
}
