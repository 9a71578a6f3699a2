// The Rime dictionary reader (header, columns, comments, refused lines) and the phrase readings
// made of its entries: tone marks, citation tones, mainland tones, simplified keys and the words
// held out for the benchmark.
#include "pinyin/phrasereadings.h"
#include "pinyin/rimedictionary.h"
#include "pinyin/syllable.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Header = "# comment\n---\nname: test\nversion: \"1\"\n...\n"_ba;

// The entries a dictionary file gives one after another, as "text=code" texts, with " (weight)"
// where an entry has a weight.
QStringList entryTexts(QByteArrayView file) {
    QStringList out;
    RimeDictionary dictionary(file);
    for (RimeEntry entry; dictionary.next(entry);)
        out << QString::fromUtf8(entry.text) + u'=' + QString::fromUtf8(entry.code) +
                   (entry.weight.isEmpty() ? QString() : u" ("_s + QString::fromUtf8(entry.weight) + u')');
    return out;
}

// The words as "key=reading|reading" texts, syllables joined by spaces.
QStringList wordTexts(const PhraseReadings& read, const QList<PhraseReading>& words) {
    QStringList out;
    for (const PhraseReading& word : words) {
        QStringList readings;
        for (const QStringList& reading : read.readingsOf(word))
            readings << reading.join(u' ');
        out << read.key(word).toString() + u'=' + readings.join(u'|');
    }
    return out;
}

} // namespace

