// The per-row machinery of the runs: the rename of one row with the name-conflict policy, the
// failure mark, the overwrite question, the path-length question and the progress with its
// scrolling. Every case that renames checks the whole folder afterwards: names and contents.
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "runfixture.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;
using Trigger = EnginePart::ConflictTrigger;

Q_DECLARE_METATYPE(EnginePart::ConflictTrigger)

class TestRenameStep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void renameRow_data();
    void renameRow();
    void smartSuffixCountsAcrossRows();
    void confirmOverwrite_data();
    void confirmOverwrite();
    void pathLengthGuard_data();
    void pathLengthGuard();
    void progressScrolls_data();
    void progressScrolls();

private:
    QTemporaryDir m_sandbox;
};

void TestRenameStep::renameRow_data() {
    QTest::addColumn<QStringList>("before"); // the folder's files ("name=contents", "dir/")
    QTest::addColumn<QString>("listed");     // the file of row 1 as the list holds it
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newExt");
    QTest::addColumn<char>("policy"); // 'f' overwrite, 'g' smart, '-' none
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("reason");    // "" = renamed
    QTest::addColumn<QString>("finalName"); // ColCurName after
    QTest::addColumn<int>("counterAfter");  // SameNameCounter after (starts at 1)
    QTest::addColumn<QStringList>("after");

    const QStringList ab{u"a.txt=A"_s, u"b.txt=B"_s};
    QTest::newRow("clash, no policy") << ab << u"a.txt"_s << u"b"_s << u".txt"_s << '-'
                                      << Trigger::TargetExists << u"失败(同名)"_s << u"a"_s << 1 << ab;
    QTest::newRow("clash, policy outside the trigger")
        << ab << u"a.txt"_s << u"b"_s << u".txt"_s << 'f' << Trigger::NoPolicy << u"失败(同名)"_s << u"a"_s
        << 1 << ab;
    QTest::newRow("plain rename") << QStringList{u"a.txt=A"_s} << u"a.txt"_s << u"c"_s << u".txt"_s << '-'
                                  << Trigger::NoPolicy << QString() << u"c"_s << 1
                                  << QStringList{u"c.txt=A"_s};
    QTest::newRow("overwrite replaces the other file")
        << ab << u"a.txt"_s << u"b"_s << u".txt"_s << 'f' << Trigger::TargetExists << QString() << u"b"_s << 1
        << QStringList{u"b.txt=A"_s};
    QTest::newRow("overwrite never replaces a folder")
        << QStringList{u"a.txt=A"_s, u"b.txt/"_s, u"b.txt/in=I"_s} << u"a.txt"_s << u"b"_s << u".txt"_s << 'f'
        << Trigger::TargetExists << u"失败"_s << u"a"_s << 1
        << QStringList{u"a.txt=A"_s, u"b.txt/"_s, u"b.txt/in=I"_s};
    // The extension run sends every error to the policy: a missing source must not cost the
    // file that holds the new name.
    QTest::newRow("overwrite, source missing, any error")
        << QStringList{u"b.txt=B"_s} << u"a.txt"_s << u"b"_s << u".txt"_s << 'f' << Trigger::AnyError
        << u"失败"_s << u"a"_s << 1 << QStringList{u"b.txt=B"_s};
    QTest::newRow("overwrite, source missing, clash only")
        << QStringList{u"b.txt=B"_s} << u"a.txt"_s << u"b"_s << u".txt"_s << 'f' << Trigger::TargetExists
        << u"失败(同名)"_s << u"a"_s << 1 << QStringList{u"b.txt=B"_s};
    // A rename onto the file's own name (the default extension run, a replace whose find text is
    // absent) succeeds without touching the disk and never reaches the overwrite branch.
    QTest::newRow("own name under overwrite") << ab << u"a.txt"_s << u"a"_s << u".txt"_s << 'f'
                                              << Trigger::AnyError << QString() << u"a"_s << 1 << ab;
    QTest::newRow("own name under smart") << ab << u"a.txt"_s << u"a"_s << u".txt"_s << 'g'
                                          << Trigger::AnyError << QString() << u"a"_s << 1 << ab;
    QTest::newRow("own name, file gone, overwrite")
        << QStringList{u"b.txt=B"_s} << u"a.txt"_s << u"a"_s << u".txt"_s << 'f' << Trigger::AnyError
        << u"失败"_s << u"a"_s << 1 << QStringList{u"b.txt=B"_s};
    // A name the file system layer refuses (52) before touching the disk.
    QTest::newRow("illegal name, no policy")
        << QStringList{u"a.txt=A"_s} << u"a.txt"_s << u"x:y"_s << u".txt"_s << '-' << Trigger::AnyError
        << u"失败(同名)"_s << u"a"_s << 1 << QStringList{u"a.txt=A"_s};
    QTest::newRow("illegal name, overwrite")
        << QStringList{u"a.txt=A"_s} << u"a.txt"_s << u"x/y"_s << u".txt"_s << 'f' << Trigger::AnyError
        << u"失败"_s << u"a"_s << 1 << QStringList{u"a.txt=A"_s};
    QTest::newRow("illegal name, smart")
        << QStringList{u"a.txt=A"_s} << u"a.txt"_s << u"x*y"_s << u".txt"_s << 'g' << Trigger::AnyError
        << u"失败"_s << u"a"_s << 1 << QStringList{u"a.txt=A"_s};
    // A separator in the new name never moves the file into another folder.
    QTest::newRow("separator, folder exists")
        << QStringList{u"a.txt=A"_s, u"sub/"_s} << u"a.txt"_s << u"sub/a"_s << u".txt"_s << 'f'
        << Trigger::AnyError << u"失败"_s << u"a"_s << 1 << QStringList{u"a.txt=A"_s, u"sub/"_s};
    QTest::newRow("smart suffix") << ab << u"a.txt"_s << u"b"_s << u".txt"_s << 'g' << Trigger::TargetExists
                                  << QString() << u"b_同名1"_s << 2
                                  << QStringList{u"b.txt=B"_s, u"b_同名1.txt=A"_s};
    QTest::newRow("smart suffix taken too")
        << QStringList{u"a.txt=A"_s, u"b.txt=B"_s, u"b_同名1.txt=C"_s} << u"a.txt"_s << u"b"_s << u".txt"_s
        << 'g' << Trigger::TargetExists << u"失败"_s << u"a"_s << 1
        << QStringList{u"a.txt=A"_s, u"b.txt=B"_s, u"b_同名1.txt=C"_s};
    QTest::newRow("smart, new extension")
        << QStringList{u"a.jpg=J"_s, u"a.txt=T"_s} << u"a.jpg"_s << u"a"_s << u".txt"_s << 'g'
        << Trigger::AnyError << QString() << u"a_同名1"_s << 2
        << QStringList{u"a.txt=T"_s, u"a_同名1.txt=J"_s};
}

