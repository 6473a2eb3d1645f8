/*
 * Keeps the list of server connection entries and the firewall settings, and reads them from and
 * writes them to a settings file, where each entry field is a key numbered by the entry's index.
 * load rebuilds the entries, the last-used index and the firewall from the file, and falls back to
 * built-in defaults for missing keys. save writes everything back in one batch. Passwords are
 * stored scrambled, and a clear-text password found on reading is moved to its scrambled key. The
 * last-used index is kept clamped to the list, or -1 when the list is empty, and lastUsedChoice
 * reads it.
 */
#include "session/ConnectionList.h"

#include "settings/PasswordScramble.h"
#include "settings/SettingsBatch.h"
#include "settings/SettingsWriteError.h"
#include "session/GuestNamePool.h"
#include "session/LoginSteps.h"
#include "net/ServerProtocol.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString NumberKey = QStringLiteral("Number");
const QString LastConnectionKey = QStringLiteral("LastConnection");
const QString AddressKey = QStringLiteral("Address");
const QString PortKey = QStringLiteral("Port");
const QString HandleKey = QStringLiteral("Handle");
const QString PlainPasswordKey = QStringLiteral("Password");
const QString ScrambledPasswordKey = QStringLiteral("Pwd");
const QString TimesealKey = QStringLiteral("Timeseal");
const QString TitleKey = QStringLiteral("Title");
const QString ProtocolKey = QStringLiteral("Protocol");

const QString SockServerKey = QStringLiteral("SockServer");
const QString SockPortKey = QStringLiteral("SockPort");
const QString SockLevelKey = QStringLiteral("SockLevel");
const QString PlainSockPassKey = QStringLiteral("SockPass");
const QString ScrambledSockPassKey = QStringLiteral("SockPwd");
const QString SockUserCodeKey = QStringLiteral("SockUserCode");
const QString SockEnabledKey = QStringLiteral("SockEnabled");
const QString SockAuthKey = QStringLiteral("SockAuth");

constexpr int DefaultCount = 3;
constexpr int BasePort = 5000;
constexpr int IccPortSpread = 99; // ICC's default port is drawn from 5000 to 5098

// "Guest" and two capital letters from A to Y, as the public servers hand out.
QString randomGuestHandle(QRandomGenerator& random)
{
    QString handle = QStringLiteral("Guest");
    for (int letter = 0; letter < 2; ++letter)
        handle += QChar(u'A' + random.bounded(25));
    return handle;
}

} // namespace

ConnectionList::ConnectionList(SettingsFile file, QRandomGenerator& random)
    : m_file(std::move(file)), m_random(random)
{
}

QList<TConnection> ConnectionList::defaultEntries(QRandomGenerator& random)
{
    // One guest handle is drawn per call and shared by the first and third default entries.
    const QString guest = randomGuestHandle(random);
    const QString iccPort = QString::number(BasePort + random.bounded(IccPortSpread));
    const auto fics = int(ServerProtocol::Fics);
    // No Timeseal helper comes with the program: an entry that wanted one could not
    // connect until the user found the check box.
    constexpr bool timeseal = false;
    // load pairs stored entry i with default i, so this order decides which fallback each of the
    // first three numbered entries gets.
    return {
        {QStringLiteral("freechess.org"), QString::number(BasePort), guest, QString(), timeseal,
         QStringLiteral("Fics"), fics},
        {QStringLiteral("chessclub.com"), iccPort, QStringLiteral("g"), QString(), timeseal,
         QStringLiteral("ICC"), int(ServerProtocol::Icc)},
        {QStringLiteral("chess.unix-ag.uni-kl.de"), QString::number(BasePort), guest, QString(),
         timeseal, QStringLiteral("Eics"), fics},
    };
}

QString ConnectionList::guestHandle(QRandomGenerator& random)
{
    return LoginSteps::GuestPrefix + GuestNamePool::pick(random);
}

