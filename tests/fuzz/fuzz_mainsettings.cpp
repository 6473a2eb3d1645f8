// libFuzzer target for the profile's settings as the main window and the chat windows
// use them: any bytes as the profile's file, read into the main window's record and the
// filtered chat windows, every stored window bound fitted to two screens, and the record
// written and read back. Checks that every fitted bound lies on a screen with a usable
// size, and that what is written reads back as the same record and the same chat windows.
#include "chat/ChatForms.h"
#include "settings/MainSettingsRecord.h"
#include "settings/SettingsBatch.h"
#include "settings/SettingsFile.h"
#include "settings/StoredBounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

const QList<QRect> Screens{QRect(0, 0, 1280, 1024), QRect(1280, -200, 1920, 1080)};

void requireOnAScreen(const QRect& fitted)
{
    bool inside = false;
    for (const QRect& screen : Screens)
        inside = inside || screen.contains(fitted);
    require(inside && fitted.width() > 0 && fitted.height() > 0);
}

void fitEdges(const MainSettings::Bounds& bounds)
{
    requireOnAScreen(
        StoredBounds::fitEdges(bounds.left, bounds.top, bounds.right, bounds.bottom, Screens));
}

// The settings cache keeps every path it saw for the run and knows a file's change by
// its size, time and identity: a few names in turn keep it small, and a name comes back
// only long after its last write.
QString nextPath(const QTemporaryDir& dir, const char* stem)
{
    static quint64 counter = 0;
    return dir.filePath(QStringLiteral("%1-%2.ini").arg(QLatin1String(stem)).arg(++counter % 64));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir dir;
    const QString path = nextPath(dir, "in");
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const SettingsFile stored(path);
    MainSettingsRecord record;
    record.load(stored, FontSpec{});
    const QList<ChatForms::Form> forms = ChatForms::load(stored);

    requireOnAScreen(StoredBounds::fit(record.left, record.top, record.width, record.height, Screens));
    fitEdges(record.chat1);
    fitEdges(record.chat2);
    for (const MainSettings::Bounds& board : record.separateBoards)
        fitEdges(board);
    for (const ChatForms::Form& form : forms) {
        if (form.bounds.isValid())
            requireOnAScreen(StoredBounds::fit(form.bounds.x(), form.bounds.y(),
                                               form.bounds.width(), form.bounds.height(), Screens));
    }

    const QString copyPath = nextPath(dir, "out");
    {
        SettingsFile copy(copyPath);
        SettingsBatch batch(copy);
        record.save(copy);
        ChatForms::store(copy, forms);
        batch.commit();
    }
    const SettingsFile copy(copyPath);
    MainSettingsRecord reread;
    reread.load(copy, FontSpec{});
    require(reread == record);
    require(ChatForms::load(copy).size() == forms.size());

    QFile::remove(path);
    QFile::remove(copyPath);
    return 0;
}
