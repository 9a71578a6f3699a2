// Workbooks of many rows: the time to open a .xlsx of N rows (default 100,000) and a .xls of
// 65,536 rows (the format's limit) from disk and read every name of their first column, as an
// import reads them (the name cell and the three cells of the continuation test). Each read name
// is compared with the one written; a difference fails the run (exit code 1).
// Usage: quillora_workbookbench [N] | --smoke N

#include "sources/openworkbook.h"
#include "workbookfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace workbookfiles;

namespace {

QString nameOf(int i) {
    return u"第%1张旅行照片"_s.arg(i, 6, 10, QChar(u'0'));
}

// Rows like a list of names exported by the spreadsheet program: a shared string, a number and a
// date on each row.
QByteArray makeXlsx(int rows) {
    QByteArray strings, data;
    for (int i = 1; i <= rows; ++i) {
        const QByteArray r = QByteArray::number(i);
        strings += "<si><t>" + nameOf(i).toUtf8() + "</t></si>";
        data += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(i - 1) +
                "</v></c><c r=\"B" + r + "\"><v>" + r + ".5</v></c><c r=\"C" + r +
                "\" s=\"1\"><v>45296</v></c></row>";
    }
    return zip(xlsxParts({u"名单"_s}, {data}, strings,
                         "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>"));
}

// The string table of wide strings, split into CONTINUE records at the record size limit.
QByteArray sstRecords(int count) {
    constexpr qsizetype Limit = 8224;
    QByteArray out;
    QByteArray current = le32(quint32(count)) + le32(quint32(count));
    bool first = true;
    const auto flush = [&] {
        out += record(first ? 0x00FC : 0x003C, current);
        first = false;
        current.clear();
    };
    for (int i = 1; i <= count; ++i) {
        const QString text = nameOf(i);
        if (current.size() + 3 > Limit) flush();
        current += le16(quint16(text.size())) + QByteArray(1, 1);
        for (qsizetype at = 0; at < text.size();) {
            if (current.size() + 2 > Limit) {
                flush();
                current += QByteArray(1, 1);
                continue;
            }
            current += le16(text[at++].unicode());
        }
    }
    flush();
    return out;
}

QByteArray makeXls(int rows) {
    const QByteArray bof = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, 0));
    const QByteArray name = QByteArray(1, 1) + le16(u'名') + le16(u'单');
    const QByteArray sst = sstRecords(rows);
    const quint32 sheetAt = quint32(bof.size() + sst.size() + 4 + 7 + name.size() + 4);
    QByteArray stream = bof + sst +
                        record(0x0085, le32(sheetAt) + QByteArray(2, 0) + QByteArray(1, 2) + name) +
                        record(0x000A, {}) + record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, 0));
    for (int i = 0; i < rows; ++i) {
        const QByteArray head = le16(quint16(i)) + le16(0) + le16(15);
        stream += record(0x00FD, head + le32(quint32(i)));
        stream += record(0x0203, le16(quint16(i)) + le16(1) + le16(15) + le64(i + 1.5));
    }
    return compoundFile(u"Workbook"_s, stream + record(0x000A, {}));
}

struct Timing {
    double openSeconds = 0;
    double readSeconds = 0;
    bool ok = false;
};

Timing openAndRead(const QString& path, int rows) {
    Timing t;
    QElapsedTimer timer;
    timer.start();
    const std::optional<Workbook> book = OpenWorkbook(path);
    t.openSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (!book) return t;
    timer.restart();
    const QString sheet = book->sheetNames().value(0);
    bool same = true;
    qsizetype filled = 0;
    for (int row = 1; row <= rows; ++row) {
        same = same && book->cellText(sheet, row, 1) == nameOf(row);
        for (int k = 0; k < 3; ++k)
            filled += book->cellText(sheet, row + k, 1).isEmpty() ? 0 : 1;
    }
    t.readSeconds = double(timer.nsecsElapsed()) / 1e9;
    t.ok = same && filled > 0 && book->cellText(sheet, rows + 1, 1).isEmpty();
    return t;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool smoke = args.value(1) == u"--smoke";
    const int given = (smoke ? args.value(2) : args.value(1)).toInt();
    const int xlsxRows = given > 0 ? given : 100000;
    const int xlsRows = smoke ? xlsxRows : 65536;

    QTemporaryDir dir;
    const QString xlsx = dir.filePath(u"名单.xlsx"_s), xls = dir.filePath(u"名单.xls"_s);
    if (!dir.isValid() || !writeFile(xlsx, makeXlsx(xlsxRows)) || !writeFile(xls, makeXls(xlsRows))) return 1;

    std::printf("%-6s %8s %10s %10s %10s %8s\n", "file", "rows", "open ms", "read ms", "total ms", "target");
    bool ok = true;
    for (const auto& [label, path, rows, target] :
         {std::tuple{"xlsx", xlsx, xlsxRows, "3000"}, std::tuple{"xls", xls, xlsRows, "1000"}}) {
        const Timing t = openAndRead(path, rows);
        ok = ok && t.ok;
        std::printf("%-6s %8d %10.1f %10.1f %10.1f %8s%s\n", label, rows, t.openSeconds * 1e3,
                    t.readSeconds * 1e3, (t.openSeconds + t.readSeconds) * 1e3, target,
                    t.ok ? "" : "  WRONG NAMES");
    }
    return ok ? 0 : 1;
}