void ConnectionList::load()
{
    // Cleared first so that a write problem seen after load comes only from this load's password
    // migration.
    m_writeProblem.reset();
    // A file with no Number key yields three entries. A stored count is clamped to 0..MaxEntries,
    // so a negative value loads no entries.
    const int number =
        std::clamp(m_file.readInteger(Section, NumberKey, DefaultCount), 0, MaxEntries);
    // Drawn anew on each load, so the guest handle and the chessclub.com port of an entry with
    // missing keys can differ from one load to the next.
    const QList<TConnection> defaults = defaultEntries(m_random);
    m_entries.clear();
    for (int i = 0; i < number; ++i)
        m_entries.append(readEntry(i, i < defaults.size() ? defaults.at(i) : TConnection()));
    // Read after the entries so the clamp uses the loaded count: a stored 7 with three entries
    // becomes 2, and an empty list gives -1.
    setLastConnection(m_file.readInteger(Section, LastConnectionKey, 0));
    m_firewall = readFirewall();
}

TConnection ConnectionList::readEntry(int index, const TConnection& byDefault)
{
    // Every key is its base name followed by the index, so entry 0 uses Address0, Port0, Pwd0 and
    // so on.
    const QString n = QString::number(index);
    TConnection entry;
    entry.Address = m_file.readString(Section, AddressKey + n, byDefault.Address);
    entry.Port = m_file.readString(Section, PortKey + n, byDefault.Port);
    entry.Handle = m_file.readString(Section, HandleKey + n, byDefault.Handle);
    // Each entry's password may be migrated from its clear-text key here, which can write to the
    // file in the middle of a load.
    entry.Password = readPassword(Section, PlainPasswordKey + n, ScrambledPasswordKey + n,
                                  byDefault.Password);
    entry.Timeseal = m_file.readBool(Section, TimesealKey + n, byDefault.Timeseal);
    entry.Title = m_file.readString(Section, TitleKey + n, byDefault.Title);
    entry.Protocol = m_file.readInteger(Section, ProtocolKey + n, byDefault.Protocol);
    return entry;
}

// A password in clear from an older version is moved to its scrambled key first.
QString ConnectionList::readPassword(const QString& section, const QString& plainKey,
                                     const QString& scrambledKey, const QString& byDefault)
{
    const QString plain = m_file.readString(section, plainKey, QString());
    // An empty clear-text value means nothing to migrate, so the scrambled key is read as usual.
    if (!plain.isEmpty()) {
        try {
            SettingsBatch batch(m_file);
            m_file.writeString(section, scrambledKey, ScramblePassword(plain));
            // The clear-text key is blanked, not removed, so the next read finds it empty and
            // skips the migration.
            m_file.writeString(section, plainKey, QString());
            batch.commit();
        } catch (const SettingsWriteError& error) {
            m_writeProblem = error.userMessage();
            // If the migration could not be written, the clear text is still used for this session
            // and the message is kept for the caller.
            return plain;
        }
    }
    // The default is scrambled so that it goes through the same unscramble step as a stored value.
    return UnscramblePassword(
        m_file.readString(section, scrambledKey, ScramblePassword(byDefault)));
}

void ConnectionList::save()
{
    // All writes of this save go through one batch that is committed at the end.
    SettingsBatch batch(m_file);
    // Keys of entries past count() left by an earlier, longer save stay in the file, but load
    // reads only Number entries, so they are ignored.
    m_file.writeInteger(Section, NumberKey, count());
    // An empty list's -1 is stored as 0. load clamps it back to -1 when there are no entries.
    m_file.writeInteger(Section, LastConnectionKey, std::max(m_lastConnection, 0));
    for (int i = 0; i < count(); ++i)
        writeEntry(i, m_entries.at(i));
    writeFirewall();
    batch.commit();
}

