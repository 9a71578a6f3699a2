// The tools and the file writes under injected failures of the file layer: each run type is
// repeated with its n-th file operation failing, for every n up to the operations a clean run
// makes and each error kind. Every time, the disk holds exactly what the window reports (a row's
// outcome, a count in a message), so no file is lost or changed unreported; a failure shows as a
// row's reason or a message; the window is usable afterwards; and where the run leaves an undo,
// the undo brings every renamed file back.
#include "app/frename.h"
#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "listedit/listeditpart.h"
#include "listedit/nametable.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include "platform/fileops.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "../engine/runfixture.h"
#include "fakeservices.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

enum class RunType {
    Copy,
    Extensionless,
    FolderMode,
    SizeMarking,
    StyleContents,
    StyleContentsAndNames,
    PinyinCopy,
    PinyinSource,
    NumberedTextFiles,
    Dump,
    NameTable,
    SignatureFiles
};

// The files each run starts from, below the test's root: the working folder "work", the copy's
// output folder "out" and the data folder "data".
QStringList specsOf(RunType type) {
    switch (type) {
    case RunType::Copy:
        return {u"work/a.jpg=a"_s, u"work/b.jpg=b"_s, u"work/c.jpg=c"_s, u"work/keep.txt=keep"_s,
                u"out/a.jpg=old"_s};
    case RunType::Extensionless:
        return {u"work/README=r"_s, u"work/LICENSE=l"_s, u"work/keep.txt=keep"_s};
    case RunType::FolderMode:
    case RunType::SizeMarking:
        return {u"work/s/f=1"_s, u"work/t/g=2"_s, u"work/loose.txt=l"_s};
    case RunType::StyleContents:
    case RunType::StyleContentsAndNames:
        return {u"work/a.txt=ab"_s, u"work/b.txt=cd"_s, u"work/keep.jpg=k"_s};
    case RunType::PinyinCopy:
    case RunType::PinyinSource:
        return {u"work/a.txt=中"_s, u"work/b.txt=文"_s, u"work/keep.jpg=k"_s};
    case RunType::NumberedTextFiles:
        return {u"work/keep.jpg=k"_s};
    case RunType::Dump:
        return {u"work/a.jpg=a"_s, u"work/b.jpg=b"_s, u"work/文件名列表.txt=old"_s};
    case RunType::NameTable:
        return {u"work/a.jpg=a"_s, u"work/b.jpg=b"_s, u"data/"_s + NameTableFileName + u"=old"_s};
    case RunType::SignatureFiles:
        return {u"work/keep.jpg=k"_s, u"data/"_s};
    }
    return {};
}

// Text files with a signature, each holding one line, which the extract tab converts in place
// before it renames the file after that line: file name → the line.
const QList<std::pair<QString, QString>> SignatureLines{
    {u"le"_s, u"名字"_s}, {u"be"_s, u"乙"_s}, {u"u8"_s, u"甲"_s}};

// The file's line and a line break, in UTF-16 LE ("le"), UTF-16 BE ("be") or UTF-8 ("u8"), each
// behind its signature.
QByteArray signatureBytes(const QString& name, const QString& line) {
    const QString text = line + u"\r\n"_s;
    if (name == u"u8") return "\xEF\xBB\xBF" + text.toUtf8();
    QByteArray bytes = name == u"le" ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        bytes.append(name == u"le" ? lo : hi).append(name == u"le" ? hi : lo);
    }
    return bytes;
}

// The box that arms the run, unticked after any run; none for a run started by a button.
QCheckBox* armingBox(FRename& w, RunType type) {
    switch (type) {
    case RunType::Copy:
        return w.ChPlaceTop[4];
    case RunType::Extensionless:
        return w.ChPlaceTop[2];
    case RunType::SizeMarking:
        return w.ChDelFold;
    case RunType::Dump:
        return w.ChFileNameDat;
    default:
        return nullptr;
    }
}

