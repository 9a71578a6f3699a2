#pragma once
// Table files (.dbf) written byte by byte for the reader's tests and benchmark.

#include <QByteArray>
#include <QList>

class DbfBytes final {
public:
    explicit DbfBytes(int version = 0x03, int languageDriver = 0) : version_(version), driver_(languageDriver) {}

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
