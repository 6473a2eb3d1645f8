/*
 * Shows block-mode replies in a read-only, unwrapped pane. Append normalises the line ends and
 * queues the decoded lines, then asks FrameClock for a turn. At that turn, flushPending trims the
 * document and appends the whole queue in one edit. Clear drops both the queue and the requested
 * turn.
 */
#include "lists/ui/TfrmCmds.h"

#include "session/ServerText.h"
#include "widgets/FixedPitchFont.h"
#include "widgets/FrameClock.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

TfrmCmds::TfrmCmds(QWidget* parent) : QWidget(parent, Qt::Window), reCmds(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmCmds"));
    setWindowTitle(QStringLiteral("Commands"));
    resize(696, 480);
    reCmds->setObjectName(QStringLiteral("reCmds"));
    reCmds->setReadOnly(true);
    reCmds->setLineWrapMode(QPlainTextEdit::NoWrap);
    reCmds->setFont(FixedPitchFont::named(FontFamily));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reCmds);
}

void TfrmCmds::Clear()
{
    m_pending.clear();
    // Cancelling the turn keeps a flush from running after the text was cleared.
    FrameClock::instance().cancel(this);
    reCmds->clear();
}

void TfrmCmds::Append(const QByteArray& text)
{
    // A reply's lines end in LF CR, as the server sends them; the pane takes
    // one line per block.
    QByteArray lines = text;
    // "a\n\rb\n\r" becomes "a\rb\r", then "a\nb\n", then "a\nb". A lone LF is dropped.
    lines.replace("\n", "").replace('\r', '\n');
    if (lines.endsWith('\n'))
        lines.chop(1);
    m_pending.append(ServerText::decode(lines).split(u'\n'));
    // A flood between two turns keeps its newest lines only.
    if (m_pending.size() > PendingLines)
        m_pending.remove(0, m_pending.size() - PendingLines);
    FrameClock::instance().requestTurn(this, [this] { flushPending(); });
}

void TfrmCmds::flushPending()
{
    // Cancelling here too means a direct call also removes the pending turn.
    FrameClock::instance().cancel(this);
    if (m_pending.isEmpty())
        return;
    QTextDocument* document = reCmds->document();
    // Each pass removes the oldest LinesDropped blocks, so 5200 blocks become 3200. Because the
    // batch is appended after the trim, the pane can exceed MaxLines until the next flush.
    while (document->blockCount() > MaxLines) {
        QTextCursor oldest(document);
        oldest.movePosition(QTextCursor::Start);
        oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, LinesDropped);
        oldest.removeSelectedText();
    }
    reCmds->appendPlainText(m_pending.join(u'\n'));
    m_pending.clear();
}

void TfrmCmds::showOrRaise()
{
    // The first call always shows the window, because the timer has not started yet.
    if (m_lastRaised.isValid() && m_lastRaised.elapsed() < RaiseIntervalMs)
        return;
    m_lastRaised.start();
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}
