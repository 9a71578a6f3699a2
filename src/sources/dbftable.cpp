#include "sources/dbftable.h"

#include "platform/numbertext.h"
#include "platform/textcodec.h"

#include <QDate>
#include <QFile>

#include <charconv>
#include <cstring>

namespace {

constexpr int FileHeaderSize = 32;
constexpr int Level7HeaderSize = 68;
constexpr int Level7DescriptorSize = 48;
constexpr char DescriptorEnd = 0x0D;
constexpr int MillisecondsPerDay = 86400000;

quint16 le16(const char* p) {
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

quint32 le32(const char* p) {
    return quint32(le16(p)) | quint32(le16(p + 2)) << 16;
}

quint64 le64(const char* p) {
    return quint64(le32(p)) | quint64(le32(p + 4)) << 32;
}

bool isVisualFoxPro(int version) {
    return version == 0x30 || version == 0x31 || version == 0x32;
}

QByteArrayView trimmed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\0'))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.chop(1);
    return bytes;
}

// An N or F field: an optional sign, digits with at most one point, an optional exponent.
QString numberText(QByteArrayView bytes) {
    bytes = trimmed(bytes);
    if (bytes.startsWith('+')) bytes = bytes.sliced(1);
    if (bytes.isEmpty()) return {};
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size()) return {};
    return NumberToKeyText(value);
}

QString dateText(const QDate& date) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return {};
    return date.toString(u"yyyy-MM-dd");
}

// D: "yyyyMMdd" in ASCII digits.
QString storedDateText(QByteArrayView bytes) {
    if (bytes.size() != 8) return {};
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    qsizetype at = 0;
    for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < widths[p]; ++k, ++at) {
            const char c = bytes[at];
            if (c < '0' || c > '9') return {};
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    return dateText(QDate(parts[0], parts[1], parts[2]));
}

// T: a Julian day number and the milliseconds since midnight, rounded to whole seconds.
QString dateTimeText(const char* p) {
    const qint32 day = qint32(le32(p));
    const qint32 milliseconds = qint32(le32(p + 4));
    if (day <= 0 || milliseconds < 0 || milliseconds >= MillisecondsPerDay) return {};
    QDate date = QDate::fromJulianDay(day);
    int seconds = (milliseconds + 500) / 1000;
    if (seconds >= 86400) {
        seconds -= 86400;
        date = date.addDays(1);
    }
    QString text = dateText(date);
    if (text.isEmpty() || seconds == 0) return text;
    return text + QString::asprintf(" %d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Y: a 64-bit count of ten-thousandths, written exactly, trailing zeros of the fraction dropped.
QString currencyText(const char* p) {
    const qint64 stored = qint64(le64(p));
    const quint64 magnitude = stored < 0 ? quint64(0) - quint64(stored) : quint64(stored);
    QString text = (stored < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000);
    QString fraction = QString::number(magnitude % 10000).rightJustified(4, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty()) text += u'.' + fraction;
    return text;
}

QString logicalText(char c) {
    switch (c) {
    case 'T': case 't': case 'Y': case 'y':
        return QStringLiteral("True");
    case 'F': case 'f': case 'N': case 'n':
        return QStringLiteral("False");
    default:
        return {};
    }
}

} // namespace

bool DbfTable::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *this = DbfTable();
        return false;
    }
    return load(file.readAll());
}

bool DbfTable::load(QByteArray bytes) {
    *this = DbfTable();
    if (bytes.size() < FileHeaderSize + 1) return false;
    const char* header = bytes.constData();
    const int version = quint8(header[0]);
    const quint32 claimedRecords = le32(header + 4);
    const int headerLength = le16(header + 8);
    const int recordLength = le16(header + 10);
    if (headerLength < FileHeaderSize + 1 || headerLength > bytes.size() || recordLength < 1) return false;

    bytes_ = std::move(bytes);
    version_ = version;
    languageDriver_ = quint8(header[29]);
    recordLength_ = recordLength;
    level7_ = version == 0x04 && headerLength > Level7HeaderSize
              && (headerLength - Level7HeaderSize - 1) % Level7DescriptorSize == 0;
    if (!readDescriptors(headerLength, recordLength)) {
        *this = DbfTable();
        return false;
    }

    const qsizetype present = (bytes_.size() - headerLength) / recordLength;
    const qsizetype count = std::min<qsizetype>(present, qsizetype(claimedRecords));
    records_.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = headerLength + i * recordLength;
        if (bytes_[at] != '*') records_.push_back(at);
    }
    return true;
}

