#pragma once
// A dBase / FoxPro / Visual FoxPro table file (.dbf) read into memory, read-only, with the memo file
// and the .cpg file that lie beside it.
//
// What it reads:
// - the header: version byte, record count, header length, record length, code-page mark (byte 29);
//   the header's own lengths win over any layout assumption (a Visual FoxPro back-link after the
//   descriptors, dBase 7 field properties, or any other gap, is skipped because the records start at
//   the header length);
// - the field descriptors up to the 0x0D terminator, never past the header length: 32 bytes each, or
//   for dBase 7 tables (version 0x04, and 0x8C with a memo) 48 bytes from offset 68, when that reading
//   fits the record exactly. A header without its terminator (some writers leave 0x00 there) ends
//   where the header length leaves no room for another descriptor, or at a descriptor without a name.
//   System fields (flag 0x01, such as Visual FoxPro's _NullFlags) are hidden but used for the null and
//   varchar-length bits;
// - the records: deleted ones ('*') are skipped and not counted; a header that claims more records
//   than the file holds is cut to the whole records present, so nothing is sized by the claim alone.
//
// Field text forms (value()): C and V as stored (trailing NUL padding dropped, a varchar cut to its
// stored length); M the memo's text from the memo file (see dbfmemo.h; the field holds the block
// number as 4 binary bytes in Visual FoxPro, else as ASCII digits); N and F as numbers written by
// NumberToKeyText (15 significant digits, "1E+20"); I a whole number (little-endian; in dBase 7
// big-endian with the sign bit flipped), + (dBase 7 autoincrement) as dBase 7's I; B (Visual FoxPro:
// little-endian) and O doubles. O is big-endian and changed so that the bytes sort as the numbers do:
// in dBase 7 the sign bit flipped for a positive number and every bit for a negative one (zero bytes
// are blank); in every other table (Visual FoxPro) only the sign bit, of a negative number too. A
// double that is no number (NaN, infinity) reads "". Y currency with at most four decimals, exact; L
// "True"/"False"; D "yyyy-MM-dd"; T (a Julian day and milliseconds) and @ (dBase 7: a big-endian
// double, no bit changed, of milliseconds since the start of 0000-12-31, so that 0001-01-01 00:00 is
// 86,400,000) "yyyy-MM-dd" plus " H:mm:ss" when the time, rounded to the second, is not midnight.
// Nulls and blank or unreadable values read "". Fields that hold no text, number,
// date or logical value (general, picture, blob, varbinary, dBase's binary memo B, and any type not
// named here) are left out of the field list. Text (values, memos and field names) is decoded in the
// character set that the code-page mark or the .cpg file names (see dbfcodepage.h).
//
// The memo file is the table's name with ".fpt" or ".dbt" (either case): Visual FoxPro and FoxPro 2
// tables look for .fpt first, the others for .dbt. It is read only when the table has a memo field.
// A memo that cannot be read reads "", and memoState() tells it once for the whole table.
//
// The table file and the memo file are each held in memory whole, and take what they hold: neither
// is read when it is larger than MaxFileBytes (the table is refused, the memo file's memos read "").
// No place is stored for each record: a record's place comes from the header's lengths, and where
// records are deleted, from a count of the live records before each run of RunLength records.
//
// Every offset and length is checked: any bytes open or fail, never crash.

