// The style run of the style tab, run by the tab's rename command: every listed name by the chosen
// style (the names branch), or with "转换文本文件内容" ticked the contents of every listed text file
// (the contents branch), each file renamed along with it when ChRen is ticked. Both end with the
// refresh question or the conversion message and the same tail.

#include "engine/enginepart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "engine/rowbatch.h"
#include "filelist/fileentry.h"
#include "modes/word_style_regex_pinyin/textfilerow.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

StyleSettings WordStyleRegexPinyinPart::StyleSettingsFromControls() const {
    StyleSettings settings;
    for (int i = 0; i < int(OptFStyle.size()); ++i)
        if (OptFStyle[size_t(i)]->isChecked()) settings.style = LetterStyle(i);
    if (ticked(ChBJ[0]))
        settings.width = WidthConversion::ToHalf;
    else if (ticked(ChBJ[1]))
        settings.width = WidthConversion::ToFull;
    if (ticked(ChBJ[2]))
        settings.script = ScriptDirection::ToSimplified;
    else if (ticked(ChBJ[3]))
        settings.script = ScriptDirection::ToTraditional;
    return settings;
}

void WordStyleRegexPinyinPart::NoteRowFailure(int Row, const QString& Reason) {
    MSFlexGrid1->setTextMatrix(Row, ColInfo, Reason);
    StyleRunFailed = true;
}

void WordStyleRegexPinyinPart::CmdFStyle_Click() {
    if (!MSFlexGrid1->holdsFile(1)) {
        services().beep();
        form().unsetCursor();
        IsBusy = false;
        return;
    }
    FileCount = ListedFileCount();
    ProcCount = FileCount;
    SuccessCount = ProcCount;
    StyleRunFailed = false;
    TabSameNameCounter = 0;
    form().setCursor(Qt::WaitCursor);
    const bool contents = ticked(ChBJ[4]);
    ShowHint(contents ? QStringLiteral("正在转换，请稍候......") : QStringLiteral("正在更名，请稍候......"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{CmdReName, CmdRomoveSelectedFiles, CmdUp, CmdDown, CmdAddNewFiles})
        w->setEnabled(false);
    const StyleSettings settings = StyleSettingsFromControls();
    if (contents)
        StyleContentsBranch(settings);
    else
        StyleNamesBranch(settings);
    StyleRunClosing();
}

void WordStyleRegexPinyinPart::StyleNamesBranch(const StyleSettings& Settings) {
    RowBatch batch(MSFlexGrid1->list(), ProcCount);
    for (int i = 1; i <= ProcCount; ++i) {
        const QString orgName = MSFlexGrid1->textMatrix(i, ColOrgName);
        const QString newName = ComputeStyleName(orgName, Settings);
        if (newName == orgName) {
            // No name of an earlier preview stays behind on a row the style leaves alone; the
            // rename below writes the row's name either way.
            MSFlexGrid1->setTextMatrix(i, ColCurName, orgName);
            --SuccessCount;
        } else if (!RenameTabRow(i, newName, false, QStringLiteral("失败，因同名"))) {
            StyleRunFailed = true;
            --SuccessCount;
        }
        batch.rowDone(i);
        engine().AdvanceRunProgress(i);
    }
}

void WordStyleRegexPinyinPart::StyleContentsBranch(const StyleSettings& Settings) {
    const bool renameToo = ticked(ChRen);
    for (int i = 1; i <= ProcCount; ++i) {
        const QString orgName = MSFlexGrid1->textMatrix(i, ColOrgName);
        MSFlexGrid1->setTextMatrix(i, ColCurName, orgName);
        const QString reason = ConvertTextFileRow(
            MSFlexGrid1->list().entry(i), TextFileTarget::Source,
            [&Settings](const QString& text) { return ConvertStyleLines(text, Settings); });
        if (!reason.isEmpty()) {
            // A file that could not be converted is not renamed either.
            NoteRowFailure(i, reason);
            if (renameToo) --SuccessCount;
        } else if (renameToo) {
            const QString newName = ComputeStyleName(orgName, Settings);
            if (newName == orgName) {
                --SuccessCount;
            } else if (!RenameTabRow(i, newName, false, QStringLiteral("更名失败，因同名。"))) {
                StyleRunFailed = true;
                --SuccessCount;
            }
        }
        engine().AdvanceRunProgress(i);
    }
}

void WordStyleRegexPinyinPart::StyleRunClosing() {
    if (StyleRunFailed || !ticked(ChBJ[4]) || ticked(ChRen)) {
        const int answer = services().msgBox(
            QStringLiteral("处理完毕，需要马上刷新列表吗？\r\n未刷新前可人工修改当前行，Ctrl+Q确认修改。"),
            vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
        if (answer == vb::Yes) {
            // The list now stands for the files as they are; a failed row already names its file.
            for (int i = 1; i <= ProcCount; ++i) {
                MSFlexGrid1->setTextMatrix(i, ColInfo, QString());
                MSFlexGrid1->setTextMatrix(i, ColOrgName, MSFlexGrid1->textMatrix(i, ColCurName));
            }
            CmdReName->setEnabled(true);
            CmdRomoveSelectedFiles->setEnabled(true);
            SSTab1->setEnabled(true);
            ProgressBar1->setValue(0);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{CmdUndo, UndoAll, CmdRefresh, CmdSnap,
                                                              CmdAddNewFiles, CmdDown})
                w->setEnabled(true);
            RunBound = ProcCount;
        }
    } else {
        services().msgBox(QStringLiteral("转换完毕！"), vb::OKOnly | vb::Information, QStringLiteral("消息"));
        CmdReName->setEnabled(true);
        CmdAddNewFiles->setEnabled(true);
        SSTab1->setEnabled(true);
        ProgressBar1->setValue(0);
    }
    form().unsetCursor();
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setTopRow(1);
    IsBusy = false;
    LastRunTotal = SuccessCount;
    OptFStyle[5]->setChecked(true);
}
