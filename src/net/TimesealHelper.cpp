/*
 * Finds and launches the external timeseal or timestamp helper program. find() first looks for the
 * platform's program name in a search folder, which is the program folder for FICS and ICC and the
 * current directory otherwise, and then on the system search path. start() runs the program
 * detached and hands it the real server's address and port. missingMessage() names the exact path
 * that was looked at.
 */
#include "net/TimesealHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace TimesealHelper {

namespace {

QString searchFolder(ServerProtocol protocol, const QString& programFolder)
{
    // Any other protocol is looked up in the working directory, so expectedPath() and
    // missingMessage() then name a file there.
    const bool known = protocol == ServerProtocol::Fics || protocol == ServerProtocol::Icc;
    return known ? programFolder : QDir::currentPath();
}

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString programName(ServerProtocol protocol)
{
#ifdef Q_OS_WIN
    return protocol == ServerProtocol::Icc ? QStringLiteral("Timestamp.exe")
                                           : QStringLiteral("Timeseal.exe");
#else
    return protocol == ServerProtocol::Icc ? QStringLiteral("timestamp")
                                           : QStringLiteral("timeseal");
#endif
}

QString expectedPath(ServerProtocol protocol, const QString& programFolder)
{
    return QDir(searchFolder(protocol, programFolder)).absoluteFilePath(programName(protocol));
}

QString find(ServerProtocol protocol, const QString& programFolder)
{
    const QString beside = expectedPath(protocol, programFolder);
    if (isProgram(beside))
        return beside;
    // This gives an empty string when the name is not on the search path either, and callers take
    // that as no helper.
    return QStandardPaths::findExecutable(programName(protocol));
}

QString missingMessage(ServerProtocol protocol, const QString& programFolder)
{
    const QString kind =
        protocol == ServerProtocol::Icc ? QStringLiteral("Timestamp") : QStringLiteral("Timeseal");
    return kind + QStringLiteral(" executable file ") + expectedPath(protocol, programFolder) +
           QStringLiteral(" does not exist. Cannot use timeseal. \r\n"
                          "Please uncheck timeseal check box, and try again.");
}

QStringList arguments(const QString& address, const QString& port)
{
    // The real server's address and port come first, then "-p" and the relay port, which is the
    // port the socket later connects to instead of the server.
    return {address, port, QStringLiteral("-p"), RelayPort};
}

bool start(const QString& program, const QString& address, const QString& port)
{
    // The process runs on its own after this, and the result only tells whether it could be
    // started.
    return QProcess::startDetached(program, arguments(address, port));
}

} // namespace TimesealHelper
