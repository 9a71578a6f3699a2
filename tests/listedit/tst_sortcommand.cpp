// The natural sort of the list: the command's refusals and questions, the dialog FSortR with its
// enabling table and boxes, and the sort run through the dialog in each position mode. The sort
// changes only the list: every test compares the folder afterwards.
#include "../filelist/gridfixture.h"
#include "listedit/fsortr.h"
#include "listedit/listeditpart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace gridfixture;
using testfixture::Snapshot;

namespace {

QStringList column(const FRename& w, int col) {
    QStringList cells;
    for (int r = 1; r <= w.FileCount; ++r)
        cells << w.MSFlexGrid1->textMatrix(r, col);
    return cells;
}

// Lists the names (folder /data, extension *.mp4) with new names "新" + name.
void listNames(FRename& w, const QStringList& names) {
    std::vector<FileEntry> rows;
    for (const QString& name : names) {
        FileEntry e;
        e[ColOrgName] = name;
        e[ColCurName] = u"新"_s + name;
        e[ColOrgExt] = e[ColCurExt] = u"*.mp4"_s;
        e[ColPath] = u"/data"_s;
        rows.push_back(e);
    }
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.FileCount = int(names.size());
    w.LFilesR->setCaption(QString::number(names.size()));
}

// A dialog answer: clicks the option, runs the steps (tick a box; "up:Spinner" clicks a spinner's
// up arrow; "token:text"), then presses 排序.
FakeServices::DialogAnswer sortWith(const QString& option, const QStringList& steps) {
    return [option, steps](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(option)->click();
        for (const QString& step : steps) {
            if (step.startsWith(u"up:"))
                dialog.findChild<UpDown*>(step.mid(3))->clickUp();
            else if (step.startsWith(u"token:"))
                dialog.findChild<TextBox*>(u"TToken"_s)->setText(step.mid(6));
            else
                dialog.findChild<QCheckBox*>(step)->setChecked(true);
        }
        dialog.findChild<QPushButton*>(u"CmdSort"_s)->click();
        return dialog.result();
    };
}

} // namespace

class TestSortCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void adviceNoStartsAnew();
    void sortModes_data();
    void sortModes();
    void nothingMovedKeepsNewNames();
    void tokenQuestion_data();
    void tokenQuestion();
    void dialogEnabling_data();
    void dialogEnabling();
    void dialogBoxes();

private:
    QTemporaryDir m_sandbox;
    QString m_folder;
};

void TestSortCommand::initTestCase() {
    QVERIFY(sandboxHome(m_sandbox));
    m_folder = m_sandbox.path() + u"/文件"_s;
    QVERIFY(makeFiles(m_folder, numberedNames(3)));
}

// Refused before the dialog: an empty list and the renamed state beep; a name among the first five
// without an ASCII digit stops with the message. Later names are not examined.
void TestSortCommand::refusals_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<int>("dialogs");
    const QString advice = u"您是否已经按照友情提示上的要求\r\n做过了之后确实需要执行本功能？"_s;
    const QString noDigits =
        u"文件名列表中的前5条未发现规律性数值供排序之用，\r\n以后请勿随意执行无效操作！"_s;
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty << (i <= 5 ? u"第%1集"_s.arg(i) : u"第五集"_s);
    QTest::newRow("empty list") << QStringList{} << false << 1 << QStringList{} << 0;
    QTest::newRow("renamed") << QStringList{u"1"_s, u"2"_s} << true << 1 << QStringList{} << 0;
    QTest::newRow("full-width digits")
        << QStringList{u"a1"_s, u"第２集"_s, u"b3"_s} << false << 0 << QStringList{advice, noDigits} << 0;
    QTest::newRow("sixth name without digits") << twenty << false << 0 << QStringList{advice} << 1;
}