// Sets the window up for the run over root and starts it, as a user does.
void run(FRename& w, FakeServices& services, const QString& root, RunType type) {
    const QString work = root + u"/work"_s;
    w.show();
    w.LDir->setCaption(work);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    switch (type) {
    case RunType::Copy: {
        w.SSTab1->setCurrentIndex(6);
        {
            const QSignalBlocker quiet(w.ChPlaceTop[4]);
            w.ChPlaceTop[4]->setChecked(true);
        }
        w.Label2[2]->setCaption(u"输出文件夹："_s + root + u"/out/"_s);
        fillList(w, work, {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
        w.engine().CmdReName_Click();
        break;
    }
    case RunType::Extensionless: {
        w.SSTab1->setCurrentIndex(6);
        {
            const QSignalBlocker quiet(w.ChPlaceTop[2]);
            w.ChPlaceTop[2]->setChecked(true);
        }
        w.TNewExt->setText(u"*.txt"_s);
        fillList(w, work, {u"README"_s, u"LICENSE"_s});
        w.engine().CmdReName_Click();
        break;
    }
    case RunType::FolderMode:
        w.SSTab1->setCurrentIndex(0);
        w.ChchAddEnd->setChecked(true);
        w.TAdd->setText(u"X"_s);
        services.answerMsg(vb::OK);
        w.ChFold[0]->setChecked(true);
        break;
    case RunType::SizeMarking:
        w.SSTab1->setCurrentIndex(1);
        services.answerMsg(vb::OK);
        w.ChDelFold->setChecked(true);
        break;
    case RunType::StyleContents:
    case RunType::StyleContentsAndNames:
        w.SSTab1->setCurrentIndex(8);
        w.OptFStyle[4]->setChecked(true);
        w.ChBJ[4]->setChecked(true);
        w.ChRen->setChecked(type == RunType::StyleContentsAndNames);
        fillList(w, work, {u"a.txt"_s, u"b.txt"_s});
        w.wordStyleRegexPinyin().CmdRename2_Click();
        break;
    case RunType::PinyinCopy:
    case RunType::PinyinSource:
        w.SSTab1->setCurrentIndex(8);
        w.ChHanToPY->setChecked(true);
        w.OptDocument->setChecked(true);
        if (type == RunType::PinyinSource) {
            services.answerMsg(vb::Yes);
            w.ChOverWr->setChecked(true);
        }
        fillList(w, work, {u"a.txt"_s, u"b.txt"_s});
        w.wordStyleRegexPinyin().CmdRename2_Click();
        break;
    case RunType::NumberedTextFiles:
        w.SSTab1->setCurrentIndex(5);
        w.ChTxt->setChecked(true);
        w.TNewFile->setText(u"T"_s);
        w.TxtNo->setText(u"3"_s);
        services.answerMsg(vb::Yes); // the names as contents
        w.engine().CmdReName_Click();
        break;
    case RunType::Dump:
        w.ChFileNameDat->setChecked(true);
        services.answerMsg(vb::Cancel); // the read goes on after the dump
        w.CmdReadFiles->click();
        break;
    case RunType::SignatureFiles: {
        w.SSTab1->setCurrentIndex(10);
        fillList(w, work, {u"le.txt"_s, u"be.txt"_s, u"u8.txt"_s});
        services.answerMsg(vb::No); // keep the run: the renamed state
        const QString savedData = programValues().DataFolder;
        programValues().DataFolder = root + u"/data"_s;
        w.engine().CmdReName_Click();
        programValues().DataFolder = savedData;
        break;
    }
    case RunType::NameTable: {
        fillList(w, work, {u"a.jpg"_s, u"b.jpg"_s});
        w.CmdSnap->setEnabled(true);
        services.answerMsg(vb::Yes); // with full paths
        const QString savedData = programValues().DataFolder;
        programValues().DataFolder = root + u"/data"_s;
        w.listEdit().CmdSnap_Click();
        programValues().DataFolder = savedData;
        break;
    }
    }
}

// The first message prompt matching pattern, and its first captured number (0 when none matched).
int countIn(const QStringList& prompts, const QString& pattern) {
    const QRegularExpression re(pattern);
    for (const QString& p : prompts)
        if (const auto m = re.match(p); m.hasMatch()) return m.captured(1).toInt();
    return 0;
}

bool told(const QStringList& prompts, const QString& start) {
    return std::any_of(prompts.begin(), prompts.end(), [&](const QString& p) { return p.startsWith(start); });
}

// before with the entry at from (and everything below it) moved to to.
Snapshot moved(const Snapshot& before, const QString& from, const QString& to) {
    Snapshot out;
    for (auto it = before.begin(); it != before.end(); ++it) {
        QString key = it.key();
        if (key == from || key.startsWith(from + u'/')) key = to + key.mid(from.size());
        out.insert(key, it.value());
    }
    return out;
}

// The copy: the working folder and every earlier output file untouched; each new output file holds
// one listed file's contents under its own name or a numbered one, each at most once; the files not
// copied are the count the message tells.
void checkCopy(const Snapshot& before, const Snapshot& after, const QStringList& prompts) {
    Snapshot kept = after;
    QStringList copied;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.contains(it.key())) continue;
        const QString c = QString::fromUtf8(it.value());
        const QRegularExpression name(u"^out/"_s + c + u"(_副本\\d+)?\\.jpg$"_s);
        QVERIFY2(QStringList({u"a"_s, u"b"_s, u"c"_s}).contains(c) && name.match(it.key()).hasMatch(),
                 qPrintable(it.key()));
        QVERIFY2(!copied.contains(c), qPrintable(c));
        copied << c;
        kept.remove(it.key());
    }
    QCOMPARE(kept, before);
    QCOMPARE(3 - int(copied.size()), countIn(prompts, u"^有(\\d+)个文件无法复制"_s));
}

