#include "listedit/nametable.h"

#include "filelist/fileentry.h"
#include "filelist/filelistmodel.h"

#include <algorithm>

QByteArray NameTableText(const FileListModel& list, int RowCount, NameTableForm form) {
    const QString arrow = QStringLiteral(" → ");
    const int last = std::min(RowCount, list.rows() - 1);
    QString text;
    for (int row = 1; row <= last; ++row) {
        const FileEntry& e = list.entry(row);
        const QString oldExt = e[ColOrgExt].mid(1);
        const QString newExt = e[ColCurExt].mid(1);
        switch (form) {
        case NameTableForm::FullPath:
            text += FullPathOf(e[ColPath], e[ColOrgName], oldExt) + arrow + e[ColCurName] + newExt;
            break;
        case NameTableForm::Names: text += e[ColOrgName] + oldExt + arrow + e[ColCurName] + newExt; break;
        case NameTableForm::NewNamesWithExt: text += e[ColCurName] + newExt; break;
        case NameTableForm::NewNames: text += e[ColCurName]; break;
        }
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}
