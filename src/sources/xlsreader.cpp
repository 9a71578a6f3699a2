#include "sources/xlsreader.h"

#include "sources/biffrecords.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <bit>
#include <cstring>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace biffrecords;

namespace {

// Caps: the workbook stream's size, and how many sheets, shared strings and cells it may have.
constexpr gsf_off_t MaxStreamBytes = gsf_off_t(256) << 20;
constexpr qsizetype MaxSheets = 4096;
constexpr qsizetype MaxSharedStrings = qsizetype(16) << 20;
constexpr qsizetype MaxCells = qsizetype(16) << 20;

// The version of a BIFF stream, told by its first BOF record (and for BIFF5/BIFF8 by its version
// field or the stream's name).
enum class Biff { V2, V3, V4, V5, V8 };

// Substream types of a BOF record that hold cells.
enum : quint16 { WorksheetKind = 0x0010, MacroSheetKind = 0x0040 };

struct GObjectDeleter {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

// A compound file read from memory: the input over the bytes, which must outlive it, and the file;
// `file` is nullptr when the bytes are no compound file.
struct CompoundFile {
    GObjectPtr<GsfInput> input;
    GObjectPtr<GsfInfile> file;
};

CompoundFile openCompoundFile(QByteArrayView bytes) {
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        gsf_init();
        // A damaged container is an ordinary input here: its complaints are not printed.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(
                domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
    CompoundFile ole;
    ole.input.reset(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), gsf_off_t(bytes.size()), FALSE));
    if (!ole.input) return ole;
    GError* error = nullptr;
    ole.file.reset(gsf_infile_msole_new(ole.input.get(), &error));
    if (error) g_error_free(error);
    return ole;
}

// The stream of the compound file's root named `wanted`, the name matched without regard to case,
// and into `name` its name as stored; nullptr when there is none (`name` is then left as it was).
GObjectPtr<GsfInput> rootStream(GsfInfile* ole, QStringView wanted, QString& name) {
    for (int i = 0, n = gsf_infile_num_children(ole); i < n; ++i) {
        const QString stored = QString::fromUtf8(gsf_infile_name_by_index(ole, i));
        if (stored.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        name = stored;
        return GObjectPtr<GsfInput>(gsf_infile_child_by_index(ole, i));
    }
    return nullptr;
}

// The workbook stream of a compound file: "Workbook" (BIFF8), else "Book" (BIFF5). A file saved for
// both versions holds both, and the BIFF8 one holds the text in Unicode. Empty when the file has
// neither (an encrypted package, another kind of document) or the stream is past the cap.
QByteArray workbookStream(QByteArrayView bytes, QString& streamName) {
    const CompoundFile ole = openCompoundFile(bytes);
    if (!ole.file) return {};
    GObjectPtr<GsfInput> stream;
    for (const QStringView wanted : {u"Workbook", u"Book"})
        if ((stream = rootStream(ole.file.get(), wanted, streamName))) break;
    if (!stream) return {};
    const gsf_off_t size = gsf_input_size(stream.get());
    // The stream's bytes lie in the file's sectors: a larger stated size is a damaged directory.
    if (size <= 0 || size > MaxStreamBytes || size > gsf_off_t(bytes.size())) return {};
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    if (!gsf_input_read(stream.get(), size_t(size), reinterpret_cast<guint8*>(data.data()))) return {};
    return data;
}

// Whether the records from a stream's first record up to its EOF hold a password record.
bool passwordRecordBeforeEof(QByteArrayView stream) {
    Record r;
    if (!recordAt(stream, 0, r)) return false;
    for (qsizetype at = r.next; recordAt(stream, at, r) && r.type != RecEof; at = r.next)
        if (r.type == RecFilePass) return true;
    return false;
}

QString errorText(quint8 code) {
    switch (code) {
    case 0x00:
        return u"#NULL!"_s;
    case 0x07:
        return u"#DIV/0!"_s;
    case 0x0F:
        return u"#VALUE!"_s;
    case 0x17:
        return u"#REF!"_s;
    case 0x1D:
        return u"#NAME?"_s;
    case 0x24:
        return u"#NUM!"_s;
    case 0x2A:
        return u"#N/A"_s;
    case 0x2B:
        return u"#GETTING_DATA"_s;
    default:
        return {};
    }
}

double rkValue(quint32 rk) {
    double value =
        (rk & 2) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & 0xFFFFFFFCu) << 32);
    return (rk & 1) ? value / 100 : value;
}

