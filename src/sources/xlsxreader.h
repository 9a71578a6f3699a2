#pragma once
// The Office Open XML workbook reader (.xlsx): a zip package read with libzip, its parts streamed
// once through QXmlStreamReader. See openworkbook.h for what a workbook holds and when reading fails.

#include "sources/workbook.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

std::optional<Workbook> ReadXlsx(QByteArrayView bytes);
