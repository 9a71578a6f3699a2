// The extension tab's new-extension box.

#include "app/frename.h"

#include "filelist/fileentry.h"

void FRename::TNewExt_Change() {
    if (IsLoading) return;
    const QString first = MSFlexGrid1->textMatrix(1, ColOrgName);
    const QString ext = TNewExt->text();
    // The box holds "*." and the extension: the sample is the first name with the new extension.
    setPreviewText(!first.isEmpty() && !ext.isEmpty() ? first + ext.mid(1) : PreviewPlaceholder);
    MSFlexGrid1_SelChange();
}
