/*
 * Converts the stored bytes of Access column values into text, and reads the small binary
 * structures around them. Plain columns go through fixedText or a TextDecoder; a calculated column
 * is first unwrapped by calculatedResult, and calculatedText then reads its non-text results,
 * using the type that resultTypes finds in the property block. longValueHead splits the head of a
 * long value into its length and place. Lengths are checked before bytes are read, and
 * std::nullopt reports input that does not fit the expected form.
 */
#include "sources/mdbreader/accessvalue.h"

#include "platform/bytes.h"
#include "platform/codepoints.h"
#include "platform/numbertext.h"
#include "platform/textcodec.h"
#include "sources/datetext.h"

#include <QDate>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace AccessValue {

namespace {

const unsigned char* bytesOf(QByteArrayView stored) {
    return reinterpret_cast<const unsigned char*>(stored.data());
}

// Decimal: a sign byte (0x80 negative), then a 128-bit magnitude as four little-endian 32-bit words,
// the most significant first.
std::optional<QString> numericText(QByteArrayView stored, int scale) {
    if (scale < 0 || scale > 28) return std::nullopt;
    // Needs 17 bytes, one sign byte and 16 of magnitude; fixedText has checked this before
    // calling.
    const unsigned char* p = bytesOf(stored);
    unsigned __int128 magnitude = 0;
    // Each round moves the earlier words up by 32 bits, so the first word ends in the top quarter.
    // Words 0, 0, 1, 5 give 4294967301.
    for (int word = 0; word < 4; ++word)
        magnitude = (magnitude << 32) | Bytes::readLE32(p + 1 + 4 * word);
    return ScaledIntegerText((p[0] & 0x80) != 0, magnitude, scale);
}

// The first three groups are little-endian numbers, while the last eight bytes are printed in
// stored order: leading bytes 78 56 34 12 print as 12345678. The caller guarantees 16 bytes.
QString guidText(const unsigned char* p) {
    return QString::asprintf("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", Bytes::readLE32(p),
                             unsigned(Bytes::readLE16(p + 4)), unsigned(Bytes::readLE16(p + 6)), p[8], p[9],
                             p[10], p[11], p[12], p[13], p[14], p[15]);
}

QString floatText(float value) {
    // Widening a float exposes digits it never held: 0.1f becomes 0.10000000149011612 as a double.
    // Rounding to seven significant digits and parsing back gives the double nearest to 0.1, which
    // then prints short.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.7g", double(value));
    return NumberToKeyText(std::strtod(rounded, nullptr));
}

int fixedSize(int type) {
    switch (type) {
    case Byte:
        return 1;
    case Int:
        return 2;
    case Long:
    case Float:
        return 4;
    case Money:
    case Double:
    case DateTime:
    case BigInt:
        return 8;
    case Guid:
        return 16;
    case Numeric:
        return 17;
    case ExtendedDateTime:
        return 41; // the last of its 42 bytes is padding
    default:
        // Bool, Text and the other types without a fixed width here get -1, which both callers
        // turn into a refusal.
        return -1;
    }
}

// Leading zeros are accepted. The longest field read is 19 digits, and 9999999999999999999 still
// fits in 64 unsigned bits, so no overflow check is needed. On failure value may hold a partial
// number.
bool readDigits(const unsigned char* p, int count, quint64* value) {
    *value = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        *value = *value * 10 + (p[i] - '0');
    }
    return true;
}

