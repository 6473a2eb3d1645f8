#pragma once

#include <QString>

// The one way commands leave for the server. "^" separates several commands in
// one string; each goes out as its own line ending in LF. Nothing is sent while
// disconnected, and the caller learns nothing about the outcome.
class CommandSender
{
public:
    virtual ~CommandSender() = default;

    // Text the user gave (typed, a preset, a template): "^" splits it into commands.
    virtual void sendCommand(const QString& commands) = 0;

    // One command built from server text: it goes out as exactly one line or not at all.
    // A "^" or a line break in it could only have come from the server's words and would
    // make a second command, so such a command is refused and noted instead. Returns
    // whether it was handed on.
    bool sendLiteral(const QString& command);

    // A command that could not be built from the server's text (a word that is no valid
    // handle or number) is not sent; the reason goes where the session notes such things.
    // A sender without such a place forgets it.
    virtual void noteRefused(const QString& reason);

    // Whether a command may go out as one line: no "^", no line break, no other control
    // character.
    static bool isOneLine(const QString& command);
};
