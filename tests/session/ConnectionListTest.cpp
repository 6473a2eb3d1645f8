/*
 * Tests ConnectionList, the saved server entries and SOCKS proxy settings kept in an ini file
 * inside a fresh temporary folder for each test. A test writes raw file content with put, or
 * writes none, and gets a list through loaded, which builds one on a SettingsFile and the shared
 * seeded generator and calls load. The cases cover the three default entries, defaults for missing
 * keys, save-and-load round trips, password scrambling, moving plain-text passwords to scrambled
 * keys, the 20-entry limit, removal and guest handles.
 */
#include "session/ConnectionList.h"
#include "settings/SettingsFile.h"
#include "session/GuestNamePool.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class ConnectionListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freshFileGivesTheThreeDefaultEntries();
    void missingKeysOfTheFirstEntriesTakeTheirDefaults();
    void saveAndLoadRoundTrip();
    void savedPasswordsAreScrambled_data();
    void savedPasswordsAreScrambled();
    void scrambledPasswordsAreRead_data();
    void scrambledPasswordsAreRead();
    void plainPasswordMovesToScrambledKey();
    void plainSocksPasswordMovesToScrambledKey();
    void entryCountAndSelectionAreKeptInRange_data();
    void entryCountAndSelectionAreKeptInRange();
    void addStopsAtTwentyEntries();
    void addRefusesAnEmptyTitle_data();
    void addRefusesAnEmptyTitle();
    void removeMovesLaterEntriesDown();
    void removingLeavesKeysBeyondTheCountAlone();
    void removingTheOnlyEntryLeavesAnEmptyList();
    void guestHandleIsTolAndAPoolName();
    void lastUsedChoiceNeedsNoDialog();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Default.ini")); }
    void put(const QByteArray& content) const;
    ConnectionList loaded();

    std::unique_ptr<QTemporaryDir> m_dir;
    // One generator seeded with 42 serves the whole test object, so guest names drawn by load and
    // guestHandle repeat for a given test order.
    QRandomGenerator m_random{42};
};

void ConnectionListTest::init()
{
    // A new folder per test means each test starts with no settings file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void ConnectionListTest::put(const QByteArray& content) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed when the QFile goes out of scope, before loaded reads it.
    file.write(content);
}

ConnectionList ConnectionListTest::loaded()
{
    ConnectionList list(SettingsFile(path()), m_random);
    list.load();
    return list;
}

void ConnectionListTest::freshFileGivesTheThreeDefaultEntries()
{
    const ConnectionList list = loaded();
    // Loading a file that does not exist fills the defaults in memory without creating the file.
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.lastConnection(), 0);

    const auto& fics = list.entries().at(0);
    const auto& icc = list.entries().at(1);
    const auto& third = list.entries().at(2);
    QCOMPARE(fics.Address, QStringLiteral("freechess.org"));
    QCOMPARE(fics.Port, QStringLiteral("5000"));
    // The FICS handle is Guest followed by two letters from A to Y, so it varies with the
    // generator.
    QVERIFY2(QRegularExpression(QStringLiteral("^Guest[A-Y]{2}$")).match(fics.Handle).hasMatch(),
             qPrintable(fics.Handle));
    QCOMPARE(fics.Title, QStringLiteral("Fics"));
    QCOMPARE(fics.Protocol, 0);

    QCOMPARE(icc.Address, QStringLiteral("chessclub.com"));
    bool numeric = false;
    const int iccPort = icc.Port.toInt(&numeric);
    // The ICC port is any number from 5000 to 5098, so only the range is checked.
    QVERIFY(numeric && iccPort >= 5000 && iccPort <= 5098);
    QCOMPARE(icc.Handle, QStringLiteral("g"));
    QCOMPARE(icc.Title, QStringLiteral("ICC"));
    QCOMPARE(icc.Protocol, 1);

    QVERIFY(!third.Address.isEmpty());
    QVERIFY(third.Address != fics.Address && third.Address != icc.Address);
    QCOMPARE(third.Port, QStringLiteral("5000"));
    // The third entry reuses the first entry's guest handle.
    QCOMPARE(third.Handle, fics.Handle);
    QCOMPARE(third.Title, QStringLiteral("Eics"));
    QCOMPARE(third.Protocol, 0);

    for (const TConnection& entry : list.entries()) {
        QVERIFY2(!entry.Timeseal, "no Timeseal helper comes with the program");
        QVERIFY(entry.Password.isEmpty());
    }
    // The default firewall equals a default-constructed FirewallSettings, whose port is 1080 and
    // level 5.
    QCOMPARE(list.firewall(), FirewallSettings());
    QCOMPARE(list.firewall().port, QStringLiteral("1080"));
    QCOMPARE(list.firewall().level, QStringLiteral("5"));
}

