// The style, regex and pinyin tab driven as a user does, in temporary folders with real files: each
// style over names (unchanged rows counted off, clashes, a narrowing to an illegal name), the
// contents of text files (line ends, signatures, GB18030, a non-text row, a file that cannot be
// written, the rename along), each regex rule and its run, and the pinyin preview, name run and
// text files. Every case that renames or rewrites compares the whole folder.
#include "tabs78fixture.h"

#include "platform/readfile.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tabs78;

using Setup = std::function<void(FRename&)>;
Q_DECLARE_METATYPE(Setup)

namespace {

Setup style(int index, std::vector<int> boxes = {}) {
    return [index, boxes](FRename& w) {
        w.OptFStyle[size_t(index)]->setChecked(true);
        for (int b : boxes)
            w.ChBJ[size_t(b)]->setChecked(true);
        setControlTag(w.CmdRex, u"1"_s); // the numeral style has been previewed
    };
}

using Option = QCheckBox* (*)(FRename&);
QCheckBox* first(FRename& w) {
    return w.ChFirst[0];
}
QCheckBox* last(FRename& w) {
    return w.ChFirst[1];
}
QCheckBox* leading(FRename& w) {
    return w.ChRnd[0];
}
QCheckBox* trailing(FRename& w) {
    return w.ChRnd[1];
}
QCheckBox* matchCase(FRename& w) {
    return w.ChRexCase;
}
QCheckBox* script(FRename& w) {
    return w.ChRexFJ;
}

Setup regex(const QString& pattern, const QString& replacement, Option option = nullptr) {
    return [=](FRename& w) {
        w.ChRex->setChecked(true);
        if (option) option(w)->setChecked(true);
        w.TS->setText(pattern);
        w.TR->setText(replacement);
    };
}

} // namespace

class TestStyleRegexPinyin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void styleNames_data();
    void styleNames();
    void contents();
    void contentsRenamed();
    void contentsPastTheCeiling();
    void regexPreview_data();
    void regexPreview();
    void regexSyntaxErrorAndStaleNames();
    void regexRun();
    void pinyinPreview();
    void pinyinNames();
    void separatorBox_data();
    void separatorBox();
    void pinyinTextFiles();
    void modeBoxesAndTheList_data();
    void modeBoxesAndTheList();
    void viewLearnsOfEveryRow_data();
    void viewLearnsOfEveryRow();
    void hintLineAfterARun_data();
    void hintLineAfterARun();

private:
    QTemporaryDir m_sandbox;
};

void TestStyleRegexPinyin::styleNames_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<char>("policy");
    QTest::addColumn<QStringList>("after"); // the files as named afterwards, each holding its first name
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("renamed");

    QTest::newRow("first upper, a digit first counted off")
        << QStringList{u"my file 1"_s, u"1abc"_s} << style(0) << 'n'
        << QStringList{u"My file 1.jpg=my file 1.jpg"_s, u"1abc.jpg=1abc.jpg"_s}
        << QStringList{u"My file 1"_s, u"1abc"_s} << 1;
    QTest::newRow("proper case") << QStringList{u"hELLO wORLD"_s} << style(1) << 'n'
                                 << QStringList{u"Hello World.jpg=hELLO wORLD.jpg"_s}
                                 << QStringList{u"Hello World"_s} << 1;
    QTest::newRow("swap ignores the boxes")
        << QStringList{u"My Ｆile 1"_s} << style(2, {1}) << 'n'
        << QStringList{u"mY ＦILE 1.jpg=My Ｆile 1.jpg"_s} << QStringList{u"mY ＦILE 1"_s} << 1;
    QTest::newRow("lower") << QStringList{u"AbC"_s} << style(3) << 'n' << QStringList{u"abc.jpg=AbC.jpg"_s}
                           << QStringList{u"abc"_s} << 1;
    QTest::newRow("keep, narrowed and simplified")
        << QStringList{u"ＡＢ電影"_s} << style(5, {0}) << 'n' << QStringList{u"AB电影.jpg=ＡＢ電影.jpg"_s}
        << QStringList{u"AB电影"_s} << 1;
    QTest::newRow("numeral") << QStringList{u"第三章第五节"_s} << style(6) << 'n'
                             << QStringList{u"第3章第五节.jpg=第三章第五节.jpg"_s}
                             << QStringList{u"第3章第五节"_s} << 1;
    QTest::newRow("clash without policy") << QStringList{u"ab"_s, u"AB"_s} << style(4) << 'n'
                                          << QStringList{u"ab.jpg=ab.jpg"_s, u"AB.jpg=AB.jpg"_s}
                                          << QStringList{u"ab 失败，因同名"_s, u"AB"_s} << 0;
    QTest::newRow("clash, suffix from 0") << QStringList{u"ab"_s, u"AB"_s} << style(4) << 'g'
                                          << QStringList{u"AB_同名0.jpg=ab.jpg"_s, u"AB.jpg=AB.jpg"_s}
                                          << QStringList{u"AB_同名0"_s, u"AB"_s} << 1;
    QTest::newRow("narrowed to an illegal name") << QStringList{u"a／b"_s, u"ｃ"_s} << style(5, {0}) << 'n'
                                                 << QStringList{u"a／b.jpg=a／b.jpg"_s, u"c.jpg=ｃ.jpg"_s}
                                                 << QStringList{u"a／b 失败，因同名"_s, u"c"_s} << 1;
}

