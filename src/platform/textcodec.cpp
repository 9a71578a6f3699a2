#include "platform/textcodec.h"

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <iconv.h>
#include <iterator>

namespace TextCodec {

namespace {

// Which BMP characters GBK writes in two bytes; built once from glibc's converter.
std::bitset<0x10000> buildDoubleByteTable() {
    std::bitset<0x10000> table;
    iconv_t cd = iconv_open("GBK", "UTF-32LE");
    if (cd == iconv_t(-1)) return table;
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        char in[4] = {char(cp & 0xFF), char((cp >> 8) & 0xFF), 0, 0};
        char out[8];
        char* inPtr = in;
        char* outPtr = out;
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && sizeof out - outLeft == 2)
            table.set(cp);
    }
    iconv_close(cd);
    return table;
}

struct CodePageName {
    int codePage;
    const char* name;
};

// Decoder names of the code pages that need more than "cp" and the number: the Windows forms of the
// East Asian code pages (ICU's "cp949" and "cp950" are IBM's variants), the Macintosh ones, and the
// common numbers a file may give for the ISO, KOI8 and EUC sets.
constexpr CodePageName Names[] = {
    {874, "windows-874"},   {932, "windows-31j"},      {936, "GBK"},
    {949, "windows-949"},   {950, "windows-950"},      {10000, "macintosh"},
    {10006, "x-mac-greek"}, {10007, "x-mac-cyrillic"}, {10029, "x-mac-centraleurroman"},
    {20866, "KOI8-R"},      {21866, "KOI8-U"},         {20932, "EUC-JP"},
    {20936, "GB2312"},      {51949, "EUC-KR"},         {54936, "GB18030"},
    {65001, "UTF-8"},
};

// Code pages that files name but for which no decoder exists here: Mazovia and Kamenický.
constexpr int Undecodable[] = {620, 895};

bool hasHighByte(QByteArrayView bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
}

// The length of the bytes without a GB18030 character that their end cuts off: a lead byte
// alone, or the start of a four-byte form. Invalid bytes count as one character each, as the
// decoder reads them.
qsizetype gb18030WholeLength(QByteArrayView bytes) {
    const auto at = [&bytes](qsizetype i) { return uchar(bytes[i]); };
    const auto isLead = [](uchar c) { return c >= 0x81 && c <= 0xFE; };
    const auto isDigit = [](uchar c) { return c >= 0x30 && c <= 0x39; };
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isLead(at(i))) {
            ++i;
        } else if (i + 1 == n) {
            return i;
        } else if (isDigit(at(i + 1))) {
            if (i + 2 == n || (i + 3 == n && isLead(at(i + 2)))) return i;
            i += (isLead(at(i + 2)) && isDigit(at(i + 3))) ? 4 : 1;
        } else {
            const uchar trail = at(i + 1);
            i += (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
        }
    }
    return n;
}

// The length of the bytes without a UTF-8 sequence that their end cuts off, or -1 when the last
// sequence is whole (or not UTF-8 at all).
qsizetype utf8CutLength(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const uchar c = uchar(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80) continue; // a continuation byte: the lead lies further back
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 1;
        return length > back ? bytes.size() - back : -1;
    }
    return -1;
}

// Where legacy tag bytes end: where their value ends, or at the width of a field they fill.
enum class TagBytesEnd { ValueEnd, FieldWidth };

QString decodeLegacyTag(QByteArrayView bytes, TagBytesEnd end) {
    if (!hasHighByte(bytes)) return QString::fromLatin1(bytes); // ASCII reads the same either way
    if (isValidUtf8(bytes)) return QString::fromUtf8(bytes);
    if (end == TagBytesEnd::FieldWidth) {
        const qsizetype cut = utf8CutLength(bytes);
        if (cut >= 0 && hasHighByte(bytes.first(cut)) && isValidUtf8(bytes.first(cut)))
            return QString::fromUtf8(bytes.first(cut));
    }
    return decodeGb18030(bytes.first(gb18030WholeLength(bytes)));
}

} // namespace

bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            else if (c == 0xED)
                hi = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90; // overlong
            else if (c == 0xF4)
                hi = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        if (i + extra >= n) return false;
        if (p[i + 1] < lo || p[i + 1] > hi) return false;
        for (int k = 2; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

QString decodeGb18030(QByteArrayView bytes, bool* clean) {
    // One decoder a thread: a NamedDecoder holds its state between the bytes it is given.
    thread_local const NamedDecoder gb18030("GB18030");
    if (clean) *clean = true;
    return bytes.isEmpty() ? QString() : gb18030.decode(bytes, clean);
}

QString decode(QByteArrayView bytes) {
    if (isValidUtf8(bytes)) {
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    }
    return decodeGb18030(bytes);
}

QString decodeTagText(QByteArrayView bytes) {
    return decodeLegacyTag(bytes, TagBytesEnd::ValueEnd);
}

QString decodeTagField(QByteArrayView field) {
    const auto nul = std::find(field.begin(), field.end(), '\0');
    return decodeLegacyTag(field.first(nul - field.begin()),
                           nul == field.end() ? TagBytesEnd::FieldWidth : TagBytesEnd::ValueEnd);
}

QByteArray encode(const QString& text) {
    QString normalised;
    normalised.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            normalised += u"\r\n";
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        } else if (c == u'\n') {
            normalised += u"\r\n";
        } else {
            normalised += c;
        }
    }
    return normalised.toUtf8();
}

QByteArray encodeLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

QByteArray codePageEncoding(int codePage) {
    if (codePage <= 0 ||
        std::find(std::begin(Undecodable), std::end(Undecodable), codePage) != std::end(Undecodable))
        return {};
    const auto* found = std::find_if(std::begin(Names), std::end(Names),
                                     [codePage](const CodePageName& n) { return n.codePage == codePage; });
    if (found != std::end(Names)) return found->name;
    if (codePage >= 1250 && codePage <= 1258) return "windows-" + QByteArray::number(codePage);
    if (codePage >= 28591 && codePage <= 28606) return "ISO-8859-" + QByteArray::number(codePage - 28590);
    return "cp" + QByteArray::number(codePage); // the DOS pages: ICU knows cp437, cp850, cp866 ...
}

bool isDecodable(const QByteArray& encoding) {
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid()) return false;
    constexpr char Probe[] = "Az09 _.-";
    return QString(decoder(QByteArrayView(Probe))) == QLatin1StringView(Probe);
}

NamedDecoder::NamedDecoder(const QByteArray& encoding)
    : encoding_(encoding), decoder_(std::make_unique<QStringDecoder>(encoding.constData())),
      windowsPage_(encoding.toLower().startsWith("windows-")) {}

QString NamedDecoder::decode(QByteArrayView bytes, bool* clean) const {
    decoder_->resetState();
    QString text = (*decoder_)(bytes);
    // A multi-byte character cut off at the end would stay silently in the decoder's state; a space
    // after the text (never part of a character in these character sets) completes it as U+FFFD.
    text += QString((*decoder_)(QByteArrayView(" ", 1)));
    if (text.endsWith(u' ')) text.chop(1);
    bool decoded = !decoder_->hasError();
    // Qt's ICU decoders keep their error flag through resetState(): a decoder that met an error
    // is made anew, so that the next text's flag is its own.
    if (!decoded) decoder_ = std::make_unique<QStringDecoder>(encoding_.constData());
    for (QChar& c : text) {
        // For some byte sequences ICU writes SUB (U+001A) instead of U+FFFD; and its Windows code
        // pages give the bytes they leave out as C1 controls (0x81 of 1252 as U+0081), which Windows
        // text never holds. Neither is ever text of a file that names its code page.
        if (c == QChar(0x1A) || (windowsPage_ && c.unicode() >= 0x80 && c.unicode() <= 0x9F)) {
            c = QChar(QChar::ReplacementCharacter);
            decoded = false;
        }
    }
    if (clean) *clean = decoded;
    return text;
}

std::unique_ptr<NamedDecoder> codePageDecoder(int codePage) {
    const QByteArray encoding = codePageEncoding(codePage);
    if (encoding.isEmpty() || !isDecodable(encoding)) return nullptr;
    return std::make_unique<NamedDecoder>(encoding);
}

bool isDoubleByteChar(char32_t codePoint) {
    static const std::bitset<0x10000> table = buildDoubleByteTable();
    return codePoint < 0x10000 && table.test(codePoint);
}

} // namespace TextCodec

std::optional<QString> TextCodec::decodeFileContents(QByteArrayView bytes) {
    const bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
    if (!little && !big) {
        if (isValidUtf8(bytes)) return decode(bytes);
        bool clean = true;
        QString text = decodeGb18030(bytes, &clean);
        return clean ? std::optional<QString>(std::move(text)) : std::nullopt;
    }
    if (bytes.size() % 2 != 0) return std::nullopt;
    // The signature is gone: a U+FEFF after it is text and stays.
    QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes.sliced(2));
    if (!text.isValidUtf16()) return std::nullopt; // every surrogate must be one of a pair
    return text;
}
