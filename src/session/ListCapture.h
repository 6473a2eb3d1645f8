#pragma once

#include <QByteArray>
#include <QList>

class ListPaneSink;

// Collects a list command's output between the "capt%%n" and "capt%%0" marker
// echoes, and hands it to the list pane (or the seek graph) at the end marker.
// A capture whose end never comes holds no more than a pane shows: past MaxLines
// lines or MaxBytes bytes it ends with what it has and a line saying it was cut.
class ListCapture
{
public:
    static constexpr int SeekListTab = 2;
    static constexpr qsizetype MaxLines = 2000;
    static constexpr qsizetype MaxBytes = 1024 * 1024;
    static constexpr QByteArrayView CutLine = "(The list was cut here: it was too long.)";

    explicit ListCapture(ListPaneSink& pane);
    ListCapture(const ListCapture&) = delete;
    ListCapture& operator=(const ListCapture&) = delete;

    // A marker with number n: 0 ends the capture, anything else (re)starts it.
    void marker(int n);
    // A Normal line offered while running; kept only while collecting. False when
    // the line would pass the limits: the capture has then ended without it.
    bool take(QByteArray line);

    bool isRunning() const { return m_running; }
    bool isCollecting() const { return m_collecting; }
    int number() const { return m_number; }
    const QList<QByteArray>& lines() const { return m_lines; }

private:
    void clear();
    void finish(bool cut);

    ListPaneSink& m_pane;
    bool m_running = false;
    bool m_collecting = false;
    int m_number = 0;
    qsizetype m_takenLines = 0; // counted also while not collecting: those are hidden too
    qsizetype m_takenBytes = 0;
    QList<QByteArray> m_lines;
};
