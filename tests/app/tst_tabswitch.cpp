// Tab switching: the rename mode and the controls each tab leaves, the list emptied by a tab
// change made by hand but kept while a list handler refills it, and the tools of the other tabs
// switched off on every change.
#include "tabfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace TabFixture;

class TestTabSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void eachTab_data();
    void eachTab();
    void listReset_data();
    void listReset();
    void otherToolsSwitchedOff();
    void buttonsWithFilesListed_data();
    void buttonsWithFilesListed();

private:
    QTemporaryDir m_sandbox;
};

void TestTabSwitch::eachTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("wordRename"); // CmdRename2 shown instead of CmdReName
    QTest::addColumn<bool>("sameEnabled");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("filterEnabled");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("dropMode");
    QTest::addColumn<QString>("control"); // the tab's key control and the text it starts with
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview"); // null: the tab writes no preview

    const QString none = PreviewPlaceholder;
    // The load leaves ModeStart (8); tabs 7, 8 and 10 keep it.
    //                                     tab mode        word   same   add    filter cols drop
    QTest::newRow("0 add") << 0 << int(ModeAdd) << false << false << false << true << 6 << 1 << u"TAdd"_s
                           << u"在此输入待添加的内容"_s << none;
    QTest::newRow("1 delete") << 1 << int(ModeDelete) << false << true << false << true << 6 << 1
                              << u"TDelete"_s << u"在此输入待删除的内容"_s << none;
    QTest::newRow("2 replace") << 2 << int(ModeReplace) << false << true << false << true << 6 << 1
                               << u"TReplace"_s << u"在此输入待替换的内容"_s << none;
    QTest::newRow("3 audio") << 3 << int(ModeAudio) << false << false << true << false << 7 << 0
                             << u"CmbFileFilter"_s << u"*.mp3"_s << u"曲名乙-歌手甲"_s;
    QTest::newRow("4 swap") << 4 << int(ModeSwap) << false << false << false << true << 6 << 1
                            << u"TExToken"_s << u"_"_s << none;
    QTest::newRow("5 number") << 5 << int(ModeNumber) << false << false << true << true << 6 << 1
                              << u"TNewFile"_s << u"在此输入新文件名的基准"_s << none;
    QTest::newRow("6 extension") << 6 << int(ModeExtension) << false << true << false << true << 6 << 1
                                 << u"TNewExt"_s << u"*.jpg"_s << none;
    QTest::newRow("7 wildcard") << 7 << int(ModeStart) << true << true << true << true << 6 << 1
                                << u"TReplace2"_s << QString() << QString();
    QTest::newRow("8 style") << 8 << int(ModeStart) << true << true << true << true << 6 << 1 << u"TS"_s
                             << QString() << QString();
    QTest::newRow("9 source") << 9 << int(ModeSource) << false << false << false << false << 6 << 1
                              << u"LFSource"_s << u"未指定，切记须指定文件名来源"_s << none;
    QTest::newRow("10 extract") << 10 << int(ModeStart) << false << false << false << false << 6 << 1
                                << u"CmbFileFilter"_s << u"*.txt"_s << QString();
}

