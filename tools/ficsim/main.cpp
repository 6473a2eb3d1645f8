// ficsim: a fake FICS server on this machine, for trying the client without internet.

#include "ficsim/BotPlayer.h"
#include "ficsim/FakeFicsScript.h"
#include "ficsim/FakeFicsServer.h"
#include "ficsim/RandomMover.h"
#include "ficsim/UciEngine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <unistd.h>
#include <QTextStream>

namespace {

bool addAccounts(const QStringList& specs, FakeFicsServer& server, QTextStream& err)
{
    for (const QString& spec : specs) {
        const int colon = spec.indexOf(QLatin1Char(':'));
        // The spec is split at its first colon, so a password may itself contain colons. A missing
        // colon or an empty name stops at that spec, and the accounts added before it are kept.
        if (colon <= 0) {
            err << "ficsim: --account wants NAME:PASSWORD, got " << spec << Qt::endl;
            return false;
        }
        server.addAccount(spec.left(colon).toLatin1(), spec.mid(colon + 1).toLatin1());
    }
    return true;
}

bool loadScript(const QString& path, FakeFicsServer& server, QTextStream& err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "ficsim: cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    QString error;
    // On failure the script's own message is printed after the path, and main exits with 2.
    if (FakeFicsScript::apply(file.readAll(), server, &error))
        return true;
    err << "ficsim: " << path << ": " << error << Qt::endl;
    return false;
}

// A bot logs in like anybody else, under a registered name with a password of the moment.
BotPlayer* startBot(FakeFicsServer& server, const QByteArray& handle, MoveChooser* chooser,
                    QTextStream& out)
{
    // A random 64-bit number written in base 36, made anew at each start; the bot uses it for its
    // own login.
    const QByteArray password = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    server.addAccount(handle, password);
    server.addComputer(handle);
    auto* bot = new BotPlayer(handle, password, chooser, &server);
    // Seeks from the two bot handles are set to be ignored.
    bot->setIgnoredSeekers({"Randy", "Sparring"});
    // Problems are printed with the bot's handle in front. out is captured by reference and lives
    // in main's frame until exec returns.
    QObject::connect(bot, &BotPlayer::problem, bot, [&out, handle](const QString& why) {
        out << handle << ": " << why << Qt::endl;
    });
    // Bots are started only after listen has succeeded, and they connect to the port the server
    // reports.
    bot->connectTo(server.port());
    return bot;
}

} // namespace

// Exits with 1 when listening fails, 2 for a bad account, script or engine, and otherwise with the
// event loop's result.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ficsim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A fake FICS server for trying Tolvaris."));
    parser.addHelpOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("Port to listen on (default 5000, 0 = any)."),
                                  QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption address(QStringLiteral("listen"),
                                     QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption account(QStringLiteral("account"),
                                     QStringLiteral("Add a registered account."),
                                     QStringLiteral("name:password"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Scripted answers and pushes (see README)."),
                                    QStringLiteral("file"));
    const QCommandLineOption captured(
        QStringLiteral("captured"),
        QStringLiteral("Behave like the recorded server: close after a wrong password, "
                       "\"Command has failed.\", no block mode."));
    const QCommandLineOption engine(
        QStringLiteral("engine"),
        QStringLiteral("Run this UCI chess engine (such as /usr/games/stockfish) as the player "
                       "\"Sparring\"."),
        QStringLiteral("path"));
    const QCommandLineOption quiet(
        QStringLiteral("quiet"),
        QStringLiteral("Print only the listening line, not every line received."));
    const QCommandLineOption noRandy(QStringLiteral("no-randy"),
                                     QStringLiteral("Leave out Randy, the random-move bot."));
    const QCommandLineOption withInput(
        QStringLiteral("until-input-ends"),
        QStringLiteral("Stop when standard input closes (the program that started ficsim ended)."));
    parser.addOptions(
        {port, address, account, script, captured, engine, quiet, noRandy, withInput});
    parser.process(app);

    FakeFicsServer server;
    if (parser.isSet(captured))
        server.setDialect(FakeFicsServer::Dialect::CapturedServer);
    if (!addAccounts(parser.values(account), server, err))
        return 2;
    // Accounts and the script are set up before listening begins, so no client can connect before
    // they exist.
    if (parser.isSet(script) && !loadScript(parser.value(script), server, err))
        return 2;
    bool portOk = false;
    // A non-number or a value outside 0 to 65535 makes portOk false and takes the same error path
    // as a failed listen.
    const quint16 portNumber = parser.value(port).toUShort(&portOk);
    if (!portOk || !server.listen(portNumber, QHostAddress(parser.value(address)))) {
        err << "ficsim: cannot listen on " << parser.value(address) << ':' << parser.value(port)
            << ": " << server.errorString() << Qt::endl;
        return 1;
    }
    // With --quiet the two logging connections are never made; the listening line below is printed
    // either way.
    if (!parser.isSet(quiet)) {
        QObject::connect(&server, &FakeFicsServer::loggedIn, &server,
                         [&out](const QByteArray& who) { out << "logged in: " << who << Qt::endl; });
        QObject::connect(&server, &FakeFicsServer::lineReceived, &server,
                         [&out](const QByteArray& line) { out << "< " << line << Qt::endl; });
    }
    if (parser.isSet(withInput)) {
        // Data read from standard input is thrown away. A read returning zero (end of input) or an
        // error disables the notifier and quits the event loop.
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, &app, [input] {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                input->setEnabled(false);
                QCoreApplication::quit();
            }
        });
    }
    out << "ficsim listening on " << parser.value(address) << ':' << server.port() << Qt::endl;
    // Randy runs by default, choosing moves with a RandomMover.
    if (!parser.isSet(noRandy))
        startBot(server, "Randy", new RandomMover(), out);
    if (parser.isSet(engine)) {
        auto* sparring = new UciEngine(parser.value(engine));
        QString why;
        // If the engine fails to start, its object is deleted and ficsim exits with 2, even when
        // Randy has already been started.
        if (!sparring->start(&why)) {
            err << "ficsim: " << why << Qt::endl;
            delete sparring;
            return 2;
        }
        startBot(server, "Sparring", sparring, out);
    }
    return app.exec();
}
