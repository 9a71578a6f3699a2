#pragma once
// The writes of a loop over the listed rows 1..LastRow (in either direction) reach the view in
// batches instead of one signal per cell: until the batch is finished the list's signals are held
// back, and the rows written since the last batch are signalled before the window may paint (the
// paint clock of the runs) and when the batch is finished. The loop only writes cells of existing
// rows.

class FileListModel;

class RowBatch final {
public:
    RowBatch(FileListModel& List, int LastRow);
    ~RowBatch();
    RowBatch(const RowBatch&) = delete;
    RowBatch& operator=(const RowBatch&) = delete;

    // Row has been written; call before the run's progress may paint.
    void rowDone(int Row);
    // The loop is over: the rows not yet signalled are, and the list signals again. The
    // destructor does this when it has not been done.
    void finish();

private:
    void signalPending();
    FileListModel& m_list;
    const bool m_wasBlocked;
    const int m_lastRow;
    bool m_finished = false;
    int m_first = 0; // the rows written since the view last learnt of any (0: none)
    int m_last = 0;
};
