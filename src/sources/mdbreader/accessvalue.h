#pragma once
// The values of Access columns from the bytes the file stores, as the Access reader gives them:
// libmdb finds each row and where a column's bytes lie, and these turn the bytes into text.
// libmdb's own text forms are not used for them: it writes dates before 1900 as "1900-01-00",
// characters outside the BMP as "??", Jet 3 text in one code page whatever the file says, and the
// wrapped results of calculated columns as if they were plain values.
//
// Every decoder returns nothing when the bytes do not hold a value of their kind (a cut value, a
// date outside 0100-01-01 to 9999-12-31, an unpaired surrogate, a byte that is no character of the
// code page): such a value is refused, never passed on as a name.

#include "platform/textcodec.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace AccessValue {

// Column types as a table definition stores them.
enum Type : int {
    Bool = 0x01,
    Byte = 0x02,
    Int = 0x03,
    Long = 0x04,
    Money = 0x05,
    Float = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0a,
    Ole = 0x0b,
    Memo = 0x0c,
    Guid = 0x0f,
    Numeric = 0x10,
    Complex = 0x12,          // attachments and multi-valued fields: a key into a hidden table
    BigInt = 0x13,           // Access 2016 "Large Number"
    ExtendedDateTime = 0x14, // Access 2019
};

// What the reader offers of a column: its values, an empty text for every row (binary, OLE and
// attachment data, which names are not made of), or nothing (left out of the field list: a type the
// reader does not know, or a calculated column whose result is of a type it does not read). `type`
// is a calculated column's result type (resultTypes), not the type its definition stores.
enum class Offer { Values, Empty, Nothing };
Offer offerOf(int type, bool calculated);

// The text of a fixed-size column of `type` (not Bool, whose value lies in the row's null mask);
// `scale` is a Numeric column's count of decimals. Numbers with at most 15 significant digits
// (Float with 7), "1E+20"; Money and Numeric exact without trailing zeros; GUIDs in braces.
std::optional<QString> fixedText(int type, QByteArrayView stored, int scale = 0);

// Days since 1899-12-30, the fraction the time of day (negative values count back the days, the
// fraction still forward): "yyyy-MM-dd", plus " H:mm:ss" (to the nearest second) when not midnight.
std::optional<QString> dateText(double days);

// An Access 2019 extended date/time: 42 ASCII bytes, the days since 0001-01-01 (19 digits), ":",
// the time of day in units of 100 ns (19 digits), ":", the digits of precision. The form of dateText,
// with the fraction of a second after a "." when it is not 0.
std::optional<QString> extendedDateText(QByteArrayView stored);

// The text of one database: for Jet 4 and later (the decoder made without a code page) UTF-16LE,
// or the compressed form (FF FE, then runs of characters of one byte and of two bytes, switched by
// a 0 byte); for Jet 3 the code page its header names (none named: GBK), read with one decoder opened once.
class TextDecoder {
public:
    TextDecoder() = default;
    explicit TextDecoder(int jet3CodePage);
    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // A value: nothing when some bytes are no character.
    std::optional<QString> operator()(QByteArrayView stored) const;
    // A table or column name, which is shown and never made into a file name: bytes that are no
    // character show as U+FFFD.
    QString name(QByteArrayView stored) const;

private:
    std::optional<QString> decode(QByteArrayView stored, bool lenient) const;

    bool jet3_ = false;
    std::unique_ptr<TextCodec::NamedDecoder> codePage_; // Jet 3: nothing when the code page has no decoder
};

// The stored value of a calculated column (Access 2010 and later) wraps its result: 16 bytes (zeros in
// the files seen), the result's length in 4 bytes, the result, then 3 bytes. The column is a variable
// one whatever its result; a Long Text result lies in a long value (as a memo's bytes do) that holds
// the whole wrapper, under a definition that says Text.
std::optional<QByteArrayView> calculatedResult(QByteArrayView stored);

// The text of a calculated column's result (unwrapped) of a result type that is not text: read as a
// column of that type is read, in the form the result takes. A fixed-size type holds exactly its
// size; Yes/No one byte (0 "False", any other "True"); Decimal 16 bytes: 2 bytes the value's own type
// tag (0, or 14 where Access computed the value), the scale, the sign (0, or 0x80 negative), then the
// 96-bit magnitude as its high 4 bytes and its low 8, each little-endian. Nothing for any other length,
// sign, a scale over 28 or another type.
std::optional<QString> calculatedText(int resultType, QByteArrayView result);

// The result types a table's property block (the catalog's LvProp value) names for its calculated
// columns: the "ResultType" property (a Byte, Integer or Long) of each column's block, keyed by the
// column's name case-folded; -1 for a column whose property cannot be read. A calculated column's
// definition stores its result in a form of its own (a Currency result under a Double column, say),
// so this, not the definition's type, tells what the result is.
// The block: "MR2\0" (Jet 4 and later), then chunks of a 4-byte length (the chunk's own 6 bytes
// included) and a 2-byte type: 0x80 the property names (each a 2-byte length and UTF-16 text), 0x00
// the table's properties and 0x01 a column's: a 4-byte length of the block's name part (itself
// included), the name (as a property name; none in 6 bytes), then values, each a 2-byte length (itself
// included), a DDL byte, the value's type, the index of its name (2 bytes), the value's size (2 bytes)
// and the value. A Jet 3 block ("KKD\0") names no results: it gives no entry. Nothing when the block
// is none of these or a length points past its chunk.
std::optional<QHash<QString, int>> resultTypes(QByteArrayView block);

// The 12-byte head of a memo or OLE value in a row: where its bytes lie.
struct LongValue {
    enum Where { InRow, OneRow, RowChain };
    Where where = InRow;
    quint32 length = 0;  // bytes of the value
    quint32 pageRow = 0; // OneRow and RowChain: the page (upper 24 bits) and row of the first part
};
std::optional<LongValue> longValueHead(QByteArrayView stored);

} // namespace AccessValue
