/*
 * Splits a game result line into player names, reason and score, and tells whether it opens a game
 * or concerns other players than a board's.
 */
#include "games/GameEndLine.h"

#include "games/Style12Record.h"

bool GameEndLine::announcesStart() const
{
    const QByteArray words = reason.trimmed();
    return words.startsWith("Creating ") || words.startsWith("Continuing ");
}

namespace {

const QByteArray Versus = " vs. ";

// Only the first HandleLength bytes are compared, because a board record keeps handles cut to that
// length.
bool sameHandle(const QByteArray& whole, const QByteArray& kept)
{
    return whole.left(Style12Record::HandleLength) == kept;
}

} // namespace

bool GameEndLine::namesOtherPlayers(const QByteArray& white, const QByteArray& black) const
{
    const qsizetype versus = names.indexOf(Versus);
    // A line without its brackets or " vs. " cannot be judged, so it is taken to concern this
    // board's game.
    if (!complete || versus < 0)
        return false;
    return !sameHandle(names.left(versus), white) ||
           !sameHandle(names.mid(versus + Versus.size()), black);
}

GameEndLine GameEndLine::parse(const QByteArray& line)
{
    GameEndLine end;
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.indexOf(')');
    // The closing brace is looked for only after the parenthesis.
    const qsizetype brace = close < 0 ? -1 : line.indexOf('}', close);
    if (open >= 0 && close > open) {
        end.names = line.mid(open + 1, close - open - 1);
        end.complete = brace > close;
        // For "{Game 12 (alice vs. bob) alice resigns} 0-1" the names are "alice vs. bob" and the
        // reason is " alice resigns". Without a brace, the reason runs to the end of the line.
        end.reason = line.mid(close + 1, (brace > close ? brace : line.size()) - close - 1);
    } else {
        // Without the names the reason is whatever the braces hold.
        const qsizetype first = line.indexOf('}');
        end.reason = line.left(first < 0 ? line.size() : first);
    }
    // The score is searched for only after the brace, so words inside the reason cannot be taken
    // for a result; a line without a brace is searched whole.
    const QByteArray tail = brace >= 0 ? line.mid(brace + 1) : line;
    if (tail.contains("0-1"))
        end.result = "0-1";
    else if (tail.contains("1-0"))
        end.result = "1-0";
    else if (tail.contains("1/2-1/2"))
        end.result = "1/2-1/2";
    return end;
}