void ConnectionListTest::missingKeysOfTheFirstEntriesTakeTheirDefaults()
{
    // Number=5 with keys only for entries 1 and 4. Entry 1 keeps its ICC defaults apart from the
    // handle. Entry 3 lies beyond the three defaults and is an empty TConnection, and entry 4 is
    // empty except for its title.
    put("[Connections]\r\nNumber=5\r\nHandle1=Bob\r\nTitle4=Home\r\n");
    const ConnectionList list = loaded();
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.entries().at(1).Handle, QStringLiteral("Bob"));
    QCOMPARE(list.entries().at(1).Address, QStringLiteral("chessclub.com"));
    QCOMPARE(list.entries().at(1).Protocol, 1);
    TConnection home;
    home.Title = QStringLiteral("Home");
    QCOMPARE(list.entries().at(3), TConnection());
    QCOMPARE(list.entries().at(4), home);
}

void ConnectionListTest::saveAndLoadRoundTrip()
{
    ConnectionList list = loaded();
    QCOMPARE(list.add(QStringLiteral("Local")), ConnectionList::AddResult::Added);
    // The password holds an equals sign, a blank and quotes, to check that it survives writing to
    // and reading from the ini file.
    const TConnection local{QStringLiteral("127.0.0.1"),
                            QStringLiteral("5555"),
                            QStringLiteral("Bob"),
                            QStringLiteral("p=ss \"word\""),
                            false,
                            QStringLiteral("Local"),
                            0};
    list.setEntry(3, local);
    list.setLastConnection(3);
    FirewallSettings firewall;
    firewall.enabled = true;
    firewall.server = QStringLiteral("proxy.example");
    firewall.port = QStringLiteral("1081");
    firewall.level = QStringLiteral("4A");
    firewall.password = QStringLiteral("sockpw");
    firewall.userCode = QStringLiteral("alice");
    firewall.authenticate = true;
    list.setFirewall(firewall);
    list.save();

    const ConnectionList again = loaded();
    QCOMPARE(again.entries(), list.entries());
    QCOMPARE(again.entries().at(3), local);
    QCOMPARE(again.lastConnection(), 3);
    QCOMPARE(again.firewall(), firewall);

    const SettingsFile file(path());
    QCOMPARE(file.readString("Connections", "Number", QString()), QStringLiteral("4"));
    QCOMPARE(file.readString("Firewall", "SockLevel", QString()), QStringLiteral("4A"));
    QCOMPARE(file.readString("Firewall", "SockEnabled", QString()), QStringLiteral("1"));
    // Entry passwords are written only under scrambled keys, so no Password3 key appears.
    QVERIFY(!file.keyExists("Connections", "Password3"));
    // "sockpw" scrambled; the proxy's password is never stored in clear.
    QCOMPARE(file.readString("Firewall", "SockPwd", QString()), QStringLiteral("06011A121E02"));
    QVERIFY(!file.keyExists("Firewall", "SockPass"));
}

void ConnectionListTest::savedPasswordsAreScrambled_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("stored");
    QTest::newRow("none") << QString() << QString();
    // Each character becomes two upper-case hexadecimal digits, and characters are written last
    // first: a gives 10, and ab gives 1310 with the a pair at the end. An empty password is
    // written as an empty value.
    QTest::newRow("one character gives two digits") << "a"
                                                    << "10";
    QTest::newRow("the last character comes first") << "ab"
                                                    << "1310";
    QTest::newRow("a word") << "Secret"
                            << "051403121422";
    QTest::newRow("hexadecimal letters in capitals") << "Zed"
                                                     << "15142B";
}

void ConnectionListTest::savedPasswordsAreScrambled()
{
    QFETCH(QString, password);
    QFETCH(QString, stored);
    ConnectionList list = loaded();
    TConnection entry = list.entries().at(0);
    entry.Password = password;
    list.setEntry(0, entry);
    list.save();
    // The default "missing" tells an absent key from an empty value, so the empty row proves that
    // Pwd0 was written.
    QCOMPARE(SettingsFile(path()).readString("Connections", "Pwd0", "missing"), stored);
    QCOMPARE(loaded().entries().at(0).Password, password);
}

