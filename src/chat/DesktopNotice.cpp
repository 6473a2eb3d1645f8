/*
 * Builds a desktop notice, a title and a message, for partner tells, tells and challenges; any
 * other line yields nullopt. The handle is the line's first speaker.size() characters, cut at the
 * first '('.
 */
#include "chat/DesktopNotice.h"
#include "session/ServerText.h"

namespace {

// The text after the speaker's colon, or the whole line.
QString messageOf(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    // With no colon, the whole line is the message.
    return ServerText::decode(colon < 0 ? line : line.mid(colon + 1)).trimmed();
}

} // namespace

std::optional<DesktopNotice> DesktopNotice::forLine(const QByteArray& line,
                                                    const QByteArray& speaker, TextKind kind,
                                                    const QByteArray& other)
{
    const QString handle = QString::fromLatin1(line.left(speaker.size())).section(u'(', 0, 0);
    // Checked before plain tells, since a partner tell can also arrive as a Tell with "(YOUR" as
    // its other word.
    if (kind == TextKind::PTell || (kind == TextKind::Tell && other.startsWith("(YOUR")))
        return DesktopNotice{QStringLiteral("Partner tell from ") + handle, messageOf(line)};
    if (kind == TextKind::Tell && other.startsWith("TELLS"))
        return DesktopNotice{QStringLiteral("Tell from ") + handle, messageOf(line)};
    if (kind == TextKind::Requests && line.startsWith("Challenge:"))
        return DesktopNotice{QStringLiteral("Challenge"), messageOf(line)};
    return std::nullopt;
}