void TestRenameStep::renameRow() {
    QFETCH(QStringList, before);
    QFETCH(QString, listed);
    QFETCH(QString, newName);
    QFETCH(QString, newExt);
    QFETCH(char, policy);
    QFETCH(Trigger, trigger);
    QFETCH(QString, reason);
    QFETCH(QString, finalName);
    QFETCH(int, counterAfter);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), before));
    FakeServices services;
    FRename w(services);
    fillList(w, dir.path(), {listed, u"other.txt"_s});
    armPolicy(w, services, policy);
    w.SuccessCount = 0;
    w.engine().SameNameCounter = 1;

    const std::optional<QString> result = w.engine().RenameRowOnDisk(1, newName, newExt, trigger);

    QCOMPARE(snapshot(dir.path()), expected(after));
    QCOMPARE(result.has_value(), reason.isEmpty());
    if (result) QCOMPARE(*result, finalName);
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColCurName), finalName);
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColInfo), reason);
    QCOMPARE(w.SuccessCount, reason.isEmpty() ? 1 : 0);
    QCOMPARE(w.engine().SameNameCounter, counterAfter);
    // A failed row is red in every column; a renamed row and the row below stay white.
    for (int col = 0; col < w.MSFlexGrid1->cols(); ++col) {
        QCOMPARE(w.MSFlexGrid1->list().backColor(1, col), reason.isEmpty() ? ColorWhite : ColorFailed);
        QCOMPARE(w.MSFlexGrid1->list().backColor(2, col), ColorWhite);
    }
    QCOMPARE(w.MSFlexGrid1->textMatrix(2, ColInfo), QString());
    QCOMPARE(services.msgCalls.size(), policy == 'f' ? 1 : 0); // only the policy's own warning
}