void TestStyleRegexPinyin::styleNames() {
    QFETCH(QStringList, names);
    QFETCH(Setup, setup);
    QFETCH(char, policy);
    QFETCH(QStringList, after);
    QFETCH(QStringList, rows);
    QFETCH(int, renamed);

    QStringList files;
    for (const QString& n : names)
        files << n + u".jpg"_s;
    Tab t;
    QVERIFY(t.open(8, specsOf(files + QStringList{u"other.txt"_s}), files));
    setup(t.w);
    armPolicy(t.w, t.services, policy);
    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click();
    QCOMPARE(t.files(), expected(after + QStringList{u"other.txt=other.txt"_s}));
    QCOMPARE(outcomes(t.w, int(names.size())), rows);
    QCOMPARE(t.w.SuccessCount, renamed);
    QCOMPARE(t.services.msgCalls.last().prompt,
             u"处理完毕，需要马上刷新列表吗？\r\n未刷新前可人工修改当前行，Ctrl+Q确认修改。"_s);
    QVERIFY(!t.w.IsBusy && t.w.OptFStyle[5]->isChecked());
}

void TestStyleRegexPinyin::contents() {
    const QStringList specs{u"cr.txt=a\rb"_s, u"lf.txt=a\nb\n"_s, u"crlf.txt=a\r\nb"_s, u"x.jpg=ab"_s};
    Tab t;
    QVERIFY(t.open(8, specs, {}));
    QVERIFY(makeFiles(t.root(), {}));
    const QList<std::pair<QString, QByteArray>> raw{{u"bom8.txt"_s, "\xEF\xBB\xBF"
                                                                    "ab"},
                                                    {u"le.txt"_s, QByteArray("\xFF\xFE"
                                                                             "a\0b\0",
                                                                             6)},
                                                    {u"be.txt"_s, QByteArray("\xFE\xFF\0a\0b", 6)},
                                                    {u"gb.txt"_s, "\xD6\xD0"
                                                                  "a"},
                                                    {u"real.txt"_s, "ab"}};
    // Files whose bytes do not all decode are left byte for byte as they were.
    const QList<std::pair<QString, QByteArray>> undecodable{
        {u"odd.txt"_s, QByteArray("\xFF\xFE"
                                  "a\0b",
                                  5)},
        {u"lone.txt"_s, QByteArray("\xFE\xFF\xD8\x3D\0a", 6)},
        {u"bad.txt"_s, "a\xFFz"}};
    for (const auto& [name, bytes] : raw + undecodable) {
        QFile f(t.root() + u'/' + name);
        QVERIFY(f.open(QIODevice::NewOnly) && f.write(bytes) == bytes.size());
    }
    QVERIFY(QFile::link(t.root() + u"/real.txt"_s, t.root() + u"/link.txt"_s));
    t.w.OptFStyle[4]->setChecked(true);
    t.w.ChBJ[4]->setChecked(true); // lists only text files: the list is read again
    const QStringList listed{u"cr.txt"_s,   u"lf.txt"_s,  u"crlf.txt"_s, u"bom8.txt"_s,
                             u"le.txt"_s,   u"be.txt"_s,  u"gb.txt"_s,   u"x.jpg"_s,
                             u"link.txt"_s, u"odd.txt"_s, u"lone.txt"_s, u"bad.txt"_s};
    fillList(t.w, t.root(), listed);
    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click();
    Snapshot after =
        expected({u"cr.txt=A\rB"_s, u"lf.txt=A\nB\n"_s, u"crlf.txt=A\r\nB"_s, u"x.jpg=ab"_s, u"bom8.txt=AB"_s,
                  u"le.txt=AB"_s, u"be.txt=AB"_s, u"gb.txt=中A"_s, u"real.txt=ab"_s, u"link.txt=ab"_s});
    for (const auto& [name, bytes] : undecodable)
        after.insert(name, bytes);
    QCOMPARE(t.files(), after);
    QVERIFY(QFileInfo(t.root() + u"/link.txt"_s).isSymLink());
    QCOMPARE(outcomes(t.w, 12).mid(7),
             (QStringList{u"x 不是文本文件(.txt)，未转换"_s, u"link 无法写入，未转换"_s,
                          u"odd 编码无法识别，未转换"_s, u"lone 编码无法识别，未转换"_s,
                          u"bad 编码无法识别，未转换"_s}));
    // A failure is never covered by the conversion message.
    QVERIFY(!t.services.msgPrompts().contains(u"转换完毕！"_s));
    QVERIFY(!t.w.IsBusy && t.w.cursor().shape() != Qt::WaitCursor);
}

