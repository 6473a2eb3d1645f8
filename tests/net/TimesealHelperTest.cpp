/*
 * Checks TimesealHelper's name lookup, search, missing-helper message and detached start, using
 * three temporary folders as the program folder, the PATH and the current folder. init points PATH
 * and the working directory at two of these folders and empties all three, so each test starts
 * with no helper anywhere. cleanup puts PATH and the working directory back. findsTheHelper places
 * one program file per row and compares what find returns. startsDetachedWithRelayArguments runs a
 * shell script that writes its arguments to a file, and the test polls that file.
 */
#include "net/TimesealHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the file, then gives only its owner read, write and run rights. With the default body it
// is a shell script that does nothing. If the open fails, QVERIFY records the failure and returns
// from this helper only, so the calling test keeps going.
void writeProgram(const QString& path, const QByteArray& body = "#!/bin/sh\n")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TimesealHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void findsTheHelper_data();
    void findsTheHelper();
    void missingHelperMessageNamesThePath_data();
    void missingHelperMessageNamesThePath();
    void startsDetachedWithRelayArguments();

private:
    // The folders live as long as the test object and are emptied in init rather than recreated,
    // so their paths stay the same across tests.
    QTemporaryDir m_programFolder;
    QTemporaryDir m_pathFolder;
    QTemporaryDir m_currentFolder;
    // Saved in init and written back in cleanup, so the PATH and working directory changes stay
    // inside each test.
    QByteArray m_savedPath;
    QString m_savedCurrent;
};

void TimesealHelperTest::init()
{
    m_savedPath = qgetenv("PATH");
    m_savedCurrent = QDir::currentPath();
    // PATH holds only this folder, so no helper installed elsewhere on the machine can be found.
    qputenv("PATH", m_pathFolder.path().toLocal8Bit());
    QDir::setCurrent(m_currentFolder.path());
    // Removes files left by the previous test. The folders themselves survive, because a
    // QTemporaryDir deletes its folder only when the object is destroyed.
    for (QTemporaryDir* dir : {&m_programFolder, &m_pathFolder, &m_currentFolder}) {
        for (const QString& name : QDir(dir->path()).entryList(QDir::Files))
            QFile::remove(dir->filePath(name));
    }
}

void TimesealHelperTest::cleanup()
{
    qputenv("PATH", m_savedPath);
    QDir::setCurrent(m_savedCurrent);
}

void TimesealHelperTest::findsTheHelper_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("placedIn");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("expectedFolder");
    // Protocol 0 gives the name timeseal, 1 gives timestamp, and 7 is neither. An empty
    // expectedFolder means find must return an empty string: once for a file without run rights,
    // and once for a protocol-7 helper in the program folder, which find does not search for that
    // protocol.
    QTest::newRow("FICS helper beside the program") << 0 << "program" << true << "program";
    QTest::newRow("ICC helper beside the program") << 1 << "program" << true << "program";
    QTest::newRow("FICS helper on the PATH") << 0 << "path" << true << "path";
    QTest::newRow("a file that cannot run is no helper") << 0 << "program" << false << "";
    QTest::newRow("unknown server family looks in the current folder")
        << 7 << "current" << true << "current";
    QTest::newRow("unknown server family ignores the program folder")
        << 7 << "program" << true << "";
}

void TimesealHelperTest::findsTheHelper()
{
    QFETCH(int, protocol);
    QFETCH(QString, placedIn);
    QFETCH(bool, executable);
    QFETCH(QString, expectedFolder);
    const QMap<QString, QString> folders{{"program", m_programFolder.path()},
                                         {"path", m_pathFolder.path()},
                                         {"current", m_currentFolder.path()}};
    const QString name = TimesealHelper::programName(ServerProtocol(protocol));
    // The name is checked first, so the file is placed under the name that find will look for.
    QCOMPARE(name, protocol == 1 ? QStringLiteral("timestamp") : QStringLiteral("timeseal"));
    const QString placed = QDir(folders[placedIn]).filePath(name);
    writeProgram(placed);
    // Removing the run right after writing leaves a file that exists but cannot be executed.
    if (!executable)
        QFile::setPermissions(placed, QFile::ReadOwner | QFile::WriteOwner);
    // Only the program folder is passed to find; the PATH and the current folder come from the
    // environment that init set.
    const QString found = TimesealHelper::find(ServerProtocol(protocol), m_programFolder.path());
    QCOMPARE(found, expectedFolder.isEmpty() ? QString() : placed);
}

void TimesealHelperTest::missingHelperMessageNamesThePath_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("file");
    QTest::newRow("FICS") << 0 << "Timeseal"
                          << "timeseal";
    QTest::newRow("ICC") << 1 << "Timestamp"
                         << "timestamp";
}

void TimesealHelperTest::missingHelperMessageNamesThePath()
{
    QFETCH(int, protocol);
    QFETCH(QString, start);
    QFETCH(QString, file);
    // After init the program folder is empty, so find fails. The message then names the path where
    // the helper was expected, with the capitalised helper name first and a \r\n before the second
    // sentence.
    QVERIFY(TimesealHelper::find(ServerProtocol(protocol), m_programFolder.path()).isEmpty());
    QCOMPARE(TimesealHelper::missingMessage(ServerProtocol(protocol), m_programFolder.path()),
             start + " executable file " + QDir(m_programFolder.path()).filePath(file) +
                 " does not exist. Cannot use timeseal. \r\n"
                 "Please uncheck timeseal check box, and try again.");
}

void TimesealHelperTest::startsDetachedWithRelayArguments()
{
    // The record file goes in the current folder so that init clears it before the next test.
    const QString record = m_currentFolder.filePath(QStringLiteral("arguments.txt"));
    const QString program = m_programFolder.filePath(QStringLiteral("timeseal"));
    // Only shell built-ins: the test's PATH holds nothing else.
    writeProgram(program, "#!/bin/sh\necho \"$@\" > \"" + record.toLocal8Bit() + "\"\n");
    // arguments puts -p 5005 after the host and port. For freechess.org and 5000 that makes four
    // arguments.
    QCOMPARE(TimesealHelper::arguments(QStringLiteral("freechess.org"), QStringLiteral("5000")),
             (QStringList{"freechess.org", "5000", "-p", "5005"}));
    // start returns as soon as the process is launched, and the script finishes later.
    // QTRY_COMPARE therefore polls the record file until it holds the echoed line.
    QVERIFY(
        TimesealHelper::start(program, QStringLiteral("freechess.org"), QStringLiteral("5000")));
    auto written = [&record] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE(written(), QByteArray("freechess.org 5000 -p 5005\n"));
    // Starting a path that does not exist makes start return false.
    QVERIFY(!TimesealHelper::start(m_programFolder.filePath(QStringLiteral("missing")),
                                   QStringLiteral("a"), QStringLiteral("1")));
}

QTEST_GUILESS_MAIN(TimesealHelperTest)
#include "TimesealHelperTest.moc"