void TestTabSwitch::eachTab() {
    QFETCH(int, tab);
    QFETCH(int, mode);
    QFETCH(bool, wordRename);
    QFETCH(bool, sameEnabled);
    QFETCH(bool, addEnabled);
    QFETCH(bool, filterEnabled);
    QFETCH(int, cols);
    QFETCH(int, dropMode);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, preview);

    Window w;
    QCOMPARE(w->RenameMode, int(ModeStart));
    chooseTab(*w.w, tab);

    QCOMPARE(w->RenameMode, mode);
    QCOMPARE(w->CmdRename2->isVisibleTo(w.w.get()), wordRename);
    QCOMPARE(w->CmdReName->isVisibleTo(w.w.get()), !wordRename);
    QCOMPARE(w->CmdReName->text(), u"更名(&R)"_s);
    QCOMPARE(enabledFlag(w->ChSame), sameEnabled);
    QVERIFY(!ticked(w->ChSame));
    QCOMPARE(enabledFlag(w->CmdAddNewFiles), addEnabled);
    QCOMPARE(enabledFlag(w->CmbFileFilter), filterEnabled);
    QCOMPARE(w->MSFlexGrid1->cols(), cols);
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QCOMPARE(w->MSFlexGrid1->oleDropMode(), dropMode);
    QCOMPARE(shownText(*w.w, control), text);
    if (!preview.isNull()) QCOMPARE(w->PreviewText(), preview);
    // Nothing to rename or move in an empty list.
    QVERIFY(!enabledFlag(w->CmdReName));
    QVERIFY(!enabledFlag(w->CmdUp) && !enabledFlag(w->CmdDown));
    QCOMPARE(controlTag(w->CmdUndo), u"0"_s);
    QCOMPARE(w->Label7->caption(), u"个供批量自动更名！"_s);
    QVERIFY(!enabledFlag(w->ChNew));
    // No tab asks anything while the list is empty.
    QVERIFY(w.services.msgCalls.isEmpty());

    // Tab-specific states the set-ups leave on an empty list.
    if (tab == 6) QVERIFY(!enabledFlag(w->TNewExt) && w->TNewExt->locked());
    if (tab == 7) {
        QVERIFY(w->FrmFind->isVisibleTo(w.w.get()) && !w->FrmRep->isVisibleTo(w.w.get()));
        QVERIFY(!enabledFlag(w->CmdTPFPre));
        QCOMPARE(w->CmdTPFPre->text(), u"试预览"_s);
    }
    if (tab == 8) {
        QVERIFY(w->OptFStyle[5]->isChecked());
        QVERIFY(ticked(w->ChBJ[2]));
        QCOMPARE(controlTag(w->CmdRex), u"0"_s);
    }
    if (tab == 9) {
        QVERIFY(w->OptTxt->isChecked());
        for (QWidget* b : {w->CmdAssign, w->CmdInPut, w->CmdRecover})
            QVERIFY(!enabledFlag(b));
    }
}

void TestTabSwitch::listReset_data() {
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<bool>("pinyinKept");

    QTest::newRow("by hand") << false << false << false << true << false;
    QTest::newRow("folder read (IsBusy, TabSyncCall)") << true << false << true << false << true;
    QTest::newRow("window loading") << false << true << false << false << false;
    QTest::newRow("browse (TabSyncCall only)") << false << false << true << true << true;
}

void TestTabSwitch::listReset() {
    QFETCH(bool, busy);
    QFETCH(bool, loading);
    QFETCH(bool, sync);
    QFETCH(bool, emptied);
    QFETCH(bool, pinyinKept);

    Window w;
    chooseTab(*w.w, 2);
    setTicked(w->ChHanToPY, true);
    listFiles(*w.w, {u"abc"_s, u"abd"_s, u"abe"_s});

    w->IsBusy = busy;
    w->IsLoading = loading;
    w->TabSyncCall = sync;
    w->SSTab1_Click(2);
    w->IsBusy = w->IsLoading = w->TabSyncCall = false;

    QCOMPARE(w->MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty(), emptied);
    QCOMPARE(w->FileCount, emptied ? 0 : 3);
    QCOMPARE(w->LFilesR->caption(), emptied ? QString() : u"3"_s);
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    // The find box is pre-filled from the first file only while the list stays.
    QCOMPARE(w->TReplace->text(), emptied ? u"在此输入待替换的内容"_s : u"ab"_s);
    QCOMPARE(w->PreviewText(), emptied ? PreviewPlaceholder : u"在此输入替换成的新内容c"_s);
    QCOMPARE(ticked(w->ChHanToPY), pinyinKept);
    QCOMPARE(enabledFlag(w->CmdReName), !emptied);
}

