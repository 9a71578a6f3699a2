// The folder tools' rules: folder mode's outcome for one subfolder name on each tab (forms, leave
// and fail conditions), the size box's key filter and normalisation, and measuring subfolders.

#include "testfixture.h"
#include "tools/folderrules.h"
#include "tools/foldersize.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// "rename:<name>", "leave" or "fail".
QString describe(const FolderNameResult& r) {
    switch (r.outcome) {
    case FolderOutcome::Rename:
        // An empty result name gives "rename:", which stays distinct from "leave" and "fail", so
        // rows can demand that an empty name is passed on.
        return u"rename:"_s + r.name;
    case FolderOutcome::Leave:
        return u"leave"_s;
    case FolderOutcome::Fail:
        return u"fail"_s;
    }
    // Reached when outcome is none of the three cases. The empty string matches no row's expected
    // text, so such a value fails the test.
    return {};
}

// folderName() turns this into an empty optional for the delete and replace tabs. The swap tab
// takes the end column as it stands, so its rows must give a real e1.
constexpr int NoEnd = -1;

} // namespace

// Qt Test finds the tests through the private slots and runs a slot once per row of the slot with
// the same name plus _data, so the two must be renamed together.
class TstFolderRules : public QObject {
    Q_OBJECT
private slots:
    void folderName_data();
    void folderName();
    void sizeText_data();
    void sizeText();
    void sizeKeys();
    void measure();
};

void TstFolderRules::folderName_data() {
    QTest::addColumn<int>("tab"); // 0 add, 1 delete, 2 replace, 4 swap
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");  // TAdd, TDelete, TReplace or TExToken
    QTest::addColumn<QString>("text2"); // TReplaceNew
    QTest::addColumn<bool>("flag");     // ChchAddEnd, ChchTDeleteAll, ChckTReplaceAll, OptExchangeToken
    QTest::addColumn<int>("start");     // position (add, delete, replace) or s1
    QTest::addColumn<int>("end");       // NoEnd: the end box reads "0"; swap: e1
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("add at end") << 0 << u"ab"_s << u"X"_s << u""_s << true << 1 << NoEnd << false
                                << u"rename:abX"_s;
    // Positions count from 1 and the text goes in before that character: position 2 of "ab" lies
    // before "b".
    QTest::newRow("add at 2") << 0 << u"ab"_s << u"X"_s << u""_s << false << 2 << NoEnd << false
                              << u"rename:aXb"_s;
    QTest::newRow("add past end") << 0 << u"ab"_s << u"X"_s << u""_s << false << 9 << NoEnd << false
                                  << u"rename:abX"_s;

    // Ignoring case, "x" also takes out the "X", leaving "ab"; the next row matches exactly and
    // loses just the last character.
    QTest::newRow("delete all, any case")
        << 1 << u"aXbx"_s << u"x"_s << u""_s << true << 1 << NoEnd << false << u"rename:ab"_s;
    QTest::newRow("delete all, exact case")
        << 1 << u"aXbx"_s << u"x"_s << u""_s << true << 1 << NoEnd << true << u"rename:aXb"_s;
    // A text equal to the name leaves the folder alone, while "abab" in the next row also shrinks
    // to nothing but comes back as a rename to an empty name, for the caller to handle.
    QTest::newRow("delete the whole name as the text: left")
        << 1 << u"ab"_s << u"ab"_s << u""_s << true << 1 << NoEnd << false << u"leave"_s;
    QTest::newRow("delete to empty otherwise: passed on")
        << 1 << u"abab"_s << u"ab"_s << u""_s << true << 1 << NoEnd << false << u"rename:"_s;
    QTest::newRow("delete without effect: left")
        << 1 << u"abc"_s << u"q"_s << u""_s << true << 1 << NoEnd << false << u"leave"_s;
    // The search begins at position 3, so the "x" there goes and those at 1 and 5 stay.
    QTest::newRow("delete first from 3")
        << 1 << u"xaxbx"_s << u"x"_s << u""_s << false << 3 << NoEnd << false << u"rename:xabx"_s;
    // A start beyond the name finds nothing and leaves it, whereas start 0 in the next row is an
    // invalid position and fails.
    QTest::newRow("delete first, start past end")
        << 1 << u"ab"_s << u"b"_s << u""_s << false << 9 << NoEnd << false << u"leave"_s;
    QTest::newRow("delete first, start 0 fails")
        << 1 << u"ab"_s << u"b"_s << u""_s << false << 0 << NoEnd << false << u"fail"_s;
    // With an end value the positions decide: "z" does not occur in "abcd", yet characters 2 to 3
    // go and "ad" remains.
    QTest::newRow("delete range 2..3")
        << 1 << u"abcd"_s << u"z"_s << u""_s << false << 2 << 3 << false << u"rename:ad"_s;
    QTest::newRow("delete range, start 0 fails")
        << 1 << u"abcd"_s << u"z"_s << u""_s << false << 0 << 3 << false << u"fail"_s;
    // End 9 reaches past the four characters and is cut to the name's length.
    QTest::newRow("delete range, whole name")
        << 1 << u"abcd"_s << u"z"_s << u""_s << false << 1 << 9 << false << u"rename:"_s;

    QTest::newRow("replace all") << 2 << u"aXbx"_s << u"x"_s << u"-"_s << true << 1 << NoEnd << false
                                 << u"rename:a-b-"_s;
    // Unlike delete, a replace that finds nothing still reports a rename, to the same name.
    QTest::newRow("replace without effect: renamed unchanged")
        << 2 << u"abc"_s << u"q"_s << u"-"_s << true << 1 << NoEnd << false << u"rename:abc"_s;
    // Replace has no exception for a text equal to the whole name, so this is a rename to empty
    // where delete would leave the folder.
    QTest::newRow("replace to empty: passed on")
        << 2 << u"ab"_s << u"ab"_s << u""_s << true << 1 << NoEnd << false << u"rename:"_s;
    QTest::newRow("replace first from 2")
        << 2 << u"xax"_s << u"x"_s << u"-"_s << false << 2 << NoEnd << false << u"rename:xa-"_s;
    QTest::newRow("replace first, start 0 fails")
        << 2 << u"xax"_s << u"x"_s << u"-"_s << false << 0 << NoEnd << false << u"fail"_s;
    QTest::newRow("replace range") << 2 << u"abcd"_s << u"z"_s << u"-"_s << false << 2 << 3 << false
                                   << u"rename:a-d"_s;

    QTest::newRow("swap token kept") << 4 << u"abXcd"_s << u"X"_s << u""_s << true << 1 << 1 << false
                                     << u"rename:cdXab"_s;
    QTest::newRow("swap token not found: left")
        << 4 << u"abXcd"_s << u"Q"_s << u""_s << true << 1 << 1 << false << u"leave"_s;
    // The name needs at least three characters more than the token. "aXb" has 1 + 2 and is left
    // although the token is there; "aXbc" in the next row has 1 + 3 and is swapped.
    QTest::newRow("swap token guard: name of token + 2")
        << 4 << u"aXb"_s << u"X"_s << u""_s << true << 1 << 1 << false << u"leave"_s;
    QTest::newRow("swap token guard passed: token + 3")
        << 4 << u"aXbc"_s << u"X"_s << u""_s << true << 1 << 1 << false << u"rename:bcXa"_s;
    // The "x" at position 2 is passed over and the name splits at the "X" at position 4, giving
    // "c", "X", "axb".
    QTest::newRow("swap token searched from 1, exact case")
        << 4 << u"axbXc"_s << u"X"_s << u""_s << true << 1 << 1 << false << u"rename:cXaxb"_s;
    // The second range is fixed at 3..3 in folderName(), so "a" and "c" change places. In the next
    // row 1..3 includes position 3, which makes the ranges overlap.
    QTest::newRow("swap ranges 1..1 and 3..3")
        << 4 << u"abcd"_s << u""_s << u""_s << false << 1 << 1 << false << u"rename:cbad"_s;
    QTest::newRow("swap ranges that overlap fail")
        << 4 << u"abcd"_s << u""_s << u""_s << false << 1 << 3 << false << u"fail"_s;
}

