// The tool options ChPlaceTop(1..4): their questions, the controls they switch, and the refusal in
// the renamed state. (Keep on top is tested with the status bar that switches it.)
#include "app/frename.h"
#include "app/programvalues.h"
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

// Every test builds its own FakeServices and FRename, ticks a ChPlaceTop box through setChecked so
// that the window's handlers run at once, then compares the controls with the messages and beeps
// the fake recorded. Tab, control states and the queued answer must therefore be in place before
// the tick. The tests share only the temporary directory that initTestCase hands to sandboxHome.
class TestTabOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(m_sandbox)); }

    void subfolders_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("filterEnabled");
        QTest::addColumn<bool>("addAfterUntick");
        QTest::newRow("Cancel") << 0 << int(vb::Cancel) << false << true << true;
        // All OK rows disable CmdAddNewFiles while the box is ticked, but the tab decides the
        // rest: on tab 0 unticking leaves the button disabled, and on tab 3 the filter is disabled
        // too.
        QTest::newRow("OK on tab 0") << 0 << int(vb::OK) << true << true << false;
        QTest::newRow("OK on tab 3") << 3 << int(vb::OK) << true << false << true;
        QTest::newRow("OK on tab 5") << 5 << int(vb::OK) << true << true << true;
    }

    void subfolders() {
        QFETCH(int, tab);
        QFETCH(int, answer);
        QFETCH(bool, armed);
        QFETCH(bool, filterEnabled);
        QFETCH(bool, addAfterUntick);
        FakeServices services;
        FRename w(services);
        w.SSTab1->setCurrentIndex(tab);
        // Both controls are enabled by hand after the tab change, so a disabled state seen later
        // comes from the tick.
        w.CmbFileFilter->setEnabled(true);
        w.CmdAddNewFiles->setEnabled(true);
        services.answerMsg(answer);

        w.ChPlaceTop[1]->setChecked(true);
        // Comparing the whole list also proves that taking the tick back after Cancel does not ask
        // again.
        QCOMPARE(services.msgPrompts(), QStringList{u"真地需要遍历子文件夹？"_s});
        QCOMPARE(services.msgCalls[0].style, vb::OKCancel | vb::Information | vb::DefaultButton2);
        QCOMPARE(w.ChPlaceTop[1]->isChecked(), armed);
        QCOMPARE(w.CmbFileFilter->isEnabled(), filterEnabled);
        QCOMPARE(w.CmdAddNewFiles->isEnabled(), !armed);
        // After Cancel the box is already clear, so this call changes nothing and the button
        // simply stays enabled.
        w.ChPlaceTop[1]->setChecked(false);
        QCOMPARE(w.CmdAddNewFiles->isEnabled(), addAfterUntick);
    }

    void filesWithoutExtension() {
        FakeServices services;
        FRename w(services);
        w.show();
        w.CmbFileFilter->setEditText(u"*.txt"_s);

        // Cancel: the box and the extension box go back.
        services.answerMsg(vb::Cancel);
        w.ChPlaceTop[2]->setChecked(true);
        QVERIFY(!w.ChPlaceTop[2]->isChecked());
        QVERIFY(!w.TNewExt->isEnabled() && w.TNewExt->locked());

        // OK with nothing listed: the box stays ticked and the extension box closed.
        services.answerMsg(vb::OK);
        w.ChPlaceTop[2]->setChecked(true);
        // The Cancel round above left its own message in the list, hence last().
        QCOMPARE(services.msgCalls.last().prompt, u"本功能仅针对无扩展名的文件类型，无此需求请勿使用。\r\n"
                                                  u"请单击“浏览”指定主目录；确定=继续，取消=放弃"_s);
        QVERIFY(w.ChPlaceTop[2]->isChecked());
        QVERIFY(!w.TNewExt->isEnabled());
        QVERIFY(!w.CmbFileFilter->isEnabled() && !w.CmdFileExt->isEnabled());
        QVERIFY(w.isEnabled());

        // Unticking gives the filter back and mirrors it in the extension box.
        w.ChPlaceTop[2]->setChecked(false);
        QCOMPARE(w.TNewExt->text(), u"*.txt"_s);
        QVERIFY(!w.TNewExt->isEnabled() && w.TNewExt->locked());
        QVERIFY(w.CmbFileFilter->isEnabled() && w.CmdFileExt->isEnabled());
    }

    void folderPrefix() {
        FakeServices services;
        FRename w(services);
        w.ChchAddEnd->setChecked(true);
        w.ChFileNameDat->setChecked(true);
        // Set away from 1 so that the reset checked below is visible: 5 must become 1.
        w.UpDownTAdd->setValue(5);
        w.ChPlaceTop[3]->setChecked(true);
        QVERIFY(!w.ChchAddEnd->isChecked() && !w.ChchAddEnd->isEnabled());
        QVERIFY(!w.ChFileNameDat->isChecked());
        QVERIFY(!w.UpDownTAdd->isEnabled());
        QCOMPARE(w.UpDownTAdd->value(), 1);
        w.ChPlaceTop[3]->setChecked(false);
        QVERIFY(w.ChchAddEnd->isEnabled() && w.UpDownTAdd->isEnabled());
        // Unticking enables the controls again but does not bring back the earlier tick.
        QVERIFY(!w.ChchAddEnd->isChecked());
        QVERIFY(services.msgCalls.isEmpty());
    }

    void refusedInRenamedState() {
        FakeServices services;
        FRename w(services);
        w.SSTab1->setCurrentIndex(6);
        // An enabled CmdRefresh is what puts the window into the renamed state here.
        w.CmdRefresh->setEnabled(true);
        for (int index : {4, 1}) {
            w.ChPlaceTop[size_t(index)]->setChecked(true);
            QVERIFY(!w.ChPlaceTop[size_t(index)]->isChecked());
        }
        // One beep for each of the two boxes; clearing a refused tick must not add another.
        QCOMPARE(services.beeps, 2);
        QVERIFY(services.msgCalls.isEmpty());
    }

private:
    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestTabOptions)
#include "tst_taboptions.moc"