// The numbered text files: those made hold their names; any not made is told, by the message that
// stopped the run at it or by the count of taken names.
void checkNumberedFiles(const QString& work, Snapshot expected, const Snapshot& after,
                        const QStringList& prompts) {
    const QString folder = u"work/新建文本文件"_s;
    const QString stop = [&] {
        for (const QString& p : prompts)
            if (p.startsWith(u"无法创建："_s)) return p.mid(5).section(u"\r\n"_s, 0, 0);
        return QString();
    }();
    if (stop == work + u"/新建文本文件"_s) {
        QCOMPARE(after, expected);
        return;
    }
    expected.insert(folder + u'/', QByteArray());
    int made = 0;
    for (int k = 1; k <= 3; ++k) {
        const QString file = folder + u"/T%1.txt"_s.arg(k);
        if (stop == work + u"/新建文本文件/T%1.txt"_s.arg(k)) break;
        if (!after.contains(file)) continue;
        expected.insert(file, u"T%1\r\n"_s.arg(k).toUtf8());
        ++made;
    }
    QCOMPARE(after, expected);
    if (stop.isEmpty()) QCOMPARE(3 - made, countIn(prompts, u"其中 (\\d+)个文件名已被占用"_s));
}

// The disk as the window reports it after a run of type over before, for the runs whose outcome
// stands in the grid's rows or in one message.
Snapshot reported(RunType type, const Snapshot& before, const Snapshot& after, FRename& w,
                  const QStringList& prompts) {
    FileGrid* g = w.MSFlexGrid1;
    Snapshot out = before;
    const QHash<QString, QByteArray> pinyin{{u"a"_s, "zhōng"}, {u"b"_s, "wén"}};
    switch (type) {
    case RunType::Extensionless:
        for (int row = 1; row <= 2; ++row) {
            const QString name = g->textMatrix(row, ColOrgName);
            if (g->textMatrix(row, ColOrgExt) == u"*.txt"_s)
                out.insert(u"work/"_s + name + u".txt"_s, out.take(u"work/"_s + name));
            else if (g->textMatrix(row, ColInfo) != u"更名失败"_s)
                return {{u"row without its outcome"_s, name.toUtf8()}};
        }
        return out;
    case RunType::FolderMode:
        for (int row = 1; row <= 2; ++row) {
            const QString from = g->textMatrix(row, ColOrgName);
            const QString to = g->textMatrix(row, ColCurName);
            if (from != to)
                out = moved(out, u"work/"_s + from, u"work/"_s + to);
            else if (g->textMatrix(row, ColInfo) != u"失败"_s)
                return {{u"row without its outcome"_s, from.toUtf8()}};
        }
        return out;
    case RunType::SizeMarking: {
        // Every folder not marked is counted in the message, a taken marked name too.
        int unmarked = 0;
        for (const QString& name : {u"s"_s, u"t"_s}) {
            if (QFileInfo::exists(w.LDir->caption() + u"/可删除_"_s + name))
                out = moved(out, u"work/"_s + name, u"work/可删除_"_s + name);
            else
                ++unmarked;
        }
        if (unmarked != countIn(prompts, u"^有(\\d+)个文件夹无法打上"_s))
            return {{u"unmarked not told"_s, QByteArray::number(unmarked)}};
        return out;
    }
    case RunType::StyleContents:
    case RunType::StyleContentsAndNames:
    case RunType::PinyinCopy:
    case RunType::PinyinSource:
        for (int row = 1; row <= 2; ++row) {
            const QString name = g->textMatrix(row, ColOrgName);
            const QString reason = g->textMatrix(row, ColInfo);
            const QString path = u"work/"_s + name + u".txt"_s;
            if (type == RunType::StyleContentsAndNames) {
                // Converted unless the row says so; renamed, or the row says why not.
                const QString current = g->textMatrix(row, ColCurName);
                if (reason.endsWith(u"未转换"_s)) continue;
                out[path] = out[path].toUpper();
                if (current == name.toUpper() && reason.isEmpty())
                    out.insert(u"work/"_s + current + u".txt"_s, out.take(path));
                else if (current != name || reason.isEmpty())
                    return {{u"row without its outcome"_s, name.toUtf8()}};
                continue;
            }
            if (!reason.isEmpty()) {
                if (!reason.endsWith(u"未转换"_s)) return {{u"unexpected reason"_s, reason.toUtf8()}};
                continue;
            }
            if (type == RunType::StyleContents)
                out[path] = out[path].toUpper();
            else if (type == RunType::PinyinSource)
                out[path] = pinyin[name];
            else
                out.insert(u"work/"_s + name + u"_转换.txt"_s, pinyin[name]);
        }
        return out;
    case RunType::Dump:
        if (!told(prompts, u"无法在该目录下保存文件名列表"_s))
            out[u"work/文件名列表.txt"_s] = "a.jpg\r\nb.jpg\r\n";
        return out;
    case RunType::NameTable:
        if (!told(prompts, u"新旧文件名对照未能保存到"_s))
            out[u"data/"_s + NameTableFileName] =
                NameTableText(g->list(), w.ProcCount, NameTableForm::FullPath);
        return out;
    case RunType::SignatureFiles:
        // A file renamed is named after its line; its contents are as they were or converted. The
        // swap's work file may stay in the data folder when it could not be deleted.
        for (int row = 1; row <= int(SignatureLines.size()); ++row) {
            const auto& [name, line] = SignatureLines[row - 1];
            const QString current = g->textMatrix(row, ColCurName);
            QString path = u"work/"_s + name + u".txt"_s;
            if (current != name) {
                if (current != line || !g->textMatrix(row, ColInfo).isEmpty())
                    return {{u"row named wrongly"_s, current.toUtf8()}};
                out.insert(u"work/"_s + line + u".txt"_s, out.take(path));
                path = u"work/"_s + line + u".txt"_s;
            } else if (g->textMatrix(row, ColInfo).isEmpty()) {
                return {{u"row without its outcome"_s, name.toUtf8()}};
            }
            if (after.value(path) == (line + u"\r\n"_s).toUtf8()) out[path] = after.value(path);
        }
        if (after.contains(u"data/tmptxt.txt"_s))
            out.insert(u"data/tmptxt.txt"_s, after.value(u"data/tmptxt.txt"_s));
        return out;
    default:
        return out;
    }
}

