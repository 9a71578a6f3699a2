// Any bytes as a file for both tag readers (an ID3v2 tag at the start or appended at the end), the
// name text of a text frame, and the legacy tag text of a value and of a field.
#include "modes/swap_ext_audio/id3tags.h"
#include "platform/textcodec.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Id3v1Tag v1 = ReadId3v1Tag(buffer);
    const Id3v2Tag v2 = ReadId3v2Tag(buffer);
    // The texts must be whole: touching every one makes the sanitizers look at them.
    qsizetype total = v1.Artist.size() + v1.Title.size() + v1.Album.size() + v2.FrameList.join(u'|').size();
    total += v2.Title.size() + v2.Artist.size() + v2.Album.size() + v2.Track.size();
    total += TextCodec::decodeTagText(bytes).size() + TextCodec::decodeTagField(bytes.left(30)).size();
    total += CutToByteLength(QString::fromLatin1(bytes), 1, qint64(size) / 2).size();
    total += GetGenreName(QString::fromLatin1(bytes.left(16))).size();
    return total < 0 ? 1 : 0;
}