void TstFolderRules::folderName() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, text2);
    QFETCH(bool, flag);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, outcome);
    const std::optional<int> endValue = end == NoEnd ? std::nullopt : std::optional<int>(end);

    FolderNameResult result;
    if (tab == 0) {
        AddSettings s;
        s.text = text;
        s.atEnd = flag;
        s.startValue = start;
        result = FolderAddName(name, s);
    } else if (tab == 1) {
        DeleteSettings s;
        s.text = text;
        s.deleteAll = flag;
        s.start = start;
        s.end = endValue;
        s.caseSensitive = caseSensitive;
        result = FolderDeleteName(name, s);
    } else if (tab == 2) {
        ReplaceSettings s;
        s.findText = text;
        s.replacement = text2;
        s.replaceAll = flag;
        s.start = start;
        s.end = endValue;
        s.caseSensitive = caseSensitive;
        result = FolderReplaceName(name, s);
    } else {
        SwapSettings s;
        s.tokenMode = flag;
        s.token = text;
        s.keepToken = true;
        // In "abXcd" the token is at position 3, so a search from 4 would miss it and the "swap
        // token kept" row would fail.
        s.searchStart = 4; // the preview's start is not used: folder mode searches from 1
        s.s1 = start;
        s.e1 = end;
        s.s2 = 3;
        s.e2 = 3;
        result = FolderSwapName(name, s);
    }
    QCOMPARE(describe(result), outcome);
}

