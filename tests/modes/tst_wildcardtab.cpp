// The wildcard tab driven as a user does: tokens at the caret, the clean-up on leaving a box, both
// validations, the option captions, the trial and full previews, an invalid expression, empty
// results, and the rename with clashes under each policy, both closing answers, undo, and the plain
// script conversion past a confirmed trial. Every renaming case compares the whole folder.
#include "tabs78fixture.h"

#include "app/programvalues.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tabs78;

class TestWildcardTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void tokens_data();
    void tokens();
    void cleanUp_data();
    void cleanUp();
    void replaceValidation_data();
    void replaceValidation();
    void optionCaptions();
    void lockedBoxBeeps_data();
    void lockedBoxBeeps();
    void preview_data();
    void preview();
    void invalidExpressionAndEmptyResults();
    void wholeMatchWithoutTheRest();
    void rename_data();
    void rename();
    void scriptOnlyPastTrial();
    void helpButtons_data();
    void helpButtons();

private:
    QTemporaryDir m_sandbox;
};

void TestWildcardTab::tokens_data() {
    QTest::addColumn<bool>("replaceBox");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("star at the caret") << false << 8 << 1 << 0 << u"a*b"_s << 2;
    QTest::newRow("star over the selection") << false << 8 << 1 << 1 << u"a*"_s << 2;
    QTest::newRow("range at the start") << false << 1 << 0 << 0 << u"[-]ab"_s << 3;
    QTest::newRow("backslash") << false << 10 << 2 << 0 << u"ab\\"_s << 3;
    QTest::newRow("group reference") << true << 0 << 2 << 0 << u"ab\\1"_s << 4;
    QTest::newRow("whole match, ASCII ampersand") << true << 1 << 0 << 0 << u"^&ab"_s << 2;
    QTest::newRow("the note button changes nothing") << true << 2 << 1 << 0 << u"ab"_s << 1;
}

void TestWildcardTab::tokens() {
    QFETCH(bool, replaceBox);
    QFETCH(int, index);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);

    Tab t;
    QVERIFY(t.open(7, {}, {}));
    TextBox* box = replaceBox ? t.w.TReplaceNew2 : t.w.TReplace2;
    if (replaceBox) t.w.TReplace2->setText(u"(a)"_s); // a group, so a reference to it stays
    box->setText(u"ab"_s);
    box->setSelection(caret, selected);
    if (selected == 0) box->setCursorPosition(caret);
    (replaceBox ? t.w.CmdRepl[size_t(index)] : t.w.CmdFind[size_t(index)])->click();
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), caretAfter);
    QCOMPARE(t.services.beeps, replaceBox && index == 2 ? 1 : 0);
}

// The expression boxes of both tabs: a character typed into a locked box beeps and changes
// nothing; an unlocked box takes it without a beep.
void TestWildcardTab::lockedBoxBeeps_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("locked");
    for (const auto& [tab, box] : {std::pair{7, u"TReplace2"_s}, std::pair{7, u"TReplaceNew2"_s},
                                   std::pair{8, u"TS"_s}, std::pair{8, u"TR"_s}}) {
        QTest::addRow("%s locked", qPrintable(box)) << tab << box << true;
        QTest::addRow("%s open", qPrintable(box)) << tab << box << false;
    }
}

void TestWildcardTab::lockedBoxBeeps() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(bool, locked);
    Tab t;
    QVERIFY(t.open(tab, {}, {}));
    auto* b = t.w.findChild<TextBox*>(box);
    QVERIFY(b);
    b->setText(u"ab"_s);
    b->setLocked(locked);
    const int beeps = t.services.beeps;
    QTest::keyClick(b, Qt::Key_X);
    QCOMPARE(b->text(), locked ? u"ab"_s : u"abx"_s);
    QCOMPARE(t.services.beeps - beeps, locked ? 1 : 0);
    QTest::keyClick(b, Qt::Key_Left); // a key that types nothing never beeps
    QCOMPARE(t.services.beeps - beeps, locked ? 1 : 0);
}

