// The spreadsheet import through FInputXls over real widgets: imports in both layouts with the
// attach and direction boxes, the empty start cell in both layouts, closing without an import,
// and refused files; then the dialog's own boxes, spin buttons and sheet preview. Every import
// test checks that the workbook and every other file of the folder are unchanged.

#include "../engine/runfixture.h"
#include "sources/finputxls.h"
#include "sources/sourcespart.h"

#include "fakeservices.h"
#include "workbookfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

QByteArray inlineCell(const QString& ref, const QString& text) {
    return "<c r=\"" + ref.toUtf8() + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
           text.toHtmlEscaped().toUtf8() + "</t></is></c>";
}

// An .xlsx of the sheets named, each holding the cells "B2=text" given for it.
QByteArray xlsx(const QStringList& sheets, const QList<QStringList>& cells) {
    QList<QByteArray> data;
    for (const QStringList& sheet : cells) {
        QMap<int, QByteArray> rows;
        for (const QString& cell : sheet) {
            const QString ref = cell.section(u'=', 0, 0);
            rows[ref.mid(1).toInt()] += inlineCell(ref, cell.section(u'=', 1));
        }
        QByteArray xml;
        for (auto r = rows.cbegin(); r != rows.cend(); ++r)
            xml += "<row r=\"" + QByteArray::number(r.key()) + "\">" + r.value() + "</row>";
        data << xml;
    }
    return workbookfiles::zip(workbookfiles::xlsxParts(sheets, data));
}

