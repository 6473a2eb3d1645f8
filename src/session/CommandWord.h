#pragma once

#include "net/ServerProtocol.h"

#include <QByteArrayView>
#include <QString>

// Words taken from server text into commands we send ("Play 12", "examine bob 3",
// "tell Alice ..."). The server's text is not trusted: a "^" or a line break in it would
// make the command sender send a second command, so only a valid word of its kind passes
// (a handle, a game number, a channel); anything else gives an empty word, and a command
// that needs the word is not sent.
namespace CommandWord {

constexpr int MaxHandleLength = 17;
constexpr int MinFicsHandleLength = 3;
constexpr int MaxNumberLength = 9; // always fits an int
constexpr int HighestGameNumber = 9999;
constexpr int HighestChannel = 255;

// What a handle of either server family is made of: letters, digits and "-".
bool isHandleCharacter(char c);

// A handle of either server family: letters, digits and "-", 1 to MaxHandleLength of
// them. For words whose server family is not known where they are read.
QString handle(QByteArrayView text);
QString handle(const QString& text);
// A handle as the given server allows it: FICS, letters only, 3 to 17 of them; ICC,
// letters, digits and "-". Other families take the rule above.
QString handle(QByteArrayView text, ServerProtocol protocol);
// The handle a picked word begins with, without the titles or rating after it
// ("GuestXKQW(U)" gives "GuestXKQW"); empty when it begins with no handle.
QString leadingHandle(const QString& text);
// Decimal digits only, 1 to MaxNumberLength of them.
QString number(QByteArrayView text);
QString number(const QString& text);
// A row of a game list: a number, or "%" and a number ("%05").
QString gameNumber(const QString& text);
// A game running on the server (1 to 9999) as its decimal text.
QString liveGame(qint64 number);
// A chat channel (0 to 255) as its decimal text.
QString channel(qint64 number);

} // namespace CommandWord
