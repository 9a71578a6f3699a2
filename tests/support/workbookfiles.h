#pragma once
// Workbooks made by the tests: .xlsx packages written with libzip from their parts, compound files
// written with libgsf around a workbook stream, and the BIFF records that tests add to a stream.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace workbookfiles {

// A package's parts by name, in the order they are written.
using Parts = QList<QPair<QString, QByteArray>>;

// Whether the parts are written encrypted (AES, password "x").
enum class Encryption { None, Aes };

// The zip package of the parts, each deflated.
QByteArray zip(const Parts& parts, Encryption encryption = Encryption::None);

// The parts of a workbook whose sheets are named names, sheet i holding the rows sheetData[i]
// (the contents of its sheetData element); a shared strings part from sharedStrings (the contents
// of its sst element) and a styles part from styles (the contents of its styleSheet element) when
// they are not empty.
Parts xlsxParts(const QStringList& names, const QList<QByteArray>& sheetData,
                const QByteArray& sharedStrings = {}, const QByteArray& styles = {});

// parts with the part called name replaced by contents (added when missing); an empty contents
// removes the part.
Parts withPart(Parts parts, const QString& name, const QByteArray& contents);

// A compound file holding one stream, or several (by name, written in the order given).
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);
QByteArray compoundFile(const QList<QPair<QString, QByteArray>>& streams);
// The stream called streamName of a compound file; empty when there is none.
QByteArray compoundStream(const QByteArray& file, const QString& streamName);

// One BIFF record.
QByteArray record(quint16 type, const QByteArray& payload);
// Little-endian numbers for record payloads.
QByteArray le16(quint16 value);
QByteArray le32(quint32 value);
QByteArray le64(double value);

// The stream with records inserted at offset at; the sheet offsets of the workbook's BOUNDSHEET
// records that lie at or past at move with it.
QByteArray insertRecords(const QByteArray& stream, qsizetype at, const QByteArray& records);
// The offset of the record after the first BOF of the stream (the workbook globals' first record),
// and of the EOF record that ends the sheet at index sheet (counted over the BOUNDSHEET records).
qsizetype afterGlobalsBof(const QByteArray& stream);
qsizetype sheetEof(const QByteArray& stream, int sheet);

} // namespace workbookfiles
