// The preview of the selected row: the new name under the current tab's rule in the preview
// panel, the placeholder where there is nothing to preview, the notice on the tabs and tools
// without a preview, and during a run or in the renamed state only the correction box following
// the selected row.
#include "../engine/runfixture.h"
#include "fakeservices.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

const QString Notice = u"本功能下不提供预览！"_s;

// Writes a control's value without running its handler (the tool boxes act at once when ticked).
void quietTick(QCheckBox* box) {
    const QSignalBlocker quiet(box);
    box->setChecked(true);
}

} // namespace

class TestRowPreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }
    void preview_data();
    void preview();
    void renamedOrBusyOnlyFollowsTheRow_data();
    void renamedOrBusyOnlyFollowsTheRow();

private:
    QTemporaryDir m_sandbox;
};

void TestRowPreview::preview_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("file"); // row 1; row 2 holds "zz.txt"
    QTest::addColumn<int>("row");      // the selected row
    QTest::addColumn<QString>("panel");

    QTest::newRow("add at a position") << 0 << u"add 2"_s << u"abc.txt"_s << 1 << u"aXbc"_s;
    QTest::newRow("add at the end") << 0 << u"add end"_s << u"abc.txt"_s << 1 << u"abcX"_s;
    QTest::newRow("add, filler row") << 0 << u"add 2"_s << u"abc.txt"_s << 5 << PreviewPlaceholder;
    QTest::newRow("delete first from 3") << 1 << u"delete a from 3"_s << u"banana.jpg"_s << 1 << u"banna"_s;
    QTest::newRow("delete whole range") << 1 << u"delete 1-6"_s << u"abcdef.jpg"_s << 1 << PreviewPlaceholder;
    QTest::newRow("delete to nothing") << 1 << u"delete class 0"_s << u"abc.jpg"_s << 1 << u"abc"_s;
    QTest::newRow("replace all") << 2 << u"replace b all"_s << u"abcabc.txt"_s << 1 << u"aXcaXc"_s;
    QTest::newRow("replace to nothing") << 2 << u"replace aa all"_s << u"aa.txt"_s << 1 << u"aa"_s;
    QTest::newRow("replace while undo is on")
        << 2 << u"replace b all, undo"_s << u"abcabc.txt"_s << 1 << PreviewPlaceholder;
    QTest::newRow("swap token from 4") << 4 << u"token X kept from 4"_s << u"aXbXc.txt"_s << 1 << u"cXaXb"_s;
    QTest::newRow("swap token dropped") << 4 << u"token X dropped"_s << u"abXcd.txt"_s << 1 << u"cdab"_s;
    QTest::newRow("swap token absent") << 4 << u"token Q"_s << u"abXcd.txt"_s << 1 << u"abXcd"_s;
    QTest::newRow("swap positions") << 4 << u"positions 2 3 6 7"_s << u"abcdefgh.txt"_s << 1 << u"afgdebch"_s;
    QTest::newRow("extension tab") << 6 << QString() << u"abc.txt"_s << 1 << PreviewPlaceholder;
    QTest::newRow("extract tab") << 10 << QString() << u"abc.txt"_s << 1 << PreviewPlaceholder;
    QTest::newRow("wildcard tab") << 7 << QString() << u"abc.txt"_s << 1 << Notice;
    QTest::newRow("style tab") << 8 << QString() << u"abc.txt"_s << 1 << Notice;
    QTest::newRow("source tab") << 9 << QString() << u"abc.txt"_s << 1 << Notice;
    QTest::newRow("folder prefix") << 0 << u"prefix"_s << u"abc.txt"_s << 1 << Notice;
    QTest::newRow("checksum names") << 0 << u"checksum"_s << u"abc.txt"_s << 1 << Notice;
    QTest::newRow("folder mode") << 0 << u"folders"_s << u"abc.txt"_s << 1 << Notice;
}

