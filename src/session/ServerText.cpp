/*
 * Reads numbers out of server text without allocating and finds bytes with memmem. It also decodes
 * server bytes for display, taking UTF-8 when the whole text is valid UTF-8 and Latin-1 otherwise.
 */
#include "session/ServerText.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>

namespace ServerText {

int readInteger(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text or a bare sign reads as 0.
    if (i == text.size())
        return 0;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        // The bound is INT_MAX + 1 so that "-2147483648" still parses; a positive 2147483648 is
        // rejected below. Stopping here also keeps a long digit run from overflowing the qint64.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

qsizetype find(QByteArrayView haystack, QByteArrayView needle)
{
    if (needle.isEmpty())
        return 0;
    // An empty view may have no data pointer at all, which memmem must not see.
    if (haystack.size() < needle.size())
        return -1;
    const void* at = memmem(haystack.data(), size_t(haystack.size()), needle.data(),
                            size_t(needle.size()));
    return at ? static_cast<const char*>(at) - haystack.data() : -1;
}

int leadingDigits(QByteArrayView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    // No sign can reach readInteger here, since only digits are taken.
    return readInteger(text.first(n));
}

int numberAfter(QByteArrayView line, QByteArrayView marker)
{
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return -1;
    // A marker followed by a non-digit gives 0, not -1: only a missing marker gives -1.
    return leadingDigits(line.sliced(at + marker.size()));
}

QString decode(QByteArrayView bytes)
{
    // Most server text is ASCII, which both readings agree on.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // A single invalid sequence sends the whole text to Latin-1, not just the bad bytes. Stateless
    // means no partial sequence carries over to the next call.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace ServerText