void TestStyleRegexPinyin::contentsRenamed() {
    Tab t;
    QVERIFY(t.open(8, {u"notes.txt=ab cd"_s, u"keep.jpg=k"_s}, {}));
    t.w.OptFStyle[4]->setChecked(true);
    t.w.ChBJ[4]->setChecked(true);
    t.w.ChRen->setChecked(true);
    fillList(t.w, t.root(), {u"notes.txt"_s});
    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click();
    QCOMPARE(t.files(), expected({u"NOTES.txt=AB CD"_s, u"keep.jpg=k"_s}));
    QCOMPARE(t.w.SuccessCount, 1);
}

// A text file past the largest one read whole is left as it is, its row saying why, and is never
// read into memory; the other listed files are converted.
void TestStyleRegexPinyin::contentsPastTheCeiling() {
    Tab t;
    QVERIFY(t.open(8, {u"notes.txt=ab"_s, u"keep.jpg=k"_s}, {}));
    const QString big = t.root() + u"/big.txt"_s;
    QVERIFY(makeFiles(t.root(), {u"big.txt=ab"_s}));
    QVERIFY(QFile::resize(big, MaxTextFileBytes + 1)); // sparse: nothing is really written
    t.w.OptFStyle[4]->setChecked(true);
    t.w.ChBJ[4]->setChecked(true);
    fillList(t.w, t.root(), {u"big.txt"_s, u"notes.txt"_s});
    t.services.answerMsg(vb::No);
    t.part().CmdRename2_Click();
    QCOMPARE(outcomes(t.w, 2), (QStringList{u"big 文件超过256 MiB，未转换"_s, u"notes"_s}));
    QCOMPARE(QFileInfo(big).size(), MaxTextFileBytes + 1);
    QVERIFY(QFile::remove(big)); // too large to snapshot
    QCOMPARE(t.files(), expected({u"notes.txt=AB"_s, u"keep.jpg=k"_s}));
    QVERIFY(!t.w.IsBusy);
}

