/*
 * Text helpers shared by the terminal and the chat panes. SplitChannelSpeaker takes a channel
 * speaker word apart into a handle and a channel, and wordAt finds the run of name characters
 * around a clicked column.
 */
#include "chat/TerminalText.h"

#include <array>

namespace TerminalText {

namespace {

// The first occurrence of each marker is replaced by one space before the split.
constexpr std::array<const char*, 5> TitleMarkers{"(U)", "(*)", "(TM)", "(SR)", "(C)"};

} // namespace

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
}

Speaker SplitChannelSpeaker(const QString& speaker)
{
    QString text = speaker;
    for (const char* marker : TitleMarkers) {
        const qsizetype at = text.indexOf(QLatin1String(marker));
        if (at >= 0)
            text.replace(at, qsizetype(qstrlen(marker)), u' ');
    }
    Speaker result;
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return result;
    // The handle is everything before the first '('; with no '(' the Speaker stays empty.
    result.handle = text.left(open).trimmed();
    // Titles nobody listed ('mamer(TD)(49)') come before the channel, which is
    // the last bracketed group of digits. Scanned by hand: every channel line of
    // every chat window passes here.
    qsizetype channelStart = -1;
    qsizetype channelEnd = -1;
    // The last all-digit group wins, so in "mamer(TD)(49)" the channel is "(49)" because "(TD)"
    // holds letters.
    for (qsizetype i = text.indexOf(u'('); i >= 0; i = text.indexOf(u'(', i + 1)) {
        qsizetype j = i + 1;
        while (j < text.size() && text.at(j).isDigit())
            ++j;
        if (j > i + 1 && j < text.size() && text.at(j) == u')') {
            channelStart = i;
            channelEnd = j;
        }
    }
    if (channelStart >= 0) {
        result.channel = text.mid(channelStart, channelEnd - channelStart + 1);
        return result;
    }
    // Fallback when no group is all digits: "Anna(TD)" collects "TD" and the channel becomes
    // "(TD)".
    QString collected;
    for (qsizetype i = open + 1; i < text.size() - 1 && text.at(i) != u')'; ++i)
        collected += text.at(i);
    if (!collected.isEmpty())
        result.channel = u'(' + collected + u')';
    return result;
}

WordRange wordAt(const QString& fullLine, int column)
{
    const QString line = fullLine.left(MaxClickedLineLength);
    int start = column;
    // The column may be past the cut line; then both loops stop at once and the range is empty. In
    // "hi bob!" column 5 walks back to 3, end stops at 6, and the result is {3,3}.
    while (start > 0 && start <= line.size() && isNameCharacter(line.at(start - 1)))
        --start;
    int end = start;
    while (end < line.size() && isNameCharacter(line.at(end)))
        ++end;
    return {start, end - start};
}

} // namespace TerminalText