#include "sources/dbfcodepage.h"
#include "sources/dbfmemo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DbfTable final {
public:
    // Whether the memo fields could be read.
    enum class MemoState {
        None,     // the table has no memo field
        Read,     // every memo was read
        Missing,  // no memo file lies beside the table: every memo reads ""
        Damaged,  // the memo file's header or some memos cannot be read: those memos read ""
        TooLarge, // the memo file is larger than MaxFileBytes: every memo reads ""
    };

    // Why a table file was not opened.
    enum class OpenError {
        None,
        Unreadable, // missing, not a regular file, or a read failed
        TooLarge,   // larger than MaxFileBytes
        NotATable,  // its bytes are no table
        NoRecord,   // a table without a record that is not deleted (only checkSource() tells it)
    };

    // The largest table file, and the largest memo file, that is read (each is held in memory whole).
    static constexpr qint64 MaxFileBytes = qint64(512) << 20;

    // The files beside a table.
    struct Companions {
        std::optional<QByteArray> memo;     // the memo file's bytes, when there is one
        bool memoTooLarge = false;          // there is one, larger than MaxFileBytes, not read
        bool foxProMemo = false;            // the memo file is an .fpt (else a .dbt)
        std::optional<QByteArray> codePage; // the .cpg file's contents, when there is one
    };

    DbfTable() = default;

    // Reads the file and its companions read-only. False (and an empty table) when the table cannot
    // be read or is no table; openError() tells why.
    bool open(const QString& path);
    OpenError openError() const { return openError_; }
    // Whether the file can be a name source: None for a table that holds a record that is not
    // deleted, else the reason it cannot. Reads the table file alone, read-only.
    static OpenError checkSource(const QString& path);
    // The same from bytes already in memory.
    bool load(QByteArray bytes, const Companions& companions);
    bool load(QByteArray bytes);

    int version() const { return version_; }
    int languageDriver() const { return languageDriver_; }

    // The visible fields in field order.
    QStringList fieldNames() const;
    int fieldCount() const { return int(visible_.size()); }
    // Records that are not deleted.
    qsizetype recordCount() const { return live_; }
    // The text of visible field `field` in record `record` (both from 0, deleted records left out);
    // "" out of range.
    QString value(qsizetype record, int field) const;

    MemoState memoState() const { return memoState_; }
    // The memo file's name without its folder: the one read, or the one looked for first when there
    // was none. Empty when the table has no memo field or was loaded from memory.
    QString memoFileName() const { return memoFileName_; }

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

    // Records are counted in runs of this many, so that the k-th live record is found by a search
    // of the counts and a look at the deletion flags of one run.
    static constexpr qsizetype RunLength = 64;

    bool parse(QByteArray bytes);
    // Whether the record at place (from 0, deleted records counted) is deleted.
    bool isDeleted(qsizetype place) const;
    // The place of live record `record` (from 0, deleted records left out), which must exist.
    qsizetype placeOf(qsizetype record) const;
    const char* recordAt(qsizetype place) const;
    // The whole table file, within MaxFileBytes; nothing when it cannot be read (the reason in error).
    static std::optional<QByteArray> readTableFile(const QString& path, OpenError& error);
    void attach(const Companions& companions);
    bool hasMemoField() const;
    // The 32-byte descriptors, or the 48-byte ones of dBase 7, which must fill the record exactly.
    bool readDescriptors(int headerLength, int recordLength, bool level7);
    QString decode(QByteArrayView bytes) const;
    bool flagBit(const char* record, int bit) const;
    QString fieldText(const Field& field, const char* record) const;
    // The stored memo's bytes; nothing when it cannot be read, empty when the field holds none.
    std::optional<QByteArrayView> memoBytes(const Field& field, const char* record) const;

    QByteArray bytes_;
    int version_ = 0;
    bool level7_ = false; // dBase 7: 48-byte descriptors
    int languageDriver_ = 0;
    int recordLength_ = 0;
    std::vector<Field> fields_;
    std::vector<int> visible_; // indexes into fields_
    int nullFlags_ = -1;       // index into fields_ of the _NullFlags field
    int headerLength_ = 0;
    qsizetype present_ = 0;           // whole records in the file, at most the claimed count
    qsizetype live_ = 0;              // of them, those that are not deleted
    std::vector<quint32> liveBefore_; // per run, the live records before it; empty when none is deleted
    DbfTextDecoder text_;
    DbfMemoFile memo_;
    MemoState memoState_ = MemoState::None;
    OpenError openError_ = OpenError::None;
    QString memoFileName_;
};
