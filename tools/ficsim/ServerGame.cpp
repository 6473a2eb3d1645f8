/*
 * Holds one game's moves, clocks and examine cursor, and writes them in the server's text formats.
 * play and takeBack keep m_clockAfterPly the same length as the ply list, so a takeback can
 * restore both clocks as they stood after the last remaining ply; both also move the shown ply to
 * the end. style12 and style1 draw the position at m_shownPly, while startBoard always draws ply
 * 0. Clocks appear only for played games and are read from the GameClock at the given now;
 * examined games show zero.
 */
#include "ficsim/ServerGame.h"

namespace {

QByteArray text(qint64 value)
{
    return QByteArray::number(value);
}

// "(0:03)", "(1:05:09)" as the server writes the time a move took.
QByteArray moveTime(qint64 ms)
{
    // Negative times count as zero and the part below a second is dropped, so 65999 ms gives
    // (1:05) and 3725000 ms gives (1:02:05); minutes are padded to two digits only when hours are
    // shown.
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    const QByteArray secondsText = QByteArray::number(seconds % 60).rightJustified(2, '0');
    if (seconds >= 3600) {
        return '(' + text(seconds / 3600) + ':' +
               QByteArray::number(seconds / 60 % 60).rightJustified(2, '0') + ':' +
               secondsText + ')';
    }
    return '(' + text(seconds / 60) + ':' + secondsText + ')';
}

// "(0:03.125)": the time a move took with milliseconds.
QByteArray moveTimeMs(qint64 ms)
{
    const qint64 taken = qMax<qint64>(0, ms);
    // Takes the seconds form without its closing parenthesis and adds the padded millisecond
    // remainder, so 3125 ms gives (0:03.125).
    return moveTime(taken).chopped(1) + '.' + QByteArray::number(taken % 1000).rightJustified(3, '0') +
           ')';
}

// "5:00": a clock of the plain board.
QByteArray clockText(qint64 ms)
{
    // Minutes are never carried into hours: 3725000 ms prints as 62:05.
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return text(seconds / 60) + ':' + QByteArray::number(seconds % 60).rightJustified(2, '0');
}

// The board sent as a game starts must show the full time even when a millisecond has
// passed since its clock started: clocks are shown to the nearest second.
qint64 wholeSeconds(qint64 ms)
{
    // Rounds half away from zero: 299999 ms gives 300, 1499 gives 1 and -1500 gives -2.
    return ms >= 0 ? (ms + 500) / 1000 : -((-ms + 500) / 1000);
}

} // namespace

// Only this public constructor starts the clock, so games made by examined() never have it
// started.
ServerGame::ServerGame(int number, const Setup& setup, qint64 now)
    : ServerGame(number, Kind::Played, setup, now)
{
    m_clock.start(now);
}

// Base time and increment are turned into milliseconds after widening to qint64, which keeps a
// large minute count from overflowing int. The start time comes from the wall clock, not from the
// injected now.
ServerGame::ServerGame(int number, Kind kind, const Setup& setup, qint64 now)
    : m_number(number), m_kind(kind), m_setup(setup),
      m_started(QDateTime::currentDateTimeUtc()),
      m_clock(qint64(setup.minutes) * 60000, qint64(setup.increment) * 1000)
{
    Q_UNUSED(now);
}

// The examiner is both white and black, so isPlayer and isWhite match the examiner, and opponentOf
// returns the examiner too.
ServerGame ServerGame::examined(int number, const QByteArray& examiner)
{
    Setup setup;
    setup.white = examiner;
    setup.black = examiner;
    setup.minutes = 0;
    return ServerGame(number, Kind::Examined, setup, 0);
}

QByteArray ServerGame::speed() const
{
    if (m_setup.bughouse)
        return "wild";
    // Estimates a 40-move game: 3 minutes with a 2-second increment gives 180+80=260 seconds,
    // which is blitz. Under 180 is lightning and 900 or more is standard.
    const int expected = m_setup.minutes * 60 + m_setup.increment * 40;
    return expected < 180 ? "lightning" : expected < 900 ? "blitz" : "standard";
}

QByteArray ServerGame::description() const
{
    return (m_setup.rated ? "rated " : "unrated ") + speed();
}

QByteArray ServerGame::title() const
{
    return "Game " + text(m_number) + " (" + white() + " vs. " + black() + ')';
}