// Which of the controls that start or end a piece of work are enabled.
QStringList enabledControls(FRename& w) {
    QStringList on;
    for (QWidget* c : std::initializer_list<QWidget*>{w.CmdReName, w.CmdRefresh, w.CmdUndo, w.CmdReadFiles,
                                                      w.CmdBrowse, w.SSTab1, w.CmdAddNewFiles, w.CmdSnap})
        if (c->isEnabled()) on << c->objectName();
    return on;
}

// Runs type over a new root with the n-th file operation failing with err (n = 0: none) and checks
// the outcome; returns how many operations the run made. The clean run fills cleanState with the
// controls it leaves enabled.
int runAndCheck(const QString& sandbox, RunType type, int n, int err, QStringList& cleanState) {
    QTemporaryDir dir(sandbox + u"/run-XXXXXX"_s);
    const QString root = dir.path();
    bool made = makeFiles(root, specsOf(type)) && QDir().mkpath(root + u"/out"_s);
    if (type == RunType::SignatureFiles)
        for (const auto& [name, line] : SignatureLines) {
            QFile f(root + u"/work/"_s + name + u".txt"_s);
            made = made && f.open(QIODevice::NewOnly) && f.write(signatureBytes(name, line)) > 0;
        }
    if (!made) {
        QTest::qFail("files not made", __FILE__, __LINE__);
        return 0;
    }
    const Snapshot before = snapshot(root);

    FakeServices services;
    FRename w(services);
    FileOps::FaultInjection::failNth(n, err);
    run(w, services, root, type);
    const int operations = FileOps::FaultInjection::operationCount();
    FileOps::FaultInjection::failNth(0, 0);
    const Snapshot after = snapshot(root);
    const QStringList prompts = services.msgPrompts();

    [&] {
        if (type == RunType::Copy)
            checkCopy(before, after, prompts);
        else if (type == RunType::NumberedTextFiles)
            checkNumberedFiles(root + u"/work"_s, before, after, prompts);
        else
            QCOMPARE(after, reported(type, before, after, w, prompts));
        if (QTest::currentTestFailed()) return;

        // Folder mode holds the window until the list is refreshed.
        if (type == RunType::FolderMode) {
            QVERIFY(w.IsBusy && w.CmdRefresh->isEnabled());
            w.fileList().CmdRefresh_Click();
        }
        // The window is usable again, as after any run.
        QVERIFY(!w.IsBusy);
        QVERIFY(w.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w.cursor().shape() != Qt::WaitCursor);
        // Nothing that is enabled after a clean run is disabled after this one; a run that reports
        // a failure may leave more (the renamed state's refresh and undo, a save to repeat), and
        // the renamed state holds the tabs and the rename button until the refresh.
        const QStringList state = enabledControls(w);
        if (n == 0) cleanState = state;
        const bool renamedState = state.contains(u"CmdRefresh"_s);
        for (const QString& control : cleanState)
            QVERIFY2(state.contains(control) ||
                         (renamedState && (control == u"SSTab1" || control == u"CmdReName")),
                     qPrintable(control));
        if (QCheckBox* box = armingBox(w, type)) QVERIFY(!box->isChecked());

        // An undo the run leaves brings every file it renamed back under its old name.
        if (w.CmdUndo->isEnabled()) {
            Snapshot undone = after;
            FileGrid* g = w.MSFlexGrid1;
            for (int row = 1; g->holdsFile(row); ++row) {
                const QString ext = g->textMatrix(row, ColOrgExt).mid(1);
                const QString current = u"work/"_s + g->textMatrix(row, ColCurName) + ext;
                const QString old = u"work/"_s + g->textMatrix(row, ColOrgName) + ext;
                if (current != old) undone.insert(old, undone.take(current));
            }
            w.UndoAll->setChecked(true);
            w.engine().CmdUndo_Click();
            QCOMPARE(snapshot(root), undone);
        }
    }();
    if (QTest::currentTestFailed()) qWarning("failing operation %d of the run", n);
    return operations;
}

} // namespace

