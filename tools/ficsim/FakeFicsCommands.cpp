/*
 * Runs one command line typed by a logged-in user and returns the block code and the text lines
 * the server would answer with. run tries a scripted cue first, then alias expansion, then a chess
 * move, and then resolves the command word through CommandLine. It hands the resolved word to
 * GameCommands, to the handlers here and to ChatCommands, in that order, so an earlier handler
 * wins a word that both know. Handlers read and write the session's variables and the server's
 * seek list, and seek pushes its ads straight to other sessions. The returned Reply is only for
 * the typing user, and its quit flag asks the caller to close the connection.
 */
#include "ficsim/FakeFicsCommands.h"

#include "ficsim/ChatCommands.h"
#include "ficsim/CommandLine.h"
#include "ficsim/FakeFicsServer.h"
#include "ficsim/FakeFicsSession.h"
#include "ficsim/GameCommands.h"
#include "ficsim/GameReferee.h"
#include "ficsim/PlayerLists.h"
#include "ficsim/ServerVariables.h"

namespace {

// Command codes the server puts into block replies.
enum Code
{
    Alias = 9,
    Assess = 15,
    Finger = 37,
    Games = 43,
    History = 51,
    Iset = 56,
    Journal = 60,
    Play = 88,
    Quit = 97,
    Resign = 103,
    Set = 109,
    Stored = 127,
    Unalias = 136,
    Seek = 155,
    Sought = 157,
    Variables = 143,
    Who = 146,
};

// Picks the off text only for the exact value "0"; any other value, including an empty one, gets
// the on text.
QByteArray onOff(const QByteArray& value, const char* on, const char* off)
{
    return value == "0" ? QByteArray(off) : QByteArray(on);
}

// Upper-cases only the first byte, so "width" becomes "Width"; an empty word stays empty.
QByteArray capitalised(const QByteArray& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

// Returns the confirmation for set NAME VALUE; names without their own wording fall through to
// "NAME set to VALUE.". The seek answer holds a newline, which set splits into two lines.
QByteArray setAnswer(const QByteArray& name, const QByteArray& value)
{
    if (name == "style")
        return "Style " + value + " set.";
    if (name == "highlight")
        return value == "0" ? QByteArray("Highlight is off.") : "Highlight is " + value + ".";
    if (name == "autoflag")
        return onOff(value, "Auto-flagging enabled.", "Auto-flagging disabled.");
    if (name == "interface")
        return "Interface set to " + value + ".";
    if (name == "seek")
        return "seek set to " + value + ".\n" +
               onOff(value, "You will now receive seek ads.",
                     "You are no longer receiving seek ads.");
    if (name == "open")
        return onOff(value, "You are now open to receive match requests.",
                     "You are no longer open to receive match requests.");
    if (name == "shout")
        return onOff(value, "You will now hear shouts.", "You will not hear shouts.");
    if (name == "gin")
        return onOff(value, "You will now hear game results.", "You will not hear game results.");
    if (name == "cshout")
        return onOff(value, "You will now hear cshouts.", "You will not hear cshouts.");
    if (name == "width" || name == "height")
        return capitalised(name) + " set to " + value + '.';
    if (name == "bell")
        return onOff(value, "Bell on.", "Bell off.");
    // chanoff reads the other way round: "0" means channel tells are heard.
    if (name == "chanoff")
        return onOff(value, "You will not hear channel tells.", "You will now hear channel tells.");
    return name + " set to " + value + ".";
}

// Defaults are matched without regard to case but Hidden only by exact contents, so callers pass a
// lower-case name, as set does.
bool knownVariable(const QByteArray& name)
{
    for (const auto& known : ServerVariables::Defaults) {
        if (known.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return ServerVariables::Hidden.contains(name);
}

// "----" for a registered player without a rating, "++++" for a guest.
QByteArray rating(FakeFicsServer& server, const QByteArray& handle)
{
    return server.isRegistered(handle) ? "----" : "++++";
}

QByteArray ratingOf(FakeFicsServer& server, const FakeFicsServer::Seek& seek)
{
    return seek.rating ? QByteArray::number(seek.rating) : rating(server, seek.handle);
}

// Classifies by the expected duration minutes + 2 * increment / 3 in integer arithmetic: 2 0 gives
// 2, lightning; 2 12 gives 2 + 8 = 10, blitz; 15 0 gives 15, standard.
QByteArray speed(int minutes, int increment)
{
    const int expected = minutes + 2 * increment / 3;
    return expected < 3 ? "lightning" : expected < 15 ? "blitz" : "standard";
}

// Builds a "<12>" board line for the starting position with white to move, both material counts at
// 39 and both clocks at minutes * 60 seconds; game, names and relation are written as given.
QByteArray boardLine(int game, const QByteArray& white, const QByteArray& black, int relation,
                     int minutes, int increment)
{
    const QByteArray seconds = QByteArray::number(minutes * 60);
    return "<12> rnbqkbnr pppppppp -------- -------- -------- -------- PPPPPPPP RNBQKBNR W -1 "
           "1 1 1 1 0 " +
           QByteArray::number(game) + ' ' + white + ' ' + black + ' ' +
           QByteArray::number(relation) + ' ' + QByteArray::number(minutes) + ' ' +
           QByteArray::number(increment) + " 39 39 " + seconds + ' ' + seconds +
           " 1 none (0:00) none 0 0 0";
}

} // namespace

// Each pass drops one space-delimited word and trims what follows, so "set style 12" with words 2
// gives "12"; when the line runs out of spaces early, the result is empty.
QByteArray FakeFicsCommands::restAfter(const QByteArray& line, int words)
{
    QByteArray rest = line.trimmed();
    for (int i = 0; i < words; ++i) {
        const int space = rest.indexOf(' ');
        rest = space < 0 ? QByteArray() : rest.mid(space + 1).trimmed();
    }
    return rest;
}

FakeFicsCommands::Reply FakeFicsCommands::run(FakeFicsSession& session, FakeFicsServer& server,
                                              const QByteArray& typed)
{
    // A cue matches the whole typed line and pre-empts everything, including alias expansion and
    // move parsing; it is answered with code 0.
    if (const auto cue = server.cueFor(typed))
        return {0, *cue};
    // The recorded server knows neither "$" nor aliases.
    const bool captured = server.dialect() == FakeFicsServer::Dialect::CapturedServer;
    const QByteArray expanded = captured ? typed.trimmed() : session.commandLine().expand(typed);
    // As on the server, a move is tried before the command names.
    if (auto moved = server.referee().move(session.handle(), expanded))
        return {0, *moved};
    const CommandLine::Resolved resolved = CommandLine::resolve(expanded);
    switch (resolved.match) {
    // Empty gives a default Reply, code 0 with no lines, so only a prompt follows.
    case CommandLine::Match::Empty:
        return {};
    case CommandLine::Match::Ambiguous:
        return {Ambiguous, {"Ambiguous command. Matches: " + resolved.candidates.join(' ')}};
    case CommandLine::Match::Unknown:
        return unknown(server, resolved.word);
    case CommandLine::Match::Command:
        break;
    }
    // From here the word is a full command name, because resolve spells a unique beginning out in
    // full.
    const QByteArray& line = resolved.line;
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray word = words.first();
    const QByteArray argument = words.value(1);
    // The first argument, or the user's own handle when there is none, is the target of variables
    // and of the player lists.
    const QByteArray self = argument.isEmpty() ? session.handle() : argument;
    // quit is refused during a game; otherwise the Reply has no lines and quit set, and the
    // session prints its farewell and closes.
    if (word == "quit") {
        if (server.referee().isPlaying(session.handle()))
            return {Quit,
                    {"You can't quit while you are playing a game.",
                     "Type 'resign' to resign the game, or you can request an abort with 'abort'."}};
        return {Quit, {}, true};
    }
    // GameCommands gets the first chance at every word except quit, so it can take words also
    // handled below; an empty optional means it left the word alone.
    if (auto reply = GameCommands::run(session, server, words, line))
        return *reply;
    if (word == "set")
        return set(session, words, restAfter(line, 2));
    if (word == "style")
        return set(session, {"set", "style", argument}, argument);
    if (word == "iset")
        return iset(session, server, words);
    if (word == "alias")
        return {Alias, session.commandLine().alias(restAfter(line, 1))};
    // unalias needs a name; only the second word is passed and any further words are ignored.
    if (word == "unalias")
        return words.size() < 2 ? Reply{Unalias, {"Usage: unalias word"}}
                                : Reply{Unalias, session.commandLine().unalias(argument)};
    // ChatCommands sees only words that none of the handlers above has claimed.
    if (auto reply = ChatCommands::run(session, server, words, line))
        return *reply;
    if (word == "sought")
        return sought(server);
    if (word == "seek")
        return seek(session, server, words);
    if (word == "play")
        return play(session, server, words);
    if (word == "who")
        return who(server);
    if (word == "variables")
        return {Variables, PlayerLists::variables(server, self)};
    if (word == "finger" || word == "history" || word == "stored" || word == "journal" ||
        word == "assess")
        return playerList(server, word, self);
    // A resolved name that no handler claims gets the same answer as an unknown word.
    return unknown(server, word);
}

FakeFicsCommands::Reply FakeFicsCommands::set(FakeFicsSession& session,
                                              const QList<QByteArray>& words,
                                              const QByteArray& rest)
{
    if (words.size() < 2)
        return {Set, {"Usage: set variable [value]"}};
    const QByteArray name = words[1].toLower();
    if (!knownVariable(name))
        return {Set, {"No such variable name " + name + "."}};
    // A missing value means "0", so "set bell" turns the bell off.
    const QByteArray value = rest.isEmpty() ? QByteArray("0") : rest;
    // The boards this server can draw: the plain one and the one for interfaces.
    if (name == "style" && value != "1" && value != "12")
        return {Set, {"Bad value given for variable style."}};
    // The variable is stored under its lower-case name, matching the lower-cased defaults the
    // session starts with.
    session.m_variables.insert(name, value);
    return {Set, setAnswer(name, value).split('\n')};
}

FakeFicsCommands::Reply FakeFicsCommands::iset(FakeFicsSession& session, FakeFicsServer& server,
                                               const QList<QByteArray>& words)
{
    // iset needs exactly a name and a value; an extra word also gets the usage text.
    if (words.size() != 3)
        return {Iset, {"Usage: iset word word", "See 'help iset' for a complete description."}};
    // The captured dialect only echoes the arguments and stores nothing, not even block mode.
    if (server.dialect() == FakeFicsServer::Dialect::CapturedServer)
        return {Iset, {"com_iset: " + words[1] + ' ' + words[2]}};
    const QByteArray name = words[1].toLower();
    const QByteArray value = words[2];
    // Once lock is "1", no iset changes anything, including "iset lock 0" itself.
    if (session.variable("lock") == "1")
        return {Iset, {"Cannot alter: Interface setting locked."}};
    session.m_variables.insert(name, value);
    // block also switches the session's block mode, with any value but "0" turning it on. Turning
    // it off while block mode is on never reaches here, because handleCommandLine intercepts "iset
    // block 0" first.
    if (name == "block") {
        session.m_blockMode = value != "0";
        return {Iset,
                {session.m_blockMode ? QByteArray("block set.") : QByteArray("block unset.")}};
    }
    return {Iset, {name + (value == "0" ? " unset." : " set.")}};
}

FakeFicsCommands::Reply FakeFicsCommands::sought(FakeFicsServer& server)
{
    // The aggregate initialiser sets only the code; the lines are appended below.
    Reply reply{Sought};
    for (const FakeFicsServer::Seek& seek : server.seeks()) {
        // Writes one fixed-width row per seek: the index right-justified to 3, the rating or the
        // registration mark, the listed name padded to 17, time and increment in 3 columns each,
        // the rated flag padded to 7, the type padded to 16, and then a fixed range.
        reply.lines << QByteArray::number(seek.index).rightJustified(3) + ' ' +
                           ratingOf(server, seek) + ' ' +
                           server.listedName(seek.handle).leftJustified(17) + ' ' +
                           QByteArray::number(seek.minutes).rightJustified(3) + ' ' +
                           QByteArray::number(seek.increment).rightJustified(3) + ' ' +
                           (seek.rated ? "rated  " : "unrated") + ' ' +
                           seek.type.leftJustified(16) + " 0-9999";
    }
    // The count line is added even with no seeks, as "0 ads displayed.".
    reply.lines << QByteArray::number(server.seeks().size()) + " ads displayed.";
    return reply;
}

FakeFicsCommands::Reply FakeFicsCommands::seek(FakeFicsSession& session, FakeFicsServer& server,
                                               const QList<QByteArray>& words)
{
    bool timeOk = false;
    bool incrementOk = false;
    const int minutes = words.value(1).toInt(&timeOk);
    const int increment = words.value(2).toInt(&incrementOk);
    // Both time and increment must be integers, so "seek" alone or "seek 5" gets the usage text;
    // this also guarantees that words[1] and words[2] exist below.
    if (!timeOk || !incrementOk)
        return {Seek, {"Usage: seek [time inc] [rated|unrated] [white|black] [crazyhouse] ..."}};
    // The fourth word may be "rated" or "r" in any case; anything else, or nothing, means unrated.
    const bool rated = words.value(3).toLower() == "rated" || words.value(3).toLower() == "r";
    if (rated && !server.isRegistered(session.handle()))
        return {Seek, {OnlyRegisteredRated}};
    const QByteArray type = speed(minutes, increment);
    // The seek is stored with rating 0, so sought and the ad show the registration mark instead of
    // a number; the server assigns the index.
    const int index = server.addSeek({0, session.handle(), 0, minutes, increment, rated, type});
    int seen = 0;
    // Every other logged-in session whose seek variable is not "0" gets the ad, and seen counts
    // them for the reply; the seeker's own session is left out.
    for (FakeFicsSession* other : server.sessions()) {
        if (other != &session && other->stage() == FakeFicsSession::Stage::LoggedIn &&
            other->variable("seek") != "0") {
            // Repeats the time and increment as typed: if "seek 5 0" by alice is the first seek,
            // the ad reads "alice (----) seeking 5 0 unrated blitz ("play 1" to respond)".
            other->deliver({server.listedName(session.handle()) + " (" +
                            rating(server, session.handle()) + ") seeking " + words[1] + ' ' +
                            words[2] +
                            (rated ? " rated " : " unrated ") + type + " (\"play " +
                            QByteArray::number(index) + "\" to respond)"});
            ++seen;
        }
    }
    return {Seek,
            {"Your seek has been posted with index " + QByteArray::number(index) + ".",
             '(' + QByteArray::number(seen) + " player(s) saw the seek.)"}};
}

FakeFicsCommands::Reply FakeFicsCommands::play(FakeFicsSession& session, FakeFicsServer& server,
                                               const QList<QByteArray>& words)
{
    // A non-numeric index reads as 0, which matches no seek because addSeek numbers from 1.
    const int index = words.value(1).toInt();
    // These checks run before takeSeek, so a refused response leaves the seek listed.
    for (const FakeFicsServer::Seek& offered : server.seeks()) {
        if (offered.index == index &&
            offered.handle.compare(session.handle(), Qt::CaseInsensitive) == 0)
            return {Play, {"You cannot respond to your own seek ads"}};
    }
    if (server.referee().isPlaying(session.handle()))
        return {Play, {"You are already playing a game."}};
    for (const FakeFicsServer::Seek& offered : server.seeks()) {
        if (offered.index == index && offered.rated && !server.isRegistered(session.handle()))
            return {Play, {OnlyRegisteredRated}};
    }
    // From here the seek is removed even when it turns out unusable, so a seeker who has logged
    // off or started another game loses the seek.
    const auto seek = server.takeSeek(index);
    if (!seek || !server.sessionOf(seek->handle) || server.referee().isPlaying(seek->handle))
        return {Play, {"That seek is not available."}};
    return {Play, GameCommands::startMatch(server, session.handle(), seek->handle, seek->minutes,
                                           seek->increment, seek->rated, "white", {}, {})};
}

FakeFicsCommands::Reply FakeFicsCommands::who(FakeFicsServer& server)
{
    // Every logged-in player goes into one row string as a rating mark, then "^" or a space, then
    // the listed name padded to 12; both counts in the footer are the same number.
    Reply reply{Who};
    int count = 0;
    QByteArray row;
    for (FakeFicsSession* other : server.sessions()) {
        if (other->stage() != FakeFicsSession::Stage::LoggedIn)
            continue;
        // Rating, then "^" for a player in a game, then the handle, as the server lines them up.
        const QByteArray handle = other->handle();
        row += rating(server, handle) + (server.referee().isPlaying(handle) ? '^' : ' ') +
               server.listedName(handle).leftJustified(12);
        ++count;
    }
    reply.lines << row << ""
                << ' ' + QByteArray::number(count) + " players displayed (of " +
                       QByteArray::number(count) + "). (*) indicates system administrator.";
    return reply;
}

FakeFicsCommands::Reply FakeFicsCommands::playerList(FakeFicsServer& server,
                                                     const QByteArray& command,
                                                     const QByteArray& handle)
{
    if (command == "finger")
        return {Finger, PlayerLists::finger(server, handle)};
    if (command == "history")
        return {History, PlayerLists::history(server, handle)};
    if (command == "stored")
        return {Stored, PlayerLists::stored(server, handle)};
    if (command == "journal")
        return {Journal, PlayerLists::journal(server, handle)};
    // assess is the only command left that is routed here, and it always answers as if no game
    // were running.
    return {Assess, {"You are not playing a game."}};
}

// CommandNotFound is 512, so in block mode the session sends the code with no text and the word
// itself is not shown.
FakeFicsCommands::Reply FakeFicsCommands::unknown(FakeFicsServer& server, const QByteArray& word)
{
    if (server.dialect() == FakeFicsServer::Dialect::CapturedServer)
        return {CommandNotFound, {word + ": Command has failed."}};
    return {CommandNotFound, {word + ": Command not found."}};
}
