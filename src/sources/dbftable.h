#pragma once
// A dBase / FoxPro / Visual FoxPro table file (.dbf) read into memory, read-only.
//
// What it reads:
// - the header: version byte, record count, header length, record length, language-driver byte 29;
//   the header's own lengths win over any layout assumption (a Visual FoxPro back-link after the
//   descriptors, or any other gap, is skipped because the records start at the header length);
// - the field descriptors up to the 0x0D terminator, never past the header length (32 bytes each;
//   48 bytes from offset 68 for version 0x04, the level-7 layout); system fields (flag 0x01, such as
//   Visual FoxPro's _NullFlags) are hidden but used for the null and varchar-length bits;
// - the records: deleted ones ('*') are skipped and not counted; a header that claims more records
//   than the file holds is cut to the whole records present, so nothing is sized by the claim alone.
//
// Field text forms (value()): C and V as stored (trailing NUL padding dropped, a varchar cut to its
// stored length); N and F as numbers written by NumberToKeyText (15 significant digits, "1E+20");
// I a whole number; B (Visual FoxPro) a double, otherwise a memo block; Y currency with at most four
// decimals, exact; L "True"/"False"; D "yyyy-MM-dd"; T "yyyy-MM-dd" plus " H:mm:ss" when the time is
// not midnight. Memo, general, picture, blob and every other type read "", as do nulls and blank or
// unreadable values. Text is decoded by the language driver (see codePageName).
//
// Every offset and length is checked: any bytes open or fail, never crash.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class DbfTable final {
public:
    DbfTable() = default;

    // Reads the file read-only. False (and an empty table) when it cannot be read or is no table.
    bool open(const QString& path);
    // The same from bytes already in memory.
    bool load(QByteArray bytes);

    int version() const { return version_; }
    int languageDriver() const { return languageDriver_; }

    // The visible fields in field order.
    QStringList fieldNames() const;
    int fieldCount() const { return int(visible_.size()); }
    // Records that are not deleted.
    qsizetype recordCount() const { return qsizetype(records_.size()); }
    // The text of visible field `field` in record `record` (both from 0, deleted records left out);
    // "" out of range.
    QString value(qsizetype record, int field) const;

    // The iconv name of the charset that language-driver byte `driver` selects; nullptr for the rule
    // "UTF-8 when valid, else GB18030" (byte 0 and every driver not listed).
    static const char* codePageName(int driver);

private:
    struct Field {
        QByteArray name;
        char type = 0;
        int offset = 0; // in the record, after the deletion flag
        int length = 0;
        int decimals = 0;
        int nullBit = -1;   // bit in _NullFlags set when the value is null
        int lengthBit = -1; // varchar/varbinary: bit set when the last byte holds the length
    };

    QString decode(QByteArrayView bytes) const;
    bool flagBit(const char* record, int bit) const;
    QString fieldText(const Field& field, const char* record) const;
    bool readDescriptors(int headerLength, int recordLength);

    QByteArray bytes_;
    int version_ = 0;
    bool level7_ = false; // version 0x04 with 48-byte descriptors
    int languageDriver_ = 0;
    int recordLength_ = 0;
    std::vector<Field> fields_;
    std::vector<int> visible_;      // indexes into fields_
    int nullFlags_ = -1;            // index into fields_ of the _NullFlags field
    std::vector<qsizetype> records_; // byte offsets of the records that are not deleted
};
