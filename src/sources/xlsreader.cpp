#include "sources/xlsreader.h"

#include "platform/textcodec.h"

#include <QStringDecoder>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <bit>
#include <cstring>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Caps: the workbook stream's size, and how many sheets, shared strings and cells it may have.
constexpr gsf_off_t MaxStreamBytes = gsf_off_t(256) << 20;
constexpr qsizetype MaxSheets = 4096;
constexpr qsizetype MaxSharedStrings = qsizetype(16) << 20;
constexpr qsizetype MaxCells = qsizetype(16) << 20;

// Record types.
enum : quint16 {
    RecFormula = 0x0006,
    RecEof = 0x000A,
    RecDateMode = 0x0022,
    RecFilePass = 0x002F,
    RecContinue = 0x003C,
    RecCodePage = 0x0042,
    RecBoundSheet = 0x0085,
    RecMulRk = 0x00BD,
    RecRString = 0x00D6,
    RecXf = 0x00E0,
    RecSst = 0x00FC,
    RecLabelSst = 0x00FD,
    RecNumber = 0x0203,
    RecLabel = 0x0204,
    RecBoolErr = 0x0205,
    RecString = 0x0207,
    RecRk = 0x027E,
    RecFormat = 0x041E,
    RecBof = 0x0809,
};

struct GObjectDeleter {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

// The workbook stream ("Workbook" in BIFF8, "Book" in BIFF5) of a compound file; empty when the
// file has none (an encrypted package, another kind of document) or it is past the cap.
QByteArray workbookStream(QByteArrayView bytes, QString& streamName) {
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        gsf_init();
        // A damaged container is an ordinary input here: its complaints are not printed.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
                              [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
    GObjectPtr<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), gsf_off_t(bytes.size()), FALSE));
    if (!input) return {};
    GError* error = nullptr;
    GObjectPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &error));
    if (error) g_error_free(error);
    if (!ole) return {};
    GObjectPtr<GsfInput> stream;
    for (int i = 0, n = gsf_infile_num_children(ole.get()); i < n && !stream; ++i) {
        const QString name = QString::fromUtf8(gsf_infile_name_by_index(ole.get(), i));
        if (name.compare(u"Workbook", Qt::CaseInsensitive) == 0 || name.compare(u"Book", Qt::CaseInsensitive) == 0) {
            stream.reset(gsf_infile_child_by_index(ole.get(), i));
            streamName = name;
        }
    }
    if (!stream) return {};
    const gsf_off_t size = gsf_input_size(stream.get());
    // The stream's bytes lie in the file's sectors: a larger stated size is a damaged directory.
    if (size <= 0 || size > MaxStreamBytes || size > gsf_off_t(bytes.size())) return {};
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    if (!gsf_input_read(stream.get(), size_t(size), reinterpret_cast<guint8*>(data.data()))) return {};
    return data;
}

// Little-endian reads at an offset of a view; each caller checks the length first.
quint16 u16(QByteArrayView b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}
quint32 u32(QByteArrayView b, qsizetype at) {
    return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16;
}
double f64(QByteArrayView b, qsizetype at) {
    return std::bit_cast<double>(quint64(u32(b, at)) | quint64(u32(b, at + 4)) << 32);
}

struct Record {
    quint16 type = 0;
    QByteArrayView data;
    qsizetype next = 0; // offset of the record after it
};

// The record at offset; false when no whole record starts there.
bool recordAt(QByteArrayView stream, qsizetype at, Record& r) {
    if (at < 0 || at + 4 > stream.size()) return false;
    const qsizetype length = u16(stream, at + 2);
    if (at + 4 + length > stream.size()) return false;
    r = {u16(stream, at), stream.sliced(at + 4, length), at + 4 + length};
    return true;
}

