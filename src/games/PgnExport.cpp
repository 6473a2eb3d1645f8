/*
 * Writes a game's positions as PGN. The first record supplies the tags and, for a non-standard
 * start, a FEN; each later record contributes its move text. The functions append and replace both
 * write the output of gameText, and fen builds the text that isStandardStart compares.
 */
#include "games/PgnExport.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Once the pending move text grows past this length, it is ended as a line.
constexpr qsizetype LineLength = 73;
const QByteArray StandardStartFen =
    QByteArrayLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

// Tag values are server text: a quote or backslash would end the value early.
QByteArray tagLine(const char* name, const QByteArray& value)
{
    QByteArray escaped;
    // A quote or backslash gets a backslash before it, and bytes below 32 are dropped so a value
    // cannot break its tag line.
    for (const char c : value) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        if (uchar(c) >= 32)
            escaped += c;
    }
    return QByteArray("[") + name + " \"" + escaped + "\"]\n";
}

QByteArray placement(const Style12Record& record)
{
    // Rows are written in the order record.square gives them, with runs of empty squares as
    // digits. For example, a row holding only a pawn in column 4 becomes "4P3".
    QByteArray text;
    for (int row = 0; row < 8; ++row) {
        int empty = 0;
        for (int column = 0; column < 8; ++column) {
            const PieceCode code = record.square(row, column);
            if (code == PieceCode::Empty) {
                ++empty;
                continue;
            }
            if (empty > 0)
                text += QByteArray::number(empty);
            empty = 0;
            text += pieceLetter(code);
        }
        if (empty > 0)
            text += QByteArray::number(empty);
        if (row < 7)
            text += '/';
    }
    return text;
}

QByteArray castling(const Style12Record& record)
{
    QByteArray text;
    if (record.WCanCastleKS)
        text += 'K';
    if (record.WCanCastleQS)
        text += 'Q';
    if (record.BCanCastleKS)
        text += 'k';
    if (record.BCanCastleQS)
        text += 'q';
    // No castling rights at all is written as "-".
    return text.isEmpty() ? QByteArray("-") : text;
}

QByteArray enPassant(const Style12Record& record)
{
    // The file is 0–7 for a pawn's double step and any other value for none. For example, file 4
    // with White to move gives "e6".
    const qint32 file = record.LastDblPPush;
    if (file < 0 || file > 7)
        return "-";
    // The pawn moved by the side that is not to move; it passed over rank 3 or rank 6.
    return QByteArray(1, char('a' + file)) + (record.WhitesMove ? "6" : "3");
}

} // namespace

namespace PgnExport {

QByteArray fen(const Style12Record& record)
{
    // The halfmove count is always 0, and the move number is raised to at least 1.
    return placement(record) + ' ' + (record.WhitesMove ? 'w' : 'b') + ' ' + castling(record) +
           ' ' + enPassant(record) + " 0 " + QByteArray::number(qMax(1, qint32(record.MoveNumber)));
}

bool isStandardStart(const Style12Record& record)
{
    // The whole FEN is compared, so the standard placement with lost castling rights or another
    // move number still gets SetUp and FEN tags.
    return fen(record) == StandardStartFen;
}

QByteArray gameText(const QList<Style12Record>& records, const QByteArray& result,
                    const QDate& date)
{
    if (records.isEmpty())
        return {};
    const Style12Record& first = records.first();
    // The leading empty line separates this game from the one before it in an appended file.
    QByteArray out = "\n";
    out += tagLine("Event", "ICS Game");
    out += tagLine("Site", "ICS");
    out += tagLine("Date", date.toString(QStringLiteral("yyyy.MM.dd")).toLatin1());
    out += tagLine("White", first.WhiteName.value());
    out += tagLine("Black", first.BlackName.value());
    if (!result.isEmpty())
        out += tagLine("Result", result);
    if (!isStandardStart(first)) {
        out += tagLine("SetUp", "1");
        out += tagLine("FEN", fen(first));
    }
    out += '\n';

    QByteArray text;
    bool firstMove = true;
    // Record 0 is only the starting position; each later record carries the move that led to it.
    for (qsizetype i = 1; i < records.size(); ++i) {
        const Style12Record& record = records.at(i);
        // Black to move means White has just moved, which opens a numbered move. A Black move is
        // numbered only when it is the first in the list: for example, a second record with White
        // to move at move 13 gives "12... ".
        if (!record.WhitesMove)
            text += QByteArray::number(qint32(record.MoveNumber)) + ". ";
        else if (firstMove)
            text += QByteArray::number(qint32(record.MoveNumber) - 1) + "... ";
        text += record.PrettyMove.value() + ' ';
        firstMove = false;
        // The line is broken after the move that takes it past LineLength, so a line can run a
        // little longer than 73 characters.
        if (text.size() > LineLength) {
            out += text + '\n';
            text.clear();
        }
    }
    out += text + ' ' + (result.isEmpty() ? QByteArray("*") : result) + '\n';
    return out;
}

bool append(const QString& path, const QList<Style12Record>& records, const QByteArray& result,
            const QDate& date, QString* error)
{
    if (records.isEmpty())
        return true;
    QFile file(path);
    const QByteArray text = gameText(records, result, date);
    // Append mode creates the file if it is missing. A short write or a failed flush is reported
    // with the file's error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size() ||
        !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool replace(const QString& path, const QList<Style12Record>& records, const QByteArray& result,
             const QDate& date, QString* error)
{
    if (records.isEmpty())
        return true;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves the old games in place.
    QSaveFile file(path);
    const QByteArray text = gameText(records, result, date);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace PgnExport