bool ServerGame::isPlayer(const QByteArray& handle) const
{
    return white().compare(handle, Qt::CaseInsensitive) == 0 ||
           black().compare(handle, Qt::CaseInsensitive) == 0;
}

bool ServerGame::isWhite(const QByteArray& handle) const
{
    return white().compare(handle, Qt::CaseInsensitive) == 0;
}

QByteArray ServerGame::opponentOf(const QByteArray& handle) const
{
    return isWhite(handle) ? black() : white();
}

void ServerGame::setOffer(Offer offer, const QByteArray& from, int count)
{
    m_offer = offer;
    m_offerFrom = offer == Offer::None ? QByteArray() : from;
    m_offerCount = count;
}

const ChessGame::Ply& ServerGame::play(const ChessMove& move, qint64 now)
{
    // Only a played game presses its clock. The time taken is stored with the ply so that boards
    // can show how long the move took.
    const qint64 taken = m_kind == Kind::Played ? m_clock.press(now) : 0;
    // Truncating first drops entries left over from plies that were taken back, so entry i always
    // holds white's and black's time after ply i+1.
    m_clockAfterPly.resize(m_chess.plies().size());
    m_clockAfterPly.append({m_clock.remaining(true, now), m_clock.remaining(false, now)});
    const ChessGame::Ply& ply = m_chess.play(move, taken);
    // Playing a move moves the examine cursor to the newest ply.
    m_shownPly = int(m_chess.plies().size());
    return ply;
}

int ServerGame::takeBack(int count, qint64 now)
{
    const int taken = m_chess.takeBack(count);
    const int left = int(m_chess.plies().size());
    m_clockAfterPly.resize(left);
    m_shownPly = left;
    if (m_kind == Kind::Played) {
        const qint64 initial = qint64(m_setup.minutes) * 60000;
        // With no plies left, both clocks go back to the full base time. Otherwise they take the
        // stored times after the last remaining ply, with the clock running for the side now to
        // move.
        const auto clocks = left ? m_clockAfterPly.last() : qMakePair(initial, initial);
        m_clock.reset(clocks.first, clocks.second, m_chess.position().whiteToMove(), now);
    }
    return taken;
}

const ChessPosition& ServerGame::shownPosition() const
{
    // Ply 0 or below is the start position; ply n is the position after the n-th move.
    if (m_shownPly <= 0)
        return m_chess.start();
    return m_chess.plies().at(m_shownPly - 1).after;
}

QByteArray ServerGame::style12(int relation, bool flip, qint64 now, bool milliseconds) const
{
    return style12At(m_shownPly, relation, flip, now, milliseconds);
}

QByteArray ServerGame::startBoard(qint64 now) const
{
    // -3: a position sent on its own, not a move of a game.
    return style12At(0, -3, false, now, false);
}

QByteArray ServerGame::style12At(int ply, int relation, bool flip, qint64 now,
                                 bool milliseconds) const
{
    // ply chooses the position only. The clocks shown are always the live ones at now, not the
    // times stored for that ply.
    const ChessPosition& position = ply > 0 ? m_chess.plies().at(ply - 1).after : m_chess.start();
    const int castling = position.castling();
    // Each castling right becomes a "1 " or "0 " field, trailing space included.
    const auto flag = [castling](int right) { return (castling & right) ? "1 " : "0 "; };
    const ChessGame::Ply* last = ply > 0 ? &m_chess.plies().at(ply - 1) : nullptr;
    const bool clocks = m_kind == Kind::Played;
    const qint64 whiteMs = clocks ? m_clock.remaining(true, now) : 0;
    const qint64 blackMs = clocks ? m_clock.remaining(false, now) : 0;
    // The field order follows the style 12 format: ranks, side to move, double-push file, four
    // castling flags, halfmove clock, game number, names, relation, minutes and increment, both
    // strengths, both clocks, move number, verbose move, its time, SAN and flip. Before any move
    // the move fields read none and the time reads (0:00), or (0:00.000) with milliseconds.
    QByteArray line = "<12> " + position.style12Ranks() + ' ' +
                      (position.whiteToMove() ? "W " : "B ") +
                      text(position.doublePushFile()) + ' ' +
                      flag(ChessPosition::WhiteShort) + flag(ChessPosition::WhiteLong) +
                      flag(ChessPosition::BlackShort) + flag(ChessPosition::BlackLong) +
                      text(position.halfmoveClock()) + ' ' + text(m_number) + ' ' + white() +
                      ' ' + black() + ' ' + text(relation) + ' ' + text(m_setup.minutes) +
                      ' ' + text(m_setup.increment) + ' ' + text(position.strength(true)) +
                      ' ' + text(position.strength(false)) + ' ' +
                      text(milliseconds ? whiteMs : wholeSeconds(whiteMs)) + ' ' +
                      text(milliseconds ? blackMs : wholeSeconds(blackMs)) + ' ' +
                      text(position.fullmoveNumber()) + ' ' + (last ? last->verbose : "none") +
                      ' ' + (milliseconds ? moveTimeMs : moveTime)(last ? last->thinkMs : 0) +
                      ' ' + (last ? last->san : "none") +
                      ' ' + (flip ? '1' : '0');
    return line;
}