void TestSortCommand::refusals() {
    QFETCH(QStringList, names);
    QFETCH(bool, renamed);
    QFETCH(int, beeps);
    QFETCH(QStringList, prompts);
    QFETCH(int, dialogs);
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    if (!names.isEmpty()) listNames(*w, names);
    if (renamed) w->CmdRefresh->setEnabled(true);
    services.answerMsg(vb::Yes);
    services.clearRecords();
    w->CmdSort[0]->click();
    QCOMPARE(services.beeps, beeps);
    QCOMPARE(services.msgPrompts(), prompts);
    QCOMPARE(services.dialogCalls.size(), dialogs);
    QCOMPARE(column(*w, ColOrgName), names);
}

// No to the advice empties the list and opens the add-files dialog.
void TestSortCommand::adviceNoStartsAnew() {
    FakeServices services;
    auto w = openWindow(services, 9);
    QVERIFY(w);
    listNames(*w, {u"2"_s, u"1"_s});
    services.answerMsg(vb::No);
    w->CmdSort[1]->click();
    QVERIFY(services.msgCalls.constFirst().prompt.startsWith(u"友情提示： "_s));
    QVERIFY(!w->MSFlexGrid1->holdsFile(1));
    QCOMPARE(services.fileRequests.size(), 1);
    QVERIFY(services.dialogCalls.isEmpty());
}

// Each position mode through the dialog: the rows in the order of their keys (names without a
// number first, equal keys in their old order), every new name back to the original name.
void TestSortCommand::sortModes_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("first run") << u"OptFirst"_s << QStringList{}
                               << QStringList{u"b10x"_s, u"a2"_s, u"c007"_s, u"9d"_s}
                               << QStringList{u"a2"_s, u"c007"_s, u"9d"_s, u"b10x"_s};
    QTest::newRow("last run") << u"OptLast"_s << QStringList{} << QStringList{u"第12集45"_s, u"第3集1"_s}
                              << QStringList{u"第3集1"_s, u"第12集45"_s};
    QTest::newRow("head, blanks and point")
        << u"OptHead"_s << QStringList{u"ChSpaceDot"_s} << QStringList{u"12 34a"_s, u"5b"_s, u"x9"_s}
        << QStringList{u"x9"_s, u"5b"_s, u"12 34a"_s};
    QTest::newRow("end, fixed length 3")
        << u"OptEnd"_s << QStringList{u"ChLen"_s} << QStringList{u"abc012"_s, u"x12"_s, u"5"_s}
        << QStringList{u"x12"_s, u"5"_s, u"abc012"_s};
    QTest::newRow("middle, from 3 the 2nd run")
        << u"OptMiddle"_s << QStringList{u"ChPostAndNo"_s, u"up:UpDown2"_s, u"up:UpDown2"_s, u"up:UpDown3"_s}
        << QStringList{u"a1b9c3d4"_s, u"a9b2c1d8"_s} << QStringList{u"a9b2c1d8"_s, u"a1b9c3d4"_s};
    QTest::newRow("before token") << u"OptToken"_s << QStringList{u"token:_"_s}
                                  << QStringList{u"ab12x34_cd56"_s, u"a5_b1"_s}
                                  << QStringList{u"a5_b1"_s, u"ab12x34_cd56"_s};
    QTest::newRow("after token") << u"OptTokenE"_s << QStringList{u"token:_"_s}
                                 << QStringList{u"ab_cd34ef56"_s, u"ab_cd7"_s}
                                 << QStringList{u"ab_cd7"_s, u"ab_cd34ef56"_s};
}

