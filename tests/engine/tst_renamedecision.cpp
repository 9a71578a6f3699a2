// The rename of one row under the name-conflict policy, without a window: every policy against
// every trigger, the overwrite's limits, the suffix counter. Every case checks the whole folder
// afterwards: names and contents.
#include "engine/renamedecision.h"
#include "testfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs one table-driven test over renameUnderConflictPolicy(). A row of rename_data() gives a
// starting folder, the call's arguments and the expected result; rename() builds that folder in a
// fresh temporary directory, makes the call once and compares folder, outcome and counter. The
// rows share only the data home, which initTestCase() has to set before the first overwrite. The
// metatype declarations let both enums travel through the table's columns.
Q_DECLARE_METATYPE(ConflictPolicy)
Q_DECLARE_METATYPE(ConflictTrigger)

namespace {

using testfixture::expected;
using testfixture::snapshot;
using testfixture::Snapshot;

bool makeFiles(const QString& root, const QStringList& specs) {
    return testfixture::makeSpecFiles(root, specs);
}

} // namespace

class TestRenameDecision : public QObject {
    Q_OBJECT

private slots:
    // The trash of the overwrite lies in a data home of the test's own.
    void initTestCase() {
        // A failure here keeps Qt Test from running any case, so no overwrite can reach the user's
        // own data home.
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }
    void rename_data();
    void rename();

private:
    // Lives as long as the test object, so a replaced file is still in the trash when rename()
    // reads it back; the destructor then removes it all.
    QTemporaryDir m_dataHome;
};