// A record's payload and the payloads of the CONTINUE records after it, read as one sequence of
// bytes, except that characters of a string that go on in the next payload begin there with a new
// option byte (its bit 0: two bytes a character).
class ContinuedReader {
public:
    ContinuedReader(QByteArrayView stream, const Record& first) {
        parts_.push_back(first.data);
        Record r;
        for (qsizetype at = first.next; recordAt(stream, at, r) && r.type == RecContinue; at = r.next)
            parts_.push_back(r.data);
    }
    bool byte(quint8& out) {
        if (!settle()) return false;
        out = quint8(parts_[part_][pos_++]);
        return true;
    }
    bool word(quint16& out) {
        quint8 lo = 0, hi = 0;
        if (!byte(lo) || !byte(hi)) return false;
        out = quint16(lo | hi << 8);
        return true;
    }
    bool dword(quint32& out) {
        quint16 lo = 0, hi = 0;
        if (!word(lo) || !word(hi)) return false;
        out = quint32(lo) | quint32(hi) << 16;
        return true;
    }
    bool skip(quint64 count) {
        while (count > 0) {
            if (!settle()) return false;
            const quint64 step = std::min<quint64>(count, quint64(parts_[part_].size() - pos_));
            pos_ += qsizetype(step);
            count -= step;
        }
        return true;
    }
    // count characters, one byte (Latin-1) or two (UTF-16) each as wide says.
    bool chars(quint32 count, bool wide, QString& out) {
        while (count > 0) {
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
                for (quint32 i = 0; i < available; ++i) out += QChar(u16(here, qsizetype(i) * 2));
            else
                out += QString::fromLatin1(here.first(available));
            pos_ += qsizetype(available) * (wide ? 2 : 1);
            count -= available;
        }
        return true;
    }

private:
    // Moves past exhausted payloads; false at the end of the last.
    bool settle() {
        while (part_ < parts_.size() && pos_ >= parts_[part_].size()) {
            ++part_;
            pos_ = 0;
        }
        return part_ < parts_.size();
    }
    std::vector<QByteArrayView> parts_;
    size_t part_ = 0;
    qsizetype pos_ = 0;
};

// A string with a character count of countBytes bytes, an option byte (BIFF8; bit 0: UTF-16,
// bit 2: phonetic data follows, bit 3: formatting runs follow) and the characters; in BIFF5 the
// count and the bytes in the workbook's code page.
struct Strings {
    bool biff8 = true;
    quint16 codePage = 1252;

    QString decode8Bit(QByteArrayView bytes) const {
        if (codePage == 936) return TextCodec::decodeGb18030(bytes);
        if (codePage == 1200 || codePage == 65001) return QString::fromUtf8(bytes);
        for (const QString& name : {u"windows-%1"_s.arg(codePage), u"cp%1"_s.arg(codePage)}) {
            QStringDecoder decoder(name.toLatin1().constData());
            if (decoder.isValid()) return decoder.decode(bytes);
        }
        return QString::fromLatin1(bytes);
    }

    bool read(ContinuedReader& r, int countBytes, QString& out, bool extended = false) const {
        quint16 count = 0;
        quint8 shortCount = 0;
        if (countBytes == 1 ? !r.byte(shortCount) : !r.word(count)) return false;
        if (countBytes == 1) count = shortCount;
        if (!biff8) {
            QString latin;
            if (!r.chars(count, false, latin)) return false;
            out = decode8Bit(latin.toLatin1());
            return true;
        }
        quint8 options = 0;
        if (!r.byte(options)) return false;
        quint16 runs = 0;
        quint32 phonetic = 0;
        if (extended && (options & 0x08) && !r.word(runs)) return false;
        if (extended && (options & 0x04) && !r.dword(phonetic)) return false;
        return r.chars(count, options & 1, out) && r.skip(quint64(runs) * 4) && r.skip(phonetic);
    }
    // A string wholly inside one record's payload at offset at.
    bool readIn(QByteArrayView stream, const Record& rec, qsizetype at, int countBytes, QString& out) const {
        if (at > rec.data.size()) return false;
        Record part{rec.type, rec.data.sliced(at), stream.size()};
        ContinuedReader r(stream, part);
        return read(r, countBytes, out);
    }
};

QString errorText(quint8 code) {
    switch (code) {
    case 0x00: return u"#NULL!"_s;
    case 0x07: return u"#DIV/0!"_s;
    case 0x0F: return u"#VALUE!"_s;
    case 0x17: return u"#REF!"_s;
    case 0x1D: return u"#NAME?"_s;
    case 0x24: return u"#NUM!"_s;
    case 0x2A: return u"#N/A"_s;
    case 0x2B: return u"#GETTING_DATA"_s;
    default: return {};
    }
}

