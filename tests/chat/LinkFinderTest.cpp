#include "chat/LinkFinder.h"

#include <QTest>

using LinkFinder::Link;

class LinkFinderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsLinks_data();
    void findsLinks();
    void clickOpensTheLinkUnderIt_data();
    void clickOpensTheLinkUnderIt();
};

void LinkFinderTest::findsLinks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("marked");    // the characters of each link
    QTest::addColumn<QStringList>("addresses"); // what each opens

    QTest::newRow("https as written") << "bob tells you: https://example.com/game/123"
                                      << QStringList{"https://example.com/game/123"}
                                      << QStringList{"https://example.com/game/123"};
    QTest::newRow("a hyphen in the host belongs to it")
        << "see https://my-site.example.com/x now" << QStringList{"https://my-site.example.com/x"}
        << QStringList{"https://my-site.example.com/x"};
    QTest::newRow("every character an address may hold")
        << "http://a.org/p_1~x/%20q?b=1&c=[2]!$'*+,;=#frag@z"
        << QStringList{"http://a.org/p_1~x/%20q?b=1&c=[2]!$'*+,;=#frag@z"}
        << QStringList{"http://a.org/p_1~x/%20q?b=1&c=[2]!$'*+,;=#frag@z"};
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("http://example.org/caf\u00e9 ok")
        << QStringList{QStringLiteral("http://example.org/caf\u00e9")}
        << QStringList{QStringLiteral("http://example.org/caf\u00e9")};
    QTest::newRow("sentence punctuation stays outside")
        << "Look: http://a.org/x. Or www.b.org/y, then ftp://c.org/z!"
        << QStringList{"http://a.org/x", "www.b.org/y", "ftp://c.org/z"}
        << QStringList{"http://a.org/x", "http://www.b.org/y", "ftp://c.org/z"};
    QTest::newRow("a closing bracket it did not open stays outside")
        << "(see http://en.wikipedia.org/wiki/Chess_(game))"
        << QStringList{"http://en.wikipedia.org/wiki/Chess_(game)"}
        << QStringList{"http://en.wikipedia.org/wiki/Chess_(game)"};
    QTest::newRow("www gets http") << "WWW.Example.Com" << QStringList{"WWW.Example.Com"}
                                   << QStringList{"http://WWW.Example.Com"};
    QTest::newRow("ftp host gets ftp") << "get ftp.gnu.org/gnu" << QStringList{"ftp.gnu.org/gnu"}
                                       << QStringList{"ftp://ftp.gnu.org/gnu"};
    // The repair keeps the scheme's case as written and only inserts "//".
    QTest::newRow("missing double slash repaired")
        << "go HTTP:example.org/x." << QStringList{"HTTP:example.org/x"}
        << QStringList{"HTTP://example.org/x"};
    QTest::newRow("mailto as written") << "mail mailto:bo@x.org." << QStringList{"mailto:bo@x.org"}
                                       << QStringList{"mailto:bo@x.org"};
    QTest::newRow("two links in one line")
        << "http://a.org and https://b.org/c" << QStringList{"http://a.org", "https://b.org/c"}
        << QStringList{"http://a.org", "https://b.org/c"};
    QTest::newRow("an anchor inside a word starts nothing")
        << "xhttp://a.org awww.b.org" << QStringList{} << QStringList{};
    QTest::newRow("an anchor alone is no link")
        << "type http:// or www. here" << QStringList{} << QStringList{};
    QTest::newRow("other schemes are not links")
        << "file:///etc/passwd.htm javascript:alert(1)" << QStringList{} << QStringList{};
    QTest::newRow("bare host names are not links")
        << "visit my-chess-club.com today" << QStringList{} << QStringList{};
    QTest::newRow("a handle with a hyphen is no link")
        << "Jean-Luc tells you: hi" << QStringList{} << QStringList{};
}

void LinkFinderTest::findsLinks()
{
    QFETCH(QString, line);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, addresses);

    QStringList foundMarked;
    QStringList foundAddresses;
    for (const Link& link : LinkFinder::findLinks(line)) {
        foundMarked << line.mid(link.first, link.last - link.first + 1);
        foundAddresses << link.address;
    }
    QCOMPARE(foundMarked, marked);
    QCOMPARE(foundAddresses, addresses);
}

void LinkFinderTest::clickOpensTheLinkUnderIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("address"); // empty: no link

    const QString two = "http://a.org and https://b-c.org/d";
    QTest::newRow("on the first link") << two << 3 << "http://a.org";
    QTest::newRow("on the second link") << two << 20 << "https://b-c.org/d";
    QTest::newRow("right half of a link's last character") << two << 12 << "http://a.org";
    QTest::newRow("between the links") << two << 14 << "";
    // The link starts after 300 x's and a space, at index 301, and ends at 314, so column 310
    // falls on it.
    QTest::newRow("far into a long line")
        << QString(300, u'x') + " https://e.org/" << 310 << "https://e.org/";
}

void LinkFinderTest::clickOpensTheLinkUnderIt()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, address);

    const std::optional<Link> link = LinkFinder::linkAt(line, column);
    // No link compares as an empty address, the same as an empty row.
    QCOMPARE(link ? link->address : QString(), address);
}

QTEST_GUILESS_MAIN(LinkFinderTest)
#include "LinkFinderTest.moc"