struct SheetEntry {
    QString name;
    quint32 offset = 0;
};

struct Globals {
    Biff biff = Biff::V8;
    quint16 bof = RecBof; // the BOF record number of the stream's version
    Strings strings;
    WorkbookCellText::DateSystem dates = WorkbookCellText::DateSystem::From1900;
    QStringList sharedStrings;
    std::vector<bool> dateStyles;  // by cell style (XF), BIFF3 and later
    std::vector<bool> dateFormats; // by number format, in the order of their records (BIFF2 cells)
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

// Takes the records that say how cells read (code page, date system, number formats, cell styles,
// sheets, shared strings) one by one, then works out which styles show dates.
class GlobalsCollector {
public:
    GlobalsCollector(QByteArrayView stream, Globals& g) : stream_(stream), g_(g) {}

    // False when the record refuses the workbook (a password) or is malformed beyond use.
    bool take(const Record& r) {
        const qsizetype n = r.data.size();
        const bool old = g_.biff < Biff::V5;
        QString text;
        switch (r.type) {
        case RecFilePass:
            return false;
        case RecCodePage:
            if (n >= 2) g_.strings.setCodePage(Bytes::readLE16(r.data, 0));
            break;
        case RecDateMode:
            if (n >= 2 && Bytes::readLE16(r.data, 0) == 1) g_.dates = WorkbookCellText::DateSystem::From1904;
            break;
        case RecFormat2: // BIFF2 and BIFF3: numbered in the order of their records
            if (old && g_.strings.readIn(stream_, r, 0, 1, text)) addFormat(nextFormat_++, text);
            break;
        case RecFormat:
            // BIFF4: two unused bytes, numbered in order; later: the number, then the code.
            if (n >= 2 && g_.strings.readIn(stream_, r, 2, g_.biff == Biff::V8 ? 2 : 1, text))
                addFormat(old ? nextFormat_++ : Bytes::readLE16(r.data, 0), text);
            break;
        case RecXf:
            if (!old && n >= 4) addStyle(Bytes::readLE16(r.data, 2));
            break;
        case RecXf3:
        case RecXf4:
            if (old && n >= 2) addStyle(quint8(r.data[1]));
            break;
        case RecBoundSheet:
            if (old) break;
            if (n < 7) return false;
            if (g_.sheets.size() >= MaxSheets) return false;
            if (r.data[5] == 6) break; // a Visual Basic module is no sheet
            if (!g_.strings.readIn(stream_, r, 6, 1, text)) return false;
            g_.sheets.append({text, Bytes::readLE32(r.data, 0)});
            break;
        case RecSst:
            if (!readSharedStrings(stream_, r, g_)) return false;
            break;
        default:
            break;
        }
        return true;
    }

    void finish() {
        for (int id : styleFormats_)
            g_.dateStyles.push_back(isDate(id));
        // Before BIFF5 cells and styles name a format in one byte at most.
        for (int id = 0; id < std::min(nextFormat_, 256); ++id)
            g_.dateFormats.push_back(isDate(id));
    }

private:
    void addFormat(int id, const QString& code) {
        if (formats_.size() < 65536) formats_.insert(id, code);
    }
    void addStyle(int formatId) {
        if (styleFormats_.size() < 65536) styleFormats_.push_back(formatId);
    }
    // Before BIFF5 every format a cell uses has its record; the built-in numbers are later ones.
    bool isDate(int id) const {
        const QString code = formats_.value(id);
        return (g_.biff >= Biff::V5 || !code.isEmpty()) && WorkbookCellText::isDateFormat(id, code);
    }

