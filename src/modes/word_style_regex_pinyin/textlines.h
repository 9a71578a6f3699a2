#pragma once
// Text-file contents converted line by line. A line ends at CR LF, CR or LF; each converted line
// keeps its own ending, and a last line without an ending gets none, so a conversion changes only
// the characters of the lines.

#include <QString>
#include <functional>

// text with every line (without its ending) replaced by convert(line); an empty text stays empty.
QString MapTextLines(const QString& text, const std::function<QString(const QString&)>& convert);
