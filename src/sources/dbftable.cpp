#include "sources/dbftable.h"

#include "platform/bytes.h"
#include "platform/diskname.h"
#include "platform/numbertext.h"
#include "platform/readfile.h"
#include "sources/datetext.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int FileHeaderSize = 32;
constexpr int Level7HeaderSize = 68;
constexpr int Level7DescriptorSize = 48;
constexpr char DescriptorEnd = 0x0D;
constexpr int MillisecondsPerDay = 86400000;
constexpr qint64 MaxCpgSize = 256; // a .cpg file holds one short name

// A number as its text; "" for a value that is no number (NaN, infinity).
QString numberValueText(double number) {
    return std::isfinite(number) ? NumberToKeyText(number) : QString();
}

// dBase 7's I and +: four bytes big-endian with the sign bit flipped, so that the bytes sort as the
// numbers do; "" for a blank field (zero bytes).
QString level7IntegerText(const char* p) {
    const quint32 stored = Bytes::readBE32(p);
    return stored == 0 ? QString() : QString::number(qint32(stored ^ 0x80000000u));
}

// O: an IEEE double, big-endian, changed so that the bytes sort as the numbers do. dBase 7 flips the
// sign bit of a positive number and every bit of a negative one, and keeps zero bytes for a blank
// field (which reads as NaN here). Visual FoxPro flips only the sign bit, of a negative number too,
// and stores 0 as zero bytes.
double sortableDouble(const char* p, bool level7) {
    constexpr quint64 SignBit = quint64(1) << 63;
    const quint64 stored = Bytes::readBE64(p);
    if (!level7) return std::bit_cast<double>(stored ^ SignBit);
    if (stored == 0) return std::numeric_limits<double>::quiet_NaN();
    return std::bit_cast<double>((stored & SignBit) ? stored ^ SignBit : ~stored);
}

