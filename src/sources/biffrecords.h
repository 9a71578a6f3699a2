#pragma once
// The record stream of a BIFF workbook (.xls, Excel 2 to Excel 97 and later): records, a record
// with its CONTINUE records read as one, and the strings they hold, decoded in the workbook's code
// page. Every read checks its length against the bytes it holds.

#include "platform/bytes.h"
#include "platform/textcodec.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace biffrecords {

// Record types. Those ending in 2, 3 or 4 are the BIFF2, BIFF3 or BIFF4 numbers of a record.
enum : quint16 {
    RecInteger2 = 0x0002,
    RecNumber2 = 0x0003,
    RecLabel2 = 0x0004,
    RecBoolErr2 = 0x0005,
    RecFormula = 0x0006, // BIFF5 and later; in BIFF2 streams the BIFF2 formula
    RecString2 = 0x0007,
    RecBof2 = 0x0009,
    RecEof = 0x000A,
    RecFormat2 = 0x001E, // BIFF2 and BIFF3
    RecDateMode = 0x0022,
    RecFilePass = 0x002F,
    RecContinue = 0x003C,
    RecCodePage = 0x0042,
    RecBoundSheet = 0x0085,
    RecMulRk = 0x00BD,
    RecRString = 0x00D6,
    RecXf = 0x00E0,
    RecSst = 0x00FC,
    RecLabelSst = 0x00FD,
    RecNumber = 0x0203,
    RecLabel = 0x0204,
    RecBoolErr = 0x0205,
    RecFormula3 = 0x0206,
    RecString = 0x0207,
    RecBof3 = 0x0209,
    RecXf3 = 0x0243,
    RecRk = 0x027E,
    RecFormula4 = 0x0406,
    RecBof4 = 0x0409,
    RecFormat = 0x041E, // BIFF4 and later
    RecXf4 = 0x0443,
    RecBof = 0x0809,
};

struct Record {
    quint16 type = 0;
    QByteArrayView data;
    qsizetype next = 0; // offset of the record after it
};

// The record at offset; false when no whole record starts there.
bool recordAt(QByteArrayView stream, qsizetype at, Record& r);

// A record's payload and the payloads of the CONTINUE records after it, read as one sequence of
// bytes, except that characters of a string that go on in the next payload begin there with a new
// option byte (its bit 0: two bytes a character).
class ContinuedReader {
public:
    ContinuedReader(QByteArrayView stream, const Record& first);
    bool byte(quint8& out) {
        if (!settle()) return false;
        out = quint8(parts_[part_][pos_++]);
        return true;
    }
    bool word(quint16& out) {
        quint8 b[2] = {};
        if (!byte(b[0]) || !byte(b[1])) return false;
        out = Bytes::readLE16(b);
        return true;
    }
    bool dword(quint32& out) {
        quint8 b[4] = {};
        for (quint8& c : b)
            if (!byte(c)) return false;
        out = Bytes::readLE32(b);
        return true;
    }
    bool skip(quint64 count);
    // count characters, one byte (Latin-1) or two (UTF-16) each as wide says.
    bool chars(quint32 count, bool wide, QString& out);

private:
    // Moves past exhausted payloads; false at the end of the last.
    bool settle() {
        while (part_ < parts_.size() && pos_ >= parts_[part_].size()) {
            ++part_;
            pos_ = 0;
        }
        return part_ < parts_.size();
    }
    std::vector<QByteArrayView> parts_;
    size_t part_ = 0;
    qsizetype pos_ = 0;
};

// A string with a character count of countBytes bytes, an option byte (BIFF8; bit 0: UTF-16,
// bit 2: phonetic data follows, bit 3: formatting runs follow) and the characters; before BIFF8 the
// count and the bytes in the workbook's code page: the one its CODEPAGE record names, else the
// program's default (UTF-8 when valid, else GB18030).
struct Strings {
    bool biff8 = true;
    int codePage = 0;                               // 0: no CODEPAGE record
    std::unique_ptr<TextCodec::NamedDecoder> named; // the code page's decoder, when it has one

    // The CODEPAGE record's number; BIFF2 to BIFF4 write 0x8000 for Apple Roman and 0x8001 for "ANSI".
    void setCodePage(quint16 number);

    QString decode8Bit(QByteArrayView bytes) const;

    bool read(ContinuedReader& r, int countBytes, QString& out, bool extended = false) const;
    // A string wholly inside one record's payload at offset at.
    bool readIn(QByteArrayView stream, const Record& rec, qsizetype at, int countBytes, QString& out) const;
};

} // namespace biffrecords
