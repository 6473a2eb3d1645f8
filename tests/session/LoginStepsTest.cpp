/*
 * Tests LoginSteps by feeding it server lines one at a time and checking what it would send, what
 * state it reaches and what it asks the user. RecordingSender stands in for the server link and
 * ScriptedQuestions for the dialogs. A QRandomGenerator with a fixed seed makes guest names
 * reproducible. init rebuilds all of these before every test and calls sessionConnected, so each
 * test starts from Connected with empty records. feed derives the upper-cased first word and
 * passes a flag saying whether the prompt was seen.
 */
#include "session/LoginSteps.h"
#include "session/GuestNamePool.h"
#include "session/LoginQuestions.h"
#include "session/SecretCommandSender.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Records what would go to the server; secret lines are marked.
class RecordingSender : public SecretCommandSender
{
public:
    void sendCommand(const QString& commands) override { lines << commands; }
    // The "secret:" prefix lets assertions tell a password line apart from an ordinary command in
    // the same list.
    void sendSecretLine(const QString& line) override { lines << QStringLiteral("secret:") + line; }
    // Refusals are kept apart from sent lines, so a test can check a rejection happened without it
    // showing among the commands.
    void noteRefused(const QString& reason) override { refused << reason; }
    QStringList lines;
    QStringList refused;
};

// Answers each question with the next scripted answer and remembers the questions.
class ScriptedQuestions : public LoginQuestions
{
public:
    // Stores the caption, prompt, initial text and a masked/plain word as one four-string entry.
    // Once the scripted answers run out, it returns the initial text marked as not accepted.
    Answer ask(const QString& caption, const QString& prompt, const QString& initialText,
               bool masked) override
    {
        asked << QStringList{caption, prompt, initialText, masked ? "masked" : "plain"};
        return answers.isEmpty() ? Answer{initialText, false} : answers.takeFirst();
    }
    QList<Answer> answers;
    QList<QStringList> asked;
};

// The exact setup sequence for the Fics protocol with autoflag left on. Tests compare whole lists,
// so both the order and each spelling matter.
const QStringList FicsSetup{"Set style 12",
                             "Set highlight 0",
                             "Set autoflag 1",
                             "Set ptime 0",
                             "iSet gameinfo 1",
                             "iset block 1^999 iset block 0",
                             "Set interface Tolvaris 2.0 Quarndell",
                             "Set CShout 1",
                             "Set Seek 1",
                             "Set Shout 1",
                             "Set Chanoff 0",
                             "Set Open 1",
                             "Set seek 0"};

// The last command sent after login, addressed to the handle in use. Tests read it to learn which
// handle the code settled on.
QString marker(const QString& handle)
{
    return "tell " + handle + " ------------------------ Battle Mode On ------------------- ";
}

} // namespace

class LoginStepsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before every test function, so no state carries over between tests.
    void init();
    void registeredLogin();
    void guestLoginThroughPressReturn();
    void setupByProtocol_data();
    void setupByProtocol();
    void loginCompletesOnIccMarkers_data();
    void loginCompletesOnIccMarkers();
    void rejectedLoginsUseGuestNames();
    void passwordAskedWhenMissing_data();
    void passwordAskedWhenMissing();
    void savedTogglesAreSent_data();
    void savedTogglesAreSent();
    void serverChosenGuestNameIsUsed_data();
    void serverChosenGuestNameIsUsed();
    void hostileSessionNameGoesIntoNoCommand_data();
    void hostileSessionNameGoesIntoNoCommand();
    void iccHandlesMayHoldDigitsAndDashes();
    void guestIsKnown_data();
    void guestIsKnown();
    void nothingHappensAfterReady();
    void autoExecCommandsFromSection();

private:
    void feed(const QByteArray& line, bool promptSeen = false);

    RecordingSender m_sender;
    ScriptedQuestions m_questions;
    // A fixed seed, so rejectedLoginsUseGuestNames can replay the same name picks from its own
    // generator seeded the same way.
    QRandomGenerator m_random{1234};
    std::unique_ptr<LoginSteps> m_steps;
};

// Order matters: the records and the generator are reset before LoginSteps is built on them, and
// sessionConnected then moves it to Connected.
void LoginStepsTest::init()
{
    m_sender.lines.clear();
    m_sender.refused.clear();
    // Assigning a fresh instance clears both the scripted answers and the recorded questions.
    m_questions = ScriptedQuestions();
    m_random.seed(1234);
    m_steps = std::make_unique<LoginSteps>(m_sender, m_questions, m_random);
    m_steps->sessionConnected();
}

