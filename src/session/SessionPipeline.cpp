/*
 * Takes socket chunks through trace, telnet filtering and block extraction. Extracted blocks wait
 * in a queue that is routed one event later, while the plain text goes to the line assembler,
 * which calls lineFinished for each complete line. lineFinished lets the dispatcher and the
 * plain-request handling suppress the line. Otherwise the line goes to a running list capture or
 * to the terminal and session log. Until the login state is Ready, each feed also flushes the
 * unfinished line, so that prompts without a line end are seen.
 */
#include "session/SessionPipeline.h"

#include "session/LoginSink.h"
#include "session/ServerText.h"
#include "session/SessionLog.h"
#include "session/TerminalSink.h"
#include "session/TraceLog.h"


namespace {
const QByteArray CrLf = "\r\n";
} // namespace

SessionPipeline::SessionPipeline(const SessionReceivers& receivers, const TraceLog& trace,
                                 SessionLog& sessionLog, QObject* parent)
    : QObject(parent), m_receivers(receivers), m_trace(trace), m_sessionLog(sessionLog),
      m_assembler(*this), m_dispatcher(receivers), m_router(receivers.replyWindows, trace)
{
}

void SessionPipeline::chunkIntake(const QByteArray& chunk)
{
    m_trace.write(TraceLog::TraceFile, {">>>DATAIN>>>", chunk, "<<<<"}, true);
    BlockAssembler::Result extracted = m_blocks.extract(m_telnet.filter(chunk));
    if (!extracted.blocks.isEmpty()) {
        for (const QByteArray& block : std::as_const(extracted.blocks)) {
            m_replies.enqueue(block);
            m_trace.write(TraceLog::ScopeFile, {">>>Got Packet >>>>", block, "<<<<"}, true);
        }
        // Queued, so the chunk's plain text is assembled into lines before its replies are routed.
        // A later invocation that finds the queue already drained returns at once.
        QMetaObject::invokeMethod(this, &SessionPipeline::handleReplies, Qt::QueuedConnection);
    }
    QByteArray& plain = extracted.plain;
    // The answer to the block-mode switch is replaced by one blank before line assembly. The find
    // keeps the replace off the usual chunk.
    if (ServerText::find(plain, BlockSetAnswer) >= 0)
        plain.replace(BlockSetAnswer, " ");
    feedText(plain);
}

void SessionPipeline::feedText(QByteArrayView text)
{
    m_receivers.terminal.terminalUpkeep();
    m_assembler.feed(text);
    // After login, an unfinished line waits for the rest in the next chunk instead.
    if (m_receivers.login.loginState() != LoginState::Ready)
        flushPartialLine();
}

void SessionPipeline::connectionStarted()
{
    m_replies.clear();
    m_assembler.resetSession();
    m_blocks.reset();
    m_telnet.reset();
    m_plainReplies.reset();
}

void SessionPipeline::connectionClosed()
{
    // Only the queue is cleared: line, block and telnet state stay until connectionStarted.
    m_replies.clear();
}

void SessionPipeline::handleReplies()
{
    if (m_replies.isEmpty())
        return;
    // The whole queue is taken at once, and finishEvent runs once after the batch. Each reply's
    // text goes through feedText like plain text, so its lines reach the dispatcher and the
    // terminal.
    const QList<TPACKET> packets = m_replies.takeAll();
    for (const TPACKET& packet : packets) {
        const BlockReplyRouter::Routed routed = m_router.route(packet.raw);
        Q_EMIT replyRouted(routed);
        feedText(routed.reply.text);
    }
    m_router.finishEvent();
}

