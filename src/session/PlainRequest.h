#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

// Block-mode requests for a server that has no block mode. A request string
//
//   "iset block 1" ^ identifier " " command ^ ... ^ "999 iset block 0"
//
// goes out as plain commands, each after a marker that the server echoes back as an
// unknown command, and one end marker:
//
//   "reply%%" identifier code ^ command ^ ... ^ "reply%%0"
//   e.g. "reply%%107143" ^ "variables alice" ^ "reply%%0"
//
// The identifier is the request's three digits, the code the command code its block
// would have carried (0 for a command without a list window). The echo
// ("reply%%107143: Command has failed.") tells PlainReplyCapture what the lines up to
// the next marker echo answer, as a block's header would.
namespace PlainRequest {

inline constexpr QByteArrayView MarkerWord = "reply%%";
inline constexpr QByteArrayView EndMarker = "reply%%0";

// The pieces of one command string as they go out without block mode; a string that
// is not a block request comes back unchanged, one with no tagged command as nothing.
QStringList translate(const QStringList& pieces);

struct Marker
{
    bool end = false; // the end marker: the last reply is complete
    QByteArray identifier;
    QByteArray commandCode;
};

// The marker echo a line begins with, if any.
std::optional<Marker> parseMarker(QByteArrayView line);

} // namespace PlainRequest
