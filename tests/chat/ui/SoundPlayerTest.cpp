/*
 * Tests SoundPlayer through a PulseAudio null sink that the fixture starts once and records from,
 * so a pass means sound was really produced. Each test builds SoundSettings, may change one
 * event's file or type, and constructs a SoundPlayer on an empty temporary program directory. It
 * then either listens on the sink or spies on the started signal. Together the tests cover
 * built-in sounds for every event, own files, a missing file noted once, silenced events, a burst
 * of events collapsed into one later play, and repeated plays each heard in full.
 */
#include "chat/ui/SoundPlayer.h"
#include "chat/SoundSettings.h"

#include "support/ui/PulseNullSink.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// This is the waiting limit passed to each of the sink's hearing checks.
constexpr int Patience = 20000;

} // namespace

// The sounds as a person hears them: played through a real PulseAudio server
// whose null sink is recorded back.
class SoundPlayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyEventHasItsBuiltInSound();
    void eachEventIsHeard_data();
    void eachEventIsHeard();
    void ownFileIsPlayedFromDisk();
    void missingFileIsNotedOnce();
    void noneStaysSilent();
    void aBurstPlaysItsLastSound_data();
    void aBurstPlaysItsLastSound();
    void everyPlayIsHeard_data();
    void everyPlayIsHeard();

private:
    // The sink is started once in initTestCase and reused, and each listening test calls listen
    // before it plays.
    PulseNullSink m_sink;
    // A fresh, empty temporary directory is passed to every player as its program directory.
    QTemporaryDir m_programDirectory;
};

void SoundPlayerTest::initTestCase()
{
    // QSKIP in initTestCase skips every test of the class when the audio tools are absent.
    if (!PulseNullSink::installed())
        QSKIP("pulseaudio and parec are not installed (scripts/install-deps installs them)");
    QString error;
    QVERIFY2(m_sink.start(&error), qPrintable(error));
}

void SoundPlayerTest::everyEventHasItsBuiltInSound()
{
    // Each event's default Choice must name a built-in resource that exists, and Click2.wav is an
    // extra resource that must exist too.
    for (int i = 0; i < SoundSettings::EventCount; ++i) {
        const SoundSettings::Choice choice = SoundSettings().choose(i);
        QVERIFY2(QFile::exists(choice.builtIn), qPrintable(choice.builtIn));
    }
    QVERIFY(QFile::exists(QStringLiteral(":/sounds/Click2.wav")));
}

void SoundPlayerTest::eachEventIsHeard_data()
{
    QTest::addColumn<int>("index");
    // There is one row per event index, named after that event's entry in SoundSettings::Events.
    for (int i = 0; i < SoundSettings::EventCount; ++i)
        QTest::newRow(SoundSettings::Events[std::size_t(i)].name) << i;
}

void SoundPlayerTest::eachEventIsHeard()
{
    QFETCH(int, index);

    SoundSettings settings;
    SoundPlayer player(settings, m_programDirectory.path());
    // play(index) must emit started before returning, because the spy is read right after the call
    // with no event loop in between.
    QSignalSpy started(&player, &SoundPlayer::started);
    QString error;
    // listen is called before play so that the sound falls within what the sink records.
    QVERIFY2(m_sink.listen(&error), qPrintable(error));
    player.play(index);
    QCOMPARE(started.size(), 1);
    QVERIFY(m_sink.heardSound(Patience));
}

void SoundPlayerTest::ownFileIsPlayedFromDisk()
{
    QTemporaryDir elsewhere;
    const QString own = elsewhere.filePath("mine.wav");
    // The own file is a copy of a built-in sound placed outside the program directory, so it can
    // only be found by its full path.
    QVERIFY(QFile::copy(QStringLiteral(":/sounds/arrival.wav"), own));
    SoundSettings settings;
    // The test expects slot 13 to be the slot that playSound("Tells") reads.
    settings.sounds[13].file = own;
    SoundPlayer player(settings, m_programDirectory.path());
    QString error;
    QVERIFY2(m_sink.listen(&error), qPrintable(error));
    // playSound does not play at once, so QTRY_COMPARE runs the event loop until lastPlayed
    // reports the own file.
    player.playSound(QStringLiteral("Tells"));
    QTRY_COMPARE(player.lastPlayed(), own);
    QVERIFY(m_sink.heardSound(Patience));
}

