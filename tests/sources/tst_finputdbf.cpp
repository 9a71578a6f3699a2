// The dBase import dialog over tables with memo fields, written with their memo files as FoxPro and
// dBase write them: memo texts are previewed and imported; a missing, damaged or oversized memo file
// is told once when the table is connected, and its memos import as empty values. A table file past
// the ceiling is refused with its own notice. The table's folder is only read.

#include "sources/finputdbf.h"

#include "dbfbytes.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "filelist/filegrid.h"
#include "testfixture.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using testfixture::makeRawFile;
using testfixture::Snapshot;
using testfixture::snapshot;

class TestFInputDbf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(m_sandbox)); }
    void memoImports_data();
    void memoImports();
    void tableTooLarge();

private:
    QTemporaryDir m_sandbox;
};

void TestFInputDbf::memoImports_data() {
    QTest::addColumn<QString>("memoName");  // empty: no memo file
    QTest::addColumn<QString>("memoFile");  // "whole", "cut" (the last memo cut in half), "oversize"
    QTest::addColumn<QString>("notice");    // empty: none
    QTest::addColumn<QStringList>("memos"); // the memo field's values, imported into rows 1 to 3
    QTest::newRow("memo file") << u"名单.FPT"_s << u"whole"_s << QString()
                               << QStringList{u"张三"_s, QString(), u"王五"_s};
    QTest::newRow("no memo file") << QString() << u"whole"_s << u"找不到数据表的备注文件“名单.fpt”"_s
                                  << QStringList{QString(), QString(), QString()};
    QTest::newRow("damaged memo file") << u"名单.fpt"_s << u"cut"_s << u"数据表的备注文件“名单.fpt”已损坏"_s
                                       << QStringList{u"张三"_s, QString(), QString()};
    // A sparse file: nothing of it is written or read.
    QTest::newRow("memo file past the ceiling")
        << u"名单.fpt"_s << u"oversize"_s << u"数据表的备注文件“名单.fpt”超过512 MiB，不予读取"_s
        << QStringList{QString(), QString(), QString()};
}

void TestFInputDbf::memoImports() {
    QFETCH(QString, memoName);
    QFETCH(QString, memoFile);
    QFETCH(QString, notice);
    QFETCH(QStringList, memos);
    // A Visual FoxPro table in GBK: the memo field holds a name, or nothing in the second record.
    DbfMemoBytes memo(DbfMemoBytes::Kind::FoxPro);
    const quint32 first = memo.add("\xD5\xC5\xC8\xFD"_ba); // 张三
    const qsizetype third = memo.bytes().size();
    const quint32 last = memo.add("\xCD\xF5\xCE\xE5"_ba); // 王五
    QByteArray memoBytes = memo.bytes();
    if (memoFile == u"cut") memoBytes.truncate(third + 8 + 2);
    DbfBytes table(0x30, 0x7A);
    table.field("NAME", 'M', 4).field("ALT", 'C', 4);
    table.record({DbfBytes::le(first, 4), "n1"})
        .record({DbfBytes::le(0, 4), "n2"})
        .record({DbfBytes::le(last, 4), "n3"});

    QTemporaryDir dir;
    const QString path = dir.filePath(u"名单.dbf"_s);
    QVERIFY(makeRawFile(dir.path(), "名单.dbf", table.bytes()));
    if (!memoName.isEmpty()) QVERIFY(makeRawFile(dir.path(), memoName.toUtf8(), memoBytes));
    if (memoFile == u"oversize") QVERIFY(QFile::resize(dir.filePath(memoName), DbfTable::MaxFileBytes + 1));
    const Snapshot before = memoFile == u"oversize" ? Snapshot() : snapshot(dir.path());

    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    for (int r = 1; r <= 3; ++r)
        grid.setTextMatrix(r, ColCurName, u"f%1"_s.arg(r));
    FInputDBF d(services, flags, grid, 3, path);
    d.CmdOK->click();
    if (notice.isEmpty()) {
        QVERIFY(services.msgCalls.isEmpty());
    } else {
        QCOMPARE(services.msgCalls.size(), 1);
        QCOMPARE(services.msgCalls[0].title, u"警告"_s);
        QVERIFY2(services.msgCalls[0].prompt.startsWith(notice), qPrintable(services.msgCalls[0].prompt));
    }
    QCOMPARE(d.Combo1->currentText(), u"NAME"_s);
    QVERIFY(d.CmdPut->isEnabled());
    QAbstractItemModel* model = d.DataGrid1->model();
    QTRY_COMPARE(model->index(0, 0).data().toString(), memos[0]);
    QCOMPARE(model->index(2, 0).data().toString(), memos[2]);

    // Every record is imported, an empty memo as an empty value.
    services.clearRecords();
    d.CmdPut->click();
    QCOMPARE(services.msgCalls.size(), 2); // the two messages of every import, nothing more
    QVERIFY(flags.ImportDone);
    QStringList imported;
    for (int r = 1; r <= 3; ++r)
        imported << grid.textMatrix(r, ColCurName);
    QCOMPARE(imported, memos);
    if (memoFile != u"oversize") QCOMPARE(snapshot(dir.path()), before);
}

// A table file past the ceiling is not read: the notice says so, and nothing can be imported.
void TestFInputDbf::tableTooLarge() {
    QTemporaryDir dir;
    QVERIFY(makeRawFile(dir.path(), "t.dbf", DbfBytes().field("NAME", 'C', 4).record({"a"}).bytes()));
    QVERIFY(QFile::resize(dir.filePath(u"t.dbf"_s), DbfTable::MaxFileBytes + 1));
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(2);
    grid.setTextMatrix(1, ColCurName, u"f1"_s);
    FInputDBF d(services, flags, grid, 1, dir.filePath(u"t.dbf"_s));
    d.CmdOK->click();
    QCOMPARE(services.msgPrompts(), QStringList{u"数据表文件超过512 MiB，无法读取。"_s});
    QCOMPARE(services.msgCalls[0].title, u"警告"_s);
    QCOMPARE(d.Combo1->count(), 0);
    QVERIFY(!d.CmdPut->isEnabled());
    QCOMPARE(grid.textMatrix(1, ColCurName), u"f1"_s);
    QCOMPARE(QFileInfo(dir.filePath(u"t.dbf"_s)).size(), DbfTable::MaxFileBytes + 1);
}

QTEST_MAIN(TestFInputDbf)
#include "tst_finputdbf.moc"
