/*
 * Checks words taken from server text before they go into commands. A word passes unchanged only
 * when its length fits and every character passes its test; otherwise the result is an empty
 * string, which callers take as "do not send". Game and channel numbers are checked by range
 * instead.
 */
#include "session/CommandWord.h"

#include "session/ServerText.h"

namespace {

using ServerText::isDigit;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QString inRange(qint64 number, qint64 lowest, qint64 highest)
{
    return number >= lowest && number <= highest ? QString::number(number) : QString();
}

template<typename Accept>
QString wordOf(QByteArrayView text, int maxLength, Accept accept)
{
    // Empty or overlong text fails before any character is looked at, so an empty word never
    // passes.
    if (text.isEmpty() || text.size() > maxLength)
        return {};
    for (char c : text)
        if (!accept(c))
            return {};
    return QString::fromLatin1(text);
}

} // namespace

namespace CommandWord {

bool isHandleCharacter(char c)
{
    return isLetter(c) || isDigit(c) || c == '-';
}

QString handle(QByteArrayView text)
{
    return wordOf(text, MaxHandleLength, isHandleCharacter);
}

QString handle(const QString& text)
{
    // toLatin1 turns characters outside Latin-1 into '?', which no handle test accepts, so such
    // text gives an empty handle.
    return handle(QByteArrayView(text.toLatin1()));
}

QString handle(QByteArrayView text, ServerProtocol protocol)
{
    if (protocol != ServerProtocol::Fics)
        return handle(text);
    // FICS handles need at least MinFicsHandleLength letters and nothing else. For example, "ab"
    // is too short, and "bob2" fails on the digit.
    if (text.size() < MinFicsHandleLength)
        return {};
    return wordOf(text, MaxHandleLength, isLetter);
}

QString leadingHandle(const QString& text)
{
    qsizetype end = 0;
    // This stops at the first character that is not ASCII or not allowed in a handle. For
    // "bob-3(1500)", end is 5. A run longer than MaxHandleLength gives an empty word and is not
    // cut short.
    while (end < text.size() && text.at(end).unicode() < 128 &&
           isHandleCharacter(char(text.at(end).unicode())))
        ++end;
    return handle(text.left(end));
}

QString number(QByteArrayView text)
{
    return wordOf(text, MaxNumberLength, isDigit);
}

QString number(const QString& text)
{
    return number(QByteArrayView(text.toLatin1()));
}

QString gameNumber(const QString& text)
{
    if (text.startsWith(u'%'))
        return number(text.mid(1)).isEmpty() ? QString() : text;
    return number(text);
}

QString liveGame(qint64 number)
{
    return inRange(number, 1, HighestGameNumber);
}

QString channel(qint64 number)
{
    return inRange(number, 0, HighestChannel);
}

} // namespace CommandWord
