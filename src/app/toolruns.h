#pragma once
// What the parts beneath the batch file tools ask of them: the engine's rename command hands three
// of its runs over to the tools, undo does nothing while folder mode holds the grid, and the folder
// read ends the no-extension tool's scan. The tools' part answers it (tools/toolspart.h); the
// engine and the file list, which the tools build on, reach the tools only through it.

class ToolRuns {
public:
    // A folder-mode box (ChFold(0) to ChFold(4)) is ticked: the grid holds subfolders, or is set
    // up for them, and none of its rows may be undone.
    virtual bool FolderModeOn() const = 0;
    // The three tool runs; each ends the rename command on its own (restores the interface itself,
    // no FinishRenameRun).
    virtual void SearchCopyRun() = 0;
    virtual void ExtensionlessRun() = 0;
    virtual void DeleteByTypeRun() = 0;
    // After the folder scan of the no-extension tool (ChPlaceTop(2)).
    virtual void ExtensionlessScanDone() = 0;

protected:
    ToolRuns() = default;
    ~ToolRuns() = default;
    ToolRuns(const ToolRuns&) = default;
    ToolRuns& operator=(const ToolRuns&) = default;
};