void TestStyleRegexPinyin::regexPreview_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("result");

    QTest::newRow("replace all") << u"banana"_s << regex(u"a"_s, u"X"_s) << u"bXnXnX"_s;
    QTest::newRow("first match") << u"banana"_s << regex(u"a"_s, u"X"_s, first) << u"bXnana"_s;
    QTest::newRow("last match") << u"banana"_s << regex(u"a"_s, u"X"_s, last) << u"bananX"_s;
    QTest::newRow("groups") << u"ep12-34"_s << regex(u"(\\d+)-(\\d+)"_s, u"$2-$1"_s) << u"ep34-12"_s;
    QTest::newRow("case sensitive") << u"aA"_s << regex(u"A"_s, u"x"_s, matchCase) << u"ax"_s;
    QTest::newRow("leading number") << u"123abc"_s << regex(QString(), QString(), leading) << u"abc"_s;
    QTest::newRow("trailing number") << u"a1b22"_s << regex(QString(), QString(), trailing) << u"a1b"_s;
    QTest::newRow("only digits stay") << u"123"_s << regex(QString(), QString(), trailing) << u"123"_s;
    QTest::newRow("script after the rule") << u"電影"_s << regex(u"q"_s, u"x"_s, script) << u"电影"_s;
}

void TestStyleRegexPinyin::regexPreview() {
    QFETCH(QString, name);
    QFETCH(Setup, setup);
    QFETCH(QString, result);

    Tab t;
    QVERIFY(t.open(8, specsOf({name + u".jpg"_s}), {name + u".jpg"_s}));
    setup(t.w);
    t.part().CmdRex_Click();
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(1, ColCurName), result);
    QCOMPARE(controlTag(t.w.CmdRex), u"1"_s);
    QVERIFY(t.w.CmdRename2->isEnabled() && !t.w.IsBusy && t.w.isEnabled());
}

void TestStyleRegexPinyin::regexSyntaxErrorAndStaleNames() {
    Tab t;
    QVERIFY(t.open(8, specsOf({u"ab.jpg"_s, u"cd.jpg"_s}), {u"ab.jpg"_s, u"cd.jpg"_s}));
    regex(u"("_s, u"x"_s)(t.w);
    t.part().CmdRex_Click();
    QCOMPARE(t.services.msgCalls.last().prompt, u"正则表达式语法错误，请修正后重试！"_s);
    QCOMPARE(outcomes(t.w, 2), (QStringList{u"ab"_s, u"cd"_s}));
    QCOMPARE(controlTag(t.w.CmdRex), u"0"_s);
    QVERIFY(!t.w.IsBusy && t.w.isEnabled());

    // A row the new pattern misses loses the earlier preview's name.
    t.w.TS->setText(u"a"_s);
    t.part().CmdRex_Click();
    t.w.TS->setText(u"c"_s);
    t.part().CmdRex_Click();
    QCOMPARE(outcomes(t.w, 2), (QStringList{u"ab"_s, u"xd"_s}));
}

void TestStyleRegexPinyin::regexRun() {
    const QStringList names{u"a1.jpg"_s, u"a2.jpg"_s, u"b1.jpg"_s};
    Tab t;
    QVERIFY(t.open(8, specsOf(names + QStringList{u"z.jpg"_s}), names));
    regex(u"\\d"_s, QString())(t.w);
    t.part().CmdRex_Click();
    t.w.MSFlexGrid1->setTextMatrix(3, ColCurName, u"b/x"_s); // a "/" the replacement could make
    t.part().CmdRename2_Click();
    // The clash takes the suffix though ChSame is unticked; the "/" moves nothing.
    QCOMPARE(t.files(),
             expected({u"a.jpg=a1.jpg"_s, u"a_同名0.jpg=a2.jpg"_s, u"b1.jpg=b1.jpg"_s, u"z.jpg=z.jpg"_s}));
    QCOMPARE(outcomes(t.w, 3), (QStringList{u"a"_s, u"a_同名0"_s, u"b1 更名失败"_s}));
    QVERIFY(t.w.inRenamedState() && controlTag(t.w.CmdRex) == u"0"_s);
    t.w.UndoAll->setChecked(true);
    t.w.engine().CmdUndo_Click();
    QCOMPARE(t.files(), expected(specsOf(names + QStringList{u"z.jpg"_s})));
}