// Qt Test pairs this with rename() by the _data suffix and runs rename() once per row. The values
// of a row must follow the order and types of the columns, which are checked only at run time.
void TestRenameDecision::rename_data() {
    QTest::addColumn<QStringList>("before"); // the folder ("name=contents", "dir/")
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newExt");
    QTest::addColumn<ConflictPolicy>("policy");
    QTest::addColumn<ConflictTrigger>("trigger");
    QTest::addColumn<int>("counterBefore");
    QTest::addColumn<QString>("reason");    // "" = renamed
    QTest::addColumn<QString>("finalName"); // when renamed
    QTest::addColumn<int>("counterAfter");
    QTest::addColumn<QStringList>("after");

    using P = ConflictPolicy;
    using T = ConflictTrigger;
    // Reported when the policy does not take up the error, whatever the error was: an illegal name
    // or a missing source gives this text too. The plain text below means the policy stepped in
    // and still failed.
    const QString clash = u"失败(同名)"_s;
    const QString failed = u"失败"_s;
    // keep.txt is in every folder: no case may touch it.
    const QStringList ab{u"a.txt=A"_s, u"b.txt=B"_s, u"keep.txt=K"_s};
    // The folder for the missing-source rows: they still ask for a.txt, while b.txt already holds
    // the new name.
    const QStringList onlyB{u"b.txt=B"_s, u"keep.txt=K"_s};

    // The final name carries no extension: the outcome says c, the disk holds c.txt. With no error
    // to handle, the rename succeeds even under NoPolicy.
    QTest::newRow("plain") << QStringList{u"a.txt=A"_s, u"keep.txt=K"_s} << u"a.txt"_s << u"c"_s << u".txt"_s
                           << P::None << T::NoPolicy << 1 << QString() << u"c"_s << 1
                           << QStringList{u"c.txt=A"_s, u"keep.txt=K"_s};
    QTest::newRow("plain, extension dropped")
        << QStringList{u"a.txt=A"_s, u"keep.txt=K"_s} << u"a.txt"_s << u"c"_s << QString()
        << P::SameNameSuffix << T::AnyError << 1 << QString() << u"c"_s << 1
        << QStringList{u"c=A"_s, u"keep.txt=K"_s};

    // The file's own name: success without a disk change, whatever the policy.
    QTest::newRow("own name, overwrite") << ab << u"a.txt"_s << u"a"_s << u".txt"_s << P::Overwrite
                                         << T::AnyError << 1 << QString() << u"a"_s << 1 << ab;
    QTest::newRow("own name, suffix") << ab << u"a.txt"_s << u"a"_s << u".txt"_s << P::SameNameSuffix
                                      << T::AnyError << 1 << QString() << u"a"_s << 1 << ab;

    // The target exists: each policy against each trigger.
    for (const auto& [trigger, tag] :
         {std::pair{T::NoPolicy, "no trigger"}, std::pair{T::TargetExists, "clash"},
          std::pair{T::AnyError, "any error"}}) {
        // Without a policy the trigger makes no difference, so all three rows expect the same
        // failure and an untouched folder.
        QTest::addRow("exists, no policy, %s", tag) << ab << u"a.txt"_s << u"b"_s << u".txt"_s << P::None
                                                    << trigger << 1 << clash << QString() << 1 << ab;
    }
    QTest::newRow("exists, overwrite, no trigger") << ab << u"a.txt"_s << u"b"_s << u".txt"_s << P::Overwrite
                                                   << T::NoPolicy << 1 << clash << QString() << 1 << ab;
    QTest::newRow("exists, suffix, no trigger")
        << ab << u"a.txt"_s << u"b"_s << u".txt"_s << P::SameNameSuffix << T::NoPolicy << 1 << clash
        << QString() << 1 << ab;
    for (const auto& [trigger, tag] :
         {std::pair{T::TargetExists, "clash"}, std::pair{T::AnyError, "any error"}}) {
        // The old b.txt leaves the folder and its name now holds A; the counter stays at 1 because
        // no suffix was used.
        QTest::addRow("exists, overwrite, %s", tag)
            << ab << u"a.txt"_s << u"b"_s << u".txt"_s << P::Overwrite << trigger << 1 << QString() << u"b"_s
            << 1 << QStringList{u"b.txt=A"_s, u"keep.txt=K"_s};
        // Counter 1 goes into the name, b_同名1, and then moves to 2; b.txt keeps its contents.
        QTest::addRow("exists, suffix, %s", tag)
            << ab << u"a.txt"_s << u"b"_s << u".txt"_s << P::SameNameSuffix << trigger << 1 << QString()
            << u"b_同名1"_s << 2 << QStringList{u"b.txt=B"_s, u"b_同名1.txt=A"_s, u"keep.txt=K"_s};
    }

    // Overwrite replaces only a regular file, and only under a legal name.
    QTest::newRow("overwrite never replaces a folder")
        << QStringList{u"a.txt=A"_s, u"b.txt/"_s, u"b.txt/in=I"_s} << u"a.txt"_s << u"b"_s << u".txt"_s
        << P::Overwrite << T::AnyError << 1 << failed << QString() << 1
        << QStringList{u"a.txt=A"_s, u"b.txt/"_s, u"b.txt/in=I"_s};
    QTest::newRow("overwrite refuses an illegal name")
        << QStringList{u"a.txt=A"_s, u"keep.txt=K"_s} << u"a.txt"_s << u"x:y"_s << u".txt"_s << P::Overwrite
        << T::AnyError << 1 << failed << QString() << 1 << QStringList{u"a.txt=A"_s, u"keep.txt=K"_s};
    // The file the name with a separator points at, in another folder, must survive.
    QTest::newRow("overwrite never reaches through a separator")
        << QStringList{u"a.txt=A"_s, u"sub/"_s, u"sub/x.txt=S"_s} << u"a.txt"_s << u"sub/x"_s << u".txt"_s
        << P::Overwrite << T::AnyError << 1 << failed << QString() << 1
        << QStringList{u"a.txt=A"_s, u"sub/"_s, u"sub/x.txt=S"_s};
    // An illegal name is not an existing target, so TargetExists leaves the policy out and the
    // clash text results; the same name under AnyError gives the plain failure.
    QTest::newRow("illegal name outside the trigger")
        << QStringList{u"a.txt=A"_s} << u"a.txt"_s << u"x:y"_s << u".txt"_s << P::Overwrite << T::TargetExists
        << 1 << clash << QString() << 1 << QStringList{u"a.txt=A"_s};

    // The suffix counter moves on only when the suffixed rename succeeds.
    QTest::newRow("suffix from the counter")
        << ab << u"a.txt"_s << u"b"_s << u".txt"_s << P::SameNameSuffix << T::TargetExists << 3 << QString()
        << u"b_同名3"_s << 4 << QStringList{u"b.txt=B"_s, u"b_同名3.txt=A"_s, u"keep.txt=K"_s};
    // With 3 taken there is no second try with 4: the row fails, the counter stays at 3 and all
    // three files remain.
    QTest::newRow("suffixed name taken")
        << QStringList{u"a.txt=A"_s, u"b.txt=B"_s, u"b_同名3.txt=C"_s} << u"a.txt"_s << u"b"_s << u".txt"_s
        << P::SameNameSuffix << T::TargetExists << 3 << failed << QString() << 3
        << QStringList{u"a.txt=A"_s, u"b.txt=B"_s, u"b_同名3.txt=C"_s};
    // A suffix cannot make x*y legal, so the policy's own attempt fails as well and the counter
    // stays at 2.
    QTest::newRow("suffix, illegal name")
        << QStringList{u"a.txt=A"_s} << u"a.txt"_s << u"x*y"_s << u".txt"_s << P::SameNameSuffix
        << T::AnyError << 2 << failed << QString() << 2 << QStringList{u"a.txt=A"_s};
    QTest::newRow("suffix, no extension")
        << QStringList{u"a.txt=A"_s, u"b=B"_s} << u"a.txt"_s << u"b"_s << QString() << P::SameNameSuffix
        << T::TargetExists << 1 << QString() << u"b_同名1"_s << 2 << QStringList{u"b=B"_s, u"b_同名1=A"_s};

    // The source is gone: no policy may cost the file that holds the new name.
    QTest::newRow("source missing, no policy") << onlyB << u"a.txt"_s << u"b"_s << u".txt"_s << P::None
                                               << T::AnyError << 1 << clash << QString() << 1 << onlyB;
    // Although b.txt exists, the missing source does not count as TargetExists, so the overwrite
    // is never entered.
    QTest::newRow("source missing, overwrite, clash only")
        << onlyB << u"a.txt"_s << u"b"_s << u".txt"_s << P::Overwrite << T::TargetExists << 1 << clash
        << QString() << 1 << onlyB;
    // Here AnyError does let the overwrite in, and b.txt must still be in place with its contents
    // afterwards.
    QTest::newRow("source missing, overwrite, any error")
        << onlyB << u"a.txt"_s << u"b"_s << u".txt"_s << P::Overwrite << T::AnyError << 1 << failed
        << QString() << 1 << onlyB;
    QTest::newRow("source missing, suffix, any error")
        << onlyB << u"a.txt"_s << u"b"_s << u".txt"_s << P::SameNameSuffix << T::AnyError << 1 << failed
        << QString() << 1 << onlyB;
    // Matching names alone are not a success: the source has to exist.
    QTest::newRow("source missing, own name, overwrite")
        << onlyB << u"a.txt"_s << u"a"_s << u".txt"_s << P::Overwrite << T::AnyError << 1 << failed
        << QString() << 1 << onlyB;
}