void SoundPlayerTest::missingFileIsNotedOnce()
{
    SoundSettings settings;
    // The name exists nowhere, and the expected note shows it is reported exactly as written.
    settings.sounds[3].file = QStringLiteral("gone.wav");
    SoundPlayer player(settings, m_programDirectory.path());
    QStringList notes;
    player.setLog([&notes](const QString& note) { notes.append(note); });
    QSignalSpy started(&player, &SoundPlayer::started);
    // The event is played twice, and each play falls back to the built-in draw.wav, yet the note
    // list must end with exactly one entry.
    player.playSound(QStringLiteral("Draw Request"));
    QTRY_COMPARE(started.size(), 1);
    player.playSound(QStringLiteral("Draw Request"));
    QTRY_COMPARE(started.size(), 2);
    QCOMPARE(player.lastPlayed(), QStringLiteral(":/sounds/draw.wav"));
    QCOMPARE(notes,
             QStringList{"Sound file gone.wav not found; the built-in sound plays instead."});
}

void SoundPlayerTest::noneStaysSilent()
{
    SoundSettings settings;
    // Slot 8 is the slot that playSound("Moved") reads, and the type None silences it.
    settings.sounds[8].type = SoundSettings::Type::None;
    SoundPlayer player(settings, m_programDirectory.path());
    QSignalSpy started(&player, &SoundPlayer::started);
    player.playSound(QStringLiteral("Moved"));
    // An unknown event name must also start nothing rather than fail.
    player.playSound(QStringLiteral("no such event"));
    // One event-loop pass lets any play that was scheduled run before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 0);
}

// Events announced by one read of server text: the last that makes a sound
// plays, once.
void SoundPlayerTest::aBurstPlaysItsLastSound_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("played");
    // In the third row Game Start is silenced, so Moved is the last event in the burst that makes
    // a sound.
    QTest::newRow("moves") << QStringList{"Moved", "Moved", "Moved"}
                           << QStringLiteral(":/sounds/moved.wav");
    QTest::newRow("moves and a check")
        << QStringList{"Moved", "Moved", "Check"} << QStringLiteral(":/sounds/check.wav");
    QTest::newRow("a silent event last")
        << QStringList{"Tells", "Moved", "Game Start"} << QStringLiteral(":/sounds/moved.wav");
}

void SoundPlayerTest::aBurstPlaysItsLastSound()
{
    QFETCH(QStringList, events);
    QFETCH(QString, played);

    SoundSettings settings;
    // Game Start is silenced in every row, and indexOf maps the event name to its slot.
    settings.sounds[std::size_t(SoundSettings::indexOf(QStringLiteral("Game Start")))].type =
        SoundSettings::Type::None;
    SoundPlayer player(settings, m_programDirectory.path());
    QSignalSpy started(&player, &SoundPlayer::started);
    for (const QString& event : events)
        player.playSound(event);
    // Nothing starts while the calls are made. The burst plays once, later, from the event loop.
    QCOMPARE(started.size(), 0);
    QTRY_COMPARE(started.size(), 1);
    // A further event-loop pass must not start a second sound from the same burst.
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 1);
    QCOMPARE(player.lastPlayed(), played);
}

// The same event again and again, each time once the one before has been
// heard to its end: every one is heard.
void SoundPlayerTest::everyPlayIsHeard_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("testing");
    QTest::newRow("tells as they arrive") << QStringLiteral("Tells") << false;
    QTest::newRow("moves as they arrive") << QStringLiteral("Moved") << false;
    QTest::newRow("the sounds dialog's test") << QStringLiteral("Draw Request") << true;
}

void SoundPlayerTest::everyPlayIsHeard()
{
    QFETCH(QString, event);
    QFETCH(bool, testing);
    // Each play is awaited before the next one, so the sink can count one burst per play.
    constexpr int Plays = 8;

    SoundSettings settings;
    SoundPlayer player(settings, m_programDirectory.path());
    QString error;
    QVERIFY2(m_sink.listen(&error), qPrintable(error));
    for (int play = 1; play <= Plays; ++play) {
        // The sounds dialog's test path calls play with true as its second argument, while the
        // other rows go through playSound by name.
        if (testing)
            player.play(SoundSettings::indexOf(event), true);
        else
            player.playSound(event);
        // heardBursts waits until the sink has heard this many bursts in all, so a play that is
        // lost or merged with the one before fails here and reports the count the sink did hear.
        const bool heard = m_sink.heardBursts(play, Patience);
        QVERIFY2(heard, qPrintable(QStringLiteral("play %1 heard as %2 sounds")
                                       .arg(play)
                                       .arg(m_sink.bursts())));
    }
    // The total must be exactly Plays, so a sound heard as two bursts would also fail.
    QCOMPARE(m_sink.bursts(), Plays);
}

QTEST_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
