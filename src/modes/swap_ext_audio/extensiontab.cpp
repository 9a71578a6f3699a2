// The extension tab's new-extension box.

#include "modes/swap_ext_audio/swapextaudiopart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"

#include "filelist/fileentry.h"

void SwapExtAudioPart::TNewExt_Change() {
    if (IsLoading) return;
    const QString first = MSFlexGrid1->textMatrix(1, ColOrgName);
    const QString ext = TNewExt->text();
    // The box holds "*." and the extension: the sample is the first name with the new extension.
    setPreviewText(!first.isEmpty() && !ext.isEmpty() ? first + ext.mid(1) : PreviewPlaceholder);
    addDeleteReplace().MSFlexGrid1_SelChange();
}
