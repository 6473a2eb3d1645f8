/*
 * Answers a chess server's login prompts, then sends the interface set-up once the session is
 * ready. loginLine receives each line until the state reaches Ready: it answers LOGIN: and
 * PASSWORD: prompts, learns the session's handle from the start notice, accepts a guest offer with
 * an empty line, and on the first prompt or login marker sends the set-up commands. The state only
 * rises, so a prompt that comes again gets a guest name or a question to the user instead of the
 * stored account. The handle, password and protocol must be set with setAccount before the prompts
 * arrive.
 */
#include "session/LoginSteps.h"

#include "session/CommandWord.h"
#include "session/GuestNamePool.h"
#include "session/LoginQuestions.h"
#include "session/SecretCommandSender.h"

namespace {

const QByteArray LoginWord = QByteArrayLiteral("LOGIN:");
const QByteArray PasswordWord = QByteArrayLiteral("PASSWORD:");
const QByteArray GuestOffer = QByteArrayLiteral("ress return");
const QByteArray IccLoginMarker = QByteArrayLiteral("ICC EVENTS");
const QByteArray MoveLoginMarker = QByteArrayLiteral("---> Move");
// The server may log a guest in under another name than the one typed ("guest" becomes
// "GuestXKQW"); this line names the handle of the session, with marks such as "(U)".
const QByteArray SessionStart = QByteArrayLiteral("**** Starting FICS session as ");
const QByteArray UnregisteredMark = QByteArrayLiteral("(U)");
const QString HandlePlaceholder = QStringLiteral("%handle%");
const QString SetupEndText =
    QStringLiteral(" ------------------------ Battle Mode On ------------------- ");
// For example, attempts 1 to 5 send the prefix and one pool name, and attempts 6 to 10 send two
// pool names.
constexpr int TwoNameAttempts = 5;  // from the sixth guest name on, two pool names
constexpr int AskUserAttempts = 10; // from the eleventh on, the user is asked

} // namespace

LoginSteps::LoginSteps(SecretCommandSender& sender, LoginQuestions& questions,
                       QRandomGenerator& random)
    : m_sender(sender), m_questions(questions), m_random(random)
{
}

void LoginSteps::setAccount(const QString& handle, const QString& password, ServerProtocol protocol)
{
    m_handle = handle;
    m_password = password;
    m_protocol = protocol;
}

// Orders the section's "i=command" lines by their key. Example: ["1=b", "0=a"] gives ["a", "b"].
// The result always has as many slots as there are lines, and a slot whose number no key matches
// is left empty. With duplicate keys, the first matching line wins.
QStringList LoginSteps::autoExecCommands(const QStringList& sectionLines)
{
    QStringList commands;
    for (int i = 0; i < sectionLines.size(); ++i) {
        const QString key = QString::number(i);
        QString value;
        for (const QString& line : sectionLines) {
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals >= 0 && line.left(equals).trimmed() == key) {
                value = line.mid(equals + 1);
                break;
            }
        }
        commands << value;
    }
    return commands;
}

void LoginSteps::loginLine(const QByteArray& line, const QByteArray& firstWord, bool promptSeen)
{
    if (m_state == LoginState::Ready)
        return;
    // Both prompt checks come before the readiness check, so a prompt and the first prompt can be
    // answered in the same line.
    if (firstWord == LoginWord)
        answerLoginPrompt();
    if (firstWord == PasswordWord)
        answerPasswordPrompt();
    takeHandleFromSessionStart(line);
    if (line.contains(GuestOffer)) {
        m_guest = true;
        // An empty line accepts the server's offer to log in as a guest.
        m_sender.sendCommand(QString());
    }
    // Readiness is reached at most once, because loginLine returns early from then on, so the
    // set-up is sent once per session.
    if (promptSeen || line.contains(IccLoginMarker) || line.contains(MoveLoginMarker)) {
        m_state = LoginState::Ready;
        sendInterfaceSetup();
    }
}

void LoginSteps::answerLoginPrompt()
{
    // The stored handle is sent only at the first LOGIN: prompt. A repeated prompt, where the name
    // was refused, gets a generated guest name.
    if (!m_handle.isEmpty() && m_state < LoginState::HandleSent)
        m_sender.sendCommand(m_handle);
    else
        m_sender.sendCommand(makeGuestName());
    raiseState(LoginState::HandleSent);
}

QString LoginSteps::makeGuestName()
{
    ++m_guestAttempts;
    QString name = GuestPrefix + GuestNamePool::pick(m_random);
    if (m_guestAttempts > TwoNameAttempts)
        name += GuestNamePool::pick(m_random);
    // From the eleventh attempt on, the user is asked, with the generated name offered as the
    // default text.
    if (m_guestAttempts > AskUserAttempts)
        name = m_questions.ask(Caption, HandlePrompt, name, false).text;
    return name;
}

