#pragma once
// The BIFF8 and BIFF5 workbook reader (.xls): the compound file's workbook stream is taken out with
// libgsf, its records are read here. See workbook.h for what a workbook holds and when reading fails.

#include "sources/workbook.h"

std::optional<Workbook> ReadXls(QByteArrayView bytes);
