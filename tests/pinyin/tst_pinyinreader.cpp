// Readings of single characters from the compiled-in table, of texts in context (longest words,
// tones from the tone dictionary, grammar, its fallbacks and its held-out words), the compiled-in
// table of libpinyin's words, and the reader's own tone stripping.
#include "pinyin/pinyinreader.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/syllable.h"
#include "testfixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestPinyinReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(sandbox)); }

    void characterReading_data() {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QString>("reading");
        QTest::newRow("山") << 0x5C71u << u"shān"_s;
        QTest::newRow("水") << 0x6C34u << u"shuǐ"_s;
        QTest::newRow("我") << 0x6211u << u"wǒ"_s;
        QTest::newRow("茶") << 0x8336u << u"chá"_s;
        QTest::newRow("们, neutral tone") << 0x4EECu << u"men"_s;
        QTest::newRow("outside the BMP") << 0x20000u << u"hē"_s;
        QTest::newRow("ideographic zero 〇") << 0x3007u << u"líng"_s;
        QTest::newRow("circle ○ as zero") << 0x25CBu << u"líng"_s;
        QTest::newRow("Latin letter") << uint('a') << QString();
        QTest::newRow("digit") << uint('1') << QString();
        QTest::newRow("full stop") << 0x3002u << QString();
        QTest::newRow("emoji") << 0x1F600u << QString();
    }
    void characterReading() {
        QFETCH(uint, codePoint);
        QFETCH(QString, reading);
        QCOMPARE(PinyinReader::characterReading(char32_t(codePoint)).toString(), reading);
    }

    void textReading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("syllables");
        QTest::newRow("word") << u"中国"_s << QStringList{u"zhōng"_s, u"guó"_s};
        QTest::newRow("polyphonic character in a word") << u"银行"_s << QStringList{u"yín"_s, u"háng"_s};
        QTest::newRow("the same character alone") << u"行"_s << QStringList{u"xíng"_s};
        QTest::newRow("ü") << u"绿色"_s << QStringList{u"lǜ"_s, u"sè"_s};
        QTest::newRow("neutral tone after the first syllable") << u"我们"_s << QStringList{u"wǒ"_s, u"men"_s};
        QTest::newRow("letters and digits dropped") << u"ab中国12"_s << QStringList{u"zhōng"_s, u"guó"_s};
        QTest::newRow("full-width letter dropped") << u"中Ｂ"_s << QStringList{u"zhōng"_s};
        QTest::newRow("character the word list lacks") << u"𠀀山"_s << QStringList{u"hē"_s, u"shān"_s};
        QTest::newRow("no Chinese") << u"photo_01"_s << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
        // The longest word, also when a shorter beginning of it is no word.
        QTest::newRow("longest word: 如花似玉")
            << u"如花似玉"_s << QStringList{u"rú"_s, u"huā"_s, u"sì"_s, u"yù"_s};
        QTest::newRow("longest word: 朝令夕改")
            << u"朝令夕改"_s << QStringList{u"zhāo"_s, u"lìng"_s, u"xī"_s, u"gǎi"_s};
        // A shorter word where the longest word beginning alike (着地还钱) does not fit the text.
        QTest::newRow("longest word that fits: 飞机着地后")
            << u"飞机着地后"_s << QStringList{u"fēi"_s, u"jī"_s, u"zháo"_s, u"dì"_s, u"hòu"_s};
        // A word's tones from the tone dictionary, not the character's first reading.
        QTest::newRow("tones: 为人") << u"为人"_s << QStringList{u"wéi"_s, u"rén"_s};
        QTest::newRow("tones: 爱好") << u"爱好"_s << QStringList{u"ài"_s, u"hào"_s};
        QTest::newRow("tones: 值得") << u"值得"_s << QStringList{u"zhí"_s, u"de"_s};
        QTest::newRow("tones: 头发") << u"头发"_s << QStringList{u"tóu"_s, u"fà"_s};
        QTest::newRow("mainland tone: 星期") << u"星期"_s << QStringList{u"xīng"_s, u"qī"_s};
        QTest::newRow("mainland tone: 综合") << u"综合"_s << QStringList{u"zōng"_s, u"hé"_s};
        QTest::newRow("mainland tone: 从容") << u"从容"_s << QStringList{u"cóng"_s, u"róng"_s};
        // A word of libpinyin's table takes its tones from the dictionary's words that the table
        // also holds first: 市场 as 市场经济, not as Taiwan's 公开市场.
        QTest::newRow("mainland tone: 市场") << u"市场"_s << QStringList{u"shì"_s, u"chǎng"_s};
        QTest::newRow("citation tones: 一个不要")
            << u"一个不要"_s << QStringList{u"yī"_s, u"gè"_s, u"bù"_s, u"yào"_s};
        QTest::newRow("ideographic zero in a year")
            << u"二〇二三年"_s << QStringList{u"èr"_s, u"líng"_s, u"èr"_s, u"sān"_s, u"nián"_s};
        QTest::newRow("traditional text") << u"頭髮"_s << QStringList{u"tóu"_s, u"fà"_s};
        // Grammar: 地 after a reduplication or an adjective that has one is de, else dì; the erhua
        // 儿 ending a word is er without tone, other 儿 ér.
        QTest::newRow("地 after a reduplication") << u"慢慢地"_s << QStringList{u"màn"_s, u"man"_s, u"de"_s};
        QTest::newRow("地 after an adjective") << u"高兴地"_s << QStringList{u"gāo"_s, u"xìng"_s, u"de"_s};
        QTest::newRow("地 of a place") << u"拍摄地"_s << QStringList{u"pāi"_s, u"shè"_s, u"dì"_s};
        QTest::newRow("地 in a word") << u"高兴地图"_s << QStringList{u"gāo"_s, u"xìng"_s, u"dì"_s, u"tú"_s};
        QTest::newRow("地 before a verb after a reduplication")
            << u"悄悄地走"_s << QStringList{u"qiāo"_s, u"qiāo"_s, u"de"_s, u"zǒu"_s};
        // A doubled noun (宝宝, 娃娃) makes no adverb: 地 keeps its own reading.
        QTest::newRow("地 after a doubled noun: 宝宝地垫")
            << u"宝宝地垫"_s << QStringList{u"bǎo"_s, u"bao"_s, u"dì"_s, u"diàn"_s};
        QTest::newRow("地 after a doubled noun: 娃娃地垫")
            << u"娃娃地垫"_s << QStringList{u"wá"_s, u"wa"_s, u"dì"_s, u"diàn"_s};
        QTest::newRow("地 after a doubled noun: 宝宝地图")
            << u"宝宝地图"_s << QStringList{u"bǎo"_s, u"bao"_s, u"dì"_s, u"tú"_s};
        QTest::newRow("地垫 alone") << u"地垫"_s << QStringList{u"dì"_s, u"diàn"_s};
        QTest::newRow("地图 alone") << u"地图"_s << QStringList{u"dì"_s, u"tú"_s};
        QTest::newRow("erhua") << u"一点儿"_s << QStringList{u"yī"_s, u"diǎn"_s, u"er"_s};
        QTest::newRow("erhua of a word the tone dictionary lacks")
            << u"去哪儿"_s << QStringList{u"qù"_s, u"nǎ"_s, u"er"_s};
        QTest::newRow("儿 that is no erhua") << u"女儿"_s << QStringList{u"nǚ"_s, u"ér"_s};
        // A sentence particle in no word reads neutral; in a word it keeps the word's reading.
        QTest::newRow("particle 了") << u"长大了"_s << QStringList{u"zhǎng"_s, u"dà"_s, u"le"_s};
        QTest::newRow("particle 了 after a longer run")
            << u"我们结婚了"_s << QStringList{u"wǒ"_s, u"men"_s, u"jié"_s, u"hūn"_s, u"le"_s};
        QTest::newRow("particle 吗") << u"你好吗"_s << QStringList{u"nǐ"_s, u"hǎo"_s, u"ma"_s};
        QTest::newRow("particle 吧") << u"走了吧"_s << QStringList{u"zǒu"_s, u"le"_s, u"ba"_s};
        QTest::newRow("particle 呢") << u"你呢"_s << QStringList{u"nǐ"_s, u"ne"_s};
        QTest::newRow("particle 啊") << u"好啊"_s << QStringList{u"hǎo"_s, u"a"_s};
        QTest::newRow("particle 呀") << u"是呀"_s << QStringList{u"shì"_s, u"ya"_s};
        QTest::newRow("particle 啦") << u"来啦"_s << QStringList{u"lái"_s, u"la"_s};
        QTest::newRow("particle 嘛") << u"就是嘛"_s << QStringList{u"jiù"_s, u"shì"_s, u"ma"_s};
        QTest::newRow("traditional particle 嗎") << u"好嗎"_s << QStringList{u"hǎo"_s, u"ma"_s};
        QTest::newRow("了 in a word: 了解") << u"了解"_s << QStringList{u"liǎo"_s, u"jiě"_s};
        QTest::newRow("了 in a word: 受不了") << u"受不了"_s << QStringList{u"shòu"_s, u"bù"_s, u"liǎo"_s};
        QTest::newRow("吗 in a word: 吗啡") << u"吗啡"_s << QStringList{u"mǎ"_s, u"fēi"_s};
        QTest::newRow("呢 in a word: 呢子") << u"呢子"_s << QStringList{u"ní"_s, u"zi"_s};
        QTest::newRow("吧 in a word: 酒吧") << u"去酒吧"_s << QStringList{u"qù"_s, u"jiǔ"_s, u"bā"_s};
        // Characters that simplified script merges are counted apart, the text read through the
        // traditional characters its phrase-level conversion gives: 發 send, 髮 hair, 隻 a measure
        // word, 只 only, 傭 servant, 佣 commission. A traditional text stands for itself.
        QTest::newRow("发 of sending: 发红包") << u"发红包"_s << QStringList{u"fā"_s, u"hóng"_s, u"bāo"_s};
        QTest::newRow("发 of sending: 印发") << u"印发"_s << QStringList{u"yìn"_s, u"fā"_s};
        QTest::newRow("发 of hair: 染发") << u"染发"_s << QStringList{u"rǎn"_s, u"fà"_s};
        QTest::newRow("只 as a measure word: 两只鸟")
            << u"两只鸟"_s << QStringList{u"liǎng"_s, u"zhī"_s, u"niǎo"_s};
        QTest::newRow("只 as only: 只是") << u"只是"_s << QStringList{u"zhǐ"_s, u"shì"_s};
        QTest::newRow("佣 of servants: 佣人") << u"佣人"_s << QStringList{u"yōng"_s, u"rén"_s};
        QTest::newRow("佣 of commission: 佣金") << u"佣金"_s << QStringList{u"yòng"_s, u"jīn"_s};
        QTest::newRow("traditional text: 發紅包") << u"發紅包"_s << QStringList{u"fā"_s, u"hóng"_s, u"bāo"_s};
        // A word the dictionary writes with a character it reads apart is another word: 癥狀 zhēng
        // is not the 症状 the text means.
        QTest::newRow("written apart: 症状") << u"症状"_s << QStringList{u"zhèng"_s, u"zhuàng"_s};
        // Where the dictionary gives readings in another region's order, the mainland's corpus
        // decides between full tones: of a word's readings, and of the counts' syllables.
        QTest::newRow("word's readings: 泡泡") << u"泡泡"_s << QStringList{u"pào"_s, u"pào"_s};
        QTest::newRow("word's readings: 着急") << u"着急"_s << QStringList{u"zháo"_s, u"jí"_s};
        QTest::newRow("counts: 岗位") << u"岗位"_s << QStringList{u"gǎng"_s, u"wèi"_s};
        QTest::newRow("counts: 剧场") << u"剧场"_s << QStringList{u"jù"_s, u"chǎng"_s};
        QTest::newRow("counts: 太累") << u"太累"_s << QStringList{u"tài"_s, u"lèi"_s};
        QTest::newRow("counts, no corpus count of its own: 苦干")
            << u"苦干"_s << QStringList{u"kǔ"_s, u"gàn"_s};
        // A toneless reading only where the corpus reads the character so, or it doubles the one
        // before (慢慢, 宝宝 above).
        QTest::newRow("no toneless 干: 精明能干")
            << u"精明能干"_s << QStringList{u"jīng"_s, u"míng"_s, u"néng"_s, u"gàn"_s};
        QTest::newRow("counts across a word: 好好学")
            << u"好好学"_s << QStringList{u"hǎo"_s, u"hǎo"_s, u"xué"_s};
        // A character alone: its reading with a tone the corpus counts most often.
        QTest::newRow("alone: 场") << u"场"_s << QStringList{u"chǎng"_s};
        QTest::newRow("alone: 着") << u"着"_s << QStringList{u"zháo"_s};
        QTest::newRow("alone: 干") << u"干"_s << QStringList{u"gàn"_s};
        QTest::newRow("alone, traditional without counts of its own: 髮") << u"髮"_s << QStringList{u"fà"_s};
        // A compound of words reads them apart: no neighbour across an inner edge chooses a tone,
        // and a piece of readings that differ in neutral tones reads as the dictionary's words
        // holding it beside another piece, else as the counts give it.
        QTest::newRow("inner edge: 是真是假")
            << u"是真是假"_s << QStringList{u"shì"_s, u"zhēn"_s, u"shì"_s, u"jiǎ"_s};
        QTest::newRow("inner edge: 造谣中伤")
            << u"造谣中伤"_s << QStringList{u"zào"_s, u"yáo"_s, u"zhòng"_s, u"shāng"_s};
        QTest::newRow("inner edge: 遇难呈祥")
            << u"遇难呈祥"_s << QStringList{u"yù"_s, u"nàn"_s, u"chéng"_s, u"xiáng"_s};

        QTest::newRow("piece of the dictionary: 供应量")
            << u"供应量"_s << QStringList{u"gōng"_s, u"yìng"_s, u"liàng"_s};
        QTest::newRow("piece beside another: 不可收拾")
            << u"不可收拾"_s << QStringList{u"bù"_s, u"kě"_s, u"shōu"_s, u"shi"_s};
        QTest::newRow("piece read by the counts: 这个东西")
            << u"这个东西"_s << QStringList{u"zhè"_s, u"ge"_s, u"dōng"_s, u"xi"_s};
        QTest::newRow("piece read by the counts: 学生宿舍")
            << u"学生宿舍"_s << QStringList{u"xué"_s, u"sheng"_s, u"sù"_s, u"shè"_s};
        QTest::newRow("piece read by the counts: 刘先生")
            << u"刘先生"_s << QStringList{u"liú"_s, u"xiān"_s, u"sheng"_s};
        // A particle after a character that the dictionary's words put it after keeps their
        // reading (酒吧 bā); after any other character in no word it reads neutral.
        QTest::newRow("particle after its word's character: 啤酒吧")
            << u"啤酒吧"_s << QStringList{u"pí"_s, u"jiǔ"_s, u"bā"_s};
        QTest::newRow("particle after another character: 画吧")
            << u"画吧"_s << QStringList{u"huà"_s, u"ba"_s};
        // A character without a reading ends the run: its neighbours are read as words of their own.
        QTest::newRow("runs") << u"银行2024年报"_s << QStringList{u"yín"_s, u"háng"_s, u"nián"_s, u"bào"_s};
        // The digits end the run: 地 does not follow the doubled 1 as the particle follows 慢慢.
        QTest::newRow("no context across digits") << u"区11地"_s << QStringList{u"qū"_s, u"dì"_s};
    }
    void textReading() {
        QFETCH(QString, text);
        QFETCH(QStringList, syllables);
        QCOMPARE(reader.textReading(text), syllables);
    }

    // One reading per code point, aligned with the text: empty for a character without one.
    void readingsInContext() {
        QCOMPARE(reader.readingsInContext(u"IMG_银行😀𠀀.jpg"_s),
                 (QStringList{{}, {}, {}, {}, u"yín"_s, u"háng"_s, {}, u"hē"_s, {}, {}, {}, {}}));
        QCOMPARE(reader.readingsInContext(u"\xD800行"_s), (QStringList{{}, u"xíng"_s}));
        // A combining mark belongs to the character before it: it has no reading and ends no run.
        QCOMPARE(reader.readingsInContext(u"银\u0301行"_s), (QStringList{u"yín"_s, {}, u"háng"_s}));
        QCOMPARE(reader.readingsInContext(u"银行\u20DD"_s), (QStringList{u"yín"_s, u"háng"_s, {}}));
        QCOMPARE(reader.readingsInContext(u"葛\U000E0100城"_s), (QStringList{u"gé"_s, {}, u"chéng"_s}));
        QCOMPARE(reader.readingsInContext(QString()), QStringList());
    }

    // Without the tone dictionary whole texts are still read by libpinyin's words, with each
    // syllable's first Unihan reading of the same letters (never a toneless one first in a word).
    void withoutToneDictionary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("syllables");
        QTest::newRow("polyphonic character in a word") << u"银行"_s << QStringList{u"yín"_s, u"háng"_s};
        QTest::newRow("neutral tone after the first syllable") << u"我们"_s << QStringList{u"wǒ"_s, u"men"_s};
        QTest::newRow("no neutral tone on the first syllable") << u"啊呀"_s << QStringList{u"ā"_s, u"ya"_s};
        QTest::newRow("longest word") << u"如花似玉"_s << QStringList{u"rú"_s, u"huā"_s, u"sì"_s, u"yù"_s};
    }
    void withoutToneDictionary() {
        QFETCH(QString, text);
        QFETCH(QStringList, syllables);
        PinyinReader alone({.phraseDictionary = sandbox.filePath(u"missing.dict.yaml"_s)});
        QCOMPARE(alone.textReading(text), syllables);
    }

    // The benchmark's reader leaves the evaluation words out of the tone dictionary: 行鼠, the
    // first polyphonic word, reads by its characters there and by the dictionary otherwise.
    void evaluationWordsHeldOut() {
        const QString path = sandbox.filePath(u"held.dict.yaml"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("---\nname: held\n...\n行\txing2\n行\thang2\n行鼠\thang2 shu3\n山水\tshan1 shui3\n"_ba);
        file.close();
        PinyinReader kept({.phraseDictionary = path});
        QCOMPARE(kept.textReading(u"行鼠"_s), (QStringList{u"háng"_s, u"shǔ"_s}));
        PinyinReader held({.phraseDictionary = path, .evaluation = EvaluationWords::HeldOut});
        QCOMPARE(held.textReading(u"行鼠"_s), (QStringList{u"xíng"_s, u"shǔ"_s}));
        QCOMPARE(held.textReading(u"山水"_s), (QStringList{u"shān"_s, u"shuǐ"_s}));
    }

    // libpinyin's words as the build made them: many, sorted and distinct (the reader's binary
    // search needs that), keys of 2 to 16 characters, and a known letter id beside every unit, the
    // same on both halves of a surrogate pair.
    void libpinyinTable() {
        const pinyinwords::Table& table = pinyinwords::table();
        QVERIFY(table.count > 50000);
        QVERIFY(pinyinwords::letterCount() > 300);
        QCOMPARE(pinyinwords::letterText(0xFFFF), QLatin1StringView());
        for (std::size_t id = 0; id < pinyinwords::letterCount(); ++id) {
            const QLatin1StringView letters = pinyinwords::letterText(std::uint16_t(id));
            QVERIFY(!letters.isEmpty() && letters.size() <= 8);
            QVERIFY2(std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
                     letters.data());
        }
        QStringView previous;
        for (std::size_t w = 0; w < table.count; ++w) {
            const QStringView key(table.keys + table.starts[w],
                                  qsizetype(table.starts[w + 1] - table.starts[w]));
            QVERIFY2(previous.isNull() || std::lexicographical_compare(previous.begin(), previous.end(),
                                                                       key.begin(), key.end()),
                     qPrintable(key.toString()));
            previous = key;
            const qsizetype characters = key.toString().toUcs4().size();
            QVERIFY2(characters >= 2 && characters <= 16, qPrintable(key.toString()));
            const std::uint16_t* letters = table.letters + table.starts[w];
            for (qsizetype u = 0; u < key.size(); ++u) {
                QVERIFY(letters[u] < pinyinwords::letterCount());
                if (key[u].isLowSurrogate()) QCOMPARE(letters[u], letters[u - 1]);
            }
        }
        const auto find = [&table](QStringView key) {
            for (std::size_t w = 0; w < table.count; ++w)
                if (QStringView(table.keys + table.starts[w],
                                qsizetype(table.starts[w + 1] - table.starts[w])) == key)
                    return w;
            return table.count;
        };
        const std::size_t bank = find(u"银行");
        QVERIFY(bank < table.count);
        QCOMPARE(pinyinwords::letterText(table.letters[table.starts[bank]]), "yin"_L1);
        QCOMPARE(pinyinwords::letterText(table.letters[table.starts[bank] + 1]), "hang"_L1);
    }

    void toneless_data() {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("toneMark");
        QTest::newRow("macron") << u"zhōng"_s << u"zhong"_s << true;
        QTest::newRow("ü with tone") << u"lǜ"_s << u"lv"_s << true;
        QTest::newRow("ü without tone") << u"nü"_s << u"nv"_s << false;
        QTest::newRow("m with acute") << u"\u1E3F"_s << u"m"_s << true;
        QTest::newRow("n with grave") << u"\u01F9g"_s << u"ng"_s << true;
        QTest::newRow("combining macron") << u"ê\u0304"_s << u"ê"_s << true;
        QTest::newRow("ê with circumflex and acute") << u"\u1EBF"_s << u"ê"_s << true;
        QTest::newRow("script g") << u"\u0261"_s << u"g"_s << false;
        QTest::newRow("neutral tone") << u"men"_s << u"men"_s << false;
    }
    void toneless() {
        QFETCH(QString, syllable);
        QFETCH(QString, letters);
        QFETCH(bool, toneMark);
        QCOMPARE(pinyin::toneless(syllable), letters);
        QCOMPARE(pinyin::hasToneMark(syllable), toneMark);
    }

private:
    QTemporaryDir sandbox;
    PinyinReader reader;
};

QTEST_GUILESS_MAIN(TestPinyinReader)
#include "tst_pinyinreader.moc"
