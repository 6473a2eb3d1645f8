/*
 * Guards commands built from server text. sendLiteral hands a command to sendCommand only when
 * isOneLine finds no "^", no control character and no DEL in it; otherwise it passes the reason to
 * noteRefused, which does nothing here.
 */
#include "session/CommandSender.h"

#include <algorithm>

namespace {

bool isSeparator(QChar c)
{
    return c == u'^' || c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

bool CommandSender::isOneLine(const QString& command)
{
    return std::none_of(command.begin(), command.end(), isSeparator);
}

bool CommandSender::sendLiteral(const QString& command)
{
    if (!isOneLine(command)) {
        noteRefused(QStringLiteral("Not sent, it would have made more than one command: ") +
                    command);
        return false;
    }
    // Without a "^" the splitter leaves the command whole.
    sendCommand(command);
    return true;
}

void CommandSender::noteRefused(const QString&) {}
