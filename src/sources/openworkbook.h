#pragma once
// Opening a workbook file. The format is told by the file's first bytes, never by its name: "PK"
// is an Office Open XML workbook (.xlsx), D0 CF 11 E0 a compound file holding a BIFF8 or BIFF5
// workbook (.xls), the BOF record of BIFF2, BIFF3 or BIFF4 a worksheet file of those versions
// (.xls), whose one sheet is named after the file. The file is opened read-only and never written.
//
// Opening gives the whole workbook or nothing: a file that cannot be read, is no workbook, is
// encrypted (a compound file that holds an encrypted package, or a BIFF workbook with a password
// record), is malformed, or is larger than the readers' caps, gives std::nullopt. The readers
// (xlsreader.h, xlsxreader.h) check every offset and length against the bytes they hold, size
// nothing by a number the file states without a cap, and refuse XML with a document type
// declaration.

#include "sources/workbook.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// A workbook larger than this is not read (it is held in memory while it is read).
constexpr qint64 MaxWorkbookBytes = qint64(512) << 20;

// Why a workbook file gave no workbook: it could not be opened or read (Unreadable), it is larger
// than MaxWorkbookBytes (TooLarge), it is a workbook saved with a password (Password: an encrypted
// package, or a password record), or its bytes are no workbook the readers can read: another kind of
// file, a damaged or malformed workbook, one past the readers' caps (NotAWorkbook).
enum class WorkbookError { None, Unreadable, TooLarge, Password, NotAWorkbook };

// The workbook in the file at path, read-only; std::nullopt when it cannot be read (see above), and
// then, when error is given, why.
std::optional<Workbook> OpenWorkbook(const QString& path, WorkbookError* error = nullptr);

// The workbook held in bytes, its format told by the first bytes; the sheet of a BIFF2 to BIFF4
// worksheet file is named fileBaseName ("Sheet1" when it is empty).
std::optional<Workbook> ReadWorkbook(QByteArrayView bytes, const QString& fileBaseName = {});
