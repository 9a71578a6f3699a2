#include "sources/xlsxreader.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QIODevice>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Caps: what all parts together may unpack to, and how many sheets, shared strings, styles and
// cells a workbook may have. A package past a cap is not read.
constexpr qint64 MaxUnpackedBytes = qint64(1) << 30;
constexpr qsizetype MaxSheets = 4096;
constexpr qsizetype MaxSharedStrings = qsizetype(16) << 20;
constexpr qsizetype MaxStyles = 1 << 20;
constexpr qsizetype MaxCells = qsizetype(16) << 20;
constexpr int MaxRow = 1048576;
constexpr int MaxColumn = 16384;

// One part of the package as a sequential device, so that the XML reader streams it. Reading past
// the bytes left of the whole package's budget fails the device.
class ZipPartDevice final : public QIODevice {
public:
    ZipPartDevice(zip_file_t* file, qint64& budget) : file_(file), budget_(budget) {
        open(QIODevice::ReadOnly);
    }
    ~ZipPartDevice() override { zip_fclose(file_); }
    bool isSequential() const override { return true; }
    bool failed() const { return failed_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (failed_) return -1;
        const qint64 n = zip_fread(file_, data, zip_uint64_t(std::min(maxSize, budget_ + 1)));
        if (n < 0 || n > budget_) {
            failed_ = true;
            return -1;
        }
        budget_ -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* file_;
    qint64& budget_;
    bool failed_ = false;
};

class Package {
public:
    explicit Package(QByteArrayView bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
        if (source) {
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!zip_) zip_source_free(source);
        }
        zip_error_fini(&error);
        if (!zip_) return;
        // The package's own names, by their key; the first of two entries with one key wins.
        const zip_int64_t count = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(zip_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            const QString key = name ? partKey(QString::fromUtf8(name)) : QString();
            if (!key.isEmpty() && !parts_.contains(key)) parts_.insert(key, i);
        }
    }
    ~Package() {
        if (zip_) zip_discard(zip_);
    }
    Q_DISABLE_COPY_MOVE(Package)

    bool isOpen() const { return zip_ != nullptr; }
    bool has(const QString& part) const { return locate(part) >= 0; }
    // The part for streaming; nullptr when the package has no such part or it cannot be unpacked.
    std::unique_ptr<ZipPartDevice> open(const QString& part) {
        const zip_int64_t index = locate(part);
        zip_file_t* file = index >= 0 ? zip_fopen_index(zip_, zip_uint64_t(index), 0) : nullptr;
        return file ? std::make_unique<ZipPartDevice>(file, budget_) : nullptr;
    }

private:
    // Part names are matched without regard to case, as the package format says, and with either
    // separator, as some writers store "xl\workbook.xml"; a leading separator is no part of a name.
    static QString partKey(QString name) {
        name.replace(u'\\', u'/');
        qsizetype leading = 0;
        while (leading < name.size() && name[leading] == u'/')
            ++leading;
        return name.sliced(leading).toCaseFolded();
    }
    zip_int64_t locate(const QString& part) const {
        if (part.isEmpty()) return -1;
        const auto found = parts_.constFind(partKey(part));
        return found == parts_.cend() ? -1 : found.value();
    }
    zip_t* zip_ = nullptr;
    QHash<QString, zip_int64_t> parts_;
    qint64 budget_ = MaxUnpackedBytes;
};

// A part's XML, streamed. Elements are matched by local name, so prefixed markup ("x:row") reads
// as plain; a document type declaration fails the part.
class PartXml {
public:
    explicit PartXml(std::unique_ptr<ZipPartDevice> device) : device_(std::move(device)) {
        if (device_) xml_.setDevice(device_.get());
    }
    QXmlStreamReader& xml() { return xml_; }
    // The next token; false at the end of the part or on a failure.
    bool next() {
        if (!device_) return false;
        xml_.readNext();
        if (xml_.tokenType() == QXmlStreamReader::DTD) xml_.raiseError(u"document type declaration"_s);
        return !xml_.atEnd() && !xml_.hasError();
    }
    bool startOf(QStringView name) const { return xml_.isStartElement() && xml_.name() == name; }
    bool endOf(QStringView name) const { return xml_.isEndElement() && xml_.name() == name; }
    bool failed() const { return !device_ || xml_.hasError() || device_->failed(); }
    // An attribute of the current element by local name.
    QString attribute(QStringView name) const {
        for (const QXmlStreamAttribute& a : xml_.attributes())
            if (a.name() == name) return a.value().toString();
        return {};
    }
    // The text of the current element; the reader stays on its end.
    QString text() { return xml_.readElementText(QXmlStreamReader::SkipChildElements); }

