// Keeps the floors of the source tree: an include goes to its own folder or down.
//
//   settings  <  net  <  session  <  games, chat, lists (side by side)  <  shell
//   widgets serves the ui folders and stands on settings alone.
//
// A "ui" folder stands on its own subsystem and on widgets; a subsystem's window-less code
// never includes its ui folder. Beside src/:
//   tools/ficsim   the practice server stands alone: it includes only itself
//   tools/<other>  a tool uses anything in src/ but the shell
//   tests/         a test of window-less code (and the window-less support code) uses the
//                  window-less folders of src/, the practice server, the replay tool and
//                  tests/support; tests of windows (a ui folder, shell, e2e, widgets, bench,
//                  support/ui) use anything.
//
// Every include form counts: "folder/File.h" from the include roots, "File.h" and
// "../folder/File.h" from the including file's own folder, and <folder/File.h> when
// folder is one of the project's.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString Root = QStringLiteral(TOLVARIS_SOURCE_DIR);
// Where the build looks for "folder/File.h", in its order.
const QStringList IncludeRoots{"src", "tools", "tests", "tools/replay"};
const QStringList CoreFolders{"settings", "net", "session", "games", "chat", "lists"};

int floorOf(const QString& subsystem)
{
    static const QHash<QString, int> floors{
        {"settings", 0}, {"net", 1}, {"session", 2}, {"games", 3},
        {"chat", 3},     {"lists", 3}, {"shell", 4}};
    return floors.value(subsystem, -1);
}

// from, to: folders below src ("session", "games/ui", "widgets").
bool sourceIncludeAllowed(const QString& from, const QString& to)
{
    if (from == to)
        return true;
    const QString fromSubsystem = from.section(u'/', 0, 0);
    const QString toSubsystem = to.section(u'/', 0, 0);
    const bool fromUi = from.endsWith(QLatin1String("/ui"));
    const bool toUi = to.endsWith(QLatin1String("/ui"));

    if (fromSubsystem == QLatin1String("widgets"))
        return to == QLatin1String("settings");
    if (toSubsystem == QLatin1String("widgets"))
        return fromUi || fromSubsystem == QLatin1String("shell");
    if (fromSubsystem == QLatin1String("shell"))
        return true;
    if (toUi && !(fromUi && fromSubsystem == toSubsystem))
        return false;
    if (fromSubsystem == toSubsystem)
        return true;
    const int fromFloor = floorOf(fromSubsystem);
    const int toFloor = floorOf(toSubsystem);
    return fromFloor >= 0 && toFloor >= 0 && toFloor < fromFloor;
}

bool isWindowlessSource(const QString& place)
{
    return place.startsWith(QLatin1String("src/"))
           && CoreFolders.contains(place.mid(4).section(u'/', 0, 0))
           && !place.endsWith(QLatin1String("/ui"));
}

bool testsWindows(const QString& testPlace)
{
    static const QStringList windowFolders{"shell", "e2e", "widgets", "bench"};
    return testPlace.contains(QLatin1String("/ui"))
           || windowFolders.contains(testPlace.section(u'/', 1, 1));
}

// from, to: folders below the repository ("src/games", "tools/ficsim", "tests/support").
bool includeAllowed(const QString& from, const QString& to)
{
    if (from == to)
        return true;
    if (from.startsWith(QLatin1String("src/")))
        return to.startsWith(QLatin1String("src/")) && sourceIncludeAllowed(from.mid(4), to.mid(4));
    if (from == QLatin1String("tools/ficsim"))
        return false;
    if (from.startsWith(QLatin1String("tools/")))
        return to.startsWith(QLatin1String("src/")) && to != QLatin1String("src/shell");
    if (testsWindows(from))
        return true;
    return isWindowlessSource(to) || to == QLatin1String("tools/ficsim")
           || to == QLatin1String("tools/replay") || to == QLatin1String("tests/support");
}

// The folder whose rules a file keeps: "src/games/ui", "tools/ficsim" (with its own
// subfolders), "tests/support/ui".
QString placeOf(const QString& folder)
{
    const QStringList parts = folder.split(u'/');
    QString place = parts.mid(0, 2).join(u'/');
    if (parts.first() != QLatin1String("tools") && parts.contains(QLatin1String("ui")))
        place += QLatin1String("/ui");
    return place;
}

