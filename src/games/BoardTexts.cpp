/*
 * Derives the texts a board window shows from one server position: the caption, the last-move
 * line, a move-list entry and the count of captured pieces. Each function reads only the record it
 * is given (and, for the caption, the game information), so they can be called in any order and
 * hold no state.
 */
#include "games/BoardTexts.h"

#include "games/GameInfo.h"
#include "games/Style12Record.h"

namespace {

// Server text is read as Latin-1, so every byte becomes exactly one character and no byte sequence
// can be rejected as malformed.
QString latin1(const QByteArray& text)
{
    return QString::fromLatin1(text);
}

} // namespace

namespace BoardTexts {

QString caption(const Style12Record& record, const GameInfo& info)
{
    return QString::number(record.GameNumber.value()) + QStringLiteral(": ") +
           latin1(record.WhiteName.value()) + u'(' + latin1(info.whiteRating) +
           QStringLiteral(") vs ") + latin1(record.BlackName.value()) + u'(' +
           latin1(info.blackRating) + QStringLiteral(") ") + latin1(info.typeText) +
           (info.rated ? QStringLiteral(" Rated ") : QStringLiteral(" Unrated ")) +
           latin1(info.firstInitialTime) + u'/' + latin1(info.secondInitialTime);
}

// MoveNumber is the move about to be played, so with White to move the last move was Black's in
// the move before. For example, move 13 with White to move and "Nf6" gives "12. ... Nf6", and move
// 12 with Black to move and "Nf3" gives "12. Nf3 ...".
QString lastMove(const Style12Record& record)
{
    const QString pretty = latin1(record.PrettyMove.value());
    const int move = record.MoveNumber.value();
    if (pretty.isEmpty() || move < 1)
        return {};
    if (record.WhitesMove) {
        // A move text with White to move at move 1 has no earlier move number to show, so only "1.
        // ..." is returned.
        if (move - 1 < 1)
            return QStringLiteral("1. ...");
        return QString::number(move - 1) + QStringLiteral(". ... ") + pretty;
    }
    return QString::number(move) + QStringLiteral(". ") + pretty + QStringLiteral(" ...");
}

QString moveListEntry(const Style12Record& record)
{
    const int move = record.MoveNumber.value();
    const QString pretty = latin1(record.PrettyMove.value());
    if (record.WhitesMove) {
        // White to move at move 1 is the starting position, which heads the list instead of naming
        // a move.
        if (move == 1)
            return QStringLiteral("Moves");
        return QString::number(move - 1) + QStringLiteral("b. ") + pretty;
    }
    return QString::number(move) + QStringLiteral("w. ") + pretty;
}

std::array<int, 6> lostPieces(const Style12Record& record, bool white)
{
    // Starting counts indexed by piece kind: 8 pawns, 2 knights, 2 bishops, 2 rooks, 1 queen, 1
    // king.
    static constexpr std::array<int, 6> Start{8, 2, 2, 2, 1, 1};
    std::array<int, 6> onBoard{};
    for (PieceCode code : record.Squares) {
        if (code != PieceCode::Empty && isWhitePiece(code) == white)
            ++onBoard[int(pieceKindOf(code))];
    }
    std::array<int, 6> lost{};
    for (int kind = 0; kind < 6; ++kind)
        lost[kind] = std::max(0, Start[kind] - onBoard[kind]);
    return lost;
}

} // namespace BoardTexts