void TestWildcardTab::cleanUp_data() {
    QTest::addColumn<bool>("replaceBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("find: a lone backslash goes") << false << u"a\\b"_s << u"ab"_s;
    QTest::newRow("find: escaped parenthesis stays") << false << u"a\\(b"_s << u"a\\(b"_s;
    QTest::newRow("find: a last backslash stays") << false << u"a\\"_s << u"a\\"_s;
    QTest::newRow("find: blanks after a backslash") << false << u"a\\   b"_s << u"ab"_s;
    QTest::newRow("find: paragraph marks") << false << u"a^pb^13"_s << u"ab"_s;
    QTest::newRow("replace: double backslash") << true << u"x\\\\1"_s << u"x\\1"_s;
    QTest::newRow("replace: escaped star") << true << u"x\\*"_s << u"x*"_s;
}

void TestWildcardTab::cleanUp() {
    QFETCH(bool, replaceBox);
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);

    Tab t;
    QVERIFY(t.open(7, {}, {}));
    // The replace box's own checks need a find expression with groups to leave references alone.
    t.w.TReplace2->setText(replaceBox ? u"(a)(b)"_s : typed);
    if (replaceBox) t.w.TReplaceNew2->setText(typed);
    t.w.CmdTPFPre->setEnabled(false);
    if (replaceBox)
        t.part().TReplaceNew2_LostFocus();
    else
        t.part().TReplace2_LostFocus();
    QCOMPARE((replaceBox ? t.w.TReplaceNew2 : t.w.TReplace2)->text(), cleaned);
}

void TestWildcardTab::replaceValidation_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    QTest::newRow("reference past the groups") << u"(a)(b)"_s << u"\\3x"_s << u"x"_s << false;
    QTest::newRow("reference within the groups") << u"(a)(b)"_s << u"\\2x"_s << u"\\2x"_s << false;
    QTest::newRow("no group: every escape goes") << u"abc"_s << u"\\1b\\<c"_s << u"bc"_s << false;
    QTest::newRow("two-digit reference refused") << u"abc"_s << u"\\12"_s << u"\\12"_s << true;
    QTest::newRow("ten loses its one") << u"abc"_s << u"\\10"_s << u"0"_s << false;
    QTest::newRow("trailing backslash") << u"(a)"_s << u"ab\\"_s << u"ab"_s << false;
    QTest::newRow("escaped trailing backslash") << u"(a)"_s << u"ab\\\\"_s << u"ab\\\\"_s << false;
}

void TestWildcardTab::replaceValidation() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    Tab t;
    QVERIFY(t.open(7, {}, {}));
    t.w.TReplace2->setText(find);
    t.w.TReplaceNew2->setText(replace);
    QCOMPARE(t.w.TReplaceNew2->text(), after);
    QCOMPARE(t.services.msgCalls.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(t.services.msgCalls[0].prompt,
                 u"替换为内容中含有非法的“\\n”样式的通配符表达式，请删除之。"_s);
        QCOMPARE(t.w.TReplaceNew2->selectedText(), u"\\1"_s);
    }
}

void TestWildcardTab::optionCaptions() {
    Tab t;
    QVERIFY(t.open(7, specsOf({u"a.jpg"_s}), {u"a.jpg"_s}));
    t.w.ChFtoJ->setChecked(true);
    t.w.ChFJ->setChecked(true); // unticks ChFtoJ, which turns its direction
    QVERIFY(!t.w.ChFtoJ->isChecked());
    QCOMPARE(t.w.ChFtoJ->text(), u"简→繁"_s);
    QCOMPARE(t.w.ChFJ->text(), u"繁→简"_s);
    t.w.TReplace2->setText(u"a?c"_s);
    QVERIFY(t.w.CmdTPFPre->isEnabled());
    t.w.ChJtoF->setChecked(true);
    QVERIFY(t.w.TReplace2->text().isEmpty() && t.w.TReplace2->locked() && t.w.TReplaceNew2->locked());
    QVERIFY(t.w.CmdTPFPre->isEnabled() && !t.w.CmdTPFHelp->isEnabled());
    t.w.ChJtoF->setChecked(false);
    QVERIFY(!t.w.TReplace2->locked() && !t.w.CmdTPFPre->isEnabled());
    QCOMPARE(t.w.ChJtoF->text(), u"繁→简"_s);
}

