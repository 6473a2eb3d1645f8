#pragma once

#include <QByteArray>
#include <QList>

class FakeFicsServer;
class FakeFicsSession;

// The commands the fake server knows after login, with the server's command codes
// for block mode.
class FakeFicsCommands
{
public:
    // Error codes: their block replies carry no text.
    static constexpr int CommandNotFound = 512;
    static constexpr int Ambiguous = 514;
    // Guests play unrated games only.
    static inline const QByteArray OnlyRegisteredRated =
        QByteArrayLiteral("Only registered players can play rated games.");

    struct Reply
    {
        int code = 0;
        QList<QByteArray> lines;
        bool quit = false;
    };

    static Reply run(FakeFicsSession& session, FakeFicsServer& server, const QByteArray& typed);
    // The line without its first `words` words.
    static QByteArray restAfter(const QByteArray& line, int words);

private:
    static Reply set(FakeFicsSession& session, const QList<QByteArray>& words,
                     const QByteArray& rest);
    static Reply iset(FakeFicsSession& session, FakeFicsServer& server,
                      const QList<QByteArray>& words);
    static Reply sought(FakeFicsServer& server);
    static Reply seek(FakeFicsSession& session, FakeFicsServer& server,
                      const QList<QByteArray>& words);
    static Reply play(FakeFicsSession& session, FakeFicsServer& server,
                      const QList<QByteArray>& words);
    static Reply who(FakeFicsServer& server);
    static Reply playerList(FakeFicsServer& server, const QByteArray& command,
                            const QByteArray& handle);
    static Reply unknown(FakeFicsServer& server, const QByteArray& word);
};