void TestSortCommand::sortModes() {
    QFETCH(QString, option);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    const Snapshot disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    listNames(*w, names);
    setTicked(w->ChPlaceTop[0], true);
    const int infoWidth = w->MSFlexGrid1->colWidth(ColInfo);
    services.answerMsgs({vb::Yes, vb::OK}); // the advice, then the warning of 排序
    services.onMsgBox = [](const FakeServices::MsgCall& call) {
        return call.prompt.startsWith(u"文件名中包含的用于提取出来供排序的数值都是固定长度吗？"_s)
                   ? int(vb::Yes)
                   : 0;
    };
    services.answerDialog(sortWith(option, steps));

    w->CmdSort[0]->click();

    QCOMPARE(services.dialogCalls.size(), 1);
    QCOMPARE(services.dialogCalls[0].className, u"FSortR"_s);
    QCOMPARE(services.dialogCalls[0].result, int(QDialog::Accepted));
    QCOMPARE(services.msgCalls.constLast().prompt, u"排序结束！"_s);
    QCOMPARE(column(*w, ColOrgName), sorted);
    QCOMPARE(column(*w, ColCurName), sorted);
    QCOMPARE(column(*w, ColInfo), QStringList(sorted.size(), QString()));
    QCOMPARE(w->MSFlexGrid1->colWidth(ColInfo), infoWidth);
    QCOMPARE(w->ProcCount, int(names.size()));
    QVERIFY(!w->IsBusy);
    QVERIFY(w->SSTab1->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!ticked(w->ChPlaceTop[0]));
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// A list already in key order moves nothing: the prepared new names stay.
void TestSortCommand::nothingMovedKeepsNewNames() {
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    const QStringList names{u"第1集"_s, u"第1集b"_s, u"第2集"_s, u"第10集"_s};
    listNames(*w, names);
    services.answerMsgs({vb::Yes, vb::OK});
    services.answerDialog(sortWith(u"OptFirst"_s, {}));
    w->CmdSort[0]->click();
    QCOMPARE(column(*w, ColOrgName), names);
    QCOMPARE(column(*w, ColCurName), (QStringList{u"新第1集"_s, u"新第1集b"_s, u"新第2集"_s, u"新第10集"_s}));
    QCOMPARE(services.msgCalls.constLast().prompt, u"排序结束！"_s);
}

// A token that is not found once in a name asks once per run: OK sorts on (the first occurrence
// counts); Cancel abandons, nothing moves and the dialog comes back with its settings. Either way a
// chosen name source makes 导入.. available and 还原 not.
void TestSortCommand::tokenQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("OK") << int(vb::OK) << QStringList{u"无标记9"_s, u"a5_b_1"_s, u"x_2"_s};
    QTest::newRow("Cancel") << int(vb::Cancel) << QStringList{u"x_2"_s, u"a5_b_1"_s, u"无标记9"_s};
}

void TestSortCommand::tokenQuestion() {
    QFETCH(int, answer);
    QFETCH(QStringList, after);
    FakeServices services;
    auto w = openWindow(services, 9);
    QVERIFY(w);
    listNames(*w, {u"x_2"_s, u"a5_b_1"_s, u"无标记9"_s});
    w->LFSource->setCaption(u"/data/名单.txt"_s);
    w->CmdRecover->setEnabled(true);
    const int infoWidth = w->MSFlexGrid1->colWidth(ColInfo);
    services.answerMsgs({vb::Yes, vb::OK, answer});
    services.answerDialog(sortWith(u"OptTokenE"_s, {u"token:_"_s}));
    bool keptSettings = false;
    services.answerDialog([&keptSettings](QDialog& dialog) {
        keptSettings = dialog.findChild<QRadioButton*>(u"OptTokenE"_s)->isChecked() &&
                       dialog.findChild<TextBox*>(u"TToken"_s)->text() == u"_";
        dialog.findChild<QPushButton*>(u"CmdCancel"_s)->click();
        return dialog.result();
    });

    w->CmdSort[1]->click();

    const QStringList prompts = services.msgPrompts();
    QCOMPARE(prompts.count(prompts[2]), 1);
    QVERIFY(
        prompts[2].startsWith(u"你指定的标记字符不唯一，以后是取默认首次出现的标记字符之后的第一组数值"_s));
    // The question before the sort is the dialog's; the dialog hides itself for the sort, so the
    // token question is the window's.
    QCOMPARE(services.msgCalls[1].owner, u"FSortR"_s);
    QCOMPARE(services.msgCalls[2].owner, QString());
    QCOMPARE(column(*w, ColOrgName), after);
    QCOMPARE(services.dialogCalls.size(), answer == vb::OK ? 1 : 2);
    QCOMPARE(keptSettings, answer == vb::Cancel);
    QCOMPARE(w->MSFlexGrid1->colWidth(ColInfo), infoWidth);
    QVERIFY(w->SSTab1->isEnabled());
    QVERIFY(!w->IsBusy);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(enabledFlag(w->CmdInPut));
    QVERIFY(!enabledFlag(w->CmdRecover));
}

