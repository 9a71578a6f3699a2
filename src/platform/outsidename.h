#pragma once
// Names that come from outside the list (a tag, a file's media details, a line of a source file)
// lose what a file name must not hold before they are tested or joined into a new name.

#include <QString>

// The text without the nine characters \ / : * ? " < > | and without any control character
// (U+0000..U+001F, U+007F..U+009F), then trimmed of blanks (U+0020) at both ends.
QString CleanOutsideName(const QString& text);

// The text without blanks (U+0020) at either end; other white space (tabs, U+3000) stays.
QString TrimBlanks(const QString& text);