void ConnectionListTest::scrambledPasswordsAreRead_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("password");
    // Reading accepts lower-case hexadecimal. In 71310 the digit count is odd, the extra 7 at the
    // front is dropped, and the remaining 1310 reads as ab.
    QTest::newRow("two pairs") << QByteArray("1310") << "ab";
    QTest::newRow("a word") << QByteArray("051403121422") << "Secret";
    QTest::newRow("small hexadecimal letters") << QByteArray("15142b") << "Zed";
    QTest::newRow("odd last digit ignored") << QByteArray("71310") << "ab";
}

void ConnectionListTest::scrambledPasswordsAreRead()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, password);
    put("[Connections]\r\nNumber=1\r\nPwd0=" + stored + "\r\n");
    QCOMPARE(loaded().entries().at(0).Password, password);
}

void ConnectionListTest::plainPasswordMovesToScrambledKey()
{
    // Password0=ab and a conflicting Pwd0=0000 are both present. Loading keeps the plain ab,
    // writes it back to the file as 1310 under Pwd0 and leaves Password0 reading empty. Entry 1
    // has no password, so no Pwd1 key is written.
    put("[Connections]\r\nNumber=2\r\nPassword0=ab\r\nPwd0=0000\r\n");
    const ConnectionList first = loaded();
    QCOMPARE(first.entries().at(0).Password, QStringLiteral("ab"));
    QVERIFY(!first.writeProblem());
    const SettingsFile file(path());
    QCOMPARE(file.readString("Connections", "Pwd0", QString()), QStringLiteral("1310"));
    QCOMPARE(file.readString("Connections", "Password0", "missing"), QString());
    QVERIFY(!file.keyExists("Connections", "Pwd1"));
    QCOMPARE(loaded().entries().at(0).Password, QStringLiteral("ab"));
}

void ConnectionListTest::plainSocksPasswordMovesToScrambledKey()
{
    // The proxy password moves the same way, and the rewrite keeps the other firewall keys such as
    // SockServer.
    put("[Firewall]\r\nSockServer=proxy\r\nSockPass=ab\r\nSockAuth=1\r\n");
    const ConnectionList first = loaded();
    QCOMPARE(first.firewall().password, QStringLiteral("ab"));
    QVERIFY(!first.writeProblem());
    const SettingsFile file(path());
    QCOMPARE(file.readString("Firewall", "SockPwd", QString()), QStringLiteral("1310"));
    QCOMPARE(file.readString("Firewall", "SockPass", "missing"), QString());
    QCOMPARE(loaded().firewall().password, QStringLiteral("ab"));
    QCOMPARE(loaded().firewall().server, QStringLiteral("proxy"));
}

void ConnectionListTest::entryCountAndSelectionAreKeptInRange_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("last");
    // The count is limited to 0 to 20 and the selection to at most count minus 1, so 25 and 22
    // give 20 and 19. A count of 0 gives a selection of -1. A count that is not a number falls
    // back to the 3 defaults with selection 0, and a negative selection becomes 0.
    QTest::newRow("more than twenty") << QByteArray("Number=25\r\nLastConnection=22") << 20 << 19;
    QTest::newRow("negative") << QByteArray("Number=-3\r\nLastConnection=0") << 0 << -1;
    QTest::newRow("not a number") << QByteArray("Number=many\r\nLastConnection=x") << 3 << 0;
    QTest::newRow("selection below zero") << QByteArray("Number=2\r\nLastConnection=-4") << 2 << 0;
    QTest::newRow("selection kept") << QByteArray("Number=3\r\nLastConnection=2") << 3 << 2;
}

void ConnectionListTest::entryCountAndSelectionAreKeptInRange()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(int, last);
    put("[Connections]\r\n" + content + "\r\n");
    const ConnectionList list = loaded();
    QCOMPARE(list.count(), count);
    QCOMPARE(list.lastConnection(), last);
}

void ConnectionListTest::addStopsAtTwentyEntries()
{
    ConnectionList list = loaded();
    // Starting from the 3 defaults, this adds entries up to MaxEntries, so the last one added is
    // Server 19 at index 19.
    for (int i = list.count(); i < ConnectionList::MaxEntries; ++i)
        QCOMPARE(list.add(QStringLiteral("Server %1").arg(i)), ConnectionList::AddResult::Added);
    QCOMPARE(list.count(), 20);
    QCOMPARE(list.add(QStringLiteral("One more")), ConnectionList::AddResult::TooMany);
    QCOMPARE(list.count(), 20);
    const TConnection added = list.entries().at(19);
    QCOMPARE(added.Title, QStringLiteral("Server 19"));
    QVERIFY(added.Address.isEmpty() && added.Port.isEmpty() && added.Handle.isEmpty());
    QVERIFY(!added.Timeseal);
    QCOMPARE(added.Protocol, 0);

    list.save();
    QCOMPARE(loaded().entries(), list.entries());
}