    // The text of a string item (a shared string, an inline string) whose start is the current
    // token: its text runs joined, its phonetic runs left out.
    QString richText() {
        QString text;
        for (int depth = 0; next();) {
            if (startOf(u"rPh"))
                xml_.skipCurrentElement();
            else if (startOf(u"t"))
                text += this->text();
            else if (xml_.isStartElement())
                ++depth;
            else if (xml_.isEndElement() && depth-- == 0)
                break;
        }
        return text;
    }

private:
    std::unique_ptr<ZipPartDevice> device_;
    QXmlStreamReader xml_;
};

// Characters the XML cannot hold are stored as "_xHHHH_" ("_x005F_" for the underscore itself).
QString decodeEscapes(const QString& text) {
    if (!text.contains(u"_x")) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
            }
        }
        if (!ok) out += text[i];
    }
    return out;
}

QString partRelsName(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + u"_rels/"_s + part.mid(slash + 1) + u".rels"_s;
}

// The part a relationship of source points to: relative to the source's folder, or from the root
// when it begins with "/"; "" when it leaves the package.
QString resolveTarget(const QString& source, const QString& target) {
    QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    decoded.replace(u'\\', u'/'); // as writers that store backslashes in part names also write them here
    const QString path =
        decoded.startsWith(u'/') ? decoded : source.left(source.lastIndexOf(u'/') + 1) + decoded;
    QString clean = QDir::cleanPath(u"/"_s + path);
    if (clean.startsWith(u"/..")) return {};
    return clean.mid(1);
}

struct Relationship {
    QString type;
    QString part;
};

