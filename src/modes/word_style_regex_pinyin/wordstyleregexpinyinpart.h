#pragma once
// The wildcard tab and the style, regex and pinyin tab: their set-ups and handlers.

#include "app/partbase.h"

class WordStyleRegexPinyinPart final : public PartBase {
public:
    explicit WordStyleRegexPinyinPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(WordStyleRegexPinyinPart)

    void connectControls();

    // The set-ups of the two tabs (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab7();
    void SetUpTab8();

    // Wildcard tab: the expression boxes and the script options (wildcardtab.cpp).
    // Sets WildcardOK when the find text followed by the replace text holds a wildcard character;
    // otherwise leaves it as it is.
    void UpdateWildcardOK();
    void TReplace2_Change();
    void TReplaceNew2_Change();
    void ChFtoJ_Click();
    void ChFJ_Click();
    void ChJtoF_Click();

    // Style and regex tab (styletab.cpp).
    void OptFStyle_Click(int Index);
    void ChBJ_Click(int Index);
    void ChHanToPY_Click();
    void ChRex_Click();
    void TS_Change();

private:
    friend class TestTabSetup;

    // The find and replace expressions hold a wildcard character.
    bool WildcardOK = false;
};
