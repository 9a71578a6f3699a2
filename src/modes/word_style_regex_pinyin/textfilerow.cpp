/*
 * Takes one row through checks, reading, decoding, conversion and a single write, each failing
 * step returning its own message at once; since the write comes last, a failure before it leaves
 * the disk untouched.
 */
#include "modes/word_style_regex_pinyin/textfilerow.h"

#include "platform/diskname.h"
#include "platform/fileops.h"
#include "platform/readfile.h"
#include "platform/textcodec.h"

#include <QFile>

QString ConvertTextFileRow(const FileEntry& row, TextFileTarget target,
                           const std::function<QString(const QString&)>& convert, EmptyTextFile empty) {
    // The column keeps one character ahead of the dot, which mid(1) drops.
    const QString ext = row[ColOrgExt].mid(1); // ".txt"
    if (ext.compare(QLatin1String(".txt"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("不是文本文件(.txt)，未转换");
    const QString path = FullPathOf(row[ColPath], row.onDisk(row[ColOrgName] + ext));
    QFile file;
    if (!DiskName::openForReading(file, path)) return QStringLiteral("无法读取，未转换");
    FileReadError readError = FileReadError::None;
    const std::optional<QByteArray> read = ReadWholeFile(file, MaxTextFileBytes, &readError);
    // The shift by 20 turns bytes into MiB for the message: 1048576 gives 1.
    if (!read)
        return readError == FileReadError::TooLarge
                   ? QStringLiteral("文件超过%1 MiB，未转换").arg(MaxTextFileBytes >> 20)
                   : QStringLiteral("无法读取，未转换");
    const QByteArray& bytes = *read;
    // Closed before the write, because on Windows an open handle can block replacing the same
    // path.
    file.close();
    // With Convert an empty file goes on, so Copy still creates a file for it.
    if (bytes.isEmpty() && empty == EmptyTextFile::Skip) return QString();

    // Bytes that do not decode would come back as U+FFFD: such a file is left as it is.
    const std::optional<QString> text = TextCodec::decodeFileContents(bytes);
    if (!text) return QStringLiteral("编码无法识别，未转换");
    const QByteArray converted = convert(*text).toUtf8();
    if (target == TextFileTarget::Source) {
        if (FileOps::rewriteFile(path, converted) != FileOps::NoError)
            return QStringLiteral("无法写入，未转换");
        return QString();
    }
    const int error = FileOps::createNewFile(
        FullPathOf(row[ColPath], row[ColOrgName] + QStringLiteral("_转换"), ext), converted);
    if (error == FileOps::FileAlreadyExists) return QStringLiteral("转换后的文件已存在，未转换");
    if (error != FileOps::NoError) return QStringLiteral("无法写入，未转换");
    return QString();
}
