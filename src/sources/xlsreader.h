#pragma once
// The .xls workbook reader: a compound file's workbook stream (BIFF8 or BIFF5) taken out with
// libgsf, or a bare BIFF2, BIFF3 or BIFF4 worksheet stream; the records are read here. See
// openworkbook.h for what a workbook holds and when reading fails.

#include "sources/workbook.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The workbook of a compound file.
std::optional<Workbook> ReadXls(QByteArrayView bytes);

// The workbook in a workbook stream already taken out of its compound file; streamName ("Workbook"
// or "Book") tells BIFF8 from BIFF5 when the stream's first record does not.
std::optional<Workbook> ReadBiffStream(QByteArrayView stream, const QString& streamName);

// Whether bytes hold a workbook saved with a password: a compound file that holds an encrypted
// package (an Office Open XML workbook saved with a password), or a BIFF workbook stream, in a
// compound file or bare, whose workbook globals hold a password record.
bool HoldsPasswordWorkbook(QByteArrayView bytes);

// Whether bytes begin with the BOF record of BIFF2, BIFF3 or BIFF4: a worksheet file of those
// versions, which has no container.
bool IsBareBiffStream(QByteArrayView bytes);
// Such a file: one worksheet (or macro sheet), named sheetName, as the file holds no sheet name.
// A BIFF4 workbook (several sheets in one stream) and a chart are refused.
std::optional<Workbook> ReadBareBiffStream(QByteArrayView stream, const QString& sheetName);
