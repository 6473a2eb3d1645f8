/*
 * Takes each line the assembler finished and decides where it goes. While login is not finished,
 * every line is first offered to the login sink. On the first pass, capture markers are taken out.
 * Each other line with a first word is classified by TParsing::classify and then handed to the
 * board, chat and sound sinks. Each case that handles a game notice, request or chat line also
 * sets the assembler's kind, so that continuation lines that follow are handled the same way
 * through previousKind. The result is true for markers, holdings, style 12, no-ads and
 * kibitz-target lines, and false for every other line.
 */
#include "session/LineDispatcher.h"

#include "session/BoardSink.h"
#include "session/ChatSink.h"
#include "session/ClockPauseLine.h"
#include "session/CommandSender.h"
#include "session/CommandWord.h"
#include "session/LineAssembler.h"
#include "session/LoginSink.h"
#include "session/ServerText.h"
#include "session/SoundSink.h"
#include "session/TParsing.h"

namespace {

using ServerText::isDigit;

QByteArray bytes(QByteArrayView view)
{
    // Gives an owned copy, because the view points into the assembler's line buffer, which the
    // next line overwrites.
    return view.toByteArray();
}

// Ends with a space so numberAfter reads the number that follows the word "game".
const QByteArrayView GameWord = "game ";

} // namespace

LineDispatcher::LineDispatcher(const SessionReceivers& receivers)
    : m_receivers(receivers), m_capture(receivers.listPane)
{
}

bool LineDispatcher::dispatch(LineAssembler& assembler, Pass pass)
{
    const QByteArrayView line = assembler.line();
    // Runs on every pass and before the marker check, so marker lines also reach the login sink
    // until the state is Ready.
    if (m_receivers.login.loginState() != LoginState::Ready)
        m_receivers.login.loginLine(bytes(line), bytes(assembler.word(0)), assembler.promptSeen());

    // Markers are acted on only in the first pass, so a capture is not started or ended twice for
    // one line.
    if (pass == Pass::First && captureMarker(line))
        return true;

    const QByteArrayView firstWord = assembler.word(0);
    // A blank line, or one whose first word is empty, is not classified and counts as not handled.
    if (firstWord.isEmpty())
        return false;
    const LineClass lineClass = TParsing::classify(line, firstWord);
    if (lineClass == LineClass::None) {
        // The clock notice has no row in the pattern table: it is shown as ordinary text.
        if (pass == Pass::First) {
            // Only on the first pass, so a line dispatched twice reports the pause once.
            if (const auto pause = ClockPauseLine::parse(line))
                m_receivers.boards.clockPaused(pause->game, pause->paused);
        }
        return false;
    }
    return act(lineClass, assembler);
}

// "capt%%" followed by the capture number; the server echoes it back as an
// unknown command ("capt%%2: Command not found."), at the start of its line. Elsewhere
// in a line (another user's tell, shout or kibitz) it is only text.
bool LineDispatcher::captureMarker(QByteArrayView line)
{
    // At least one character must follow the marker. A line that is only the marker is not treated
    // as one.
    if (line.size() <= CaptureMarker.size() || !line.startsWith(CaptureMarker))
        return false;
    qsizetype digit = CaptureMarker.size();
    // A non-digit after the marker still consumes the line but leaves the capture as it is.
    if (!isDigit(line[digit]))
        return true;
    int n = line[digit] - '0';
    ++digit;
    // At most two digits are read: "capt%%12" gives 12, and "capt%%123" also gives 12.
    if (digit < line.size() && isDigit(line[digit]))
        n = n * 10 + (line[digit] - '0');
    m_capture.marker(n);
    return true;
}