void LoginStepsTest::feed(const QByteArray& line, bool promptSeen)
{
    const QByteArray firstWord = line.trimmed().split(' ').first().toUpper();
    m_steps->loginLine(line, firstWord, promptSeen);
}

// Step by step: the intro line sends nothing; "login: " sends the handle and moves to HandleSent;
// "password: " sends the password as a secret line and moves to PasswordSent; an empty line with
// the prompt seen completes login with setup and marker.
void LoginStepsTest::registeredLogin()
{
    m_steps->setAccount("alice", "alicepw", ServerProtocol::Fics);
    QCOMPARE(int(m_steps->loginState()), int(LoginState::Connected));
    feed("If you are not a registered player, enter a unique ID to join the server.");
    QVERIFY(m_sender.lines.isEmpty());
    feed("login: ");
    QCOMPARE(m_sender.lines, QStringList{"alice"});
    QCOMPARE(int(m_steps->loginState()), int(LoginState::HandleSent));
    feed("\"alice\" is a registered name. If it is yours, type the password.");
    feed("If not, just hit return to try another name.");
    feed("password: ");
    QCOMPARE(m_sender.lines.last(), QStringLiteral("secret:alicepw"));
    QCOMPARE(int(m_steps->loginState()), int(LoginState::PasswordSent));
    feed("", true);
    QCOMPARE(int(m_steps->loginState()), int(LoginState::Ready));
    QCOMPARE(m_sender.lines,
             (QStringList{"alice", "secret:alicepw"} + FicsSetup + QStringList{marker("alice")}));
    QCOMPARE(m_steps->guestAttempts(), 0);
}

// An unregistered name sends nothing on the notice line. The "Press return" offer sends an empty
// line while the state stays HandleSent. The session-start line with the prompt seen then sends
// the setup.
void LoginStepsTest::guestLoginThroughPressReturn()
{
    m_steps->setAccount("TolFenrir", QString(), ServerProtocol::Fics);
    feed("login: ");
    feed("\"TolFenrir\" is not a registered name.  You may use this name to play unrated games.");
    QCOMPARE(m_sender.lines, QStringList{"TolFenrir"});
    feed("Press return to enter the FICS as \"TolFenrir\":");
    QCOMPARE(m_sender.lines, (QStringList{"TolFenrir", ""}));
    QCOMPARE(int(m_steps->loginState()), int(LoginState::HandleSent));
    feed("**** Starting FICS session as TolFenrir(U) ****", true);
    QCOMPARE(m_sender.lines.mid(2), FicsSetup + QStringList{marker("TolFenrir")});
}

// The protocol is passed as an int so the third row can give the raw value 2, which is cast to
// ServerProtocol in the test slot.
void LoginStepsTest::setupByProtocol_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("autoflag");
    QTest::addColumn<QStringList>("expected");
    // What the input list at setAutoExecCommands must turn into: "%handle%" is replaced by Bob,
    // "%HANDLE%" is left as written, blank and space-only entries are dropped, and surrounding
    // spaces are trimmed. A caret-joined entry stays one line, with its placeholder replaced.
    const QStringList autoExecSent{"finger Bob", "tell %HANDLE% case matters", "say hi",
                                   "tell Bob a^tell Bob b"};
    QTest::newRow("FICS") << int(ServerProtocol::Fics) << true
                          << FicsSetup + autoExecSent + QStringList{marker("Bob")};
    // Compared with the Fics row, this has autoflag 0, adds "Set prompt 1", and uses SShout and
    // CTell in place of CShout and Chanoff. It also lacks the ptime and iSet lines.
    QTest::newRow("ICC with autoflag off") << int(ServerProtocol::Icc) << false
                                           << QStringList{"Set style 12",
                                                          "Set highlight 0",
                                                          "Set autoflag 0",
                                                          "Set prompt 1",
                                                          "Set interface Tolvaris 2.0 Quarndell",
                                                          "Set SShout 1",
                                                          "Set Seek 1",
                                                          "Set Shout 1",
                                                          "Set CTell 1",
                                                          "Set Open 1",
                                                          "Set seek 0"} +
                                                  autoExecSent + QStringList{marker("Bob")};
    // This row gets neither protocol's extra lines: no ptime or iSet lines and no "Set prompt 1".
    QTest::newRow("another server family gets neither extra")
        << 2 << true
        << QStringList{"Set style 12",   "Set highlight 0",
                       "Set autoflag 1", "Set interface Tolvaris 2.0 Quarndell",
                       "Set CShout 1",   "Set Seek 1",
                       "Set Shout 1",    "Set Chanoff 0",
                       "Set Open 1",     "Set seek 0"} +
               autoExecSent + QStringList{marker("Bob")};
}

