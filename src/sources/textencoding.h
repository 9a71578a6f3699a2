#pragma once
// Text files with a byte-order signature, and how they are brought into the program's own text
// form (UTF-8 without a signature, which TextCodec reads) before they are read line by line.
//
// The kind of a file is decided by its first two bytes alone: FF FE is UTF-16LE, FE FF UTF-16BE,
// EF BB UTF-8, anything else (also a missing, unreadable or too short file) plain text.
//
// The byte converters take the whole file and touch no disk. Each gives the converted contents, or
// nothing when it refuses; a refused file is read as it stands. Converted contents are UTF-8
// without a signature, with every character and line break as it was, except that spaces (U+0020
// only) are removed at the very beginning and the very end of the whole text. They refuse:
//   - a UTF-8 file that does not begin EF BB BF, or whose bytes are not well-formed UTF-8;
//   - a UTF-16 file that does not begin with its signature, has an odd length, holds an unpaired
//     surrogate, or begins FF FE 00 00 (a UTF-32LE signature);
//   - contents over MaxTextFileBytes (256 MiB, the largest text file read whole).
//
// The file converters apply them to a file: the source must be a normal file (a regular file, or
// a link to one, whose name does not begin with "."), and the destination is written through
// FileOps::rewriteFile (a temporary file and an atomic replace; a link at the destination is
// refused). They return true exactly when they wrote the destination; on false every file is
// byte for byte as it was.

#include "platform/readfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

enum TextEncodingKind : int {
    EncodingAnsi = 0,
    EncodingUtf16Le = 1,
    EncodingUtf16Be = 2,
    EncodingUtf8 = 3,
};

// The kind of contents that begin with head (only its first two bytes count).
TextEncodingKind TextEncodingOfBytes(QByteArrayView head);

std::optional<QByteArray> Utf8BytesToAnsi(QByteArrayView bytes);
std::optional<QByteArray> Utf16BytesToAnsi(QByteArrayView bytes);
// The same bytes with the two bytes of every pair exchanged (FE FF … becomes FF FE …).
std::optional<QByteArray> SwapUtf16Bytes(QByteArrayView bytes);

// Contents with a signature converted by their kind (a UTF-16BE file swapped first) into the
// program's text form; nothing when they have no signature or the converter refuses them (the
// files ConvertTextFileToAnsi leaves as they stand, whatever the file's name and place).
std::optional<QByteArray> ConvertedTextBytes(QByteArrayView bytes);

// The text a reader gets from contents: converted by their kind when the converter accepts them
// (a UTF-16BE file swapped first), else as they stand, then decoded by TextCodec::decode. This is
// exactly what reading the file after ConvertTextFileToAnsi gives, without writing anything.
QString DecodeTextFileBytes(QByteArrayView bytes);

// The kind of the file at path; 0 when it cannot be read. Reads at most two bytes.
TextEncodingKind GetTextEncoding(const QString& path);

bool ConvertUtf8ToAnsi(const QString& source, const QString& destination);
bool ConvertUtf16ToAnsi(const QString& source, const QString& destination);
bool SwapUtf16ByteOrder(const QString& source, const QString& destination);

// The work file of a UTF-16BE conversion in the data folder.
QString TextWorkFilePath(const QString& dataFolder);

// Brings the file at path into the program's text form, in place, by its kind: UTF-16LE and UTF-8
// are converted onto themselves; UTF-16BE is swapped into the work file in dataFolder and converted
// from there onto path (only when the swap wrote it), and the work file is deleted again through
// the file layer, whatever happened. Tells nobody anything; a file it cannot convert stays as it is.
void ConvertTextFileToAnsi(const QString& path, const QString& dataFolder);

// Decodes bytes held in memory in the named character set ("utf-8"); nothing when the character
// set is unknown. Malformed input becomes U+FFFD.
std::optional<QString> BytesToText(QByteArrayView bytes, const QString& charset);

// The lines of a text: each ends at CR LF, CR or LF (the break is not part of the line); a final
// break adds no empty line, and an empty text has no lines.
QStringList SplitTextLines(QStringView text);
