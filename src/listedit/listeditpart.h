#pragma once
// List editing: removing rows and the row double-click.

#include "app/partbase.h"

class ListEditPart final : public PartBase {
public:
    explicit ListEditPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(ListEditPart)

    void connectControls();

    // Removing rows and the row double-click (rowremoval.cpp).
    void CmdRomoveSelectedFiles_Click();
    void MSFlexGrid1_DblClick();
    // Takes file rows FirstRow..LastRow out of the list in one block (the files stay on disk),
    // keeps the grid at 16 rows or more and lowers FileCount; the count caption is the caller's.
    void RemoveListRows(int FirstRow, int LastRow);
};