void TestStyleRegexPinyin::pinyinPreview() {
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << u"重庆%1.jpg"_s.arg(i);
    Tab t;
    QVERIFY(t.open(8, specsOf(names), {}));
    t.w.ChHanToPY->setChecked(true); // empties the list: it is read again
    fillList(t.w, t.root(), names);
    t.part().CmdHtoPYPre_Click();
    // The tab's default boxes: the name read in context, tones stripped.
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(10, ColCurName), u"chongqing10"_s);
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(11, ColCurName), u"重庆11"_s);
    QCOMPARE(t.files(), expected(specsOf(names)));
}

void TestStyleRegexPinyin::pinyinNames() {
    const QStringList names{u"中.jpg"_s, u"钟.jpg"_s, u"中文.png"_s};
    Tab t;
    QVERIFY(t.open(8, specsOf(names), {}));
    t.w.ChHanToPY->setChecked(true);
    fillList(t.w, t.root(), names.mid(0, 2));
    t.part().CmdRename2_Click();
    QCOMPARE(t.files(), expected({u"zhong.jpg=中.jpg"_s, u"钟.jpg=钟.jpg"_s, u"中文.png=中文.png"_s}));
    QCOMPARE(outcomes(t.w, 2), (QStringList{u"zhong"_s, u"钟 更名失败"_s}));

    // A separator no file name may hold fails the row; nothing moves.
    fillList(t.w, t.root(), {u"中文.png"_s});
    t.w.ChSeperator->setChecked(true);
    t.w.CmbSeparator->setCurrentIndex(3); // "|"
    t.part().CmdRename2_Click();
    QCOMPARE(outcomes(t.w, 1), QStringList{u"中文 更名失败"_s});
    QCOMPARE(t.files(), expected({u"zhong.jpg=中.jpg"_s, u"钟.jpg=钟.jpg"_s, u"中文.png=中文.png"_s}));
    QVERIFY(!t.w.IsBusy && !t.w.inRenamedState());
}

// The separator box as a user works it before a preview: the chosen separator serves only while the
// box stays ticked; unticked, the list greys out and goes back to "无", and names run together.
void TestStyleRegexPinyin::separatorBox_data() {
    QTest::addColumn<int>("item");     // chosen in the list while the box is ticked
    QTest::addColumn<bool>("untick");  // the box unticked again before the preview
    QTest::addColumn<QString>("name"); // the preview of 中文
    QTest::newRow("\"-\" kept") << 14 << false << u"zhong-wen"_s;
    QTest::newRow("\"-\", box unticked") << 14 << true << u"zhongwen"_s;
    QTest::newRow("\"/\", box unticked") << 11 << true << u"zhongwen"_s;
    QTest::newRow("space, box unticked") << 2 << true << u"zhongwen"_s;
}

void TestStyleRegexPinyin::separatorBox() {
    QFETCH(int, item);
    QFETCH(bool, untick);
    QFETCH(QString, name);
    const QStringList names{u"中文.jpg"_s};
    Tab t;
    QVERIFY(t.open(8, specsOf(names), {}));
    t.w.ChHanToPY->click();
    fillList(t.w, t.root(), names);
    t.w.ChSeperator->click();
    QVERIFY(t.w.CmbSeparator->isEnabled());
    t.w.CmbSeparator->setCurrentIndex(item);
    if (untick) t.w.ChSeperator->click();
    QCOMPARE(t.w.CmbSeparator->isEnabled(), !untick);
    t.w.CmdHtoPYPre->click();
    QCOMPARE(outcomes(t.w, 1), QStringList{name});
    QCOMPARE(t.files(), expected(specsOf(names)));
}

// Which mode boxes keep the listed rows: the regex box in both directions and leaving pinyin keep
// them; entering pinyin empties the list (the folder is read again for it). No file is touched.
void TestStyleRegexPinyin::modeBoxesAndTheList_data() {
    QTest::addColumn<Setup>("before"); // before the list is filled
    QTest::addColumn<Setup>("action");
    QTest::addColumn<bool>("kept");
    const Setup none = [](FRename&) {};
    const auto tick = [](QCheckBox* FRename::*box, bool on) {
        return Setup([box, on](FRename& w) { (w.*box)->setChecked(on); });
    };
    QTest::newRow("regex ticked") << none << tick(&FRename::ChRex, true) << true;
    QTest::newRow("regex unticked") << tick(&FRename::ChRex, true) << tick(&FRename::ChRex, false) << true;
    QTest::newRow("pinyin unticked") << tick(&FRename::ChHanToPY, true) << tick(&FRename::ChHanToPY, false)
                                     << true;
    QTest::newRow("regex ticked in pinyin mode")
        << tick(&FRename::ChHanToPY, true) << tick(&FRename::ChRex, true) << true;
    QTest::newRow("pinyin ticked") << none << tick(&FRename::ChHanToPY, true) << false;
    QTest::newRow("pinyin ticked in regex mode")
        << tick(&FRename::ChRex, true) << tick(&FRename::ChHanToPY, true) << false;
}

