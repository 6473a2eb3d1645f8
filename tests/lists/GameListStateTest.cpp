/*
 * Feeds recorded server replies for the stored, journal and history lists into GameListState and
 * checks the rows, owner and caption it keeps, then builds commands from them with
 * GameListCommands::forButton. Each test makes its own state, since a fill replaces the rows while
 * an untitled reply leaves owner and caption as they were. The command tests share one rule: when
 * the owner, opponent, game number or journal slot came out empty, as happens when server text
 * carries a '^', no command is built and an empty text comes back.
 */
#include "lists/GameListCommands.h"
#include "lists/GameListState.h"

#include <QTest>

using Button = GameListCommands::Button;

namespace {

// The public server's rows, laid out by its column widths.
const QList<QByteArray> StoredReply{
    "Stored games for alice:",
    "    C Opponent       On Type          Str  M    ECO Date",
    " 1: W bob             Y [ br  2  12] 39-39 W3   C20 Thu Dec 10 12:21 UTC 2026",
    " 2: B *carol          N [ sr 15   0] 39-39 B12  B01 Wed Dec  9 20:01 UTC 2026",
};

// Each journal row names both players; the owner may stand on either side and in either case, as
// ALICE in the second row shows. The third row starts with x instead of %.
const QList<QByteArray> JournalReply{
    "Journal for alice:",
    "%01: alice         1558    bob           1882    [ lr  1   0] C20 Res 1-0",
    "%02: bob           1882    ALICE         1558    [ bu  5   0] B01 Agr 1/2-1/2",
    "x01: carol         1882    ALICE         1558    [ bu  5   0] B01 Agr 1/2-1/2",
};

// From the captures (k_lists.A): the history rows have the public server's columns.
const QList<QByteArray> HistoryReply{
    "History for alice:",
    "                  Opponent      Type         ECO End Date",
    " 0: =    0 W    0 bob           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026",
    " 1: -    0 W    0 bob           [ bu  5   0] A00 Mat Thu Dec 10 12:20:58 2026",
    " 2: - 1558 W 1882 bob           [ lr  1   0] C20 Res Thu Dec 10 12:21:40 2026",
};

} // namespace

class GameListStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beforeAnyReply();
    void storedRows();
    void oneDigitNumbersLineUp();
    void journalOpponentIsTheOtherPlayer();
    void journalLineNeedsPercent();
    void historyRowsAndLimit();
    void storedRowLimit();
    void replyWithoutTitleKeepsTheOwner();
    void bareTitleWithoutOwner();
    void shortAndOddRowsGiveEmptyValues();
    void buttonCommands_data();
    void buttonCommands();
    void serverTextNeverBecomesASecondCommand();
    void commandWithAnEmptyWordIsNotBuilt_data();
    void commandWithAnEmptyWordIsNotBuilt();
    void journalSlotIsNeeded();
    void requests();
};

void GameListStateTest::beforeAnyReply()
{
    const GameListState state(GameListKind::History);
    QCOMPARE(state.caption(), QStringLiteral("History"));
    // Before any reply the history list already holds ten numbered rows, 01 to 10, and no owner.
    QCOMPARE(state.rows().size(), 10);
    QCOMPARE(state.rows().first().first(), QStringLiteral("01"));
    QCOMPARE(state.rows().last().first(), QStringLiteral("10"));
    QVERIFY(state.owner().isEmpty());
}

