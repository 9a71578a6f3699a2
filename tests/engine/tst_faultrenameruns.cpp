// Every run that renames listed files, the undo and the manual correction, under injected failures
// of the file layer: each step is first made once with nothing failing, to count its file
// operations and to see the state it leaves; then, for every n up to that count and each error
// kind, it is made again over a fresh folder with its n-th operation failing. Every time: no file
// is lost or changed except those the grid shows as renamed, each file that did not move is shown
// as failed (a reason on its row, red where the run marks red) or told in a message, nothing
// claims full success, the window is usable in the state a run leaves, and an undo afterwards
// brings every file back under its first name (a file the overwrite policy displaced too, unless
// the undo's box names it as lost). The runs with a conflict policy meet a file in the way, so
// that the policy's further operations (the trash's and the replace) fail too.
#include "engine/enginepart.h"
#include "listedit/listeditpart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include <QCheckBox> // before the fixtures, whose helpers use it

#include "../app/tabfixture.h"
#include "fakemediadetails.h"
#include "fakeservices.h"
#include "platform/fileops.h"
#include "runfixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

const QStringList Listed{u"中A-1.jpg"_s, u"中B-2.jpg"_s, u"中C-3.jpg"_s, u"中D-4.jpg"_s};
// Each file holds its own letter, so a file is known wherever it ends up.
const QStringList Specs{u"中A-1.jpg=a"_s, u"中B-2.jpg=b"_s, u"中C-3.jpg=c"_s, u"中D-4.jpg=d"_s,
                        u"keep.txt=keep"_s};

const std::pair<const char*, int> Errors[] = {{"EACCES", EACCES}, {"ENOSPC", ENOSPC}, {"EIO", EIO},
                                              {"ENOENT", ENOENT}, {"EEXIST", EEXIST}, {"EXDEV", EXDEV}};

// A window over its own folder of Specs, with Listed in the grid.
struct Session {
    QTemporaryDir dir;
    FakeServices services;
    FakeMediaDetails media;
    FRename w{services, media};
    explicit Session(const QString& sandbox) : dir(sandbox + u"/run-XXXXXX"_s) {}
    // clash: one more file, whose name a listed file's new name takes; policy: armPolicy's letter.
    bool open(int tab, const char* clash, char policy) {
        if (!dir.isValid() ||
            !makeFiles(dir.path(), clash ? Specs + QStringList{QString::fromUtf8(clash)} : Specs))
            return false;
        w.show();
        w.LDir->setCaption(dir.path());
        TabFixture::chooseTab(w, tab);
        fillList(w, dir.path(), Listed);
        w.CmdReName->setEnabled(true);
        armPolicy(w, services, policy);
        return true;
    }
};

// What is made under failure: a run of the rename command or of the tab's own command, the undo of
// every row after a run, or the manual correction of one row after a run.
enum class Step { Run, Undo, Correction };

struct Kind {
    const char* name;
    int tab;
    Step step;
    bool marksRed; // a failed row is coloured red, not only given its reason
    bool undoable; // the run can be undone
    void (*arm)(Session&);
    void (*make)(Session&);
    char policy = '-';           // the name-conflict policy (armPolicy)
    const char* clash = nullptr; // "name=contents" of a file in the way of row 1's new name
    bool rereads = false;        // the run ends with the list read again (a policy was ticked)
    bool beepsFailure = false;   // a failure is told by a beep (a refused double-click)
};

void renameCommand(Session& s) {
    s.w.engine().CmdReName_Click();
}
void tabCommand(Session& s) {
    s.w.wordStyleRegexPinyin().CmdRename2_Click();
}

void armAdd(Session& s) {
    s.w.ChchAddEnd->setChecked(true);
    s.w.TAdd->setText(u"x"_s);
}
// An add run kept undoable, then the step under test.
void armAfterAddRun(Session& s) {
    armAdd(s);
    renameCommand(s);
}

// An audio run from the tags, kept undoable, with row 1 current for the swap of its name's parts.
void armAfterAudioRun(Session& s) {
    for (int i = 0; i < Listed.size(); ++i)
        s.media.set(s.dir.filePath(Listed[i]),
                    {u"A%1"_s.arg(i), u"T%1"_s.arg(i), QString(), unsigned(i + 1)});
    renameCommand(s);
    s.w.MSFlexGrid1->setRow(1);
}

