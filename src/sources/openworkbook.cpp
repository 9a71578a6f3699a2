#include "sources/openworkbook.h"

#include "sources/xlsreader.h"
#include "sources/xlsxreader.h"

#include <QFile>
#include <QFileInfo>

std::optional<Workbook> OpenWorkbook(const QString& path) {
    // Only a regular file: a pipe or a device could block the reading or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > MaxWorkbookBytes)
        return std::nullopt;
    const QByteArray bytes = file.read(MaxWorkbookBytes + 1);
    if (bytes.size() > MaxWorkbookBytes) return std::nullopt;
    return ReadWorkbook(bytes, QFileInfo(path).completeBaseName());
}

std::optional<Workbook> ReadWorkbook(QByteArrayView bytes, const QString& fileBaseName) {
    if (bytes.startsWith("PK")) return ReadXlsx(bytes);
    if (bytes.startsWith("\xD0\xCF\x11\xE0")) return ReadXls(bytes);
    if (IsBareBiffStream(bytes))
        return ReadBareBiffStream(bytes, fileBaseName.isEmpty() ? QStringLiteral("Sheet1") : fileBaseName);
    return std::nullopt;
}