void LoginSteps::answerPasswordPrompt()
{
    // The stored password is sent only once. A repeated prompt asks the user, and a cancelled
    // question sends an empty line.
    if (!m_password.isEmpty() && m_state < LoginState::PasswordSent) {
        m_sender.sendSecretLine(m_password);
    } else {
        const auto answer = m_questions.ask(Caption, PasswordPrompt, QString(), true);
        m_sender.sendSecretLine(answer.accepted ? answer.text : QString());
    }
    raiseState(LoginState::PasswordSent);
}

void LoginSteps::sendInterfaceSetup()
{
    m_sender.sendCommand(QStringLiteral("Set style 12"));
    m_sender.sendCommand(QStringLiteral("Set highlight 0"));
    // The order matters to the server only in that interface and toggle commands come before the
    // auto-exec commands, which may override them.
    m_sender.sendCommand(QStringLiteral("Set autoflag %1").arg(m_autoflag ? 1 : 0));
    if (m_protocol == ServerProtocol::Fics) {
        m_sender.sendCommand(QStringLiteral("Set ptime 0"));
        m_sender.sendCommand(QStringLiteral("iSet gameinfo 1"));
        m_sender.sendCommand(BlockModeCheck);
    } else if (m_protocol == ServerProtocol::Icc) {
        m_sender.sendCommand(QStringLiteral("Set prompt 1"));
    }
    m_sender.sendCommand(QStringLiteral("Set interface ") + InterfaceName);
    sendToggles();
    m_sender.sendCommand(QStringLiteral("Set seek 0"));
    // The handle may be the server's word: only a valid handle goes into commands.
    const QString handle = CommandWord::handle(QByteArrayView(m_handle.toLatin1()), m_protocol);
    for (const QString& entry : std::as_const(m_autoExec)) {
        QString command = entry.trimmed();
        if (command.isEmpty())
            continue;
        // A command that names %handle% is skipped when there is no valid handle. Other commands
        // are still sent.
        if (command.contains(HandlePlaceholder, Qt::CaseSensitive)) {
            if (handle.isEmpty()) {
                m_sender.noteRefused(QStringLiteral("Auto-exec command not sent, the session "
                                                    "has no valid handle: ") +
                                     command);
                continue;
            }
            command.replace(HandlePlaceholder, handle, Qt::CaseSensitive);
        }
        m_sender.sendCommand(command);
    }
    if (handle.isEmpty()) {
        m_sender.noteRefused(QStringLiteral("The set-up's closing tell was not sent, the "
                                            "session has no valid handle."));
        return;
    }
    // The closing tell goes to the session's own handle, marking the end of the set-up in its
    // output.
    m_sender.sendLiteral(QStringLiteral("tell ") + handle + SetupEndText);
    if (m_showTarget)
        m_showTarget(handle);
}

void LoginSteps::sendToggles()
{
    // Without a toggle-state callback, default InterfaceToggles are used.
    const InterfaceToggles toggles = m_toggleStates ? m_toggleStates() : InterfaceToggles{};
    for (const QString& command : toggles.silenceCommands(m_protocol))
        m_sender.sendCommand(command);
    m_sender.sendCommand(toggles.openCommand());
}

void LoginSteps::takeHandleFromSessionStart(const QByteArray& line)
{
    const int start = line.indexOf(SessionStart);
    if (start < 0)
        return;
    const QByteArray rest = line.mid(start + SessionStart.size());
    qsizetype end = 0;
    // Example: "**** Starting FICS session as GuestXKQW(U) ****" stops at "(", so the word is
    // GuestXKQW and the "(U)" after it marks a guest.
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '(')
        ++end;
    if (rest.mid(end).startsWith(UnregisteredMark))
        m_guest = true;
    // An empty word leaves the stored handle unchanged.
    if (end == 0)
        return;
    const QByteArray word = rest.left(end);
    // The stored handle is replaced even when the word is refused. It then becomes empty, so later
    // %handle% commands and the closing tell are not sent.
    m_handle = CommandWord::handle(QByteArrayView(word), m_protocol);
    if (m_handle.isEmpty())
        m_sender.noteRefused(QStringLiteral("The server named the session with a word that is "
                                            "no handle; it goes into no command: ") +
                             QString::fromLatin1(word));
}

void LoginSteps::raiseState(LoginState reached)
{
    // The state only moves forward. A lower step reached again does not lower it.
    if (m_state < reached)
        m_state = reached;
}