void TestRenameDecision::rename() {
    QFETCH(QStringList, before);
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(QString, newExt);
    QFETCH(ConflictPolicy, policy);
    QFETCH(ConflictTrigger, trigger);
    QFETCH(int, counterBefore);
    QFETCH(QString, reason);
    QFETCH(QString, finalName);
    QFETCH(int, counterAfter);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), before));
    // Proves the starting folder first, so a later mismatch comes from the rename and not from the
    // setup.
    QCOMPARE(snapshot(dir.path()), expected(before));
    // A copy, because the call advances it when a suffix is used.
    int counter = counterBefore;

    const RowRenameOutcome outcome =
        renameUnderConflictPolicy(dir.path(), oldName, newName, newExt, policy, trigger, counter);

    // The folder comes first: QCOMPARE leaves the function on a mismatch, so a lost file is
    // reported ahead of a wrong outcome.
    QCOMPARE(snapshot(dir.path()), expected(after));
    QCOMPARE(outcome.renamed(), reason.isEmpty());
    QCOMPARE(outcome.failureReason, reason);
    QCOMPARE(outcome.finalName, finalName);
    QCOMPARE(counter, counterAfter);
    // Renamed onto a name another file held: that file is recorded, its bytes kept in the trash.
    const QString wholeName = newName + newExt;
    // True for a.txt to b.txt under overwrite. A suffixed rename drops out because b_同名1 differs
    // from b, the file's own name because old and whole name match, and a plain rename because
    // c.txt was not there before.
    if (outcome.renamed() && finalName == newName && oldName != wholeName &&
        expected(before).contains(wholeName)) {
        // Must precede the dereferences below; on failure QVERIFY returns.
        QVERIFY(outcome.displaced);
        QCOMPARE(outcome.displaced->path, dir.filePath(wholeName));
        QFile kept(outcome.displaced->trashedPath);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), expected(before).value(wholeName));
    } else {
        // Failed rows land here too: a refused overwrite must not claim to have displaced
        // anything.
        QVERIFY(!outcome.displaced);
    }
}

// Creates a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestRenameDecision)
#include "tst_renamedecision.moc"