void TestWildcardTab::preview_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("enabledAfterTrial");

    QTest::newRow("8 files: the trial covers all") << 8 << true;
    QTest::newRow("25 files: a trial of 10") << 25 << false;
}

void TestWildcardTab::preview() {
    QFETCH(int, files);
    QFETCH(bool, enabledAfterTrial);

    QStringList names;
    for (int i = 1; i <= files; ++i)
        names << u"zabc%1"_s.arg(i, 2, 10, QChar(u'0')) + u".jpg"_s;
    Tab t;
    QVERIFY(t.open(7, specsOf(names), names));
    const Snapshot before = t.files();
    t.w.TReplace2->setText(u"abc"_s);
    t.w.TReplaceNew2->setText(u"x?"_s); // a wildcard character, so the preview may run
    t.w.TReplaceNew2->setText(u"x"_s);
    t.w.TReplace2->setText(u"a?c"_s);
    t.services.answerMsgs({vb::Yes, vb::Yes});
    t.part().CmdTPFPre_Click();
    QCOMPARE(t.w.TReplace2->text(), u"a?c(*)^13"_s);
    QCOMPARE(t.w.TReplaceNew2->text(), u"x\\1^13"_s);
    const int trialRows = std::min(files, 10);
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(trialRows, ColCurName),
             u"zx%1"_s.arg(trialRows, 2, 10, QChar(u'0')));
    if (files > 10) QCOMPARE(t.w.MSFlexGrid1->textMatrix(11, ColCurName), u"zabc11"_s);
    QCOMPARE(t.w.CmdTPFPre->text(), u"全预览"_s);
    QCOMPARE(t.w.CmdRename2->isEnabled(), enabledAfterTrial);

    // A second preview of the same boxes: the same names, every row, and the rename enabled.
    t.services.answerMsgs({vb::Yes, vb::Yes});
    t.part().CmdTPFPre_Click();
    QCOMPARE(t.w.TReplaceNew2->text(), u"x\\1^13"_s);
    for (int i = 1; i <= files; ++i)
        QCOMPARE(t.w.MSFlexGrid1->textMatrix(i, ColCurName), u"zx%1"_s.arg(i, 2, 10, QChar(u'0')));
    QVERIFY(t.w.CmdRename2->isEnabled());
    QCOMPARE(t.files(), before); // a preview renames nothing
}

void TestWildcardTab::invalidExpressionAndEmptyResults() {
    Tab t;
    QVERIFY(t.open(7, specsOf({u"ab.jpg"_s, u"cd.jpg"_s}), {u"ab.jpg"_s, u"cd.jpg"_s}));
    t.w.TReplace2->setText(u"[b"_s);
    t.services.answerMsg(vb::Yes);
    t.part().CmdTPFPre_Click();
    QCOMPARE(t.services.msgCalls.last().prompt,
             u"待替换内容框或替换为框中的通配符组合表达式不符合规范，请检查后重试！"_s);
    QCOMPARE(outcomes(t.w, 2), (QStringList{u"ab"_s, u"cd"_s}));
    QVERIFY(!t.w.IsBusy && t.w.SSTab1->isEnabled() && !t.w.CmdRename2->isEnabled());

    // A name the replacement empties: the question notes it, and the rename refuses that row.
    t.w.TReplace2->setText(u"ab*"_s);
    t.w.TReplaceNew2->setText(QString());
    t.services.answerMsgs({vb::Yes, vb::Yes});
    t.part().CmdTPFPre_Click();
    QVERIFY(t.services.msgCalls.last().prompt.contains(u"注意：预览结果中可能存在空文件名"_s));
    QCOMPARE(outcomes(t.w, 2), (QStringList{QString(), u"cd"_s}));
    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click();
    QCOMPARE(outcomes(t.w, 2), (QStringList{u"ab 失败(文件名为空)"_s, u"cd"_s}));
    QCOMPARE(t.files(), expected(specsOf({u"ab.jpg"_s, u"cd.jpg"_s})));
}

