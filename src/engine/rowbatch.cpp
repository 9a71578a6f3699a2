#include "engine/rowbatch.h"

#include "filelist/filelistmodel.h"
#include "tools/toolrunprogress.h"

RowBatch::RowBatch(FileListModel& List, int LastRow)
    : m_list(List), m_wasBlocked(List.blockSignals(true)), m_lastRow(LastRow) {}

RowBatch::~RowBatch() {
    finish();
}

void RowBatch::finish() {
    if (m_finished) return;
    signalUpTo(m_done);
    m_list.blockSignals(m_wasBlocked);
    m_finished = true;
}

void RowBatch::rowDone(int Row) {
    m_done = Row;
    if (Row >= m_lastRow || PaintDueDuringToolRun()) signalUpTo(Row);
}

void RowBatch::signalUpTo(int Row) {
    if (Row <= m_signalled) return;
    m_list.blockSignals(m_wasBlocked);
    m_list.rowsChanged(m_signalled + 1, Row);
    m_list.blockSignals(true);
    m_signalled = Row;
}
