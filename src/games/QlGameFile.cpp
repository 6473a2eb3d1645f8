/*
 * Saves a board's positions as Style12Record structures back to back, and loads them again.
 * Loading checks the file's size, cuts the bytes into whole records, repairs each one, and rejects
 * a file where more than half the records are no position. repair is also usable on its own for
 * any record read from outside.
 */
#include "games/QlGameFile.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace {

// The packed field types give the record a fixed, padding-free layout, so its size is the size of
// one record on disk.
constexpr qint64 RecordSize = qint64(sizeof(Style12Record));
constexpr qint32 ObservingExamined = -2;

template <int Capacity>
bool normalise(ShortText<Capacity>& text)
{
    // Style 12 fields hold no spaces or control characters: a damaged file's (the padding
    // behind a length beyond its field among them) are taken out, so that they reach
    // neither the screen nor an exported PGN file.
    const QByteArray value = text.value();
    QByteArray kept;
    for (const char c : value) {
        if (quint8(c) > 0x20 && quint8(c) != 0x7F)
            kept += c;
    }
    // False only when the length byte fits and no byte was removed.
    if (text.lengthFits() && kept.size() == value.size())
        return false;
    text.setValue(kept);
    return true;
}

bool normaliseFlag(quint8& flag)
{
    // Flags are 0 or 1; any other byte is read as set and stored as 1.
    if (flag <= 1)
        return false;
    flag = 1;
    return true;
}

// No game ever reaches a position without a piece; a file of zeros holds nothing else.
bool isEmptyBoard(const Style12Record& record)
{
    for (const PieceCode square : record.Squares) {
        if (square != PieceCode::Empty)
            return false;
    }
    return true;
}

} // namespace

namespace QlGameFile {

bool save(const QList<Style12Record>& records, const QString& path, QString* error)
{
    if (records.isEmpty())
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Each record is taken by value, so the relation written to the file does not touch the
    // caller's list.
    for (Style12Record record : records) {
        // Every saved record gets the same relation, whatever the game was when it was played.
        record.Relation = ObservingExamined;
        file.write(reinterpret_cast<const char*>(&record), RecordSize);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

Loaded load(const QString& path)
{
    Loaded loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = file.errorString();
        return loaded;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > MaxFileSize) {
        loaded.error = QStringLiteral("The file is larger than any game (%1 bytes).")
                           .arg(file.size());
        return loaded;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loaded.error = file.errorString();
        return loaded;
    }
    // Only whole records are read. A file of 2.5 records gives 2 records, and half a record counts
    // as ignoredBytes.
    const qint64 whole = bytes.size() / RecordSize;
    if (whole == 0) {
        loaded.error = QStringLiteral("The file holds no game: it is shorter than one "
                                      "position (%1 bytes).")
                           .arg(bytes.size());
        return loaded;
    }
    loaded.ignoredBytes = bytes.size() - whole * RecordSize;
    loaded.records.reserve(whole);
    qint64 noPosition = 0;
    for (qint64 i = 0; i < whole; ++i) {
        Style12Record record;
        // Copying into a local record keeps each field's bytes exactly as stored.
        std::memcpy(&record, bytes.constData() + i * RecordSize, RecordSize);
        const bool repaired = repair(record);
        if (repaired)
            ++loaded.repairedRecords;
        // A repaired record counts as no position, just like an all-empty board.
        if (repaired || isEmptyBoard(record))
            ++noPosition;
        loaded.records.append(record);
    }
    // With 10 records, 6 without a position reject the file, while 5 still load.
    if (noPosition * 2 > whole) {
        loaded.records.clear();
        loaded.error = QStringLiteral("The file is not a game: %1 of its %2 records are no "
                                      "position.")
                           .arg(noPosition)
                           .arg(whole);
    }
    return loaded;
}

bool repair(Style12Record& record)
{
    bool changed = false;
    for (PieceCode& square : record.Squares) {
        // Piece codes above BlackKing cannot be shown, so they become empty squares.
        if (quint8(square) > quint8(PieceCode::BlackKing)) {
            square = PieceCode::Empty;
            changed = true;
        }
    }
    for (quint8* flag : {&record.WCanCastleQS, &record.WCanCastleKS, &record.BCanCastleQS,
                         &record.BCanCastleKS, &record.WhitesMove, &record.Flip,
                         &record.LiveGame})
        changed |= normaliseFlag(*flag);
    changed |= normalise(record.WhiteName);
    changed |= normalise(record.BlackName);
    changed |= normalise(record.VerboseMove);
    changed |= normalise(record.MoveTime);
    changed |= normalise(record.PrettyMove);
    const qint32 move = record.MoveNumber;
    // An out-of-range move number is clamped: −5 becomes 0, and anything above MaxMoveNumber
    // becomes MaxMoveNumber.
    if (move < 0 || move > Style12Record::MaxMoveNumber) {
        record.MoveNumber = qBound(0, move, Style12Record::MaxMoveNumber);
        changed = true;
    }
    // Anything outside −1 to 7 becomes −1, the value that fen writes as "-" for no en passant.
    if (record.LastDblPPush < -1 || record.LastDblPPush > 7) {
        record.LastDblPPush = -1;
        changed = true;
    }
    return changed;
}

} // namespace QlGameFile