// "^&" stands for what the find box matched, never for the rest of the name that the rewrite of
// the preview appends as a group of its own: the trial, the full preview and the run agree.
void TestWildcardTab::wholeMatchWithoutTheRest() {
    Tab t;
    QVERIFY(t.open(7, specsOf({u"abcd.txt"_s, u"x.txt"_s}), {u"abcd.txt"_s}));
    t.w.TReplace2->setText(u"b?"_s);
    t.w.TReplaceNew2->setText(u"[^&]"_s);
    t.services.answerMsgs({vb::Yes, vb::Yes});
    t.part().CmdTPFPre_Click();
    QCOMPARE(t.w.TReplace2->text(), u"b?(*)^13"_s);
    QCOMPARE(t.w.TReplaceNew2->text(), u"[^&]\\1^13"_s);
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(1, ColCurName), u"a[bc]d"_s);
    QCOMPARE(t.w.CmdTPFPre->text(), u"全预览"_s);

    t.services.answerMsgs({vb::Yes, vb::Yes});
    t.part().CmdTPFPre_Click();
    QCOMPARE(t.w.TReplaceNew2->text(), u"[^&]\\1^13"_s);
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(1, ColCurName), u"a[bc]d"_s);
    QVERIFY(t.w.CmdRename2->isEnabled());

    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click();
    QCOMPARE(t.files(), expected({u"a[bc]d.txt=abcd.txt"_s, u"x.txt=x.txt"_s}));
}

void TestWildcardTab::rename_data() {
    QTest::addColumn<char>("policy");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("rows");

    // a1 and a2 both become "b", which is taken.
    QTest::newRow("no policy, No") << 'n' << int(vb::No)
                                   << QStringList{u"a1.jpg=a1.jpg"_s, u"a2.jpg=a2.jpg"_s, u"b.jpg=b.jpg"_s,
                                                  u"c3.jpg=c3.jpg"_s}
                                   << QStringList{u"a1 失败(同名或含非法字符)"_s,
                                                  u"a2 失败(同名或含非法字符)"_s, u"b"_s};
    QTest::newRow("suffix from 0, Yes")
        << 'g' << int(vb::Yes)
        << QStringList{u"b_同名0.jpg=a1.jpg"_s, u"b_同名1.jpg=a2.jpg"_s, u"b.jpg=b.jpg"_s, u"c3.jpg=c3.jpg"_s}
        << QStringList{u"b_同名0"_s, u"b_同名1"_s, u"b"_s};
    QTest::newRow("overwrite, No") << 'f' << int(vb::No) << QStringList{u"b.jpg=a2.jpg"_s, u"c3.jpg=c3.jpg"_s}
                                   << QStringList{u"b"_s, u"b"_s, u"b"_s};
}

void TestWildcardTab::rename() {
    QFETCH(char, policy);
    QFETCH(int, answer);
    QFETCH(QStringList, after);
    QFETCH(QStringList, rows);

    const QStringList names{u"a1.jpg"_s, u"a2.jpg"_s, u"b.jpg"_s};
    Tab t;
    QVERIFY(t.open(7, specsOf(names + QStringList{u"c3.jpg"_s}), names));
    const Snapshot before = t.files();
    armPolicy(t.w, t.services, policy);
    t.w.TReplace2->setText(u"a?"_s);
    t.w.TReplaceNew2->setText(u"b"_s);
    t.services.answerMsgs({vb::Yes, vb::Yes});
    t.part().CmdTPFPre_Click(); // 3 files: the confirmed trial covers them
    QVERIFY(t.w.CmdRename2->isEnabled());
    t.services.answerMsg(answer);
    t.part().CmdRename2_Click();
    QCOMPARE(t.files(), expected(after));
    if (answer == vb::Yes) {
        // The list stands for the files as renamed; the tab is reset.
        QCOMPARE(t.w.MSFlexGrid1->textMatrix(1, ColOrgName), rows[0]);
        QVERIFY(t.w.TReplace2->text().isEmpty() && t.w.SSTab1->isEnabled() && !t.w.inRenamedState());
    } else {
        QCOMPARE(outcomes(t.w, 3), rows);
        QVERIFY(t.w.inRenamedState());
        if (policy != 'f') {
            t.services.answerMsg(vb::OK);
            t.w.UndoAll->setChecked(true);
            t.w.engine().CmdUndo_Click();
            QCOMPARE(t.files(), before);
        }
    }
    QVERIFY(!t.w.IsBusy);
}