bool isProjectFolder(const QString& name)
{
    static const QStringList folders = CoreFolders + QStringList{"shell", "widgets", "ficsim",
                                                                 "support"};
    return folders.contains(name);
}

// The folder (below the repository) of the file that an include names, or an empty text
// for a header of the system or of Qt.
QString includedFolder(const QString& includingFile, const QString& name, bool angled)
{
    const auto folderOf = [](const QString& absolute) {
        return placeOf(QDir(Root).relativeFilePath(QFileInfo(absolute).absolutePath()));
    };
    const QString first = name.section(u'/', 0, 0);
    if (angled && !isProjectFolder(first))
        return QString();
    if (!angled) {
        const QString beside = QFileInfo(Root + u'/' + includingFile).dir().filePath(name);
        if (QFileInfo::exists(beside))
            return folderOf(QDir::cleanPath(beside));
    }
    for (const QString& root : IncludeRoots) {
        const QString found = Root + u'/' + root + u'/' + name;
        if (QFileInfo::exists(found))
            return folderOf(QDir::cleanPath(found));
    }
    // Made by the build (a configured header of a project folder) or by moc.
    if (name.contains(u'/') && isProjectFolder(first))
        return placeOf(QStringLiteral("src/") + name.section(u'/', 0, -2));
    return QString();
}

const QRegularExpression& includeLine()
{
    static const QRegularExpression line(
        QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    return line;
}

// "path:line: includes NAME (FROM may not use TO)" for an include that breaks the floors.
QString refusal(const QString& file, int lineNumber, const QString& text)
{
    const QRegularExpressionMatch match = includeLine().match(text);
    if (!match.hasMatch())
        return QString();
    const QString name = match.captured(2);
    const QString to = includedFolder(file, name, match.captured(1) == u'<');
    const QString from = placeOf(file.section(u'/', 0, -2));
    if (to.isEmpty() || includeAllowed(from, to))
        return QString();
    return QStringLiteral("%1:%2: includes %3 (%4 may not use %5)")
        .arg(file)
        .arg(lineNumber)
        .arg(name, from, to);
}

} // namespace

class IncludeFloorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rule_data();
    void rule();
    void includeForms_data();
    void includeForms();
    void everyFileKeepsTheFloors();
};

void IncludeFloorsTest::rule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("own folder") << "src/session" << "src/session" << true;
    QTest::newRow("session stands on net") << "src/session" << "src/net" << true;
    QTest::newRow("net stands on settings") << "src/net" << "src/settings" << true;
    QTest::newRow("settings does not reach up to net") << "src/settings" << "src/net" << false;
    QTest::newRow("net does not reach up to session") << "src/net" << "src/session" << false;
    QTest::newRow("games stands on session") << "src/games" << "src/session" << true;
    QTest::newRow("chat does not include lists") << "src/chat" << "src/lists" << false;
    QTest::newRow("lists does not include games") << "src/lists" << "src/games" << false;
    QTest::newRow("core code does not include its own ui") << "src/games" << "src/games/ui"
                                                           << false;
    QTest::newRow("a ui folder stands on its subsystem") << "src/games/ui" << "src/games" << true;
    QTest::newRow("a ui folder stands on lower floors") << "src/chat/ui" << "src/session" << true;
    QTest::newRow("a ui folder does not include another's ui")
        << "src/lists/ui" << "src/session/ui" << false;
    QTest::newRow("a ui folder does not include a sibling subsystem")
        << "src/chat/ui" << "src/games" << false;
    QTest::newRow("a ui folder uses the shared widgets") << "src/session/ui" << "src/widgets"
                                                         << true;
    QTest::newRow("core code does not use widgets") << "src/session" << "src/widgets" << false;
    QTest::newRow("widgets stand on settings") << "src/widgets" << "src/settings" << true;
    QTest::newRow("widgets do not include session") << "src/widgets" << "src/session" << false;
    QTest::newRow("nothing includes the shell") << "src/games/ui" << "src/shell" << false;
    QTest::newRow("the shell includes everything") << "src/shell" << "src/games/ui" << true;
    QTest::newRow("the program does not use a tool") << "src/session" << "tools/ficsim" << false;
    QTest::newRow("the program does not use the tests") << "src/shell" << "tests/support"
                                                        << false;
    QTest::newRow("the practice server stands alone") << "tools/ficsim" << "src/games" << false;
    QTest::newRow("a tool uses the program's floors") << "tools/replay" << "src/session" << true;
    QTest::newRow("a tool does not use the shell") << "tools/boardshot" << "src/shell" << false;
    QTest::newRow("a core test uses core folders") << "tests/session" << "src/session" << true;
    QTest::newRow("a core test uses the practice server") << "tests/games" << "tools/ficsim"
                                                          << true;
    QTest::newRow("a core test does not use windows") << "tests/session" << "src/session/ui"
                                                      << false;
    QTest::newRow("a core test does not use the window support")
        << "tests/games" << "tests/support/ui" << false;
    QTest::newRow("core test support does not use windows") << "tests/support" << "src/shell"
                                                            << false;
    QTest::newRow("a window test uses anything") << "tests/e2e" << "src/shell" << true;
    QTest::newRow("a ui folder's test uses windows") << "tests/games/ui" << "src/games/ui" << true;
}

