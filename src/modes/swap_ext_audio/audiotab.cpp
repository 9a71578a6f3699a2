// The audio tab's two style boxes: the order of singer and title in the new names ("歌手—歌名 样式")
// and which style question the run asks ("歌名—歌手 样式").

#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "filelist/filegrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void SwapExtAudioPart::ChchMP3_Click() {
    const bool singerFirst = ticked(ChchMP3);
    // With no file to show, a fixed sample of the chosen order.
    if (MSFlexGrid1->row() > FileCount) {
        const QString dash = programValues().IsWin7OrAbove ? QStringLiteral("-") : QStringLiteral("—");
        setPreviewText(singerFirst ? QStringLiteral("澜音") + dash + QStringLiteral("晴川谣")
                                   : QStringLiteral("晴川谣") + dash + QStringLiteral("澜音"));
    }
    setTicked(ChchMP3Default, !singerFirst);
    // The audio tab lists its own file types.
    CmbFileFilter->setEnabled(false);
    if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
    addDeleteReplace().MSFlexGrid1_SelChange();
}

void SwapExtAudioPart::ChchMP3Default_Click() {
    if (ticked(ChchMP3Default)) addDeleteReplace().MSFlexGrid1_SelChange();
}

namespace {

// The path of grid row Row's file, from its original pair.
QString rowPath(const FileGrid& grid, int Row) {
    return FullPathOf(
        grid.textMatrix(Row, ColPath),
        grid.list().onDisk(Row, grid.textMatrix(Row, ColOrgName) + grid.textMatrix(Row, ColOrgExt).mid(1)));
}

SingerFirstBox singerFirstBox(const QCheckBox* ChchMP3) {
    return ticked(ChchMP3) ? SingerFirstBox::Ticked : SingerFirstBox::Unticked;
}

} // namespace

std::optional<QString> SwapExtAudioPart::AudioRunName(int Row, AudioStyle Style) {
    return ComputeAudioName(rowPath(*MSFlexGrid1, Row), singerFirstBox(ChchMP3), Style, m_media);
}

QString SwapExtAudioPart::AudioPreviewText(int Row) {
    const QString dash = programValues().IsWin7OrAbove ? QStringLiteral("-") : QStringLiteral("—");
    return ComputeAudioPreviewName(rowPath(*MSFlexGrid1, Row), singerFirstBox(ChchMP3), dash, m_media)
        .value_or(MSFlexGrid1->textMatrix(Row, ColOrgName));
}