// Three rows clash with one name under the smart policy: 1, 2 and 3, each row naming its file.
void TestRenameStep::smartSuffixCountsAcrossRows() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), {u"x.txt=X"_s, u"p.txt=1"_s, u"q.txt=2"_s, u"r.txt=3"_s, u"keep.txt=K"_s}));
    FakeServices services;
    FRename w(services);
    fillList(w, dir.path(), {u"p.txt"_s, u"q.txt"_s, u"r.txt"_s});
    armPolicy(w, services, 'g');
    w.SuccessCount = 0;
    w.engine().SameNameCounter = 1;
    for (int row = 1; row <= 3; ++row)
        QVERIFY(w.engine().RenameRowOnDisk(row, u"x"_s, u".txt"_s, Trigger::TargetExists));
    QCOMPARE(snapshot(dir.path()), expected({u"x.txt=X"_s, u"x_同名1.txt=1"_s, u"x_同名2.txt=2"_s,
                                             u"x_同名3.txt=3"_s, u"keep.txt=K"_s}));
    QCOMPARE(w.MSFlexGrid1->textMatrix(3, ColCurName), u"x_同名3"_s);
    QCOMPARE(w.SuccessCount, 3);
}

void TestRenameStep::confirmOverwrite_data() {
    QTest::addColumn<char>("policy");
    QTest::addColumn<int>("answer"); // 0 = no question expected
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("tickedAfter");
    QTest::addColumn<bool>("enabledAfter"); // ChSame's own flag

    QTest::newRow("Abort") << 'f' << int(vb::Abort) << false << false << true;
    QTest::newRow("Retry") << 'f' << int(vb::Retry) << true << false << true;
    QTest::newRow("Ignore") << 'f' << int(vb::Ignore) << true << true << false;
    QTest::newRow("smart, no question") << 'g' << 0 << true << true << false;
    QTest::newRow("no policy") << '-' << 0 << true << false << false;
}

void TestRenameStep::confirmOverwrite() {
    QFETCH(char, policy);
    QFETCH(int, answer);
    QFETCH(bool, goOn);
    QFETCH(bool, tickedAfter);
    QFETCH(bool, enabledAfter);

    FakeServices services;
    FRename w(services);
    armPolicy(w, services, policy);
    services.clearRecords();
    // As the interface lock leaves the window.
    w.IsBusy = true;
    w.setEnabled(false);
    w.SSTab1->setEnabled(false);
    w.engine().RunAborted = false;
    if (answer) services.answerMsg(answer);

    QCOMPARE(w.engine().ConfirmOverwriteRun(), goOn);

    QCOMPARE(w.ChSame->isChecked(), tickedAfter);
    QCOMPARE(enabledFlag(w.ChSame), enabledAfter);
    QCOMPARE(w.engine().RunAborted, !goOn);
    // Abort gives the window back at once; otherwise the run goes on locked.
    QCOMPARE(w.IsBusy, goOn);
    QCOMPARE(enabledFlag(&w), !goOn);
    QCOMPARE(enabledFlag(w.SSTab1), !goOn);
    if (answer) {
        QCOMPARE(services.msgCalls.size(), 1);
        QCOMPARE(services.msgCalls[0].prompt,
                 u"确实要覆盖同名文件？\r\n终止=放弃本次操作，\r\n重试=撤销覆盖同名并继续"_s);
        QCOMPARE(services.msgCalls[0].title, u"警告"_s);
        QCOMPARE(services.msgCalls[0].style, vb::AbortRetryIgnore | vb::Exclamation | vb::DefaultButton1);
        if (answer == vb::Retry) QCOMPARE(w.ChSame->text(), u"同名智能更名"_s);
    } else {
        QVERIFY(services.msgCalls.isEmpty());
    }
}