void armReplace(Session& s) {
    s.w.TReplace->setText(u"-"_s);
    s.w.TReplaceNew->setText(u"_"_s);
    s.w.ChckTReplaceAll->setChecked(true);
    s.w.TReplaceStartNo->setText(u"1"_s);
}
void armWildcard(Session& s) {
    s.w.TReplace2->setText(u"-?"_s);
    s.w.TReplaceNew2->setText(u"_"_s);
    s.services.answerMsgs({vb::Yes, vb::Yes});
    s.w.wordStyleRegexPinyin().CmdTPFPre_Click();
}
void armRegex(Session& s) {
    s.w.ChRex->setChecked(true);
    s.w.TS->setText(u"-"_s);
    s.w.TR->setText(u"_"_s);
    s.w.wordStyleRegexPinyin().CmdRex_Click();
}
void armExtension(Session& s) {
    s.w.TNewExt->setText(u"*.png"_s);
}

const Kind Kinds[] = {
    {"add", 0, Step::Run, true, true, armAdd, renameCommand},
    {"delete", 1, Step::Run, true, true,
     [](Session& s) {
         s.w.ChchTDeleteAll->setChecked(false);
         s.w.TDelete->setText(u"-"_s);
         s.w.TDeleteStartNo->setText(u"1"_s);
     },
     renameCommand},
    {"replace", 2, Step::Run, true, true, armReplace, renameCommand},
    {"audio tags", 3, Step::Run, true, true,
     [](Session& s) {
         for (int i = 0; i < Listed.size(); ++i)
             s.media.set(s.dir.filePath(Listed[i]),
                         {u"A%1"_s.arg(i), u"T%1"_s.arg(i), QString(), unsigned(i + 1)});
     },
     renameCommand},
    {"swap", 4, Step::Run, true, true,
     [](Session& s) {
         s.w.OptExchangeToken->setChecked(true);
         s.w.TExToken->setText(u"-"_s);
         s.w.ChckTokenReserved->setChecked(true);
         s.w.LExStartNo->setCaption(u"1"_s);
     },
     renameCommand},
    {"number series", 5, Step::Run, true, true, [](Session&) {}, renameCommand},
    {"zero padding", 5, Step::Run, false, true,
     [](Session& s) {
         s.w.ChNum->setChecked(true);
         s.w.LStep->setCaption(u"1"_s);
     },
     renameCommand},
    {"extension", 6, Step::Run, true, true, armExtension, renameCommand},
    {"wildcard", 7, Step::Run, false, true, armWildcard, tabCommand},
    {"style", 8, Step::Run, false, true, [](Session& s) { s.w.OptFStyle[3]->setChecked(true); }, tabCommand},
    {"regex", 8, Step::Run, false, true, armRegex, tabCommand},
    // The pinyin run offers no undo: it keeps no renamed state.
    {"pinyin", 8, Step::Run, false, false,
     [](Session& s) {
         s.w.ChHanToPY->setChecked(true); // empties the list
         fillList(s.w, s.dir.path(), Listed);
     },
     tabCommand},
    {"source match", 9, Step::Run, true, true,
     [](Session& s) {
         for (int row = 1; row <= Listed.size(); ++row)
             s.w.MSFlexGrid1->setTextMatrix(row, ColCurName, u"n%1"_s.arg(row));
         s.w.CmdRecover->setEnabled(true); // names were imported
     },
     renameCommand},
    {"extract", 10, Step::Run, false, true, [](Session&) {}, renameCommand},
    {"undo of every row", 0, Step::Undo, true, true, armAfterAddRun,
     [](Session& s) {
         s.w.UndoAll->setChecked(true);
         s.w.engine().CmdUndo_Click();
     }},
    {"undo of the selected rows", 0, Step::Undo, true, true,
     [](Session& s) {
         armAfterAddRun(s);
         s.w.MSFlexGrid1->setRow(1);
         s.w.MSFlexGrid1->setRowSel(int(Listed.size()));
     },
     [](Session& s) { s.w.engine().CmdUndo_Click(); }},
    {"manual correction", 0, Step::Correction, false, true,
     [](Session& s) {
         armAfterAddRun(s);
         s.w.MSFlexGrid1->setRow(2);
         s.w.MSFlexGrid1->setColSel(s.w.MSFlexGrid1->cols() - 1);
         s.w.TMod->setText(u"手改"_s);
     },
     [](Session& s) { s.w.engine().TMod_KeyUp(Qt::Key_Q, 2); }},
    {"audio name parts swapped by a double-click", 3, Step::Correction, false, true, armAfterAudioRun,
     [](Session& s) { s.w.listEdit().MSFlexGrid1_DblClick(); }, '-', nullptr, false, true},
    // The runs again, each with a file in the way of row 1 and the conflict policy that settles it
    // by a second file operation. With a policy ticked the rename command reads the list again.
    {"replace, overwriting", 2, Step::Run, true, false,
     [](Session& s) {
         armReplace(s);
         s.services.answerMsg(vb::Ignore); // go on with the overwrite policy
     },
     renameCommand, 'f', "中A_1.jpg=z", true},
    {"replace, suffix", 2, Step::Run, true, false, armReplace, renameCommand, 'g', "中A_1.jpg=z", true},
    {"extension, suffix", 6, Step::Run, true, false, armExtension, renameCommand, 'g', "中A-1.png=z", true},
    {"wildcard, overwriting", 7, Step::Run, false, true, armWildcard, tabCommand, 'f', "中A_.jpg=z"},
    {"regex, suffix", 8, Step::Run, false, true, armRegex, tabCommand, '-', "中A_1.jpg=z"},
};

