#pragma once
// The BIFF8 and BIFF5 workbook reader (.xls): the compound file's workbook stream is taken out with
// libgsf, its records are read here. See workbook.h for what a workbook holds and when reading fails.

#include "sources/workbook.h"

std::optional<Workbook> ReadXls(QByteArrayView bytes);

// The workbook in a workbook stream already taken out of its compound file; streamName ("Workbook"
// or "Book") tells BIFF8 from BIFF5 when the stream's first record does not.
std::optional<Workbook> ReadBiffStream(QByteArrayView stream, const QString& streamName);