void LoginStepsTest::setupByProtocol()
{
    QFETCH(int, protocol);
    QFETCH(bool, autoflag);
    QFETCH(QStringList, expected);
    m_steps->setAccount("Bob", "pw", ServerProtocol(protocol));
    m_steps->setAutoflag(autoflag);
    m_steps->setAutoExecCommands({"finger %handle%", "   ", "tell %HANDLE% case matters",
                                  "  say hi  ", "", "tell %handle% a^tell Bob b"});
    QString shown;
    m_steps->setTargetLabelHook([&shown](const QString& handle) { shown = handle; });
    // A prompt line while still in Connected completes login at once, without any handle or
    // password being sent. The label hook then receives the handle.
    feed("fics% ", true);
    QCOMPARE(m_sender.lines, expected);
    QCOMPARE(shown, QStringLiteral("Bob"));
}

void LoginStepsTest::loginCompletesOnIccMarkers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("ICC events") << QByteArray("*** ICC EVENTS ***");
    QTest::newRow("move marker") << QByteArray("---> Move 12 of the day");
}

// For Icc, either marker line completes login even though no handle was sent, so the first line
// out is the setup's "Set style 12".
void LoginStepsTest::loginCompletesOnIccMarkers()
{
    QFETCH(QByteArray, line);
    m_steps->setAccount("g", QString(), ServerProtocol::Icc);
    feed(line);
    QCOMPARE(int(m_steps->loginState()), int(LoginState::Ready));
    QCOMPARE(m_sender.lines.first(), QStringLiteral("Set style 12"));
    QVERIFY(m_sender.lines.contains("Set prompt 1"));
}

// After a wrong password, each "Invalid password!" followed by "login: " sends a generated guest
// name. It is "Tol" plus one pick for attempts 1–5 and two picks from attempt 6 on. The expected
// generator must draw in the same order as the code.
void LoginStepsTest::rejectedLoginsUseGuestNames()
{
    m_steps->setAccount("alice", "wrong", ServerProtocol::Fics);
    m_questions.answers << LoginQuestions::Answer{"MyOwnName", true};
    QRandomGenerator expectedRandom(1234);
    feed("login: ");
    feed("password: ");
    QCOMPARE(m_sender.lines, (QStringList{"alice", "secret:wrong"}));

    for (int attempt = 1; attempt <= 11; ++attempt) {
        m_sender.lines.clear();
        feed("**** Invalid password! ****");
        feed("login: ");
        QString expected = "Tol" + GuestNamePool::pick(expectedRandom);
        if (attempt > 5)
            expected += GuestNamePool::pick(expectedRandom);
        // On the 11th attempt the user is asked for the first and only time, with the generated
        // name as initial text. The accepted answer "MyOwnName" is sent in its place.
        if (attempt == 11) {
            QCOMPARE(m_questions.asked.size(), 1);
            QCOMPARE(m_questions.asked.first(),
                     (QStringList{"Logon", "Please enter handle.", expected, "plain"}));
            expected = "MyOwnName";
        }
        QCOMPARE(m_sender.lines, QStringList{expected});
        QCOMPARE(m_steps->guestAttempts(), attempt);
    }
    // resetGuestAttempts sets the counter that went up on each attempt back to 0.
    m_steps->resetGuestAttempts();
    QCOMPARE(m_steps->guestAttempts(), 0);
}

// When no password is stored, the user is asked with masked, empty input. If the answer is not
// accepted, its text "typedpw" is ignored and an empty secret line is sent.
void LoginStepsTest::passwordAskedWhenMissing_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("sent");
    QTest::newRow("typed and confirmed") << true << "secret:typedpw";
    QTest::newRow("cancelled sends an empty line") << false << "secret:";
}

void LoginStepsTest::passwordAskedWhenMissing()
{
    QFETCH(bool, accepted);
    QFETCH(QString, sent);
    m_steps->setAccount("alice", QString(), ServerProtocol::Fics);
    m_questions.answers << LoginQuestions::Answer{"typedpw", accepted};
    feed("login: ");
    feed("password: ");
    QCOMPARE(m_questions.asked.size(), 1);
    QCOMPARE(m_questions.asked.first(),
             (QStringList{"Logon", "Please enter password.", "", "masked"}));
    QCOMPARE(m_sender.lines, (QStringList{"alice", sent}));
}

