// Runs under injected failures of the file layer: for each run type, the run is repeated with its
// n-th file operation failing (for every n up to the operations the run makes, and each error
// kind), and every time no file is lost or changed except those the run reports as renamed or
// deleted, the failure is visible, the window is usable, and an undo brings every renamed file back.
#include "app/frename.h"
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "platform/fileops.h"
#include "runfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

const QStringList Listed{u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s, u"d.jpg"_s};
// Each file holds its own first name, so a file is known wherever it ends up.
const QStringList Specs{u"a.jpg=a"_s, u"b.jpg=b"_s, u"c.jpg=c"_s, u"d.jpg=d"_s, u"keep.txt=keep"_s};

const std::pair<const char*, int> Errors[] = {{"EACCES", EACCES}, {"ENOSPC", ENOSPC}, {"EIO", EIO},
                                              {"ENOENT", ENOENT}, {"EEXIST", EEXIST}, {"EXDEV", EXDEV}};

enum class RunType { AddRunThenUndo, NumberRunThenUndo, DeleteByType };

// A window listing Listed of folder on the tab the run type needs, armed for the run.
void prepare(FRename& w, const QString& folder, RunType type) {
    w.show();
    w.LDir->setCaption(folder);
    w.SSTab1->setCurrentIndex(type == RunType::DeleteByType ? 1 : type == RunType::NumberRunThenUndo ? 5 : 0);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    fillList(w, folder, Listed);
    if (type == RunType::DeleteByType) {
        const QSignalBlocker quiet(w.ChDelAllFiles);
        w.ChDelAllFiles->setChecked(true);
        w.CmdReName->setText(u"删除(&R)"_s);
    } else if (type == RunType::AddRunThenUndo) {
        w.ChchAddEnd->setChecked(true);
        w.TAdd->setText(u"x"_s);
    }
    w.CmdReName->setEnabled(true);
}

// The contents of every regular file below folder, each once: a lost file drops out, a copy shows.
QStringList contentsOf(const Snapshot& s) {
    QStringList all;
    for (auto it = s.begin(); it != s.end(); ++it)
        if (!it.key().endsWith(u'/')) all << QString::fromUtf8(it.value());
    all.sort();
    return all;
}

// How many file operations the run makes with nothing failing.
int operationsOf(RunType type, QTemporaryDir& sandbox) {
    QTemporaryDir dir(sandbox.path() + u"/count-XXXXXX"_s);
    if (!makeFiles(dir.path(), Specs)) return -1;
    FakeServices services;
    services.answerMsg(vb::No); // keep the run: the renamed state
    FRename w(services);
    prepare(w, dir.path(), type);
    FileOps::FaultInjection::failNth(0, 0);
    w.engine().CmdReName_Click();
    return FileOps::FaultInjection::operationCount();
}

} // namespace

class TestFaultInjection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void cleanup() { FileOps::FaultInjection::failNth(0, 0); }

    void everyFailure_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("err");
        const std::pair<const char*, RunType> types[] = {
            {"add run, then undo", RunType::AddRunThenUndo},
            {"number run, then undo", RunType::NumberRunThenUndo},
            {"delete by type", RunType::DeleteByType}};
        for (const auto& [typeName, type] : types) {
            const int count = operationsOf(type, m_sandbox);
            QVERIFY2(count > 0, typeName);
            for (int n = 1; n <= count; ++n)
                for (const auto& [errName, err] : Errors)
                    QTest::addRow("%s, operation %d, %s", typeName, n, errName) << int(type) << n << err;
        }
    }

    void everyFailure() {
        QFETCH(int, type);
        QFETCH(int, n);
        QFETCH(int, err);
        const RunType run = RunType(type);
        QTemporaryDir dir(m_sandbox.path() + u"/run-XXXXXX"_s);
        QVERIFY(makeFiles(dir.path(), Specs));
        const Snapshot before = snapshot(dir.path());

        FakeServices services;
        services.answerMsg(vb::No); // keep the run: the renamed state
        FRename w(services);
        prepare(w, dir.path(), run);
        FileOps::FaultInjection::failNth(n, err);
        w.engine().CmdReName_Click();
        FileOps::FaultInjection::failNth(0, 0);

        // The window is usable again.
        QVERIFY(!w.IsBusy);
        QVERIFY(w.isEnabled());

        const Snapshot after = snapshot(dir.path());
        FileGrid* g = w.MSFlexGrid1;
        if (run == RunType::DeleteByType) {
            // Every file is where it was, or deleted and gone from the list; the failure is told.
            QStringList expected{u"keep"_s};
            for (int row = 1; g->holdsFile(row); ++row)
                expected << g->textMatrix(row, ColOrgName);
            expected.sort();
            QCOMPARE(contentsOf(after), expected);
            for (auto it = after.begin(); it != after.end(); ++it)
                QCOMPARE(it.key(), before.key(it.value()));
            QVERIFY(services.msgPrompts().join(u'|').contains(u"失败1个"_s));
            return;
        }

        // No file lost or doubled; each listed file is under the name its row shows; the row whose
        // rename failed says so.
        QCOMPARE(contentsOf(after), contentsOf(before));
        int failedRows = 0;
        for (int row = 1; row <= int(Listed.size()); ++row) {
            const QString shown = g->textMatrix(row, ColCurName) + g->textMatrix(row, ColCurExt).mid(1);
            QCOMPARE(after.value(shown), g->textMatrix(row, ColOrgName).toUtf8());
            if (g->list().backColor(row, ColPath) == ColorFailed) ++failedRows;
        }
        QCOMPARE(failedRows, 1);
        QCOMPARE(after.value(u"keep.txt"_s), QByteArray("keep"));

        // Undo brings every renamed file back.
        w.UndoAll->setChecked(true);
        services.clearRecords();
        w.engine().CmdUndo_Click();
        QCOMPARE(snapshot(dir.path()), before);
    }

private:
    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
