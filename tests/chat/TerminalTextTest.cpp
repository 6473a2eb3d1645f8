/*
 * Checks two text helpers against tables of cases. SplitChannelSpeaker divides a speaker label
 * such as "Anna(TM)(50)" into a handle and a bracketed channel. wordAt finds the run of name
 * characters around a caret column. Each _data slot fills a QTest table, and its partner fetches
 * one row, calls the helper once and compares the result, so the rows share no state.
 */
#include "chat/TerminalText.h"

#include <QTest>

using namespace TerminalText;

class TerminalTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsChannelSpeaker_data();
    void splitsChannelSpeaker();
    void picksWordAt_data();
    void picksWordAt();
};

void TerminalTextTest::splitsChannelSpeaker_data()
{
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QString>("channel");

    // The handle is the text before the first bracket, and bracketed title markers such as "(TM)"
    // are dropped while the channel keeps its brackets.
    QTest::newRow("title marker removed") << "Anna(TM)(50)"
                                          << "Anna"
                                          << "(50)";
    QTest::newRow("unknown title before the channel") << "Bob(GM)(50)"
                                                      << "Bob"
                                                      << "(50)";
    QTest::newRow("tournament director title") << "mamer(TD)(49)"
                                               << "mamer"
                                               << "(49)";
    QTest::newRow("unregistered title") << "X(U)(1)"
                                        << "X"
                                        << "(1)";
    // With no all-digit group, the first bracketed group stands as the channel, so "Ivy(GM)"
    // yields "(GM)".
    QTest::newRow("no group of digits: the first group") << "Ivy(GM)"
                                                         << "Ivy"
                                                         << "(GM)";
    QTest::newRow("two markers") << "Cy(SR)(C)(4)"
                                 << "Cy"
                                 << "(4)";
    QTest::newRow("unlisted lower-case title") << "Dee(tm)(1)"
                                               << "Dee"
                                               << "(1)";
    QTest::newRow("plain") << "Eve(204)"
                           << "Eve"
                           << "(204)";
    QTest::newRow("no bracket: no handle") << "Fred"
                                           << ""
                                           << "";
    // An unclosed group keeps only the digits before the final character: "Gil(50" gives "(5)",
    // without the trailing 0, and the result still has both brackets.
    QTest::newRow("collection stops before the last character") << "Gil(50"
                                                                << "Gil"
                                                                << "(5)";
    // Empty brackets give an empty channel, not "()".
    QTest::newRow("empty brackets") << "Hal()"
                                    << "Hal"
                                    << "";
    // When several all-digit groups occur the last one wins, and a title group after the channel
    // is ignored, as the next row shows.
    QTest::newRow("two groups of digits: the last") << "Lou(1)(2)"
                                                    << "Lou"
                                                    << "(2)";
    QTest::newRow("a title after the channel") << "Kit(50)(GM)"
                                               << "Kit"
                                               << "(50)";
    // A group counts as a channel only if every character in it is a digit, so "(5a)" is passed
    // over for "(7)".
    QTest::newRow("digits mixed with letters are no channel") << "Max(5a)(7)"
                                                              << "Max"
                                                              << "(7)";
    QTest::newRow("a bracket inside a group") << "Ned((3)"
                                              << "Ned"
                                              << "(3)";
}

void TerminalTextTest::splitsChannelSpeaker()
{
    QFETCH(QString, speaker);
    QFETCH(QString, handle);
    QFETCH(QString, channel);

    // Both fields are compared as QStrings, so a null or an empty result matches the "" rows.
    const Speaker split = SplitChannelSpeaker(speaker);
    QCOMPARE(split.handle, handle);
    QCOMPARE(split.channel, channel);
}

void TerminalTextTest::picksWordAt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("word");

    // Column 2 is inside "Anna", and a bracket ends a name, so the title marker is not part of the
    // word.
    QTest::newRow("handle with title marker") << "Anna(TM)(50): hi" << 2 << "Anna";
    // Column 3 is just past the last letter of "Bob", and the word ending at the caret is still
    // found.
    QTest::newRow("caret at the word's end") << "Bob tells you" << 3 << "Bob";
    // Column 4 is the start of "tells", which is chosen over "Bob" ending one column earlier.
    QTest::newRow("caret before the word") << "Bob tells you" << 4 << "tells";
    // Column 6 is at the hyphen, and because a hyphen is a name character the whole "Jean-Luc" is
    // one word.
    QTest::newRow("hyphen is a name character") << "x Jean-Luc y" << 6 << "Jean-Luc";
    // Column 3 in "a :: b" lies between the two colons, where no name character touches it, so the
    // range has length 0.
    QTest::newRow("no name character") << "a :: b" << 3 << "";
    // A 170-character line with the caret at 165 gives no word, so columns past 159 are not
    // searched.
    QTest::newRow("beyond 159 characters") << QString(170, u'a') << 165 << "";
}

void TerminalTextTest::picksWordAt()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, word);

    const WordRange range = wordAt(line, column);
    // A zero-length range maps to a null QString, which compares equal to the empty expected word.
    QCOMPARE(range.length > 0 ? line.mid(range.start, range.length) : QString(), word);
}

QTEST_GUILESS_MAIN(TerminalTextTest)
#include "TerminalTextTest.moc"
