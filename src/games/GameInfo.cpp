/*
 * Reads a game-information line by word position into a GameInfo, leaving the fields of missing or
 * malformed words at their defaults.
 */
#include "games/GameInfo.h"

#include "session/ServerText.h"

#include <QList>

namespace {

QByteArray valueOf(const QByteArray& word)
{
    const qsizetype equals = word.indexOf('=');
    // A word without "=" yields an empty value.
    return equals < 0 ? QByteArray() : word.mid(equals + 1);
}

QByteArray part(const QByteArray& value, int index)
{
    const QList<QByteArray> parts = value.split(',');
    return index < parts.size() ? parts[index] : QByteArray();
}

bool isNumber(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

GameInfo GameInfo::parse(const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    const auto word = [&](int number) {
        // Words are counted from 1; a number beyond the line's last word yields an empty word.
        return number <= words.size() ? words[number - 1] : QByteArray();
    };
    GameInfo info;
    if (isNumber(word(2)))
        info.gameNumber = ServerText::readInteger(word(2));
    info.typeText = valueOf(word(4));
    // The fifth word (r=...) is taken as rated when it holds a '1' anywhere.
    info.rated = word(5).contains('1');
    const QByteArray initial = valueOf(word(7));
    const QByteArray firstTime = part(initial, 0);
    if (isNumber(firstTime)) {
        const int seconds = ServerText::readInteger(firstTime);
        // The initial time arrives in seconds: "it=300,0" gives "5" (minutes), while "it=45,2"
        // gives "45", since values below a minute stay in seconds.
        info.firstInitialTime = QByteArray::number(seconds < 60 ? seconds : seconds / 60);
    }
    info.secondInitialTime = part(initial, 1);
    const QByteArray ratings = valueOf(word(10));
    info.whiteRating = part(ratings, 0);
    info.blackRating = part(ratings, 1);
    return info;
}

bool GameInfo::allowsKingPromotion() const
{
    const QByteArray type = typeText.toLower();
    // Compared in lower case, so "Suicide" and "GIVEAWAY" also allow the king.
    return type == "suicide" || type == "giveaway";
}
