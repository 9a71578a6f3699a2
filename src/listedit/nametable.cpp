#include "listedit/nametable.h"

#include "filelist/fileentry.h"
#include "filelist/filelistmodel.h"

#include <algorithm>

namespace {

const QString Arrow = QStringLiteral(" → ");
const QString LineEnd = QStringLiteral("\r\n");

// An extension cell as the file name ends: "*.mp3" gives ".mp3".
QStringView extOf(const QString& cell) {
    return QStringView(cell).mid(std::min<qsizetype>(1, cell.size()));
}

// Appends the line of one row; with text null, only counts its length.
qsizetype appendLine(QString* text, const FileEntry& e, NameTableForm form) {
    const bool full = form == NameTableForm::FullPath;
    const bool old = full || form == NameTableForm::Names;
    const bool newExt = form != NameTableForm::NewNames;
    const QString& folder = e[ColPath];
    const bool separator = full && !folder.endsWith(u'/');
    const QStringView parts[] = {
        full ? QStringView(folder) : QStringView(),       separator ? QStringView(u"/") : QStringView(),
        old ? QStringView(e[ColOrgName]) : QStringView(), old ? extOf(e[ColOrgExt]) : QStringView(),
        old ? QStringView(Arrow) : QStringView(),         QStringView(e[ColCurName]),
        newExt ? extOf(e[ColCurExt]) : QStringView(),     QStringView(LineEnd)};
    qsizetype length = 0;
    for (QStringView part : parts) {
        length += part.size();
        if (text) text->append(part);
    }
    return length;
}

} // namespace

QByteArray NameTableText(const FileListModel& list, int RowCount, NameTableForm form) {
    const int last = std::min(RowCount, list.rows() - 1);
    // One allocation for the whole table: its length first, then its text.
    qsizetype length = 0;
    for (int row = 1; row <= last; ++row)
        length += appendLine(nullptr, list.entry(row), form);
    QString text;
    text.reserve(length);
    for (int row = 1; row <= last; ++row)
        appendLine(&text, list.entry(row), form);
    return text.toUtf8();
}