class TestFaultInjectionTools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void cleanup() { FileOps::FaultInjection::failNth(0, 0); }

    void everyFailure_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("err");
        const std::pair<const char*, RunType> types[] = {
            {"copy", RunType::Copy},
            {"extension-less", RunType::Extensionless},
            {"folder mode", RunType::FolderMode},
            {"size marking", RunType::SizeMarking},
            {"style contents", RunType::StyleContents},
            {"style contents and names", RunType::StyleContentsAndNames},
            {"pinyin to copies", RunType::PinyinCopy},
            {"pinyin in place", RunType::PinyinSource},
            {"numbered text files", RunType::NumberedTextFiles},
            {"dump", RunType::Dump},
            {"name table", RunType::NameTable},
            {"signature files", RunType::SignatureFiles}};
        const std::pair<const char*, int> errors[] = {{"EACCES", EACCES}, {"ENOSPC", ENOSPC},
                                                      {"EIO", EIO},       {"ENOENT", ENOENT},
                                                      {"EEXIST", EEXIST}, {"EXDEV", EXDEV}};
        for (const auto& [typeName, type] : types)
            for (const auto& [errName, err] : errors)
                QTest::addRow("%s, %s", typeName, errName) << int(type) << err;
    }

    // A clean run first counts the operations; then each one fails in turn.
    void everyFailure() {
        QFETCH(int, type);
        QFETCH(int, err);
        QStringList cleanState;
        const int count = runAndCheck(m_sandbox.path(), RunType(type), 0, 0, cleanState);
        if (QTest::currentTestFailed()) return;
        QVERIFY(count > 0);
        for (int n = 1; n <= count; ++n) {
            runAndCheck(m_sandbox.path(), RunType(type), n, err, cleanState);
            if (QTest::currentTestFailed()) return;
        }
    }

private:
    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestFaultInjectionTools)
#include "tst_faultinjection_tools.moc"