// The name of row's file as the row shows it.
QString shownName(const FRename& w, int row) {
    return w.MSFlexGrid1->textMatrix(row, ColCurName) + w.MSFlexGrid1->textMatrix(row, ColCurExt).mid(1);
}

// The state a run leaves the window in, control by control.
QString stateOf(const FRename& w) {
    QString state;
    for (const QWidget* c :
         std::initializer_list<const QWidget*>{w.CmdReName, w.CmdRename2, w.CmdUndo, w.UndoAll, w.CmdRefresh,
                                               w.CmdSnap, w.TMod, w.SSTab1, w.CmdAddNewFiles, &w})
        state += enabledFlag(c) ? u'1' : u'0';
    return state + (w.IsBusy ? u"busy"_s : QString());
}

bool anyPromptHolds(const FakeServices& services, const QStringList& texts) {
    for (const QString& prompt : services.msgPrompts())
        for (const QString& text : texts)
            if (prompt.contains(text)) return true;
    return false;
}

// The path of the file holding contents in snap.
QString pathHolding(const Snapshot& snap, const QByteArray& contents) {
    return snap.key(contents);
}

// Where each listed file (by its contents in first) lies in snap; empty where it is gone.
QStringList placesOf(const Snapshot& first, const Snapshot& snap) {
    QStringList places;
    for (const QString& name : Listed)
        places << pathHolding(snap, first.value(name));
    return places;
}

// What the step did with nothing failing.
struct CleanOutcome {
    int operations = 0;
    QStringList places; // placesOf after the step
    QString state;
};

} // namespace

class TestFaultRenameRuns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void cleanup() { FileOps::FaultInjection::failNth(0, 0); }

    void everyFailure_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("err");
        for (int k = 0; k < int(std::size(Kinds)); ++k)
            for (const auto& [errName, err] : Errors)
                QTest::addRow("%s, %s", Kinds[k].name, errName) << k << err;
    }

    void everyFailure() {
        QFETCH(int, kind);
        QFETCH(int, err);
        const Kind& k = Kinds[kind];
        const CleanOutcome clean = cleanRun(k);
        QVERIFY(clean.operations > 0);
        for (int n = 1; n <= clean.operations; ++n) {
            const QString problem = faultedRun(k, n, err, clean);
            QVERIFY2(problem.isEmpty(), qPrintable(u"operation %1: "_s.arg(n) + problem));
        }
    }

