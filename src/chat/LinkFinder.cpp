#include "chat/LinkFinder.h"

#include <array>

namespace LinkFinder {

namespace {

struct Anchor
{
    QLatin1StringView text;   // matched in any letter case
    QLatin1StringView prefix; // put in front of the address
    bool scheme;              // "http:" and the like, which want "//" after them
};

const std::array<Anchor, 6> Anchors{{
    {QLatin1StringView("https:"), {}, true},
    {QLatin1StringView("http:"), {}, true},
    {QLatin1StringView("ftp:"), {}, true},
    {QLatin1StringView("mailto:"), {}, false},
    {QLatin1StringView("www."), QLatin1StringView("http://"), false},
    {QLatin1StringView("ftp."), QLatin1StringView("ftp://"), false},
}};

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// RFC 3986: unreserved, reserved and "%"; beyond ASCII the letters and digits of
// an internationalised address.
bool isAddressCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return c.isLetterOrNumber();
    return isAsciiLetterOrDigit(u) || QLatin1StringView("-._~:/?#[]@!$&'()*+,;=%").contains(c);
}

// An anchor inside a word ("xhttp:", "a.www.") starts nothing.
bool startsWord(QStringView line, qsizetype at)
{
    if (at == 0)
        return true;
    const char16_t before = line[at - 1].unicode();
    return !isAsciiLetterOrDigit(before) &&
           !QLatin1StringView("-._~@/:%").contains(QChar(before)) &&
           !(before >= 0x80 && line[at - 1].isLetterOrNumber());
}

const Anchor* anchorAt(QStringView line, qsizetype at)
{
    const char16_t c = line[at].unicode() | 0x20; // ASCII lower case
    if (c != 'h' && c != 'f' && c != 'm' && c != 'w')
        return nullptr;
    for (const Anchor& anchor : Anchors) {
        if (line.mid(at).startsWith(anchor.text, Qt::CaseInsensitive))
            return startsWord(line, at) ? &anchor : nullptr;
    }
    return nullptr;
}

// Sentence punctuation after an address, and a closing bracket it did not open
// ("(see http://a.org/x)"), are not part of it.
qsizetype trimmedEnd(QStringView line, qsizetype start, qsizetype end)
{
    while (end > start) {
        const QChar last = line[end - 1];
        const QStringView link = line.mid(start, end - start);
        if (QLatin1StringView(".,;:!?'*").contains(last) ||
            (last == u')' && link.count(u')') > link.count(u'(')) ||
            (last == u']' && link.count(u']') > link.count(u'[')))
            --end;
        else
            break;
    }
    return end;
}

bool holdsLetterOrDigit(QStringView text)
{
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

QString addressOf(const Anchor& anchor, QStringView written)
{
    QString address = anchor.prefix;
    address += written;
    // "http:host" as some people type it opens as "http://host".
    if (anchor.scheme && !written.mid(anchor.text.size()).startsWith(QLatin1StringView("//")))
        address.insert(anchor.text.size(), QLatin1StringView("//"));
    return address;
}

} // namespace

QList<Link> findLinks(QStringView line)
{
    QList<Link> links;
    qsizetype at = 0;
    while (at < line.size()) {
        const Anchor* anchor = anchorAt(line, at);
        if (!anchor) {
            ++at;
            continue;
        }
        qsizetype end = at + anchor->text.size();
        while (end < line.size() && isAddressCharacter(line[end]))
            ++end;
        end = trimmedEnd(line, at, end);
        const qsizetype afterAnchor = at + anchor->text.size();
        if (end > afterAnchor && holdsLetterOrDigit(line.mid(afterAnchor, end - afterAnchor))) {
            links.append({int(at), int(end - 1), addressOf(*anchor, line.mid(at, end - at))});
            at = end;
        } else {
            at = afterAnchor;
        }
    }
    return links;
}

std::optional<Link> linkAt(QStringView line, int column)
{
    for (const Link& link : findLinks(line)) {
        if (column >= link.first && column <= link.last + 1)
            return link;
    }
    return std::nullopt;
}

} // namespace LinkFinder
