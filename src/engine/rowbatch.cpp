/*
 * Written rows widen one span, which goes out as a single rowsChanged and is then emptied.
 */
#include "engine/rowbatch.h"

#include "filelist/filelistmodel.h"
#include "platform/paintduringrun.h"

#include <algorithm>

RowBatch::RowBatch(FileListModel& List, int LastRow)
    : m_list(List), m_wasBlocked(List.blockSignals(true)), m_lastRow(LastRow) {}

RowBatch::~RowBatch() {
    finish();
}

void RowBatch::finish() {
    if (m_finished) return;
    signalPending();
    m_list.blockSignals(m_wasBlocked);
    m_finished = true;
}

void RowBatch::rowDone(int Row) {
    m_first = m_first == 0 ? Row : std::min(m_first, Row);
    m_last = std::max(m_last, Row);
    // In a downward loop LastRow comes first and is signalled alone; later rows wait for a due
    // paint or finish().
    if (Row >= m_lastRow || PaintDueDuringRun()) signalPending();
}

void RowBatch::signalPending() {
    if (m_first == 0) return;
    // A list that was already blocked before the batch stays silent here too.
    m_list.blockSignals(m_wasBlocked);
    m_list.rowsChanged(m_first, m_last);
    m_list.blockSignals(true);
    m_first = m_last = 0;
}
