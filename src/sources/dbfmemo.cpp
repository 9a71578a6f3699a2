/*
 * Finds the bytes of single memos in a memo file held in memory. A successful load fixes the
 * layout and block size, and text then turns a block number into a view of the held bytes, not a
 * copy, so the view must not outlive them. Until a load succeeds the block size is 0 and text
 * gives nothing.
 */
#include "sources/dbfmemo.h"

#include "platform/bytes.h"

#include <algorithm>

namespace {
constexpr qint64 HeaderSize = 512;
constexpr qint64 DBase3BlockSize = 512;
constexpr qint64 BlockHeaderSize = 8;
constexpr char EndMark = 0x1A;
constexpr quint32 FoxProText = 1;
constexpr char DBase4Mark[] = "\xFF\xFF\x08\x00";
} // namespace

bool DbfMemoFile::load(QByteArray bytes, Kind kind) {
    *this = DbfMemoFile();
    if (bytes.size() < HeaderSize) return false;
    const char* header = bytes.constData();
    qint64 blockSize = DBase3BlockSize;
    if (kind == Kind::FoxPro) {
        blockSize = Bytes::readBE16(header + 6);
    } else if (kind == Kind::DBase4) {
        blockSize = Bytes::readLE16(header + 20);
        if (blockSize == 0) blockSize = DBase3BlockSize;
    }
    if (blockSize == 0) return false;
    bytes_ = std::move(bytes);
    kind_ = kind;
    blockSize_ = blockSize;
    if (kind == Kind::DBase3) {
        // One pass from the end: where the text of a memo starting at each block ends.
        endMarks_.assign(size_t(bytes_.size() / blockSize + 1), -1);
        const char* data = bytes_.constData();
        qint64 next = -1;
        for (qint64 at = bytes_.size() - 1; at >= 0; --at) {
            // The mark is noted before the block start is stored, so a memo that begins with its
            // end mark is empty. With one mark at 700, block 1 (from 512) gets 700 and block 2
            // (from 1024) gets -1.
            if (data[at] == EndMark) next = at;
            if (at % blockSize == 0) endMarks_[size_t(at / blockSize)] = next;
        }
    }
    return true;
}

std::optional<QByteArrayView> DbfMemoFile::text(quint64 block) const {
    const qint64 size = bytes_.size();
    // The block is held to the file size before it is multiplied, so a huge stored number cannot
    // overflow the offset.
    if (blockSize_ == 0 || block == 0 || block > quint64(size)) return std::nullopt;
    const qint64 start = qint64(block) * blockSize_;
    // With 64-byte blocks, blocks 1 to 7 lie inside the header and block 8, at 512, is the first
    // that can hold a memo.
    if (start < HeaderSize || start >= size) return std::nullopt;
    const char* p = bytes_.constData() + start;
    switch (kind_) {
    case Kind::FoxPro: {
        if (size - start < BlockHeaderSize || Bytes::readBE32(p) != FoxProText) return std::nullopt;
        const quint32 length = Bytes::readBE32(p + 4);
        if (length > quint64(size - start - BlockHeaderSize)) return std::nullopt;
        return QByteArrayView(p + BlockHeaderSize, qsizetype(length));
    }
    case Kind::DBase4: {
        if (size - start < BlockHeaderSize || QByteArrayView(p, 4) != QByteArrayView(DBase4Mark, 4))
            return std::nullopt;
        const quint32 length = Bytes::readLE32(p + 4);
        // The length counts the 8 header bytes: 20 means 12 bytes of text, and less than 8 would
        // give a negative size.
        if (length < BlockHeaderSize || length > quint64(size - start)) return std::nullopt;
        return QByteArrayView(p + BlockHeaderSize, qsizetype(length - BlockHeaderSize));
    }
    case Kind::DBase3: {
        if (QByteArrayView(p, std::min<qint64>(4, size - start)) == QByteArrayView(DBase4Mark, 4))
            return std::nullopt; // a dBase IV block: its header is no text
        const qint64 end = endMarks_[size_t(block)];
        if (end < 0) return std::nullopt;
        return QByteArrayView(p, qsizetype(end - start));
    }
    }
    return std::nullopt;
}
