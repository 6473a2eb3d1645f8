#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// The FICS command line as the public server reads it:
//
//   line    := "$" command          (no alias expansion)
//            | name rest            (name: the user's alias, then the system's)
//            | command
//   name    := the first word, ended by white space or by a punctuation character,
//              which belongs to it ("." in ".hello", "+" in "+channel 50")
//   alias   := text; "@" in it stands for the rest of the line, otherwise the rest follows
//   command := word [arguments]; the word is a command's name or a beginning that only
//              one command name has
//
// Each session has its own aliases ("alias", "unalias").
class CommandLine
{
public:
    enum class Match
    {
        Empty,
        Command,   // `line` starts with the whole command name
        Ambiguous, // `candidates` share the typed beginning
        Unknown
    };
    struct Resolved
    {
        Match match = Match::Empty;
        QByteArray line; // the command with its name spelled out
        QByteArray word; // the command word as typed, lower case
        QList<QByteArray> candidates;
    };

    // The line after the "$" prefix or the aliases.
    QByteArray expand(const QByteArray& typed) const;
    // The command a line names, its word matched against the server's command names.
    static Resolved resolve(const QByteArray& line);

    // "alias", "alias NAME", "alias NAME TEXT" and "unalias NAME" with the server's answers.
    QList<QByteArray> alias(const QByteArray& arguments);
    QList<QByteArray> unalias(const QByteArray& name);

private:
    QList<QPair<QByteArray, QByteArray>> m_aliases;
};