bool DbfTable::readDescriptors(int headerLength, int recordLength) {
    const int descriptorStart = level7_ ? Level7HeaderSize : FileHeaderSize;
    const int descriptorSize = level7_ ? Level7DescriptorSize : FileHeaderSize;
    const int nameSize = level7_ ? 32 : 11;
    const int typeAt = level7_ ? 32 : 11;
    const int lengthAt = level7_ ? 33 : 16;
    const bool foxPro = isVisualFoxPro(version_);
    std::vector<int> flags;
    int plainSum = 0;
    int wideSum = 0;
    for (int at = descriptorStart; at < headerLength && bytes_[at] != DescriptorEnd; at += descriptorSize) {
        if (at + descriptorSize > headerLength) return false;
        const char* d = bytes_.constData() + at;
        Field field;
        const qsizetype nameLength = qsizetype(strnlen(d, size_t(nameSize)));
        field.name = QByteArray(d, nameLength);
        field.type = d[typeAt];
        field.length = quint8(d[lengthAt]);
        field.decimals = quint8(d[lengthAt + 1]);
        plainSum += field.length;
        wideSum += field.type == 'C' ? field.length + field.decimals * 256 : field.length;
        flags.push_back(foxPro ? quint8(d[18]) : 0);
        fields_.push_back(field);
    }
    // Clipper and FoxPro keep the high byte of a long character field in its decimals byte; that
    // reading is taken only when it, and not the plain one, fills the record.
    const bool wideText = plainSum + 1 != recordLength && wideSum + 1 == recordLength;
    int offset = 1;
    int bit = 0;
    for (size_t i = 0; i < fields_.size(); ++i) {
        Field& field = fields_[i];
        if (wideText && field.type == 'C') field.length += field.decimals * 256;
        field.offset = offset;
        offset += field.length;
        if (offset > recordLength) return false;
        const bool system = flags[i] & 0x01;
        if (system && field.name.compare("_NullFlags", Qt::CaseInsensitive) == 0) {
            nullFlags_ = int(i);
            continue;
        }
        if (field.type == 'V' || field.type == 'Q') field.lengthBit = bit++;
        if (flags[i] & 0x02) field.nullBit = bit++;
        if (!system) visible_.push_back(int(i));
    }
    return true;
}

QStringList DbfTable::fieldNames() const {
    QStringList names;
    for (int i : visible_)
        names << decode(fields_[size_t(i)].name);
    return names;
}

const char* DbfTable::codePageName(int driver) {
    switch (driver) {
    case 0x4D: case 0x7A: return "CP936";
    case 0x4F: case 0x78: return "CP950";
    case 0x4E: case 0x79: return "CP949";
    case 0x13: case 0x7B: return "CP932";
    case 0x03: case 0x57: return "CP1252";
    case 0x01: return "CP437";
    case 0x02: return "CP850";
    default: return nullptr;
    }
}

QString DbfTable::decode(QByteArrayView bytes) const {
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && quint8(c) < 0x80;
    if (ascii) return QString::fromLatin1(bytes.data(), bytes.size());
    const char* charset = codePageName(languageDriver_);
    return charset ? TextCodec::decodeCharset(charset, bytes) : TextCodec::decode(bytes);
}

bool DbfTable::flagBit(const char* record, int bit) const {
    if (bit < 0 || nullFlags_ < 0) return false;
    const Field& flags = fields_[size_t(nullFlags_)];
    if (bit >= flags.length * 8) return false;
    return quint8(record[flags.offset + bit / 8]) >> (bit % 8) & 1;
}

QString DbfTable::value(qsizetype record, int field) const {
    if (record < 0 || record >= recordCount() || field < 0 || field >= fieldCount()) return {};
    return fieldText(fields_[size_t(visible_[size_t(field)])], bytes_.constData() + records_[size_t(record)]);
}

QString DbfTable::fieldText(const Field& field, const char* record) const {
    if (flagBit(record, field.nullBit)) return {};
    const char* p = record + field.offset;
    QByteArrayView bytes(p, field.length);
    switch (field.type) {
    case 'C':
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        return decode(bytes);
    case 'V':
        if (flagBit(record, field.lengthBit) && field.length > 0)
            bytes = bytes.first(std::min<qsizetype>(quint8(bytes.back()), field.length - 1));
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        return decode(bytes);
    case 'N':
    case 'F':
        return numberText(bytes);
    case 'D':
        return storedDateText(bytes);
    case 'L':
        return field.length >= 1 ? logicalText(p[0]) : QString();
    case 'I':
        if (field.length != 4) return {};
        if (level7_) { // big-endian with the sign bit flipped, so that the bytes sort as numbers
            const quint32 stored = quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16
                                   | quint32(quint8(p[2])) << 8 | quint8(p[3]);
            return QString::number(qint32(stored ^ 0x80000000u));
        }
        return QString::number(qint32(le32(p)));
    case 'B':
        if (!isVisualFoxPro(version_) || field.length != 8) return {};
        {
            const quint64 raw = le64(p);
            double number;
            std::memcpy(&number, &raw, sizeof number);
            return NumberToKeyText(number);
        }
    case 'Y':
        return field.length == 8 ? currencyText(p) : QString();
    case 'T':
        return field.length == 8 ? dateTimeText(p) : QString();
    default:
        return {};
    }
}
