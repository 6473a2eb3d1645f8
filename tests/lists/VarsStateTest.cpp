/*
 * Checks how a vars reply is parsed and how the state built from it works. VarsReply::parse turns
 * raw reply lines into the owner's handle and a list of name/value pairs, joining backslash
 * continuation lines first. VarsState::fill stores those values per field, returns the indexes it
 * set and clears their marks. userChange marks fields, and setCommands turns each marked field
 * into a "set name value" line without clearing the mark.
 */
#include "lists/VarsFields.h"
#include "lists/VarsReply.h"
#include "lists/VarsState.h"

#include <QTest>

namespace {

// The reply of the server in the captures (k_lists.A), plus the notes it adds.
const QList<QByteArray> CapturedReply{
    "Variable settings of alice:",
    "   time=2      inc=12     private=0  jprivate=0  Lang=English",
    "   rated=1     ropen=1    open=1     simopen=0",
    "   shout=1     cshout=1   kib=1      tell=1      notifiedby=0",
    "   pin=0       gin=0      style=12   flip=0      kiblevel=0",
    "   highlight=0 bell=0     auto=0     mailmess=0  pgn=0",
    "   width=79    height=24 ",
    "   Prompt: fics% ",
    "",
    " f1: blitz",
    " f2: time>=3",
    "",
    "Formula: !wild & rated",
};

// Maps a field name to its VarsFields index, which is what VarsState takes, so the tests can pass
// plain literals.
int field(const char* name)
{
    return VarsFields::indexOf(QLatin1String(name));
}

} // namespace

class VarsStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void capturedReply();
    void indexValues_data();
    void indexValues();
    void continuationLines();
    void titleHandleMustBeAHandle();
    void helpTexts();
    void setCommandsInServerOrder();
    void sendingKeepsTheMarks();
    void serverValueNeverAddsACommand_data();
    void serverValueNeverAddsACommand();
    void fillClearsMarksOfFieldsItSets();
    void readOnlyFieldIsNeverMarked();
};

// The whole captured reply must give the handle from the title, text values, choice indexes, both
// notes and the formula. A fill marks nothing, so no set command follows it.
void VarsStateTest::capturedReply()
{
    const VarsReply reply = VarsReply::parse(CapturedReply);
    QCOMPARE(reply.handle, QStringLiteral("alice"));
    VarsState state;
    state.fill(reply);
    QCOMPARE(state.value(field("time")), QStringLiteral("2"));
    QCOMPARE(state.value(field("inc")), QStringLiteral("12"));
    QCOMPARE(state.choice(field("open")), 1);
    QCOMPARE(state.choice(field("private")), 0);
    QCOMPARE(state.value(field("Lang")), QStringLiteral("English"));
    QCOMPARE(state.value(field("f1")), QStringLiteral("blitz"));
    QCOMPARE(state.value(field("f2")), QStringLiteral("time>=3"));
    QCOMPARE(state.value(field("Formula")), QStringLiteral("!wild & rated"));
    QCOMPARE(state.choice(field("kibitz")), -1); // the server here spells it "kib"
    QVERIFY(state.setCommands().isEmpty());
}

// Each row is one name=value line. A valid number becomes the choice index. The result is -1 when
// the number is past the field's last choice (shout stops at 1), is not a number, is too long to
// convert, or is empty.
void VarsStateTest::indexValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("choice");
    QTest::newRow("unobserve 3") << QByteArray("unobserve=3") << "unobserve" << 3;
    QTest::newRow("tolerance 1") << QByteArray("tolerance=1") << "tolerance" << 1;
    QTest::newRow("beyond the last choice") << QByteArray("shout=2") << "shout" << -1;
    QTest::newRow("not a number") << QByteArray("shout=yes") << "shout" << -1;
    QTest::newRow("too big to be a number")
        << QByteArray("shout=99999999999999999999") << "shout" << -1;
    QTest::newRow("no value") << QByteArray("shout=") << "shout" << -1;
}

void VarsStateTest::indexValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    VarsState state;
    // The line is parsed alone, with no title, so a fill must accept bare pairs.
    state.fill(VarsReply::parse({line}));
    QTEST(state.choice(VarsFields::indexOf(name)), "choice");
}

void VarsStateTest::continuationLines()
{
    const VarsReply reply =
        VarsReply::parse({"Formula: !computer & standard", "\\ & rated", "\\"});
    QCOMPARE(reply.values.value(0).second, QStringLiteral("!computer & standard & rated"));
    // A continuation with nothing before it starts a line of its own.
    QCOMPARE(VarsReply::joinContinuations({"\\time=5"}), QList<QByteArray>{"time=5"});
}

