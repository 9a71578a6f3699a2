// The audio tab's two style boxes: the order of singer and title in the new names ("歌手—歌名 样式")
// and which style question the run asks ("歌名—歌手 样式").

#include "modes/swap_ext_audio/swapextaudiopart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"

#include "app/programvalues.h"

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