void TestTabSwitch::otherToolsSwitchedOff() {
    Window w;
    chooseTab(*w.w, 1);
    // The overwrite policy, the special delete with a class chosen, the new box of the source tab.
    w.services.answerMsg(vb::OK);
    setTicked(w->ChSame, true);
    QCOMPARE(controlTag(w->ChSame), u"f"_s);
    setTicked(w->ChSpe, true);
    w->CombDel->setCurrentIndex(3);
    w->ChNew->setEnabled(true);
    setTicked(w->ChNew, true);
    w->TMod->setEnabled(true);
    w->CmdTPFPre->setEnabled(true);
    setControlTag(w->CmdUndo, u"4"_s);

    chooseTab(*w.w, 3);
    QVERIFY(!ticked(w->ChSame));
    // Unticking the policy box offers the other policy next time.
    QCOMPARE(w->ChSame->text(), u"同名智能更名"_s);
    QVERIFY(!ticked(w->ChSpe));
    QCOMPARE(w->CombDel->currentIndex(), 0);
    QVERIFY(!ticked(w->ChNew) && !enabledFlag(w->ChNew));
    QVERIFY(!enabledFlag(w->TMod));
    QVERIFY(!enabledFlag(w->CmdTPFPre));
    QCOMPARE(controlTag(w->CmdUndo), u"0"_s);
    QCOMPARE(w->MSFlexGrid1->cols(), 7);

    // The tools of the add tab and the subfolder option, switched on, go off with the next change.
    chooseTab(*w.w, 0);
    setTicked(w->ChPlaceTop[3], true);
    setTicked(w->ChFold[6], true);
    setTicked(w->ChPlaceTop[0], true); // keep on top is not a tool of a tab
    w->ChPlaceTop[2]->setEnabled(false);
    chooseTab(*w.w, 4);
    QVERIFY(!ticked(w->ChPlaceTop[3]));
    QVERIFY(!ticked(w->ChFold[6]));
    QVERIFY(ticked(w->ChPlaceTop[0]));
    QVERIFY(enabledFlag(w->ChPlaceTop[1]) && enabledFlag(w->ChPlaceTop[2]));
    for (int i = 0; i <= 4; ++i)
        QVERIFY(!ticked(w->ChFold[size_t(i)]));
    // Back from tab 3, the seventh column is gone and files may be dropped again.
    QCOMPARE(w->MSFlexGrid1->cols(), 6);
    QCOMPARE(w->MSFlexGrid1->oleDropMode(), 1);
    // The first row is selected across the grid.
    QCOMPARE(w->MSFlexGrid1->row(), 1);
    QCOMPARE(w->MSFlexGrid1->rowSel(), 1);
    QCOMPARE(w->MSFlexGrid1->colSel(), 5);
    setTicked(w->ChPlaceTop[0], false);
}

void TestTabSwitch::buttonsWithFilesListed_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<bool>("addEnabled");
    for (int tab = 0; tab <= 10; ++tab) {
        const bool rename = tab != 8 && tab != 9;
        const bool add = tab == 3 || tab == 5 || tab == 7 || tab == 8;
        QTest::addRow("tab %d", tab) << tab << rename << add;
    }
}

void TestTabSwitch::buttonsWithFilesListed() {
    QFETCH(int, tab);
    QFETCH(bool, renameEnabled);
    QFETCH(bool, addEnabled);

    Window w;
    chooseTab(*w.w, tab);
    listFiles(*w.w, {u"abcde"_s, u"fghij"_s});
    w->CmdReName->setEnabled(!renameEnabled);
    w->CmdUp->setEnabled(true);
    w->CmdDown->setEnabled(true);
    w.services.answerMsg(vb::Cancel); // the extension tab's warning
    setUpAfterRead(*w.w);

    QCOMPARE(enabledFlag(w->CmdReName), renameEnabled);
    QCOMPARE(enabledFlag(w->CmdAddNewFiles), addEnabled);
    QVERIFY(enabledFlag(w->CmdRomoveSelectedFiles));
    // The move buttons serve the number series and the extract tab only.
    if (tab != 5 && tab != 10) QVERIFY(!enabledFlag(w->CmdUp) && !enabledFlag(w->CmdDown));
    // The list stays as read.
    QCOMPARE(w->FileCount, 2);
    QCOMPARE(w->MSFlexGrid1->textMatrix(2, ColOrgName), u"fghij"_s);
}

QTEST_MAIN(TestTabSwitch)
#include "tst_tabswitch.moc"
