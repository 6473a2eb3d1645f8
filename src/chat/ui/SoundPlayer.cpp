#include "chat/ui/SoundPlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace {

QUrl sourceOf(const QString& path)
{
    return path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
}

} // namespace

SoundPlayer::SoundPlayer(SoundSettings& settings, QString programDirectory, QObject* parent)
    : QObject(parent), m_settings(settings), m_programDirectory(std::move(programDirectory))
{
}

SoundPlayer::~SoundPlayer() = default;

// A read of server text often brings several events at once (a flood of moves on
// the observed boards brings dozens a second): each would cut the one before it
// off before any of it is heard. The last one asked for plays, once the read has
// been handled; an event set to no sound leaves the others alone.
void SoundPlayer::playSound(const QString& name)
{
    const int index = SoundSettings::indexOf(name);
    if (m_settings.choose(index).kind == SoundSettings::Choice::Kind::Nothing)
        return;
    if (std::exchange(m_waiting, index) < 0)
        QMetaObject::invokeMethod(this, &SoundPlayer::playWaiting, Qt::QueuedConnection);
}

void SoundPlayer::playWaiting()
{
    play(std::exchange(m_waiting, -1));
}

void SoundPlayer::play(int index, bool testing)
{
    const SoundSettings::Choice choice = m_settings.choose(index, testing);
    switch (choice.kind) {
    case SoundSettings::Choice::Kind::Nothing:
        return;
    case SoundSettings::Choice::Kind::SystemBeep:
        m_lastPlayed.clear();
        QApplication::beep();
        Q_EMIT started(m_lastPlayed);
        return;
    case SoundSettings::Choice::Kind::File:
        break;
    }
    const QString path = pathFor(choice);
    start(path);
    m_lastPlayed = path;
    Q_EMIT started(path);
}

void SoundPlayer::forgetFiles()
{
    m_paths.clear();
    qDeleteAll(std::as_const(m_samples));
    m_samples.clear();
}

// A flood of moves plays a sound a turn: the disk is asked once per file.
QString SoundPlayer::pathFor(const SoundSettings::Choice& choice)
{
    // Two events may name the same missing file and stand in with different sounds.
    const QString key = choice.file + u'\n' + choice.builtIn;
    if (const auto known = m_paths.constFind(key); known != m_paths.cend())
        return *known;
    bool fellBack = false;
    const QString path = SoundSettings::playablePath(choice, m_programDirectory, &fellBack);
    if (fellBack && m_log && !m_reported.contains(choice.file)) {
        m_reported.insert(choice.file);
        m_log(QStringLiteral("Sound file %1 not found; the built-in sound plays instead.")
                  .arg(choice.file));
    }
    m_paths.insert(key, path);
    keepLoaded(path);
    return path;
}

// Qt keeps a file's samples in memory only while an effect uses them. An effect
// that holds them and never plays lets every new effect of that file start from
// memory instead of reading and decoding the file again.
void SoundPlayer::keepLoaded(const QString& path)
{
    if (m_samples.contains(path))
        return;
    auto* holder = new QSoundEffect(this);
    holder->setSource(sourceOf(path));
    m_samples.insert(path, holder);
}

// Each sound gets an effect of its own, gone once it has played: an effect
// started again after it has played now and then stays silent for good.
void SoundPlayer::start(const QString& path)
{
    if (m_playing)
        m_playing->stop();
    auto* effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    effect->setSource(sourceOf(path));
    effect->play();
    m_playing = effect;
}