// The relationships of a part by id; false when the relationship part is malformed.
bool readRelationships(Package& package, const QString& source, QHash<QString, Relationship>& out) {
    const QString name = partRelsName(source);
    if (!package.has(name)) return true;
    PartXml part(package.open(name));
    while (part.next()) {
        if (!part.startOf(u"Relationship") ||
            part.attribute(u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0)
            continue;
        if (out.size() >= MaxSheets * 4) return false;
        out.insert(part.attribute(u"Id"),
                   {part.attribute(u"Type"), resolveTarget(source, part.attribute(u"Target"))});
    }
    return !part.failed();
}

QString relatedPart(const QHash<QString, Relationship>& rels, QStringView typeEnding) {
    for (const Relationship& r : rels)
        if (r.type.endsWith(typeEnding)) return r.part;
    return {};
}

struct SheetEntry {
    QString name;
    QString relId;
};

struct WorkbookPart {
    QList<SheetEntry> sheets;
    WorkbookCellText::DateSystem dates = WorkbookCellText::DateSystem::From1900;
};

bool isTrue(const QString& value) {
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

bool readWorkbookPart(Package& package, const QString& name, WorkbookPart& out) {
    PartXml part(package.open(name));
    bool root = true;
    while (part.next()) {
        if (!part.xml().isStartElement()) continue;
        if (root && part.xml().name() != u"workbook") return false;
        root = false;
        if (part.startOf(u"workbookPr") && isTrue(part.attribute(u"date1904")))
            out.dates = WorkbookCellText::DateSystem::From1904;
        else if (part.startOf(u"sheet")) {
            if (out.sheets.size() >= MaxSheets) return false;
            out.sheets.append({part.attribute(u"name"), part.attribute(u"id")});
        }
    }
    return !root && !part.failed();
}

bool readSharedStrings(Package& package, const QString& name, QStringList& out) {
    if (name.isEmpty() || !package.has(name)) return true;
    PartXml part(package.open(name));
    while (part.next()) {
        if (!part.startOf(u"si")) continue;
        if (out.size() >= MaxSharedStrings) return false;
        out << decodeEscapes(part.richText());
    }
    return !part.failed();
}

// For each cell style (by index), whether its number format shows a date or a time.
bool readDateStyles(Package& package, const QString& name, std::vector<bool>& out) {
    if (name.isEmpty() || !package.has(name)) return true;
    PartXml part(package.open(name));
    QHash<int, QString> codes;
    bool inCellStyles = false;
    while (part.next()) {
        if (part.startOf(u"numFmt")) {
            if (codes.size() >= MaxStyles) return false;
            codes.insert(part.attribute(u"numFmtId").toInt(), part.attribute(u"formatCode"));
        } else if (part.startOf(u"cellXfs") || part.endOf(u"cellXfs")) {
            inCellStyles = part.xml().isStartElement();
        } else if (inCellStyles && part.startOf(u"xf")) {
            if (qsizetype(out.size()) >= MaxStyles) return false;
            const int id = part.attribute(u"numFmtId").toInt();
            out.push_back(WorkbookCellText::isDateFormat(id, codes.value(id)));
        }
    }
    return !part.failed();
}

// A cell reference such as "AB12": its column and row, both from 1; false when it is none.
bool parseCellRef(QStringView ref, int& row, int& column) {
    qsizetype i = 0;
    int c = 0;
    for (; i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128; ++i) {
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (c > MaxColumn) return false;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || !ref[i].isDigit()) return false;
    row = r;
    column = c;
    return true;
}

struct SheetContext {
    const QStringList& sharedStrings;
    const std::vector<bool>& dateStyles;
    WorkbookCellText::DateSystem dates;
};

QString dateTimeText(const QString& stored) {
    const QDateTime at = QDateTime::fromString(stored.trimmed(), Qt::ISODateWithMs);
    if (!at.isValid()) {
        const QDate day = QDate::fromString(stored.trimmed(), Qt::ISODate);
        return day.isValid() ? day.toString(u"yyyy-MM-dd") : stored;
    }
    QString text = at.date().toString(u"yyyy-MM-dd");
    if (at.time() != QTime(0, 0)) text += at.time().toString(u" H:mm:ss");
    return text;
}

QString cellValueText(const SheetContext& context, const QString& type, int style, const QString& value,
                      const QString& inlineText, bool hasInline) {
    if (type == u"s") {
        bool ok = false;
        const qlonglong index = value.trimmed().toLongLong(&ok);
        return ok && index >= 0 && index < context.sharedStrings.size()
                   ? context.sharedStrings[qsizetype(index)]
                   : QString();
    }
    if (type == u"inlineStr" || (hasInline && value.isEmpty())) return inlineText;
    if (type == u"str") return decodeEscapes(value);
    if (type == u"b") return WorkbookCellText::truth(isTrue(value.trimmed()));
    if (type == u"e") return WorkbookCellText::error(value);
    if (type == u"d") return dateTimeText(value);
    if (value.isEmpty()) return {};
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return value;
    const bool isDate =
        style >= 0 && size_t(style) < context.dateStyles.size() && context.dateStyles[size_t(style)];
    return isDate ? WorkbookCellText::date(number, context.dates) : WorkbookCellText::number(number);
}

bool readWorksheet(Package& package, const QString& name, const SheetContext& context, Workbook& book,
                   int sheet) {
    PartXml part(package.open(name));
    int row = 0;
    int column = 0;
    while (part.next()) {
        if (part.startOf(u"row")) {
            bool ok = false;
            const int r = part.attribute(u"r").toInt(&ok);
            row = ok && r >= 1 ? r : (row < MaxRow ? row + 1 : MaxRow + 1);
            column = 0;
        } else if (part.startOf(u"c")) {
            int cellRow = row;
            if (!parseCellRef(part.attribute(u"r"), cellRow, column)) {
                cellRow = row;
                column = column <= MaxColumn ? column + 1 : column;
            }
            const QString type = part.attribute(u"t");
            bool styled = false;
            const int style = part.attribute(u"s").toInt(&styled);
            QString value, inlineText;
            bool hasInline = false;
            while (part.next() && !part.endOf(u"c")) {
                if (part.startOf(u"v"))
                    value = part.text();
                else if (part.startOf(u"is")) {
                    inlineText = decodeEscapes(part.richText());
                    hasInline = true;
                } else if (part.xml().isStartElement())
                    part.xml().skipCurrentElement();
            }
            if (cellRow >= 1 && cellRow <= MaxRow && column >= 1 && column <= MaxColumn) {
                book.setCell(sheet, cellRow, column,
                             cellValueText(context, type, styled ? style : 0, value, inlineText, hasInline));
                if (book.cellCount() > MaxCells) return false;
            }
        }
    }
    return !part.failed();
}

} // namespace

std::optional<Workbook> ReadXlsx(QByteArrayView bytes) {
    Package package(bytes);
    if (!package.isOpen()) return std::nullopt;

    QHash<QString, Relationship> rootRels;
    if (!readRelationships(package, QString(), rootRels)) return std::nullopt;
    QString workbookName = relatedPart(rootRels, u"/officeDocument");
    if (workbookName.isEmpty()) workbookName = u"xl/workbook.xml"_s;
    WorkbookPart workbookPart;
    QHash<QString, Relationship> rels;
    if (!readWorkbookPart(package, workbookName, workbookPart) ||
        !readRelationships(package, workbookName, rels))
        return std::nullopt;

    QStringList sharedStrings;
    std::vector<bool> dateStyles;
    if (!readSharedStrings(package, relatedPart(rels, u"/sharedStrings"), sharedStrings) ||
        !readDateStyles(package, relatedPart(rels, u"/styles"), dateStyles))
        return std::nullopt;

    Workbook book;
    const SheetContext context{sharedStrings, dateStyles, workbookPart.dates};
    for (const SheetEntry& entry : workbookPart.sheets) {
        const int sheet = book.addSheet(entry.name);
        const Relationship rel = rels.value(entry.relId);
        // Chart sheets and other kinds of sheet are listed and hold no cells.
        if (!rel.type.endsWith(u"/worksheet") || !package.has(rel.part)) continue;
        if (!readWorksheet(package, rel.part, context, book, sheet)) return std::nullopt;
    }
    return book;
}
