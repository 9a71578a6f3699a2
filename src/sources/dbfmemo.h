#pragma once
// The memo file beside a dBase / FoxPro table (.fpt, .dbt), held in memory, read-only. A memo field of
// a record holds a block number; the memo starts at that block:
// - FoxPro 2 and Visual FoxPro (.fpt): the block size is in header bytes 6-7 (big-endian); a memo
//   block starts with its type (1 = text) and the text's length, 4 bytes each, big-endian;
// - dBase IV and dBase 7 (.dbt): the block size is in header bytes 20-21 (little-endian; 0 reads as
//   512); a memo block starts with FF FF 08 00 and the length of the memo counting those 8 bytes
//   (4 bytes, little-endian);
// - dBase III (.dbt): blocks of 512 bytes; the text runs to its end mark 0x1A 0x1A, that is to the
//   first 0x1A.
// The header takes the first 512 bytes in every kind. Every block number and length comes from the
// files and is checked against the memo file's size: a memo that does not lie wholly inside the file,
// or lacks its marks, cannot be read, and nothing is sized by a stored length.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

class DbfMemoFile final {
public:
    enum class Kind { FoxPro, DBase4, DBase3 };

    // Takes the memo file's bytes. False (and nothing can be read) when its header is cut off or
    // gives a block size of 0.
    bool load(QByteArray bytes, Kind kind);

    // The text bytes of the memo that starts at block; nothing when it cannot be read.
    std::optional<QByteArrayView> text(quint64 block) const;

private:
    QByteArray bytes_;
    Kind kind_ = Kind::FoxPro;
    qint64 blockSize_ = 0;
    std::vector<qint64> endMarks_; // dBase III: per block, the first 0x1A at or after its start; -1 none
};