void GameListStateTest::storedRows()
{
    GameListState state(GameListKind::Stored);
    // fill returns true for a reply with a title line; the colon is dropped from the caption and
    // the name after "for" becomes the owner.
    QVERIFY(state.fill(StoredReply));
    QCOMPARE(state.caption(), QStringLiteral("Stored games for alice"));
    QCOMPARE(state.owner(), QStringLiteral("alice"));
    // Two games fill two rows, and the stored list is padded out to 100.
    QCOMPARE(state.rows().size(), 100);
    const GameListState::Row& row = state.rows().first();
    // Cells are cut by column widths and keep their padding: the opponent is bob followed by
    // blanks, and the number keeps its leading blank.
    QCOMPARE(row, (QStringList{" 1", "W", "bob            ", "Y", "[ br  2  12]", "39-39", "W3 ",
                               "C20", "Thu Dec 10 12:21 UTC 2026"}));
    QCOMPARE(state.opponent(1), QStringLiteral("carol")); // the "*" goes
    // The white player comes first: in row 0 alice has W, giving alice bob; in row 1 alice has B,
    // giving carol alice.
    QCOMPARE(state.adjudicateLabel(0), QStringLiteral("message adjudicate alice bob"));
    QCOMPARE(state.adjudicateLabel(1), QStringLiteral("message adjudicate carol alice"));
}

void GameListStateTest::oneDigitNumbersLineUp()
{
    GameListState state(GameListKind::Stored);
    // The reply's own blank is trimmed away, and put back for the one-digit number.
    state.fill({StoredReply[2].trimmed()});
    // number() drops the colon and blanks, while the cells still line up as for the untrimmed row.
    QCOMPARE(state.number(0), QStringLiteral("1"));
    QCOMPARE(state.rows()[0][1], QStringLiteral("W"));
    QCOMPARE(state.opponent(0), QStringLiteral("bob"));
}

void GameListStateTest::journalOpponentIsTheOtherPlayer()
{
    GameListState state(GameListKind::Journal);
    state.fill(JournalReply);
    QCOMPARE(state.caption(), QStringLiteral("Journal for  alice"));
    QCOMPARE(state.number(0), QStringLiteral("%01"));
    // Row 0 has alice first, so bob is the opponent; row 1 has ALICE second, matched despite its
    // case, so the first player, bob, is the opponent.
    QCOMPARE(state.opponent(0), QStringLiteral("bob"));
    QCOMPARE(state.opponent(1), QStringLiteral("bob"));
}

void GameListStateTest::journalLineNeedsPercent()
{
    GameListState state(GameListKind::Journal);
    state.fill(JournalReply);
    // A row whose number does not start with % yields no number.
    QVERIFY(state.number(2).isEmpty());
}

void GameListStateTest::historyRowsAndLimit()
{
    GameListState state(GameListKind::History);
    QList<QByteArray> reply = HistoryReply;
    for (int i = 3; i < 12; ++i)
        reply.append(HistoryReply[4]);
    state.fill(reply);
    // The history caption reads "of" where the reply's title reads "for".
    QCOMPARE(state.caption(), QStringLiteral("History of alice"));
    QCOMPARE(state.rows().size(), 10);
    // The column header makes no row, so the first row is game 0.
    QCOMPARE(state.number(0), QStringLiteral("0"));
    // Counting the number as column 0, column 2 is the first rating and column 6 the time control.
    QCOMPARE(state.rows()[2][2], QStringLiteral("1558"));
    QCOMPARE(state.rows()[2][6], QStringLiteral("[ lr  1   0]"));
    QCOMPARE(state.opponent(2), QStringLiteral("bob"));
}

void GameListStateTest::storedRowLimit()
{
    QList<QByteArray> reply{StoredReply[0]};
    for (int i = 0; i < 120; ++i)
        reply.append(StoredReply[2]);
    GameListState state(GameListKind::Stored);
    state.fill(reply);
    QCOMPARE(state.rows().size(), 100);
    // The stored list stops at 100 rows; every copy is game 1, so row 99 still shows 1.
    QCOMPARE(state.number(99), QStringLiteral("1"));
}

void GameListStateTest::replyWithoutTitleKeepsTheOwner()
{
    GameListState state(GameListKind::History);
    state.fill(HistoryReply);
    // An untitled reply returns false and leaves owner and caption from the earlier fill, but its
    // rows still replace the old ones, so row 0 is empty.
    QVERIFY(!state.fill({"Sorry, no game information available."}));
    QCOMPARE(state.owner(), QStringLiteral("alice"));
    QCOMPARE(state.caption(), QStringLiteral("History of alice"));
    QVERIFY(state.number(0).isEmpty());
}

