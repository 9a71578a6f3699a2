#pragma once
// The Office Open XML workbook reader (.xlsx): a zip package read with libzip, its parts streamed
// once through QXmlStreamReader. See workbook.h for what a workbook holds and when reading fails.

#include "sources/workbook.h"

std::optional<Workbook> ReadXlsx(QByteArrayView bytes);