double rkValue(quint32 rk) {
    double value = (rk & 2) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & 0xFFFFFFFCu) << 32);
    return (rk & 1) ? value / 100 : value;
}

struct SheetEntry {
    QString name;
    quint32 offset = 0;
};

struct Globals {
    Strings strings;
    WorkbookCellText::DateSystem dates = WorkbookCellText::DateSystem::From1900;
    QStringList sharedStrings;
    std::vector<bool> dateStyles;
    QList<SheetEntry> sheets;
};

bool readSharedStrings(QByteArrayView stream, const Record& sst, Globals& g) {
    ContinuedReader r(stream, sst);
    quint32 total = 0, unique = 0;
    if (!r.dword(total) || !r.dword(unique)) return false;
    for (quint32 i = 0; i < unique; ++i) {
        QString text;
        if (!g.strings.read(r, 2, text, true)) break; // the strings that were there are kept
        if (g.sharedStrings.size() >= MaxSharedStrings) return false;
        g.sharedStrings << text;
    }
    return true;
}

// The workbook globals: from the first BOF to its EOF. False for an encrypted workbook, an
// unknown version or a malformed stream.
bool readGlobals(QByteArrayView stream, const QString& streamName, Globals& g) {
    Record r;
    if (!recordAt(stream, 0, r) || r.type != RecBof || r.data.size() < 4) return false;
    const quint16 version = u16(r.data, 0);
    g.strings.biff8 = version == 0x0600 || (version != 0x0500 && streamName.compare(u"Workbook", Qt::CaseInsensitive) == 0);
    QHash<int, QString> formats;
    std::vector<int> xfFormats;
    for (qsizetype at = r.next; recordAt(stream, at, r) && r.type != RecEof; at = r.next) {
        const qsizetype n = r.data.size();
        QString text;
        switch (r.type) {
        case RecFilePass: return false;
        case RecCodePage:
            if (n >= 2) g.strings.codePage = u16(r.data, 0);
            break;
        case RecDateMode:
            if (n >= 2 && u16(r.data, 0) == 1) g.dates = WorkbookCellText::DateSystem::From1904;
            break;
        case RecFormat:
            if (n >= 2 && g.strings.readIn(stream, r, 2, g.strings.biff8 ? 2 : 1, text)) formats.insert(u16(r.data, 0), text);
            break;
        case RecXf:
            if (n >= 4 && xfFormats.size() < 65536) xfFormats.push_back(u16(r.data, 2));
            break;
        case RecBoundSheet:
            if (n < 7) return false;
            if (g.sheets.size() >= MaxSheets) return false;
            if (r.data[5] == 6) break; // a Visual Basic module is no sheet
            if (!g.strings.readIn(stream, r, 6, 1, text)) return false;
            g.sheets.append({text, u32(r.data, 0)});
            break;
        case RecSst:
            if (!readSharedStrings(stream, r, g)) return false;
            break;
        default: break;
        }
    }
    if (r.type != RecEof) return false;
    for (int id : xfFormats) g.dateStyles.push_back(WorkbookCellText::isDateFormat(id, formats.value(id)));
    return true;
}

class SheetReader {
public:
    SheetReader(QByteArrayView stream, const Globals& g, Workbook& book, int sheet)
        : stream_(stream), g_(g), book_(book), sheet_(sheet) {}

