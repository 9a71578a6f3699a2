/*
 * Splits a stream into length-prefixed records and reads strings that may run on into the Continue
 * records behind them. ContinuedReader gathers the first record's data and that of its direct
 * Continue followers as parts; Strings decodes on top of it, with the layout chosen by biff8 and a
 * code page for the older one.
 */
#include "sources/biffrecords.h"

#include <algorithm>

namespace biffrecords {

// The record at offset; false when no whole record starts there.
bool recordAt(QByteArrayView stream, qsizetype at, Record& r) {
    // Four bytes of type and length come before the data: a record at 10 with length 6 has its
    // data from 14 to 19 and its next record at 20.
    if (at < 0 || at + 4 > stream.size()) return false;
    const qsizetype length = Bytes::readLE16(stream, at + 2);
    if (at + 4 + length > stream.size()) return false;
    r = {Bytes::readLE16(stream, at), stream.sliced(at + 4, length), at + 4 + length};
    return true;
}

ContinuedReader::ContinuedReader(QByteArrayView stream, const Record& first) {
    parts_.push_back(first.data);
    Record r;
    for (qsizetype at = first.next; recordAt(stream, at, r) && r.type == RecContinue; at = r.next)
        parts_.push_back(r.data);
}

bool ContinuedReader::skip(quint64 count) {
    while (count > 0) {
        if (!settle()) return false;
        const quint64 step = std::min<quint64>(count, quint64(parts_[part_].size() - pos_));
        pos_ += qsizetype(step);
        count -= step;
    }
    return true;
}

bool ContinuedReader::chars(quint32 count, bool wide, QString& out) {
    while (count > 0) {
        // A part entered in the middle of a string begins with a new options byte, whose lowest
        // bit sets the width of the remaining characters. With count at 0 the loop has ended, so a
        // string that stops exactly at the boundary leaves that byte unread.
        if (part_ < parts_.size() && pos_ == parts_[part_].size()) {
            quint8 options = 0;
            if (++part_, pos_ = 0, !byte(options)) return false;
            wide = options & 1;
        }
        if (part_ >= parts_.size()) return false;
        const QByteArrayView here = parts_[part_].sliced(pos_);
        const quint32 available = std::min<quint32>(count, quint32(here.size() / (wide ? 2 : 1)));
        if (available == 0 && !here.isEmpty()) return false; // half a character before the boundary
        if (wide)
            for (quint32 i = 0; i < available; ++i)
                out += QChar(Bytes::readLE16(here, qsizetype(i) * 2));
        else
            out += QString::fromLatin1(here.first(available));
        pos_ += qsizetype(available) * (wide ? 2 : 1);
        count -= available;
    }
    return true;
}

void Strings::setCodePage(quint16 number) {
    codePage = number == 0x8000 ? 10000 : number == 0x8001 ? 1252 : number;
    named = TextCodec::codePageDecoder(codePage);
}

QString Strings::decode8Bit(QByteArrayView bytes) const {
    switch (codePage) {
    case 0:
        return TextCodec::decode(bytes);
    case 1200:
    case 65001:
        return QString::fromUtf8(bytes);
    default:
        return named ? named->decode(bytes) : TextCodec::decode(bytes);
    }
}

bool Strings::read(ContinuedReader& r, int countBytes, QString& out, bool extended) const {
    quint16 count = 0;
    quint8 shortCount = 0;
    if (countBytes == 1 ? !r.byte(shortCount) : !r.word(count)) return false;
    if (countBytes == 1) count = shortCount;
    if (!biff8) {
        QString latin;
        if (!r.chars(count, false, latin)) return false;
        // Latin-1 keeps the number of each byte, so the round trip gives back the raw bytes and
        // the code page is applied once to the joined string.
        out = decode8Bit(latin.toLatin1());
        return true;
    }
    quint8 options = 0;
    if (!r.byte(options)) return false;
    quint16 runs = 0;
    quint32 phonetic = 0;
    if (extended && (options & 0x08) && !r.word(runs)) return false;
    if (extended && (options & 0x04) && !r.dword(phonetic)) return false;
    // The two sizes stand before the text but their data after it, so both are skipped to leave
    // the reader behind the string; 3 runs take 12 bytes.
    return r.chars(count, options & 1, out) && r.skip(quint64(runs) * 4) && r.skip(phonetic);
}

bool Strings::readIn(QByteArrayView stream, const Record& rec, qsizetype at, int countBytes,
                     QString& out) const {
    if (at > rec.data.size()) return false;
    // Giving the stream's end as the next position keeps the reader from finding any Continue
    // record, so the string must end within this record.
    Record part{rec.type, rec.data.sliced(at), stream.size()};
    ContinuedReader r(stream, part);
    return read(r, countBytes, out);
}

} // namespace biffrecords
