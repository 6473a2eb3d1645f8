#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Small readers for numbers and words in server text.
namespace ServerText {

// An optional sign and decimal digits that fit in 32 bits; anything else is 0.
int readInteger(QByteArrayView text);

// The leading decimal digits of text as a number (0 when there are none or too many).
int leadingDigits(QByteArrayView text);

// The number that follows the first occurrence of marker in line, or -1 when
// the marker is missing.
int numberAfter(QByteArrayView line, QByteArrayView marker);

// Where needle first occurs in haystack, or -1; a fast scan for the hot paths.
qsizetype find(QByteArrayView haystack, QByteArrayView needle);

// Server text as the user reads it: valid UTF-8 as UTF-8 (what other users'
// clients send today), any other bytes as Latin-1, one byte one character, as
// the server's own 8-bit text always was. The bytes themselves stay as they came
// everywhere else (trace, log, commands).
QString decode(QByteArrayView bytes);

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

} // namespace ServerText