    QByteArrayView stream_;
    Globals& g_;
    QHash<int, QString> formats_;
    std::vector<int> styleFormats_;
    int nextFormat_ = 0;
};

// The workbook globals of a BIFF5 or BIFF8 stream: from the first BOF to its EOF. False for an
// encrypted workbook, an unknown version or a malformed stream.
bool readGlobals(QByteArrayView stream, const QString& streamName, Globals& g) {
    Record r;
    if (!recordAt(stream, 0, r) || r.type != RecBof || r.data.size() < 4) return false;
    const quint16 version = Bytes::readLE16(r.data, 0);
    const bool biff8 =
        version == 0x0600 || (version != 0x0500 && streamName.compare(u"Workbook", Qt::CaseInsensitive) == 0);
    g.biff = biff8 ? Biff::V8 : Biff::V5;
    g.strings.biff8 = biff8;
    GlobalsCollector collector(stream, g);
    for (qsizetype at = r.next; recordAt(stream, at, r) && r.type != RecEof; at = r.next)
        if (!collector.take(r)) return false;
    if (r.type != RecEof) return false;
    collector.finish();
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
        if (!recordAt(stream_, offset, r) || r.type != g_.bof) return false;
        // Cells are read from worksheets (and macro sheets), not from charts, nor from the charts
        // a worksheet embeds (their own BOF to EOF inside it).
        const bool hasCells = r.data.size() >= 4 && (Bytes::readLE16(r.data, 2) == WorksheetKind ||
                                                     Bytes::readLE16(r.data, 2) == MacroSheetKind);
        int depth = 0;
        for (qsizetype at = offset; recordAt(stream_, at, r); at = r.next) {
            walked += r.next - at;
            if (walked > stream_.size()) return false;
            if (r.type == g_.bof)
                ++depth;
            else if (r.type == RecEof && --depth == 0)
                return true;
            else if (depth == 1 && hasCells && !cell(r))
                return false;
        }
        return false;
    }

private:
    // Where a cell record's value starts: BIFF2 cells carry three bytes of attributes after their
    // row and column, later ones the number of their style.
    static constexpr qsizetype Biff2Value = 7, Value = 6;

    bool put(const QByteArrayView d, const QString& text) {
        book_.setCell(sheet_, Bytes::readLE16(d, 0) + 1, Bytes::readLE16(d, 2) + 1, text);
        return book_.cellCount() <= MaxCells;
    }
    // Whether the cell shows a date: by its style, or in BIFF2 by the number format its attributes
    // name (the low six bits of their second byte).
    bool styleIsDate(quint16 xf) const { return xf < g_.dateStyles.size() && g_.dateStyles[xf]; }
    bool styleIsDate(QByteArrayView d) const { return styleIsDate(Bytes::readLE16(d, 4)); }
    bool biff2IsDate(QByteArrayView d) const {
        const size_t format = quint8(d[5]) & 0x3F;
        return format < g_.dateFormats.size() && g_.dateFormats[format];
    }
    QString numberText(bool date, double value) const {
        return date ? WorkbookCellText::date(value, g_.dates) : WorkbookCellText::number(value);
    }

    // A formula's cached result, the 8 bytes at offset at: a number, unless its last two bytes are
    // FFFF; then its first byte tells a text (in the STRING record that follows), a truth value, an
    // error or an empty text.
    bool formula(QByteArrayView d, qsizetype at, bool date) {
        pendingString_ = false;
        if (d.size() < at + 8) return true;
        if (Bytes::readLE16(d, at + 6) != 0xFFFF) return put(d, numberText(date, Bytes::readLEDouble(d, at)));
        switch (quint8(d[at])) {
        case 0:
            pendingString_ = true;
            pendingRow_ = Bytes::readLE16(d, 0);
            pendingColumn_ = Bytes::readLE16(d, 2);
            return true;
        case 1:
            return put(d, WorkbookCellText::truth(d[at + 2] != 0));
        case 2:
            return put(d, WorkbookCellText::error(errorText(quint8(d[at + 2]))));
        default:
            return true; // an empty text
        }
    }
    // The text of the formula before, from a STRING record with a count of countBytes bytes.
    bool formulaString(const Record& r, int countBytes) {
        if (!pendingString_) return true;
        pendingString_ = false;
        ContinuedReader reader(stream_, r);
        QString text;
        if (g_.strings.read(reader, countBytes, text))
            book_.setCell(sheet_, pendingRow_ + 1, pendingColumn_ + 1, text);
        return book_.cellCount() <= MaxCells;
    }

