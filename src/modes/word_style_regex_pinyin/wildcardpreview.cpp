// The wildcard tab's preview: the new names of the first ten rows (a trial) or of every row, from
// the two wildcard expressions applied to each original name, optionally followed by a script
// conversion; with ChJtoF ticked only the script conversion. A confirmed full preview (or a
// confirmed trial that covered every row) enables the tab's rename command.

#include "engine/enginepart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "engine/rowbatch.h"
#include "filelist/fileentry.h"
#include "filelist/filegrid.h"
#include "filelist/filelistmodel.h"
#include "modes/word_style_regex_pinyin/wildcardrule.h"
#include "platform/chinesescript.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString TrialPreview = QStringLiteral("试预览");
const QString FullPreview = QStringLiteral("全预览");

QString previewQuestion(bool trial, bool emptyName) {
    const QString emptyNote = QStringLiteral("注意：预览结果中可能存在空文件名，请双击以删除空白文件名\r\n"
                                             "或请修改通配符组合表达式后再次试预览！\r\n");
    if (trial) {
        return QStringLiteral(
                   "试预览完毕！如果新文件名符合预期，稍后请执行“全预览”。如果不符合预期，\r\n"
                   "请检查查找框和替换为框中的通配符的设定及组合表达式是否正确，然后再试预览。\r\n\r\n") +
               (emptyName ? emptyNote + QStringLiteral("\r\n") : QString()) +
               QStringLiteral("试预览结果符合预期且正确吗");
    }
    if (emptyName)
        return QStringLiteral("预览完毕！稍后可执行更名。\r\n") + emptyNote +
               QStringLiteral("\r\n全预览结果符合预期且正确吗");
    return QStringLiteral("预览完毕！稍后可执行更名。\r\n\r\n全预览结果符合预期且全部正确？");
}

} // namespace

void WordStyleRegexPinyinPart::CmdTPFPre_Click() {
    const bool scriptOnly = ticked(ChJtoF);
    if (!MSFlexGrid1->holdsFile(1) || IsBusy || (TReplace2->text().isEmpty() && !scriptOnly)) {
        services().beep();
        return;
    }
    if (!scriptOnly &&
        services().msgBox(
            QStringLiteral("注意：预览文件名时要花费时间！如果查找和替换文本框中无任何Word通配符，\r\n"
                           "请勿使用本“通配符更名”功能！\r\n"
                           "您确定已正确地设定了查找规则和替换规则并确定要预览？"),
            vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("提醒")) != vb::Yes)
        return;

    CmdTPFPre->setEnabled(false);
    IsBusy = true;
    SSTab1->setEnabled(false);
    ProcCount = FileCount;
    form().setCursor(Qt::WaitCursor);
    ShowHint(QStringLiteral("新文件名正在预览中，请稍候......"));
    for (QWidget* w : std::initializer_list<QWidget*>{CmdRename2, CmdRomoveSelectedFiles, CmdUp, CmdDown})
        w->setEnabled(false);
    int rows = ProcCount;
    if (CmdTPFPre->text() == TrialPreview) rows = std::min(rows, 10);

    std::optional<WildcardReplace> replace;
    if (!scriptOnly) {
        // The rewritten expressions go back into the boxes. The names come from the pair they were
        // made from, whose rest of the name is the program's own group (outside "^&"); a later
        // preview of the same boxes starts from that pair again.
        const WildcardPair pair =
            WildcardPreviewPair(TReplace2->text(), TReplaceNew2->text(), WildcardWrittenBack);
        const WildcardRewrite rewrite = RewriteWildcardExpressions(pair.find, pair.replace);
        WritingBackExpressions = true;
        TReplace2->setText(rewrite.find);
        CmdTPFPre->setEnabled(false);
        TReplaceNew2->setText(rewrite.replace);
        WritingBackExpressions = false;
        WildcardWrittenBack = WildcardWriteBack{TReplace2->text(), TReplaceNew2->text(), pair};
        replace = WildcardReplace::compile(pair.find, pair.replace);
        if (!replace) {
            services().msgBox(
                QStringLiteral("待替换内容框或替换为框中的通配符组合表达式不符合规范，请检查后重试！"),
                vb::OKOnly | vb::Critical, QStringLiteral("消息"));
        }
    }
    if (scriptOnly || replace) {
        // The converters of the options: whole phrases for ChFtoJ and ChJtoF, characters for ChFJ.
        std::optional<ScriptDirection> phrases, characters;
        if (scriptOnly)
            phrases = ScriptDirectionOfCaption(ChJtoF->text());
        else if (ticked(ChFtoJ))
            phrases = ScriptDirectionOfCaption(ChFtoJ->text());
        else if (ticked(ChFJ))
            characters = ScriptDirectionOfCaption(ChFJ->text());
        bool emptyName = false;
        FileListModel& list = MSFlexGrid1->list();
        RowBatch batch(list, rows);
        for (int i = 1; i <= rows; ++i) {
            FileEntry& row = list.entry(i);
            QString name = replace ? replace->apply(row[ColOrgName]) : row[ColOrgName];
            if (phrases) name = ConvertChinesePhrases(name, *phrases);
            if (characters) name = MapChineseScript(name, *characters);
            // The replace filters its own result; a conversion after it is filtered again.
            if (replace && (phrases || characters)) name = FilterReadBackName(name);
            emptyName = emptyName || name.isEmpty();
            row[ColCurName] = std::move(name);
            batch.rowDone(i);
            engine().AdvanceRunProgress(i);
        }
        batch.finish();
        WordPreviewed = false;
        CmdRename2->setEnabled(false);
        const bool trial = CmdTPFPre->text() == TrialPreview;
        const bool yes = services().msgBox(previewQuestion(trial, emptyName),
                                           vb::YesNo | vb::Information | vb::DefaultButton2,
                                           QStringLiteral("消息")) == vb::Yes;
        if (trial && yes) {
            CmdTPFPre->setText(FullPreview);
            if (FileCount <= 10) CmdRename2->setEnabled(true);
        } else if (!trial && yes) {
            CmdRename2->setEnabled(true);
            WordPreviewed = true;
        } else if (!trial) {
            CmdTPFPre->setText(TrialPreview);
        }
    }
    SSTab1->setEnabled(true);
    TReplace2->setFocus();
    ProgressBar1->setValue(0);
    CmdAddNewFiles->setEnabled(true);
    form().unsetCursor();
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setTopRow(1);
    IsBusy = false;
    CmdTPFPre->setEnabled(true);
}