bool LineDispatcher::act(LineClass lineClass, LineAssembler& assembler)
{
    const QByteArray line = bytes(assembler.line());
    BoardSink& boards = m_receivers.boards;
    SoundSink& sounds = m_receivers.sounds;
    switch (lineClass) {
    case LineClass::Holdings:
        boards.applyHoldings(ServerText::readInteger(assembler.word(2)), line);
        return true;
    case LineClass::Style12:
        boards.style12Line(line);
        return true;
    case LineClass::GameCreated:
        // Setting the kind lets wrapped continuation lines of this notice inherit GameInfo through
        // previousKind.
        assembler.setKind(TextKind::GameInfo);
        m_receivers.chat.fanOut(line, {}, TextKind::GameInfo, {}, true);
        sounds.playSound(QStringLiteral("Game Start"));
        return false;
    case LineClass::IllegalMove:
        boards.refreshBoards();
        sounds.playSound(QStringLiteral("Illegal Move"));
        return false;
    case LineClass::NoAds:
    case LineClass::KibitzTarget:
        // These lines are consumed and reach no sink.
        return true;
    case LineClass::GameLeft: {
        const int game = ServerText::numberAfter(line, GameWord);
        // Only a number numberAfter could read, that is not negative, reaches the board sink.
        if (game >= 0)
            boards.gameLeft(game);
        return false;
    }
    case LineClass::PartnerIs: {
        const int game = ServerText::numberAfter(line, GameWord);
        // An empty result means the server named no game (-1) or a number CommandWord::liveGame
        // refuses.
        const QString number = CommandWord::liveGame(game);
        if (number.isEmpty()) {
            // "Your partner is not playing a game." names none; only a number no game can
            // have is worth a line in the log.
            if (game != -1)
                m_receivers.commands.noteRefused(
                    QStringLiteral("No game of the partner observed, the server named no game "
                                   "number: ") +
                    QString::fromLatin1(line));
            return false;
        }
        // The observe command is sent first, and then the board sink is told which game is the
        // partner's.
        m_receivers.commands.sendLiteral(QStringLiteral("Observe ") + number);
        boards.setPartnerGame(game);
        return false;
    }
    case LineClass::Thanks:
        return false;
    case LineClass::DrawOffer:
        request(assembler, "Draw Request");
        return false;
    case LineClass::AbortRequest:
        request(assembler, "Abort Request");
        return false;
    case LineClass::AdjournRequest:
        request(assembler, "Adjourn Request");
        return false;
    case LineClass::TakebackRequest:
        request(assembler, "TakeBack Request");
        return false;
    case LineClass::PauseRequest:
        request(assembler, "Pause Request");
        return false;
    case LineClass::TimeAdded:
        request(assembler, "More Time Added");
        // Unlike the other requests, an added-time notice also redraws the boards.
        boards.refreshBoards();
        return false;
    case LineClass::Arrival:
        sounds.playSound(QStringLiteral("Arrival Notification"));
        m_receivers.chat.fanOut(line, {}, TextKind::Normal, {}, true);
        return false;
    case LineClass::Challenge:
        request(assembler, "Challenge");
        return false;
    case LineClass::GameResult:
        boards.gameEnded(line, ServerText::readInteger(assembler.word(1)));
        return false;
    case LineClass::GameInfo:
        assembler.setKind(TextKind::GameInfo);
        boards.setPendingGameInfo(line);
        return false;
    default:
        // The remaining classes are the chat kinds and Continuation. actOnChat handles them and
        // they always count as not handled.
        actOnChat(lineClass, assembler);
        return false;
    }
}

void LineDispatcher::request(LineAssembler& assembler, const char* sound)
{
    // Sets the kind to Requests so the request's continuation lines follow it. The line goes to
    // the main pane too.
    assembler.setKind(TextKind::Requests);
    m_receivers.chat.fanOut(bytes(assembler.line()), {}, TextKind::Requests, {}, true);
    m_receivers.sounds.playSound(QString::fromLatin1(sound));
}

// Continuation lines, shouts, says, tells, kibitzes, whispers,
// partner tells and channel tells.
void LineDispatcher::actOnChat(LineClass lineClass, LineAssembler& assembler)
{
    ChatSink& chat = m_receivers.chat;
    const QByteArray line = bytes(assembler.line());
    const QByteArray first = bytes(assembler.word(0));
    const QByteArray second = bytes(assembler.word(1));
    const auto fanOut = [&](TextKind kind, bool includeMain) {
        assembler.setKind(kind);
        chat.fanOut(line, first, kind, second, includeMain);
    };
    const auto tellSound = [&] { m_receivers.sounds.playSound(QStringLiteral("Tells")); };

    switch (lineClass) {
    case LineClass::Continuation: {
        // The assembler moves the current kind to the previous kind at each line end, so this is
        // the kind of the line being continued. Normal means there is no chat line to continue, so
        // nothing is sent.
        const TextKind previous = assembler.previousKind();
        if (previous == TextKind::Normal)
            return;
        const bool shout = previous == TextKind::Shout || previous == TextKind::CShout;
        const bool channelTell = previous == TextKind::ChannelTell;
        // A continuation of a shout or channel tell reaches its own pane only while that kind is
        // included. Other kinds always reach it.
        if (!(shout && !chat.includeShouts()) && !(channelTell && !chat.includeChannelTells()))
            chat.direct(line, first, previous, second);
        // Setting the kind again lets a further continuation line follow this one too.
        fanOut(previous, false);
        return;
    }
    case LineClass::Shout: {
        // "--> alice waves": the speaker is the second word.
        const bool emote = first.startsWith('-');
        const QByteArray& speaker = emote ? second : first;
        const QByteArray& other = emote ? first : second;
        // The direct pane gets the shout only while shouts are included. The fan-out below, which
        // leaves out the main pane, happens in any case.
        if (chat.includeShouts())
            chat.direct(line, speaker, TextKind::Shout, other);
        assembler.setKind(TextKind::Shout);
        chat.fanOut(line, speaker, TextKind::Shout, other, false);
        return;
    }
    case LineClass::CShout:
        if (chat.includeShouts())
            chat.direct(line, first, TextKind::CShout, second);
        fanOut(TextKind::CShout, false);
        return;
    case LineClass::Say:
    case LineClass::Tell:
        fanOut(TextKind::Tell, true);
        tellSound();
        return;
    case LineClass::Kibitz:
    case LineClass::Whisper:
        fanOut(TextKind::Kibitz, true);
        return;
    case LineClass::PartnerTell:
        fanOut(TextKind::PTell, true);
        tellSound();
        return;
    case LineClass::ChannelTell:
        assembler.setKind(TextKind::ChannelTell);
        // The channel pane gets the line only while channel tells are included. The fan-out always
        // happens and leaves out the main pane.
        if (chat.includeChannelTells())
            chat.channel(line, first, second);
        fanOut(TextKind::ChannelTell, false);
        return;
    default:
        return;
    }
}
