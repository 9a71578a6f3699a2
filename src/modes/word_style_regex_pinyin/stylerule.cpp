/*
 * Computes styled names and text contents purely from the strings and settings passed in, touching
 * no files or controls. The case helpers go through mapCodePoints, while the ASCII swap and the
 * width conversion work on single UTF-16 units, as the characters they change never need two. The
 * three public functions share these helpers and differ in how they cut the text: a name is taken
 * whole, ConvertStyleText rebuilds the line ends, and ConvertStyleLines leaves the cutting to
 * MapTextLines.
 */
#include "modes/word_style_regex_pinyin/stylerule.h"
#include "modes/word_style_regex_pinyin/chinesenumeral.h"
#include "modes/word_style_regex_pinyin/textlines.h"
#include "platform/codepoints.h"

namespace {

// text with every code point replaced by map(code point, index of the code point in text).
template <class Map> QString mapCodePoints(const QString& text, Map map) {
    QString result;
    result.reserve(text.size());
    qsizetype n = 0;
    // The loop header steps only n; nextCodePoint has to move i itself. A surrogate pair moves i
    // by 2 and n by 1, so n == 0 means the whole first character.
    for (qsizetype i = 0; i < text.size(); ++n)
        result += QChar::fromUcs4(map(nextCodePoint(text, i), n));
    return result;
}

// The rest keeps its case: "hELLO" gives "HELLO". An empty text stays empty, since the map is
// never called.
QString firstUpper(const QString& text) {
    return mapCodePoints(text, [](char32_t c, qsizetype n) { return n == 0 ? QChar::toUpper(c) : c; });
}

QString lower(const QString& text) {
    return mapCodePoints(text, [](char32_t c, qsizetype) { return QChar::toLower(c); });
}

QString upper(const QString& text) {
    return mapCodePoints(text, [](char32_t c, qsizetype) { return QChar::toUpper(c); });
}

// Words are separated by spaces and by NUL, TAB, LF, VT, FF and CR.
bool isWordSeparator(char32_t c) {
    // Hyphens, underscores and dots do not start a word: proper case turns "my_file-a b" into
    // "My_file-a B".
    return c == U' ' || c == 0 || (c >= 9 && c <= 13);
}

// The flag lives across calls of the lambda, so this relies on mapCodePoints going from left to
// right. "hELLO wORLD" becomes "Hello World".
QString properCase(const QString& text) {
    bool wordStart = true;
    return mapCodePoints(text, [&wordStart](char32_t c, qsizetype) {
        const char32_t mapped = wordStart ? QChar::toUpper(c) : QChar::toLower(c);
        wordStart = isWordSeparator(c);
        return mapped;
    });
}

// Upper and lower case ASCII letters lie 32 apart: 97 (a) becomes 65 (A). Accented and full-width
// letters stay as they are.
QString swapAsciiCase(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return text;
}

QString convertWidth(QString text, WidthConversion width) {
    // For example, A is 0x41, and 0x41 + 0xFEE0 is 0xFF21, the full-width A. The space does not
    // follow this offset, so it has a branch of its own in both directions.
    constexpr char16_t Offset = 0xFEE0;              // from U+0021–U+007E to U+FF01–U+FF5E
    if (width == WidthConversion::None) return text; // shared, not copied
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (width == WidthConversion::ToHalf) {
            if (u >= 0xFF01 && u <= 0xFF5E)
                c = QChar(char16_t(u - Offset));
            else if (u == 0x3000)
                c = QChar(u' ');
        } else if (width == WidthConversion::ToFull) {
            if (u >= 0x21 && u <= 0x7E)
                c = QChar(char16_t(u + Offset));
            else if (u == u' ')
                c = QChar(char16_t(0x3000));
        }
    }
    return text;
}

QString convertWidthAndScript(const QString& text, const StyleSettings& settings) {
    const QString narrowedOrWidened = convertWidth(text, settings.width);
    return settings.script ? MapChineseScript(narrowedOrWidened, *settings.script) : narrowedOrWidened;
}