void TestStyleRegexPinyin::modeBoxesAndTheList() {
    QFETCH(Setup, before);
    QFETCH(Setup, action);
    QFETCH(bool, kept);
    const QStringList names{u"a.jpg"_s, u"b.jpg"_s};
    Tab t;
    QVERIFY(t.open(8, specsOf(names), {}));
    before(t.w);
    fillList(t.w, t.root(), names);
    action(t.w);
    QCOMPARE(t.w.MSFlexGrid1->holdsFile(1), kept);
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(2, ColOrgName), kept ? u"b"_s : QString());
    QCOMPARE(t.files(), expected(specsOf(names)));
}

// The previews and the style run write their rows quietly and signal them in batches: the view
// still learns of every row's new name, and the list signals again afterwards.
void TestStyleRegexPinyin::viewLearnsOfEveryRow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Setup>("run");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("after");
    const QStringList unchanged{u"ab1.jpg=ab1.jpg"_s, u"ab2.jpg=ab2.jpg"_s, u"ab3.jpg=ab3.jpg"_s};
    QTest::newRow("wildcard preview") << 7 << Setup([](FRename& w) {
        w.TReplace2->setText(u"b?"_s);
        w.TReplaceNew2->setText(u"x"_s);
        w.CmdTPFPre->setText(u"全预览"_s);
        w.wordStyleRegexPinyin().CmdTPFPre_Click();
    }) << QStringList{u"ax"_s, u"ax"_s, u"ax"_s}
                                      << unchanged;
    QTest::newRow("regex preview") << 8 << Setup([](FRename& w) {
        regex(u"b"_s, u"x"_s)(w);
        w.wordStyleRegexPinyin().CmdRex_Click();
    }) << QStringList{u"ax1"_s, u"ax2"_s, u"ax3"_s}
                                   << unchanged;
    QTest::newRow("style run") << 8 << Setup([](FRename& w) {
        style(4)(w);
        w.wordStyleRegexPinyin().CmdRename2_Click();
    }) << QStringList{u"AB1"_s, u"AB2"_s, u"AB3"_s}
                               << QStringList{u"AB1.jpg=ab1.jpg"_s, u"AB2.jpg=ab2.jpg"_s,
                                              u"AB3.jpg=ab3.jpg"_s};
}

void TestStyleRegexPinyin::viewLearnsOfEveryRow() {
    QFETCH(int, tab);
    QFETCH(Setup, run);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, after);
    const QStringList names{u"ab1.jpg"_s, u"ab2.jpg"_s, u"ab3.jpg"_s};
    Tab t;
    QVERIFY(t.open(tab, specsOf(names), names));
    t.services.answerMsgs({vb::Yes, vb::Yes});
    if (tab == 8)
        t.services.onMsgBox = [](const FakeServices::MsgCall& call) {
            return call.prompt.startsWith(u"处理完毕"_s) ? int(vb::No) : 0;
        };
    FileListModel& list = t.w.MSFlexGrid1->list();
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    run(t.w);
    QCOMPARE(outcomes(t.w, 3), rows);
    QList<bool> learnt(rows.size(), false); // by model row, for the new-name column
    for (const QList<QVariant>& signal : changed) {
        const QModelIndex from = signal[0].toModelIndex(), to = signal[1].toModelIndex();
        for (int r = from.row(); r <= to.row() && r < rows.size(); ++r)
            learnt[r] = learnt[r] || (from.column() <= ColCurName && ColCurName <= to.column());
    }
    QCOMPARE(learnt, QList<bool>(rows.size(), true));
    QVERIFY(!list.signalsBlocked());
    QCOMPARE(t.files(), expected(after));
}

