#pragma once
// The wildcard tab and the style, regex and pinyin tab: their set-ups and handlers.

#include "app/partbase.h"
#include "modes/word_style_regex_pinyin/stylerule.h"
#include "modes/word_style_regex_pinyin/wildcardrule.h"

#include <QString>
#include <memory>

class PinyinReader;
class TextBox;
struct PinyinArgs;

class WordStyleRegexPinyinPart final : public PartBase {
public:
    explicit WordStyleRegexPinyinPart(FRename& window);
    ~WordStyleRegexPinyinPart() override;
    Q_DISABLE_COPY_MOVE(WordStyleRegexPinyinPart)

    void connectControls();

    // The set-ups of the two tabs (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab7();
    void SetUpTab8();
    // The list has been read afresh, or the style tab set up anew: the tab's rename command is
    // enabled exactly when files are listed.
    void OfferRename2ForList();

    // Wildcard tab: the expression boxes and the script options (wildcardtab.cpp).
    // Sets WildcardOK when the find text followed by the replace text holds a wildcard character;
    // otherwise leaves it as it is.
    void UpdateWildcardOK();
    void TReplace2_Change();
    void TReplaceNew2_Change();
    void ChFtoJ_Click();
    void ChFJ_Click();
    void ChJtoF_Click();
    void CmdFind_Click(int Index);
    void CmdRepl_Click(int Index);
    // Puts Token at the caret of Box (over its selection); the caret ends right after the token.
    void InsertWildcardToken(TextBox* Box, const QString& Token);
    void TReplace2_GotFocus();
    void TReplaceNew2_GotFocus();
    void TReplace2_DblClick();
    void TReplaceNew2_DblClick();
    void TReplace2_LostFocus();
    void TReplaceNew2_LostFocus();
    void TReplace2_Validate(bool& Cancel);
    void TReplaceNew2_Validate(bool& Cancel);
    // A printable character typed into the box (KeyAscii its code); a locked box beeps.
    void TReplace2_KeyPress(int KeyAscii);
    void TReplaceNew2_KeyPress(int KeyAscii);
    // Both help buttons: the help file beside the program, else the help page.
    void CmdTPFHelp_Click();
    void CmdHelpRex_Click();

    // Wildcard preview (wildcardpreview.cpp).
    void CmdTPFPre_Click();

    // The rename command of tabs 7 and 8 with its regex and wildcard loops (rename2.cpp).
    void CmdRename2_Click();

    // Style and regex tab (styletab.cpp).
    void OptFStyle_Click(int Index);
    void ChBJ_Click(int Index);
    void ChHanToPY_Click();
    void ChRex_Click();
    void TS_Change();

    // The style run over names or text-file contents (stylerun.cpp), run by CmdRename2_Click.
    void CmdFStyle_Click();
    // The style boxes as the style rules see them.
    StyleSettings StyleSettingsFromControls() const;

    // Regular-expression preview and its options (regextab.cpp).
    void CmdRex_Click();
    void ChRnd_Click(int Index);
    void ChFirst_Click(int Index);
    void ChRexCase_Click();
    void ChRexFJ_Click();
    void TS_KeyPress(int KeyAscii);
    void TR_KeyPress(int KeyAscii);

    // Pinyin (pinyintab.cpp).
    void OptFilename_Click();
    void OptDocument_Click();
    void ChHtoPYTxt_Click();
    void ChHtoPYDoc_Click();
    void ChSeperator_Click();
    void ChShowNotation_Click();
    void ChShowInitialOnly_Click();
    void ChShowOnlyOneChar_Click();
    void ChOnlyPy_Click();
    void ChOverWr_Click();
    void CmdHtoPYPre_Click();
    void CmdHtoPYDo_Click();

    // After a wildcard run the list stands for the files as renamed: each row's original name
    // becomes the name it now has, and the reasons of failed rows are cleared when some failed
    // (rename2.cpp). Taken when the run closes with the list taken over, and by the refresh.
    void TakeOverWildcardNames();

private:
    friend class TestTabSetup;

    // The wiring of the regex options and the pinyin frame (regextab.cpp, pinyintab.cpp).
    void connectRegexAndPinyinControls();
    void connectPinyinControls();

    // The wildcard and regex loops of CmdRename2_Click and their closings (rename2.cpp).
    void RegexRenameLoop();
    void WildcardRenameLoop();
    void WildcardRunClosing();
    void CommonRunEnd();
    // The rows of the style run (stylerun.cpp); the contents branch converts each text file.
    void StyleNamesBranch(const StyleSettings& Settings);
    void StyleContentsBranch(const StyleSettings& Settings);
    void StyleRunClosing();
    // The tab's rename of one row under ChSame with the run's own counter; a failed row gets
    // FailureText in ColInfo and its ColCurName back from ColOrgName. The row records the file an
    // overwrite displaced, for the undo. True when renamed.
    bool RenameTabRow(int Row, const QString& NewName, bool SuffixWithoutChSame, const QString& FailureText);
    // The pinyin reader, made on first use; null (after a message) when it cannot be made.
    PinyinReader* pinyinReader();
    void PinyinTextFileStep(int Row, const PinyinArgs& Args);
    // A failure of a style or pinyin run that is not a rename (a text file).
    void NoteRowFailure(int Row, const QString& Reason);

    // The find and replace expressions hold a wildcard character.
    bool WildcardOK = false;
    // The preview writes its rewritten expressions back into the boxes: the replace box's
    // validation leaves the program's own reference to the appended group in place.
    bool WritingBackExpressions = false;
    // What the last wildcard preview wrote back into the boxes, and the pair it started from.
    std::optional<WildcardWriteBack> WildcardWrittenBack;
    // A full wildcard preview ran and its result was confirmed.
    bool WordPreviewed = false;
    // The number after "_同名" of the tab loops; 0 at every run's start.
    int TabSameNameCounter = 0;
    // Set by any failure of the current style run.
    bool StyleRunFailed = false;
    std::unique_ptr<PinyinReader> m_pinyinReader;
};