void IncludeFloorsTest::rule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    QCOMPARE(includeAllowed(from, to), allowed);
}

// Planted lines in files of the tree: each include form is read as the compiler would.
void IncludeFloorsTest::includeForms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("refused");

    QTest::newRow("a parent folder path")
        << "src/session/LineDispatcher.cpp" << "#include \"../chat/ChatRouter.h\""
        << "src/session/LineDispatcher.cpp:7: includes ../chat/ChatRouter.h "
           "(src/session may not use src/chat)";
    QTest::newRow("angle brackets naming a project folder")
        << "src/net/ServerSocket.cpp" << "#include <games/BoardGame.h>"
        << "src/net/ServerSocket.cpp:7: includes games/BoardGame.h (src/net may not use src/games)";
    QTest::newRow("a ui folder from its subsystem, relative")
        << "src/games/BoardGame.cpp" << "#  include \"ui/TfrmBoard.h\""
        << "src/games/BoardGame.cpp:7: includes ui/TfrmBoard.h "
           "(src/games may not use src/games/ui)";
    QTest::newRow("a core test including a window")
        << "tests/session/LineDispatcherTest.cpp" << "#include \"chat/ui/TfrmChat.h\""
        << "tests/session/LineDispatcherTest.cpp:7: includes chat/ui/TfrmChat.h "
           "(tests/session may not use src/chat/ui)";
    QTest::newRow("the practice server including the program")
        << "tools/ficsim/FakeFicsServer.cpp" << "#include \"games/BoardGame.h\""
        << "tools/ficsim/FakeFicsServer.cpp:7: includes games/BoardGame.h "
           "(tools/ficsim may not use src/games)";
    QTest::newRow("a header beside the file") << "tools/replay/main.cpp"
                                              << "#include \"EventRecorder.h\"" << "";
    QTest::newRow("a lower floor") << "src/games/BoardGame.cpp" << "#include \"session/BoardSink.h\""
                                   << "";
    QTest::newRow("Qt") << "src/net/ServerSocket.cpp" << "#include <QTcpSocket>" << "";
    QTest::newRow("the standard library") << "src/net/ServerSocket.cpp" << "#include <chrono>"
                                          << "";
}

void IncludeFloorsTest::includeForms()
{
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(QString, refused);
    QVERIFY2(QFileInfo::exists(Root + u'/' + file), qPrintable(file));
    QCOMPARE(refusal(file, 7, line), refused);
}

void IncludeFloorsTest::everyFileKeepsTheFloors()
{
    QStringList refused;
    QHash<QString, int> filesRead;
    for (const QString top : {QStringLiteral("src"), QStringLiteral("tools"), QStringLiteral("tests")}) {
        QDirIterator files(Root + u'/' + top, {"*.h", "*.cpp", "*.h.in"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = QDir(Root).relativeFilePath(files.next());
            QFile file(Root + u'/' + relative);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(relative));
            ++filesRead[top];
            const QList<QByteArray> lines = file.readAll().split('\n');
            for (int i = 0; i < lines.size(); ++i) {
                if (!lines.at(i).contains("include"))
                    continue;
                const QString why = refusal(relative, i + 1, QString::fromUtf8(lines.at(i)));
                if (!why.isEmpty())
                    refused << why;
            }
        }
    }
    QVERIFY2(filesRead.value("src") > 100 && filesRead.value("tools") > 10
                 && filesRead.value("tests") > 100,
             "the source tree was not found");
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(u'\n')));
}

QTEST_GUILESS_MAIN(IncludeFloorsTest)
#include "IncludeFloorsTest.moc"
