// The working folder: the caption of LDir.

#include "filelist/filelistpart.h"

#include "app/programvalues.h"
#include "platform/envfolders.h"

#include <QCheckBox>

bool FileListPart::inTextFileState() const {
    return inRenamedState() && ticked(ChTxt);
}

// Run by every write of LDir's caption, also by its own writes (nested). The caption never names a
// system folder or an install prefix, and never ends with a separator (the root "/" aside).
void FileListPart::LDir_Change() {
    if (IsLoading) return;
    if (inTextFileState()) return;

    const QString folder = LDir->caption();
    const ProgramValues& pv = programValues();
    if (pv.IsWin7OrAbove && EnvFolders::isSystemFolder(folder)) {
        services().msgBox(QStringLiteral("你无权操作系统目录！"), vb::OKOnly | vb::Critical,
                          QStringLiteral("消息"));
        LDir->setCaption(pv.ProgramDataDir + u'/' + pv.AppFolderName); // runs this handler again
        return;
    }
    if (folder.size() > 1 && folder.endsWith(u'/')) {
        QString trimmed = folder;
        while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
            trimmed.chop(1);
        LDir->setCaption(trimmed); // runs this handler again
        return;
    }
    // (The directory lister has no state of its own here: the read lists LDir's caption.)
}