class TestPhraseReadings : public QObject {
    Q_OBJECT

private slots:
    void readRimeDictionary_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("text, code and weight") << Header + "中國\tzhong1 guo2\t100\n山\tshan1\n"_ba
                                               << QStringList{u"中國=zhong1 guo2 (100)"_s, u"山=shan1"_s};
        QTest::newRow("no header end: no entries")
            << "---\nname: test\n中國\tzhong1 guo2\n"_ba << QStringList();
        QTest::newRow("header lines are not entries")
            << "---\na\tb\n...\n山\tshan1"_ba << QStringList{u"山=shan1"_s};
        QTest::newRow("CR LF, trailing blanks, no final break")
            << QByteArray(Header).replace('\n', "\r\n") + "山\tshan1 \r\n水\tshui3"_ba
            << QStringList{u"山=shan1"_s, u"水=shui3"_s};
        QTest::newRow("comments until no comment")
            << Header + "#山\tshan1\n# no comment\n#\tsharp\n"_ba << QStringList{u"#=sharp"_s};
        QTest::newRow("columns reordered, unknown skipped")
            << "---\ncolumns:\n  - code\n  - stem\n  - text\n...\nshan1\tx\t山\n"_ba
            << QStringList{u"山=shan1"_s};
        QTest::newRow("columns inline")
            << "---\ncolumns: [code, text]\n...\nshan1\t山\t5%\n"_ba << QStringList{u"山=shan1"_s};
        QTest::newRow("weight named first") << "---\ncolumns: [weight, text, code]\n...\n5%\t山\tshan1\n"_ba
                                            << QStringList{u"山=shan1 (5%)"_s};
        QTest::newRow("columns without text: no entries")
            << "---\ncolumns:\n  - code\n...\nshan1\n"_ba << QStringList();
        QTest::newRow("empty text or code, one field")
            << Header + "\tshan1\n山\t\n山\n水\tshui3\n"_ba << QStringList{u"水=shui3"_s};
        QTest::newRow("invalid UTF-8 skipped")
            << Header + "\xE4\xB8\tzhong1\n山\tshan1\n"_ba << QStringList{u"山=shan1"_s};
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }
    void readRimeDictionary() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QCOMPARE(entryTexts(file), entries);
    }

    void markedSyllable_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("marked");
        QTest::newRow("a before others") << "zhao4"_ba << u"zhào"_s;
        QTest::newRow("e") << "bei3"_ba << u"běi"_s;
        QTest::newRow("o of ou") << "zhou1"_ba << u"zhōu"_s;
        QTest::newRow("last vowel of ui") << "gui4"_ba << u"guì"_s;
        QTest::newRow("last vowel of iu") << "liu2"_ba << u"liú"_s;
        QTest::newRow("ü") << "lv4"_ba << u"lǜ"_s;
        QTest::newRow("üe") << "nve4"_ba << u"nüè"_s;
        QTest::newRow("u after j") << "jv3"_ba << u"jǔ"_s;
        QTest::newRow("no lüan") << "lvan2"_ba << u"luán"_s;
        QTest::newRow("neutral tone") << "zi5"_ba << u"zi"_s;
        QTest::newRow("no digit: neutral") << "ma"_ba << u"ma"_s;
        QTest::newRow("erhua") << "r5"_ba << u"r"_s;
        QTest::newRow("syllabic m") << "m2"_ba << u"\u1E3F"_s;
        QTest::newRow("syllabic ng") << "ng3"_ba << u"ňg"_s;
        QTest::newRow("ê") << "eh2"_ba << u"\u1EBF"_s;
        QTest::newRow("tone 0") << "zhong0"_ba << QString();
        QTest::newRow("tone 6") << "zhong6"_ba << QString();
        QTest::newRow("capital") << "Zhong1"_ba << QString();
        QTest::newRow("digit inside") << "zh1ong"_ba << QString();
        QTest::newRow("digit only") << "1"_ba << QString();
    }
    void markedSyllable() {
        QFETCH(QByteArray, code);
        QFETCH(QString, marked);
        QCOMPARE(pinyin::markedSyllable(code), marked);
    }

    void phraseReadings_data() {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("simplified key, tone marks")
            << "中國\tzhong1 guo2\n"_ba << QStringList{u"中国=zhōng guó"_s};
        QTest::newRow("citation tones of 一 and 不")
            << "一個\tyi2 ge4\n不要\tbu2 yao4\n"_ba << QStringList{u"一个=yī gè"_s, u"不要=bù yào"_s};
        QTest::newRow("mainland tones")
            << "星期\txing1 qi2\n危險\twei2 xian3\n"_ba << QStringList{u"星期=xīng qī"_s, u"危险=wēi xiǎn"_s};
        QTest::newRow("Taiwan's reading beside the mainland's")
            << "頭髮\ttou2 fa3\n綜合\tzong4 he2\n"_ba << QStringList{u"头发=tóu fà"_s, u"综合=zōng hé"_s};
        QTest::newRow("letters the mainland lacks") << "不和\tbu4 han4\n"_ba << QStringList{u"不和=bù hé"_s};
        // A reading counted in texts of the 1980s whose letters the 2013 standard gives another
        // tone only is no mainland reading (從 as 从 cóng); one it gives the character, or its
        // simplified form, stays (瞭 liǎo as 了, 爱好 hào), and so do letters it gives no tone (嘛).
        QTest::newRow("reading made one since") << "從容\tcong1 rong2\n混水\thun2 shui3\n"_ba
                                                << QStringList{u"从容=cóng róng"_s, u"混水=hùn shuǐ"_s};
        QTest::newRow("readings the standard gives kept")
            << "瞭解\tliao3 jie3\n愛好\tai4 hao4\n干嘛\tgan4 ma2\n"_ba
            << QStringList{u"瞭解=liǎo jiě"_s, u"爱好=ài hào"_s, u"干嘛=gàn má"_s};
        // A character the mainland's corpus never counted keeps a syllable that both mainland
        // dictionaries give it and its words read, where the references' reading is one of words
        // only (怔忪 zhōng; 惺忪 sōng).
        QTest::newRow("rare character's reading kept")
            << "怔忪\tzheng1 zhong1\n惺忪\txing1 song1\n"_ba
            << QStringList{u"怔忪=zhēng zhōng"_s, u"惺忪=xīng sōng"_s};
        QTest::newRow("neutral tone kept, erhua as er")
            << "朋友\tpeng2 you5\n一點兒\tyi4 dian3 r5\n"_ba
            << QStringList{u"朋友=péng you"_s, u"一点儿=yī diǎn er"_s};
        QTest::newRow("readings gathered, repeats dropped")
            << "朋友\tpeng2 you3\n朋友\tpeng2 you5\n朋友\tpeng2 you3\n"_ba
            << QStringList{u"朋友=péng yǒu|péng you"_s};
        QTest::newRow("traditional variants share a key")
            << "乾淨\tgan1 jing4\n干淨\tgan1 jing4\n"_ba << QStringList{u"干净=gān jìng"_s};
        QTest::newRow("one character, wrong count, bad syllable skipped")
            << "山\tshan1\n中國\tzhong1\n中國\tzhong1 guo9\n"_ba << QStringList();
    }
    void phraseReadings() {
        QFETCH(QByteArray, entries);
        QFETCH(QStringList, words);
        const QByteArray file = Header + entries;
        const PhraseReadings read = ReadPhraseReadings(file, EvaluationWords::Kept);
        QCOMPARE(wordTexts(read, read.words), words);
        QVERIFY(read.heldOut.isEmpty());
    }

    // How the dictionary reads a character alone, by its one-character entries and their weights.
    void singleReadings_data() {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("readings"); // "syllable share" texts joined by "|"
        // Each fixture has a word with the character: the readings of a character in no word are
        // kept for none, since no word counts it.
        QTest::newRow("percents") << "菲\tfei1\t99%\n菲\tfei3\t1%\n菲薄\tfei3 bo2\n"_ba << u"菲"_s
                                  << u"fēi 99|fěi 1"_s;
        QTest::newRow("one entry, no weight")
            << "山\tshan1\n山水\tshan1 shui3\n"_ba << u"山"_s << u"shān 100"_s;
        QTest::newRow("a character in no word: none") << "山\tshan1\n"_ba << u"山"_s << QString();
        // Entries without a weight share what the percents leave; Taiwan's qí is the mainland's
        // qī, which keeps the larger share of the two.
        QTest::newRow("unweighted share the rest, mainland form")
            << "期\tji1\t3%\n期\tqi1\n期\tqi2\n星期\txing1 qi2\n"_ba << u"期"_s << u"jī 3|qī 48.5"_s;
        QTest::newRow("plain weights in proportion")
            << "號\thao4\t5\n號\thao2\t15\n號碼\thao4 ma3\n"_ba << u"号"_s << u"hào 25|háo 75"_s;
        QTest::newRow("damaged weights count as none")
            << "和\the2\t150%\n和\the4\t-3\n和\thuo2\tx%\n和平\the2 ping2\n"_ba << u"和"_s
            << u"hé 33.3333|hè 33.3333|huó 33.3333"_s;
        QTest::newRow("two spellings of one key: none")
            << "長\tchang2\t90%\n長\tzhang3\t10%\n长\tzhang3\n長城\tchang2 cheng2\n"_ba << u"长"_s
            << QString();
        QTest::newRow("a word is no entry of a character")
            << "山水\tshan1 shui3\n"_ba << u"山"_s << QString();
    }
    void singleReadings() {
        QFETCH(QByteArray, entries);
        QFETCH(QString, character);
        QFETCH(QString, readings);
        const PhraseReadings read = ReadPhraseReadings(Header + entries, EvaluationWords::Kept);
        QStringList texts;
        for (const SingleReading& single : read.singleReadings(character.toUcs4().value(0)))
            texts << read.syllables.value(single.syllable) + u' ' + QString::number(single.share);
        QCOMPARE(texts.join(u'|'), readings);
    }

    // Each reading keeps the characters of the first entry that gives it: spellings that share a
    // simplified key stay apart.
    void readingsKeepTheirSpelling() {
        const PhraseReadings read = ReadPhraseReadings(
            Header + "發票\tfa1 piao4\n髮票\tfa4 piao4\n发票\tfa1 piao4\n"_ba, EvaluationWords::Kept);
        QCOMPARE(wordTexts(read, read.words), QStringList{u"发票=fā piào|fà piào"_s});
        const auto spelling = [&read](qsizetype r) {
            const std::span<const char32_t> original = read.original(read.words[0], r);
            return QString::fromUcs4(original.data(), qsizetype(original.size()));
        };
        QCOMPARE(spelling(0), u"發票"_s);
        QCOMPARE(spelling(1), u"髮票"_s);
    }

    // A word keeps its first MaxReadings distinct readings, in file order (Latin letters, which
    // have no mainland readings, keep every syllable).
    void readingsCapped() {
        QByteArray entries;
        for (const char* letters : {"ma", "ba", "pa", "fa"})
            for (const char* tone : {"1", "2", "3", "4", "5"})
                entries += "xy\tshan1 "_ba + letters + tone + '\n';
        const PhraseReadings read = ReadPhraseReadings(Header + entries, EvaluationWords::Kept);
        QCOMPARE(read.words.size(), 1);
        const QList<QStringList> readings = read.readingsOf(read.words[0]);
        QCOMPARE(readings.size(), MaxReadings);
        QCOMPARE(readings.front(), (QStringList{u"shān"_s, u"mā"_s}));
        QCOMPARE(readings.back(), (QStringList{u"shān"_s, u"fā"_s}));
    }

    // Every tenth polyphonic word, from the first, is held out with all entries of its key; words
    // without a polyphonic character do not count.
    void evaluationWordsHeldOut() {
        const QList<std::pair<QString, QByteArray>> second{
            {u"山"_s, "shan1"_ba},  {u"水"_s, "shui3"_ba},  {u"人"_s, "ren2"_ba},  {u"天"_s, "tian1"_ba},
            {u"地"_s, "di4"_ba},    {u"中"_s, "zhong1"_ba}, {u"文"_s, "wen2"_ba},  {u"学"_s, "xue2"_ba},
            {u"生"_s, "sheng1"_ba}, {u"大"_s, "da4"_ba},    {u"小"_s, "xiao3"_ba}, {u"日"_s, "ri4"_ba}};
        QByteArray entries = "行\txing2\n行\thang2\n山\tshan1\n"_ba;
        for (const auto& [character, code] : second)
            entries += (u"行"_s + character).toUtf8() + "\txing2 " + code + "\n山山\tshan1 shan1\n";
        entries += "行山\thang2 shan1\n"_ba;
        const QByteArray file = Header + entries;
        const PhraseReadings kept = ReadPhraseReadings(file, EvaluationWords::Kept);
        QCOMPARE(kept.words.size(), 13);
        QVERIFY(kept.heldOut.isEmpty());

        const PhraseReadings held = ReadPhraseReadings(file, EvaluationWords::HeldOut);
        QCOMPARE(wordTexts(held, held.heldOut),
                 (QStringList{u"行山=xíng shān|háng shān"_s, u"行小=xíng xiǎo"_s}));
        QCOMPARE(held.words.size(), 11);
        for (const PhraseReading& word : held.words)
            QVERIFY(held.key(word) != u"行山" && held.key(word) != u"行小");
    }

    void loadMissingFile() {
        QVERIFY(LoadPhraseReadings(u"/nonexistent/terra_pinyin.dict.yaml"_s, EvaluationWords::Kept)
                    .words.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPhraseReadings)
#include "tst_phrasereadings.moc"