void TestStyleRegexPinyin::pinyinTextFiles() {
    Tab t;
    QVERIFY(t.open(8, {u"a.txt=中\r\n银行"_s, u"b.txt=中"_s, u"b_转换.txt=old"_s, u"e.txt"_s}, {}));
    t.w.ChHanToPY->setChecked(true);
    t.w.OptDocument->setChecked(true);
    QVERIFY(!t.w.ChHtoPYDoc->isEnabled());
    fillList(t.w, t.root(), {u"a.txt"_s, u"b.txt"_s, u"e.txt"_s});
    t.part().CmdRename2_Click();
    // To a copy: the source stays, an existing copy is never overwritten, an empty file is skipped.
    QCOMPARE(t.files(), expected({u"a.txt=中\r\n银行"_s, u"a_转换.txt=zhōng\r\nyín háng"_s, u"b.txt=中"_s,
                                  u"b_转换.txt=old"_s, u"e.txt"_s}));
    QCOMPARE(t.w.MSFlexGrid1->textMatrix(2, ColInfo), u"转换后的文件已存在，未转换"_s);

    t.services.answerMsg(vb::Yes);
    t.w.ChOverWr->setChecked(true);
    fillList(t.w, t.root(), {u"b.txt"_s});
    t.part().CmdRename2_Click();
    QCOMPARE(t.files(), expected({u"a.txt=中\r\n银行"_s, u"a_转换.txt=zhōng\r\nyín háng"_s, u"b.txt=zhōng"_s,
                                  u"b_转换.txt=old"_s, u"e.txt"_s}));
}

// The hint line after each kind of run of the tab: no "please wait" of the run is left on it.
void TestStyleRegexPinyin::hintLineAfterARun_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("regexPreview"); // the regex preview runs over the listed file first
    QTest::addColumn<int>("answer");        // to the run's closing question or message
    QTest::addColumn<QString>("hint");

    const QString restore = u"双击当前行则还原当前行的文件名；人工修改后Ctrl+Q确认修改。"_s;
    const QString remove = u"双击当前行则删除之。"_s;
    const Setup contents = [](FRename& w) {
        w.OptFStyle[4]->setChecked(true);
        w.ChBJ[4]->setChecked(true);
    };
    const Setup pinyin = [](FRename& w) { w.ChHanToPY->setChecked(true); };
    QTest::newRow("style, kept undoable") << u"ab.jpg"_s << style(4) << false << int(vb::No) << restore;
    QTest::newRow("style, refreshed") << u"ab.jpg"_s << style(4) << false << int(vb::Yes) << remove;
    QTest::newRow("contents") << u"ab.txt"_s << contents << false << int(vb::OK) << remove;
    QTest::newRow("regex") << u"ab.jpg"_s << regex(u"a"_s, u"b"_s) << true << int(vb::OK) << restore;
    // The pinyin conversion has no closing hint: the general one.
    QTest::newRow("pinyin") << u"中.jpg"_s << pinyin << false << int(vb::OK) << DefaultHint;
}

void TestStyleRegexPinyin::hintLineAfterARun() {
    QFETCH(QString, file);
    QFETCH(Setup, setup);
    QFETCH(bool, regexPreview);
    QFETCH(int, answer);
    QFETCH(QString, hint);

    Tab t;
    QVERIFY(t.open(8, specsOf({file}), {}));
    setup(t.w);
    fillList(t.w, t.root(), {file});
    if (regexPreview) t.part().CmdRex_Click();
    t.w.ShowHint(u"（提示行原有内容）"_s);
    t.services.clearRecords();
    t.services.answerMsg(answer);
    t.part().CmdRename2_Click();

    QVERIFY(!t.services.msgCalls.isEmpty());
    QCOMPARE(t.w.StatusBar2Text->text(), hint);
    QCOMPARE(t.w.StatusBar2->panelText(1), hint);
    QVERIFY(!t.w.IsBusy);
}

QTEST_MAIN(TestStyleRegexPinyin)
#include "tst_styleregexpinyin.moc"
