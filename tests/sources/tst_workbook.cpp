// Workbooks read for their cell texts: the text forms, the layouts that writers produce, .xls
// records, and hostile files, which read as nothing and are never changed by the reading.
#include "addresslimit.h"
#include "sources/openworkbook.h"
#include "testfixture.h"
#include "workbookfiles.h"

#include <QtTest>

#include <bit>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace workbookfiles;
using WorkbookCellText::DateSystem;

Q_DECLARE_METATYPE(WorkbookError)

namespace {

const QByteArray SheetRels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A cell of inline text, and a cell with a value, type and style.
QByteArray inlineCell(const QByteArray& ref, const QByteArray& text) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}
QByteArray valueCell(const QByteArray& ref, const QByteArray& value, const QByteArray& type = {},
                     int style = -1) {
    return "<c r=\"" + ref + "\"" + (type.isEmpty() ? QByteArray() : " t=\"" + type + "\"") +
           (style < 0 ? QByteArray() : " s=\"" + QByteArray::number(style) + "\"") + "><v>" + value +
           "</v></c>";
}
QByteArray oneSheet(const QByteArray& rows, const QByteArray& sharedStrings = {},
                    const QByteArray& styles = {}) {
    return zip(xlsxParts({u"Sheet1"_s}, {rows}, sharedStrings, styles));
}

// Styles 0: general, 1: built-in date (14), 2: custom Chinese date, 3: two decimals, 4: elapsed hours.
const QByteArray Styles =
    "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;\"/>"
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
// A BIFF8 formula record; type 0x0206 or 0x0406 gives it the BIFF3 or BIFF4 number, as some
// writers still do.
QByteArray formulaRecord(quint16 row, quint16 column, const QByteArray& result, quint16 type = 0x0006) {
    return record(type, cellHead(row, column) + result + le16(0) + le32(0) + le16(0));
}
QByteArray specialResult(quint8 kind, quint8 value) {
    return QByteArray(1, char(kind)) + QByteArray(1, 0) + QByteArray(1, char(value)) + QByteArray(3, 0) +
           le16(0xFFFF);
}
// A BIFF8 string: 16-bit count, option byte, characters.
QByteArray wideString(const QString& text) {
    QByteArray chars;
    for (QChar c : text)
        chars += le16(c.unicode());
    return le16(quint16(text.size())) + QByteArray(1, 1) + chars;
}

// A hand-made workbook stream: globals (with the extra records given) and one worksheet holding
// the given cell records.
QByteArray handmadeStream(quint16 version, const QByteArray& globals, const QByteArray& sheetName,
                          const QByteArray& cells) {
    const QByteArray bof = record(0x0809, le16(version) + le16(0x0005) + QByteArray(12, 0));
    const QByteArray boundSheetHead =
        QByteArray(2, 0) + QByteArray(1, char(sheetName.size() / (version == 0x0600 ? 2 : 1)));
    const QByteArray nameBytes = version == 0x0600 ? QByteArray(1, 1) + sheetName : sheetName;
    const qsizetype boundSheetSize = 4 + 4 + boundSheetHead.size() + nameBytes.size();
    const quint32 sheetAt = quint32(bof.size() + globals.size() + boundSheetSize + 4);
    return bof + globals + record(0x0085, le32(sheetAt) + boundSheetHead + nameBytes) + record(0x000A, {}) +
           record(0x0809, le16(version) + le16(0x0010) + QByteArray(12, 0)) + cells + record(0x000A, {});
}
QByteArray utf16(const QString& text) {
    QByteArray bytes;
    for (QChar c : text)
        bytes += le16(c.unicode());
    return bytes;
}