QByteArray fixtureXls() {
    QFile f(QStringLiteral(QUILLORA_WORKBOOK_DATA "/book.xls"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Drives the dialog by a script of ';'-separated steps: "sheet=NAME", "byRow", "BOX=text" for the
// three number boxes, "ChBegin", "ChEnd", "ChFtoJ2" (clicked), "done" (Label5 clicked, then
// CmdDone), "close" (the window's own close command).
FakeServices::DialogAnswer drive(const QString& script) {
    return [script](QDialog& d) {
        auto& x = static_cast<FInputXls&>(d);
        for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
            const QString value = step.section(u'=', 1);
            if (step.startsWith(u"sheet="_s)) {
                x.ComboSheets->setCurrentIndex(x.ComboSheets->findText(value));
            } else if (step == u"byRow"_s) {
                x.OptRow->click();
            } else if (step.contains(u'=')) {
                d.findChild<QLineEdit*>(step.section(u'=', 0, 0))->setText(value);
            } else if (step == u"done"_s) {
                QTest::mouseClick(x.Label5, Qt::LeftButton);
                x.CmdDone->click();
            } else if (step == u"close"_s) {
                d.close();
            } else {
                d.findChild<QCheckBox*>(step)->click();
            }
        }
        return d.result();
    };
}

// The window on tab 9 with a.jpg, b.jpg and c.jpg of folder listed and the spreadsheet source type.
void showSpreadsheetSource(FRename& w, const QString& folder) {
    w.show();
    w.SSTab1->setCurrentIndex(9);
    fillList(w, folder, {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
    w.OptXls->setChecked(true);
}

QStringList currentNames(FRename& w) {
    QStringList out;
    for (int r = 1; r <= 3; ++r)
        out << w.MSFlexGrid1->textMatrix(r, ColCurName);
    return out;
}

} // namespace

class TestFInputXls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }

    void import_data() {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("answers"); // message boxes, the reminder before the dialog first
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("messages"); // "title#buttons" of each message box

        const QStringList unchanged{u"a"_s, u"b"_s, u"c"_s};
        const QString reminder = u"提醒#0"_s, howTo = u"消息#0"_s, done = u"消息——xls数据源导入完毕#0"_s;
        QTest::newRow("by column, chosen sheet, after")
            << xlsx({u"Sheet1"_s, u"名单"_s}, {{u"A2=wrong"_s}, {u"A2=x"_s, u"A3= y <"_s}})
            << u"sheet=名单;ChEnd;done"_s << QList<int>{} << QStringList{u"a x"_s, u"b y "_s, u"c"_s}
            << QStringList{reminder, howTo, done};
        QTest::newRow("by row, two cells, before, direction")
            << xlsx({u"S"_s}, {{u"B1=張"_s, u"C1=李"_s, u"B2=三"_s, u"C2=四"_s}})
            << u"byRow;TTotalRC=2;ChBegin;ChFtoJ2;done"_s << QList<int>{}
            << QStringList{u"张 三 a"_s, u"李 四 b"_s, u"c"_s} << QStringList{reminder, howTo, done};
        QTest::newRow(".xls, more names than files")
            << fixtureXls() << u"done"_s << QList<int>{} << QStringList{u"张三"_s, u"李 四"_s, u"王五"_s}
            << QStringList{reminder, howTo, done};
        QTest::newRow("one-name sheet")
            << xlsx({u"S"_s}, {{u"A2=solo"_s}}) << u"done"_s << QList<int>{}
            << QStringList{u"solo"_s, u"b"_s, u"c"_s} << QStringList{reminder, howTo, done};
        QTest::newRow("empty start by column: retry, then cancel")
            << xlsx({u"S"_s}, {{u"A4=late"_s}}) << u"ChBegin;done;done"_s
            << QList<int>{vb::OK, vb::OK, vb::Retry, vb::OK, vb::Cancel} << unchanged
            << QStringList{reminder, howTo, u"警告#5"_s, howTo, u"警告#5"_s};
        QTest::newRow("empty start by row: OK only, then closed")
            << xlsx({u"S"_s}, {{u"B3=late"_s}}) << u"byRow;ChEnd;done;close"_s << QList<int>{} << unchanged
            << QStringList{reminder, howTo, u"警告#0"_s};
        QTest::newRow("closed without import") << xlsx({u"S"_s}, {{u"A2=x"_s}}) << u"ChEnd;close"_s
                                               << QList<int>{} << unchanged << QStringList{reminder};
        QTest::newRow("not a workbook") << "x\ny\nz\n"_ba << u"done"_s << QList<int>{} << unchanged
                                        << QStringList{reminder, u"消 息#0"_s};
        QTest::newRow("encrypted package")
            << workbookfiles::zip(workbookfiles::xlsxParts({u"S"_s}, {inlineCell(u"A2"_s, u"x"_s)}),
                                  workbookfiles::Encryption::Aes)
            << u"done"_s << QList<int>{} << unchanged << QStringList{reminder, u"消 息#0"_s};
    }

    void import() {
        QFETCH(QByteArray, workbook);
        QFETCH(QString, script);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, names);
        QFETCH(QStringList, messages);
        QVERIFY(!workbook.isEmpty());

        QTemporaryDir dir;
        QVERIFY(makeFiles(dir.path(), {u"a.jpg=A"_s, u"b.jpg=B"_s, u"c.jpg=C"_s}));
        QVERIFY(
            testfixture::makeFiles(dir.path(), {u"book.xlsx"_s}, [&](const QString&) { return workbook; }));
        const testfixture::Snapshot before = testfixture::snapshot(dir.path());
        FakeServices services;
        FRename w(services);
        showSpreadsheetSource(w, dir.path());
        w.LFSource->setCaption(dir.filePath(u"book.xlsx"_s));
        w.CmdInPut->setEnabled(true);
        w.CmdReName->setEnabled(false);
        services.clearRecords();
        for (int a : answers)
            services.answerMsg(a);
        services.answerDialog(drive(script));
        w.CmdInPut->click();

        const bool refused = messages.contains(u"消 息#0"_s);
        QCOMPARE(services.dialogCalls.size(), refused ? 0 : 1);
        if (!refused) QCOMPARE(services.dialogCalls[0].title, u"导入匹配源—电子表格"_s);
        QStringList shown;
        for (const auto& m : services.msgCalls)
            shown << m.title + u'#' + QString::number(m.style & 7);
        QCOMPARE(shown, messages);
        // The dialog's boxes are its own; the reminder before it and the refusal are the window's.
        for (const auto& m : services.msgCalls)
            QCOMPARE(m.owner, m.title == u"提醒"_s || m.title == u"消 息"_s ? QString() : u"FInputXls"_s);
        QCOMPARE(currentNames(w), names);
        const bool imported = messages.last().startsWith(u"消息——xls"_s);
        QCOMPARE(enabledFlag(w.CmdRecover), imported);
        QCOMPARE(enabledFlag(w.CmdReName), imported);
        QCOMPARE(enabledFlag(w.CmdInPut), !imported);
        QVERIFY(!w.sources().importFlags.ImportDone);
        QVERIFY(!w.sources().importFlags.AttachBefore && !w.sources().importFlags.AttachAfter);
        QCOMPARE(w.MSFlexGrid1->row(), 1);
        QCOMPARE(services.beeps, 0);
        QCOMPARE(testfixture::snapshot(dir.path()), before);
    }

    // A workbook is read once, when it is chosen: the import takes it as read then, though the file has
    // since been replaced by bytes that are no workbook. The real workbooks (written by Gnumeric) hold
    // their names on the second sheet after an empty first one; the user picks that sheet.
    void importTakesTheChosenWorkbook_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow(".xlsx") << u"later.xlsx"_s;
        QTest::newRow(".xls") << u"later.xls"_s;
    }

    void importTakesTheChosenWorkbook() {
        QFETCH(QString, fixture);
        QTemporaryDir dir;
        QVERIFY(makeFiles(dir.path(), {u"a.jpg=A"_s, u"b.jpg=B"_s, u"c.jpg=C"_s}));
        QFile real(QStringLiteral(QUILLORA_WORKBOOK_DATA "/") + fixture);
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QString source = dir.filePath(u"名单."_s + fixture.section(u'.', 1));
        QFile book(source);
        QVERIFY(book.open(QIODevice::WriteOnly) && book.write(real.readAll()) == real.size());
        book.close();
        FakeServices services;
        FRename w(services);
        showSpreadsheetSource(w, dir.path());
        w.CmdAssign->setEnabled(true);
        services.answerFiles({source}, 2);
        w.CmdAssign->click();
        QCOMPARE(w.LFSource->caption(), source);
        QVERIFY(services.msgCalls.isEmpty());

        QVERIFY(book.open(QIODevice::WriteOnly | QIODevice::Truncate) && book.write("x\ny\nz\n") == 6);
        book.close();
        const testfixture::Snapshot before = testfixture::snapshot(dir.path());
        QStringList sheets;
        services.answerDialog([&sheets](QDialog& d) {
            const QComboBox* combo = static_cast<FInputXls&>(d).ComboSheets;
            for (int i = 0; i < combo->count(); ++i)
                sheets << combo->itemText(i);
            return drive(u"sheet=名单;done"_s)(d);
        });
        w.CmdInPut->click();

        QCOMPARE(services.dialogCalls.size(), 1);
        QCOMPARE(sheets, (QStringList{u"Sheet1"_s, u"名单"_s}));
        QCOMPARE(currentNames(w), (QStringList{u"后表01 第1页"_s, u"后表02 第2页"_s, u"后表03 第3页"_s}));
        QCOMPARE(services.msgCalls.last().title, u"消息——xls数据源导入完毕"_s);
        QVERIFY(enabledFlag(w.CmdRecover));
        QCOMPARE(testfixture::snapshot(dir.path()), before);
    }

    // The dialog's own controls over a workbook in memory.
    void controls() {
        Workbook book;
        const int s = book.addSheet(u"S"_s);
        book.setCell(s, 3, 28, u"far"_s);
        book.setCell(book.addSheet(u"T"_s), 1, 1, u"t"_s);
        FileGrid grid;
        FakeServices services;
        ImportFlags flags;
        flags.AttachAfter = true;
        FInputXls d(flags, book, grid, 1, services);
        d.show();
        QVERIFY(!flags.AttachAfter); // loading clears the attach flags

        QVERIFY(!d.CmdDone->isEnabled());
        QTest::mouseClick(d.Label5, Qt::LeftButton);
        QVERIFY(d.CmdDone->isEnabled());

        // Digits only, three at most; a letter beeps.
        d.TSRow->clear();
        QTest::keyClicks(d.TSRow, u"1x2345"_s);
        QCOMPARE(d.TSRow->text(), u"123"_s);
        QVERIFY(services.beeps >= 1);

        // An empty or 0 box is refused when left, and becomes "1".
        d.TSColumn->setText(u"000"_s);
        bool cancel = false;
        emit d.TSColumn->validate(&cancel);
        QVERIFY(cancel);
        QCOMPARE(d.TSColumn->text(), u"1"_s);
        QCOMPARE(services.msgCalls.size(), 1);
        QCOMPARE(services.msgCalls[0].prompt, u"起始单元格所在的列数不能为空或0，请重新检查指定。"_s);
        QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Critical);
        QCOMPARE(services.msgCalls[0].title, u"警告"_s);

        // Spin buttons write their value into the box and beep when they reach or stay at a limit.
        services.clearRecords();
        d.UpDown2->clickDown();
        QCOMPARE(d.TSColumn->text(), u"1"_s);
        QCOMPARE(services.beeps, 1);
        for (int i = 0; i < 20; ++i)
            d.UpDown2->clickUp();
        QCOMPARE(d.TSColumn->text(), u"20"_s);
        QCOMPARE(services.beeps, 3); // reaching 20, then staying there
        QCOMPARE(d.UpDown3->max(), 100);

        // The layout options set the boxes and the unit.
        d.OptRow->click();
        QCOMPARE((QStringList{d.TSRow->text(), d.TSColumn->text(), d.TTotalRC->text(), d.LRC->caption()}),
                 (QStringList{u"001"_s, u"002"_s, u"1"_s, u"行。"_s}));
        d.OptColumn->click();
        QCOMPARE((QStringList{d.TSRow->text(), d.TSColumn->text(), d.TTotalRC->text(), d.LRC->caption()}),
                 (QStringList{u"002"_s, u"001"_s, u"1"_s, u"列。"_s}));

        // The preview shows the chosen sheet with row numbers and column letters; it cannot be edited.
        QAbstractItemModel* m = d.SheetView->model();
        QCOMPARE(d.ComboSheets->count(), 2);
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->columnCount(), 28);
        QCOMPARE(m->headerData(27, Qt::Horizontal).toString(), u"AB"_s);
        QCOMPARE(m->headerData(2, Qt::Vertical).toInt(), 3);
        QCOMPARE(m->index(2, 27).data().toString(), u"far"_s);
        d.ComboSheets->setCurrentIndex(1);
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->index(0, 0).data().toString(), u"t"_s);
        services.clearRecords();
        d.SheetView->setCurrentIndex(m->index(0, 0));
        QTest::keyClick(d.SheetView, Qt::Key_Q);
        QTest::keyClick(d.SheetView, Qt::Key_F2);
        QCOMPARE(services.beeps, 2);
        QCOMPARE(m->index(0, 0).data().toString(), u"t"_s);

        d.ChBegin->click();
        QVERIFY(flags.AttachBefore);
        d.close();
        QVERIFY(!flags.AttachBefore);
        QVERIFY(!flags.ImportDone);
    }

private:
    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestFInputXls)
#include "tst_finputxls.moc"
