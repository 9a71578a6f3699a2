// The extract tab's line choice, cutting, cleaning and joining.

#include "sources/extractrule.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Table tests that feed lists of lines to ExtractNewName and compare each outcome as one text. The
// pick rows vary which line is taken while the folder path stays two characters long, so the
// length limit does not come into play. The cutting rows keep to the first non-blank line and vary
// the folder length and the join. Both go through shown, which folds an outcome into the single
// result column, while appendCaption steps AppendCaptionAfterClick through its cycle.
Q_DECLARE_METATYPE(ExtractChoice)
Q_DECLARE_METATYPE(ExtractJoin)

namespace {
const QString Folder = u"/d"_s;
// A result as one text: the new name, "=" for a row left alone, or the failure text.
QString shown(const ExtractOutcome& o) {
    return o.kind == ExtractOutcome::Leave ? u"="_s : o.text;
}
} // namespace

class TestExtractRule : public QObject {
    Q_OBJECT
private slots:
    // QTest links this to pick by the _data suffix and runs pick once for each row added here, so
    // the two names must change together.
    void pick_data();
    void pick();
    void cutting_data();
    void cutting();
    void appendCaption();
};

void TestExtractRule::pick_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<ExtractChoice>("choice");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    const auto first = ExtractChoice::FirstNonBlank;
    const auto last = ExtractChoice::LastNonBlank;
    const auto nth = ExtractChoice::NthNonBlankFromTop;
    const auto back = ExtractChoice::NthFromBottom;
    const QStringList none;
    // A file with no lines at all is Invalid under all four choices, unlike the single empty line
    // further down, which last and back report as Empty.
    for (const ExtractChoice c : {first, last, nth, back})
        QTest::addRow("empty file, choice %d", int(c)) << none << c << 1 << ExtractFailInvalid;
    // First and nth pass over lines of spaces, but last passes over empty lines only: from the end
    // it skips "" and takes " ".
    const QStringList blanks{u""_s, u"  "_s, u" "_s, u""_s};
    QTest::newRow("blank lines, first") << blanks << first << 1 << ExtractFailInvalid;
    QTest::newRow("blank lines, nth") << blanks << nth << 1 << ExtractFailInvalid;
    QTest::newRow("blank lines, last takes spaces") << blanks << last << 1 << u" "_s;
    QTest::newRow("empty lines, last") << QStringList{u""_s, u""_s} << last << 1 << ExtractFailInvalid;
    QTest::newRow("one empty line, last") << QStringList{u""_s} << last << 1 << ExtractFailEmpty;
    QTest::newRow("one empty line, back") << QStringList{u""_s} << back << 1 << ExtractFailEmpty;
    QTest::newRow("one removed line, back") << QStringList{u"::"_s} << back << 1 << ExtractFailEmpty;
    QTest::newRow("one removed line, first") << QStringList{u"::"_s} << first << 1 << ExtractFailInvalid;
    // Counted from the bottom, 1 is the final "", 2 is "c" and 3 is the "" above it. An empty line
    // sends the search upwards, so back 3 gives "b". Nth counts non-blank lines only; there are
    // three, so 4 fails.
    const QStringList text{u""_s, u"  a: "_s, u"b"_s, u""_s, u"c"_s, u""_s};
    QTest::newRow("first, not trimmed") << text << first << 1 << u"  a "_s;
    QTest::newRow("last") << text << last << 1 << u"c"_s;
    QTest::newRow("nth 2") << text << nth << 2 << u"b"_s;
    QTest::newRow("nth past the end") << text << nth << 4 << ExtractFailInvalid;
    QTest::newRow("nth 0") << text << nth << 0 << ExtractFailInvalid;
    QTest::newRow("back 1 skips trailing empty") << text << back << 1 << u"c"_s;
    QTest::newRow("back 2") << text << back << 2 << u"c"_s;
    QTest::newRow("back 3") << text << back << 3 << u"b"_s;
    QTest::newRow("back past the lines") << text << back << 7 << ExtractFailInvalid;
    QTest::newRow("back, nothing usable above")
        << QStringList{u""_s, u""_s, u"x"_s} << back << 2 << ExtractFailNoUsable;
    const QStringList four{u"1"_s, u""_s, u"3"_s, u""_s};
    QTest::newRow("four lines, back 1") << four << back << 1 << u"3"_s;
    QTest::newRow("four lines, back 2") << four << back << 2 << u"3"_s;
    QTest::newRow("four lines, back 3") << four << back << 3 << u"1"_s;
    QTest::newRow("four lines, back 4") << four << back << 4 << u"1"_s;
    QTest::newRow("four lines, back 5") << four << back << 5 << ExtractFailInvalid;
    // The comparison with the old name comes after cleaning, so "o:ld" becomes "old" and the row
    // is left alone. It is case-sensitive: "OLD" still counts as a new name.
    QTest::newRow("equal to old name") << QStringList{u"old"_s} << first << 1 << u"="_s;
    QTest::newRow("equal after cleaning") << QStringList{u"o:ld"_s} << last << 1 << u"="_s;
    QTest::newRow("case differs") << QStringList{u"OLD"_s} << first << 1 << u"OLD"_s;
}