void ConnectionList::writeEntry(int index, const TConnection& entry)
{
    const QString n = QString::number(index);
    m_file.writeString(Section, AddressKey + n, entry.Address);
    m_file.writeString(Section, PortKey + n, entry.Port);
    m_file.writeString(Section, HandleKey + n, entry.Handle);
    // Only the scrambled key is written. A clear-text key is left as it is and is handled by
    // readPassword on the next load.
    m_file.writeString(Section, ScrambledPasswordKey + n, ScramblePassword(entry.Password));
    m_file.writeBool(Section, TimesealKey + n, entry.Timeseal);
    m_file.writeString(Section, TitleKey + n, entry.Title);
    m_file.writeInteger(Section, ProtocolKey + n, entry.Protocol);
}

FirewallSettings ConnectionList::readFirewall()
{
    // Missing firewall keys fall back to the values of a default-constructed FirewallSettings.
    const FirewallSettings byDefault;
    FirewallSettings firewall;
    firewall.server = m_file.readString(FirewallSection, SockServerKey, byDefault.server);
    firewall.port = m_file.readString(FirewallSection, SockPortKey, byDefault.port);
    firewall.level = m_file.readString(FirewallSection, SockLevelKey, byDefault.level);
    firewall.password = readPassword(FirewallSection, PlainSockPassKey, ScrambledSockPassKey,
                                     byDefault.password);
    firewall.userCode = m_file.readString(FirewallSection, SockUserCodeKey, byDefault.userCode);
    firewall.enabled = m_file.readBool(FirewallSection, SockEnabledKey, byDefault.enabled);
    firewall.authenticate = m_file.readBool(FirewallSection, SockAuthKey, byDefault.authenticate);
    return firewall;
}

void ConnectionList::writeFirewall()
{
    m_file.writeString(FirewallSection, SockServerKey, m_firewall.server);
    m_file.writeString(FirewallSection, SockPortKey, m_firewall.port);
    m_file.writeString(FirewallSection, SockLevelKey, m_firewall.level);
    m_file.writeString(FirewallSection, ScrambledSockPassKey, ScramblePassword(m_firewall.password));
    m_file.writeString(FirewallSection, SockUserCodeKey, m_firewall.userCode);
    m_file.writeBool(FirewallSection, SockEnabledKey, m_firewall.enabled);
    m_file.writeBool(FirewallSection, SockAuthKey, m_firewall.authenticate);
}

void ConnectionList::setEntry(int index, const TConnection& entry)
{
    // An index outside the list is ignored without any report.
    if (index >= 0 && index < count())
        m_entries[index] = entry;
}

void ConnectionList::setLastConnection(int index)
{
    // Every path that sets the index goes through here, so it is always within the list or -1 for
    // an empty list. For example, 9 with four entries gives 3.
    m_lastConnection = m_entries.isEmpty() ? -1 : std::clamp(index, 0, count() - 1);
}

std::optional<ConnectionChoice> ConnectionList::lastUsedChoice() const
{
    // -1 means there is no entry to offer.
    if (m_lastConnection < 0)
        return std::nullopt;
    // The entry is paired with the current firewall settings, which apply to all entries alike.
    return ConnectionChoice{m_entries.at(m_lastConnection), m_firewall};
}

ConnectionList::AddResult ConnectionList::add(const QString& title)
{
    // The size limit is checked before the title, so a full list reports TooMany even for a blank
    // title.
    if (count() >= MaxEntries)
        return AddResult::TooMany;
    // A title of only whitespace is refused. An accepted title is stored untrimmed.
    if (title.trimmed().isEmpty())
        return AddResult::EmptyTitle;
    // Apart from the title, the new entry keeps TConnection's default fields, and the last-used
    // index is not changed.
    TConnection entry;
    entry.Title = title;
    m_entries.append(entry);
    return AddResult::Added;
}

void ConnectionList::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    m_entries.removeAt(index);
    // The last-used index moves to the entry that now fills the removed slot, or to the new last
    // entry. Removing index 2 of three gives 1, and removing the only entry gives -1.
    setLastConnection(std::min(index, count() - 1));
}
