#include "sources/importrules.h"

#include "platform/chinesescript.h"
#include "platform/diskname.h"
#include "platform/fileops.h"
#include "platform/outsidename.h"
#include "platform/readfile.h"
#include "sources/accessheader.h"
#include "sources/accessreader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

AttachPlacement AttachPlacementOf(const ImportFlags& flags) {
    if (flags.AttachBefore) return AttachPlacement::Before;
    if (flags.AttachAfter) return AttachPlacement::After;
    return AttachPlacement::Alone;
}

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

QString TwoSidedCaptionAfterClick(bool checked, const QString& caption, const QString& first,
                                  const QString& second) {
    if (checked) return caption == first ? first : second;
    return caption == second ? first : second;
}

QString DirectionCaptionAfterClick(bool ticked, const QString& caption) {
    return TwoSidedCaptionAfterClick(ticked, caption, QStringLiteral("简→繁"), QStringLiteral("繁→简"));
}

double XlsxSizeBound(qint64 fileCount) {
    const double n = double(fileCount);
    double p = -0.0002 * std::pow(n, 6);
    p += 0.0088 * std::pow(n, 5);
    p -= 0.175 * std::pow(n, 4);
    p += 1.8105 * std::pow(n, 3);
    p -= 10.5831 * std::pow(n, 2);
    p += 43.1165 * n;
    p += 0.2728;
    return std::floor(p) + 8015;
}

bool IsSourceTooSmall(SourceType type, int filterEntry, qint64 length, qint64 fileCount) {
    switch (type) {
    case SourceType::Text:
        return length < fileCount;
    case SourceType::Excel:
        if (filterEntry == 2) return double(length) < XlsxSizeBound(fileCount);
        return length < 14330 && fileCount > 9;
    case SourceType::Access:
        return false;
    case SourceType::DBase:
        return false; // a table is refused by what it holds (DbfTable::checkSource), never by its size
    }
    return false;
}

QString SourceRefusalNotice(SourceType type, SourceRefusal refusal) {
    if (refusal == SourceRefusal::Unreadable)
        return QStringLiteral(
            "指定的文件无法读取（没有读取权限，或者读取出错）。\r\n请重新检查指定的数据源文件。");
    if (refusal == SourceRefusal::Damaged) {
        switch (type) {
        case SourceType::Access:
            return QStringLiteral("指定的文件已损坏，或者不是Access数据库。\r\n请重新检查指定的数据源文件。");
        case SourceType::DBase:
            return QStringLiteral("指定的文件已损坏，或者不是dBase或FoxPro数据表。\r\n"
                                  "请重新检查指定的数据源文件。");
        case SourceType::Text:
        case SourceType::Excel:
            break; // refused by their size only
        }
    }
    return QStringLiteral("指定的源文件为空或者数据量过少与列表中的不匹配，\r\n"
                          "请重新检查指定或者编辑源文件后再行指定。");
}

SourceRefusal AccessSourceRefusal(AccessReader& reader, const QString& path) {
    // A file that cannot be read is neither empty nor damaged: say so before asking the reader.
    {
        QFile file;
        if (!DiskName::openForReading(file, path) || !ReadFileStart(file, 1))
            return SourceRefusal::Unreadable;
    }
    if (QFileInfo(path).size() == 0) return SourceRefusal::Empty;
    const bool opened = reader.open(path);
    const bool unstartable = !opened && !reader.unstartableReader().isEmpty();
    const std::optional<qint64> filled = opened ? reader.filledTables() : std::nullopt;
    reader.close();
    if (unstartable) return SourceRefusal::None;
    if (!filled) return AccessHeader::fileHasPassword(path) ? SourceRefusal::None : SourceRefusal::Damaged;
    return *filled == 0 ? SourceRefusal::Empty : SourceRefusal::None;
}