    // Reads the sheet's substream at offset; walked is what all substreams read so far add up to,
    // so that sheets pointing into one another cannot make the reading longer than the stream.
    bool read(qsizetype offset, qsizetype& walked) {
        Record r;
        if (!recordAt(stream_, offset, r) || r.type != RecBof) return false;
        // Cells are read from worksheets (and macro sheets), not from charts, nor from the charts
        // a worksheet embeds (their own BOF to EOF inside it).
        const bool hasCells = r.data.size() >= 4 && (u16(r.data, 2) == 0x0010 || u16(r.data, 2) == 0x0040);
        int depth = 0;
        for (qsizetype at = offset; recordAt(stream_, at, r); at = r.next) {
            walked += r.next - at;
            if (walked > stream_.size()) return false;
            if (r.type == RecBof) ++depth;
            else if (r.type == RecEof && --depth == 0) return true;
            else if (depth == 1 && hasCells && !cell(r)) return false;
        }
        return false;
    }

private:
    bool put(const QByteArrayView d, const QString& text) {
        book_.setCell(sheet_, u16(d, 0) + 1, u16(d, 2) + 1, text);
        return book_.cellCount() <= MaxCells;
    }
    bool isDate(quint16 xf) const { return xf < g_.dateStyles.size() && g_.dateStyles[xf]; }
    QString numberText(quint16 xf, double value) const {
        return isDate(xf) ? WorkbookCellText::date(value, g_.dates) : WorkbookCellText::number(value);
    }

    bool cell(const Record& r) {
        const QByteArrayView d = r.data;
        const qsizetype n = d.size();
        QString text;
        switch (r.type) {
        case RecLabelSst:
            if (n < 10) return true;
            return put(d, g_.sharedStrings.value(qsizetype(u32(d, 6))));
        case RecLabel:
        case RecRString:
            if (n < 6 || !g_.strings.readIn(stream_, r, 6, 2, text)) return true;
            return put(d, text);
        case RecRk:
            if (n < 10) return true;
            return put(d, numberText(u16(d, 4), rkValue(u32(d, 6))));
        case RecNumber:
            if (n < 14) return true;
            return put(d, numberText(u16(d, 4), f64(d, 6)));
        case RecMulRk:
            for (qsizetype i = 0, count = (n - 6) / 6; i < count; ++i) {
                const qsizetype at = 4 + i * 6;
                book_.setCell(sheet_, u16(d, 0) + 1, u16(d, 2) + int(i) + 1, numberText(u16(d, at), rkValue(u32(d, at + 2))));
            }
            return book_.cellCount() <= MaxCells;
        case RecBoolErr:
            if (n < 8) return true;
            return put(d, d[7] ? WorkbookCellText::error(errorText(quint8(d[6]))) : WorkbookCellText::truth(d[6] != 0));
        case RecFormula:
            pendingString_ = false;
            if (n < 14) return true;
            if (u16(d, 12) != 0xFFFF) return put(d, numberText(u16(d, 4), f64(d, 6)));
            switch (quint8(d[6])) {
            case 0: // the text follows in a STRING record
                pendingString_ = true;
                pendingRow_ = u16(d, 0);
                pendingColumn_ = u16(d, 2);
                return true;
            case 1: return put(d, WorkbookCellText::truth(d[8] != 0));
            case 2: return put(d, WorkbookCellText::error(errorText(quint8(d[8]))));
            default: return true; // an empty text
            }
        case RecString:
            if (pendingString_) {
                pendingString_ = false;
                ContinuedReader reader(stream_, r);
                if (g_.strings.read(reader, 2, text)) book_.setCell(sheet_, pendingRow_ + 1, pendingColumn_ + 1, text);
                return book_.cellCount() <= MaxCells;
            }
            return true;
        default: return true;
        }
    }

    QByteArrayView stream_;
    const Globals& g_;
    Workbook& book_;
    int sheet_;
    bool pendingString_ = false;
    quint16 pendingRow_ = 0;
    quint16 pendingColumn_ = 0;
};

} // namespace

std::optional<Workbook> ReadXls(QByteArrayView bytes) {
    QString streamName;
    const QByteArray stream = workbookStream(bytes, streamName);
    return ReadBiffStream(stream, streamName);
}

std::optional<Workbook> ReadBiffStream(QByteArrayView stream, const QString& streamName) {
    Globals g;
    if (stream.isEmpty() || !readGlobals(stream, streamName, g)) return std::nullopt;
    Workbook book;
    qsizetype walked = 0;
    for (const SheetEntry& entry : g.sheets) {
        const int sheet = book.addSheet(entry.name);
        SheetReader reader(stream, g, book, sheet);
        if (!reader.read(qsizetype(entry.offset), walked)) return std::nullopt;
    }
    return book;
}
