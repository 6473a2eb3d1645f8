/*
 * Gathers a list command's output between two capture markers and gives it to the list pane or the
 * seek graph, stopping the pane's refresh countdown while running and arming it again when
 * finished.
 */
#include "session/ListCapture.h"

#include "session/ListPaneSink.h"

ListCapture::ListCapture(ListPaneSink& pane) : m_pane(pane) {}

void ListCapture::clear()
{
    m_running = false;
    m_collecting = false;
    m_takenLines = 0;
    m_takenBytes = 0;
    m_lines.clear();
}

void ListCapture::marker(int n)
{
    if (n != 0) {
        clear();
        m_running = true;
        m_number = n;
        // Only a capture whose number matches the selected list tab keeps its lines. Others are
        // counted but dropped.
        m_collecting = n == m_pane.selectedListTab();
        m_pane.stopRefreshCountdown();
        return;
    }
    finish(false);
}

void ListCapture::finish(bool cut)
{
    if (cut && m_collecting)
        m_lines.append(CutLine.toByteArray());
    // The pane is replaced only when it does not already show the same lines.
    if (m_running && !m_pane.paneShows(m_lines)) {
        const int tab = m_pane.selectedListTab();
        if (tab == SeekListTab && m_pane.seekGraphView())
            m_pane.deliverToSeekGraph(m_lines);
        else
            m_pane.replacePane(m_lines, tab);
    }
    clear();
    m_pane.armRefreshCountdown();
}

bool ListCapture::take(QByteArray line)
{
    // For example, the 2001st line, or a line that would pass 1 MiB, ends the capture without that
    // line.
    if (m_takenLines + 1 > MaxLines || m_takenBytes + line.size() > MaxBytes) {
        finish(true);
        return false;
    }
    ++m_takenLines;
    m_takenBytes += line.size();
    if (m_collecting)
        m_lines.append(std::move(line));
    return true;
}
