/*
 * Checks QlGameFile, which saves a list of Style12Record and loads it back. Load reports the
 * records, any trailing bytes it ignored, how many records it repaired, and an error text. The
 * fixtures parse style-12 lines into records and write raw record bytes to temporary files, so the
 * tests can feed in cut, damaged or foreign files. The last test covers AutoSaveName, which builds
 * a save file name from a timestamp and the two handles.
 */
#include "games/AutoSaveName.h"
#include "games/ParseStyle12.h"
#include "games/QlGameFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// qFatal ends the whole run if a fixture line fails to parse, so a bad fixture never becomes a
// default record.
Style12Record record(const char* line)
{
    Style12Record parsed;
    if (!ParseStyle12(QByteArray(line), parsed))
        qFatal("test line does not parse: %s", line);
    return parsed;
}

// Three consecutive positions: the start, after e4, and after e5. Their fields differ so that any
// record swapped or mangled by save and load shows up.
QList<Style12Record> threePlies()
{
    return {record("<12> rnbqkbnr pppppppp -------- -------- -------- -------- PPPPPPPP RNBQKBNR "
                   "W -1 1 1 1 1 0 7 alice bob 1 5 0 39 39 300 300 1 none (0:00) none 0"),
            record("<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR "
                   "B 4 1 1 1 1 0 7 alice bob -1 5 0 39 39 300 300 1 P/e2-e4 (0:00) e4 0"),
            record("<12> rnbqkbnr pppp-ppp -------- ----p--- ----P--- -------- PPPP-PPP RNBQKBNR "
                   "W 4 1 1 1 1 0 7 alice bob 1 5 0 39 39 300 300 2 P/e7-e5 (0:00) e5 1")};
}

QByteArray bytesOf(const Style12Record& record)
{
    // The copy is the object's raw in-memory bytes, so comparisons are byte for byte and the
    // written files share that layout.
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open or a short write aborts, so a test never runs against a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
}

} // namespace

class QlGameFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripKeepsEveryRecordAsObservingAnExaminedGame();
    void partialRecordAtTheEndIsIgnored();
    void emptyListWritesNoFile();
    void damagedRecordsAreRepaired_data();
    void damagedRecordsAreRepaired();
    void fileThatHoldsNoGameIsRefused_data();
    void fileThatHoldsNoGameIsRefused();
    void oversizedFileIsRefused();
    void missingFileIsReported();
    void autoSaveNamesKeepOnlySafeCharacters_data();
    void autoSaveNamesKeepOnlySafeCharacters();
};

void QlGameFileTest::roundTripKeepsEveryRecordAsObservingAnExaminedGame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ql"));
    const QList<Style12Record> written = threePlies();
    QString error;
    QVERIFY(QlGameFile::save(written, path, &error));
    // 570 bytes is three records of 190 each; the 189-byte row below is one byte short of a
    // record.
    QCOMPARE(QFileInfo(path).size(), 570);

    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    QVERIFY(loaded.error.isEmpty());
    QCOMPARE(loaded.records.size(), 3);
    QCOMPARE(loaded.repairedRecords, 0);
    for (qsizetype i = 0; i < written.size(); ++i) {
        Style12Record expected = written.at(i);
        // Load sets Relation to -2 on every record, which the test name ties to observing an
        // examined game. Every other byte must survive unchanged.
        expected.Relation = -2;
        QCOMPARE(bytesOf(loaded.records.at(i)), bytesOf(expected));
    }
    QCOMPARE(loaded.records.at(2).Flip, quint8(1));
}

void QlGameFileTest::partialRecordAtTheEndIsIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.ql"));
    const QList<Style12Record> records = threePlies();
    // Two whole records plus 20 stray bytes: the tail is counted in ignoredBytes rather than
    // rejecting the file.
    writeFile(path, bytesOf(records.at(0)) + bytesOf(records.at(1)) + QByteArray(20, 'x'));
    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    QCOMPARE(loaded.records.size(), 2);
    QCOMPARE(loaded.ignoredBytes, 20);
    QCOMPARE(loaded.records.at(1).PrettyMove.value(), QByteArray("e4"));
}

void QlGameFileTest::emptyListWritesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.ql"));
    // An empty list succeeds without creating a file, so the error pointer may be null here.
    QVERIFY(QlGameFile::save({}, path, nullptr));
    QVERIFY(!QFile::exists(path));
}

void QlGameFileTest::damagedRecordsAreRepaired_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // Each row overwrites bytes at the given offset in the middle record; the row name says which
    // field they corrupt.
    QTest::newRow("piece code beyond the black king") << 12 << QByteArray(1, char(200));
    QTest::newRow("name length beyond its field") << 77 << QByteArray(1, char(255));
    QTest::newRow("pretty move length beyond its field") << 171 << QByteArray(1, char(13));
    QTest::newRow("move number whose ply overflows") << 147 << QByteArray("\xff\xff\xff\x7f", 4);
    QTest::newRow("negative move number") << 147 << QByteArray("\xfe\xff\xff\xff", 4);
    QTest::newRow("side to move neither 0 nor 1") << 68 << QByteArray(1, char(9));
    QTest::newRow("a NUL inside the pretty move") << 173 << QByteArray(1, '\0');
    QTest::newRow("a control character in a name") << 78 << QByteArray(1, char(3));
    QTest::newRow("a space in the move time") << 161 << QByteArray(1, ' ');
}

