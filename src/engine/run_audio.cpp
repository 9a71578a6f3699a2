// The audio run of the rename command (tab 3): every listed file named after its artist, title and
// album, or its track and title, in the style the user answers for. The run ends with its own
// closing question: Yes takes the new names over as the list's names at once, No keeps the run
// undoable.

#include "engine/enginepart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "filelist/fileentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A count in a message: one blank where a sign would stand.
QString countText(int n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
}

} // namespace

void EnginePart::AudioRun() {
    // The style question; Cancel of the three-button question is the two-part style, not a stop.
    AudioStyle style = AudioStyle::ArtistTitle;
    if (ticked(ChchMP3Default)) {
        const int answer =
            services().msgBox(QStringLiteral("要更名为【歌手-歌名-专辑】样式吗？"),
                              vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
        style = answer == vb::Yes ? AudioStyle::ArtistTitleAlbum : AudioStyle::TrackTitle;
    } else {
        const int answer = services().msgBox(
            QStringLiteral("是——【歌名-歌手-专辑】样式\r\n否——【音轨-标题】样式\r\n取消——【歌名-歌手样式】"),
            vb::YesNoCancel | vb::Information | vb::DefaultButton3, QStringLiteral("消息"));
        if (answer == vb::Yes) style = AudioStyle::ArtistTitleAlbum;
        if (answer == vb::No) style = AudioStyle::TrackTitle;
    }

    // Rows without details are counted and marked; every rename error is "失败(同名)", whatever
    // ChSame holds, and no path-length question is asked.
    int untagged = 0;
    for (int row = 1; row <= ProcCount; ++row) {
        if (const std::optional<QString> name = swapExtAudio().AudioRunName(row, style)) {
            RenameRowOnDisk(row, *name, MSFlexGrid1->textMatrix(row, ColOrgExt).mid(1),
                            ConflictTrigger::NoPolicy);
        } else {
            ++untagged;
            MarkRowFailed(row, QStringLiteral("失败(无效匹配)"));
        }
        AdvanceRunProgress(row);
    }
    CmbFileFilter->setEnabled(true);

    const QString closing =
        QStringLiteral("更名完毕！共有") + countText(untagged) +
        QStringLiteral("个音频文件未含有版权信息无法更名，已成功更名") + countText(SuccessCount) +
        QStringLiteral("个！\r\n需刷新文件列表后方能立即进行再次更名操作。\r\n"
                       "如果发现更名后某些条目的歌手/歌名错位，请在未刷新前双击该行以更正。\r\n"
                       "提醒：单击【否】，则稍后可对选中的当前行单独手工修改。\r\n\r\n"
                       "马上刷新文件列表(注意：刷新后无法撤销已更名操作，无法保存新旧文件名对照。)？");
    const int answer = services().msgBox(closing, vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                         QStringLiteral("提醒——更名完毕，需刷新列表"));
    if (answer == vb::Yes) {
        // The new names become the list's names in place; the folder is not read again.
        CmdUndo->setEnabled(false);
        UndoAll->setEnabled(false);
        setTicked(UndoAll, false);
        setTicked(ChchMP3, false);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
        FileListModel& list = MSFlexGrid1->list();
        for (int row = 1; row <= ProcCount; ++row) {
            list.setText(row, ColInfo, QString());
            list.setText(row, ColOrgName, list.text(row, ColCurName));
            if (list.cols() > ColClicked) list.setText(row, ColClicked, QString());
        }
        if (ProcCount > 0) list.setRowsBackColor(1, ProcCount, ColorWhite);
        SSTab1->setEnabled(true);
        ProgressBar1->setValue(0);
        RestoreAfterRun();
        return;
    }

    TMod->setEnabled(true);
    CmdRefresh->setEnabled(true);
    CmdSnap->setEnabled(true);
    CmdReName->setEnabled(false);
    CmdRomoveSelectedFiles->setEnabled(false);
    CmdUndo->setEnabled(true);
    UndoAll->setEnabled(true);
    if (SuccessCount < 1) {
        // Nothing renamed: the list stays idle, the tab strip usable.
        CmdUndo->setEnabled(false);
        CmdReName->setEnabled(true);
        setTicked(ChchMP3, false);
        UndoAll->setEnabled(false);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
        SSTab1->setEnabled(true);
    } else {
        // The renamed state: undo reaches every row the run walked, also those after a failed one.
        RunBound = ProcCount;
        LastRunTotal = SuccessCount;
        CmdRefresh->setFocus();
        CmdAddNewFiles->setEnabled(false);
        MSFlexGrid1->setOleDropMode(0);
        MSFlexGrid1->setRow(1);
        MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
        SSTab1->setEnabled(false);
    }
    TMod->setFocus();
    RestoreAfterRun();
}
