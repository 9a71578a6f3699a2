#include "sources/textencoding.h"

#include "platform/bytes.h"
#include "platform/diskname.h"
#include "platform/fileops.h"
#include "platform/readfile.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The text without U+0020 at both ends (tabs, U+3000 and line breaks stay).
template <class View> View trimmedOfSpaces(View text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

// A file the converters may read: a regular file (or a link to one) whose name does not begin with
// ".", not past the size limit.
bool isConvertibleSource(const QString& path) {
    QFile file;
    return !DiskName::isHiddenName(path) && DiskName::openForReading(file, path) &&
           file.size() <= MaxTextFileBytes;
}

// A convertible source's bytes; nothing when they cannot be read or have grown past the size limit.
std::optional<QByteArray> readWhole(const QString& path) {
    QFile file;
    if (!DiskName::openForReading(file, path)) return std::nullopt;
    return ReadWholeFile(file, MaxTextFileBytes);
}

// Reads a convertible source, converts it and writes the destination through the file layer.
bool convertFile(const QString& source, const QString& destination,
                 std::optional<QByteArray> (*convert)(QByteArrayView)) {
    if (!isConvertibleSource(source)) return false;
    const std::optional<QByteArray> bytes = readWhole(source);
    if (!bytes) return false;
    const std::optional<QByteArray> converted = convert(*bytes);
    if (!converted) return false;
    return FileOps::rewriteFile(destination, *converted) == FileOps::NoError;
}

} // namespace

TextEncodingKind TextEncodingOfBytes(QByteArrayView head) {
    if (head.size() < 2) return EncodingAnsi;
    const auto b0 = quint8(head[0]);
    const auto b1 = quint8(head[1]);
    if (b0 == 0xFF && b1 == 0xFE) return EncodingUtf16Le;
    if (b0 == 0xFE && b1 == 0xFF) return EncodingUtf16Be;
    if (b0 == 0xEF && b1 == 0xBB) return EncodingUtf8;
    return EncodingAnsi;
}

std::optional<QByteArray> Utf8BytesToAnsi(QByteArrayView bytes) {
    if (bytes.size() > MaxTextFileBytes || !bytes.startsWith("\xEF\xBB\xBF") ||
        !TextCodec::isValidUtf8(bytes))
        return std::nullopt;
    // Valid UTF-8 stays as it is; spaces are single bytes that no other character uses.
    return trimmedOfSpaces(bytes.sliced(3)).toByteArray();
}

std::optional<QByteArray> Utf16BytesToAnsi(QByteArrayView bytes) {
    if (bytes.size() > MaxTextFileBytes || bytes.size() % 2 != 0 || !bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)))
        return std::nullopt;
    const qsizetype units = bytes.size() / 2 - 1; // the signature is dropped
    QString text(units, Qt::Uninitialized);
    const char* p = bytes.data() + 2;
    for (qsizetype i = 0; i < units; ++i)
        text[i] = QChar(Bytes::readLE16(p + 2 * i));
    if (!text.isValidUtf16()) return std::nullopt; // an unpaired half would be lost in UTF-8
    return trimmedOfSpaces(QStringView(text)).toUtf8();
}

std::optional<QByteArray> SwapUtf16Bytes(QByteArrayView bytes) {
    if (bytes.size() > MaxTextFileBytes || bytes.size() % 2 != 0 || !bytes.startsWith("\xFE\xFF"))
        return std::nullopt;
    QByteArray swapped(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        swapped[i] = bytes[i + 1];
        swapped[i + 1] = bytes[i];
    }
    return swapped;
}

std::optional<QByteArray> ConvertedTextBytes(QByteArrayView bytes) {
    switch (TextEncodingOfBytes(bytes)) {
    case EncodingUtf16Le:
        return Utf16BytesToAnsi(bytes);
    case EncodingUtf16Be:
        if (const std::optional<QByteArray> swapped = SwapUtf16Bytes(bytes))
            return Utf16BytesToAnsi(*swapped);
        return std::nullopt;
    case EncodingUtf8:
        return Utf8BytesToAnsi(bytes);
    case EncodingAnsi:
        break;
    }
    return std::nullopt;
}

QString DecodeTextFileBytes(QByteArrayView bytes) {
    const std::optional<QByteArray> converted = ConvertedTextBytes(bytes);
    return converted ? TextCodec::decode(*converted) : TextCodec::decode(bytes);
}

TextEncodingKind GetTextEncoding(const QString& path) {
    QFile file;
    if (!DiskName::openForReading(file, path)) return EncodingAnsi;
    return TextEncodingOfBytes(file.read(2));
}

bool ConvertUtf8ToAnsi(const QString& source, const QString& destination) {
    return convertFile(source, destination, Utf8BytesToAnsi);
}

bool ConvertUtf16ToAnsi(const QString& source, const QString& destination) {
    return convertFile(source, destination, Utf16BytesToAnsi);
}

bool SwapUtf16ByteOrder(const QString& source, const QString& destination) {
    return convertFile(source, destination, SwapUtf16Bytes);
}

QString TextWorkFilePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/tmptxt.txt");
}

void ConvertTextFileToAnsi(const QString& path, const QString& dataFolder) {
    switch (GetTextEncoding(path)) {
    case EncodingUtf16Le:
        ConvertUtf16ToAnsi(path, path);
        break;
    case EncodingUtf16Be: {
        // The swapped copy is converted only when this swap wrote it: a stale work file never
        // reaches the user's file.
        const QString work = TextWorkFilePath(dataFolder);
        if (SwapUtf16ByteOrder(path, work)) ConvertUtf16ToAnsi(work, path);
        FileOps::deleteFile(work);
        break;
    }
    case EncodingUtf8:
        ConvertUtf8ToAnsi(path, path);
        break;
    case EncodingAnsi:
        break;
    }
}

std::optional<QString> BytesToText(QByteArrayView bytes, const QString& charset) {
    const QByteArray name = charset.toLatin1();
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid()) return std::nullopt;
    return QString(decoder.decode(bytes));
}

QStringList SplitTextLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.sliced(start).toString());
    return lines;
}
