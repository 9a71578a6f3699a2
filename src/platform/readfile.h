#pragma once
// Reading a file into memory within a ceiling. Memory is taken by what the file holds: its size,
// checked against the ceiling before anything is read, and never the ceiling itself (a buffer of
// the ceiling's size would be reserved, and kept while the bytes live, for every file however
// small). A file that holds more than it told (one that grows while it is read, or tells no size)
// is read on in small steps, never past the ceiling.

#include <QByteArray>

#include <optional>

class QFile;

enum class FileReadError { None, Unreadable, TooLarge };

// The largest text file the program reads whole (a name list, a listed text file whose contents are
// converted or whose lines are read): 256 MiB.
inline constexpr qint64 MaxTextFileBytes = qint64(256) << 20;

// The bytes of file, opened for reading, from where it stands to its end. Nothing when they are
// more than `most` (also when the file grows past `most` while it is read: TooLarge, and a larger
// file is not read at all) or a read fails (Unreadable); *error, when given, tells which.
std::optional<QByteArray> ReadWholeFile(QFile& file, qint64 most, FileReadError* error = nullptr);

// The first `most` bytes of file from where it stands, or all of them when it holds fewer; nothing
// when a read fails.
std::optional<QByteArray> ReadFileStart(QFile& file, qint64 most);
