/*
 * Prepares lines typed to the simulated server. expand applies the user's aliases and then the
 * server's own. resolve matches the first word against the command list, accepting an exact name
 * or a unique prefix. alias and unalias keep the user's alias list m_aliases, which expand reads.
 * A leading '$' bypasses alias substitution, and a line starting "alias " is passed through
 * untouched.
 */
#include "ficsim/CommandLine.h"

#include <cctype>

namespace {

// The commands a user of the public server has, in its order.
const QList<QByteArray> CommandNames{
    "abort",        "accept",    "addlist",      "adjourn",       "alias",
    "allobservers", "assess",    "backward",     "bell",          "best",
    "boards",       "bsetup",    "bugwho",       "clearmessages", "cshout",
    "date",         "decline",   "draw",         "eco",           "examine",
    "finger",       "flag",      "flip",         "fmessage",      "follow",
    "forward",      "games",     "getgi",        "getpi",         "goboard",
    "handles",      "hbest",     "help",         "history",       "hrank",
    "inchannel",    "iset",      "it",           "ivariables",    "jkill",
    "journal",      "jsave",     "kibitz",       "limits",        "llogons",
    "logons",       "mailmoves", "mailoldmoves", "mailstored",    "match",
    "messages",     "mexamine",  "moretime",     "moves",         "news",
    "next",         "observe",   "oldmoves",     "open",          "partner",
    "password",     "pause",     "pending",      "pfollow",       "ping",
    "play",         "pobserve",  "prefresh",     "primary",       "promote",
    "pstat",        "ptell",     "ptime",        "qtell",         "quit",
    "rank",         "refresh",   "rematch",      "resign",        "revert",
    "rmatch",       "say",       "seek",         "set",           "shout",
    "showlist",     "simabort",  "simadjourn",   "simallabort",   "simalladjourn",
    "simgames",     "simmatch",  "simnext",      "simopen",       "simpass",
    "simprev",      "smoves",    "sought",       "sposition",     "statistics",
    "stored",       "style",     "sublist",      "switch",        "takeback",
    "tell",         "time",      "tomove",       "toggle",        "unalias",
    "unexamine",    "unobserve", "unpause",      "unseek",        "uptime",
    "variables",    "whenshut",  "whisper",      "who",           "withdraw",
    "xkibitz",      "xtell",     "xwhisper",     "znotify",
};

// The server's own aliases; a user's alias of the same name comes first.
const QList<QPair<QByteArray, QByteArray>> SystemAliases{
    {"b", "backward"},     {"w", "who"},      {"t", "tell"},        {"m", "match"},
    {"f", "finger"},       {"hi", "history"}, {"a", "accept"},      {"sh", "shout"},
    {"vars", "variables"}, {"g", "games"},    {"players", "who a"}, {"p", "who a"},
    {"o", "observe"},      {"r", "refresh"},  {"re", "refresh"},    {"in", "inchannel"},
    {".", "tell ."},       {",", "tell ,"},   {"`", "tell ."},      {"!", "shout"},
    {"i", "it"},           {":", "it"},       {"exit", "quit"},     {"logout", "quit"},
    {"bye", "quit"},       {"*", "kibitz"},   {"#", "whisper"},     {"ma", "match"},
    {"n", "next"},         {"+", "addlist"},  {"-", "sublist"},     {"=", "showlist"},
};

// Aliases that would lock a user out of the server or out of the alias list.
const QList<QByteArray> Unaliasable{"quit", "unalias"};

// Only space and tab separate words; other whitespace stays inside a name.
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// The alias name at the start of a line and the rest after it.
QPair<QByteArray, QByteArray> splitName(const QByteArray& line)
{
    // The name stops before whitespace or just after the first punctuation byte: ".bob hi" gives
    // "." and "bob hi", "tell bob" gives "tell" and "bob".
    int end = 0;
    while (end < line.size() && !isSpace(line[end])) {
        if (std::ispunct(static_cast<unsigned char>(line[end++])))
            break;
    }
    int rest = end;
    // At most one separator is skipped, so further spaces stay at the start of the rest.
    if (rest < line.size() && isSpace(line[rest]))
        ++rest;
    return {line.left(end), line.mid(rest)};
}

QByteArray substitute(const QList<QPair<QByteArray, QByteArray>>& aliases, const QByteArray& line)
{
    const auto [name, rest] = splitName(line);
    for (const auto& [alias, value] : aliases) {
        if (alias != name)
            continue;
        const int at = value.indexOf('@');
        // An '@' in the value marks where the rest goes: value "tell @ gg" with "x bob" gives
        // "tell bob gg".
        if (at >= 0)
            return value.left(at) + rest + value.mid(at + 1);
        // Without '@' the rest is appended after a space, and the value alone is used when there
        // is no rest.
        return rest.isEmpty() ? value : value + ' ' + rest;
    }
    // Lines whose name matches no alias come back unchanged; only the first matching alias
    // applies.
    return line;
}

} // namespace