// silenceSet is an int holding InterfaceToggles bits. With silence pressed, expected shows a "0"
// line only for the toggles in that set. openPressed true gives "Set Open 0".
void LoginStepsTest::savedTogglesAreSent_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("silenceSet");
    QTest::addColumn<bool>("silenced");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("silenced and closed on FICS")
        << int(ServerProtocol::Fics) << 15 << true << true
        << QStringList{"Set CShout 0", "Set Seek 0", "Set Shout 0", "Set Chanoff 1", "Set Open 0"};
    QTest::newRow("silenced, only channels, open on ICC")
        << int(ServerProtocol::Icc) << int(InterfaceToggles::Channels) << true << false
        << QStringList{"Set CTell 0", "Set Open 1"};
    QTest::newRow("nothing in the silence set, closed")
        << int(ServerProtocol::Fics) << 0 << true << true << QStringList{"Set Open 0"};
}

void LoginStepsTest::savedTogglesAreSent()
{
    QFETCH(int, protocol);
    QFETCH(int, silenceSet);
    QFETCH(bool, silenced);
    QFETCH(bool, closed);
    QFETCH(QStringList, expected);
    m_steps->setAccount("Bob", QString(), ServerProtocol(protocol));
    m_steps->setToggleStates([&] {
        InterfaceToggles toggles;
        toggles.silenceSet = silenceSet;
        toggles.silencePressed = silenced;
        toggles.openPressed = closed;
        return toggles;
    });
    feed("", true);
    // Checks the span just after the interface line: the toggle lines, then the closing "Set seek
    // 0". The slice is one longer than expected, so an extra toggle line would push "Set seek 0"
    // out of place and fail.
    const int first = m_sender.lines.indexOf("Set interface Tolvaris 2.0 Quarndell") + 1;
    QCOMPARE(m_sender.lines.mid(first, expected.size() + 1), expected + QStringList{"Set seek 0"});
}

// The server's name is the text after "as" with each trailing bracketed mark removed; for example
// "Anna(TM)(CA)" becomes "Anna". When no name follows, the typed handle "guest" is kept.
void LoginStepsTest::serverChosenGuestNameIsUsed_data()
{
    QTest::addColumn<QByteArray>("sessionLine");
    QTest::addColumn<QString>("handle");

    QTest::newRow("guest renamed, unregistered mark removed")
        << QByteArray("**** Starting FICS session as GuestXKQW(U) ****") << "GuestXKQW";
    QTest::newRow("several marks removed")
        << QByteArray("**** Starting FICS session as Anna(TM)(CA) ****") << "Anna";
    QTest::newRow("registered name without marks")
        << QByteArray("**** Starting FICS session as alice ****") << "alice";
    QTest::newRow("line without the name keeps the typed one")
        << QByteArray("**** Starting FICS session as ") << "guest";
}

void LoginStepsTest::serverChosenGuestNameIsUsed()
{
    QFETCH(QByteArray, sessionLine);
    QFETCH(QString, handle);
    QString shownTarget;
    m_steps->setTargetLabelHook([&](const QString& shown) { shownTarget = shown; });
    m_steps->setAutoExecCommands({"finger %handle%"});
    m_steps->setAccount("guest", QString(), ServerProtocol::Fics);
    feed("login: ");
    feed("Press return to enter the FICS as \"guest\":");
    feed(sessionLine);
    feed("", true);
    // Only the last two lines are compared: the auto-exec finger and the marker, both using the
    // handle the server chose.
    QCOMPARE(m_sender.lines.mid(m_sender.lines.size() - 2),
             (QStringList{"finger " + handle, marker(handle)}));
    QCOMPARE(shownTarget, handle);
}

// Every name here breaks a Fics handle rule, by its characters or its length, so the session-start
// line must be refused.
void LoginStepsTest::hostileSessionNameGoesIntoNoCommand_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("carets would add commands") << QByteArray("Evil^resign^quit");
    QTest::newRow("a carriage return") << QByteArray("Evil\rquit");
    QTest::newRow("digits are no FICS handle") << QByteArray("Evil123");
    QTest::newRow("two letters are too short") << QByteArray("Ev");
    QTest::newRow("eighteen letters are too long") << QByteArray(18, 'E');
    QTest::newRow("eight-bit letters") << QByteArray("\xc9vil");
}

