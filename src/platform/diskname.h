#pragma once
// File names as the disk holds them, carried in QString without loss.
//
// A Linux file name is a run of bytes. Most are UTF-8; old archives and disks from Windows hold
// names in GBK. The program works on QString paths, so a name's bytes are carried as text: a valid
// UTF-8 sequence as its character, and every other byte (0x80..0xFF) as the lone low surrogate
// U+DC00 + byte, an escape that no valid text holds. toBytes gives back exactly the bytes that
// fromBytes was given. The file-operations layer encodes every path through toBytes, so a path
// built from a listed name finds that file again exactly.
//
// Such an escaped name is never shown: shown() decodes its bytes as GB18030 (a byte that
// GB18030 cannot decode either becomes U+FFFD). A name without escapes is shown as it is.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

class QFile;

namespace DiskName {

// The bytes as text: valid UTF-8 decoded, every other byte escaped.
QString fromBytes(QByteArrayView bytes);

// The bytes a text stands for: escapes become their bytes, the rest is UTF-8.
QByteArray toBytes(QStringView text);

// True when the text holds an escaped byte.
bool hasEscapes(QStringView text);

// The text a name (or one path component) is shown as.
QString shown(const QString& name);

// A path shown component by component.
QString shownPath(const QString& path);

// True when name, a name read from the disk and possibly escaped, may be given to a file again:
// shown without its escapes it is a name FileOps::isLegalFileName accepts, and its bytes number
// at most 255. A text whose escapes do not come from a listed name (typed, pasted) is never
// passed here.
bool isLegalListedName(const QString& name);

// Reading a listed file through its path's bytes (QFile and QFileInfo would encode an escaped
// path as UTF-8 and miss the file).

// True when anything lies at path, a dangling link included.
bool entryExists(const QString& path);
// True when path leads to a regular file (links followed).
bool isRegularFile(const QString& path);
// True when the last component of path begins with ".": the hidden file of this system, wherever
// a step treats hidden files apart.
bool isHiddenName(QStringView path);
// The last modification time of what path leads to; invalid when it cannot be read.
QDateTime lastModified(const QString& path);
// Opens file read-only on the regular file path leads to. A folder, FIFO or device is never opened
// (and never waited on). False when the file cannot be opened; errno then says why (EACCES: no
// read permission).
bool openForReading(QFile& file, const QString& path);

} // namespace DiskName