void GameListStateTest::bareTitleWithoutOwner()
{
    GameListState state(GameListKind::History);
    QVERIFY(!state.fill({"History for"}));
    // A title with no name, or with a forty-letter name, is refused the same way.
    QVERIFY(!state.fill({"History for " + QByteArray(40, 'x') + ':'}));
    QCOMPARE(state.caption(), QStringLiteral("History"));
    QVERIFY(state.owner().isEmpty());
}

void GameListStateTest::shortAndOddRowsGiveEmptyValues()
{
    GameListState state(GameListKind::Stored);
    // Rows that do not fit the columns, here a row of #, stray bytes and a lone letter far to the
    // right, leave the values empty.
    state.fill({QByteArray(60, '#'), "\xff\xfe\x01 short", QByteArray(56, ' ') + "x"});
    QVERIFY(state.number(0).isEmpty());
    QVERIFY(state.opponent(0).isEmpty());
    // Indexes above or below the rows give an empty text rather than failing.
    QVERIFY(state.number(150).isEmpty());
    QVERIFY(state.number(-1).isEmpty());
}

void GameListStateTest::buttonCommands_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("command");
    const int stored = GameListKind::Stored;
    const int journal = GameListKind::Journal;
    const int history = GameListKind::History;
    QTest::newRow("stored examine") << stored << int(Button::Examine) << 0 << "examine alice bob";
    QTest::newRow("stored position") << stored << int(Button::Position) << 0 << "spos alice bob";
    QTest::newRow("stored moves") << stored << int(Button::Moves) << 1 << "smoves alice carol";
    // Resign, draw and abort name only the opponent.
    QTest::newRow("stored resign") << stored << int(Button::Resign) << 0 << "resign bob";
    QTest::newRow("stored draw") << stored << int(Button::OfferDraw) << 0 << "sdraw bob";
    QTest::newRow("stored abort") << stored << int(Button::OfferAbort) << 0 << "sabort bob";
    // Adjudicate joins the label from adjudicateLabel with the extra text.
    QTest::newRow("stored adjudicate") << stored << int(Button::Adjudicate) << 0
                                       << "message adjudicate alice bob please";
    // Journal commands use the owner and the row's %-number.
    QTest::newRow("journal examine") << journal << int(Button::Examine) << 1
                                     << "examine alice %02";
    QTest::newRow("journal mail") << journal << int(Button::MailStored) << 0
                                  << "mailstored alice %01";
    QTest::newRow("journal delete") << journal << int(Button::DeleteFromJournal) << 0
                                    << "jkill %01";
    // History commands use the owner and the bare game number; AddToJournal puts the slot from
    // extra first.
    QTest::newRow("history examine") << history << int(Button::Examine) << 2 << "examine alice 2";
    QTest::newRow("history moves") << history << int(Button::Moves) << 0 << "smoves alice 0";
    QTest::newRow("history to journal") << history << int(Button::AddToJournal) << 2
                                        << "jsave %05 alice 2";
    // Row -1 stands for no selection and row 50 for a padding row of the stored list; neither
    // gives a command.
    QTest::newRow("no selection") << history << int(Button::Examine) << -1 << "";
    QTest::newRow("blank row") << stored << int(Button::Resign) << 50 << "";
}

void GameListStateTest::buttonCommands()
{
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(int, row);
    GameListState state{GameListKind::Id(kind)};
    state.fill(kind == GameListKind::Stored    ? StoredReply
               : kind == GameListKind::Journal ? JournalReply
                                               : HistoryReply);
    GameListCommands::Extra extra;
    // The label comes from the state for the same row, as a caller would pass it.
    extra.adjudicateLabel = state.adjudicateLabel(row);
    extra.adjudicateText = QStringLiteral("please");
    extra.slot = QStringLiteral("%05");
    QTEST(GameListCommands::forButton(state, row, Button(button), extra), "command");
}