// The handle is kept only when a name follows the title and has no character a handle lacks, such
// as the caret; otherwise it stays empty.
void VarsStateTest::titleHandleMustBeAHandle()
{
    QCOMPARE(VarsReply::parse({"Variable settings of"}).handle, QString());
    QCOMPARE(VarsReply::parse({"Variable settings of a^b:"}).handle, QString());
    QCOMPARE(VarsReply::parse({"Variable settings of Quenby:"}).handle, QStringLiteral("Quenby"));
}

// Every field except bugopen must carry a help marker that finds a non-empty text; bugopen is the
// one field with no marker.
void VarsStateTest::helpTexts()
{
    for (const VarsFields::Field& each : VarsFields::all()) {
        if (each.name == QLatin1String("bugopen")) {
            QVERIFY(each.helpMarker.isEmpty());
            continue;
        }
        QVERIFY2(!VarsFields::helpFor(each.helpMarker).isEmpty(), qPrintable(each.name));
    }
    QVERIFY(VarsFields::helpFor(QStringLiteral("<<time>>,TIME")).contains(u"starting time"));
}

// Commands come in a fixed field order, not in the order of the userChange calls. Open is set to
// 1, the value the server gave, and it is still sent, so a mark is not checked against the filled
// value.
void VarsStateTest::setCommandsInServerOrder()
{
    VarsState state;
    state.fill(VarsReply::parse(CapturedReply));
    state.userChange(field("time"), QStringLiteral("5"));
    state.userChange(field("open"), QStringLiteral("1"));
    state.userChange(field("f3"), QStringLiteral("lightning"));
    QCOMPARE(state.setCommands(),
             (QStringList{"set f3 lightning", "set open 1", "set time 5"}));
}

// setCommands leaves the marks in place, so a second call returns the same list.
void VarsStateTest::sendingKeepsTheMarks()
{
    VarsState state;
    state.userChange(field("open"), QStringLiteral("1"));
    state.userChange(field("time"), QStringLiteral("5"));
    const QStringList sent{"set open 1", "set time 5"};
    QCOMPARE(state.setCommands(), sent);
    QVERIFY(state.isMarked(field("open")));
    QCOMPARE(state.setCommands(), sent);
}

// Carets and line breaks are dropped from what is sent, whether they came from the server or the
// edit. For example, "a^quit & rated" goes out as "aquit & rated". A value of carets only sends no
// command, while a note emptied by the user still sends "set f2 ".
void VarsStateTest::serverValueNeverAddsACommand_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("caret in a formula the user extends")
        << QByteArray("Formula: a^quit") << "a^quit & rated"
        << QStringList{"set Formula aquit & rated"};
    QTest::newRow("caret in a note") << QByteArray("f1: x^resign") << "x^resign y"
                                     << QStringList{"set f1 xresign y"};
    QTest::newRow("line break from a value")
        << QByteArray("Formula: a") << "a\nquit" << QStringList{"set Formula aquit"};
    QTest::newRow("a value of carets only sends nothing") << QByteArray("f2: ^") << "^^"
                                                          << QStringList{};
    QTest::newRow("an emptied note still clears it") << QByteArray("f2: old") << ""
                                                     << QStringList{"set f2 "};
}

void VarsStateTest::serverValueNeverAddsACommand()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, edited);
    VarsState state;
    // The single reply line fills exactly one field, and that field is the one edited.
    const QList<int> set = state.fill(VarsReply::parse({reply}));
    QCOMPARE(set.size(), 1);
    state.userChange(set.first(), edited);
    const QStringList commands = state.setCommands();
    QTEST(commands, "commands");
    for (const QString& command : commands)
        QVERIFY2(!command.contains(u'^') && !command.contains(u'\n'), qPrintable(command));
}

// fill clears only the marks of the fields it returns. Open is refilled and drops its mark, while
// shout keeps its mark and is still sent.
void VarsStateTest::fillClearsMarksOfFieldsItSets()
{
    VarsState state;
    state.userChange(field("open"), QStringLiteral("0"));
    state.userChange(field("shout"), QStringLiteral("0"));
    const QList<int> set = state.fill(VarsReply::parse({"open=1"}));
    QCOMPARE(set, QList<int>{field("open")});
    QCOMPARE(state.setCommands(), QStringList{"set shout 0"});
}

// ptime is read-only, so userChange leaves it unmarked and nothing is sent.
void VarsStateTest::readOnlyFieldIsNeverMarked()
{
    VarsState state;
    state.userChange(field("ptime"), QStringLiteral("1"));
    QVERIFY(state.setCommands().isEmpty());
}

QTEST_GUILESS_MAIN(VarsStateTest)
#include "VarsStateTest.moc"
