#pragma once

#include <QString>

// The text rules of the terminal and the chat panes: which speaker a channel
// tell has and what a click on a line picks (its links: LinkFinder).
// Lines are the text of one pane line, columns are offsets into it.
namespace TerminalText {

// Only the first this many characters of a clicked line are looked at.
constexpr int MaxClickedLineLength = 159;

bool isNameCharacter(QChar c);

struct Speaker
{
    QString handle;
    QString channel; // "(50)", or empty
};

// 'Anna(TM)(50)' -> handle 'Anna', channel '(50)'.
Speaker SplitChannelSpeaker(const QString& speaker);

struct WordRange
{
    int start;
    int length;
};

// The run of name characters around column (empty when there is none).
WordRange wordAt(const QString& line, int column);

} // namespace TerminalText
