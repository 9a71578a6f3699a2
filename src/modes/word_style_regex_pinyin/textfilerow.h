#pragma once
// The conversion of one listed text file's contents, for the style tab's contents mode and the
// pinyin of text files. Only a row whose extension is .txt (any case) is touched. The file is read
// whole and decoded in memory (a UTF-16 or UTF-8 signature, else UTF-8 when valid, else GB18030;
// only the signature is dropped; a file whose bytes do not all decode is not converted, so no
// character is lost); the converted text is written as UTF-8 without a signature,
// either over the file through an atomic replace or into a new copy "<name>_转换<ext>" beside it,
// which never overwrites an existing file. A file that cannot be read or written stays as it was.

#include "filelist/fileentry.h"

#include <QString>
#include <functional>

enum class TextFileTarget {
    Source, // the file itself is replaced by its converted text
    Copy,   // the converted text goes into a new file "<name>_转换<ext>"; the source is not touched
};

enum class EmptyTextFile { Convert, Skip };

// Converts the file the row names (its original name and extension) by convert, which takes the
// whole decoded text. Returns "" when done (or when an empty file is skipped), else the reason to
// show in ColInfo; then no file was changed or created.
QString ConvertTextFileRow(const FileEntry& row, TextFileTarget target,
                           const std::function<QString(const QString&)>& convert,
                           EmptyTextFile empty = EmptyTextFile::Convert);