    bool cell(const Record& r) {
        const QByteArrayView d = r.data;
        const qsizetype n = d.size();
        const bool biff2 = g_.biff == Biff::V2;
        QString text;
        switch (r.type) {
        case RecLabelSst:
            if (n < 10) return true;
            return put(d, g_.sharedStrings.value(qsizetype(Bytes::readLE32(d, 6))));
        case RecLabel:
        case RecRString:
            if (n < 6 || !g_.strings.readIn(stream_, r, Value, 2, text)) return true;
            return put(d, text);
        case RecRk:
            if (n < 10) return true;
            return put(d, numberText(styleIsDate(d), rkValue(Bytes::readLE32(d, 6))));
        case RecNumber:
            if (n < 14) return true;
            return put(d, numberText(styleIsDate(d), Bytes::readLEDouble(d, Value)));
        case RecMulRk:
            for (qsizetype i = 0, count = (n - 6) / 6; i < count; ++i) {
                const qsizetype at = 4 + i * 6;
                book_.setCell(
                    sheet_, Bytes::readLE16(d, 0) + 1, Bytes::readLE16(d, 2) + int(i) + 1,
                    numberText(styleIsDate(Bytes::readLE16(d, at)), rkValue(Bytes::readLE32(d, at + 2))));
            }
            return book_.cellCount() <= MaxCells;
        case RecBoolErr:
            if (n < 8) return true;
            return put(d, d[7] ? WorkbookCellText::error(errorText(quint8(d[6])))
                               : WorkbookCellText::truth(d[6] != 0));
        case RecFormula:
            if (biff2) return n < Biff2Value ? true : formula(d, Biff2Value, biff2IsDate(d));
            return n < Value ? true : formula(d, Value, styleIsDate(d));
        case RecFormula3: // the BIFF3 and BIFF4 numbers, also written into later workbooks
        case RecFormula4:
            return n < Value ? true : formula(d, Value, styleIsDate(d));
        case RecString:
            return formulaString(r, 2);
        default:
            break;
        }
        if (!biff2) return true;
        switch (r.type) { // the cell records of BIFF2
        case RecInteger2:
            if (n < 9) return true;
            return put(d, WorkbookCellText::number(Bytes::readLE16(d, Biff2Value)));
        case RecNumber2:
            if (n < 15) return true;
            return put(d, numberText(biff2IsDate(d), Bytes::readLEDouble(d, Biff2Value)));
        case RecLabel2:
            if (n < 8 || !g_.strings.readIn(stream_, r, Biff2Value, 1, text)) return true;
            return put(d, text);
        case RecBoolErr2:
            if (n < 9) return true;
            return put(d, d[8] ? WorkbookCellText::error(errorText(quint8(d[7])))
                               : WorkbookCellText::truth(d[7] != 0));
        case RecString2:
            return formulaString(r, 1);
        default:
            return true;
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

bool HoldsPasswordWorkbook(QByteArrayView bytes) {
    if (IsBareBiffStream(bytes)) return passwordRecordBeforeEof(bytes);
    const CompoundFile ole = openCompoundFile(bytes);
    if (!ole.file) return false;
    QString name;
    if (rootStream(ole.file.get(), u"EncryptedPackage", name)) return true;
    return passwordRecordBeforeEof(workbookStream(bytes, name));
}

bool IsBareBiffStream(QByteArrayView bytes) {
    Record r;
    if (!recordAt(bytes, 0, r) || (r.type != RecBof2 && r.type != RecBof3 && r.type != RecBof4)) return false;
    // The BOF of BIFF2 holds 4 bytes, those of BIFF3 and BIFF4 6; the version and the kind of sheet
    // come first.
    return r.data.size() >= 4 && r.data.size() <= 16;
}

std::optional<Workbook> ReadBareBiffStream(QByteArrayView stream, const QString& sheetName) {
    if (!IsBareBiffStream(stream)) return std::nullopt;
    Record r;
    recordAt(stream, 0, r);
    Globals g;
    g.bof = r.type;
    g.biff = r.type == RecBof2 ? Biff::V2 : r.type == RecBof3 ? Biff::V3 : Biff::V4;
    g.strings.biff8 = false;
    // One worksheet (or macro sheet) per file; a BIFF4 workbook of several sheets and a chart are
    // not read.
    const quint16 kind = Bytes::readLE16(r.data, 2);
    if (kind != WorksheetKind && kind != MacroSheetKind) return std::nullopt;
    // The records that say how cells read stand among the sheet's own, before its cells.
    GlobalsCollector collector(stream, g);
    for (qsizetype at = r.next; recordAt(stream, at, r) && r.type != RecEof; at = r.next)
        if (!collector.take(r)) return std::nullopt;
    if (r.type != RecEof) return std::nullopt;
    collector.finish();
    Workbook book;
    SheetReader reader(stream, g, book, book.addSheet(sheetName));
    qsizetype walked = 0;
    if (!reader.read(0, walked)) return std::nullopt;
    return book;
}