QByteArray SessionPipeline::fontKey(QByteArrayView line, QByteArrayView firstWord,
                                    QByteArrayView secondWord, TextKind kind)
{
    switch (kind) {
    // The text before the first colon, e.g. "alice(50): hi" keys on "alice(50)". A line with no
    // colon gets an empty key.
    case TextKind::ChannelTell: {
        const qsizetype colon = line.indexOf(':');
        return colon < 0 ? QByteArray() : line.first(colon).toByteArray();
    }
    case TextKind::Say:
    case TextKind::Tell:
    case TextKind::CShout:
    case TextKind::PTell:
    case TextKind::Kibitz:
        return firstWord.toByteArray();
    case TextKind::Shout:
        // A first word that starts with '-' gives way to the second, e.g. "--> alice waves" keys
        // on "alice".
        return (firstWord.startsWith('-') ? secondWord : firstWord).toByteArray();
    default:
        return {};
    }
}

// The answers that a plain request's markers and the block-mode check bring are ours,
// not the user's: they stay out of the terminal.
bool SessionPipeline::plainRequestAnswer(QByteArrayView line)
{
    // A refusal is suppressed and signalled. Every marker echo is suppressed too, whether or not
    // it completes a reply.
    if (PlainReplyCapture::refusesBlockMode(line)) {
        Q_EMIT blockModeMissing();
        return true;
    }
    if (!m_plainReplies.marker(line))
        return false;
    if (std::optional<BlockReply> reply = m_plainReplies.takeFinished()) {
        // Routed at once, not queued as blocks are, and its text is not fed again because its
        // lines were already shown as they came.
        Q_EMIT replyRouted(m_router.route(std::move(*reply)));
        m_router.finishEvent();
    }
    return true;
}

void SessionPipeline::lineFinished()
{
    // Because of the short-circuit below, plainRequestAnswer only sees lines the dispatcher did
    // not suppress.
    bool suppressed = m_dispatcher.dispatch(m_assembler, LineDispatcher::Pass::First);
    const QByteArrayView line = m_assembler.line();
    suppressed = suppressed || plainRequestAnswer(line);
    if (suppressed) {
        if (m_sessionLog.isOpen())
            m_sessionLog.write(line.toByteArray() + CrLf);
        // fromRawData points into the assembler's line without copying it.
        Q_EMIT lineSuppressed(QByteArray::fromRawData(line.data(), line.size()));
        return;
    }
    // An empty line right after a prompt is dropped and keeps the prompt flag set; any other line
    // clears the flag.
    if (line.isEmpty() && m_assembler.promptSeen())
        return;
    m_assembler.setPromptSeen(false);

    const TextKind kind = m_assembler.kind();
    // Only Normal lines join a plain reply; chat lines arriving between markers are shown but left
    // out of it.
    if (m_plainReplies.isCollecting() && kind == TextKind::Normal)
        m_plainReplies.take(line); // and shown, as a block reply's text is
    ListCapture& capture = m_dispatcher.capture();
    // A line that the capture accepts goes to the capture only, neither to the terminal nor to the
    // session log.
    if (capture.isRunning() && kind == TextKind::Normal && capture.take(line.toByteArray())) {
        Q_EMIT lineCaptured(QByteArray::fromRawData(line.data(), line.size()));
        return;
    }
    // One buffer serves every shown line: no allocation per line once it has grown.
    m_shown.resize(0);
    m_shown.append(line).append(CrLf);
    m_receivers.terminal.appendToTerminal(
        m_shown, kind, fontKey(line, m_assembler.word(0), m_assembler.word(1), kind));
    if (m_sessionLog.isOpen())
        m_sessionLog.write(m_shown);
}

// Before login, prompts come without a line end: show what the chunk left and
// let the dispatcher (and through it the login steps) see it.
void SessionPipeline::flushPartialLine()
{
    // An empty line is still passed on when a prompt has been seen.
    if (m_assembler.line().isEmpty() && !m_assembler.promptSeen())
        return;
    // Shown without CR LF and without a font key, since the line is unfinished, and not written to
    // the session log.
    m_receivers.terminal.appendToTerminal(m_assembler.line().toByteArray(), m_assembler.kind(), {});
    m_dispatcher.dispatch(m_assembler, LineDispatcher::Pass::Flush);
    // Cleared after dispatch, so the next chunk starts a new line instead of extending the flushed
    // text.
    m_assembler.resetLine();
}
