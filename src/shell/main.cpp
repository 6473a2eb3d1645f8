/*
 * Parses the command line and a home variable from the environment, and answers errors, help and
 * version on the console before any GUI exists. It then creates the application, makes the program
 * directory current and builds the main window. During that build a termination signal only ends
 * the running dialog loop. Once the window is set up, signals go to the window, its programEnded
 * ends the application, and an optional connection starts after the event loop begins.
 */
#include "shell/AppPaths.h"
#include "shell/ApplicationTitle.h"
#include "shell/ConnectionController.h"
#include "shell/CommandLineOptions.h"
#include "shell/TerminationSignals.h"
#include "shell/TfrmMainChess.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

// Converts every argument with the local 8-bit encoding, argv[0] included, so the parser sees the
// whole list.
QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLineOptions options = CommandLineOptions::parse(
        argumentsOf(argc, argv), qEnvironmentVariable(qPrintable(AppPaths::HomeVariable)));
    // A parse error exits with status 2, printing the error and then the help text to stderr.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error),
                     qPrintable(CommandLineOptions::helpText()));
        return 2;
    }
    // Help wins when both help and version are asked for; either one exits with status 0.
    if (options.showHelp || options.showVersion) {
        std::fputs(qPrintable(options.showHelp ? CommandLineOptions::helpText()
                                               : CommandLineOptions::versionText()),
                   stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    const QString programDirectory =
        AppPaths::programDirectory(options.settingsDirectory, QApplication::applicationDirPath());
    // An empty directory or a failed change of directory ends with status 1, before any window is
    // built.
    if (programDirectory.isEmpty() || !QDir::setCurrent(programDirectory)) {
        std::fprintf(stderr, "Cannot use the settings folder %s\n",
                     qPrintable(options.settingsDirectory));
        return 1;
    }

    // Until the window is set up (the profile dialog, a box about the profile list) a
    // signal just cancels. The signal is read by whichever dialog's loop runs, and exit()
    // leaves that loop; the set-up that follows must not go on to the main window.
    TerminationSignals signals;
    // The flag is needed because exit() only leaves the dialog's loop: the constructor below then
    // returns normally, and only this flag tells main not to go on.
    bool terminated = false;
    QObject::connect(&signals, &TerminationSignals::terminationRequested, &app, [&terminated] {
        terminated = true;
        QCoreApplication::exit(0);
    });
    TfrmMainChess window(programDirectory, options.profile);
    if (!window.isSetUp() || terminated)
        return 0;
    // Removes the early lambda, so a later signal reaches exitOnSignal instead of calling exit()
    // directly.
    QObject::disconnect(&signals, nullptr, &app, nullptr);
    QObject::connect(&signals, &TerminationSignals::terminationRequested, &window,
                     &TfrmMainChess::exitOnSignal);
    QObject::connect(&window, &TfrmMainChess::programEnded, &app, &QApplication::quit);
    window.show();
    if (options.connectAtStart)
        QTimer::singleShot(0, &window, [&window] { window.connection().connectAtStart(); });
    return app.exec();
}