void QlGameFileTest::damagedRecordsAreRepaired()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    const QList<Style12Record> plies = threePlies();
    QByteArray damaged = bytesOf(plies.at(1));
    // replace swaps an equal number of bytes, so the record keeps its size and the next record
    // stays aligned.
    damaged.replace(offset, bytes.size(), bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.ql"));
    // The damaged record sits between two good ones, so a repair must keep all three and count
    // exactly one.
    writeFile(path, bytesOf(plies.at(0)) + damaged + bytesOf(plies.at(2)));

    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.records.size(), 3);
    QCOMPARE(loaded.repairedRecords, 1);
    const Style12Record& record = loaded.records.at(1);
    // After repair every field must be back in range: piece codes at most 12, names at most 20
    // bytes, the pretty move at most 12, side to move 0 or 1, and a non-negative ply.
    for (const PieceCode square : record.Squares)
        QVERIFY(quint8(square) <= 12);
    QVERIFY(record.WhiteName.value().size() <= 20);
    QVERIFY(record.PrettyMove.value().size() <= 12);
    QVERIFY(record.WhitesMove <= 1);
    QVERIFY(record.PlyIndex() >= 0);
    // Style 12 fields hold no spaces or control characters: none reaches a PGN file.
    for (const QByteArray& text : {record.WhiteName.value(), record.BlackName.value(),
                                   record.VerboseMove.value(), record.MoveTime.value(),
                                   record.PrettyMove.value()}) {
        for (const char c : text)
            QVERIFY2(quint8(c) > 0x20 && quint8(c) != 0x7F, text.toHex().constData());
    }
}

void QlGameFileTest::fileThatHoldsNoGameIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    const QList<Style12Record> plies = threePlies();
    QByteArray mostlyDamaged;
    // Only the first record stays intact. One damaged record in three is repaired, but two in
    // three makes load refuse the file.
    for (int i = 0; i < 3; ++i) {
        QByteArray raw = bytesOf(plies.at(i));
        if (i > 0)
            raw[12] = char(200); // a piece code beyond the black king
        mostlyDamaged += raw;
    }
    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("shorter than one position") << QByteArray(189, 'x');
    // Repeated text is longer than several records, yet it is refused as not being game data.
    QTest::newRow("a text file")
        << QByteArray("Notes on the club evening.\nBring boards and clocks.\n").repeated(40);
    // Zeros the exact length of three records are refused too, so a matching size alone does not
    // pass.
    QTest::newRow("a file of zeros") << QByteArray(570, '\0');
    QTest::newRow("most positions damaged") << mostlyDamaged;
}

// Another kind of file is no game repaired: the user is told and no board changes.
void QlGameFileTest::fileThatHoldsNoGameIsRefused()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.ql"));
    writeFile(path, content);
    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    QVERIFY(loaded.records.isEmpty());
    QVERIFY(!loaded.error.isEmpty());
}

void QlGameFileTest::oversizedFileIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.ql"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is one record length over MaxFileSize, and load must return no records and an
    // error.
    QVERIFY(file.resize(QlGameFile::MaxFileSize + 190));
    file.close();
    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    QVERIFY(loaded.records.isEmpty());
    QVERIFY(!loaded.error.isEmpty());
}

void QlGameFileTest::missingFileIsReported()
{
    // A path that does not exist gives an error and no records.
    const QlGameFile::Loaded loaded = QlGameFile::load(QStringLiteral("/nonexistent/x.ql"));
    QVERIFY(loaded.records.isEmpty());
    QVERIFY(!loaded.error.isEmpty());
}

void QlGameFileTest::autoSaveNamesKeepOnlySafeCharacters_data()
{
    QTest::addColumn<QByteArray>("white");
    QTest::addColumn<QByteArray>("black");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ordinary handles") << QByteArray("alice") << QByteArray("bob")
                                      << "2004-05-06_21:05:09_alice_bob.ql";
    // Each slash and dot in a handle becomes its own underscore, so the name cannot leave the
    // folder.
    QTest::newRow("a path in a name stays in the folder")
        << QByteArray("../../etc/passwd") << QByteArray("bob")
        << "2004-05-06_21:05:09_______etc_passwd_bob.ql";
    // Letters, digits, dashes and underscores pass through, while a space and a newline each
    // become an underscore.
    QTest::newRow("dashes, digits and underscores are kept")
        << QByteArray("Guest-12_x") << QByteArray("a b\nc")
        << "2004-05-06_21:05:09_Guest-12_x_a_b_c.ql";
}

void QlGameFileTest::autoSaveNamesKeepOnlySafeCharacters()
{
    QFETCH(QByteArray, white);
    QFETCH(QByteArray, black);
    QFETCH(QString, expected);
    // A fixed timestamp keeps the name deterministic, and its colons show that only the handles
    // are filtered.
    const QDateTime when(QDate(2004, 5, 6), QTime(21, 5, 9));
    QCOMPARE(AutoSaveName::ownFormat(when, white, black), expected);
}

QTEST_GUILESS_MAIN(QlGameFileTest)
#include "QlGameFileTest.moc"