void LoginStepsTest::hostileSessionNameGoesIntoNoCommand()
{
    QFETCH(QByteArray, name);
    QString shownTarget;
    m_steps->setTargetLabelHook([&](const QString& shown) { shownTarget = shown; });
    m_steps->setAutoExecCommands({"finger %handle%", "set bell 0"});
    m_steps->setAccount("guest", QString(), ServerProtocol::Fics);
    feed("login: ");
    feed("Press return to enter the FICS as \"guest\":");
    // The prompt flag is set on the session-start line itself, so login completes right after the
    // name is checked.
    feed("**** Starting FICS session as " + name + " ****", true);
    // The set-up and the commands that name no handle go out, nothing else.
    QCOMPARE(m_sender.lines, (QStringList{"guest", ""} + FicsSetup + QStringList{"set bell 0"}));
    // A refused name never reaches the label hook, and the refusal is reported through
    // noteRefused.
    QVERIFY(shownTarget.isEmpty());
    QVERIFY(!m_sender.refused.isEmpty());
    // No sent line may carry any part of the refused name.
    for (const QString& line : std::as_const(m_sender.lines))
        QVERIFY2(!line.contains(QLatin1String("Evil")), qPrintable(line));
}

// On Icc, digits and a dash are allowed in a handle, so "Bob-12" is used in the finger and marker
// commands with no refusal. No password prompt arrives, so "pw" is never sent.
void LoginStepsTest::iccHandlesMayHoldDigitsAndDashes()
{
    m_steps->setAutoExecCommands({"finger %handle%"});
    m_steps->setAccount("Bob-12", "pw", ServerProtocol::Icc);
    feed("login: ");
    feed("", true);
    QCOMPARE(m_sender.lines.mid(m_sender.lines.size() - 2),
             (QStringList{"finger Bob-12", marker("Bob-12")}));
    QVERIFY(m_sender.refused.isEmpty());
}

// Guest status comes from the "Press return" offer or the "(U)" mark, either alone; a password
// login with only other marks such as "(TM)" is not a guest.
void LoginStepsTest::guestIsKnown_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<bool>("guest");
    QTest::newRow("registered login") << QByteArrayList{"login: ", "password: ",
                                                        "**** Starting FICS session as alice ****"}
                                      << false;
    QTest::newRow("public server: offer and unregistered mark")
        << QByteArrayList{"login: ", "Press return to enter the FICS as \"GuestXKQW\":",
                          "**** Starting FICS session as GuestXKQW(U) ****"}
        << true;
    QTest::newRow("older server: only the offer")
        << QByteArrayList{"login: ", "Press return to enter the FICS as \"guest\":"} << true;
    QTest::newRow("unregistered mark alone")
        << QByteArrayList{"login: ", "**** Starting FICS session as Zelda(U) ****"} << true;
    QTest::newRow("other marks are titles, not guests")
        << QByteArrayList{"login: ", "password: ", "**** Starting FICS session as Anna(TM) ****"}
        << false;
}

void LoginStepsTest::guestIsKnown()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(bool, guest);
    m_steps->setAccount("guest", "pw", ServerProtocol::Fics);
    for (const QByteArray& line : lines)
        feed(line);
    feed("", true);
    QCOMPARE(m_steps->isGuest(), guest);
    // A new connection forgets it.
    m_steps->reset();
    QVERIFY(!m_steps->isGuest());
}

// Once Ready, later login, password and press-return lines send nothing. reset then leaves the
// state at Reset rather than Connected.
void LoginStepsTest::nothingHappensAfterReady()
{
    m_steps->setAccount("Bob", "pw", ServerProtocol::Fics);
    feed("", true);
    const QStringList afterLogin = m_sender.lines;
    feed("login: ", true);
    feed("password: ");
    feed("Press return to enter the FICS as \"Bob\":");
    QCOMPARE(m_sender.lines, afterLogin);
    m_steps->reset();
    QCOMPARE(int(m_steps->loginState()), int(LoginState::Reset));
}

void LoginStepsTest::autoExecCommandsFromSection()
{
    // Keys "0" to count-1 in index order, wherever they stand; a missing key is empty.
    QCOMPARE(LoginSteps::autoExecCommands({"1=finger %handle%", "0=set bell 0", "7=late"}),
             (QStringList{"set bell 0", "finger %handle%", ""}));
    // Only the first "=" separates key from value, so the command keeps its own "=".
    QCOMPARE(LoginSteps::autoExecCommands({"0=a=b"}), QStringList{"a=b"});
    // No entries give an empty list, not a list with one empty command.
    QVERIFY(LoginSteps::autoExecCommands({}).isEmpty());
}

// Generates a main() that runs the tests without a GUI application; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(LoginStepsTest)
#include "LoginStepsTest.moc"
