/*
 * Walks the text once, handing convert each line and copying the ending after it through
 * unchanged.
 */
#include "modes/word_style_regex_pinyin/textlines.h"

QString MapTextLines(const QString& text, const std::function<QString(const QString&)>& convert) {
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        out += convert(text.mid(start, end - start));
        qsizetype next = end;
        if (next < text.size()) {
            // CR LF is taken as one ending, so "a\r\nb" gives two lines, without an empty one
            // between.
            next += (text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n') ? 2 : 1;
            out += QStringView(text).mid(end, next - end);
        }
        start = next;
    }
    return out;
}