// UTF-16 or its compressed form; lenient: a half character or an unpaired surrogate becomes U+FFFD
// instead of refusing the text.
std::optional<QString> decodeUnicode(QByteArrayView stored, bool lenient) {
    const unsigned char* p = bytesOf(stored);
    const qsizetype n = stored.size();
    QString text;
    text.reserve(n);
    // The bytes FF FE announce the compressed form, where one byte is one character until a zero
    // byte switches to two-byte units, and the next zero switches back. FF FE 41 00 2D 4E 00 42
    // reads as A, U+4E2D, B.
    if (n >= 2 && p[0] == 0xff && p[1] == 0xfe) {
        bool compressed = true;
        for (qsizetype i = 2; i < n;) {
            // Tested before the mode, because a zero ends either kind of run and is never itself a
            // character.
            if (p[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                text += QChar(char16_t(p[i++]));
            } else if (i + 1 < n) {
                text += QChar(Bytes::readLE16(p + i));
                i += 2;
            } else { // half a character
                if (!lenient) return std::nullopt;
                text += QChar(QChar::ReplacementCharacter);
                ++i;
            }
        }
    } else {
        for (qsizetype i = 0; i + 1 < n; i += 2)
            text += QChar(Bytes::readLE16(p + i));
        if (n % 2 != 0) {
            if (!lenient) return std::nullopt;
            text += QChar(QChar::ReplacementCharacter);
        }
    }
    for (qsizetype i = 0; i < text.size();) {
        // nextCodePoint moves i on, so the start is kept for the replacement. One unit replaces
        // one unit, which leaves the text's length and i valid.
        const qsizetype at = i;
        if (!QChar::isSurrogate(nextCodePoint(text, i))) continue;
        if (!lenient) return std::nullopt;
        text[at] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace

Offer offerOf(int type, bool calculated) {
    switch (type) {
    case Bool:
    case Byte:
    case Int:
    case Long:
    case Money:
    case Float:
    case Double:
    case DateTime:
    case Text:
    case Memo:
    case Guid:
    case Numeric:
    case BigInt:
        return Offer::Values;
    case ExtendedDateTime:
        // No calculated result of this type has been seen: its form is not known.
        return calculated ? Offer::Nothing : Offer::Values;
    case Binary:
    case Ole:
    case Complex:
        // A stored column of these types is offered as Empty; a calculated one is treated like an
        // unlisted type.
        return calculated ? Offer::Nothing : Offer::Empty;
    default:
        return Offer::Nothing;
    }
}

std::optional<QString> fixedText(int type, QByteArrayView stored, int scale) {
    const int size = fixedSize(type);
    // This one check covers every read below. Extra bytes are tolerated and ignored, unlike in
    // calculatedText, which wants the exact size.
    if (size < 0 || stored.size() < size) return std::nullopt;
    const unsigned char* p = bytesOf(stored);
    switch (type) {
    case Byte:
        return QString::number(p[0]);
    case Int:
        // The readers return unsigned numbers; the cast restores the sign, so FF FF becomes -1 and
        // not 65535.
        return QString::number(qint16(Bytes::readLE16(p)));
    case Long:
        return QString::number(qint32(Bytes::readLE32(p)));
    case BigInt:
        return QString::number(qint64(Bytes::readLE64(p)));
    case Money:
        // Money is a signed 64-bit count of ten-thousandths: 12345 stands for 1.2345.
        return ScaledIntegerText(qint64(Bytes::readLE64(p)), 4);
    case Float: {
        const float value = Bytes::readLEFloat(p);
        if (!std::isfinite(value)) return std::nullopt;
        return floatText(value);
    }
    case Double: {
        const double value = Bytes::readLEDouble(p);
        if (!std::isfinite(value)) return std::nullopt;
        return NumberToKeyText(value);
    }
    case DateTime:
        return dateText(Bytes::readLEDouble(p));
    case Guid:
        return guidText(p);
    case Numeric:
        return numericText(stored, scale);
    case ExtendedDateTime:
        return extendedDateText(stored);
    default:
        return std::nullopt;
    }
}

// The whole part counts days from 1899-12-30 and the fraction is the time of day, taken without
// its sign: -1.25 is 1899-12-29 at 6:00. The range test is written negated so that NaN, for which
// both comparisons are false, is refused too.
std::optional<QString> dateText(double days) {
    // 0100-01-01 is day -657434 and 9999-12-31 day 2958465; a negative value with a fraction still
    // names the day of its whole part.
    if (!(days > -657435.0 && days < 2958466.0)) return std::nullopt;
    const double whole = std::trunc(days);
    // Rounding to whole seconds can reach a full day: a fraction of 0.999999 is 86399.9136 seconds
    // and becomes 86400, which the block below carries into the date.
    qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    if (seconds >= 86400) { // rounded up to the next midnight
        seconds -= 86400;
        date = date.addDays(1);
    }
    // Checked again because that carry can push the last second of 9999-12-31 into year 10000,
    // after the range test has passed.
    if (date.year() < 100 || date.year() > 9999) return std::nullopt;
    return DateTimeText(date, seconds);
}

std::optional<QString> extendedDateText(QByteArrayView stored) {
    constexpr quint64 LastDay = 3652058; // 9999-12-31
    constexpr quint64 TicksPerSecond = 10000000;
    if (stored.size() < 41) return std::nullopt;
    const unsigned char* p = bytesOf(stored);
    quint64 days = 0, ticks = 0, precision = 0;
    // The layout is 19 digits of days, a colon, 19 digits of ticks, a colon and one digit, 41
    // characters in all. The last digit is only checked to be a digit; its value is not used.
    if (!readDigits(p, 19, &days) || p[19] != ':' || !readDigits(p + 20, 19, &ticks) || p[39] != ':' ||
        !readDigits(p + 40, 1, &precision))
        return std::nullopt;
    // Day 0 is 0001-01-01. These limits also keep the signed casts and the date addition below in
    // range.
    if (days > LastDay || ticks >= 86400 * TicksPerSecond) return std::nullopt;
    QString text = DateTimeText(QDate(1, 1, 1).addDays(qint64(days)), qint64(ticks / TicksPerSecond));
    if (const quint64 fraction = ticks % TicksPerSecond; fraction != 0) {
        if (ticks < TicksPerSecond) text += QStringLiteral(" 0:00:00"); // the time was left out at "midnight"
        // Padding to seven digits keeps the place value: 500 ticks give "0000500" and, once the
        // zeros are cut, ".00005". The cutting stops in time because fraction is not 0.
        QString digits = QString::asprintf("%07llu", static_cast<unsigned long long>(fraction));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

// Jet 3 writes 0 when the database names no code page; the databases this program meets then hold GBK.
TextDecoder::TextDecoder(int jet3CodePage)
    : jet3_(true), codePage_(TextCodec::codePageDecoder(jet3CodePage == 0 ? 936 : jet3CodePage)) {}

TextDecoder::~TextDecoder() = default;

std::optional<QString> TextDecoder::operator()(QByteArrayView stored) const {
    return decode(stored, false);
}

// Lenient decoding yields a text on every path, with U+FFFD where a character cannot be read, so a
// damaged name can still be shown.
QString TextDecoder::name(QByteArrayView stored) const {
    return decode(stored, true).value_or(QString());
}

std::optional<QString> TextDecoder::decode(QByteArrayView stored, bool lenient) const {
    if (!jet3_) return decodeUnicode(stored, lenient);
    bool ascii = true;
    for (char c : stored)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII skips the code page decoder, so such text is readable even when the database's
    // code page has none.
    if (ascii) return QString::fromLatin1(stored.data(), stored.size());
    // Without a decoder, a byte from 0x80 up has no known meaning: strict decoding refuses the
    // text, lenient decoding marks each such byte and keeps the ASCII around it.
    if (!codePage_) {
        if (!lenient) return std::nullopt;
        QString text;
        for (char c : stored)
            text += static_cast<unsigned char>(c) < 0x80 ? QChar(char16_t(c))
                                                         : QChar(QChar::ReplacementCharacter);
        return text;
    }
    bool clean = true;
    QString text = codePage_->decode(stored, &clean);
    if (!clean && !lenient) return std::nullopt;
    return text;
}

// A calculated value carries a 20-byte head whose last four bytes give the result's length. With
// 24 bytes stored, length 4 returns the last four and length 5 is refused. The returned view
// points into stored, which must outlive it.
std::optional<QByteArrayView> calculatedResult(QByteArrayView stored) {
    constexpr qsizetype LengthAt = 16, ResultAt = 20;
    if (stored.size() < ResultAt) return std::nullopt;
    const quint32 length = Bytes::readLE32(bytesOf(stored) + LengthAt);
    if (length > quint64(stored.size() - ResultAt)) return std::nullopt;
    return stored.sliced(ResultAt, qsizetype(length));
}

std::optional<QString> calculatedText(int resultType, QByteArrayView result) {
    const unsigned char* p = bytesOf(result);
    switch (resultType) {
    case Bool:
        if (result.size() != 1) return std::nullopt;
        return QString::fromLatin1(p[0] != 0 ? "True" : "False");
    case Numeric: {
        // A calculated decimal is laid out differently from a stored Numeric: 16 bytes that hold
        // their own scale, with a 96-bit magnitude split into a high 32-bit and a low 64-bit part.
        // It therefore cannot go through fixedText.
        constexpr qsizetype Size = 16, ScaleAt = 2, SignAt = 3, HighAt = 4, LowAt = 8;
        if (result.size() != Size) return std::nullopt;
        const int scale = p[ScaleAt];
        if (scale > 28 || (p[SignAt] != 0 && p[SignAt] != 0x80)) return std::nullopt;
        using Magnitude = unsigned __int128;
        const Magnitude magnitude = Magnitude(Bytes::readLE32(p + HighAt)) << 64 | Bytes::readLE64(p + LowAt);
        return ScaledIntegerText(p[SignAt] == 0x80, magnitude, scale);
    }
    case ExtendedDateTime: // no such result has been seen
        return std::nullopt;
    default: // the fixed-size types; fixedSize is -1 for the others
        if (result.size() != fixedSize(resultType)) return std::nullopt;
        return fixedText(resultType, result);
    }
}

// Returns each column's ResultType keyed by case-folded name, so lookups must fold the name as
// well; -1 marks a value that could not be interpreted. The block is a signature followed by
// chunks, each with a 4-byte size that counts its own head, a 2-byte type and its content. One
// malformed chunk head, or a bad entry in a chunk that is read, discards the whole result.
std::optional<QHash<QString, int>> resultTypes(QByteArrayView block) {
    constexpr qsizetype ChunkHead = 6, ValueHead = 8;
    constexpr int NamesChunk = 0x80, TableChunk = 0x00, ColumnChunk = 0x01;
    const unsigned char* p = bytesOf(block);
    const auto u16 = [p](qsizetype at) { return qsizetype(Bytes::readLE16(p + at)); };
    // A name: its 2-byte length, then UTF-16; `end` bounds it.
    const auto nameAt = [&](qsizetype* at, qsizetype end) -> std::optional<QString> {
        // Moves *at past the name only on success. The length counts bytes, so an odd one cannot
        // be UTF-16 and is refused.
        if (end - *at < 2) return std::nullopt;
        const qsizetype length = u16(*at);
        if (length % 2 != 0 || length > end - *at - 2) return std::nullopt;
        QString name(length / 2, Qt::Uninitialized);
        for (qsizetype c = 0; c < name.size(); ++c)
            name[c] = QChar(Bytes::readLE16(p + *at + 2 + 2 * c));
        *at += 2 + length;
        return name;
    };
    QHash<QString, int> types;
    // This signature is accepted without reading further and gives an empty table, whereas an
    // unknown one gives std::nullopt.
    if (block.size() >= 4 && block.first(4) == QByteArrayView("KKD\0", 4)) return types;
    if (block.size() < 4 || block.first(4) != QByteArrayView("MR2\0", 4)) return std::nullopt;
    QList<QString> names;
    for (qsizetype at = 4; at < block.size();) {
        if (block.size() - at < ChunkHead) return std::nullopt;
        const quint32 chunkSize = Bytes::readLE32(p + at);
        // The lower bound guarantees that the outer loop advances; the upper one keeps end inside
        // the block.
        if (chunkSize < ChunkHead || chunkSize > quint64(block.size() - at)) return std::nullopt;
        const int chunkType = int(u16(at + 4));
        const qsizetype end = at + qsizetype(chunkSize);
        qsizetype i = at + ChunkHead;
        // Set before the content is read, so every continue below lands on the next chunk.
        at = end;
        if (chunkType == NamesChunk) {
            while (i < end) {
                const std::optional<QString> name = nameAt(&i, end);
                if (!name) return std::nullopt;
                // Values refer to names by their position in this list, so a names chunk has to
                // come before the chunks that use it.
                names << *name;
            }
            continue;
        }
        if (chunkType != TableChunk && chunkType != ColumnChunk) continue; // a chunk of no concern here
        if (i == end) continue;
        if (end - i < 4) return std::nullopt;
        const quint32 namePart = Bytes::readLE32(p + i);
        if (namePart < 4 || namePart > quint64(end - i)) return std::nullopt;
        QString owner;
        // namePart counts its own four bytes, and a name needs two more for its length. At 6 or
        // less there is no text to read and owner stays empty.
        if (namePart > 6) {
            qsizetype n = i + 4;
            const std::optional<QString> name = nameAt(&n, i + qsizetype(namePart));
            if (!name) return std::nullopt;
            owner = *name;
        }
        for (i += qsizetype(namePart); i < end;) {
            if (end - i < ValueHead) return std::nullopt;
            const qsizetype valueSize = u16(i);
            const int valueType = p[i + 3];
            const qsizetype nameIndex = u16(i + 4), dataSize = u16(i + 6);
            // A value must hold its 8-byte head, which also makes the loop advance, must end
            // within the chunk, and must have room for its data after the head.
            if (valueSize < ValueHead || valueSize > end - i || dataSize > valueSize - ValueHead ||
                nameIndex >= names.size())
                return std::nullopt;
            if (chunkType == ColumnChunk &&
                names[nameIndex].compare(u"ResultType", Qt::CaseInsensitive) == 0) {
                const unsigned char* data = p + i + ValueHead;
                int type = -1;
                // The integer is taken only when its declared type and size agree; data 0A 00
                // declared as Int gives 10. Otherwise type stays -1.
                if (valueType == Byte && dataSize == 1)
                    type = data[0];
                else if (valueType == Int && dataSize == 2)
                    type = qint16(Bytes::readLE16(data));
                else if (valueType == Long && dataSize == 4)
                    type = qint32(Bytes::readLE32(data));
                // A repeated column replaces the earlier entry.
                types.insert(owner.toCaseFolded(), type < 0 ? -1 : type);
            }
            i += valueSize;
        }
    }
    return types;
}

std::optional<LongValue> longValueHead(QByteArrayView stored) {
    constexpr qsizetype HeadSize = 12;
    if (stored.size() < HeadSize) return std::nullopt;
    // The top two bits say where the value lies and the low 30 hold its length: bytes 05 00 00 80
    // read as 0x80000005, an InRow value of 5 bytes.
    const quint32 lengthAndKind = Bytes::readLE32(bytesOf(stored));
    LongValue value;
    value.length = lengthAndKind & 0x3fffffff;
    value.pageRow = Bytes::readLE32(bytesOf(stored) + 4);
    switch (lengthAndKind >> 30) {
    case 2:
        value.where = LongValue::InRow;
        // Only an InRow value has its data right behind the head, so only its length can be
        // checked against stored; the example above needs 17 bytes.
        if (value.length > quint64(stored.size() - HeadSize)) return std::nullopt;
        break;
    case 1:
        value.where = LongValue::OneRow;
        break;
    case 0:
        value.where = LongValue::RowChain;
        break;
    default:
        return std::nullopt;
    }
    return value;
}

} // namespace AccessValue