QByteArray ServerGame::style1(bool flip, qint64 now) const
{
    const ChessPosition& position = shownPosition();
    // Eight space-separated rank strings; index 0 is rank 8, as the row loop below uses them.
    const QList<QByteArray> ranks = position.style12Ranks().split(' ');
    const bool clocks = m_kind == Kind::Played;
    const ChessGame::Ply* last = m_shownPly > 0 ? &m_chess.plies().at(m_shownPly - 1) : nullptr;
    const QByteArray toMove = position.whiteToMove() ? "White" : "Black";
    // The notes beside the ranks, from the top row down.
    const QList<QByteArray> notes{
        "Move # : " + text(position.fullmoveNumber()) + " (" + toMove + ')',
        last ? (position.whiteToMove() ? "Black" : "White") + QByteArray(" Moves : '") +
                   last->san.leftJustified(7) + ' ' + moveTime(last->thinkMs) + '\''
             : QByteArray(),
        {},
        "Black Clock : " + clockText(clocks ? m_clock.remaining(false, now) : 0),
        "White Clock : " + clockText(clocks ? m_clock.remaining(true, now) : 0),
        "Black Strength : " + text(position.strength(false)),
        "White Strength : " + text(position.strength(true)),
        {}};
    const QByteArray top = "\t---------------------------------";
    QByteArray board = "Game " + text(m_number) + " (" + white() + " vs. " + black() + ")\n\n" +
                       top + '\n';
    for (int row = 0; row < 8; ++row) {
        const int rank = flip ? 7 - row : row; // index into ranks: 0 is rank 8
        QByteArray line = "     " + text(8 - rank) + "  |";
        for (int column = 0; column < 8; ++column) {
            // Flipping reverses both rows and columns, which puts black at the bottom and file h
            // on the left.
            const char piece = ranks.value(rank).at(flip ? 7 - column : column);
            // '-' is an empty square. Lower-case letters are black pieces, drawn in upper case
            // with a star; white pieces are drawn as they are.
            if (piece == '-')
                line += "   |";
            else if (piece >= 'a' && piece <= 'z')
                line += QByteArray(" *") + char(piece - 'a' + 'A') + '|';
            else
                line += QByteArray(" ") + piece + " |";
        }
        if (!notes[row].isEmpty())
            line += "     " + notes[row];
        // Inner rows get a divider, and the last row is closed with the same border as the top.
        board += line + '\n' + (row < 7 ? "\t|---+---+---+---+---+---+---+---|" : top) + '\n';
    }
    return board + (flip ? "\t  h   g   f   e   d   c   b   a" : "\t  a   b   c   d   e   f   g   h");
}

QByteArray ServerGame::holdingsLine() const
{
    // Uses the current position, not the shown ply.
    const ChessPosition& position = m_chess.position();
    return "<b1> game " + text(m_number) + " white [" + position.holdings(true) + "] black [" +
           position.holdings(false) + ']';
}

QByteArray ServerGame::gameInfoLine() const
{
    // The pair is the base in seconds and the increment, written for both it= and i=. Here
    // bughouse games are typed as bughouse, while speed() calls them wild.
    const QByteArray seconds = text(m_setup.minutes * 60) + ',' + text(m_setup.increment);
    return "<G1> " + text(m_number) + " p=0 t=" + (m_setup.bughouse ? "bughouse" : speed()) +
           " r=" + (m_setup.rated ? '1' : '0') + " u=0,0 it=" + seconds + " i=" + seconds +
           " pt=0 rt=0,0 ts=0,0 m=0 n=0";
}
