#pragma once
// Name sources and the extract tab: their set-ups, the source choice, the text import with its
// restore, and the extract run.

#include "app/partbase.h"
#include "sources/accessreader.h"
#include "sources/importrules.h"

#include <functional>
#include <memory>
#include <optional>

class SourcesPart final : public PartBase {
public:
    explicit SourcesPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(SourcesPart)

    void connectControls();

    // The set-ups of the name-source and extract tabs (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab9();
    void SetUpTab10();

    // Name-source tab: the type options and the source file (sourcetab.cpp).
    void OptTxt_Click();
    void OptXls_Click();
    void OptAccess_Click();
    void OptDbf_Click();
    void CmdAssign_Click();
    // The type whose option is selected.
    SourceType SelectedSourceType() const;

    // Import and restore (textimport.cpp).
    void CmdInPut_Click();
    void CmdRecover_Click();
    // The caption rule of the direction box, run whenever its value changes.
    void ChFtoJ2_Click();
    // The flags the import dialogs share with the import command.
    ImportFlags importFlags;
    // Makes the reader of an Access source; unset, the reader process beside the program.
    std::function<std::unique_ptr<AccessReader>()> makeAccessReader;
    // A reader of an Access source, made as above.
    std::unique_ptr<AccessReader> NewAccessReader();

    // Extract tab (extracttab.cpp).
    // The extract run of the rename command on tab 10: renames each listed text file after one of
    // its lines and leaves the number renamed in ExtractSuccess. It shows nothing and never colours
    // a row; a row that fails gets its reason in ColInfo.
    void CmdTxtRename_Click();
    int ExtractSuccess = 0;
    void ChAppend_Click();
    void OptName_Click(int Index);
    // Lets only the digits into a number box; anything else (Backspace too) beeps, KeyAscii := 0.
    void TNameLineNo_KeyPress(int Index, int& KeyAscii);
    void TNameLineNo_Validate(int Index, bool& Cancel);

private:
    // The source is chosen anew: nothing can be imported yet.
    void ForgetSourceChoice();
    // The text walk of the import; false when the source could not be read (the import ends).
    bool TextWalk();
    // The hand-over to the import dialog of a spreadsheet, an Access or a dBase source.
    void ShowImportDialog(SourceType type);
    // The spreadsheet import: FInputXls over the workbook the source choice read.
    void ImportFromWorkbook();
    void connectExtractControls();

    // The workbook the source choice read, kept for its import so that the file is read once: the
    // path it was read from, and the workbook (none when the choice took it unread: saved with a
    // password, or too large to be read). Forgotten when the source is chosen anew.
    struct ChosenWorkbook {
        QString path;
        std::optional<Workbook> book;
    };
    std::optional<ChosenWorkbook> m_chosenWorkbook;
};