void ConnectionListTest::addRefusesAnEmptyTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
}

void ConnectionListTest::addRefusesAnEmptyTitle()
{
    QFETCH(QString, title);
    ConnectionList list = loaded();
    // A title of blanks only counts as empty, and the count stays at the 3 defaults.
    QCOMPARE(list.add(title), ConnectionList::AddResult::EmptyTitle);
    QCOMPARE(list.count(), 3);
}

void ConnectionListTest::removeMovesLaterEntriesDown()
{
    ConnectionList list = loaded();
    const auto before = list.entries();
    // Removing the selected entry 1 of 3 keeps the selection at 1, which is now the former third
    // entry. Removing index 1 of 2 moves the selection down to 0. An index outside the list, such
    // as 7, changes nothing.
    list.setLastConnection(1);
    list.remove(1);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.entries().at(0), before.at(0));
    QCOMPARE(list.entries().at(1), before.at(2));
    QCOMPARE(list.lastConnection(), 1);
    list.remove(1);
    QCOMPARE(list.lastConnection(), 0);
    list.remove(7);
    QCOMPARE(list.count(), 1);
}

void ConnectionListTest::removingLeavesKeysBeyondTheCountAlone()
{
    ConnectionList list = loaded();
    // Saving 3 entries and then 2 writes Number=2 with ICC and Eics as entries 0 and 1. The old
    // Title2 key still reads Eics because keys past the count are not cleared.
    list.save();
    list.remove(0);
    list.save();
    const SettingsFile file(path());
    QCOMPARE(file.readInteger("Connections", "Number", -1), 2);
    QCOMPARE(file.readString("Connections", "Title0", QString()), QStringLiteral("ICC"));
    QCOMPARE(file.readString("Connections", "Title1", QString()), QStringLiteral("Eics"));
    QCOMPARE(file.readString("Connections", "Title2", QString()), QStringLiteral("Eics"));
}

void ConnectionListTest::removingTheOnlyEntryLeavesAnEmptyList()
{
    // Removing the only entry sets the selection to -1. The file then stores LastConnection as 0,
    // yet loading the empty list still gives -1.
    put("[Connections]\r\nNumber=1\r\n");
    ConnectionList list = loaded();
    list.remove(0);
    QCOMPARE(list.lastConnection(), -1);
    list.save();
    const ConnectionList again = loaded();
    QCOMPARE(again.count(), 0);
    QCOMPARE(again.lastConnection(), -1);
    QCOMPARE(SettingsFile(path()).readInteger("Connections", "LastConnection", -1), 0);
}

void ConnectionListTest::guestHandleIsTolAndAPoolName()
{
    QStringList pool;
    for (const char* name : GuestNamePool::names())
        pool.append(QString::fromLatin1(name));
    // Twenty draws, each of which must be Tol followed by a name from GuestNamePool.
    for (int draw = 0; draw < 20; ++draw) {
        const QString handle = ConnectionList::guestHandle(m_random);
        QVERIFY2(handle.startsWith(QStringLiteral("Tol")), qPrintable(handle));
        QVERIFY2(pool.contains(handle.mid(3)), qPrintable(handle));
    }
}

void ConnectionListTest::lastUsedChoiceNeedsNoDialog()
{
    // lastUsedChoice gives the entry at LastConnection together with the firewall settings. Entry
    // 1 keeps its ICC title, takes Bob from the file and reads Pwd1=1310 as ab.
    put("[Connections]\r\nNumber=2\r\nLastConnection=1\r\nHandle1=Bob\r\nPwd1=1310\r\n"
        "[Firewall]\r\nSockEnabled=1\r\nSockServer=proxy.example\r\n");
    const std::optional<ConnectionChoice> choice = loaded().lastUsedChoice();
    QVERIFY(choice);
    QCOMPARE(choice->connection.Title, QStringLiteral("ICC"));
    QCOMPARE(choice->connection.Handle, QStringLiteral("Bob"));
    QCOMPARE(choice->connection.Password, QStringLiteral("ab"));
    QVERIFY(choice->firewall.enabled);
    QCOMPARE(choice->firewall.server, QStringLiteral("proxy.example"));

    // With no entries there is no last-used choice, so the dialog would be needed.
    put("[Connections]\r\nNumber=0\r\n");
    QVERIFY(!loaded().lastUsedChoice());
}

QTEST_GUILESS_MAIN(ConnectionListTest)
#include "ConnectionListTest.moc"
