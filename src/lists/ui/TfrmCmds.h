#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// "Commands": the display of block-mode replies that no list window takes
// (finger, assess, the players' information buttons). Keeps at most about 5000
// lines: beyond that the oldest 2000 go before new text is added. Replies are put in
// at the screen's turn, all that came meanwhile in one edit: a server may send
// thousands a second, and an edit of the text per reply would hold up everything else.
class TfrmCmds : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxLines = 5000;
    static constexpr int LinesDropped = 2000;
    static constexpr int PendingLines = 2 * MaxLines;
    // The face the window asks for; where it is missing a fixed-pitch one stands in.
    static inline const QString FontFamily = QStringLiteral("Fixedsys");

    explicit TfrmCmds(QWidget* parent = nullptr);

    void Clear();
    void Append(const QByteArray& text);
    // Puts in what waits for the turn now.
    void flushPending();
    // Replies arrive while the user types elsewhere: the window comes forward without
    // taking the keyboard, and a stream of replies brings it forward at most once per
    // RaiseIntervalMs, not at every reply.
    void showOrRaise();
    static constexpr qint64 RaiseIntervalMs = 1000;

    QPlainTextEdit* reCmds;

private:
    QElapsedTimer m_lastRaised;
    QStringList m_pending; // lines that wait for the turn, at most PendingLines
};
