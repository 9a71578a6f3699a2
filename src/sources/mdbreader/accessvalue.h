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
// reader does not know, or a calculated column whose stored result it cannot read).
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

// Text of Jet 4 and later: UTF-16LE, or the compressed form (FF FE, then runs of characters of one
// byte and of two bytes, switched by a 0 byte).
std::optional<QString> unicodeText(QByteArrayView stored);

// The text of one database: UTF-16 as unicodeText (Jet 4 and later), or the code page a Jet 3
// header names (none named: GBK), read with one decoder opened once.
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

// The stored result of a calculated column (Access 2010 and later): the value is wrapped in a
// 16-byte head, the result's length in 4 bytes and the result.
std::optional<QByteArrayView> calculatedResult(QByteArrayView stored);

// The 12-byte head of a memo or OLE value in a row: where its bytes lie.
struct LongValue {
    enum Where { InRow, OneRow, RowChain };
    Where where = InRow;
    quint32 length = 0;  // bytes of the value
    quint32 pageRow = 0; // OneRow and RowChain: the page (upper 24 bits) and row of the first part
};
std::optional<LongValue> longValueHead(QByteArrayView stored);

} // namespace AccessValue
