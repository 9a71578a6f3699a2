/*
 * Turns values from a name source into row names and decides whether a chosen source file can be
 * used. A dialog's flags and direction box become an AttachPlacement and a ScriptMapping, and
 * PlaceImportedName applies both to one value at a time. The file checks first try to read a
 * single byte, then let the Access or workbook reader judge the content; the resulting
 * SourceRefusal is worded by SourceRefusalNotice. No state is kept between calls.
 */
#include "sources/importrules.h"

#include "platform/chinesescript.h"
#include "platform/diskname.h"
#include "platform/fileops.h"
#include "platform/outsidename.h"
#include "platform/readfile.h"
#include "sources/accessheader.h"
#include "sources/accessreader.h"
#include "sources/openworkbook.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

AttachPlacement AttachPlacementOf(const ImportFlags& flags) {
    if (flags.AttachBefore) return AttachPlacement::Before;
    if (flags.AttachAfter) return AttachPlacement::After;
    return AttachPlacement::Alone;
}

// The direction is worked out once and captured by value, so a later caption change does not
// affect a mapping already handed out. The empty function returned for an unticked box tests false
// in PlaceImportedName, which then skips the mapping.
ScriptMapping ScriptMappingOfBox(bool ticked, const QString& caption) {
    if (!ticked) return {};
    const ScriptDirection direction = ScriptDirectionOfCaption(caption);
    return [direction](const QString& text) { return MapChineseScript(text, direction); };
}

QString RemoveForbiddenNameChars(const QString& value) {
    if (std::none_of(value.begin(), value.end(), FileOps::isForbiddenNameChar)) return value;
    QString out;
    out.reserve(value.size());
    for (const QChar c : value)
        if (!FileOps::isForbiddenNameChar(c)) out += c;
    return out;
}

QString PlaceImportedName(const QString& currentName, const QString& value, const ScriptMapping& mapping,
                          AttachPlacement placement, ValueTrim trim) {
    // The moment of trimming shows when a removed character shields a space: "* a" gives " a" with
    // BeforeRemoval, because the space was not yet at the end, but "a" with AfterRemoval.
    QString v = trim == ValueTrim::BeforeRemoval ? TrimBlanks(value) : value;
    v = RemoveForbiddenNameChars(v);
    if (mapping) v = mapping(v);
    if (trim == ValueTrim::AfterRemoval) v = TrimBlanks(v);
    switch (placement) {
    case AttachPlacement::Before:
        return v + u' ' + currentName;
    case AttachPlacement::After:
        return currentName + u' ' + v;
    case AttachPlacement::Alone:
        break;
    }
    return v;
}

// Example with the direction captions: unticking a box that shows "简→繁" gives "繁→简", and ticking
// it then keeps "繁→简". A caption equal to neither side becomes second in both cases.
QString TwoSidedCaptionAfterClick(bool checked, const QString& caption, const QString& first,
                                  const QString& second) {
    if (checked) return caption == first ? first : second;
    return caption == second ? first : second;
}

QString DirectionCaptionAfterClick(bool ticked, const QString& caption) {
    return TwoSidedCaptionAfterClick(ticked, caption, QStringLiteral("简→繁"), QStringLiteral("繁→简"));
}

bool IsSourceTooSmall(SourceType type, qint64 length, qint64 fileCount) {
    // One byte per file is the least accepted: for 10 files, 9 bytes are refused and 10 pass.
    return type == SourceType::Text && length < fileCount;
}

QString SourceRefusalNotice(SourceType type, SourceRefusal refusal) {
    if (refusal == SourceRefusal::Unreadable)
        return QStringLiteral(
            "指定的文件无法读取（没有读取权限，或者读取出错）。\r\n请重新检查指定的数据源文件。");
    if (refusal == SourceRefusal::Damaged) {
        const auto damaged = [](const QString& kind) {
            return QStringLiteral("指定的文件已损坏，或者不是%1。\r\n请重新检查指定的数据源文件。").arg(kind);
        };
        switch (type) {
        case SourceType::Access:
            return damaged(QStringLiteral("Access数据库"));
        case SourceType::DBase:
            return damaged(QStringLiteral("dBase或FoxPro数据表"));
        case SourceType::Excel:
            return damaged(QStringLiteral("电子表格"));
        case SourceType::Text:
            break; // refused by its size only
        }
    }
    return QStringLiteral("指定的源文件为空或者数据量过少与列表中的不匹配，\r\n"
                          "请重新检查指定或者编辑源文件后再行指定。");
}

// The refusal of a chosen file found before its reader is asked: Unreadable when it cannot be opened
// or its first byte read (it is then neither empty nor damaged), Empty when it has no bytes.
static std::optional<SourceRefusal> refusalBeforeReading(const QString& path) {
    QFile file;
    if (!DiskName::openForReading(file, path) || !ReadFileStart(file, 1)) return SourceRefusal::Unreadable;
    // The size is asked only after the read succeeded, so an unreadable file that reports size 0
    // is not called empty.
    if (QFileInfo(path).size() == 0) return SourceRefusal::Empty;
    return std::nullopt;
}

SourceRefusal AccessSourceRefusal(AccessReader& reader, const QString& path) {
    if (const std::optional<SourceRefusal> refusal = refusalBeforeReading(path)) return *refusal;
    const bool opened = reader.open(path);
    // Whether the reader could start and how many tables are filled are both fetched before
    // close(); the decisions follow it, so no outcome leaves the file open in the reader.
    const bool unstartable = !opened && !reader.unstartableReader().isEmpty();
    const std::optional<qint64> filled = opened ? reader.filledTables() : std::nullopt;
    reader.close();
    if (unstartable) return SourceRefusal::None;
    // No count means that either opening or counting failed, so the password header is consulted
    // in both cases.
    if (!filled) return AccessHeader::fileHasPassword(path) ? SourceRefusal::None : SourceRefusal::Damaged;
    return *filled == 0 ? SourceRefusal::Empty : SourceRefusal::None;
}

SourceRefusal WorkbookSourceRefusal(const QString& path, std::optional<Workbook>* read) {
    // Cleared first, so that each early return leaves the caller with no workbook instead of one
    // from a previous file.
    if (read) read->reset();
    if (const std::optional<SourceRefusal> refusal = refusalBeforeReading(path)) return *refusal;
    WorkbookError error = WorkbookError::None;
    std::optional<Workbook> book = OpenWorkbook(path, &error);
    if (!book) {
        switch (error) {
        case WorkbookError::Unreadable:
            return SourceRefusal::Unreadable;
        case WorkbookError::NotAWorkbook:
            return SourceRefusal::Damaged;
        case WorkbookError::None:
        case WorkbookError::TooLarge:
        case WorkbookError::Password:
            break;
        }
        return SourceRefusal::None;
    }
    // Any sheet may hold the names: the import dialog lets the user pick it.
    if (book->cellCount() == 0) return SourceRefusal::Empty;
    // Handed over only after the cell count check; an empty workbook never reaches the caller.
    if (read) *read = std::move(book);
    return SourceRefusal::None;
}
