// Fuzz target of the text encodings and line splitting: the signature detection and the byte
// converters of the text import, TextCodec's decoders and encoder, and the two line splitters (the
// import's lines and the line-by-line conversion of text files). Input: one option byte (bits 0-2
// pick the character set of the named decoders), then the raw file contents.

#include "modes/word_style_regex_pinyin/textlines.h"
#include "platform/textcodec.h"
#include "sources/textencoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run with the failed condition, so that a finding names the rule it broke.
#define FUZZ_CHECK(condition)                                                                                \
    ((condition) ? void()                                                                                    \
                 : (std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

namespace {

// The text with every line break (CR LF, CR or LF) written as LF and a final break dropped: what
// joining the split lines with LF must give back.
QString joinedForm(const QString& text) {
    QString form = text;
    form.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    form.replace(u'\r', u'\n');
    if (form.endsWith(u'\n')) form.chop(1);
    return form;
}

void checkLines(const QString& text) {
    const QStringList lines = SplitTextLines(text);
    FUZZ_CHECK(text.isEmpty() == lines.isEmpty());
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
    FUZZ_CHECK(lines.join(u'\n') == joinedForm(text));

    // The line-by-line conversion keeps every break: the identity gives the text back, and a
    // conversion that empties every line leaves exactly the breaks.
    FUZZ_CHECK(MapTextLines(text, [](const QString& line) { return line; }) == text);
    QString breaks = text;
    breaks.removeIf([](QChar c) { return c != u'\r' && c != u'\n'; });
    FUZZ_CHECK(MapTextLines(text, [](const QString&) { return QString(); }) == breaks);

    // Written and read back, a text keeps its characters; every break becomes CR LF.
    if (text.isValidUtf16() && !text.startsWith(QChar(0xFEFF))) {
        QString crlf = text;
        crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        crlf.replace(u'\r', u'\n');
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        FUZZ_CHECK(TextCodec::decode(TextCodec::encode(text)) == crlf);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::array<const char*, 8> charsets = {"utf-8",    "GB18030",   "BIG5",       "CP1252",
                                                        "UTF-16LE", "SHIFT_JIS", "ISO-8859-1", "no-such-set"};
    const char* charset = charsets[data[0] & 7];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const TextEncodingKind kind = TextEncodingOfBytes(bytes);
    FUZZ_CHECK(kind >= EncodingAnsi && kind <= EncodingUtf8);

    const bool valid = TextCodec::isValidUtf8(bytes);
    if (valid && !bytes.startsWith("\xEF\xBB\xBF")) FUZZ_CHECK(QString::fromUtf8(bytes).toUtf8() == bytes);
    if (const std::optional<QByteArray> out = Utf8BytesToAnsi(bytes)) {
        FUZZ_CHECK(TextCodec::isValidUtf8(*out));
    }
    if (const std::optional<QByteArray> out = Utf16BytesToAnsi(bytes))
        FUZZ_CHECK(TextCodec::isValidUtf8(*out));
    if (const std::optional<QByteArray> swapped = SwapUtf16Bytes(bytes)) {
        FUZZ_CHECK(swapped->size() == bytes.size());
        if (const std::optional<QByteArray> back = SwapUtf16Bytes(*swapped)) FUZZ_CHECK(*back == bytes);
    }

    // Contents that do not decode cleanly come back as nothing; what comes back is the plain
    // decoding unless a UTF-16 signature chose the encoding.
    const std::optional<QString> contents = TextCodec::decodeFileContents(bytes);
    if (contents && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        FUZZ_CHECK(*contents == TextCodec::decode(bytes));
    (void)TextCodec::decodeGb18030(bytes);
    if (const TextCodec::NamedDecoder named(charset); named.isValid()) (void)named.decode(bytes);
    if (const std::optional<QString> text = BytesToText(bytes, QString::fromLatin1(charset))) {
        if (valid && (data[0] & 7) == 0 && !bytes.startsWith("\xEF\xBB\xBF"))
            FUZZ_CHECK(*text == QString::fromUtf8(bytes));
    }

    const QString read = DecodeTextFileBytes(bytes);
    checkLines(read);
    if (contents) checkLines(*contents);
    const QStringList lines = SplitTextLines(read);
    (void)TextCodec::encodeLines(lines);
    return 0;
}
