/*
 * Builds workbook files in memory for tests and edits the record streams inside them. For a zip
 * package, a part list is made, optionally altered one part at a time, then packed into bytes; for
 * a compound file, named streams are wrapped into bytes and read back by name. Record streams are
 * handled as plain byte arrays: the little-endian helpers build records, and one shared walker
 * steps from header to header for the functions that find offsets or insert records. Nothing is
 * kept between calls, and the container functions report failure as an empty array.
 */
#include "workbookfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>
#include <zip.h>

#include <bit>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace workbookfiles {

// The archive is written to a temporary folder and read back only after closing, since libzip
// writes the file at that point. The folder goes away with dir on return.
QByteArray zip(const Parts& parts, Encryption encryption) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"package.zip"_s);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return {};
    for (const auto& [name, contents] : parts) {
        // libzip reads the buffer when the archive is closed, so it gets a copy of its own.
        void* copy = std::malloc(size_t(std::max<qsizetype>(contents.size(), 1)));
        // The minimum of one byte above avoids malloc(0), which may return null; an empty part
        // still gets length 0.
        std::memcpy(copy, contents.constData(), size_t(contents.size()));
        // The final 1 hands the buffer to libzip, which releases it with free(), hence malloc
        // above.
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(contents.size()), 1);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // A successful add takes over the source; after a failed one it still belongs to this
        // function.
        if (index < 0)
            zip_source_free(source);
        else if (encryption == Encryption::Aes)
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, "x");
    }
    // A failed close leaves the archive open, so it has to be discarded to be released.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Parts xlsxParts(const QStringList& names, const QList<QByteArray>& sheetData, const QByteArray& sharedStrings,
                const QByteArray& styles) {
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray pkgRels = "http://schemas.openxmlformats.org/package/2006/relationships";
    Parts parts;
    parts << qMakePair(u"[Content_Types].xml"_s,
                       QByteArray("<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/"
                                  "package/2006/content-types\"/>"));
    parts << qMakePair(u"_rels/.rels"_s,
                       "<?xml version=\"1.0\"?><Relationships xmlns=\"" + pkgRels +
                           "\"><Relationship Id=\"rId1\" Type=\"" + relNs +
                           "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    QByteArray sheets, rels;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // One number ties a sheet together: i = 1 gives sheetId 2, rId2 and sheet2.xml. The
        // workbook finds its sheet through these, so they must change together.
        const QByteArray n = QByteArray::number(i + 1);
        // Sheet names are escaped because they stand in an attribute; the rows, shared strings and
        // styles go in as raw XML.
        sheets += "<sheet name=\"" + names[i].toHtmlEscaped().toUtf8() + "\" sheetId=\"" + n +
                  "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + relNs +
                "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        // value() gives empty rows when sheetData is shorter than names.
        parts << qMakePair(u"xl/worksheets/sheet%1.xml"_s.arg(i + 1),
                           "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main + "\"><sheetData>" +
                               sheetData.value(i) + "</sheetData></worksheet>");
    }
    if (!sharedStrings.isEmpty()) {
        // The ids rIdS and rIdT cannot clash with the numbered sheet ids.
        rels +=
            "<Relationship Id=\"rIdS\" Type=\"" + relNs + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts << qMakePair(u"xl/sharedStrings.xml"_s,
                           "<?xml version=\"1.0\"?><sst xmlns=\"" + main + "\">" + sharedStrings + "</sst>");
    }
    if (!styles.isEmpty()) {
        rels += "<Relationship Id=\"rIdT\" Type=\"" + relNs + "/styles\" Target=\"styles.xml\"/>";
        parts << qMakePair(u"xl/styles.xml"_s, "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + main + "\">" +
                                                   styles + "</styleSheet>");
    }
    parts << qMakePair(u"xl/workbook.xml"_s, "<?xml version=\"1.0\"?><workbook xmlns=\"" + main +
                                                 "\" xmlns:r=\"" + relNs + "\"><sheets>" + sheets +
                                                 "</sheets></workbook>");
    parts << qMakePair(u"xl/_rels/workbook.xml.rels"_s, "<?xml version=\"1.0\"?><Relationships xmlns=\"" +
                                                            pkgRels + "\">" + rels + "</Relationships>");
    return parts;
}

// Only the first part of that name is touched, and a replaced part keeps its place in the order.
Parts withPart(Parts parts, const QString& name, const QByteArray& contents) {
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].first != name) continue;
        if (contents.isEmpty())
            parts.removeAt(i);
        else
            parts[i].second = contents;
        return parts;
    }
    if (!contents.isEmpty()) parts << qMakePair(name, contents);
    return parts;
}

QByteArray compoundFile(const QString& streamName, const QByteArray& stream) {
    return compoundFile({qMakePair(streamName, stream)});
}

