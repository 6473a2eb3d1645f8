/*
 * Checks three ServerText helpers that work on raw server bytes: readInteger, find and decode.
 * Each test is table-driven: the _data method lists one row per case, and the matching method
 * compares the helper's result with that row's value.
 */
#include "session/ServerText.h"

#include <QTest>

class ServerTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readInteger_data();
    void readInteger();
    void find_data();
    void find();
    void decode_data();
    void decode();
};

void ServerTextTest::readInteger_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    // readInteger accepts only a whole string of digits, with at most one sign, that fits a 32-bit
    // int. Overflow, a leading blank, a trailing letter, an empty string or a sign alone all give
    // 0, so 0 is also the answer for every rejected text.
    QTest::newRow("digits") << QByteArray("42") << 42;
    QTest::newRow("minus sign") << QByteArray("-7") << -7;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    // The value is written as a long long and converted, since the literal 2147483648 does not fit
    // in int before the minus is applied.
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL);
    QTest::newRow("one past the largest") << QByteArray("2147483648") << 0;
    QTest::newRow("far too long") << QByteArray("99999999999999999999999") << 0;
    QTest::newRow("trailing letter") << QByteArray("12a") << 0;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("blank") << QByteArray(" 1") << 0;
}

void ServerTextTest::readInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(ServerText::readInteger(text), value);
}

void ServerTextTest::find_data()
{
    QTest::addColumn<QByteArray>("haystack");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<qsizetype>("at");

    // find returns the index of the first match or -1. A null haystack or a needle longer than the
    // haystack gives -1, and an empty needle matches at 0.
    QTest::newRow("found") << QByteArray("a capt%%2") << QByteArray("capt%%") << qsizetype(2);
    QTest::newRow("missing") << QByteArray("a capt%2") << QByteArray("capt%%") << qsizetype(-1);
    QTest::newRow("null haystack") << QByteArray() << QByteArray("x") << qsizetype(-1);
    QTest::newRow("needle longer than haystack") << QByteArray("ab") << QByteArray("abc")
                                                 << qsizetype(-1);
    QTest::newRow("empty needle") << QByteArray("ab") << QByteArray() << qsizetype(0);
}

void ServerTextTest::find()
{
    QFETCH(QByteArray, haystack);
    QFETCH(QByteArray, needle);
    QFETCH(qsizetype, at);
    QCOMPARE(ServerText::find(haystack, needle), at);
}

void ServerTextTest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // The buffer is read as UTF-8 only if every sequence is valid. One stray byte, a cut sequence,
    // an overlong form or an encoded surrogate sends all bytes through Latin-1 instead, each byte
    // becoming the character of the same value. So "\xc3\xa9 \xe9" shows as three Latin-1 letters,
    // not as two é.
    QTest::newRow("ASCII") << QByteArray("alice tells you: hi") << QStringLiteral("alice tells you: hi");
    QTest::newRow("UTF-8 from another user's client")
        << QByteArray("bob tells you: caf\xc3\xa9 \xe2\x82\xac" "5")
        << QStringLiteral("bob tells you: caf\u00e9 \u20ac5");
    QTest::newRow("UTF-8 beyond the basic plane")
        << QByteArray("gg \xf0\x9f\x99\x82") << QStringLiteral("gg \U0001F642");
    QTest::newRow("Latin-1 as the server's own text was")
        << QByteArray("caf\xe9 \xa3") << QStringLiteral("caf\u00e9 \u00a3");
    QTest::newRow("UTF-8 and a stray Latin-1 byte: all Latin-1")
        << QByteArray("\xc3\xa9 \xe9") << QStringLiteral("\u00c3\u00a9 \u00e9");
    QTest::newRow("a sequence cut short") << QByteArray("ab\xc3") << QStringLiteral("ab\u00c3");
    QTest::newRow("an overlong form") << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u0080");
    // A leading byte order mark is not stripped; it stays as U+FEFF.
    QTest::newRow("a byte order mark stays") << QByteArray("\xef\xbb\xbfx")
                                             << QStringLiteral("\ufeffx");
}

void ServerTextTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(ServerText::decode(bytes), shown);
}

QTEST_GUILESS_MAIN(ServerTextTest)
#include "ServerTextTest.moc"
