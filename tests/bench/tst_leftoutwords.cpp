// The words the pinyin benchmark leaves out of a reader: the mainland dictionary's counts of the
// longer words that hold a word of several readings, and of the words that read each character
// each way, made anew without them.
#include "leftoutwords.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/unihantable.h"
#include "testfixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using pinyin::MainlandWords;

namespace {

// Where the counts of a word of several readings begin (mainlandtable.h).
std::uint32_t countsOf(QStringView key) {
    const mainlandwords::Table& table = mainlandwords::table();
    const std::size_t word = *pinyin::findKey(table.words, key);
    const std::uint32_t* choice =
        std::lower_bound(table.choiceWords, table.choiceWords + table.choiceCount, std::uint32_t(word));
    return table.choiceStarts[choice - table.choiceWords];
}

// The reading of a word whose first syllable is `first`.
qsizetype readingStarting(QStringView key, QStringView first) {
    const std::size_t word = *pinyin::findKey(mainlandwords::table().words, key);
    for (qsizetype r = 0; r < MainlandWords::readingCount(word); ++r)
        if (mainlandwords::syllable(MainlandWords::reading(word, r)[0]) == first) return r;
    return -1;
}

} // namespace

class TestLeftOutWords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(sandbox)); }

    // Leaving out nothing, the counts made anew are the build's, every one of them.
    void countsAsTheBuild() {
        const mainlandwords::Table& table = mainlandwords::table();
        const auto none = leftOutWords({});
        const std::size_t counted = table.choiceStarts[table.choiceCount];
        QCOMPARE(none->support.size(), counted);
        QVERIFY(std::equal(none->support.begin(), none->support.end(), table.support));
        QVERIFY(std::equal(none->atEnd.begin(), none->atEnd.end(), table.atEnd));
        QVERIFY(std::none_of(none->mainland.begin(), none->mainland.end(), [](bool b) { return b; }));
        const mainlandwords::ReadingsInWords& readings = mainlandwords::readingsInWords();
        QCOMPARE(none->inWords.size(), std::size_t(readings.base[readings.characters.size()]));
        QVERIFY(std::equal(none->inWords.begin(), none->inWords.end(), readings.counts));
    }

    // A left-out word no longer counts for the readings it gives its characters: without 拓宽, one
    // word fewer reads 拓 tuò, as many read it tà; the reader counts so too.
    void leftOutWordReadsNoCharacter() {
        const int tuo = unihan::syllableId(u"tuò"), ta = unihan::syllableId(u"tà");
        QVERIFY(tuo >= 0 && ta >= 0);
        const MainlandWords all, left(leftOutWords({u"拓宽"_s}));
        QVERIFY(all.wordsReading(U'拓', tuo) > 1);
        QCOMPARE(left.wordsReading(U'拓', tuo), all.wordsReading(U'拓', tuo) - 1);
        QCOMPARE(left.wordsReading(U'拓', ta), all.wordsReading(U'拓', ta));
        QVERIFY(all.wordsReading(U'拓', ta) > 0);
        QCOMPARE(all.wordsReading(U'拓', unihan::syllableId(u"zhōng")), 0);
    }

    // A left-out longer word no longer counts for the reading it holds: 舍己为人 for 为人 wèi rén,
    // also as the words that end with it; its other readings keep their counts.
    void leftOutWordLosesItsVote() {
        const mainlandwords::Table& table = mainlandwords::table();
        const auto left = leftOutWords({u"舍己为人"_s});
        const std::uint32_t at = countsOf(u"为人");
        const qsizetype wei4 = readingStarting(u"为人", u"wèi"), wei2 = readingStarting(u"为人", u"wéi");
        QVERIFY(wei4 >= 0 && wei2 >= 0);
        QVERIFY(table.support[at + wei4] > 0 && table.support[at + wei4] < 255);
        QCOMPARE(left->support[at + wei4], table.support[at + wei4] - 1);
        QCOMPARE(left->atEnd[at + wei4], table.atEnd[at + wei4] - 1);
        QCOMPARE(left->support[at + wei2], table.support[at + wei2]);
        QVERIFY(left->mainland[*pinyin::findKey(table.words, u"舍己为人")]);
        QVERIFY(!left->mainland[*pinyin::findKey(table.words, u"为人")]);
        QVERIFY(left->keys.contains(u"舍己为人"_s));
    }

    // Longer words much rarer than the word tell nothing of it, as the build weighs them: 好吃懒做
    // is no vote for 好吃 hào chī, and leaving it out changes nothing.
    void rareLongerWordsDoNotCount() {
        const mainlandwords::Table& table = mainlandwords::table();
        const std::uint32_t at = countsOf(u"好吃");
        const qsizetype hao4 = readingStarting(u"好吃", u"hào");
        QVERIFY(hao4 >= 0);
        QCOMPARE(table.support[at + hao4], 0);
        QCOMPARE(leftOutWords({u"好吃懒做"_s})->support[at + hao4], 0);
    }

    // A reader that leaves a word out chooses between another word's readings by the counts
    // without it: 不中意 alone reads 中意 zhòng yì among the longer words; left out, the corpus
    // decides, zhōng yì.
    void readerCountsWithoutTheWordsLeftOut() {
        QCOMPARE(PinyinReader().textReading(u"中意"_s), (QStringList{u"zhòng"_s, u"yì"_s}));
        QCOMPARE(PinyinReader({.leftOut = leftOutWords({u"不中意"_s})}).textReading(u"中意"_s),
                 (QStringList{u"zhōng"_s, u"yì"_s}));
    }

private:
    QTemporaryDir sandbox;
};

QTEST_GUILESS_MAIN(TestLeftOutWords)
#include "tst_leftoutwords.moc"
