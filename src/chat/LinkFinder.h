#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The web and mail addresses in a line of server text, for the terminal and the
// chat panes alike. An address starts with "http:", "https:", "ftp:", "mailto:",
// "www." or "ftp." (in any letter case, at the start of a word) and goes on over
// every character an address may hold (RFC 3986, and letters beyond ASCII);
// punctuation that ends a sentence, and a closing bracket the address did not
// open, stay outside. It opens as written, with "http://" in front of "www." and
// "ftp://" in front of "ftp.".
namespace LinkFinder {

struct Link
{
    int first; // inclusive
    int last;  // inclusive
    QString address;

    friend bool operator==(const Link&, const Link&) = default;
};

QList<Link> findLinks(QStringView line);

// The link that holds column; a column just after a link's last character
// counts too (a click on the right half of that character).
std::optional<Link> linkAt(QStringView line, int column);

} // namespace LinkFinder
