/*
 * Checks how ChatRouter hands a line to the main window, the board pane and the filtered windows.
 * Each window is a RecordingTarget whose own ChatWindowRouting decides whether to take the line,
 * so the windows' filters act as they would in a real window. The tests read back the lines each
 * target kept and the fromUser flag that came with each line.
 */
#include "chat/ChatRouter.h"
#include "chat/ChatTarget.h"
#include "chat/ChatWindowRouting.h"

#include <QTest>

namespace {

// A chat window without a window: keeps the lines it takes.
class RecordingTarget : public ChatTarget
{
public:
    // The filter is moved into the routing, which alone decides whether takeLine records a line.
    explicit RecordingTarget(ChatFilter filter) : m_routing(std::move(filter)) {}

    ChatWindowRouting& routing() override { return m_routing; }
    void takeLine(const QByteArray& line, const QByteArray& speaker, TextKind kind,
                  const QByteArray& other, bool fromUser) override
    {
        // Passes an empty window state, so nothing here depends on whether a window is hidden or
        // boards are shown.
        if (m_routing.takeLine(line, speaker, kind, other, {}, fromUser).taken) {
            lines.append(line);
            fromUserFlags.append(fromUser);
        }
    }

    QList<QByteArray> lines;
    QList<bool> fromUserFlags;

private:
    ChatWindowRouting m_routing;
};

} // namespace

class ChatRouterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesReachTheirWindows();
    void includeFlagsAreTheMainWindows();
    void closedWindowLeavesTheList();
    void usersOwnLinesAreMarkedAndNotNoticed_data();
    void usersOwnLinesAreMarkedAndNotNoticed();
};

// A fanOut whose last argument is false skips the main window, as closedWindowLeavesTheList also
// expects. The main window's one channel line therefore comes from channel(), and direct() reaches
// only the main window. The tell passes the board pane, while the " (50)" filter refuses it.
void ChatRouterTest::entriesReachTheirWindows()
{
    RecordingTarget main(ChatFilter::everything());
    RecordingTarget board(ChatFilter::boardPane());
    RecordingTarget channels(ChatFilter::fromText(QStringLiteral(" (50)")));
    ChatRouter router(main);
    router.setBoardPane(1, &board);
    router.addFiltered(&channels);

    router.fanOut("Bob tells you: hi", "BOB", TextKind::Tell, "TELLS", true);
    router.fanOut("Bob(50): all", "BOB(50):", TextKind::ChannelTell, "ALL", false);
    router.channel("Bob(50): all", "BOB(50):", "ALL");
    router.direct("Bob shouts: loud", "BOB", TextKind::Shout, "SHOUTS:");

    QCOMPARE(main.lines, (QList<QByteArray>{"Bob tells you: hi", "Bob(50): all",
                                            "Bob shouts: loud"}));
    QCOMPARE(board.lines, QList<QByteArray>{"Bob tells you: hi"});
    QCOMPARE(channels.lines, QList<QByteArray>{"Bob(50): all"});
}

// The router is expected to read the main window's flags each time, not copy them when it is
// built: a change made after construction shows at once, and channel tells are included by
// default.
void ChatRouterTest::includeFlagsAreTheMainWindows()
{
    RecordingTarget main(ChatFilter::everything());
    ChatRouter router(main);
    main.routing().includeShouts = false;
    QVERIFY(!router.includeShouts());
    QVERIFY(router.includeChannelTells());
    main.routing().includeChannelTells = false;
    QVERIFY(!router.includeChannelTells());
}

void ChatRouterTest::closedWindowLeavesTheList()
{
    RecordingTarget main(ChatFilter::everything());
    RecordingTarget first(ChatFilter::everything());
    RecordingTarget second(ChatFilter::everything());
    ChatRouter router(main);
    router.addFiltered(&first);
    router.addFiltered(&second);
    // Adding the same window twice keeps one entry, so the list size stays 2.
    router.addFiltered(&first);
    QCOMPARE(router.filtered().size(), 2);
    router.removeFiltered(&first);
    router.fanOut("Bob says: x", "BOB", TextKind::Say, "SAYS", false);
    QVERIFY(first.lines.isEmpty());
    QCOMPARE(second.lines.size(), 1);
    // The removed window gets nothing, and the main window stays empty because fanOut was called
    // with false.
    QVERIFY(main.lines.isEmpty());
}

void ChatRouterTest::usersOwnLinesAreMarkedAndNotNoticed_data()
{
    QTest::addColumn<QString>("ownHandle");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("speaker");
    QTest::addColumn<bool>("own");

    // A handle followed by a parenthesised suffix, such as "TOLABC(U)", still counts as the user's
    // own. An empty handle before login, or a longer handle such as "Bobby", does not.
    QTest::newRow("the login's tell to oneself")
        << "Bob" << QByteArray("Bob tells you:  --- Battle Mode On --- ") << QByteArray("BOB")
        << true;
    QTest::newRow("a guest's own tell")
        << "TolAbc" << QByteArray("TolAbc(U) tells you: hi") << QByteArray("TOLABC(U)") << true;
    QTest::newRow("another user's tell")
        << "Bob" << QByteArray("Alice tells you: hi") << QByteArray("ALICE") << false;
    QTest::newRow("a handle that only begins like the user's")
        << "Bob" << QByteArray("Bobby tells you: hi") << QByteArray("BOBBY") << false;
    QTest::newRow("before the login names the user")
        << "" << QByteArray("Bob tells you: hi") << QByteArray("BOB") << false;
}

void ChatRouterTest::usersOwnLinesAreMarkedAndNotNoticed()
{
    QFETCH(QString, ownHandle);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, speaker);
    QFETCH(bool, own);

    RecordingTarget main(ChatFilter::everything());
    RecordingTarget board(ChatFilter::boardPane());
    RecordingTarget filtered(ChatFilter::everything());
    ChatRouter router(main);
    router.setBoardPane(0, &board);
    router.addFiltered(&filtered);
    router.setOwnHandle(ownHandle);
    QList<QByteArray> noticed;
    router.setLineObserver([&noticed](const QByteArray& seen, const QByteArray&, TextKind,
                                      const QByteArray&) { noticed.append(seen); });

    // The fanOut reaches all three windows and the direct call reaches only the main window. So
    // the main window records two flags and the others one each.
    router.fanOut(line, speaker, TextKind::Tell, "TELLS", true);
    router.direct(line, speaker, TextKind::Tell, "TELLS");

    // Shown everywhere either way; only others' lines are noticed.
    QCOMPARE(main.fromUserFlags, (QList<bool>{own, own}));
    QCOMPARE(board.fromUserFlags, QList<bool>{own});
    QCOMPARE(filtered.fromUserFlags, QList<bool>{own});
    // Over both calls together, the observer fires once for another user's line and never for the
    // user's own.
    QCOMPARE(noticed.size(), own ? 0 : 1);
}

QTEST_GUILESS_MAIN(ChatRouterTest)
#include "ChatRouterTest.moc"