bool isVisualFoxPro(int version) {
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// Tables whose memo file is an .fpt: Visual FoxPro, FoxPro 2 and FoxBASE.
bool keepsFoxProMemo(int version) {
    return isVisualFoxPro(version) || version == 0xF5 || version == 0xFB;
}

// dBase IV and later write their .dbt in the dBase IV layout; dBase III and FoxBASE+ (0x83) in the older one.
bool keepsDBase4Memo(int version, bool level7) {
    return level7 || (version & 0x08) != 0;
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
    return numberValueText(value);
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

// A Julian day number and the milliseconds since midnight, rounded to whole seconds.
QString dateTimeText(qint64 day, qint64 milliseconds) {
    if (day <= 0 || milliseconds < 0 || milliseconds >= MillisecondsPerDay) return {};
    QDate date = QDate::fromJulianDay(day);
    int seconds = (milliseconds + 500) / 1000;
    if (seconds >= 86400) {
        seconds -= 86400;
        date = date.addDays(1);
    }
    QString text = dateText(date);
    return text.isEmpty() ? text : text + TimeOfDayText(seconds);
}

// T: the Julian day number and the milliseconds since midnight, 4 bytes each, little-endian.
QString foxProDateTimeText(const char* p) {
    return dateTimeText(qint32(Bytes::readLE32(p)), qint32(Bytes::readLE32(p + 4)));
}

// @ (dBase 7): an IEEE double, big-endian, no bit changed: the milliseconds since the start of
// 0000-12-31 in the proleptic Gregorian calendar, so that 0001-01-01 00:00 is one day.
QString level7TimestampText(const char* p) {
    static const qint64 DayZero = QDate(1, 1, 1).toJulianDay() - 1;
    const double milliseconds = Bytes::readBEDouble(p);
    // Past the year 9999 nothing is a date; this also keeps NaN and infinity out.
    if (!(milliseconds >= 0 && milliseconds < 4.0e6 * MillisecondsPerDay)) return {};
    const double day = std::floor(milliseconds / MillisecondsPerDay);
    return dateTimeText(DayZero + qint64(day), qint64(milliseconds - day * MillisecondsPerDay));
}

// Whether a field of this type holds a text, a number, a date or a logical value that the reader
// gives: general (G), picture (P), blob (W), varbinary (Q), dBase's binary memo (B outside Visual
// FoxPro) and unknown types hold none and are left out of the field list.
bool isReadType(char type, int version) {
    switch (type) {
    case 'C':
    case 'V':
    case 'M':
    case 'N':
    case 'F':
    case 'D':
    case 'L':
    case 'I':
    case '+':
    case 'O':
    case 'Y':
    case 'T':
    case '@':
        return true;
    case 'B':
        return isVisualFoxPro(version);
    default:
        return false;
    }
}

QString logicalText(char c) {
    switch (c) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return QStringLiteral("True");
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return QStringLiteral("False");
    default:
        return {};
    }
}

// The block number a memo field holds: 4 bytes little-endian when the field is 4 bytes long (Visual
// FoxPro), else ASCII digits padded with spaces; 0 when it holds none. Nothing when it holds anything
// else.
std::optional<quint64> memoBlock(QByteArrayView stored) {
    if (stored.size() == 4) return Bytes::readLE32(stored.data());
    stored = trimmed(stored);
    if (stored.size() > 10) return std::nullopt;
    quint64 block = 0;
    for (char c : stored) {
        if (c < '0' || c > '9') return std::nullopt;
        block = block * 10 + quint64(c - '0');
    }
    return block;
}

// A file beside the table; nothing when it is not there or not a regular file, an empty array when
// it cannot be read. With tooLarge, the whole file within `most` bytes (a larger one sets tooLarge
// and gives nothing); without it, its first `most` bytes.
std::optional<QByteArray> readCompanion(const QString& path, qint64 most, bool* tooLarge = nullptr) {
    if (!DiskName::isRegularFile(path)) return std::nullopt;
    QFile file;
    if (!DiskName::openForReading(file, path)) return QByteArray();
    if (!tooLarge) return ReadFileStart(file, most).value_or(QByteArray());
    FileReadError error = FileReadError::None;
    std::optional<QByteArray> bytes = ReadWholeFile(file, most, &error);
    if (error == FileReadError::TooLarge) {
        *tooLarge = true;
        return std::nullopt;
    }
    return bytes ? *std::move(bytes) : QByteArray();
}

// The first file beside the table named base + "." + one of the extensions, in lower or upper case.
struct Companion {
    QString path;
    QString extension;
};
std::optional<Companion> findCompanion(const QString& base, const QStringList& extensions) {
    for (const QString& lower : extensions)
        for (const QString& e : {lower, lower.toUpper()})
            if (DiskName::entryExists(base + u'.' + e)) return Companion{base + u'.' + e, lower};
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> DbfTable::readTableFile(const QString& path, OpenError& error) {
    error = OpenError::Unreadable;
    QFile file;
    if (!DiskName::openForReading(file, path)) return std::nullopt;
    FileReadError readError = FileReadError::None;
    std::optional<QByteArray> bytes = ReadWholeFile(file, MaxFileBytes, &readError);
    error = readError == FileReadError::None       ? OpenError::None
            : readError == FileReadError::TooLarge ? OpenError::TooLarge
                                                   : OpenError::Unreadable;
    return bytes;
}

DbfTable::OpenError DbfTable::checkSource(const QString& path) {
    OpenError error = OpenError::None;
    std::optional<QByteArray> bytes = readTableFile(path, error);
    if (!bytes) return error;
    DbfTable table;
    if (!table.parse(*std::move(bytes))) return OpenError::NotATable;
    return table.recordCount() > 0 ? OpenError::None : OpenError::NoRecord;
}

bool DbfTable::open(const QString& path) {
    OpenError error = OpenError::None;
    std::optional<QByteArray> bytes = readTableFile(path, error);
    if (bytes && !parse(*std::move(bytes))) error = OpenError::NotATable;
    if (error != OpenError::None) {
        *this = DbfTable();
        openError_ = error;
        return false;
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    const bool hasExtension = dot > slash + 1;
    const QString base = hasExtension ? path.left(dot) : path;
    const bool upperCase = hasExtension && path.mid(dot + 1) == path.mid(dot + 1).toUpper() &&
                           path.mid(dot + 1) != path.mid(dot + 1).toLower();

    Companions companions;
    if (const std::optional<Companion> cpg = findCompanion(base, {u"cpg"_s}))
        companions.codePage = readCompanion(cpg->path, MaxCpgSize);
    if (hasMemoField()) {
        const QStringList order =
            keepsFoxProMemo(version_) ? QStringList{u"fpt"_s, u"dbt"_s} : QStringList{u"dbt"_s, u"fpt"_s};
        if (const std::optional<Companion> memo = findCompanion(base, order)) {
            companions.memo = readCompanion(memo->path, MaxFileBytes, &companions.memoTooLarge);
            if (!companions.memo && !companions.memoTooLarge) companions.memo = QByteArray();
            companions.foxProMemo = memo->extension == u"fpt";
            memoFileName_ = memo->path.mid(slash + 1);
        } else {
            memoFileName_ = base.mid(slash + 1) + u'.' + (upperCase ? order[0].toUpper() : order[0]);
        }
    }
    attach(companions);
    return true;
}

bool DbfTable::load(QByteArray bytes, const Companions& companions) {
    if (!parse(std::move(bytes))) {
        *this = DbfTable();
        openError_ = OpenError::NotATable;
        return false;
    }
    attach(companions);
    return true;
}

bool DbfTable::load(QByteArray bytes) {
    return load(std::move(bytes), Companions());
}

bool DbfTable::parse(QByteArray bytes) {
    *this = DbfTable();
    if (bytes.size() < FileHeaderSize + 1) return false;
    const char* header = bytes.constData();
    const int version = quint8(header[0]);
    const quint32 claimedRecords = Bytes::readLE32(header + 4);
    const int headerLength = Bytes::readLE16(header + 8);
    const int recordLength = Bytes::readLE16(header + 10);
    if (headerLength < FileHeaderSize + 1 || headerLength > bytes.size() || recordLength < 1) return false;

    bytes_ = std::move(bytes);
    version_ = version;
    languageDriver_ = quint8(header[29]);
    recordLength_ = recordLength;
    // dBase 7 (0x04, and 0x8C with a memo) keeps 48-byte descriptors after a 68-byte header; that
    // reading is taken when its fields fill the record exactly, else the 32-byte reading of every
    // other version.
    level7_ = (version == 0x04 || version == 0x8C) && headerLength > Level7HeaderSize &&
              readDescriptors(headerLength, recordLength, true);
    if (!level7_ && !readDescriptors(headerLength, recordLength, false)) return false;

    headerLength_ = headerLength;
    const qsizetype present = (bytes_.size() - headerLength) / recordLength;
    present_ = std::min<qsizetype>(present, qsizetype(claimedRecords));
    // The live records before each run are counted once; a table without a deleted record needs no
    // count at all.
    liveBefore_.reserve(size_t((present_ + RunLength - 1) / RunLength));
    for (qsizetype i = 0; i < present_; ++i) {
        if (i % RunLength == 0) liveBefore_.push_back(quint32(live_)); // the claimed count is 32-bit
        if (!isDeleted(i)) ++live_;
    }
    if (live_ == present_) std::vector<quint32>().swap(liveBefore_);
    return true;
}

bool DbfTable::isDeleted(qsizetype place) const {
    return bytes_[headerLength_ + place * recordLength_] == '*';
}

qsizetype DbfTable::placeOf(qsizetype record) const {
    if (liveBefore_.empty()) return record;
    // The last run with at most `record` live records before it holds the record.
    const auto run = std::upper_bound(liveBefore_.begin(), liveBefore_.end(), quint32(record)) - 1;
    qsizetype left = record - *run;
    for (qsizetype place = (run - liveBefore_.begin()) * RunLength;; ++place)
        if (!isDeleted(place) && left-- == 0) return place;
}

const char* DbfTable::recordAt(qsizetype place) const {
    return bytes_.constData() + headerLength_ + place * recordLength_;
}

void DbfTable::attach(const Companions& companions) {
    text_ = DbfTextDecoder(DbfCodePage::resolve(
        languageDriver_,
        companions.codePage ? std::optional<QByteArrayView>(*companions.codePage) : std::nullopt));
    if (!hasMemoField()) {
        memoState_ = MemoState::None;
        return;
    }
    if (companions.memoTooLarge) {
        memoState_ = MemoState::TooLarge;
        return;
    }
    if (!companions.memo) {
        memoState_ = MemoState::Missing;
        return;
    }
    const DbfMemoFile::Kind kind = companions.foxProMemo                ? DbfMemoFile::Kind::FoxPro
                                   : keepsDBase4Memo(version_, level7_) ? DbfMemoFile::Kind::DBase4
                                                                        : DbfMemoFile::Kind::DBase3;
    if (!memo_.load(*companions.memo, kind)) {
        memoState_ = MemoState::Damaged;
        return;
    }
    // Every memo is tried once here, so that a damaged one is told before any value is used.
    memoState_ = MemoState::Read;
    for (qsizetype place = 0; place < present_; ++place) {
        if (isDeleted(place)) continue;
        const char* record = recordAt(place);
        for (int i : visible_) {
            const Field& field = fields_[size_t(i)];
            if (field.type == 'M' && !flagBit(record, field.nullBit) && !memoBytes(field, record)) {
                memoState_ = MemoState::Damaged;
                return;
            }
        }
    }
}

bool DbfTable::hasMemoField() const {
    return std::any_of(visible_.begin(), visible_.end(),
                       [this](int i) { return fields_[size_t(i)].type == 'M'; });
}

bool DbfTable::readDescriptors(int headerLength, int recordLength, bool level7) {
    fields_.clear();
    visible_.clear();
    nullFlags_ = -1;
    const int descriptorStart = level7 ? Level7HeaderSize : FileHeaderSize;
    const int descriptorSize = level7 ? Level7DescriptorSize : FileHeaderSize;
    const int nameSize = level7 ? 32 : 11;
    const int typeAt = level7 ? 32 : 11;
    const int lengthAt = level7 ? 33 : 16;
    const bool foxPro = isVisualFoxPro(version_);
    std::vector<int> flags;
    int plainSum = 0;
    int wideSum = 0;
    // The descriptors end at the terminator; a header whose writer left it out ends where no whole
    // descriptor fits before the header length, or at a descriptor without a name (zero bytes).
    bool terminated = false;
    for (int at = descriptorStart; at < headerLength; at += descriptorSize) {
        if (bytes_[at] == DescriptorEnd) {
            terminated = true;
            break;
        }
        if (at + descriptorSize > headerLength || bytes_[at] == '\0') break;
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
    if (level7 && plainSum + 1 != recordLength) return false;
    // Without the terminator, only fields that fill the record say that the descriptors were read
    // whole.
    if (!terminated && (fields_.empty() || (plainSum + 1 != recordLength && wideSum + 1 != recordLength)))
        return false;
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
        if (!system && isReadType(field.type, version_)) visible_.push_back(int(i));
    }
    return true;
}

QStringList DbfTable::fieldNames() const {
    QStringList names;
    for (int i : visible_)
        names << decode(fields_[size_t(i)].name);
    return names;
}

QString DbfTable::decode(QByteArrayView bytes) const {
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && quint8(c) < 0x80;
    if (ascii) return QString::fromLatin1(bytes.data(), bytes.size());
    return text_.decode(bytes);
}

bool DbfTable::flagBit(const char* record, int bit) const {
    if (bit < 0 || nullFlags_ < 0) return false;
    const Field& flags = fields_[size_t(nullFlags_)];
    if (bit >= flags.length * 8) return false;
    return quint8(record[flags.offset + bit / 8]) >> (bit % 8) & 1;
}

QString DbfTable::value(qsizetype record, int field) const {
    if (record < 0 || record >= recordCount() || field < 0 || field >= fieldCount()) return {};
    return fieldText(fields_[size_t(visible_[size_t(field)])], recordAt(placeOf(record)));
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
    case 'M':
        if (const std::optional<QByteArrayView> memo = memoBytes(field, record)) return decode(*memo);
        return {};
    case 'N':
    case 'F':
        return numberText(bytes);
    case 'D':
        return storedDateText(bytes);
    case 'L':
        return field.length >= 1 ? logicalText(p[0]) : QString();
    case 'I':
        if (field.length != 4) return {};
        return level7_ ? level7IntegerText(p) : QString::number(qint32(Bytes::readLE32(p)));
    case '+':
        return field.length == 4 ? level7IntegerText(p) : QString();
    case 'O':
        return field.length == 8 ? numberValueText(sortableDouble(p, level7_)) : QString();
    case '@':
        return field.length == 8 ? level7TimestampText(p) : QString();
    case 'B':
        if (!isVisualFoxPro(version_) || field.length != 8) return {};
        return numberValueText(Bytes::readLEDouble(p));
    case 'Y':
        // A 64-bit count of ten-thousandths.
        return field.length == 8 ? ScaledIntegerText(qint64(Bytes::readLE64(p)), 4) : QString();
    case 'T':
        return field.length == 8 ? foxProDateTimeText(p) : QString();
    default:
        return {};
    }
}

std::optional<QByteArrayView> DbfTable::memoBytes(const Field& field, const char* record) const {
    const std::optional<quint64> block = memoBlock(QByteArrayView(record + field.offset, field.length));
    if (!block) return std::nullopt;
    if (*block == 0) return QByteArrayView();
    return memo_.text(*block);
}