void TestWildcardTab::scriptOnlyPastTrial() {
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << u"电影%1.jpg"_s.arg(i);
    Tab t;
    QVERIFY(t.open(7, specsOf(names), names));
    t.w.ChJtoF->setChecked(true); // caption "简→繁"
    t.services.answerMsg(vb::Yes);
    t.part().CmdTPFPre_Click();
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(10, ColCurName), u"電影10"_s);
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(11, ColCurName), u"电影11"_s);
    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click(); // the confirmed trial is enough
    QStringList after;
    for (int i = 1; i <= 12; ++i)
        after << u"電影%1.jpg=电影%1.jpg"_s.arg(i);
    QCOMPARE(t.files(), expected(after));
    QCOMPARE(t.w.SuccessCount, 12);
}

// The two help buttons open the help file beside the program; when it is missing or nothing
// opens it, the help page instead; when nothing opens that, a notice gives its path.
void TestWildcardTab::helpButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("helpFile");
    QTest::addColumn<bool>("opens");

    for (const QString& button : {u"CmdTPFHelp"_s, u"CmdHelpRex"_s}) {
        QTest::addRow("%s, no help file", qPrintable(button)) << button << false << true;
        QTest::addRow("%s, help file opened", qPrintable(button)) << button << true << true;
        QTest::addRow("%s, help file not opened", qPrintable(button)) << button << true << false;
        QTest::addRow("%s, no help file, page not opened", qPrintable(button)) << button << false << false;
    }
}

void TestWildcardTab::helpButtons() {
    QFETCH(QString, button);
    QFETCH(bool, helpFile);
    QFETCH(bool, opens);

    // The help file lies beside the program: here, beside the test.
    const QString path = QCoreApplication::applicationDirPath() + u"/帮助.chm"_s;
    QVERIFY2(!QFileInfo::exists(path), "a help file is in the way");
    if (helpFile) QVERIFY(makeFiles(QCoreApplication::applicationDirPath(), {u"帮助.chm=help"_s}));
    const auto removeHelp = qScopeGuard([&] { QFile::remove(path); });

    Tab t;
    QVERIFY(t.open(button == u"CmdHelpRex" ? 8 : 7, {}, {}));
    auto* b = t.w.findChild<QPushButton*>(button);
    QVERIFY(b);
    b->setEnabled(true);
    t.services.openUrlResult = opens;
    b->click();

    QList<QUrl> urls;
    if (helpFile) urls << QUrl::fromLocalFile(path);
    if (!helpFile || !opens) urls << QUrl(programValues().SiteUrl);
    // The help page is tried once the help file's opener has reported its failure.
    QTRY_COMPARE(t.services.openedUrls, urls);
    // When nothing opens the help page either, the user is told so, with the page's path.
    if (!opens) QTRY_COMPARE(t.services.msgCalls.size(), 1);
    QTest::qWait(0);
    QCOMPARE(t.services.msgCalls.size(), opens ? 0 : 1);
    if (!opens) {
        const QString prompt = t.services.msgCalls[0].prompt;
        QVERIFY2(prompt.startsWith(u"无法打开帮助页面"_s), qPrintable(prompt));
        QVERIFY2(prompt.endsWith(u"\n"_s + QUrl(programValues().SiteUrl).toLocalFile()), qPrintable(prompt));
    }
}

QTEST_MAIN(TestWildcardTab)
#include "tst_wildcardtab.moc"
