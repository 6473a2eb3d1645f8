// libFuzzer target for the client's own game file and the PGN made from it: any bytes as a
// ".ql" file, loaded as File > Load does, then exported as PGN. Checks that every record the
// loader hands out is already safe to show (repairing it again changes nothing), that a
// refused file gives no records, and that the PGN's tag lines stay one well-formed tag each
// whatever the names in the records hold.
#include "games/PgnExport.h"
#include "games/QlGameFile.h"

#include <QDate>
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

// A tag line is [Name "value"] with every quote and backslash of the value escaped.
bool wellFormedTag(const QByteArray& line)
{
    if (!line.startsWith('[') || !line.endsWith("\"]"))
        return false;
    const qsizetype open = line.indexOf(" \"");
    if (open < 0)
        return false;
    const QByteArray value = line.mid(open + 2, line.size() - open - 4);
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            if (i + 1 >= value.size() || (value[i + 1] != '"' && value[i + 1] != '\\'))
                return false;
            ++i;
        } else if (value[i] == '"') {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ql"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    require(loaded.error.isEmpty() || loaded.records.isEmpty());
    for (Style12Record record : loaded.records)
        require(!QlGameFile::repair(record));
    if (loaded.records.isEmpty())
        return 0;

    const QByteArray pgn = PgnExport::gameText(loaded.records, "*", QDate(2026, 12, 12));
    for (const QByteArray& line : pgn.split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text.startsWith('['))
            require(wellFormedTag(text));
        for (const char c : text)
            require(c != '\0');
    }
    return 0;
}
