#include "lists/GameListCommands.h"

#include "lists/GameListState.h"

#include <QStringList>

namespace GameListCommands {

namespace {

bool needsOpponent(Button button)
{
    return button == Button::Resign || button == Button::OfferDraw ||
           button == Button::OfferAbort || button == Button::Adjudicate;
}

// A command of a verb and its words, or an empty text when a word came out empty: such a
// command would name another game or player than the row ("examine  3", "jsave %01  3").
QString command(const char* verb, const QStringList& words)
{
    for (const QString& word : words)
        if (word.trimmed().isEmpty())
            return {};
    return QLatin1String(verb) + u' ' + words.join(u' ');
}

QString gameCommand(const char* verb, const GameListState& list, int row)
{
    // A stored game is named by its two players, the others by their number.
    const QString game =
        list.kind().id == GameListKind::Stored ? list.opponent(row) : list.number(row);
    return command(verb, {list.owner(), game});
}

} // namespace

QString forButton(const GameListState& list, int row, Button button, const Extra& extra)
{
    const QString needed = needsOpponent(button) ? list.opponent(row) : list.number(row);
    if (needed.isEmpty())
        return {};
    switch (button) {
    case Button::Examine:
        return gameCommand("examine", list, row);
    case Button::Position:
        return gameCommand("spos", list, row);
    case Button::Moves:
        return gameCommand("smoves", list, row);
    case Button::MailStored:
        return gameCommand("mailstored", list, row);
    case Button::Resign:
        return command("resign", {needed});
    case Button::OfferDraw:
        return command("sdraw", {needed});
    case Button::OfferAbort:
        return command("sabort", {needed});
    case Button::Adjudicate:
        // The label names both players; with no owner it names one, and the server
        // would read the message as the second player.
        if (list.owner().isEmpty())
            return {};
        return extra.adjudicateLabel + u' ' + extra.adjudicateText;
    case Button::DeleteFromJournal:
        return command("jkill", {needed});
    case Button::AddToJournal:
        return command("jsave", {extra.slot.trimmed(), list.owner(), needed});
    }
    return {};
}

} // namespace GameListCommands
