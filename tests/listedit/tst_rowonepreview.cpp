// The preview the list commands rebuild for row 1: the box each mode re-seeds and the reduced
// preview text of each mode, in both variants.
#include "app/formstate.h"
#include "listedit/rowonepreview.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Boxes as the tabs leave them by default, changed by "Name=value" specs (a tick is "1").
RowOneBoxes boxesFrom(const QStringList& specs) {
    // The members not set below keep the values RowOneBoxes gives them. The swap rows that name
    // only TExToken count on this, as they expect a token swap without setting OptExchangeToken.
    RowOneBoxes b;
    b.TAddStartNo = b.TDeleteStartNo = b.TReplaceStartNo = u"1"_s;
    // End "0" means no range is given. The replace and delete rows that leave it so expect a
    // search for the find text from the start position; a row that sets it works on the positions
    // instead.
    b.TDeleteEndNo = b.TReplaceEndNo = u"0"_s;
    b.TEx1StartNo = b.TEx1EndNo = b.TEx2StartNo = b.TEx2EndNo = u"1"_s;
    for (const QString& spec : specs) {
        const QString name = spec.section(u'=', 0, 0);
        // Takes everything after the first "=", so a value may itself contain "=". A spec without
        // "=" yields an empty value, which clears a text box or unticks a tick.
        const QString value = spec.section(u'=', 1);
        const bool on = value == u"1";
        // Both tables hold pointers into b, so a match writes straight into the result. A box
        // needs an entry here before a spec can reach it.
        const std::pair<const char*, QString*> texts[] = {{"TAdd", &b.TAdd},
                                                          {"TAddStartNo", &b.TAddStartNo},
                                                          {"TDelete", &b.TDelete},
                                                          {"TDeleteStartNo", &b.TDeleteStartNo},
                                                          {"TDeleteEndNo", &b.TDeleteEndNo},
                                                          {"TReplace", &b.TReplace},
                                                          {"TReplaceNew", &b.TReplaceNew},
                                                          {"TReplaceStartNo", &b.TReplaceStartNo},
                                                          {"TReplaceEndNo", &b.TReplaceEndNo},
                                                          {"TNewExt", &b.TNewExt},
                                                          {"TNewFile", &b.TNewFile},
                                                          {"TSeries", &b.TSeries},
                                                          {"TExToken", &b.TExToken},
                                                          {"TEx1StartNo", &b.TEx1StartNo},
                                                          {"TEx1EndNo", &b.TEx1EndNo},
                                                          {"TEx2StartNo", &b.TEx2StartNo},
                                                          {"TEx2EndNo", &b.TEx2EndNo}};
        const std::pair<const char*, bool*> ticks[] = {{"ChchAddEnd", &b.ChchAddEnd},
                                                       {"ChchTDeleteAll", &b.ChchTDeleteAll},
                                                       {"ChckTReplaceAll", &b.ChckTReplaceAll},
                                                       {"ChckNewFileName", &b.ChckNewFileName},
                                                       {"ChckBegin", &b.ChckBegin},
                                                       {"OptExchangeToken", &b.OptExchangeToken},
                                                       {"ChckTokenReserved", &b.ChckTokenReserved}};
        // A name found in neither table changes nothing, and when a box is named twice the later
        // spec wins.
        for (const auto& [key, field] : texts)
            if (name == QLatin1StringView(key)) *field = value;
        for (const auto& [key, field] : ticks)
            if (name == QLatin1StringView(key)) *field = on;
    }
    return b;
}

// Stands for "no preview text" in the expected column. It has to differ from an empty string,
// because deleting a whole name gives a preview that is present but empty.
const QString None = u"<panel kept>"_s;

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, so the two names
// must be kept in step.
class TestRowOnePreview : public QObject {
    Q_OBJECT

private slots:
    void previewText_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("expected");

