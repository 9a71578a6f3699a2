#pragma once
// The batch file tools: the tool boxes of the add, delete and extension tabs and the three tool
// runs the rename command hands over to.

#include "app/partbase.h"

class ToolsPart final : public PartBase {
public:
    explicit ToolsPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(ToolsPart)

    void connectControls();

    // The tool options of the extension tab (taboptions.cpp).
    void ChPlaceTop_Click(int Index);
    // Tool boxes of the add and delete tabs (toolboxes.cpp).
    void ChFold_Click(int Index);
    void ChDelAllFiles_Click();
    void ChDelFold_Click();

    // The three tool runs; each ends the rename command on its own (restores the interface itself,
    // no FinishRenameRun).
    // Tab 6 with ChPlaceTop(4): copies every listed file into the output folder of Label2(2),
    // never overwriting (a taken name gets "_副本" and the run's next free number). Called after
    // the same-folder refusal, before the busy test (searchcopyrun.cpp).
    void SearchCopyRun();
    // Tab 6 with ChPlaceTop(2): gives every listed file without an extension the extension of
    // TNewExt, never replacing a file of the new name. Before the busy test (extensionlessrun.cpp).
    void ExtensionlessRun();
    // Tab 1 with ChDelAllFiles: deletes the listed files of the filter's type and removes their
    // rows. After the set-up (hourglass, window disabled, FileCount read), before the interface
    // lock (deletebytyperun.cpp).
    void DeleteByTypeRun();
};
