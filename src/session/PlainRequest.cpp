#include "session/PlainRequest.h"

#include "session/BlockReplyRouter.h"
#include "session/ServerText.h"

#include <QRegularExpression>

namespace {

using ServerText::isDigit;

const QString BlockOn = QStringLiteral("iset block 1");
const QString BlockOff = QStringLiteral("999 iset block 0");
constexpr qsizetype IdentifierLength = 3;
constexpr qsizetype LongestCode = 3;
const QByteArray NoListCode = "0";

struct PlainCommand
{
    const char* word;       // as the request names it, lower case
    const char* plainWord;  // what a server without block mode understands
    const QByteArray& code; // the command code of its block
};

// "vars" is only an alias, and the servers without block mode lack the aliases.
const PlainCommand PlainCommands[] = {
    {"vars", "variables", BlockReplyRouter::VarsCode},
    {"variables", "variables", BlockReplyRouter::VarsCode},
    {"history", "history", BlockReplyRouter::HistoryCode},
    {"stored", "stored", BlockReplyRouter::StoredCode},
    {"journal", "journal", BlockReplyRouter::JournalCode},
};

bool sameCommand(const QString& piece, const QString& command)
{
    return piece.trimmed().compare(command, Qt::CaseInsensitive) == 0;
}

bool isBlockRequest(const QStringList& pieces)
{
    return pieces.size() >= 2 && sameCommand(pieces.first(), BlockOn) &&
           sameCommand(pieces.last(), BlockOff);
}

// "107 vars alice" -> marker and "variables alice"; the rest of the piece is kept as
// it was written, blanks included.
QStringList plainPieces(const QString& piece)
{
    static const QRegularExpression tagged(QStringLiteral("^(\\d{3}) (\\S*)(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = tagged.match(piece);
    if (!match.hasMatch())
        return {piece};
    const QString word = match.captured(2);
    QString plainWord = word;
    QByteArray code = NoListCode;
    for (const PlainCommand& known : PlainCommands) {
        if (word.compare(QLatin1String(known.word), Qt::CaseInsensitive) == 0) {
            plainWord = QLatin1String(known.plainWord);
            code = known.code;
        }
    }
    const QString marker = QString::fromLatin1(PlainRequest::MarkerWord.toByteArray()) +
                           match.captured(1) + QString::fromLatin1(code);
    return {marker, plainWord + match.captured(3)};
}

} // namespace

QStringList PlainRequest::translate(const QStringList& pieces)
{
    if (!isBlockRequest(pieces))
        return pieces;
    QStringList plain;
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i)
        plain += plainPieces(pieces[i]);
    if (!plain.isEmpty())
        plain.append(QString::fromLatin1(EndMarker.toByteArray()));
    return plain;
}

std::optional<PlainRequest::Marker> PlainRequest::parseMarker(QByteArrayView line)
{
    if (!line.startsWith(MarkerWord))
        return std::nullopt;
    QByteArrayView digits = line.sliced(MarkerWord.size());
    qsizetype length = 0;
    while (length < digits.size() && isDigit(digits[length]))
        ++length;
    digits = digits.first(length);
    // The end marker, and anything that is not a whole start marker, closes the reply.
    if (length <= IdentifierLength || length > IdentifierLength + LongestCode)
        return Marker{true, {}, {}};
    return Marker{false, digits.first(IdentifierLength).toByteArray(),
                  digits.sliced(IdentifierLength).toByteArray()};
}