void TestRowPreview::preview() {
    QFETCH(int, tab);
    QFETCH(QString, setup);
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(tab);
    fillList(w, u"/nowhere"_s, {file, u"zz.txt"_s});
    w.CmdUndo->setEnabled(false);

    if (setup.startsWith(u"add")) {
        w.CombAdd->setCurrentIndex(0);
        w.TAdd->setText(u"X"_s);
        w.TAddStartNo->setText(u"2"_s);
        setTicked(w.ChchAddEnd, setup == u"add end");
    } else if (setup == u"delete a from 3") {
        w.TDelete->setText(u"a"_s);
        w.TDeleteStartNo->setText(u"3"_s);
        w.TDeleteEndNo->setText(u"0"_s);
    } else if (setup == u"delete 1-6") {
        w.TDeleteStartNo->setText(u"1"_s);
        w.TDeleteEndNo->setText(u"6"_s);
    } else if (setup == u"delete class 0") {
        setTicked(w.ChSpe, true);
        w.CombDel->setCurrentIndex(0);
    } else if (setup.startsWith(u"replace")) {
        w.TReplace->setText(setup.startsWith(u"replace b") ? u"b"_s : u"aa"_s);
        w.TReplaceNew->setText(setup.startsWith(u"replace b") ? u"X"_s : QString());
        setTicked(w.ChckTReplaceAll, true);
        if (setup.endsWith(u"undo")) w.CmdUndo->setEnabled(true);
    } else if (setup.startsWith(u"token")) {
        w.OptExchangeToken->setChecked(true);
        w.TExToken->setText(setup.mid(6, 1));
        setTicked(w.ChckTokenReserved, !setup.contains(u"dropped"));
        w.LExStartNo->setCaption(setup.endsWith(u"from 4") ? u"4"_s : u"1"_s);
    } else if (setup.startsWith(u"positions")) {
        w.OptExchangePlace->setChecked(true);
        // Widened from the far end first, so that every step keeps 1 <= s1 <= e1 < s2 <= e2.
        w.TEx2EndNo->setText(u"7"_s);
        w.TEx2StartNo->setText(u"6"_s);
        w.TEx1EndNo->setText(u"3"_s);
        w.TEx1StartNo->setText(u"2"_s);
    } else if (setup == u"prefix") {
        quietTick(w.ChPlaceTop[3]);
    } else if (setup == u"checksum") {
        quietTick(w.ChFold[6]);
    } else if (setup == u"folders") {
        quietTick(w.ChFold[0]);
    }

    w.MSFlexGrid1->setRow(row);
    {
        const QSignalBlocker quiet(w.TMod);
        w.TMod->setText(u"旧"_s);
    }
    w.addDeleteReplace().MSFlexGrid1_SelChange();

    QCOMPARE(w.PreviewText(), panel);
    // The correction box follows a file row when a preview was computed; the notice and a filler
    // row leave it alone.
    const bool follows = panel != Notice && row == 1;
    QCOMPARE(w.TMod->text(), follows ? w.MSFlexGrid1->textMatrix(1, ColCurName) : u"旧"_s);
}

// In the renamed state and during a run the panel keeps its text and the correction box shows the
// selected row's current name ("我的新文件名" on a filler row).
void TestRowPreview::renamedOrBusyOnlyFollowsTheRow_data() {
    QTest::addColumn<bool>("renamed");
    QTest::newRow("renamed state") << true;
    QTest::newRow("run") << false;
}

void TestRowPreview::renamedOrBusyOnlyFollowsTheRow() {
    QFETCH(bool, renamed);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(2);
    fillList(w, u"/nowhere"_s, {u"abc.txt"_s, u"def.txt"_s});
    w.TReplace->setText(u"b"_s);
    w.MSFlexGrid1->setTextMatrix(2, ColCurName, u"新名"_s);
    if (renamed)
        w.CmdRefresh->setEnabled(true);
    else
        w.IsBusy = true;
    w.setPreviewText(u"样例"_s);

    w.MSFlexGrid1->setRow(2);
    QCOMPARE(w.TMod->text(), u"新名"_s);
    QCOMPARE(w.PreviewText(), u"样例"_s);
    w.MSFlexGrid1->setRow(7);
    QCOMPARE(w.TMod->text(), u"我的新文件名"_s);
    QCOMPARE(w.PreviewText(), u"样例"_s);
}

QTEST_MAIN(TestRowPreview)
#include "tst_rowpreview.moc"
