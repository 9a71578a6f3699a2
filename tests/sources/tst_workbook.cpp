// Workbooks read for their cell texts: the text forms, the layouts that writers produce, .xls
// records, and hostile files, which read as nothing and are never changed by the reading.
#include "sources/workbook.h"
#include "testfixture.h"
#include "workbookfiles.h"

#include <QtTest>

#include <bit>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace workbookfiles;
using WorkbookCellText::DateSystem;

namespace {

const QByteArray SheetRels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A cell of inline text, and a cell with a value, type and style.
QByteArray inlineCell(const QByteArray& ref, const QByteArray& text) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}
QByteArray valueCell(const QByteArray& ref, const QByteArray& value, const QByteArray& type = {}, int style = -1) {
    return "<c r=\"" + ref + "\"" + (type.isEmpty() ? QByteArray() : " t=\"" + type + "\"") +
           (style < 0 ? QByteArray() : " s=\"" + QByteArray::number(style) + "\"") + "><v>" + value + "</v></c>";
}
QByteArray oneSheet(const QByteArray& rows, const QByteArray& sharedStrings = {}, const QByteArray& styles = {}) {
    return zip(xlsxParts({u"Sheet1"_s}, {rows}, sharedStrings, styles));
}

// Styles 0: general, 1: built-in date (14), 2: custom Chinese date, 3: two decimals, 4: elapsed hours.
const QByteArray Styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;\"/>"
                          "<numFmt numFmtId=\"165\" formatCode=\"[h]:mm\"/></numFmts>"
                          "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
                          "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"2\"/>"
                          "<xf numFmtId=\"165\"/></cellXfs>";

// "sheet|row|column|text" for each cell the test reads.
using Expected = QStringList;