void GameListStateTest::serverTextNeverBecomesASecondCommand()
{
    GameListState state(GameListKind::History);
    // '^' joins commands in a request, so a '^' in the owner, the opponent or the number empties
    // that value instead of reaching the server.
    state.fill({"History for alice^quit:",
                " 2: - 1558 W 1882 bob^quit       [ lr  1   0] C20 Res Thu Dec 10 12:21:40 2026",
                "^1: - 1558 W 1882 bob           [ lr  1   0] C20 Res Thu Dec 10 12:21:40 2026"});
    QVERIFY(state.owner().isEmpty());
    QVERIFY(state.opponent(0).isEmpty());
    QVERIFY(state.number(1).isEmpty());
    // Row 1's number starts with ^, so Examine builds nothing.
    QVERIFY(GameListCommands::forButton(state, 1, Button::Examine).isEmpty());
}

void GameListStateTest::commandWithAnEmptyWordIsNotBuilt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("slot");
    const int stored = GameListKind::Stored;
    const int history = GameListKind::History;
    const int journal = GameListKind::Journal;
    // Some cases pass a usable slot, which shows that a missing owner alone stops the command.
    QTest::newRow("history examine without owner") << history << int(Button::Examine) << "%01";
    QTest::newRow("history position without owner") << history << int(Button::Position) << "";
    QTest::newRow("history to journal without owner")
        << history << int(Button::AddToJournal) << "%01";
    QTest::newRow("journal mail without owner") << journal << int(Button::MailStored) << "";
    QTest::newRow("stored examine without owner") << stored << int(Button::Examine) << "";
    QTest::newRow("stored adjudicate without owner") << stored << int(Button::Adjudicate) << "";
}

void GameListStateTest::commandWithAnEmptyWordIsNotBuilt()
{
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(QString, slot);
    const QList<QByteArray>& titled = kind == GameListKind::Stored    ? StoredReply
                                      : kind == GameListKind::Journal ? JournalReply
                                                                      : HistoryReply;
    GameListState state{GameListKind::Id(kind)};
    // The rows without their title line: the list names no owner.
    state.fill(titled.mid(1));
    QVERIFY(state.owner().isEmpty());
    // The rows still parse, so only the missing owner can stop the command.
    QVERIFY(!state.number(0).isEmpty());
    GameListCommands::Extra extra;
    extra.adjudicateLabel = state.adjudicateLabel(0);
    extra.adjudicateText = QStringLiteral("please");
    extra.slot = slot;
    QCOMPARE(GameListCommands::forButton(state, 0, Button(button), extra), QString());
}

void GameListStateTest::journalSlotIsNeeded()
{
    GameListState state(GameListKind::History);
    state.fill(HistoryReply);
    GameListCommands::Extra extra;
    // A slot of blanks counts as no slot.
    extra.slot = QStringLiteral("  ");
    QCOMPARE(GameListCommands::forButton(state, 2, Button::AddToJournal, extra), QString());
    extra.slot = QStringLiteral("%05");
    QCOMPARE(GameListCommands::forButton(state, 2, Button::AddToJournal, extra),
             QStringLiteral("jsave %05 alice 2"));
}

void GameListStateTest::requests()
{
    // Each request puts the kind's number, its word and the name between "iset block 1" and "iset
    // block 0", joined by ^.
    QCOMPARE(GameListState(GameListKind::Stored).requestFor("bob"),
             QStringLiteral("iset block 1^101 Stored bob^999 iset block 0"));
    QCOMPARE(GameListState(GameListKind::Journal).requestFor("bob"),
             QStringLiteral("iset block 1^102 journal bob^999 iset block 0"));
    // An empty name leaves the word followed by a blank.
    QCOMPARE(GameListState(GameListKind::History).requestFor(""),
             QStringLiteral("iset block 1^100 History ^999 iset block 0"));
}

QTEST_GUILESS_MAIN(GameListStateTest)
#include "GameListStateTest.moc"