// A worksheet file of BIFF2 (BOF 0x0009), BIFF3 (0x0209) or BIFF4 (0x0409) as those versions
// write it: no container, the BOF of the sheet kind given, the records, EOF.
QByteArray bareStream(quint16 bof, const QByteArray& records, quint16 kind = 0x0010) {
    const QByteArray head =
        le16(bof == 0x0009 ? 2 : 0) + le16(kind) + (bof == 0x0009 ? QByteArray() : le16(0));
    return record(bof, head) + records + record(0x000A, {});
}
// Byte strings of BIFF2 to BIFF5: an 8-bit or a 16-bit count, then the bytes.
QByteArray byteString8(const QByteArray& bytes) {
    return QByteArray(1, char(bytes.size())) + bytes;
}
QByteArray byteString16(const QByteArray& bytes) {
    return le16(quint16(bytes.size())) + bytes;
}
// A BIFF2 cell's row, column and three bytes of attributes, the second naming its number format.
QByteArray cellHead2(quint16 row, quint16 column, quint8 format = 0) {
    return le16(row) + le16(column) + QByteArray(1, 0) + QByteArray(1, char(format)) + QByteArray(1, 0);
}
// Formula records of BIFF2 (one-byte flags and token count) and of BIFF3/BIFF4 (two-byte ones),
// each with the token array of =1.
QByteArray formula2(quint16 row, quint16 column, const QByteArray& result, quint8 format = 0) {
    return record(0x0006, cellHead2(row, column, format) + result + QByteArray(1, 0) + QByteArray(1, 3) +
                              "\x1E\x01\x00"_ba);
}
QByteArray formula34(quint16 type, quint16 row, quint16 column, const QByteArray& result, quint16 xf = 0) {
    return record(type, cellHead(row, column, xf) + result + le16(0) + le16(3) + "\x1E\x01\x00"_ba);
}
// A BIFF3 or BIFF4 cell style (XF) with the number format given.
QByteArray xf34(quint16 type, quint8 format) {
    return record(type, QByteArray(1, 0) + QByteArray(1, char(format)) + QByteArray(10, 0));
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
        QTest::newRow("time rounding to the next day")
            << 45296.999999999 << DateSystem::From1900 << u"2024-01-06"_s;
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

        const QByteArray sst =
            "<si><t>甲</t></si><si><r><t>乙</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> 丙 </t></r>"
            "<rPh sb=\"0\" eb=\"1\"><t>ヨミ</t></rPh></si><si><t>a_x000D_b_x005F_x0041_</t></si>";
        QTest::newRow("shared strings, rich runs, phonetic runs left out, escapes")
            << oneSheet("<row r=\"1\">" + valueCell("A1", "0", "s") + valueCell("B1", "1", "s") +
                            valueCell("C1", "2", "s") + valueCell("D1", "7", "s") +
                            valueCell("E1", "x", "s") + "</row>",
                        sst)
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|1|1|甲"_s, u"Sheet1|1|2|乙 丙 "_s, u"Sheet1|1|3|a\rb_x0041_"_s,
                        u"Sheet1|1|4|"_s, u"Sheet1|1|5|"_s};

        QTest::newRow("cell types, no shared strings part")
            << oneSheet("<row r=\"2\">" + inlineCell("A2", "  文本  ") + valueCell("B2", "12") +
                        valueCell("C2", "1E20") + valueCell("D2", "1", "b") + valueCell("E2", "0", "b") +
                        valueCell("F2", " #N/A ", "e") +
                        "<c r=\"G2\" t=\"str\"><f>A2&amp;\"x\"</f><v>公式</v></c>" +
                        "<c r=\"H2\"><f>1/3</f><v>0.33333333333333331</v></c>" +
                        valueCell("I2", "2024-01-05T13:04:05", "d") + valueCell("J2", "abc") +
                        "<c r=\"K2\"/></row>")
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|2|1|  文本  "_s,
                        u"Sheet1|2|2|12"_s,
                        u"Sheet1|2|3|1E+20"_s,
                        u"Sheet1|2|4|True"_s,
                        u"Sheet1|2|5|False"_s,
                        u"Sheet1|2|6|#N/A"_s,
                        u"Sheet1|2|7|公式"_s,
                        u"Sheet1|2|8|0.333333333333333"_s,
                        u"Sheet1|2|9|2024-01-05 13:04:05"_s,
                        u"Sheet1|2|10|abc"_s,
                        u"Sheet1|2|11|"_s,
                        u"Sheet1|1|1|"_s,
                        u"Sheet1|3|1|"_s};

        QTest::newRow("date styles")
            << oneSheet("<row r=\"1\">" + valueCell("A1", "45296", {}, 1) + valueCell("B1", "36525", {}, 2) +
                            valueCell("C1", "3.14159", {}, 3) + valueCell("D1", "1.5", {}, 4) +
                            valueCell("E1", "45296", {}, 99) + "</row>",
                        {}, Styles)
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|1|1|2024-01-05"_s, u"Sheet1|1|2|1999-12-31"_s, u"Sheet1|1|3|3.14159"_s,
                        u"Sheet1|1|4|1900-01-01 12:00:00"_s, u"Sheet1|1|5|45296"_s};

        QTest::newRow("rows and cells without r, a far cell")
            << oneSheet("<row><c t=\"inlineStr\"><is><t>a</t></is></c><c/><c "
                        "t=\"inlineStr\"><is><t>c</t></is></c></row>"
                        "<row><c><v>2</v></c></row><row r=\"9\">" +
                        inlineCell("XFD9", "far") + "</row><row>" + inlineCell("AA10", "aa") + "</row>")
            << QStringList{u"Sheet1"_s}
            << Expected{u"Sheet1|1|1|a"_s, u"Sheet1|1|2|"_s,        u"Sheet1|1|3|c"_s,
                        u"Sheet1|2|1|2"_s, u"Sheet1|9|16384|far"_s, u"Sheet1|10|27|aa"_s};

        // Prefixed markup, absolute targets, 1904 dates, a chart sheet and a hidden sheet, sheets
        // ordered by the workbook rather than by part names, a sheet name with markup characters.
        const QByteArray x = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        Parts parts = xlsxParts({u"Sheet1"_s, u"Sheet2"_s}, {});
        parts = withPart(parts, u"xl/workbook.xml"_s,
                         "<x:workbook xmlns:x=\"" + x + "\" xmlns:r=\"" + SheetRels +
                             "\"><x:workbookPr date1904=\"true\"/>"
                             "<x:sheets><x:sheet name=\"B&amp;&lt;\" sheetId=\"2\" r:id=\"rId2\"/>"
                             "<x:sheet name=\"图表\" sheetId=\"3\" r:id=\"rId3\"/>"
                             "<x:sheet name=\"Hidden\" state=\"hidden\" sheetId=\"1\" "
                             "r:id=\"rId1\"/></x:sheets></x:workbook>");
        parts =
            withPart(parts, u"xl/_rels/workbook.xml.rels"_s,
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"" +
                         SheetRels +
                         "/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rId2\" Type=\"" +
                         SheetRels +
                         "/worksheet\" Target=\"/xl/Worksheets/Sheet2.xml\"/>"
                         "<Relationship Id=\"rId3\" Type=\"" +
                         SheetRels +
                         "/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rIdT\" Type=\"" +
                         SheetRels +
                         "/styles\" Target=\"../xl/styles.xml\"/>"
                         "</Relationships>");
        parts = withPart(parts, u"xl/styles.xml"_s,
                         "<x:styleSheet xmlns:x=\"" + x +
                             "\"><x:cellXfs><x:xf numFmtId=\"0\"/>"
                             "<x:xf numFmtId=\"14\"/></x:cellXfs></x:styleSheet>");
        parts = withPart(parts, u"xl/worksheets/sheet1.xml"_s,
                         "<x:worksheet xmlns:x=\"" + x +
                             "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\">"
                             "<x:is><x:t>隐藏</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>");
        parts = withPart(parts, u"xl/worksheets/sheet2.xml"_s,
                         "<x:worksheet xmlns:x=\"" + x +
                             "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" s=\"1\"><x:v>1</x:v>"
                             "</x:c></x:row></x:sheetData></x:worksheet>");
        QTest::newRow("prefixed markup, absolute targets, 1904 dates, sheet kinds and order")
            << zip(parts) << QStringList{u"B&<"_s, u"图表"_s, u"Hidden"_s}
            << Expected{u"b&<|1|1|1904-01-02"_s, u"Hidden|1|1|隐藏"_s, u"图表|1|1|"_s, u"NoSuchSheet|1|1|"_s};

        // Part names with backslashes (also in relationship targets) and the content types in lower
        // case, as some generators write them; and part names in capitals.
        Parts backslashed, capitals;
        for (const auto& [name, contents] : xlsxParts({u"Sheet1"_s}, {inlineCell("A1", "反斜杠")})) {
            backslashed << qMakePair(
                name == u"[Content_Types].xml" ? u"[content_types].xml"_s
                                               : QString(name).replace(u'/', u'\\'),
                QByteArray(contents).replace("Target=\"worksheets/", "Target=\"worksheets\\"));
            capitals << qMakePair(name.toUpper(), contents);
        }
        QTest::newRow("part names with backslashes")
            << zip(backslashed) << QStringList{u"Sheet1"_s} << Expected{u"Sheet1|1|1|反斜杠"_s};
        QTest::newRow("part names in capitals")
            << zip(capitals) << QStringList{u"Sheet1"_s} << Expected{u"Sheet1|1|1|反斜杠"_s};

        QTest::newRow("a bad shared string index or a missing sheet part reads empty")
            << zip(withPart(xlsxParts({u"A"_s, u"B"_s},
                                      {valueCell("A1", "-1", "s") + valueCell("B1", "99", "s")},
                                      "<si><t>x</t></si>"),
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
        checkOpen(readFixture(u"book.xls"_s), {u"名单"_s, u"Dates"_s, u"Long"_s}, {u"名单|1|1|姓名"_s},
                  u"名单.xlsx"_s);
    }

    void xlsCells_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expected>("cells");
        QTest::newRow("as written by a library") << readFixture(u"book.xls"_s)
                                                 << Expected{u"名单|1|1|姓名"_s,
                                                             u"名单|3|1|李 四"_s,
                                                             u"名单|4|1|  王五  "_s,
                                                             u"名单|5|1|"_s,
                                                             u"名单|6|1|Zoë"_s,
                                                             u"名单|2|2|12"_s,
                                                             u"名单|3|2|0.1"_s,
                                                             u"名单|4|2|1E+20"_s,
                                                             u"名单|5|2|-3.5"_s,
                                                             u"名单|6|2|1.23456789012346E+17"_s,
                                                             u"名单|7|2|0.333333333333333"_s,
                                                             u"名单|2|3|True"_s,
                                                             u"名单|3|3|False"_s,
                                                             u"名单|4|3|"_s,
                                                             u"Dates|1|1|2024-01-05"_s,
                                                             u"Dates|2|1|2024-01-05 13:04:05"_s,
                                                             u"Dates|3|1|1999-12-31"_s,
                                                             u"Dates|4|1|3.14159"_s,
                                                             u"Dates|5|1|45000"_s,
                                                             u"Long|1|1|"_s + QString(4200, u'汉'),
                                                             u"Long|2|1|after"_s};
        QTest::newRow("formula results")
            << xlsWithSheetRecords(
                   0,
                   formulaRecord(9, 0, le64(2.5)) + formulaRecord(9, 1, specialResult(0, 0)) +
                       record(0x0207, wideString(u"公式文本"_s)) + formulaRecord(9, 2, specialResult(1, 1)) +
                       formulaRecord(9, 3, specialResult(2, 0x07)) + formulaRecord(9, 4, specialResult(3, 0)))
            << Expected{u"名单|10|1|2.5"_s, u"名单|10|2|公式文本"_s, u"名单|10|3|True"_s,
                        u"名单|10|4|#DIV/0!"_s, u"名单|10|5|"_s};
        QTest::newRow("formula results under the BIFF3 and BIFF4 numbers")
            << xlsWithSheetRecords(0, formulaRecord(9, 0, le64(2.5), 0x0406) +
                                          formulaRecord(9, 1, specialResult(0, 0), 0x0206) +
                                          record(0x0207, wideString(u"旧公式"_s)) +
                                          formulaRecord(9, 2, specialResult(1, 0), 0x0406) +
                                          formulaRecord(9, 3, specialResult(2, 0x2A), 0x0206) +
                                          formulaRecord(9, 4, le64(45296), 0x0206))
            << Expected{u"名单|10|1|2.5"_s, u"名单|10|2|旧公式"_s, u"名单|10|3|False"_s, u"名单|10|4|#N/A"_s,
                        u"名单|10|5|45296"_s};
        QTest::newRow("error and truth values, several numbers in one record, wide label")
            << xlsWithSheetRecords(
                   0, record(0x0205, cellHead(10, 0) + QByteArray(1, 0x2A) + QByteArray(1, 1)) +
                          record(0x0205, cellHead(10, 1) + QByteArray(1, 1) + QByteArray(1, 0)) +
                          record(0x00BD, le16(11) + le16(0) + le16(15) + le32(7u << 2 | 2) + le16(15) +
                                             le32(1234u << 2 | 3) + le16(15) +
                                             le32(quint32(std::bit_cast<quint64>(0.5) >> 32)) + le16(2)) +
                          record(0x0204, cellHead(12, 0) + wideString(u"标签"_s)))
            << Expected{u"名单|11|1|#N/A"_s,  u"名单|11|2|True"_s, u"名单|12|1|7"_s,
                        u"名单|12|2|12.34"_s, u"名单|12|3|0.5"_s,  u"名单|13|1|标签"_s};

        // A string table split inside a string, the rest going on as UTF-16 after a new option byte.
        const QByteArray sst =
            record(0x00FC, le32(2) + le32(2) + le16(5) + QByteArray(1, 0) + "abc") +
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
            << compoundFile(u"Book"_s,
                            handmadeStream(0x0500, record(0x0042, le16(936)), gbkName,
                                           record(0x0204, cellHead(0, 0) + le16(4) + "\xD5\xC5\xC8\xFD") +
                                               record(0x027E, cellHead(0, 1) + le32(42u << 2 | 2))))
            << Expected{u"名单|1|1|张三"_s, u"名单|1|2|42"_s};
        // Code page 936 is read through the one mapping dBase and Access text of that code page
        // use, where 0x80 is the euro sign (GB18030 has no such byte).
        QTest::newRow("BIFF5 in code page 936: the euro sign")
            << compoundFile(u"Book"_s, handmadeStream(0x0500, record(0x0042, le16(936)), gbkName,
                                                      record(0x0204, cellHead(0, 0) + le16(4) +
                                                                         QByteArray("\x80") + "100")))
            << Expected{u"名单|1|1|€100"_s};
        // Mac Greek, which has no iconv name: read through the same decoders as dBase tables.
        QTest::newRow("BIFF5 in Mac Greek")
            << compoundFile(u"Book"_s,
                            handmadeStream(0x0500, record(0x0042, le16(10006)), "Sheet1",
                                           record(0x0204, cellHead(0, 0) + le16(5) + "\xB0\xF5\xDC\xEE\xE1")))
            << Expected{u"Sheet1|1|1|Αθήνα"_s};
        QTest::newRow("BIFF5 without a code page: the program's default")
            << compoundFile(u"Book"_s,
                            handmadeStream(0x0500, {}, gbkName,
                                           record(0x0204, cellHead(0, 0) + le16(4) + "\xD5\xC5\xC8\xFD") +
                                               record(0x0204, cellHead(0, 1) + le16(6) + "李四")))
            << Expected{u"名单|1|1|张三"_s, u"名单|1|2|李四"_s};

        // Saved for both versions: a BIFF5 "Book" stream, whose code page has no "■", beside the
        // BIFF8 "Workbook" stream; the BIFF8 one is read, whichever comes first.
        const QByteArray book = handmadeStream(0x0500, record(0x0042, le16(1252)), "Sheet1",
                                               record(0x0204, cellHead(0, 0) + le16(3) + "?ok"));
        const QByteArray workbook = handmadeStream(0x0600, {}, utf16(u"Sheet1"_s),
                                                   record(0x0204, cellHead(0, 0) + wideString(u"■ok"_s)));
        QTest::newRow("both streams, Book first")
            << compoundFile({{u"Book"_s, book}, {u"Workbook"_s, workbook}}) << Expected{u"Sheet1|1|1|■ok"_s};
        QTest::newRow("both streams, Workbook first")
            << compoundFile({{u"Workbook"_s, workbook}, {u"Book"_s, book}}) << Expected{u"Sheet1|1|1|■ok"_s};
    }
    void xlsCells() {
        QFETCH(QByteArray, file);
        QFETCH(Expected, cells);
        checkOpen(file, {}, cells, u"book.xls"_s);
    }

    // Worksheet files of BIFF2 to BIFF4 have no container and no sheet name: they are told by their
    // BOF record, and their one sheet is named after the file.
    void bareStreams_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<Expected>("cells");
        const QByteArray gbk = "\xD5\xC5\xC8\xFD"; // 张三

        // BIFF2 without a code page, its number formats listed in order (the third a date), the
        // cells naming their format in their attributes.
        const QByteArray formats2 = record(0x001F, le16(3)) + record(0x001E, byteString8("General")) +
                                    record(0x001E, byteString8("0.00")) +
                                    record(0x001E, byteString8("yyyy-mm-dd"));
        QTest::newRow("BIFF2")
            << bareStream(0x0009,
                          record(0x0031, le16(200) + le16(0) + byteString8("Arial")) + formats2 +
                              record(0x0000, le16(0) + le16(4) + le16(0) + le16(5)) +
                              record(0x0002, cellHead2(0, 0) + le16(42)) +
                              record(0x0003, cellHead2(0, 1, 1) + le64(2.5)) +
                              record(0x0003, cellHead2(0, 2, 2) + le64(45296)) +
                              record(0x0004, cellHead2(1, 0) + byteString8(gbk)) +
                              record(0x0004, cellHead2(1, 1) + byteString8("名单")) +
                              record(0x0005, cellHead2(2, 0) + "\x01\x00"_ba) +
                              record(0x0005, cellHead2(2, 1) + "\x2A\x01"_ba) + formula2(3, 0, le64(7.5)) +
                              formula2(3, 1, specialResult(0, 0)) + record(0x0007, byteString8("ab")) +
                              formula2(3, 2, specialResult(1, 0)) + formula2(3, 3, specialResult(2, 0x07)) +
                              formula2(3, 4, le64(45296), 2) + record(0x003E, QByteArray(14, 0)))
            << u"名单.xls"_s
            << Expected{u"名单|1|1|42"_s,    u"名单|1|2|2.5"_s,     u"名单|1|3|2024-01-05"_s,
                        u"名单|2|1|张三"_s,  u"名单|2|2|名单"_s,    u"名单|3|1|True"_s,
                        u"名单|3|2|#N/A"_s,  u"名单|4|1|7.5"_s,     u"名单|4|2|ab"_s,
                        u"名单|4|3|False"_s, u"名单|4|4|#DIV/0!"_s, u"名单|4|5|2024-01-05"_s};

        // BIFF3 in code page 936, cell styles (XF) naming the formats; opened under another extension.
        QTest::newRow("BIFF3")
            << bareStream(0x0209, record(0x0042, le16(936)) + record(0x001E, byteString8("General")) +
                                      record(0x001E, byteString8("yyyy-mm-dd")) + xf34(0x0243, 0) +
                                      xf34(0x0243, 1) + record(0x0203, cellHead(0, 0, 1) + le64(45296)) +
                                      record(0x0204, cellHead(0, 1, 0) + byteString16(gbk)) +
                                      record(0x027E, cellHead(0, 2, 0) + le32(42u << 2 | 2)) +
                                      record(0x0205, cellHead(0, 3, 0) + "\x07\x01"_ba) +
                                      formula34(0x0206, 1, 0, specialResult(0, 0)) +
                                      record(0x0207, byteString16("\xCD\xF5\xCE\xE5")) +
                                      formula34(0x0206, 1, 1, le64(45296.5), 1))
            << u"表.xlsx"_s
            << Expected{u"表|1|1|2024-01-05"_s, u"表|1|2|张三"_s, u"表|1|3|42"_s,
                        u"表|1|4|#DIV/0!"_s,    u"表|2|1|王五"_s, u"表|2|2|2024-01-05 12:00:00"_s};

        // BIFF4 in the ANSI code page with 1904 dates; its formats numbered in order too.
        QTest::newRow("BIFF4") << bareStream(0x0409,
                                             record(0x0042, le16(0x8001)) + record(0x0022, le16(1)) +
                                                 record(0x041E, le16(0) + byteString8("General")) +
                                                 record(0x041E, le16(0) + byteString8("d/m/yy h:mm")) +
                                                 xf34(0x0443, 0) + xf34(0x0443, 1) +
                                                 record(0x0204, cellHead(0, 0, 0) + byteString16("Zo\xEB")) +
                                                 formula34(0x0406, 0, 1, le64(1.25), 1) +
                                                 formula34(0x0406, 0, 2, specialResult(1, 1)))
                               << u"book.xls"_s
                               << Expected{u"book|1|1|Zoë"_s, u"book|1|2|1904-01-02 6:00:00"_s,
                                           u"book|1|3|True"_s};
    }
    void bareStreams() {
        QFETCH(QByteArray, file);
        QFETCH(QString, fileName);
        QFETCH(Expected, cells);
        checkOpen(file, {cells[0].section(u'|', 0, 0)}, cells, fileName);
    }

    // Files that cannot be read give no workbook and stay as they were; the reason tells a workbook
    // saved with a password from bytes that are no workbook the readers can read.
    void refused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<WorkbookError>("error");
        const WorkbookError no = WorkbookError::NotAWorkbook;
        const WorkbookError password = WorkbookError::Password;
        const Parts good = xlsxParts({u"S"_s}, {inlineCell("A1", "x")});
        const QByteArray dtd =
            "<?xml version=\"1.0\"?><!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>";
        QTest::newRow("empty") << QByteArray() << no;
        QTest::newRow("text") << QByteArray("Name\r\n张三\r\n") << no;
        QTest::newRow("PK and nothing else") << QByteArray("PK\x03\x04 broken") << no;
        QTest::newRow("compound file signature only")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 0) << no;
        QTest::newRow("package without a workbook") << zip({{u"word/document.xml"_s, "<document/>"}}) << no;
        QTest::newRow("workbook part of another kind")
            << zip(withPart(good, u"xl/workbook.xml"_s, "<document><sheet name=\"S\"/></document>")) << no;
        QTest::newRow("DTD in the workbook")
            << zip(withPart(good, u"xl/workbook.xml"_s,
                            dtd + "<workbook><sheets><sheet name=\"&b;\"/></sheets></workbook>"))
            << no;
        QTest::newRow("DTD in a sheet")
            << zip(withPart(good, u"xl/worksheets/sheet1.xml"_s, dtd + "<worksheet><sheetData/></worksheet>"))
            << no;
        QTest::newRow("malformed sheet")
            << zip(withPart(good, u"xl/worksheets/sheet1.xml"_s, "<worksheet><sheetData><row>")) << no;
        QTest::newRow("malformed relationships")
            << zip(withPart(good, u"xl/_rels/workbook.xml.rels"_s, "<Relationships><Relationship")) << no;
        QTest::newRow("encrypted parts") << zip(good, Encryption::Aes) << no;
        QTest::newRow("encrypted package in a compound file")
            << compoundFile(u"EncryptedPackage"_s, QByteArray(4096, 'e')) << password;
        const QByteArray stream = fixtureStream();
        QTest::newRow("password record")
            << compoundFile(u"Workbook"_s,
                            insertRecords(stream, afterGlobalsBof(stream), record(0x002F, QByteArray(54, 1))))
            << password;
        QTest::newRow("truncated stream")
            << compoundFile(u"Workbook"_s, stream.left(stream.size() / 2)) << no;
        QByteArray badOffset = handmadeStream(0x0600, {}, utf16(u"表"_s), {});
        badOffset.replace(24, 4, le32(0x7FFFFFF0)); // the BOUNDSHEET after the 20 bytes of the BOF
        QTest::newRow("sheet offset past the stream") << compoundFile(u"Workbook"_s, badOffset) << no;
        QTest::newRow("not a BIFF stream") << compoundFile(u"Workbook"_s, QByteArray(1024, 'x')) << no;
        const QByteArray cells = record(0x0203, cellHead(0, 0) + le64(1));
        QTest::newRow("BIFF4 workbook of several sheets") << bareStream(0x0409, cells, 0x0100) << no;
        QTest::newRow("BIFF4 chart") << bareStream(0x0409, {}, 0x0020) << no;
        QTest::newRow("bare stream with a password record")
            << bareStream(0x0209, record(0x002F, le16(1)) + cells) << password;
        QTest::newRow("bare stream cut short") << bareStream(0x0009, cells).chopped(4) << no;
    }
    void refused() {
        QFETCH(QByteArray, file);
        QFETCH(WorkbookError, error);
        QTemporaryDir dir;
        QVERIFY(testfixture::makeFiles(dir.path(), {u"book.xlsx"_s}, [&](const QString&) { return file; }));
        const testfixture::Snapshot before = testfixture::snapshot(dir.path());
        WorkbookError found = WorkbookError::None;
        QVERIFY(!OpenWorkbook(dir.filePath(u"book.xlsx"_s), &found));
        QCOMPARE(found, error);
        QCOMPARE(testfixture::snapshot(dir.path()), before);
    }

    // A workbook takes memory by what it holds: a small one opens within an address space of 400 MiB.
    void opensUnderAnAddressLimit_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("cell"); // "sheet|row|column|text"
        QTest::newRow("xls") << readFixture(u"book.xls"_s) << u"名单|1|1|姓名"_s;
        QTest::newRow("xlsx") << oneSheet("<row r=\"1\">" + inlineCell("A1", "甲") + "</row>")
                              << u"Sheet1|1|1|甲"_s;
    }
    void opensUnderAnAddressLimit() {
        QFETCH(QByteArray, file);
        QFETCH(QString, cell);
        if (testfixture::sanitizersReserveAddressSpace())
            QSKIP("AddressSanitizer reserves more address space than the limit");
        QTemporaryDir dir;
        QVERIFY(testfixture::makeFiles(dir.path(), {u"book"_s}, [&](const QString&) { return file; }));
        const QStringList p = cell.split(u'|');
        const QString failure = testfixture::runUnderAddressLimit(qint64(400) << 20, [&] {
            const std::optional<Workbook> book = OpenWorkbook(dir.filePath(u"book"_s));
            return book && book->cellText(p[0], p[1].toInt(), p[2].toInt()) == p[3];
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A path that names no regular file gives no workbook: it cannot be read.
    void notARegularFile() {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(u"pipe.xlsx"_s));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        for (const QString& path :
             {dir.filePath(u"missing.xlsx"_s), dir.path(), dir.filePath(u"pipe.xlsx"_s)}) {
            WorkbookError error = WorkbookError::None;
            QVERIFY(!OpenWorkbook(path, &error));
            QCOMPARE(error, WorkbookError::Unreadable);
        }
    }

    // A file past the ceiling is not read at all (sparse here: nothing is written).
    void pastTheCeiling() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big.xlsx"_s);
        QVERIFY(testfixture::makeFiles(dir.path(), {u"big.xlsx"_s},
                                       [](const QString&) { return QByteArray("PK"); }));
        QVERIFY(QFile::resize(path, MaxWorkbookBytes + 1));
        WorkbookError error = WorkbookError::None;
        QVERIFY(!OpenWorkbook(path, &error));
        QCOMPARE(error, WorkbookError::TooLarge);
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