void TstFolderRules::sizeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("leading zeros") << u"007"_s << 7.0 << u"7"_s;
    QTest::newRow("fraction only") << u".5"_s << 0.5 << u"0.5"_s;
    QTest::newRow("trailing dot") << u"1."_s << 1.0 << u"1"_s;
    // Zero as a value and "1" as the text are both expected: an entry that amounts to zero is
    // normalised to the default of 1, not to "0".
    QTest::newRow("empty") << u""_s << 0.0 << u"1"_s;
    QTest::newRow("zero") << u"0"_s << 0.0 << u"1"_s;
    QTest::newRow("zero point zero") << u"0.0"_s << 0.0 << u"1"_s;
    QTest::newRow("blanks before") << u"  2.25"_s << 2.25 << u"2.25"_s;
    QTest::newRow("stops at the second dot") << u"1.5.3"_s << 1.5 << u"1.5"_s;
    // Parsing does not skip ahead to the first digit, so the leading letter makes the value 0.
    QTest::newRow("no number") << u"x3"_s << 0.0 << u"1"_s;
}

void TstFolderRules::sizeText() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, normalized);
    QCOMPARE(SizeValue(text), value);
    QCOMPARE(NormalizedSizeText(text), normalized);
}

void TstFolderRules::sizeKeys() {
    // Digits and backspace must pass even when the box already holds a dot; the dot itself is
    // accepted just once.
    for (QChar c : u"0123456789\b"_s)
        QVERIFY(SizeKeyAccepted(c, u"1.5"_s));
    QVERIFY(SizeKeyAccepted(u'.', u"15"_s));
    QVERIFY(!SizeKeyAccepted(u'.', u"1.5"_s));
    for (QChar c : u"-+ ae\r\x16"_s) // a sign, a blank, letters, Enter, Ctrl+V
        QVERIFY(!SizeKeyAccepted(c, u"1"_s));
    // The size is in MiB: 0.5 gives 524288 bytes. A product too large for qint64 must stop at the
    // maximum, because converting such a double directly is undefined in C++.
    QCOMPARE(SizeLimitBytes(1.0), qint64(1048576));
    QCOMPARE(SizeLimitBytes(0.5), qint64(524288));
    QCOMPARE(SizeLimitBytes(1e300), std::numeric_limits<qint64>::max());
}

// One tree holds every case; the checks only read it, so the tree must be exactly as made.
void TstFolderRules::measure() {
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(testfixture::makeFiles(root, {u"empty/"_s, u"exact/a"_s, u"exact/deep/b"_s, u"over/a"_s,
                                          u"loop/"_s, u"locked/inner/"_s, u"plain"_s}));
    const auto resize = [&](const QString& rel, qint64 size) {
        QFile f(root + u'/' + rel);
        return f.open(QIODevice::ReadWrite) && f.resize(size);
    };
    // Together with the 100 bytes in exact/deep this makes exactly 1048576, so the folder meets
    // the limit only if nested files are added up.
    QVERIFY(resize(u"exact/a"_s, 1048576 - 100));
    QVERIFY(resize(u"exact/deep/b"_s, 100));
    QVERIFY(resize(u"over/a"_s, 1048577));
    // Links add nothing and are never followed: a loop back to the top, a link to a big folder.
    QVERIFY(QFile::link(root, root + u"/loop/up"_s));
    // Following this link would add 1048577 bytes to "exact" and push it over the limit.
    QVERIFY(QFile::link(root + u"/over"_s, root + u"/exact/big"_s));
    QVERIFY(QFile::link(root + u"/empty"_s, root + u"/linked"_s));
    // Without read permission the folder cannot be listed, so the size of "locked" cannot be
    // known.
    QVERIFY(QFile(root + u"/locked/inner"_s).setPermissions(QFileDevice::ExeOwner));
    const testfixture::Snapshot before = testfixture::snapshot(root);

    const qint64 limit = SizeLimitBytes(1.0);
    const SubfolderSizer sizer(root);
    QVERIFY(sizer.ok());
    QCOMPARE(sizer.check(u"empty"_s, limit), FolderSizeCheck::WithinLimit);
    // A total equal to the limit is still within it; one byte less in the next check turns the
    // same folder into OverLimit.
    QCOMPARE(sizer.check(u"exact"_s, limit), FolderSizeCheck::WithinLimit);
    QCOMPARE(sizer.check(u"exact"_s, limit - 1), FolderSizeCheck::OverLimit);
    QCOMPARE(sizer.check(u"over"_s, limit), FolderSizeCheck::OverLimit);
    QCOMPARE(sizer.check(u"loop"_s, limit), FolderSizeCheck::WithinLimit);
    // The link's target is an empty folder that would pass, so this shows that a link given by
    // name is refused, not measured through.
    QCOMPARE(sizer.check(u"linked"_s, limit), FolderSizeCheck::NotMeasured);
    QCOMPARE(sizer.check(u"plain"_s, limit), FolderSizeCheck::NotMeasured);
    QCOMPARE(sizer.check(u"missing"_s, limit), FolderSizeCheck::NotMeasured);
    // Root can list a folder whatever its permission bits say, so the check holds for ordinary
    // users alone.
    if (::geteuid() != 0) QCOMPARE(sizer.check(u"locked"_s, limit), FolderSizeCheck::NotMeasured);

    // Access comes back after the "locked" check, which depends on the folder being unreadable.
    QVERIFY(QFile(root + u"/locked/inner"_s)
                .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(testfixture::snapshot(root), before);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TstFolderRules)
#include "tst_folderrules.moc"
