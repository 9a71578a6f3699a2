#pragma once
// Table files (.dbf) and their memo files (.fpt, .dbt) written byte by byte, as the programs that
// keep them write them, for the reader's tests and benchmark.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

class DbfBytes final {
public:
    explicit DbfBytes(int version = 0x03, int languageDriver = 0)
        : version_(version), driver_(languageDriver) {}

    // A field descriptor; flags is byte 18 (0x01 system, 0x02 nullable).
    DbfBytes& field(const QByteArray& name, char type, int length, int decimals = 0, int flags = 0) {
        fields_.append({name, type, length, decimals, flags});
        return *this;
    }
    // A record: each value padded with spaces (cut) to its field's length.
    DbfBytes& record(const QList<QByteArray>& values, bool deleted = false) {
        QByteArray bytes(1, deleted ? '*' : ' ');
        for (qsizetype i = 0; i < fields_.size(); ++i) {
            const QByteArray value = i < values.size() ? values[i] : QByteArray();
            bytes += value.leftJustified(fields_[i].length, ' ', true);
        }
        records_.append(bytes);
        return *this;
    }
    // Bytes between the descriptors' terminator and the first record (a FoxPro back-link).
    DbfBytes& gap(int size) {
        gap_ = size;
        return *this;
    }
    // The level-7 layout: a 68-byte header and 48-byte descriptors.
    DbfBytes& level7() {
        level7_ = true;
        return *this;
    }
    DbfBytes& claimedCount(quint32 count) {
        claimed_ = count;
        return *this;
    }

    QByteArray bytes() const {
        const int headerSize = level7_ ? 68 : 32;
        const int descriptorSize = level7_ ? 48 : 32;
        int recordLength = 1;
        for (const Field& f : fields_)
            recordLength += f.length;
        const int headerLength = headerSize + descriptorSize * int(fields_.size()) + 1 + gap_;
        QByteArray out(headerSize, '\0');
        out[0] = char(version_);
        out[1] = 124, out[2] = 1, out[3] = 31;
        put(out, 4, claimed_ == Unset ? quint32(records_.size()) : claimed_, 4);
        put(out, 8, quint32(headerLength), 2);
        put(out, 10, quint32(recordLength), 2);
        out[29] = char(driver_);
        for (const Field& f : fields_) {
            QByteArray d(descriptorSize, '\0');
            d.replace(0, f.name.size(), f.name);
            const int lengthAt = level7_ ? 33 : 16;
            d[level7_ ? 32 : 11] = f.type;
            d[lengthAt] = char(f.length);
            d[lengthAt + 1] = char(f.decimals);
            if (!level7_) d[18] = char(f.flags);
            out += d;
        }
        out += '\x0D';
        out += QByteArray(gap_, '\0');
        for (const QByteArray& r : records_)
            out += r;
        out += '\x1A';
        return out;
    }

    // Little-endian bytes of a value, for binary field contents.
    static QByteArray le(quint64 value, int size) {
        QByteArray bytes(size, '\0');
        put(bytes, 0, value, size);
        return bytes;
    }

private:
    static constexpr quint32 Unset = 0xFFFFFFFF;
    struct Field {
        QByteArray name;
        char type;
        int length;
        int decimals;
        int flags;
    };
    static void put(QByteArray& bytes, int at, quint64 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char(value >> (8 * i) & 0xFF);
    }

    int version_;
    int driver_;
    QList<Field> fields_;
    QList<QByteArray> records_;
    int gap_ = 0;
    bool level7_ = false;
    quint32 claimed_ = Unset;
};

// A memo file: FoxPro's .fpt (big-endian, 64-byte blocks unless told), dBase IV's and dBase 7's .dbt
// (FF FF 08 00 and a length counting the 8 header bytes, 512-byte blocks) or dBase III's .dbt (the text
// and 0x1A 0x1A in 512-byte blocks). The header fills the first 512 bytes (rounded up to a block).
class DbfMemoBytes final {
public:
    enum class Kind { FoxPro, DBase4, DBase3 };

    explicit DbfMemoBytes(Kind kind, int blockSize = 0)
        : kind_(kind), blockSize_(blockSize > 0          ? blockSize
                                  : kind == Kind::FoxPro ? 64
                                                         : 512) {
        headerSize_ = (512 + blockSize_ - 1) / blockSize_ * blockSize_;
        next_ = quint32(headerSize_ / blockSize_);
    }

    // Appends a memo; returns the block number a record's memo field stores for it.
    quint32 add(const QByteArray& text) {
        QByteArray block;
        switch (kind_) {
        case Kind::FoxPro:
            block = be32(1) + be32(quint32(text.size())) + text;
            break;
        case Kind::DBase4:
            block = QByteArray("\xFF\xFF\x08\x00", 4) + DbfBytes::le(quint64(text.size()) + 8, 4) + text;
            break;
        case Kind::DBase3:
            block = text + "\x1A\x1A";
            break;
        }
        block.append((blockSize_ - block.size() % blockSize_) % blockSize_, '\0');
        const quint32 first = next_;
        blocks_ += block;
        next_ += quint32(block.size() / blockSize_);
        return first;
    }

    QByteArray bytes() const {
        QByteArray header(headerSize_, '\0');
        switch (kind_) {
        case Kind::FoxPro:
            header.replace(0, 4, be32(next_));
            header[6] = char(blockSize_ >> 8 & 0xFF);
            header[7] = char(blockSize_ & 0xFF);
            break;
        case Kind::DBase4:
            header.replace(0, 4, DbfBytes::le(next_, 4));
            header.replace(8, 5, "NAMES");
            header.replace(20, 2, DbfBytes::le(quint64(blockSize_), 2));
            break;
        case Kind::DBase3:
            header.replace(0, 4, DbfBytes::le(next_, 4));
            header[16] = 0x03;
            break;
        }
        return header + blocks_;
    }

    // What a dBase or FoxPro 2 record stores for a block: its number right-justified in 10 places.
    static QByteArray pointer(quint32 block) { return QByteArray::number(block).rightJustified(10, ' '); }

private:
    static QByteArray be32(quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (8 * (3 - i)) & 0xFF);
        return bytes;
    }

    Kind kind_;
    int blockSize_;
    int headerSize_;
    quint32 next_;
    QByteArray blocks_;
};

// Writes a large table at path: `mib` MiB of 1-byte records (the deletion flag alone), one in a
// thousand deleted. The number of records that are not deleted; -1 when it could not be written.
inline qsizetype writeFlagOnlyTable(const QString& path, qsizetype mib) {
    const qsizetype records = mib << 20;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(DbfBytes().claimedCount(quint32(records)).bytes().chopped(1)) < 0)
        return -1;
    QByteArray run(1 << 20, ' ');
    for (qsizetype i = 0; i < run.size(); i += 1000)
        run[i] = '*';
    for (qsizetype written = 0; written < records; written += run.size())
        if (file.write(run) != run.size()) return -1;
    return records - mib * ((run.size() + 999) / 1000);
}