// Trims U+0020 only; tabs and the wide space U+3000 stay. For a line of spaces alone, from reaches
// the end, the second loop stops at once and the result is empty.
QString trimmedSpaces(const QString& line) {
    qsizetype from = 0, to = line.size();
    while (from < to && line[from] == u' ')
        ++from;
    while (to > from && line[to - 1] == u' ')
        --to;
    return line.mid(from, to - from);
}

} // namespace

QString ComputeStyleName(const QString& name, const StyleSettings& settings) {
    switch (settings.style) {
    case LetterStyle::FirstUpper:
        return convertWidthAndScript(firstUpper(name), settings);
    case LetterStyle::ProperCase:
        return convertWidthAndScript(properCase(name), settings);
    case LetterStyle::SwapCase:
        return swapAsciiCase(name);
    case LetterStyle::Lower:
        return convertWidthAndScript(lower(name), settings);
    case LetterStyle::Upper:
        return convertWidthAndScript(upper(name), settings);
    case LetterStyle::Keep:
        return convertWidthAndScript(name, settings);
    case LetterStyle::Numeral:
        return ReplaceFirstChineseNumeral(name);
    }
    // Reached only for a value that is none of the enumerators; the name then stays unchanged.
    return name;
}

QString ConvertStyleText(const QString& text, const StyleSettings& settings) {
    // Lines end at CR LF or CR; each line is followed by one CR in the working text.
    QString working;
    working.reserve(text.size() + 2);
    // For "a", CR LF, "b" the first pass finds the CR at 1 and goes on at 3, the second finds none
    // and takes "b" up to the end. A text that ends in CR LF adds no empty line here.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\r', start);
        if (end < 0) end = text.size();
        const QString line = text.mid(start, end - start);
        // These two styles work line by line, and FirstUpper needs the line borders. The other
        // letter styles follow on the joined text.
        if (settings.style == LetterStyle::FirstUpper)
            working += firstUpper(trimmedSpaces(line));
        else if (settings.style == LetterStyle::SwapCase)
            working += swapAsciiCase(line);
        else
            working += line;
        working += u'\r';
        start = end + 1;
        // Skips the LF that belongs to the CR just found; otherwise it would begin the next line.
        if (end < text.size() && start < text.size() && text[start] == u'\n') ++start;
    }
    switch (settings.style) {
    case LetterStyle::Lower:
        working = lower(working);
        break;
    case LetterStyle::Upper:
        working = upper(working);
        break;
    case LetterStyle::ProperCase:
        // The CR between lines counts as a separator, so each line starts a new word.
        working = properCase(working);
        break;
    case LetterStyle::Numeral:
        working = ReplaceEveryChineseNumeral(working);
        break;
    default:
        break;
    }
    working = convertWidthAndScript(working, settings);
    // Written with CR LF after the working text, then read back line by line and written with
    // CR LF after every line: each CR becomes CR LF, and one empty line closes the text.
    working.replace(u'\r', QStringLiteral("\r\n"));
    // The last line already ends in CR LF, so this adds the empty one: "a" gives "a" and two CR
    // LF.
    return working + QStringLiteral("\r\n");
}

// Nothing carries over between lines; proper case starts afresh on each one.
QString ConvertStyleLines(const QString& text, const StyleSettings& settings) {
    return MapTextLines(text, [&settings](const QString& line) {
        QString styled;
        switch (settings.style) {
        case LetterStyle::FirstUpper:
            styled = firstUpper(trimmedSpaces(line));
            break;
        case LetterStyle::SwapCase:
            styled = swapAsciiCase(line);
            break;
        case LetterStyle::Lower:
            styled = lower(line);
            break;
        case LetterStyle::Upper:
            styled = upper(line);
            break;
        case LetterStyle::ProperCase:
            styled = properCase(line);
            break;
        case LetterStyle::Numeral:
            styled = ReplaceEveryChineseNumeral(line);
            break;
        case LetterStyle::Keep:
            styled = line;
            break;
        }
        // The style comes first, so SwapCase does not see letters narrowed afterwards: a
        // full-width a with ToHalf gives "a", not "A".
        return convertWidthAndScript(styled, settings);
    });
}
