#pragma once
// Text in files: the program writes UTF-8 without a byte-order mark, lines ending CR LF; it reads
// UTF-8 when the bytes are valid UTF-8 and GB18030 otherwise. A "double-byte character" is one
// that takes two bytes in GBK.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <memory>
#include <optional>

namespace TextCodec {

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);

// The characters of valid UTF-8: its bytes that are not continuation bytes.
inline qsizetype utf8CharacterCount(QByteArrayView validUtf8) {
    qsizetype count = 0;
    for (const char c : validUtf8)
        count += (uchar(c) & 0xC0) != 0x80;
    return count;
}

// The code point of the valid UTF-8 sequence that begins at i, which moves past it (never past
// the end of the bytes).
inline char32_t nextUtf8CodePoint(QByteArrayView validUtf8, qsizetype& i) {
    const uchar lead = uchar(validUtf8[i++]);
    const int extra = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < validUtf8.size(); ++k)
        c = c << 6 | (uchar(validUtf8[i++]) & 0x3F);
    return c;
}

// Decodes GB18030 through Qt's decoder of that name, as every named code page is decoded; a byte
// sequence that is not GB18030 gives U+FFFD. clean, when given, tells whether every byte decoded.
QString decodeGb18030(QByteArrayView bytes, bool* clean = nullptr);

// The name of Qt's decoder (ICU-backed) for a Windows code-page number: "windows-1251", "cp866",
// "GBK", "macintosh" ...; empty for a code page that has no decoder here (620 Mazovia, 895
// Kamenický, numbers below 1). Whether Qt really knows the name is for isDecodable to say.
QByteArray codePageEncoding(int codePage);

// True when Qt has a decoder of that name that leaves ASCII as it is (so not UTF-16, UTF-32 or
// EBCDIC): field names, numbers and markup are plain ASCII in every file that names its code page.
bool isDecodable(const QByteArray& encoding);

// Decodes text in a character set Qt's decoders know by name: one decoder, opened once, reset
// before every text, so one thread at a time. A byte sequence the character set does not hold,
// also one cut off at the end, gives U+FFFD.
class NamedDecoder final {
public:
    explicit NamedDecoder(const QByteArray& encoding);

    // False when Qt knows no decoder of that name.
    bool isValid() const { return decoder_->isValid(); }

    // The text of bytes; clean, when given, tells whether every byte decoded.
    QString decode(QByteArrayView bytes, bool* clean = nullptr) const;

private:
    QByteArray encoding_;
    // On the heap: Qt's ICU decoder keeps the address of its state, so the decoder never moves.
    mutable std::unique_ptr<QStringDecoder> decoder_;
    bool windowsPage_ = false; // ICU fills the bytes a Windows code page leaves out with C1 controls
};

// The decoder of a Windows code page; nothing for a code page that has no decoder here.
std::unique_ptr<NamedDecoder> codePageDecoder(int codePage);

// Decodes legacy tag text, a complete value (an ID3v2 value in text encoding 0): taggers write it
// in GB18030, some in UTF-8. UTF-8 when the bytes are valid UTF-8 with at least one multi-byte
// sequence, else GB18030. A last character cut off by the end of the bytes (the first half of a
// double-byte character) is dropped, never decoded as U+FFFD.
QString decodeTagText(QByteArrayView bytes);
// Decodes a fixed-width legacy tag field (an ID3v1 field): the text ends at the field's first NUL,
// what follows is junk; then as decodeTagText. A field filled to its width without a NUL may have
// had its last UTF-8 character cut by the writer: that start of a character is dropped too, when the
// bytes before it are valid UTF-8 with a multi-byte sequence.
QString decodeTagField(QByteArrayView field);

// Decodes file contents: UTF-8 (a leading byte-order mark dropped) when valid, else GB18030.
QString decode(QByteArrayView bytes);

// Decodes a whole text file held in memory, dropping only its signature: FF FE decodes the rest as
// UTF-16LE and FE FF as UTF-16BE; otherwise as decode. Nothing is trimmed. Returns nothing when
// some bytes do not decode (a last odd byte or an unpaired surrogate of UTF-16, bytes that are
// neither UTF-8 nor GB18030), so a caller that writes the text back never loses what it could not read.
std::optional<QString> decodeFileContents(QByteArrayView bytes);

// Encodes text for a file: UTF-8 without a byte-order mark; every line break (LF, CR or CR LF)
// is written as CR LF.
QByteArray encode(const QString& text);

// Encodes lines for a file, each line followed by CR LF.
QByteArray encodeLines(const QStringList& lines);

// True when the character takes two bytes in GBK.
bool isDoubleByteChar(char32_t codePoint);
inline bool isDoubleByteChar(QChar c) {
    return isDoubleByteChar(char32_t(c.unicode()));
}

} // namespace TextCodec