QByteArray CommandLine::expand(const QByteArray& typed) const
{
    const QByteArray line = typed.trimmed();
    // "$t bob" returns "t bob" without any substitution.
    if (line.startsWith('$'))
        return line.mid(1).trimmed();
    // The alias command itself is read as typed, so that aliases can be defined for anything.
    if (line.startsWith("alias "))
        return line;
    // One pass each, user aliases first, so a user alias can expand to a system alias: user "x" ->
    // "t bob" then gives "tell bob".
    return substitute(SystemAliases, substitute(m_aliases, line)).trimmed();
}

CommandLine::Resolved CommandLine::resolve(const QByteArray& line)
{
    Resolved resolved;
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return resolved;
    int space = 0;
    // The first word runs to the first space or tab and is compared in lower case.
    while (space < trimmed.size() && !isSpace(trimmed[space]))
        ++space;
    resolved.word = trimmed.left(space).toLower();
    const QByteArray rest = trimmed.mid(space);
    for (const QByteArray& name : CommandNames) {
        // An exact name replaces any prefix candidates already gathered and ends the scan, so
        // "set" resolves even though other names share its start.
        if (name == resolved.word) {
            resolved.candidates = {name};
            break;
        }
        if (name.startsWith(resolved.word))
            resolved.candidates << name;
    }
    if (resolved.candidates.size() == 1) {
        resolved.match = Match::Command;
        // The rest keeps its leading space: "TEL bob hi" gives word "tel" and line "tell bob hi".
        resolved.line = resolved.candidates.first() + rest;
    } else {
        resolved.match = resolved.candidates.isEmpty() ? Match::Unknown : Match::Ambiguous;
    }
    return resolved;
}

QList<QByteArray> CommandLine::alias(const QByteArray& arguments)
{
    QList<QByteArray> lines;
    // With no arguments every alias is listed as "name -> value" in the order they were set.
    if (arguments.isEmpty()) {
        for (const auto& [name, value] : std::as_const(m_aliases))
            lines << name + " -> " + value;
        return lines;
    }
    const auto [name, value] = splitName(arguments);
    const QByteArray text = value.trimmed();
    // Names compare case-sensitively; an existing name with no text shows its value, with text it
    // is replaced.
    for (auto& [alias, current] : m_aliases) {
        if (alias != name)
            continue;
        if (text.isEmpty())
            return {alias + " -> " + current};
        current = text;
        return {"Alias " + name + " replaced."};
    }
    if (text.isEmpty())
        return {"You have no alias named '" + name + "'."};
    // The lock-out check runs only for new aliases and ignores case.
    if (Unaliasable.contains(name.toLower()))
        return {"Sorry, you can't alias this command."};
    m_aliases.append({name, text});
    return {"Alias set."};
}

QList<QByteArray> CommandLine::unalias(const QByteArray& name)
{
    // Removes the first alias with exactly this name.
    for (int i = 0; i < m_aliases.size(); ++i) {
        if (m_aliases[i].first == name) {
            m_aliases.removeAt(i);
            return {"Alias removed."};
        }
    }
    return {"You have no alias named '" + name + "'."};
}
