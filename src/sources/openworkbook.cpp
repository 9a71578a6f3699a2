/*
 * Reads a whole file into memory, hands the bytes to the reader their first bytes call for, and
 * settles one error code for the caller.
 */
#include "sources/openworkbook.h"

#include "platform/diskname.h"
#include "platform/readfile.h"
#include "sources/xlsreader.h"
#include "sources/xlsxreader.h"

#include <QFile>
#include <QFileInfo>

std::optional<Workbook> OpenWorkbook(const QString& path, WorkbookError* error) {
    // Stands for a failed open and for any read error other than TooLarge; the branches below
    // replace it once more is known.
    WorkbookError failure = WorkbookError::Unreadable;
    std::optional<Workbook> book;
    // Only a regular file, opened without waiting: a pipe or a device could block the reading or
    // never end.
    QFile file;
    if (DiskName::openForReading(file, path)) {
        FileReadError readError = FileReadError::None;
        const std::optional<QByteArray> bytes = ReadWholeFile(file, MaxWorkbookBytes, &readError);
        if (!bytes) {
            if (readError == FileReadError::TooLarge) failure = WorkbookError::TooLarge;
        } else {
            book = ReadWorkbook(*bytes, QFileInfo(path).completeBaseName());
            // The password question is asked only after reading failed, so it merely sorts
            // failures and never holds back a workbook that could be read.
            if (!book)
                failure =
                    HoldsPasswordWorkbook(*bytes) ? WorkbookError::Password : WorkbookError::NotAWorkbook;
        }
    }
    if (error) *error = book ? WorkbookError::None : failure;
    return book;
}

std::optional<Workbook> ReadWorkbook(QByteArrayView bytes, const QString& fileBaseName) {
    if (bytes.startsWith("PK")) return ReadXlsx(bytes);
    if (bytes.startsWith("\xD0\xCF\x11\xE0")) return ReadXls(bytes);
    // Tried last, since this format has no fixed text prefix to compare.
    if (IsBareBiffStream(bytes))
        return ReadBareBiffStream(bytes, fileBaseName.isEmpty() ? QStringLiteral("Sheet1") : fileBaseName);
    return std::nullopt;
}
