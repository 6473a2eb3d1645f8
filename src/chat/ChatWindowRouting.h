#pragma once

#include "chat/ChatFilter.h"

#include <QStringList>

// What one chat window does with a line offered to it: whether it takes it,
// the handle it adds to its recipient list, and whether it pops up. Keeps the
// window's routing fields; the window shows what this decides.
class ChatWindowRouting
{
public:
    enum class PopUp
    {
        None,
        Tell,
        Say
    };

    struct Outcome
    {
        bool taken = false;
        QString handle;       // the speaker word up to its first "("
        QString channel;      // of a channel tell, for its font
        int recipientAt = -1; // where the handle went into the recipient list, if it was new
        PopUp popUp = PopUp::None;
        QString replyTo; // the teller the recipient box now names, so that a reply goes back
    };

    // What the window can tell about itself at the moment a line arrives.
    struct WindowState
    {
        bool hidden = false;
        bool boardsViewShown = false;
    };

    explicit ChatWindowRouting(ChatFilter filter = ChatFilter::everything());

    ChatFilter& filter() { return m_filter; }
    const ChatFilter& filter() const { return m_filter; }

    bool includeShouts = true;
    bool includeChannelTells = true;
    bool popUpOnTells = false;
    bool popUpOnSays = false;
    // The user typed into the recipient box or picked from its list: it keeps
    // that choice instead of following whoever tells the user something.
    bool recipientChosen = false;

    // Sorted, without duplicates and without empty entries.
    const QStringList& recipients() const { return m_recipients; }
    // Where the recipient went into the list, or -1 when it was there already (or empty).
    int addRecipient(const QString& recipient);

    // fromUser: the user's own line (a tell to themself, like the login's closing
    // one): shown, but no one to answer, so nothing else happens.
    Outcome takeLine(const QByteArray& line, const QByteArray& speaker, TextKind kind,
                     const QByteArray& other, WindowState window, bool fromUser = false);

private:
    ChatFilter m_filter;
    QStringList m_recipients;
    bool m_tookPrevious = false; // a continuation line follows its first part
};