QByteArray readFixture(const QString& name) {
    QFile file(QStringLiteral(QUILLORA_WORKBOOK_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The BIFF8 stream of the committed fixture, and that stream with records added.
QByteArray fixtureStream() {
    return compoundStream(readFixture(u"book.xls"_s), u"Workbook"_s);
}
QByteArray xlsWithSheetRecords(int sheet, const QByteArray& records) {
    const QByteArray stream = fixtureStream();
    return compoundFile(u"Workbook"_s, insertRecords(stream, sheetEof(stream, sheet), records));
}

// A cell record's position and style: row and column from 0.
QByteArray cellHead(quint16 row, quint16 column, quint16 xf = 15) {
    return le16(row) + le16(column) + le16(xf);
}
QByteArray formulaRecord(quint16 row, quint16 column, const QByteArray& result) {
    return record(0x0006, cellHead(row, column) + result + le16(0) + le32(0) + le16(0));
}
QByteArray specialResult(quint8 kind, quint8 value) {
    return QByteArray(1, char(kind)) + QByteArray(1, 0) + QByteArray(1, char(value)) + QByteArray(3, 0) + le16(0xFFFF);
}
// A BIFF8 string: 16-bit count, option byte, characters.
QByteArray wideString(const QString& text) {
    QByteArray chars;
    for (QChar c : text) chars += le16(c.unicode());
    return le16(quint16(text.size())) + QByteArray(1, 1) + chars;
}

// A hand-made workbook stream: globals (with the extra records given) and one worksheet holding
// the given cell records.
QByteArray handmadeStream(quint16 version, const QByteArray& globals, const QByteArray& sheetName, const QByteArray& cells) {
    const QByteArray bof = record(0x0809, le16(version) + le16(0x0005) + QByteArray(12, 0));
    const QByteArray boundSheetHead = QByteArray(2, 0) + QByteArray(1, char(sheetName.size() / (version == 0x0600 ? 2 : 1)));
    const QByteArray nameBytes = version == 0x0600 ? QByteArray(1, 1) + sheetName : sheetName;
    const qsizetype boundSheetSize = 4 + 4 + boundSheetHead.size() + nameBytes.size();
    const quint32 sheetAt = quint32(bof.size() + globals.size() + boundSheetSize + 4);
    return bof + globals + record(0x0085, le32(sheetAt) + boundSheetHead + nameBytes) + record(0x000A, {}) +
           record(0x0809, le16(version) + le16(0x0010) + QByteArray(12, 0)) + cells + record(0x000A, {});
}
QByteArray utf16(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) bytes += le16(c.unicode());
    return bytes;
}

} // namespace

class TestWorkbook : public QObject {
    Q_OBJECT

    // Writes file into a folder of its own, opens it, checks the sheet names (unless sheets is
    // empty), each expected cell, and that the folder is unchanged.
    void checkOpen(const QByteArray& file, const QStringList& sheets, const Expected& cells,
                   const QString& fileName = u"book.xlsx"_s) {
        QTemporaryDir dir;
        QVERIFY(testfixture::makeFiles(dir.path(), {fileName}, [&](const QString&) { return file; }));
        const testfixture::Snapshot before = testfixture::snapshot(dir.path());
        const std::optional<Workbook> book = OpenWorkbook(dir.filePath(fileName));
        QCOMPARE(testfixture::snapshot(dir.path()), before);
        QVERIFY(book);
        if (!sheets.isEmpty()) QCOMPARE(book->sheetNames(), sheets);
        for (const QString& cell : cells) {
            const QStringList p = cell.split(u'|');
            QCOMPARE(book->cellText(p[0], p[1].toInt(), p[2].toInt()), p.mid(3).join(u'|'));
        }
    }

private slots:
    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << u"12"_s;
        QTest::newRow("fraction") << 0.1 << u"0.1"_s;
        QTest::newRow("negative") << -3.5 << u"-3.5"_s;
        QTest::newRow("15 significant digits") << 1.0 / 3 << u"0.333333333333333"_s;
        QTest::newRow("large") << 1e20 << u"1E+20"_s;
        QTest::newRow("long whole number") << 123456789012345678.0 << u"1.23456789012346E+17"_s;
        QTest::newRow("small") << 0.00001 << u"1E-05"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(WorkbookCellText::number(value), text);
    }

    void dateText_data() {
        QTest::addColumn<double>("serial");
        QTest::addColumn<DateSystem>("system");
        QTest::addColumn<QString>("text");
        QTest::newRow("day") << 45296.0 << DateSystem::From1900 << u"2024-01-05"_s;
        QTest::newRow("day and time") << 45296.5445023148 << DateSystem::From1900 << u"2024-01-05 13:04:05"_s;
        QTest::newRow("first day") << 1.0 << DateSystem::From1900 << u"1900-01-01"_s;
        QTest::newRow("the 29th of February 1900") << 60.0 << DateSystem::From1900 << u"1900-02-29"_s;
        QTest::newRow("the day after") << 61.0 << DateSystem::From1900 << u"1900-03-01"_s;
        QTest::newRow("time only") << 0.5 << DateSystem::From1900 << u"1899-12-30 12:00:00"_s;
        QTest::newRow("time rounding to the next day") << 45296.999999999 << DateSystem::From1900 << u"2024-01-06"_s;
        QTest::newRow("1904 day 0") << 0.0 << DateSystem::From1904 << u"1904-01-01"_s;
        QTest::newRow("1904 later") << 43834.25 << DateSystem::From1904 << u"2024-01-05 6:00:00"_s;
        QTest::newRow("last day") << 2958465.0 << DateSystem::From1900 << u"9999-12-31"_s;
        QTest::newRow("past the last day: number") << 2958466.0 << DateSystem::From1900 << u"2958466"_s;
        QTest::newRow("negative: number") << -1.5 << DateSystem::From1900 << u"-1.5"_s;
    }
    void dateText() {
        QFETCH(double, serial);
        QFETCH(DateSystem, system);
        QFETCH(QString, text);
        QCOMPARE(WorkbookCellText::date(serial, system), text);
    }

    void dateFormat_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("isDate");
        QTest::newRow("general") << 0 << QString() << false;
        QTest::newRow("built-in date") << 14 << QString() << true;
        QTest::newRow("built-in time") << 21 << QString() << true;
        QTest::newRow("built-in East Asian date") << 31 << QString() << true;
        QTest::newRow("built-in number") << 4 << QString() << false;
        QTest::newRow("code: General") << 164 << u"General"_s << false;
        QTest::newRow("code: date") << 164 << u"yyyy-mm-dd"_s << true;
        QTest::newRow("code: quoted words") << 164 << u"0.0 \"days\""_s << false;
        QTest::newRow("code: escaped letter") << 164 << u"0\\d"_s << false;
        QTest::newRow("code: colour and locale") << 164 << u"[Red][$-804]#,##0"_s << false;
        QTest::newRow("code: elapsed hours") << 164 << u"[h]:mm"_s << true;
        QTest::newRow("code: exponent") << 164 << u"0.00E+00"_s << false;
        QTest::newRow("code: Chinese date") << 164 << u"yyyy\"年\"m\"月\""_s << true;
    }
    void dateFormat() {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(bool, isDate);
        QCOMPARE(WorkbookCellText::isDateFormat(id, code), isDate);
    }

    void xlsxLayouts_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<Expected>("cells");

        const QByteArray sst = "<si><t>甲</t></si><si><r><t>乙</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> 丙 </t></r>"
                               "<rPh sb=\"0\" eb=\"1\"><t>ヨミ</t></rPh></si><si><t>a_x000D_b_x005F_x0041_</t></si>";
        QTest::newRow("shared strings, rich runs, phonetic runs left out, escapes")
            << oneSheet("<row r=\"1\">" + valueCell("A1", "0", "s") + valueCell("B1", "1", "s") +
                            valueCell("C1", "2", "s") + valueCell("D1", "7", "s") + valueCell("E1", "x", "s") + "</row>",
                        sst)
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|1|1|甲"_s, u"Sheet1|1|2|乙 丙 "_s, u"Sheet1|1|3|a\rb_x0041_"_s, u"Sheet1|1|4|"_s,
                        u"Sheet1|1|5|"_s};

        QTest::newRow("cell types, no shared strings part")
            << oneSheet("<row r=\"2\">" + inlineCell("A2", "  文本  ") + valueCell("B2", "12") + valueCell("C2", "1E20") +
                        valueCell("D2", "1", "b") + valueCell("E2", "0", "b") + valueCell("F2", " #N/A ", "e") +
                        "<c r=\"G2\" t=\"str\"><f>A2&amp;\"x\"</f><v>公式</v></c>" +
                        "<c r=\"H2\"><f>1/3</f><v>0.33333333333333331</v></c>" +
                        valueCell("I2", "2024-01-05T13:04:05", "d") + valueCell("J2", "abc") + "<c r=\"K2\"/></row>")
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|2|1|  文本  "_s, u"Sheet1|2|2|12"_s, u"Sheet1|2|3|1E+20"_s, u"Sheet1|2|4|True"_s,
                        u"Sheet1|2|5|False"_s, u"Sheet1|2|6|#N/A"_s, u"Sheet1|2|7|公式"_s, u"Sheet1|2|8|0.333333333333333"_s,
                        u"Sheet1|2|9|2024-01-05 13:04:05"_s, u"Sheet1|2|10|abc"_s, u"Sheet1|2|11|"_s,
                        u"Sheet1|1|1|"_s, u"Sheet1|3|1|"_s};

        QTest::newRow("date styles")
            << oneSheet("<row r=\"1\">" + valueCell("A1", "45296", {}, 1) + valueCell("B1", "36525", {}, 2) +
                            valueCell("C1", "3.14159", {}, 3) + valueCell("D1", "1.5", {}, 4) +
                            valueCell("E1", "45296", {}, 99) + "</row>",
                        {}, Styles)
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|1|1|2024-01-05"_s, u"Sheet1|1|2|1999-12-31"_s, u"Sheet1|1|3|3.14159"_s,
                        u"Sheet1|1|4|1900-01-01 12:00:00"_s, u"Sheet1|1|5|45296"_s};

        QTest::newRow("rows and cells without r, a far cell")
            << oneSheet("<row><c t=\"inlineStr\"><is><t>a</t></is></c><c/><c t=\"inlineStr\"><is><t>c</t></is></c></row>"
                        "<row><c><v>2</v></c></row><row r=\"9\">" +
                        inlineCell("XFD9", "far") + "</row><row>" + inlineCell("AA10", "aa") + "</row>")
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|1|1|a"_s, u"Sheet1|1|2|"_s, u"Sheet1|1|3|c"_s, u"Sheet1|2|1|2"_s,
                        u"Sheet1|9|16384|far"_s, u"Sheet1|10|27|aa"_s};

        // Prefixed markup, absolute targets, 1904 dates, a chart sheet and a hidden sheet, sheets
        // ordered by the workbook rather than by part names, a sheet name with markup characters.
        const QByteArray x = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        Parts parts = xlsxParts({u"Sheet1"_s, u"Sheet2"_s}, {});
        parts = withPart(parts, u"xl/workbook.xml"_s,
                         "<x:workbook xmlns:x=\"" + x + "\" xmlns:r=\"" + SheetRels + "\"><x:workbookPr date1904=\"true\"/>"
                         "<x:sheets><x:sheet name=\"B&amp;&lt;\" sheetId=\"2\" r:id=\"rId2\"/>"
                         "<x:sheet name=\"图表\" sheetId=\"3\" r:id=\"rId3\"/>"
                         "<x:sheet name=\"Hidden\" state=\"hidden\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets></x:workbook>");
        parts = withPart(parts, u"xl/_rels/workbook.xml.rels"_s,
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"" + SheetRels + "/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rId2\" Type=\"" + SheetRels + "/worksheet\" Target=\"/xl/Worksheets/Sheet2.xml\"/>"
                         "<Relationship Id=\"rId3\" Type=\"" + SheetRels + "/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rIdT\" Type=\"" + SheetRels + "/styles\" Target=\"../xl/styles.xml\"/>"
                         "</Relationships>");
        parts = withPart(parts, u"xl/styles.xml"_s, "<x:styleSheet xmlns:x=\"" + x + "\"><x:cellXfs><x:xf numFmtId=\"0\"/>"
                                                    "<x:xf numFmtId=\"14\"/></x:cellXfs></x:styleSheet>");
        parts = withPart(parts, u"xl/worksheets/sheet1.xml"_s,
                         "<x:worksheet xmlns:x=\"" + x + "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\">"
                         "<x:is><x:t>隐藏</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>");
        parts = withPart(parts, u"xl/worksheets/sheet2.xml"_s,
                         "<x:worksheet xmlns:x=\"" + x + "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" s=\"1\"><x:v>1</x:v>"
                         "</x:c></x:row></x:sheetData></x:worksheet>");
        QTest::newRow("prefixed markup, absolute targets, 1904 dates, sheet kinds and order")
            << zip(parts) << QStringList{u"B&<"_s, u"图表"_s, u"Hidden"_s}
            << Expected{u"b&<|1|1|1904-01-02"_s, u"Hidden|1|1|隐藏"_s, u"图表|1|1|"_s, u"NoSuchSheet|1|1|"_s};

        // Part names with backslashes (also in relationship targets) and the content types in lower
        // case, as some generators write them; and part names in capitals.
        Parts backslashed, capitals;
        for (const auto& [name, contents] : xlsxParts({u"Sheet1"_s}, {inlineCell("A1", "反斜杠")})) {
            backslashed << qMakePair(name == u"[Content_Types].xml" ? u"[content_types].xml"_s : QString(name).replace(u'/', u'\\'),
                                     QByteArray(contents).replace("Target=\"worksheets/", "Target=\"worksheets\\"));
            capitals << qMakePair(name.toUpper(), contents);
        }
        QTest::newRow("part names with backslashes") << zip(backslashed) << QStringList{u"Sheet1"_s}
                                                     << Expected{u"Sheet1|1|1|反斜杠"_s};
        QTest::newRow("part names in capitals") << zip(capitals) << QStringList{u"Sheet1"_s}
                                                << Expected{u"Sheet1|1|1|反斜杠"_s};

        QTest::newRow("a bad shared string index or a missing sheet part reads empty")
            << zip(withPart(xlsxParts({u"A"_s, u"B"_s}, {valueCell("A1", "-1", "s") + valueCell("B1", "99", "s")}, "<si><t>x</t></si>"),
                            u"xl/worksheets/sheet2.xml"_s, {}))
            << QStringList{u"A"_s, u"B"_s} << Expected{u"A|1|1|"_s, u"A|1|2|"_s, u"B|1|1|"_s};
    }
    void xlsxLayouts() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, sheets);
        QFETCH(Expected, cells);
        checkOpen(file, sheets, cells);
    }

    // The format is told by the contents: each kind opens under the other's extension.
    void formatByContents() {
        checkOpen(oneSheet(inlineCell("A1", "x")), {u"Sheet1"_s}, {u"Sheet1|1|1|x"_s}, u"名单.xls"_s);
        checkOpen(readFixture(u"book.xls"_s), {u"名单"_s, u"Dates"_s, u"Long"_s}, {u"名单|1|1|姓名"_s}, u"名单.xlsx"_s);
    }

    void xlsCells_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expected>("cells");
        QTest::newRow("as written by a library")
            << readFixture(u"book.xls"_s)
            << Expected{u"名单|1|1|姓名"_s, u"名单|3|1|李 四"_s, u"名单|4|1|  王五  "_s, u"名单|5|1|"_s, u"名单|6|1|Zoë"_s,
                        u"名单|2|2|12"_s, u"名单|3|2|0.1"_s, u"名单|4|2|1E+20"_s, u"名单|5|2|-3.5"_s,
                        u"名单|6|2|1.23456789012346E+17"_s, u"名单|7|2|0.333333333333333"_s, u"名单|2|3|True"_s,
                        u"名单|3|3|False"_s, u"名单|4|3|"_s, u"Dates|1|1|2024-01-05"_s, u"Dates|2|1|2024-01-05 13:04:05"_s,
                        u"Dates|3|1|1999-12-31"_s, u"Dates|4|1|3.14159"_s, u"Dates|5|1|45000"_s,
                        u"Long|1|1|"_s + QString(4200, u'汉'), u"Long|2|1|after"_s};
        QTest::newRow("formula results")
            << xlsWithSheetRecords(0, formulaRecord(9, 0, le64(2.5)) + formulaRecord(9, 1, specialResult(0, 0)) +
                                          record(0x0207, wideString(u"公式文本"_s)) + formulaRecord(9, 2, specialResult(1, 1)) +
                                          formulaRecord(9, 3, specialResult(2, 0x07)) + formulaRecord(9, 4, specialResult(3, 0)))
            << Expected{u"名单|10|1|2.5"_s, u"名单|10|2|公式文本"_s, u"名单|10|3|True"_s, u"名单|10|4|#DIV/0!"_s,
                        u"名单|10|5|"_s};
        QTest::newRow("error and truth values, several numbers in one record, wide label")
            << xlsWithSheetRecords(0, record(0x0205, cellHead(10, 0) + QByteArray(1, 0x2A) + QByteArray(1, 1)) +
                                          record(0x0205, cellHead(10, 1) + QByteArray(1, 1) + QByteArray(1, 0)) +
                                          record(0x00BD, le16(11) + le16(0) + le16(15) + le32(7u << 2 | 2) + le16(15) +
                                                             le32(1234u << 2 | 3) + le16(15) +
                                                             le32(quint32(std::bit_cast<quint64>(0.5) >> 32)) + le16(2)) +
                                          record(0x0204, cellHead(12, 0) + wideString(u"标签"_s)))
            << Expected{u"名单|11|1|#N/A"_s, u"名单|11|2|True"_s, u"名单|12|1|7"_s, u"名单|12|2|12.34"_s,
                        u"名单|12|3|0.5"_s, u"名单|13|1|标签"_s};

        // A string table split inside a string, the rest going on as UTF-16 after a new option byte.
        const QByteArray sst = record(0x00FC, le32(2) + le32(2) + le16(5) + QByteArray(1, 0) + "abc") +
                               record(0x003C, QByteArray(1, 1) + utf16(u"汉字"_s) + le16(1) + QByteArray(1, 0) + "z");
        QTest::newRow("string table in CONTINUE records")
            << compoundFile(u"Workbook"_s, handmadeStream(0x0600, sst, utf16(u"表"_s),
                                                          record(0x00FD, cellHead(0, 0) + le32(0)) +
                                                              record(0x00FD, cellHead(1, 0) + le32(1)) +
                                                              record(0x00FD, cellHead(2, 0) + le32(5))))
            << Expected{u"表|1|1|abc汉字"_s, u"表|2|1|z"_s, u"表|3|1|"_s};

        // BIFF5: the workbook's code page decodes its 8-bit texts.
        const QByteArray gbkName = QByteArray("\xC3\xFB\xB5\xA5"); // 名单
        QTest::newRow("BIFF5 in a code page")
            << compoundFile(u"Book"_s, handmadeStream(0x0500, record(0x0042, le16(936)), gbkName,
                                                      record(0x0204, cellHead(0, 0) + le16(4) + "\xD5\xC5\xC8\xFD") +
                                                          record(0x027E, cellHead(0, 1) + le32(42u << 2 | 2))))
            << Expected{u"名单|1|1|张三"_s, u"名单|1|2|42"_s};
    }
    void xlsCells() {
        QFETCH(QByteArray, file);
        QFETCH(Expected, cells);
        checkOpen(file, {}, cells, u"book.xls"_s);
    }

    // Files that cannot be read give no workbook and stay as they were.
    void refused_data() {
        QTest::addColumn<QByteArray>("file");
        const Parts good = xlsxParts({u"S"_s}, {inlineCell("A1", "x")});
        const QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Name\r\n张三\r\n");
        QTest::newRow("PK and nothing else") << QByteArray("PK\x03\x04 broken");
        QTest::newRow("compound file signature only") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 0);
        QTest::newRow("package without a workbook") << zip({{u"word/document.xml"_s, "<document/>"}});
        QTest::newRow("workbook part of another kind")
            << zip(withPart(good, u"xl/workbook.xml"_s, "<document><sheet name=\"S\"/></document>"));
        QTest::newRow("DTD in the workbook")
            << zip(withPart(good, u"xl/workbook.xml"_s, dtd + "<workbook><sheets><sheet name=\"&b;\"/></sheets></workbook>"));
        QTest::newRow("DTD in a sheet")
            << zip(withPart(good, u"xl/worksheets/sheet1.xml"_s, dtd + "<worksheet><sheetData/></worksheet>"));
        QTest::newRow("malformed sheet") << zip(withPart(good, u"xl/worksheets/sheet1.xml"_s, "<worksheet><sheetData><row>"));
        QTest::newRow("malformed relationships")
            << zip(withPart(good, u"xl/_rels/workbook.xml.rels"_s, "<Relationships><Relationship"));
        QTest::newRow("encrypted parts") << zip(good, Encryption::Aes);
        QTest::newRow("encrypted package in a compound file") << compoundFile(u"EncryptedPackage"_s, QByteArray(4096, 'e'));
        const QByteArray stream = fixtureStream();
        QTest::newRow("password record")
            << compoundFile(u"Workbook"_s, insertRecords(stream, afterGlobalsBof(stream), record(0x002F, QByteArray(54, 1))));
        QTest::newRow("truncated stream") << compoundFile(u"Workbook"_s, stream.left(stream.size() / 2));
        QByteArray badOffset = handmadeStream(0x0600, {}, utf16(u"表"_s), {});
        badOffset.replace(24, 4, le32(0x7FFFFFF0)); // the BOUNDSHEET after the 20 bytes of the BOF
        QTest::newRow("sheet offset past the stream") << compoundFile(u"Workbook"_s, badOffset);
        QTest::newRow("not a BIFF stream") << compoundFile(u"Workbook"_s, QByteArray(1024, 'x'));
    }
    void refused() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        QVERIFY(testfixture::makeFiles(dir.path(), {u"book.xlsx"_s}, [&](const QString&) { return file; }));
        const testfixture::Snapshot before = testfixture::snapshot(dir.path());
        QVERIFY(!OpenWorkbook(dir.filePath(u"book.xlsx"_s)));
        QCOMPARE(testfixture::snapshot(dir.path()), before);
    }

    void notARegularFile() {
        QTemporaryDir dir;
        QVERIFY(!OpenWorkbook(dir.filePath(u"missing.xlsx"_s)));
        QVERIFY(!OpenWorkbook(dir.path()));
        const QByteArray fifo = QFile::encodeName(dir.filePath(u"pipe.xlsx"_s));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        QVERIFY(!OpenWorkbook(dir.filePath(u"pipe.xlsx"_s)));
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
