// The tool boxes of the add and delete tabs: the delete-by-type switch and its question, the
// checksum box's MD5/Sha1 switch and the refusals in the renamed state.
#include "app/frename.h"
#include "app/programvalues.h"
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The tests tick a box on a fresh FRename and check what its handler did to that box, to related
// controls and to the FakeServices records. Two are table-driven: one crosses a listed file, the
// renamed state and the answer for the delete switch, the other looks boxes up by object name and
// expects a refusal. The checksum test instead keeps one window through two tick and untick
// rounds, since each round depends on the state the last one left.
class TestToolBoxes : public QObject {
    Q_OBJECT

    static void listOneFile(FRename& w) {
        // Row 1 is the first file row. The extension is stored in the filter's own form, "*.mp3",
        // and the path is one the test never creates.
        FileEntry e;
        e[ColOrgName] = e[ColCurName] = u"a"_s;
        e[ColOrgExt] = e[ColCurExt] = u"*.mp3"_s;
        e[ColPath] = u"/nowhere"_s;
        w.MSFlexGrid1->list().setEntry(1, e);
    }

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(m_sandbox)); }

    void deleteSwitch_data() {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("renamedState");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("beeps");
        QTest::newRow("empty list: nothing asked")
            << false << false << 0 << false << u"更名(&R)"_s << false << 0;
        QTest::newRow("Yes arms") << true << false << int(vb::Yes) << true << u"删除(&R)"_s << true << 0;
        QTest::newRow("No disarms") << true << false << int(vb::No) << false << u"更名(&R)"_s << true << 0;
        QTest::newRow("renamed state refuses") << true << true << 0 << false << u"更名(&R)"_s << false << 1;
    }

    void deleteSwitch() {
        QFETCH(bool, listed);
        QFETCH(bool, renamedState);
        QFETCH(int, answer);
        QFETCH(bool, armed);
        QFETCH(QString, caption);
        QFETCH(bool, asked);
        QFETCH(int, beeps);
        FakeServices services;
        FRename w(services);
        w.SSTab1->setCurrentIndex(1);
        w.CmbFileFilter->setEditText(u"*.mp3"_s);
        if (listed) listOneFile(w);
        // Stands for the renamed state; in the refused row a file is listed as well, so an empty
        // list cannot be the reason for the missing question.
        w.CmdRefresh->setEnabled(renamedState);
        w.ChchTDeleteAll->setChecked(true);
        // Signals are blocked so that this tick only sets the starting state and does not run the
        // box's own handler.
        w.ChDelFold->blockSignals(true);
        w.ChDelFold->setChecked(true);
        w.ChDelFold->blockSignals(false);
        // Drops whatever the setup recorded, so the beeps and messages checked below belong to the
        // one tick that follows.
        services.clearRecords();
        if (answer) services.answerMsg(answer);

        w.ChDelAllFiles->setChecked(true);

        QCOMPARE(w.ChDelAllFiles->isChecked(), armed);
        QCOMPARE(w.CmdReName->text(), caption);
        QCOMPARE(services.beeps, beeps);
        if (asked) {
            // The question quotes the filter text set above, "*.mp3".
            QCOMPARE(
                services.msgPrompts(),
                QStringList{
                    u"您确定要从硬盘上删除列表中所有的*.mp3文件？\r\n注意：删除后无法恢复，请谨慎使用！"_s});
            QCOMPARE(services.msgCalls[0].title, u"警告"_s);
            // DefaultButton2 makes No the default, so pressing Enter by habit deletes nothing.
            QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
        } else {
            QVERIFY(services.msgCalls.isEmpty());
        }
        // Arming clears the delete mode's "all" box and the mark-by-size box.
        QCOMPARE(w.ChchTDeleteAll->isChecked(), !armed);
        // Both boxes were ticked in the setup, so a "No" or a refusal must leave them ticked.
        QCOMPARE(w.ChDelFold->isChecked(), !armed);

        // Clearing the switch by hand restores the rename caption.
        if (armed) {
            w.ChDelAllFiles->setChecked(false);
            QCOMPARE(w.CmdReName->text(), u"更名(&R)"_s);
        }
    }

    void checksumBoxSwitchesAlgorithm() {
        FakeServices services;
        FRename w(services);
        w.SSTab1->setCurrentIndex(0);
        QCheckBox* box = w.ChFold[6];
        QCOMPARE(box->text(), u"在文件尾添加MD5校验码"_s);

        box->setChecked(true);
        QVERIFY(w.ChchAddEnd->isChecked());
        QVERIFY(enabledFlag(w.ChDelOri));
        QCOMPARE(controlTag(box), u"MD5"_s);

        // Ticked by hand so that the untick below has something to clear.
        w.ChDelOri->setChecked(true);
        box->setChecked(false);
        // The algorithm changes on unticking, not on ticking: the first round starts at MD5 and
        // ends at Sha1.
        QCOMPARE(box->text(), u"在文件尾添加Sha1校验码"_s);
        QCOMPARE(controlTag(box), u"Sha1"_s);
        QVERIFY(!w.ChchAddEnd->isChecked());
        QVERIFY(!w.ChDelOri->isChecked());
        QVERIFY(!enabledFlag(w.ChDelOri));

        // A second full round leads from Sha1 back to MD5, which shows that the switch alternates.
        box->setChecked(true);
        box->setChecked(false);
        QCOMPARE(box->text(), u"在文件尾添加MD5校验码"_s);
        QCOMPARE(controlTag(box), u"MD5"_s);
    }

    void refusedTicks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("renamedState");
        QTest::newRow("checksum in the renamed state") << u"ChFold_6"_s << true;
        QTest::newRow("folder mode in the renamed state") << u"ChFold_0"_s << true;
        // The one row without the renamed state: this box is refused while CmdRefresh is disabled.
        QTest::newRow("hidden folder box of the number tab") << u"ChFold_4"_s << false;
        QTest::newRow("mark by size in the renamed state") << u"ChDelFold"_s << true;
    }

    void refusedTicks() {
        QFETCH(QString, name);
        QFETCH(bool, renamedState);
        FakeServices services;
        FRename w(services);
        w.CmdRefresh->setEnabled(renamedState);
        auto* box = w.findChild<QCheckBox*>(name);
        // findChild returns null for an unknown name; stopping here avoids using a null pointer
        // below.
        QVERIFY(box);
        box->setChecked(true);
        QVERIFY(!box->isChecked());
        // Nothing clears the records in this test, so building the window must be silent too, and
        // undoing the tick must not beep a second time.
        QCOMPARE(services.beeps, 1);
        QVERIFY(services.msgCalls.isEmpty());
    }

private:
    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestToolBoxes)
#include "tst_toolboxes.moc"