void TestExtractRule::pick() {
    QFETCH(QStringList, lines);
    QFETCH(ExtractChoice, choice);
    QFETCH(int, n);
    QFETCH(QString, result);
    QCOMPARE(shown(ExtractNewName(lines, {choice, n, ExtractJoin::LineAlone}, Folder, u"old"_s)), result);
}

void TestExtractRule::cutting_data() {
    QTest::addColumn<int>("folderLength");
    QTest::addColumn<QString>("line");
    QTest::addColumn<ExtractJoin>("join");
    QTest::addColumn<QString>("result");
    const auto alone = ExtractJoin::LineAlone;
    // The line may take 250 minus the folder length, here 5 units. The cut comes before the
    // removal of forbidden characters: "ab:cdefg" is cut to "ab:cd" and only then becomes "abcd".
    QTest::newRow("cut to 250 - folder") << 245 << u"abcdefg"_s << alone << u"abcde"_s;
    QTest::newRow("cut before removal") << 245 << u"ab:cdefg"_s << alone << u"abcd"_s;
    // The emoji takes two UTF-16 units. With room for 4 the cut would fall inside it, so the whole
    // pair goes; with room for 5 it stays.
    QTest::newRow("cut keeps a pair whole") << 246 << u"abc😀"_s << alone << u"abc"_s;
    QTest::newRow("pair fits") << 245 << u"abc😀"_s << alone << u"abc😀"_s;
    QTest::newRow("folder of 250") << 250 << u"a"_s << alone << ExtractFailInvalid;
    QTest::newRow("old name first") << 2 << u"x"_s << ExtractJoin::OldNameFirst << u"old x"_s;
    QTest::newRow("line first") << 2 << u"x"_s << ExtractJoin::LineFirst << u"x old"_s;
    // The old name uses up room too: 250 - 242 - 3 leaves 5 units for the line. The joining space
    // is not counted in that sum.
    QTest::newRow("join cuts the line further")
        << 242 << u"abcdefg"_s << ExtractJoin::OldNameFirst << u"old abcde"_s;
    QTest::newRow("join, no room") << 247 << u"abc"_s << ExtractJoin::LineFirst << ExtractFailInvalid;
}

void TestExtractRule::cutting() {
    QFETCH(int, folderLength);
    QFETCH(QString, line);
    QFETCH(ExtractJoin, join);
    QFETCH(QString, result);
    const QString folder(folderLength, u'f');
    QCOMPARE(shown(ExtractNewName({line}, {ExtractChoice::FirstNonBlank, 1, join}, folder, u"old"_s)),
             result);
}

void TestExtractRule::appendCaption() {
    // From the start state, successive clicks: checked "附加在后", unchecked "附加在前", checked
    // "附加在前", unchecked "附加在后".
    QString caption = u"附加在后"_s;
    QStringList seen;
    bool checked = false;
    // Each caption is fed into the next call, so the order matters. The fourth click brings back
    // both the unchecked state and the starting caption, which closes the cycle.
    for (int i = 0; i < 4; ++i) {
        checked = !checked;
        caption = AppendCaptionAfterClick(checked, caption);
        seen << caption;
    }
    QCOMPARE(seen, (QStringList{u"附加在后"_s, u"附加在前"_s, u"附加在前"_s, u"附加在后"_s}));
}

QTEST_GUILESS_MAIN(TestExtractRule)
#include "tst_extractrule.moc"