        // Feeds the values in the order of the addColumn calls above; their types must match the
        // columns too, which is why the mode travels as an int.
        const auto row = [](const char* tag, int mode, bool dbl, const QString& n, const QStringList& boxes,
                            const QString& expected) {
            QTest::newRow(tag) << mode << dbl << n << boxes << expected;
        };
        row("number, new base name", ModeNumber, false, u"abc"_s,
            {u"ChckNewFileName=1"_s, u"TNewFile=照片"_s, u"TSeries=001"_s}, u"照片_001"_s);
        row("number, serial first", ModeNumber, false, u"abc"_s, {u"ChckBegin=1"_s, u"TSeries=7"_s},
            u"7_abc"_s);
        row("number, serial last", ModeNumber, true, u"abc"_s, {u"TSeries=7"_s}, u"abc_7"_s);
        // The name takes the place of the "*" in the pattern.
        row("extension", ModeExtension, false, u"abc"_s, {u"TNewExt=*.png"_s}, u"abc.png"_s);
        row("replace all, any case", ModeReplace, false, u"AbcABC"_s,
            {u"ChckTReplaceAll=1"_s, u"TReplace=abc"_s, u"TReplaceNew=x"_s}, u"xx"_s);
        // Positions count from 1 and both ends are included: 2 to 3 of "abcdef" is "bc". The find
        // text is empty here, so a range doesn't need one.
        row("replace range", ModeReplace, false, u"abcdef"_s,
            {u"TReplaceStartNo=2"_s, u"TReplaceEndNo=3"_s, u"TReplaceNew=X"_s}, u"aXdef"_s);
        // The search starts at position 2, so the "abc" at 1 is passed over and the one at 4 is
        // replaced, whatever its case.
        row("replace first from start", ModeReplace, false, u"abcabc"_s,
            {u"TReplace=ABC"_s, u"TReplaceStartNo=2"_s, u"TReplaceNew=x"_s}, u"abcx"_s);
        // The variants part when the start lies beyond the name. Here 9 acts like 3, the last
        // character, and "c" is found; the double-click variant below finds nothing and leaves the
        // name alone.
        row("replace start past end, remove", ModeReplace, false, u"abc"_s,
            {u"TReplace=c"_s, u"TReplaceStartNo=9"_s, u"TReplaceNew=X"_s}, u"abX"_s);
        row("replace start past end, double-click", ModeReplace, true, u"abc"_s,
            {u"TReplace=c"_s, u"TReplaceStartNo=9"_s, u"TReplaceNew=X"_s}, u"abc"_s);
        row("replace, empty find", ModeReplace, false, u"abc"_s, {u"ChckTReplaceAll=1"_s}, u"abc"_s);
        row("delete all, any case", ModeDelete, false, u"aXbxc"_s, {u"ChchTDeleteAll=1"_s, u"TDelete=x"_s},
            u"abc"_s);
        row("delete range, whole name", ModeDelete, false, u"abc"_s,
            {u"TDeleteStartNo=1"_s, u"TDeleteEndNo=3"_s}, QString());
        row("delete first, any case", ModeDelete, true, u"ABcab"_s, {u"TDelete=ab"_s, u"TDeleteStartNo=3"_s},
            u"ABc"_s);
        row("delete start past end, remove", ModeDelete, false, u"abcc"_s,
            {u"TDelete=c"_s, u"TDeleteStartNo=9"_s}, u"abc"_s);
        row("add at end", ModeAdd, false, u"abc"_s, {u"ChchAddEnd=1"_s, u"TAdd=_x"_s}, u"abc_x"_s);
        row("add at 2", ModeAdd, false, u"abc"_s, {u"TAdd=X"_s, u"TAddStartNo=2"_s}, u"aXbc"_s);
        // Again 9 acts like 3, so the text goes in before the last character. The double-click
        // variant appends it instead.
        row("add past end, remove", ModeAdd, false, u"abc"_s, {u"TAdd=X"_s, u"TAddStartNo=9"_s}, u"abXc"_s);
        row("add past end, double-click", ModeAdd, true, u"abc"_s, {u"TAdd=X"_s, u"TAddStartNo=9"_s},
            u"abcX"_s);
        // With no last character to insert before, the added text becomes the whole name.
        row("add to an empty name", ModeAdd, false, QString(), {u"TAdd=X"_s, u"TAddStartNo=3"_s}, u"X"_s);
        row("swap at token", ModeSwap, false, u"ab-cd"_s, {u"TExToken=-"_s}, u"cdab"_s);
        row("swap at token, kept", ModeSwap, false, u"ab-cd"_s, {u"TExToken=-"_s, u"ChckTokenReserved=1"_s},
            u"cd-ab"_s);
        // Unlike the find text of replace and delete, the token must match in case; without a
        // match the name stays whole.
        row("swap, token case-sensitive", ModeSwap, false, u"abXcd"_s, {u"TExToken=x"_s}, u"abXcd"_s);
        // The pieces are "ab" (1 to 2) and "de" (4 to 5). They change places around the "c"
        // between them, and the "f" after them stays last.
        row("swap by positions", ModeSwap, false, u"abcdef"_s,
            {u"OptExchangeToken=0"_s, u"TEx1StartNo=1"_s, u"TEx1EndNo=2"_s, u"TEx2StartNo=4"_s,
             u"TEx2EndNo=5"_s},
            u"decabf"_s);
        // The pieces are joined in the same order even when the first range lies behind the
        // second: "abc" before position 4, then "ab", nothing between, "de", and "cdef" after
        // position 2. Characters therefore repeat and the result is longer than the name.
        row("swap, crossed positions", ModeSwap, false, u"abcdef"_s,
            {u"OptExchangeToken=0"_s, u"TEx1StartNo=4"_s, u"TEx1EndNo=5"_s, u"TEx2StartNo=1"_s,
             u"TEx2EndNo=2"_s},
            u"abcabdecdef"_s);
        row("audio keeps the panel", ModeAudio, false, u"abc"_s, {}, None);
        row("source keeps the panel", ModeSource, true, u"abc"_s, {}, None);
        row("start keeps the panel", ModeStart, false, u"abc"_s, {}, None);
    }

    void previewText() {
        QFETCH(int, mode);
        QFETCH(bool, doubleClick);
        QFETCH(QString, name);
        QFETCH(QStringList, boxes);
        QFETCH(QString, expected);
        const auto preview =
            RowOnePreviewText(mode, name, boxesFrom(boxes),
                              doubleClick ? RebuildVariant::DoubleClick : RebuildVariant::RemoveCommand);
        // An empty optional becomes the marker, so a kept panel and a real text go through one
        // comparison.
        QCOMPARE(preview.value_or(None), expected);
    }

    void boxRewrite_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // The find box is seeded with the name less its last character.
        QTest::newRow("replace") << int(ModeReplace) << u"照片01"_s << int(RewrittenBox::TReplace)
                                 << u"照片0"_s;
        QTest::newRow("delete, empty name")
            << int(ModeDelete) << QString() << int(RewrittenBox::TDelete) << QString();
        // The token is seeded from the middle of the name, characters 2 and 3 of "abcd". A
        // two-character name gets "_" instead, as the next row shows.
        QTest::newRow("swap") << int(ModeSwap) << u"abcd"_s << int(RewrittenBox::TExToken) << u"bc"_s;
        QTest::newRow("swap, short name")
            << int(ModeSwap) << u"ab"_s << int(RewrittenBox::TExToken) << u"_"_s;
        // Modes that re-seed no box report None together with an empty text, so both fields are
        // checked for them too.
        QTest::newRow("add") << int(ModeAdd) << u"abc"_s << int(RewrittenBox::None) << QString();
        QTest::newRow("number") << int(ModeNumber) << u"abc"_s << int(RewrittenBox::None) << QString();
    }

    void boxRewrite() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(int, box);
        QFETCH(QString, text);
        const BoxRewrite rewrite = RowOneBoxRewrite(mode, name);
        QCOMPARE(int(rewrite.box), box);
        QCOMPARE(rewrite.text, text);
    }
};

// No application object is created, which suffices because these tests only pass strings and plain
// structs; a test that builds widgets would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestRowOnePreview)
#include "tst_rowonepreview.moc"