// The enabling table, from 文件名首 with ChSpaceDot ticked; and the state at opening.
void TestSortCommand::dialogEnabling_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QList<bool>>("enabled"); // TToken, ChLen, ChPostAndNo, ChSpaceDot, UpDown1, UpDown2
    QTest::newRow("at opening") << QString() << QList<bool>{false, true, false, false, false, false};
    QTest::newRow("文件名尾") << u"OptEnd"_s << QList<bool>{false, true, false, false, false, false};
    QTest::newRow("文件名中") << u"OptMiddle"_s << QList<bool>{false, false, true, false, false, false};
    QTest::newRow("首组数值") << u"OptFirst"_s << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("末组数值") << u"OptLast"_s << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("唯一标记之前") << u"OptToken"_s << QList<bool>{true, true, false, false, false, false};
    QTest::newRow("唯一标记之后") << u"OptTokenE"_s << QList<bool>{true, false, false, true, false, false};
}

void TestSortCommand::dialogEnabling() {
    QFETCH(QString, option);
    QFETCH(QList<bool>, enabled);
    FakeServices services;
    FSortR d(services, 42);
    QCOMPARE(d.UpDown2->max(), 42);
    QVERIFY(d.OptEnd->isChecked());
    if (!option.isEmpty()) {
        d.OptHead->click();
        d.ChSpaceDot->setChecked(true);
        d.findChild<QRadioButton*>(option)->click();
        QVERIFY(!d.ChSpaceDot->isChecked());
    }
    const QList<QWidget*> controls{d.TToken, d.ChLen, d.ChPostAndNo, d.ChSpaceDot, d.UpDown1, d.UpDown2};
    for (qsizetype i = 0; i < controls.size(); ++i)
        QVERIFY2(controls[i]->isEnabled() == enabled[i], qPrintable(controls[i]->objectName()));
    QCOMPARE(d.Combo1->isEnabled(), enabled[0]);
    QCOMPARE(d.UpDown3->isEnabled(), enabled[5]);
    QCOMPARE(services.msgCalls.size(), 0);
}

// The fixed-length question, the start and group reset, the ready-made tokens and the empty token.
void TestSortCommand::dialogBoxes() {
    FakeServices services;
    FSortR d(services, 8);
    services.answerMsg(vb::No);
    d.ChLen->setChecked(true);
    QVERIFY(!d.ChLen->isChecked());
    QVERIFY(!d.UpDown1->isEnabled());
    QCOMPARE(d.LLen->caption(), u"3"_s);
    services.answerMsg(vb::Yes);
    d.ChLen->setChecked(true);
    d.UpDown1->clickUp();
    QCOMPARE(d.LLen->caption(), u"4"_s);
    d.ChLen->setChecked(false);
    services.answerMsg(vb::Yes);
    d.ChLen->setChecked(true);
    QCOMPARE(d.LLen->caption(), u"3"_s);
    QVERIFY(d.UpDown1->isEnabled());

    d.OptMiddle->click();
    d.ChPostAndNo->setChecked(true);
    d.UpDown2->clickUp();
    d.UpDown3->clickUp();
    QCOMPARE(d.LStart->caption() + d.LNo->caption(), u"22"_s);
    d.ChPostAndNo->setChecked(false);
    QCOMPARE(d.LStart->caption() + d.LNo->caption(), u"11"_s);
    QVERIFY(!d.UpDown2->isEnabled());

    d.OptToken->click();
    d.Combo1->setCurrentIndex(7);
    emit d.Combo1->activated(7);
    QCOMPARE(d.TToken->text(), u" "_s);
    d.TToken->clear();
    bool cancel = false;
    emit d.TToken->validate(&cancel);
    QVERIFY(cancel);
    QCOMPARE(d.TToken->text(), u"-"_s);
    QCOMPARE(services.msgCalls.constLast().prompt,
             u"标记文字不能为空，请检查后重新指定，或者指定其他位置类型。"_s);
}

QTEST_MAIN(TestSortCommand)
#include "tst_sortcommand.moc"