private:
    CleanOutcome cleanRun(const Kind& k) {
        CleanOutcome out;
        Session s(m_sandbox.path());
        if (!s.open(k.tab, k.clash, k.policy)) return out;
        const Snapshot first = snapshot(s.dir.path());
        k.arm(s);
        const Snapshot before = snapshot(s.dir.path());
        FileOps::FaultInjection::failNth(0, 0);
        k.make(s);
        out.operations = FileOps::FaultInjection::operationCount();
        out.places = placesOf(first, snapshot(s.dir.path()));
        out.state = stateOf(s.w);
        // Nothing failed, and the step moved the files it is meant to move.
        for (int row = 1; row <= Listed.size(); ++row)
            if (!s.w.MSFlexGrid1->textMatrix(row, ColInfo).isEmpty()) out.operations = -1;
        if (out.places == placesOf(first, before)) out.operations = -1;
        return out;
    }

    // The first fault found when the step's n-th file operation fails with err, or nothing.
    QString faultedRun(const Kind& k, int n, int err, const CleanOutcome& clean) {
        Session s(m_sandbox.path());
        if (!s.open(k.tab, k.clash, k.policy)) return u"folder not made"_s;
        const Snapshot first = snapshot(s.dir.path());
        k.arm(s);
        const Snapshot before = snapshot(s.dir.path());
        s.services.clearRecords();
        FileOps::FaultInjection::failNth(n, err);
        k.make(s);
        FileOps::FaultInjection::failNth(0, 0);
        FRename& w = s.w;
        const Snapshot after = snapshot(s.dir.path());
        const QStringList places = placesOf(first, after);

        // Where every file must be: a listed file that moved went to the name its row shows, unless
        // the list was read again; a row that failed left its file where it was; nothing else
        // changed, but for a file the overwrite policy replaced.
        Snapshot expectedAfter = before;
        bool anyFailed = false;
        const bool failureTold =
            anyPromptHolds(s.services, {u"失败"_s}) || (k.beepsFailure && s.services.beeps > 0);
        for (int row = 1; row <= Listed.size(); ++row) {
            const QByteArray contents = first.value(Listed[row - 1]);
            const QString was = pathHolding(before, contents);
            const QString now = places[row - 1];
            if (now.isEmpty()) return u"row %1's file is gone"_s.arg(row);
            const bool failed = !k.rereads && !w.MSFlexGrid1->textMatrix(row, ColInfo).isEmpty();
            anyFailed = anyFailed || failed;
            if (failed && k.marksRed && w.MSFlexGrid1->list().backColor(row, ColPath) != ColorFailed)
                return u"row %1 failed without the red mark"_s.arg(row);
            if (failed && now != was) return u"row %1 failed, but its file moved"_s.arg(row);
            if (!failed && !k.rereads && now != was && now != shownName(w, row))
                return u"row %1 shows %2, its file is %3"_s.arg(row).arg(shownName(w, row), now);
            if (!failed && now == was && clean.places[row - 1] != was && !failureTold)
                return u"row %1 did not move and nothing says so"_s.arg(row);
            expectedAfter.remove(was);
            expectedAfter.insert(now, contents);
        }
        if (after != expectedAfter)
            return u"files %1, expected %2"_s.arg(QStringList(after.keys()).join(u','),
                                                  QStringList(expectedAfter.keys()).join(u','));
        // Where no operation fails by itself, the injected failure shows somewhere.
        if (!k.clash && !anyFailed && !failureTold && places == clean.places)
            return u"the failure left no trace"_s;
        if ((anyFailed || places != clean.places) &&
            anyPromptHolds(s.services, {u"全部成功"_s, u"已全部撤销更名"_s, u"纠正成功"_s}))
            return u"success claimed"_s;

        // The window is usable, in the state the step leaves.
        if (k.step == Step::Undo) {
            if (w.IsBusy || !w.isEnabled() || !enabledFlag(w.CmdUndo) || !enabledFlag(w.UndoAll))
                return u"undo not offered again: "_s + stateOf(w);
        } else if (stateOf(w) != clean.state) {
            return u"state %1, after a clean step %2"_s.arg(stateOf(w), clean.state);
        }

        // An undo brings every file back, one the overwrite policy displaced too (the trash kept
        // it), and says it did; a displaced file that no trash could keep is named in its box.
        if (!k.undoable) return {};
        s.services.clearRecords();
        w.UndoAll->setChecked(true);
        w.engine().CmdUndo_Click();
        Snapshot restored = first;
        for (auto it = first.begin(); it != first.end(); ++it)
            if (pathHolding(after, it.value()).isEmpty() &&
                anyPromptHolds(s.services, {s.dir.filePath(it.key()) + u"（已无法找回）"_s}))
                restored.remove(it.key());
        if (snapshot(s.dir.path()) != restored) return u"undo did not restore every file"_s;
        if (anyPromptHolds(s.services, {u"失败"_s}) || w.inRenamedState())
            return u"undo reports a failure: "_s + s.services.msgPrompts().join(u'|');
        if (w.IsBusy || !w.isEnabled()) return u"window left busy after undo"_s;
        return {};
    }

    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestFaultRenameRuns)
#include "tst_faultrenameruns.moc"