void TestRenameStep::pathLengthGuard_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("answer"); // 0 = no question expected
    QTest::addColumn<bool>("rename");

    QTest::newRow("258, no question") << 258 << 0 << true;
    QTest::newRow("259, Yes skips") << 259 << int(vb::Yes) << false;
    QTest::newRow("259, No renames") << 259 << int(vb::No) << true;
    QTest::newRow("259, Enter skips") << 259 << 0 << false;
}

void TestRenameStep::pathLengthGuard() {
    QFETCH(int, length);
    QFETCH(int, answer);
    QFETCH(bool, rename);

    FakeServices services;
    FRename w(services);
    if (answer) services.answerMsg(answer);
    const QString first = u"新文件名总长度超出260个字符的限制！超出部分将被截掉，"_s;
    QCOMPARE(w.engine().PathLengthGuard(1, length, first), rename);
    if (length <= 258) {
        QVERIFY(services.msgCalls.isEmpty());
        return;
    }
    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].prompt, first + u"\r\n放弃重命名或忽略请选“是”，继续更名选“否”。"_s);
    QCOMPARE(services.msgCalls[0].title, u"消息提醒——文件名太长"_s);
    QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Exclamation | vb::DefaultButton1);
}

void TestRenameStep::progressScrolls_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("paintedRow"); // the window paints at this row
    QTest::addColumn<int>("topWhenPainted");
    QTest::addColumn<int>("lastTop");

    // The view scrolls to every 15th row, and by what is left near the end.
    QTest::newRow("40 rows") << 40 << 31 << 26 << 26;
    QTest::newRow("100 rows") << 100 << 46 << 46 << 86;
    QTest::newRow("100 rows, late paint") << 100 << 95 << 86 << 86;
}

void TestRenameStep::progressScrolls() {
    QFETCH(int, count);
    QFETCH(int, paintedRow);
    QFETCH(int, topWhenPainted);
    QFETCH(int, lastTop);

    FakeServices services;
    FRename w(services);
    w.MSFlexGrid1->setFixedHeight(120); // a few rows in view, room to scroll
    w.show();
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << u"f%1.txt"_s.arg(i);
    fillList(w, u"/nowhere"_s, names);
    w.MSFlexGrid1->setTopRow(1);

    for (int row = 1; row <= count; ++row) {
        if (row == paintedRow) QTest::qSleep(80); // past the paint interval
        w.engine().AdvanceRunProgress(row);
        if (row == 1) QCOMPARE(w.MSFlexGrid1->row(), 1);
        // What the window paints: the current row, the progress, the view scrolled as far as
        // the run has come.
        if (row == paintedRow) {
            QCOMPARE(w.MSFlexGrid1->row(), paintedRow);
            QCOMPARE(w.ProgressBar1->value(), int(double(paintedRow) / count * 100));
            QCOMPARE(w.MSFlexGrid1->topRow(), topWhenPainted);
        }
    }
    // The run ends on the last row.
    QCOMPARE(w.MSFlexGrid1->row(), count);
    QCOMPARE(w.MSFlexGrid1->colSel(), w.MSFlexGrid1->cols() - 1);
    QCOMPARE(w.MSFlexGrid1->topRow(), lastTop);
    QCOMPARE(w.ProgressBar1->value(), 100);
}

QTEST_MAIN(TestRenameStep)
#include "tst_renamestep.moc"