QByteArray compoundFile(const QList<QPair<QString, QByteArray>>& streams) {
    gsf_init();
    GsfOutput* sink = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    for (const auto& [name, stream] : streams) {
        GsfOutput* child = gsf_outfile_new_child(ole, name.toUtf8().constData(), FALSE);
        gsf_output_write(child, size_t(stream.size()), reinterpret_cast<const guint8*>(stream.constData()));
        gsf_output_close(child);
        g_object_unref(child);
    }
    gsf_output_close(GSF_OUTPUT(ole)); // closes the sink too
    // The bytes belong to the sink, so they are copied before it is released.
    const QByteArray bytes(
        reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink))),
        qsizetype(gsf_output_size(sink)));
    g_object_unref(ole);
    g_object_unref(sink);
    return bytes;
}

QByteArray compoundStream(const QByteArray& file, const QString& streamName) {
    gsf_init();
    // FALSE leaves the buffer with file, which outlives the input here.
    GsfInput* input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.constData()), file.size(), FALSE);
    GsfInfile* ole = gsf_infile_msole_new(input, nullptr);
    QByteArray bytes;
    if (GsfInput* stream = ole ? gsf_infile_child_by_name(ole, streamName.toUtf8().constData()) : nullptr) {
        bytes.resize(qsizetype(gsf_input_size(stream)));
        // A failed read gives the same empty result as a missing stream.
        if (!gsf_input_read(stream, size_t(bytes.size()), reinterpret_cast<guint8*>(bytes.data())))
            bytes.clear();
        g_object_unref(stream);
    }
    if (ole) g_object_unref(ole);
    g_object_unref(input);
    return bytes;
}

QByteArray le16(quint16 value) {
    const quint16 v = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

QByteArray le32(quint32 value) {
    const quint32 v = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray le64(double value) {
    // Keeps the bit pattern instead of converting the number: 1.0 becomes 00 00 00 00 00 00 F0 3F.
    const quint64 v = qToLittleEndian(std::bit_cast<quint64>(value));
    return QByteArray(reinterpret_cast<const char*>(&v), 8);
}

// The length field counts the payload without the 4-byte header and has 16 bits, so a payload may
// have at most 65535 bytes.
QByteArray record(quint16 type, const QByteArray& payload) {
    return le16(type) + le16(quint16(payload.size())) + payload;
}

namespace {

quint16 at16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Calls visit(offset, type) for each record of the stream until it returns false.
template <typename Visit> void eachRecord(const QByteArray& stream, Visit visit) {
    // A record at 0 with length 16 puts the next at 20. Fewer than 4 bytes left end the walk.
    for (qsizetype at = 0; at + 4 <= stream.size(); at += 4 + at16(stream, at + 2))
        if (!visit(at, at16(stream, at))) return;
}

constexpr quint16 Bof = 0x0809, Eof = 0x000A, BoundSheet = 0x0085;

QList<quint32> sheetOffsets(const QByteArray& stream) {
    QList<quint32> offsets;
    eachRecord(stream, [&](qsizetype at, quint16 type) {
        // The sheet's offset is the first field after the 4-byte header.
        if (type == BoundSheet) offsets << qFromLittleEndian<quint32>(stream.constData() + at + 4);
        return type != Eof;
    });
    return offsets;
}

} // namespace

// at must be a record boundary, or the walk over the result loses its step. With 20 bytes inserted
// at 100, a sheet offset of 500 becomes 520 and one of 80 stays.
QByteArray insertRecords(const QByteArray& stream, qsizetype at, const QByteArray& records) {
    QByteArray out = stream.left(at) + records + stream.mid(at);
    eachRecord(out, [&](qsizetype r, quint16 type) {
        const quint32 offset = type == BoundSheet ? qFromLittleEndian<quint32>(out.constData() + r + 4) : 0;
        // Equality counts as moved: records inserted right at a sheet's start push that sheet
        // back. The replacement has the same length, so the walk stays in step.
        if (type == BoundSheet && offset >= quint32(at))
            out.replace(r + 4, 4, le32(offset + quint32(records.size())));
        return type != Eof;
    });
    return out;
}

qsizetype afterGlobalsBof(const QByteArray& stream) {
    return 4 + at16(stream, 2);
}

// sheet must be a valid index, as value() gives 0 for others and the walk would start at the
// globals. Returns -1 when no closing EOF is found.
qsizetype sheetEof(const QByteArray& stream, int sheet) {
    const QList<quint32> offsets = sheetOffsets(stream);
    qsizetype found = -1;
    int depth = 0;
    eachRecord(stream, [&](qsizetype at, quint16 type) {
        if (at < qsizetype(offsets.value(sheet))) return true;
        if (type == Bof) ++depth;
        // Substreams can nest inside a sheet: BOF, BOF, EOF, EOF takes depth through 1, 2, 1, 0,
        // so the second EOF is the sheet's own.
        if (type == Eof && --depth == 0) found = at;
        return found < 0;
    });
    return found;
}

} // namespace workbookfiles
