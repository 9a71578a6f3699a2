// The name-source tab over real widgets: choosing the source file, the text import through its
// option dialog in the tab's four states, the restore, and the rename by the imported names. Every
// test compares the whole folder (and the data folder) with what it must be: the name list is
// never rewritten.

#include "../engine/runfixture.h"
#include "engine/enginepart.h"
#include "sources/finputtxt.h"
#include "sources/sourcespart.h"
#include "sources/textencoding.h"

#include "calcfieldtest.h"
#include "dbfbytes.h"
#include "fakeservices.h"
#include "mdbfile.h"
#include "sources/dbftable.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

const QString ImportDoneTitle = u"消息——txt数据源导入完毕"_s;

QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// How the option dialog is answered: "是", "否", or closed; and which attach box is ticked first.
FakeServices::DialogAnswer answerOptions(const QString& button, const QString& attachBox) {
    return [=](QDialog& d) {
        if (!attachBox.isEmpty()) d.findChild<QCheckBox*>(attachBox)->click();
        if (button == u"closed"_s) {
            d.reject();
        } else {
            d.findChild<QPushButton*>(button == u"是"_s ? u"ComdYes"_s : u"ComdNo"_s)->click();
        }
        return d.result();
    };
}

// The current names of rows 1..n.
QStringList currentNames(FRename& w, int n) {
    QStringList out;
    for (int r = 1; r <= n; ++r)
        out << w.MSFlexGrid1->textMatrix(r, ColCurName);
    return out;
}

// Which of the tab's controls are enabled: CmdInPut, CmdRecover, CmdReName, OptTxt, ChFtoJ2, ChNew.
QString enabledControls(FRename& w) {
    QString s;
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.CmdInPut, w.CmdRecover, w.CmdReName, w.OptTxt, w.ChFtoJ2, w.ChNew})
        s += enabledFlag(c) ? u'1' : u'0';
    return s;
}

// Chooses `source` through CmdAssign (the dialog left on filter entry `filterEntry`) with the type
// option `option` selected and the files `listed` of `dir` (a.jpg, b.jpg and c.jpg unless told) listed
// on tab 9: the file is taken when `notice` is empty, else refused with that notice in a "提 醒" box.
void chooseSource(const QString& dir, const QString& option, const QString& source, int filterEntry,
                  const QString& notice, const QStringList& listed = {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}) {
    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(9);
    fillList(w, dir, listed);
    w.findChild<QRadioButton*>(option)->setChecked(true);
    w.CmdAssign->setEnabled(true);
    services.answerFiles({source}, filterEntry);
    w.CmdAssign->click();

    QCOMPARE(w.LFSource->caption(), notice.isEmpty() ? source : u"未指定，切记须指定文件名来源"_s);
    QCOMPARE(enabledFlag(w.CmdInPut), notice.isEmpty());
    QCOMPARE(services.msgPrompts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!notice.isEmpty()) QCOMPARE(services.msgCalls[0].title, u"提 醒"_s);
}

} // namespace

class TestSourceTab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void textImport_data();
    void textImport();
    void restoreReimportAndRename();
    void assign_data();
    void assign();
    void assignWorkbook_data();
    void assignWorkbook();
    void assignDbf_data();
    void assignDbf();
    void assignAccessSaysWhy_data();
    void assignAccessSaysWhy();
    void assignUnreadableSaysWhy_data();
    void assignUnreadableSaysWhy();
    void importRefusals_data();
    void importRefusals();
    void directionCaptionCycle();

private:
    // A window on tab 9 listing the files a.jpg, b.jpg, c.jpg of folder, the source file chosen.
    void prepare(FRename& w, FakeServices& services, const QString& folder, const QString& source);
    QTemporaryDir m_sandbox;
};

void TestSourceTab::prepare(FRename& w, FakeServices& services, const QString& folder,
                            const QString& source) {
    w.show();
    w.LDir->setCaption(folder);
    w.SSTab1->setCurrentIndex(9);
    fillList(w, folder, {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
    w.CmdAssign->setEnabled(true);
    services.answerFiles({source});
    w.CmdAssign->click();
    w.CmdReName->setEnabled(false); // so that an enabled rename button comes from the import
    services.clearRecords();
}

void TestSourceTab::textImport_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("attachBox");
    QTest::addColumn<bool>("direction");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("enabled"); // enabledControls afterwards

    const QStringList unchanged{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("utf-8 lines, 否") << "\xEF\xBB\xBF 甲 \r\n\r\n< >\n  乙:\r丙\n丁\n"_ba << u"否"_s
                                     << QString() << false << QStringList{u"甲"_s, QString(), u"乙"_s}
                                     << u"011001"_s;
    QTest::newRow("utf-16le, after") << utf16(u" x\r\ny"_s, false) << u"否"_s << u"ChEnd"_s << false
                                     << QStringList{u"a x"_s, u"b y"_s, u"c"_s} << u"011001"_s;
    QTest::newRow("utf-16be, before") << utf16(u"x\n\ty"_s, true) << u"closed"_s << u"ChBegin"_s << false
                                      << QStringList{u"x a"_s, u"\ty b"_s, u"c"_s} << u"011001"_s;
    QTest::newRow("lf only, gbk") << "\xD5\xC5\xC8\xFD\n\xC0\xEE\xCB\xC4\n"_ba << u"否"_s << QString()
                                  << false << QStringList{u"张三"_s, u"李四"_s, u"c"_s} << u"011001"_s;
    QTest::newRow("direction ticked") << QStringLiteral("張三\n").toUtf8() << u"否"_s << QString() << true
                                      << QStringList{u"张三"_s, u"b"_s, u"c"_s} << u"011001"_s;
    QTest::newRow("是 goes back") << "x\ny\nz\n"_ba << u"是"_s << u"ChEnd"_s << false << unchanged
                                  << u"100110"_s;
    QTest::newRow("no usable line") << ":: \n  \n"_ba << u"否"_s << QString() << false << unchanged
                                    << u"100111"_s;
}

void TestSourceTab::textImport() {
    QFETCH(QByteArray, source);
    QFETCH(QString, button);
    QFETCH(QString, attachBox);
    QFETCH(bool, direction);
    QFETCH(QStringList, names);
    QFETCH(QString, enabled);

    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg=A"_s, u"b.jpg=B"_s, u"c.jpg=C"_s}));
    QVERIFY(writeFile(dir.filePath(u"names.txt"_s), source));
    const Snapshot before = snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    prepare(w, services, dir.path(), dir.filePath(u"names.txt"_s));
    QVERIFY(enabledFlag(w.CmdInPut));
    w.ChFtoJ2->setChecked(direction);

    services.answerDialog(answerOptions(button, attachBox));
    w.CmdInPut->click();

    QCOMPARE(services.dialogCalls.size(), 1);
    QCOMPARE(services.dialogCalls[0].title, u"导入txt源数据"_s);
    QCOMPARE(currentNames(w, 3), names);
    QCOMPARE(enabledControls(w), enabled);
    QVERIFY(!ticked(w.ChNew));
    // The completion message shows whether or not a row was written; never after "是".
    QCOMPARE(services.msgCalls.size(), button == u"是"_s ? 0 : 1);
    if (button != u"是"_s) QCOMPARE(services.msgCalls[0].title, ImportDoneTitle);
    QCOMPARE(snapshot(dir.path()), before);
    QVERIFY(!QFileInfo::exists(TextWorkFilePath(programValues().DataFolder)));
}

void TestSourceTab::restoreReimportAndRename() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg=A"_s, u"b.jpg=B"_s, u"c.jpg=C"_s}));
    const QByteArray list = utf16(u"甲\r\n乙\r\n丙\r\n"_s, true);
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath(u"names.txt"_s);
    QVERIFY(writeFile(source, list));
    FakeServices services;
    FRename w(services);
    prepare(w, services, dir.path(), source);

    services.answerDialog(answerOptions(u"否"_s, u"ChEnd"_s));
    w.CmdInPut->click();
    QCOMPARE(currentNames(w, 3), (QStringList{u"a 甲"_s, u"b 乙"_s, u"c 丙"_s}));
    w.CmdRecover->click();
    QCOMPARE(currentNames(w, 3), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(enabledControls(w), u"100110"_s);
    QVERIFY(enabledFlag(w.CmdAssign));

    // The same source again, with the import button alone.
    services.answerDialog(answerOptions(u"否"_s, QString()));
    w.CmdInPut->click();
    QCOMPARE(currentNames(w, 3), (QStringList{u"甲"_s, u"乙"_s, u"丙"_s}));

    services.clearRecords();
    services.answerMsgs({vb::No, vb::No}); // no retry of taken names; keep the run undoable
    w.CmdReName->click();
    QCOMPARE(services.msgCalls.size(), 2);
    QCOMPARE(snapshot(dir.path()), expected({u"甲.jpg=A"_s, u"乙.jpg=B"_s, u"丙.jpg=C"_s}));
    QCOMPARE(snapshot(sourceDir.path()), (Snapshot{{u"names.txt"_s, list}}));
}

// The size bound of a text file; an Access file is refused when the program's reader cannot read it or
// finds no record in any of its user tables, whatever its size and the filter entry: a small database
// with records is taken, and so is one the reader cannot read whose header says it has a password
// (the import dialog asks for it).
void TestSourceTab::assign_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("size"); // of a file of 'x', or of `content` grown with zeros; -1: no file
    QTest::addColumn<int>("filterEntry");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("content");
    const QByteArray none;
    QTest::newRow("text, one byte short") << u"OptTxt"_s << 2 << 1 << false << none;
    QTest::newRow("text, one byte a file") << u"OptTxt"_s << 3 << 1 << true << none;
    QTest::newRow("dbf, no table at any size") << u"OptDbf"_s << 100000 << 1 << false << none;
    QTest::newRow("vanished file") << u"OptTxt"_s << -1 << 1 << false << none;

    using mdbfile::Format;
    const QByteArray names = mdbfile::database(mdbfile::sampleTables());
    QTest::newRow("mdb of 28 KiB with records") << u"OptAccess"_s << 0 << 1 << true << names;
    QTest::newRow("the same, accdb entry") << u"OptAccess"_s << 0 << 2 << true << names;
    QTest::newRow("Access 97 with records")
        << u"OptAccess"_s << 0 << 1 << true << mdbfile::database(mdbfile::sampleTables(), Format::Jet3, 936);
    QTest::newRow("accdb, one letter") << u"OptAccess"_s << 356351 << 2 << false << none;
    QTest::newRow("mdb, one letter past both bounds") << u"OptAccess"_s << 400000 << 1 << false << none;
    QTest::newRow("mdb, one letter, small") << u"OptAccess"_s << 100 << 1 << false << none;
    QTest::newRow("mdb, empty") << u"OptAccess"_s << 0 << 1 << false << none;
    const QList<mdbfile::Column> name{{u"Name"_s, mdbfile::Kind::Text}};
    QTest::newRow("tables without records, past both bounds")
        << u"OptAccess"_s << 400000 << 2 << false
        << mdbfile::database({{u"A"_s, name, {}, {}}, {u"B"_s, name, {}, {}}}, Format::Access2010);
    QTest::newRow("encrypted with a password")
        << u"OptAccess"_s << 0 << 2 << true
        << mdbfile::database(mdbfile::sampleTables(), Format::Access2010, 1252, {44000.5, QString(), 0x1234});
}

void TestSourceTab::assign() {
    QFETCH(QString, option);
    QFETCH(int, size);
    QFETCH(int, filterEntry);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    const QString source = dir.filePath(u"source.bin"_s);
    if (size >= 0) QVERIFY(writeFile(source, content.isEmpty() ? QByteArray(size, 'x') : content));
    if (size > content.size() && !content.isEmpty()) QVERIFY(QFile::resize(source, size));
    const Snapshot before = snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(9);
    fillList(w, dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
    w.findChild<QRadioButton*>(option)->setChecked(true);
    w.CmdAssign->setEnabled(true);
    services.answerFiles({source}, filterEntry);
    const bool directionBefore = enabledFlag(w.ChFtoJ2);
    w.CmdAssign->click();

    QCOMPARE(services.fileRequests.size(), 1);
    QCOMPARE(services.fileRequests[0].filterIndex, 1);
    QCOMPARE(w.LFSource->caption(), accepted ? source : u"未指定，切记须指定文件名来源"_s);
    QCOMPARE(enabledFlag(w.CmdInPut), accepted);
    // A refused file changes nothing, the direction box included.
    QCOMPARE(enabledFlag(w.ChFtoJ2), accepted ? option == u"OptTxt"_s : directionBefore);
    QCOMPARE(services.msgCalls.size(), accepted ? 0 : 1);
    if (!accepted) QCOMPARE(services.msgCalls[0].title, u"提 醒"_s);
    QCOMPARE(snapshot(dir.path()), before);
}

// A workbook is chosen by what it holds, read by the reader its bytes call for whichever type entry
// the dialog was left on and whatever its name: real workbooks of 12 and of 300 names, as .xlsx and
// as .xls, are taken for lists of 12 and of 300 files under either entry, though each is smaller than
// a bound of size would ask, and so are real workbooks whose names stand on the second sheet after an
// empty first one. A workbook none of whose sheets holds a value and a file of no bytes are refused
// as empty, bytes that are no workbook as damaged.
void TestSourceTab::assignWorkbook_data() {
    QTest::addColumn<QString>("fixture"); // a file of tests/data/workbooks; "": no bytes; "text": a text file
    QTest::addColumn<QString>("name");    // the name it is chosen under
    QTest::addColumn<int>("filterEntry");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("notice"); // empty: accepted
    for (const QString& fixture :
         {u"names12.xlsx"_s, u"names12.xls"_s, u"names300.xlsx"_s, u"names300.xls"_s})
        for (const int entry : {1, 2})
            for (const int files : {12, 300})
                QTest::addRow("%s, entry %d, %d files", qPrintable(fixture), entry, files)
                    << fixture << u"名单."_s + fixture.section(u'.', 1) << entry << files << QString();
    QTest::newRow(".xlsx bytes under an .xls name")
        << u"names12.xlsx"_s << u"名单.xls"_s << 1 << 12 << QString();
    QTest::newRow("names on the second sheet, .xlsx")
        << u"later.xlsx"_s << u"名单.xlsx"_s << 2 << 12 << QString();
    QTest::newRow("names on the second sheet, .xls")
        << u"later.xls"_s << u"名单.xls"_s << 1 << 12 << QString();
    const QString small =
        u"指定的源文件为空或者数据量过少与列表中的不匹配，\r\n请重新检查指定或者编辑源文件后再行指定。"_s;
    const QString damaged = u"指定的文件已损坏，或者不是电子表格。\r\n请重新检查指定的数据源文件。"_s;
    QTest::newRow("a sheet without a value, .xlsx") << u"empty.xlsx"_s << u"名单.xlsx"_s << 2 << 12 << small;
    QTest::newRow("a sheet without a value, .xls") << u"empty.xls"_s << u"名单.xls"_s << 1 << 300 << small;
    QTest::newRow("no bytes") << QString() << u"名单.xlsx"_s << 2 << 300 << small;
    QTest::newRow("a text file") << u"text"_s << u"名单.xlsx"_s << 2 << 300 << damaged;
    QTest::newRow("a text file, .xls entry") << u"text"_s << u"名单.xls"_s << 1 << 12 << damaged;
}

void TestSourceTab::assignWorkbook() {
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(int, filterEntry);
    QFETCH(int, files);
    QFETCH(QString, notice);
    QByteArray bytes;
    if (fixture == u"text"_s) {
        bytes = QByteArray("新文件名\r\n张三\r\n").repeated(2000);
    } else if (!fixture.isEmpty()) {
        QFile file(QStringLiteral(QUILLORA_WORKBOOK_DATA "/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    QStringList listed;
    for (int i = 1; i <= files; ++i)
        listed << u"%1.jpg"_s.arg(i, 3, 10, QLatin1Char('0'));
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), listed));
    const QString source = dir.filePath(name);
    QVERIFY(writeFile(source, bytes));
    const Snapshot before = snapshot(dir.path());
    chooseSource(dir.path(), u"OptXls"_s, source, filterEntry, notice, listed);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestSourceTab::assignDbf_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("notice"); // empty: accepted
    const QString small =
        u"指定的源文件为空或者数据量过少与列表中的不匹配，\r\n请重新检查指定或者编辑源文件后再行指定。"_s;
    const DbfBytes fields = DbfBytes().field("N", 'C', 1);
    QByteArray unterminated = DbfBytes(0x03).field("NAME", 'C', 4).record({"ab"}).bytes();
    unterminated[64] = '\0';
    // Fewer records than listed files are left to the import's own count.
    QTest::newRow("one short record, three files") << DbfBytes(fields).record({"a"}).bytes() << QString();
    QTest::newRow("no terminator") << unterminated << QString();
    QTest::newRow("no record") << fields.bytes() << small;
    QTest::newRow("every record deleted") << DbfBytes(fields).record({"a"}, true).bytes() << small;
    // Bytes that are no table: damaged, or another kind of file. An empty file is an empty source.
    const QString damaged =
        u"指定的文件已损坏，或者不是dBase或FoxPro数据表。\r\n请重新检查指定的数据源文件。"_s;
    const QByteArray good = DbfBytes(fields).record({"a"}).record({"b"}).bytes();
    QByteArray random(4096, '\0');
    QRandomGenerator generator(29);
    for (char& c : random)
        c = char(generator.bounded(256));
    QTest::newRow("bytes of one letter") << QByteArray(100000, 'x') << damaged;
    QTest::newRow("random bytes") << random << damaged;
    QTest::newRow("header zeroed") << QByteArray(32, '\0') + good.sliced(32) << damaged;
    QTest::newRow("cut in its field descriptors") << good.first(40) << damaged;
    QTest::newRow("empty file") << QByteArray() << small;
    QTest::newRow("past the ceiling") << QByteArray("oversize") << u"数据表文件超过512 MiB，无法读取。"_s;
}

// A dBase table is chosen by what it holds: a table with a record is accepted at any size.
void TestSourceTab::assignDbf() {
    QFETCH(QByteArray, table);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    const QString source = dir.filePath(u"source.dbf"_s);
    if (table == "oversize") {
        QVERIFY(writeFile(source, DbfBytes().field("N", 'C', 1).record({"a"}).bytes()));
        QVERIFY(QFile::resize(source, DbfTable::MaxFileBytes + 1));
    } else {
        QVERIFY(writeFile(source, table));
    }
    chooseSource(dir.path(), u"OptDbf"_s, source, 0, notice);
    QCOMPARE(QFileInfo(source).size(), table == "oversize" ? DbfTable::MaxFileBytes + 1 : table.size());
}

namespace {
QByteArray realAccessFile() {
    QFile file(QStringLiteral(QUILLORA_ACCESS_DATA "/") + calcfieldtest::FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// An Access source the program's reader cannot read is refused as damaged, whatever its size; the
// notice of too little data stays for a file of no bytes and a database without a record, and a
// file whose header says it has a password is taken (the import dialog asks for it).
void TestSourceTab::assignAccessSaysWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notice"); // empty: accepted
    const QString damaged = u"指定的文件已损坏，或者不是Access数据库。\r\n请重新检查指定的数据源文件。"_s;
    const QString small =
        u"指定的源文件为空或者数据量过少与列表中的不匹配，\r\n请重新检查指定或者编辑源文件后再行指定。"_s;
    const QByteArray real = realAccessFile();
    QTest::newRow("a real database") << real << QString();
    QTest::newRow("one letter") << QByteArray(400000, 'x') << damaged;
    QByteArray noise(400000, '\0');
    QRandomGenerator random(20260513);
    for (char& c : noise)
        c = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << damaged;
    QTest::newRow("a real database cut short") << real.left(real.size() / 2) << damaged;
    QTest::newRow("a real database, its header zeroed") << QByteArray(4096, '\0') + real.mid(4096) << damaged;
    QTest::newRow("no bytes") << QByteArray() << small;
    const QList<mdbfile::Column> name{{u"Name"_s, mdbfile::Kind::Text}};
    QTest::newRow("a database without a record")
        << mdbfile::database({{u"A"_s, name, {}, {}}}, mdbfile::Format::Access2010) << small;
    QTest::newRow("a password") << mdbfile::database(mdbfile::sampleTables(), mdbfile::Format::Jet4, 1252,
                                                     {44000.5, u"pw"_s, 0})
                                << QString();
}

void TestSourceTab::assignAccessSaysWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    const QString source = dir.filePath(u"源.accdb"_s);
    QVERIFY(writeFile(source, bytes));
    const Snapshot before = snapshot(dir.path());
    chooseSource(dir.path(), u"OptAccess"_s, source, 2, notice);
    QCOMPARE(snapshot(dir.path()), before);
}

// A database, table or workbook that cannot be read is refused for that, not as empty or damaged: a
// file whose every read fails (the process's own memory file, readable by no read at offset 0), and
// a file without read permission where permissions bind; and a workbook's path that holds a folder,
// or no file by the time it is read.
void TestSourceTab::assignUnreadableSaysWhy_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("filterEntry");
    // "read error"; "locked": a source with a record, its read permission taken; "folder"; "missing"
    QTest::addColumn<QString>("kind");
    for (const auto& [option, filter] :
         {std::pair{u"OptAccess"_s, 2}, std::pair{u"OptDbf"_s, 0}, std::pair{u"OptXls"_s, 2}}) {
        QTest::addRow("%s, a read error", qPrintable(option)) << option << filter << u"read error"_s;
        if (::geteuid() != 0)
            QTest::addRow("%s, no permission", qPrintable(option)) << option << filter << u"locked"_s;
    }
    QTest::newRow("OptXls, a folder") << u"OptXls"_s << 2 << u"folder"_s;
    QTest::newRow("OptXls, no file") << u"OptXls"_s << 1 << u"missing"_s;
}

void TestSourceTab::assignUnreadableSaysWhy() {
    QFETCH(QString, option);
    QFETCH(int, filterEntry);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    QString source = u"/proc/self/mem"_s;
    if (kind == u"locked"_s) {
        QByteArray bytes;
        if (option == u"OptDbf"_s) {
            source = dir.filePath(u"locked.dbf"_s);
            bytes = DbfBytes().field("N", 'C', 1).record({"a"}).bytes();
        } else if (option == u"OptAccess"_s) {
            source = dir.filePath(u"locked.accdb"_s);
            bytes = realAccessFile();
        } else {
            source = dir.filePath(u"locked.xlsx"_s);
            QFile book(QStringLiteral(QUILLORA_WORKBOOK_DATA "/names12.xlsx"));
            QVERIFY(book.open(QIODevice::ReadOnly));
            bytes = book.readAll();
        }
        QVERIFY(writeFile(source, bytes));
        QVERIFY(QFile::setPermissions(source, QFileDevice::WriteOwner));
    } else if (kind == u"folder"_s) {
        source = dir.filePath(u"名单.xlsx"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"名单.xlsx"_s));
    } else if (kind == u"missing"_s) {
        source = dir.filePath(u"名单.xls"_s);
    }
    const Snapshot before = snapshot(dir.path());
    chooseSource(dir.path(), option, source, filterEntry,
                 u"指定的文件无法读取（没有读取权限，或者读取出错）。\r\n请重新检查指定的数据源文件。"_s);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestSourceTab::importRefusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // the first message's title, or "" for none
    QTest::addColumn<int>("beeps");
    QTest::newRow("no source") << u"none"_s << u"消息"_s << 0;
    QTest::newRow("busy") << u"busy"_s << QString() << 1;
    QTest::newRow("source vanished") << u"vanished"_s << u"消息——出错了"_s << 0;
    QTest::newRow("source past the text ceiling") << u"oversize"_s << u"消息——出错了"_s << 0;
    QTest::newRow("spreadsheet, not a workbook") << u"OptXls"_s << u"提醒"_s << 0;
}

void TestSourceTab::importRefusals() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s, u"names.txt=x\ny\nz\n"_s}));
    FakeServices services;
    FRename w(services);
    if (kind.startsWith(u"Opt")) {
        w.show();
        w.SSTab1->setCurrentIndex(9);
        fillList(w, dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
        w.findChild<QRadioButton*>(kind)->setChecked(true);
        // Chosen as the source whatever its size.
        w.LFSource->setCaption(dir.filePath(u"names.txt"_s));
        w.CmdInPut->setEnabled(true);
    } else {
        prepare(w, services, dir.path(), dir.filePath(u"names.txt"_s));
    }
    if (kind == u"none") w.LFSource->setCaption(u"未指定，切记须指定文件名来源"_s);
    if (kind == u"busy") w.IsBusy = true;
    if (kind == u"vanished") QVERIFY(QFile::remove(dir.filePath(u"names.txt"_s)));
    // A name list past the ceiling is refused before any of it is read (sparse: nothing is written).
    const bool oversize = kind == u"oversize";
    if (oversize) QVERIFY(QFile::resize(dir.filePath(u"names.txt"_s), MaxTextFileBytes + 1));
    const Snapshot before = oversize ? Snapshot() : snapshot(dir.path());
    services.answerDialog(answerOptions(u"否"_s, QString()));
    w.CmdInPut->click();

    QCOMPARE(services.msgCalls.isEmpty() ? QString() : services.msgCalls[0].title, message);
    if (oversize) QCOMPARE(services.msgPrompts(), QStringList{u"源文件超过256 MiB，无法读取。"_s});
    QCOMPARE(services.beeps, beeps);
    QCOMPARE(currentNames(w, 3), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QVERIFY(!enabledFlag(w.CmdRecover));
    if (oversize) {
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s, u"names.txt"_s}));
        QCOMPARE(QFileInfo(dir.filePath(u"names.txt"_s)).size(), MaxTextFileBytes + 1);
    } else {
        QCOMPARE(snapshot(dir.path()), before);
    }
}

void TestSourceTab::directionCaptionCycle() {
    FakeServices services;
    FRename w(services);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        w.ChFtoJ2->setChecked(!ticked(w.ChFtoJ2));
        seen << w.ChFtoJ2->text();
    }
    QCOMPARE(seen, (QStringList{u"繁→简"_s, u"简→繁"_s, u"简→繁"_s, u"繁→简"_s}));
}

QTEST_MAIN(TestSourceTab)
#include "tst_sourcetab.moc"
