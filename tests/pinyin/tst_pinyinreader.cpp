// Readings of single characters from the compiled-in table, of texts in context (the most probable cut,
// tones from the tone dictionary, grammar, its fallbacks and its held-out words), the compiled-in
// table of libpinyin's words, and the reader's own tone stripping.
#include "pinyin/leftoutwords.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"
#include "pinyin/unihantable.h"
#include "testfixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A reader's knowledge without the words of these keys, the mainland dictionary's counts kept.
std::shared_ptr<pinyin::LeftOutWords> leaving(const QStringList& keys) {
    const mainlandwords::Table& table = mainlandwords::table();
    auto leftOut = std::make_shared<pinyin::LeftOutWords>();
    leftOut->mainland.assign(table.words.count, false);
    for (const QString& key : keys) {
        leftOut->keys.insert(key);
        if (const auto word = pinyin::findKey(table.words, key)) leftOut->mainland[*word] = true;
    }
    leftOut->support.assign(table.support, table.support + table.choiceStarts[table.choiceCount]);
    leftOut->atEnd.assign(table.atEnd, table.atEnd + table.choiceStarts[table.choiceCount]);
    return leftOut;
}

} // namespace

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
        QTest::newRow("neutral tone: 头发") << u"头发"_s << QStringList{u"tóu"_s, u"fa"_s};
        QTest::newRow("mainland tone: 星期") << u"星期"_s << QStringList{u"xīng"_s, u"qī"_s};
        QTest::newRow("mainland tone: 综合") << u"综合"_s << QStringList{u"zōng"_s, u"hé"_s};
        QTest::newRow("mainland tone: 从容") << u"从容"_s << QStringList{u"cóng"_s, u"róng"_s};
        // A word of libpinyin's table takes its tones from the dictionary's words that the table
        // also holds first: 市场 as 市场经济, not as Taiwan's 公开市场.
        QTest::newRow("mainland tone: 市场") << u"市场"_s << QStringList{u"shì"_s, u"chǎng"_s};
        QTest::newRow("citation tones: 一个不要")
            << u"一个不要"_s << QStringList{u"yī"_s, u"ge"_s, u"bù"_s, u"yào"_s};
        QTest::newRow("citation tones: 赔不是") << u"赔不是"_s << QStringList{u"péi"_s, u"bù"_s, u"shi"_s};
        QTest::newRow("ideographic zero in a year")
            << u"二〇二三年"_s << QStringList{u"èr"_s, u"líng"_s, u"èr"_s, u"sān"_s, u"nián"_s};
        QTest::newRow("traditional text") << u"頭髮"_s << QStringList{u"tóu"_s, u"fa"_s};
        // Grammar: 地 after a reduplication or an adjective that has one is de, else dì; the erhua
        // 儿 ending a word is er without tone, other 儿 ér.
        QTest::newRow("地 after a reduplication") << u"慢慢地"_s << QStringList{u"màn"_s, u"màn"_s, u"de"_s};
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
        // 哇, whose neutral reading the mainland dictionary glosses as no particle, keeps its tone.
        QTest::newRow("no particle's gloss: 快来哇")
            << u"快来哇"_s << QStringList{u"kuài"_s, u"lái"_s, u"wā"_s};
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
        // A word the mainland dictionary holds reads as it does, also where the tone dictionary
        // gives Taiwan's reading first or alone and where the corpus reads a character otherwise.
        QTest::newRow("mainland: 症状") << u"症状"_s << QStringList{u"zhèng"_s, u"zhuàng"_s};
        QTest::newRow("mainland: 着急") << u"着急"_s << QStringList{u"zháo"_s, u"jí"_s};
        QTest::newRow("mainland: 岗位") << u"岗位"_s << QStringList{u"gǎng"_s, u"wèi"_s};
        QTest::newRow("mainland: 暂时") << u"暂时"_s << QStringList{u"zàn"_s, u"shí"_s};
        QTest::newRow("mainland: 积累") << u"积累"_s << QStringList{u"jī"_s, u"lěi"_s};
        QTest::newRow("mainland, neutral tone: 泡泡") << u"泡泡"_s << QStringList{u"pào"_s, u"pao"_s};
        QTest::newRow("mainland, erhua: 花儿") << u"花儿"_s << QStringList{u"huā"_s, u"er"_s};
        // Of a mainland word's several readings: those of the text's spelling (髮卡, not 發卡), of
        // libpinyin's letters (民乐 min'yue), of the dictionary's longer words (为人师表, 中意的),
        // for readings apart in neutral tones of the longer words that end with the word (好东西,
        // 讲故事); then the reading whose rarest syllable the corpus counts most often, then the one
        // whose syllables where they differ it counts most often (子 zi before zǐ).
        QTest::newRow("mainland, spelling: 发卡") << u"发卡"_s << QStringList{u"fà"_s, u"qiǎ"_s};
        QTest::newRow("mainland, libpinyin's letters: 民乐") << u"民乐"_s << QStringList{u"mín"_s, u"yuè"_s};
        QTest::newRow("mainland, libpinyin's letters: 外传")
            << u"外传"_s << QStringList{u"wài"_s, u"zhuàn"_s};
        QTest::newRow("mainland, longer words: 为人") << u"为人"_s << QStringList{u"wéi"_s, u"rén"_s};
        QTest::newRow("mainland, longer words: 中意") << u"中意"_s << QStringList{u"zhòng"_s, u"yì"_s};
        QTest::newRow("mainland, longer words ending so: 东西")
            << u"东西"_s << QStringList{u"dōng"_s, u"xi"_s};
        QTest::newRow("mainland, longer words ending so: 故事")
            << u"故事"_s << QStringList{u"gù"_s, u"shi"_s};
        QTest::newRow("mainland, rarest syllable: 大夫") << u"大夫"_s << QStringList{u"dài"_s, u"fu"_s};
        QTest::newRow("mainland, syllables that differ: 单子") << u"单子"_s << QStringList{u"dān"_s, u"zi"_s};
        // libpinyin's pronunciations counted as often as its first (重点 chong'dian and
        // zhong'dian), and those of another spelling of the same simplified characters (颠倒干坤
        // gan, 颠倒乾坤 qian), all hold.
        QTest::newRow("libpinyin's pronunciations: 重点") << u"重点"_s << QStringList{u"zhòng"_s, u"diǎn"_s};
        QTest::newRow("libpinyin's spellings: 颠倒乾坤")
            << u"颠倒乾坤"_s << QStringList{u"diān"_s, u"dǎo"_s, u"qián"_s, u"kūn"_s};
        // A word of the tone dictionary alone: its reading of the text's spelling (闢地, not 辟地
        // bì), the mainland's corpus deciding between its full tones (建築 zhù before zhú).
        // libpinyin's letters choose among the tone dictionary's readings (三省 xǐng, not shěng),
        // where each character has a reading with them: libpinyin's data gives 与民更始 yu'ren
        // and 人有旦夕祸福 di'you, which no character is read with.
        QTest::newRow("tone dictionary, libpinyin's letters: 一日三省")
            << u"一日三省"_s << QStringList{u"yī"_s, u"rì"_s, u"sān"_s, u"xǐng"_s};
        QTest::newRow("libpinyin's letters unreadable: 与民更始")
            << u"与民更始"_s << QStringList{u"yǔ"_s, u"mín"_s, u"gēng"_s, u"shǐ"_s};
        QTest::newRow("libpinyin's letters unreadable: 人有旦夕祸福")
            << u"人有旦夕祸福"_s << QStringList{u"rén"_s, u"yǒu"_s, u"dàn"_s, u"xī"_s, u"huò"_s, u"fú"_s};
        QTest::newRow("tone dictionary, spelling: 辟地") << u"辟地"_s << QStringList{u"pì"_s, u"dì"_s};
        QTest::newRow("tone dictionary, corpus: 建筑材料")
            << u"建筑材料"_s << QStringList{u"jiàn"_s, u"zhù"_s, u"cái"_s, u"liào"_s};
        QTest::newRow("tone dictionary, corpus: 看房子")
            << u"看房子"_s << QStringList{u"kàn"_s, u"fáng"_s, u"zi"_s};
        // The counts: the corpus decides between full tones; a toneless reading only where the
        // corpus reads the character so, or it doubles the one before (宝宝 above); a traditional
        // character the corpus does not count takes its simplified form's counts only where it is
        // that form's first (幹 for 干, not 乾).
        QTest::newRow("counts: 下拉框") << u"下拉框"_s << QStringList{u"xià"_s, u"lā"_s, u"kuàng"_s};
        QTest::newRow("counts: 太累") << u"太累"_s << QStringList{u"tài"_s, u"lèi"_s};
        QTest::newRow("counts, no toneless 大: 武大") << u"武大"_s << QStringList{u"wǔ"_s, u"dà"_s};
        QTest::newRow("counts, 乾 apart from 幹: 墨迹未干")
            << u"墨迹未干"_s << QStringList{u"mò"_s, u"jì"_s, u"wèi"_s, u"gān"_s};
        QTest::newRow("counts across a word: 好好学")
            << u"好好学"_s << QStringList{u"hǎo"_s, u"hǎo"_s, u"xué"_s};
        // The corpus counts a reading of words only in those words (漂 piào, of 漂亮): elsewhere it
        // does not outvote the counts' first, one the character reads alone.
        QTest::newRow("counts, the corpus's reading of words only: 漂在水面")
            << u"漂在水面"_s << QStringList{u"piāo"_s, u"zài"_s, u"shuǐ"_s, u"miàn"_s};
        QTest::newRow("counts, the corpus's reading of words only: 河上漂着树叶")
            << u"河上漂着树叶"_s << QStringList{u"hé"_s, u"shàng"_s, u"piāo"_s, u"zhe"_s, u"shù"_s, u"yè"_s};
        // A character alone: its reading with a tone the corpus counts most often.
        QTest::newRow("alone: 场") << u"场"_s << QStringList{u"chǎng"_s};
        QTest::newRow("alone: 着") << u"着"_s << QStringList{u"zháo"_s};
        QTest::newRow("alone: 干") << u"干"_s << QStringList{u"gàn"_s};
        QTest::newRow("alone, traditional without counts of its own: 髮") << u"髮"_s << QStringList{u"fà"_s};
        // A character alone that the 1985 standard reads otherwise used on its own reads so.
        QTest::newRow("alone, used on its own: 血") << u"血"_s << QStringList{u"xiě"_s};
        QTest::newRow("alone, used on its own: 削") << u"削"_s << QStringList{u"xiāo"_s};
        QTest::newRow("alone, used on its own: 嚼") << u"嚼"_s << QStringList{u"jiáo"_s};
        // A compound of words that no dictionary holds reads them apart: each piece as the
        // dictionaries read it, no neighbour across an inner edge choosing a tone.
        QTest::newRow("inner edge: 是真是假")
            << u"是真是假"_s << QStringList{u"shì"_s, u"zhēn"_s, u"shì"_s, u"jiǎ"_s};
        QTest::newRow("inner edge: 造谣中伤")
            << u"造谣中伤"_s << QStringList{u"zào"_s, u"yáo"_s, u"zhòng"_s, u"shāng"_s};
        QTest::newRow("inner edge: 遇难呈祥")
            << u"遇难呈祥"_s << QStringList{u"yù"_s, u"nàn"_s, u"chéng"_s, u"xiáng"_s};
        QTest::newRow("piece of a dictionary: 供应量")
            << u"供应量"_s << QStringList{u"gōng"_s, u"yìng"_s, u"liàng"_s};
        QTest::newRow("mainland pieces: 个税起征点")
            << u"个税起征点"_s << QStringList{u"gè"_s, u"shuì"_s, u"qǐ"_s, u"zhēng"_s, u"diǎn"_s};
        QTest::newRow("mainland pieces: 这个东西")
            << u"这个东西"_s << QStringList{u"zhè"_s, u"ge"_s, u"dōng"_s, u"xi"_s};
        QTest::newRow("mainland pieces: 学生宿舍")
            << u"学生宿舍"_s << QStringList{u"xué"_s, u"sheng"_s, u"sù"_s, u"shè"_s};
        QTest::newRow("mainland pieces: 刘先生")
            << u"刘先生"_s << QStringList{u"liú"_s, u"xiān"_s, u"sheng"_s};
        // A particle after a character that the dictionary's words put it after keeps their
        // reading (酒吧 bā); after any other character in no word it reads neutral.
        QTest::newRow("particle after its word's character: 啤酒吧")
            << u"啤酒吧"_s << QStringList{u"pí"_s, u"jiǔ"_s, u"bā"_s};
        QTest::newRow("particle after another character: 画吧")
            << u"画吧"_s << QStringList{u"huà"_s, u"ba"_s};
        // The most probable cut of a run, not the first longest word: 选中 + 国 is the less probable cut
        // of 选中国, 做作 + 文 of 做作文; a compound of libpinyin's table is cut into its most
        // probable pieces (长 + 头发).
        QTest::newRow("most probable cut: 选中国")
            << u"选中国"_s << QStringList{u"xuǎn"_s, u"zhōng"_s, u"guó"_s};
        QTest::newRow("most probable cut: 做作文")
            << u"做作文"_s << QStringList{u"zuò"_s, u"zuò"_s, u"wén"_s};
        QTest::newRow("most probable pieces: 长头发")
            << u"长头发"_s << QStringList{u"cháng"_s, u"tóu"_s, u"fa"_s};
        QTest::newRow("a phrase of four characters after a number, whole: 九曲回肠")
            << u"九曲回肠"_s << QStringList{u"jiǔ"_s, u"qū"_s, u"huí"_s, u"cháng"_s};
        // Of equal cuts, the one whose first word is the shorter word (派出 + 所长, not 派出所 + 长), and
        // never one that leaves a character alone against a word (舍友 + 爱, not 舍 + 友爱).
        QTest::newRow("equal cuts, the shorter first word: 派出所长")
            << u"派出所长"_s << QStringList{u"pài"_s, u"chū"_s, u"suǒ"_s, u"zhǎng"_s};
        QTest::newRow("equal cuts, a word before a character alone: 舍友爱干净")
            << u"舍友爱干净"_s << QStringList{u"shè"_s, u"yǒu"_s, u"ài"_s, u"gān"_s, u"jìng"_s};
        // A phrase of libpinyin's that is no word does not end inside a word of the mainland
        // dictionary that begins inside it (我的 + 爱好, not 我的爱 + 好).
        QTest::newRow("a phrase does not end inside a word: 我的爱好广泛")
            << u"我的爱好广泛"_s << QStringList{u"wǒ"_s, u"de"_s, u"ài"_s, u"hào"_s, u"guǎng"_s, u"fàn"_s};
        // A word libpinyin never counted stands against its pieces as a word it lacks does (相互关系, 到时候
        // as the mainland dictionary reads them, 到时候's object 时候 as its own word does).
        QTest::newRow("word never counted: 相互关系")
            << u"相互关系"_s << QStringList{u"xiāng"_s, u"hù"_s, u"guān"_s, u"xì"_s};
        QTest::newRow("word never counted: 到时候")
            << u"到时候"_s << QStringList{u"dào"_s, u"shí"_s, u"hou"_s};
        // 地 after a word that more text follows is the particle de, also where it begins a word with what
        // follows, when that is a verb (认真 + 地 + 面对); after a character alone or a number and its
        // measure word, a noun.
        QTest::newRow("地 after a word: 耐心地解释")
            << u"耐心地解释"_s << QStringList{u"nài"_s, u"xīn"_s, u"de"_s, u"jiě"_s, u"shì"_s};
        QTest::newRow("地 after a word, before a verb: 认真地面对")
            << u"认真地面对"_s << QStringList{u"rèn"_s, u"zhēn"_s, u"de"_s, u"miàn"_s, u"duì"_s};
        QTest::newRow("地 after a character alone: 买地盖房")
            << u"买地盖房"_s << QStringList{u"mǎi"_s, u"dì"_s, u"gài"_s, u"fáng"_s};
        QTest::newRow("地 after a measure word: 两亩地")
            << u"两亩地"_s << QStringList{u"liǎng"_s, u"mǔ"_s, u"dì"_s};
        QTest::newRow("地 after a number and its measure word: 这块地的主人")
            << u"这块地的主人"_s << QStringList{u"zhè"_s, u"kuài"_s, u"dì"_s, u"de"_s, u"zhǔ"_s, u"rén"_s};
        // 的 in no word is the particle de, whatever its neighbour's words (的确, 的士), also in a run of
        // its own.
        QTest::newRow("的 in no word before 的确's 确: 他的确认")
            << u"他的确认"_s << QStringList{u"tā"_s, u"de"_s, u"què"_s, u"rèn"_s};
        QTest::newRow("的 in no word before 的士's 士: 学校的士气")
            << u"学校的士气"_s << QStringList{u"xué"_s, u"xiào"_s, u"de"_s, u"shì"_s, u"qì"_s};
        QTest::newRow("的 in a run of its own: X的Y") << u"X的Y"_s << QStringList{u"de"_s};
        // A measure word of two readings reads as the noun it counts takes it: directly after it, after
        // a modifier and 的, as the noun's last character does (春雨: 雨), also where the number is
        // left out; without a noun after a number as it reads used on its own. One of one reading reads
        // so before a noun (沓 dá), as the dictionary reads it after 一 (一个 ge).
        QTest::newRow("measure word: 这场雨") << u"这场雨"_s << QStringList{u"zhè"_s, u"cháng"_s, u"yǔ"_s};
        QTest::newRow("measure word: 一曲民歌")
            << u"一曲民歌"_s << QStringList{u"yī"_s, u"qǔ"_s, u"mín"_s, u"gē"_s};
        QTest::newRow("measure word: 一场感冒")
            << u"一场感冒"_s << QStringList{u"yī"_s, u"cháng"_s, u"gǎn"_s, u"mào"_s};
        QTest::newRow("measure word after a modifier: 一场精彩的比赛")
            << u"一场精彩的比赛"_s
            << QStringList{u"yī"_s, u"chǎng"_s, u"jīng"_s, u"cǎi"_s, u"de"_s, u"bǐ"_s, u"sài"_s};
        QTest::newRow("measure word after a modifier and 的: 一场罕见的暴雨")
            << u"一场罕见的暴雨"_s
            << QStringList{u"yī"_s, u"cháng"_s, u"hǎn"_s, u"jiàn"_s, u"de"_s, u"bào"_s, u"yǔ"_s};
        QTest::newRow("measure word by the noun's last character: 一场春雨")
            << u"一场春雨"_s << QStringList{u"yī"_s, u"cháng"_s, u"chūn"_s, u"yǔ"_s};
        QTest::newRow("measure word, the number left out: 挨通骂")
            << u"挨通骂"_s << QStringList{u"āi"_s, u"tòng"_s, u"mà"_s};
        QTest::newRow("measure word without a noun: 一场测验")
            << u"一场测验"_s << QStringList{u"yī"_s, u"chǎng"_s, u"cè"_s, u"yàn"_s};
        QTest::newRow("measure word, a head of one noun: 一场烟火")
            << u"一场烟火"_s << QStringList{u"yī"_s, u"chǎng"_s, u"yān"_s, u"huǒ"_s};
        // After a number and before no noun, or before a number, a measure word is no verb: of two
        // readings glossed as measure words, the one not mostly a verb's (卷 juàn, volume, not juǎn,
        // to roll); before a noun, a verb repeated after 一, and in a word of the mainland
        // dictionary, as they read it.
        QTest::newRow("measure word, no verb: 选集第三卷")
            << u"选集第三卷"_s << QStringList{u"xuǎn"_s, u"jí"_s, u"dì"_s, u"sān"_s, u"juàn"_s};
        QTest::newRow("measure word, no verb: 画册共四卷")
            << u"画册共四卷"_s << QStringList{u"huà"_s, u"cè"_s, u"gòng"_s, u"sì"_s, u"juàn"_s};
        QTest::newRow("measure word, no verb: 妈妈数落了他一通")
            << u"妈妈数落了他一通"_s
            << QStringList{u"mā"_s, u"ma"_s, u"shǔ"_s, u"luo"_s, u"le"_s, u"tā"_s, u"yī"_s, u"tòng"_s};
        QTest::newRow("measure word, no verb, before a number: 文选卷三")
            << u"文选卷三"_s << QStringList{u"wén"_s, u"xuǎn"_s, u"juàn"_s, u"sān"_s};
        QTest::newRow("measure word, no verb, before digits: 文选卷12")
            << u"文选卷12"_s << QStringList{u"wén"_s, u"xuǎn"_s, u"juàn"_s};
        QTest::newRow("measure word, no verb, but a verb repeated: 袖子卷一卷")
            << u"袖子卷一卷"_s << QStringList{u"xiù"_s, u"zi"_s, u"juǎn"_s, u"yī"_s, u"juǎn"_s};
        QTest::newRow("measure word, no verb, before its noun: 一卷铁丝")
            << u"一卷铁丝"_s << QStringList{u"yī"_s, u"juǎn"_s, u"tiě"_s, u"sī"_s};
        QTest::newRow("measure word, no verb, in a word: 五通")
            << u"五通"_s << QStringList{u"wǔ"_s, u"tōng"_s};
        QTest::newRow("measure word of one reading: 一沓纸")
            << u"一沓纸"_s << QStringList{u"yī"_s, u"dá"_s, u"zhǐ"_s};
        QTest::newRow("measure word of one reading after a verb: 为你吹一曲")
            << u"为你吹一曲"_s << QStringList{u"wèi"_s, u"nǐ"_s, u"chuī"_s, u"yī"_s, u"qǔ"_s};
        QTest::newRow("measure word of one reading after a verb: 奏一曲")
            << u"奏一曲"_s << QStringList{u"zòu"_s, u"yī"_s, u"qǔ"_s};
        QTest::newRow("measure word of one reading: 这朵云")
            << u"这朵云"_s << QStringList{u"zhè"_s, u"duǒ"_s, u"yún"_s};
        QTest::newRow("measure word of one reading after 一: 一个人")
            << u"一个人"_s << QStringList{u"yī"_s, u"ge"_s, u"rén"_s};
        QTest::newRow("measure word of one reading as after 一: 三个苹果")
            << u"三个苹果"_s << QStringList{u"sān"_s, u"ge"_s, u"píng"_s, u"guǒ"_s};
        QTest::newRow("no measure word without a number: 发色好看")
            << u"发色好看"_s << QStringList{u"fà"_s, u"sè"_s, u"hǎo"_s, u"kàn"_s};
        // A character in no word beside a word, a personal pronoun, or a measure word with its noun
        // reads as the 1985 standard reads it used on its own; in words as the words read it.
        QTest::newRow("used on its own: 削萝卜") << u"削萝卜"_s << QStringList{u"xiāo"_s, u"luó"_s, u"bo"_s};
        QTest::newRow("used on its own: 逮蝴蝶") << u"逮蝴蝶"_s << QStringList{u"dǎi"_s, u"hú"_s, u"dié"_s};
        QTest::newRow("used on its own: 给爷爷") << u"给爷爷"_s << QStringList{u"gěi"_s, u"yé"_s, u"ye"_s};
        QTest::newRow("used on its own: 薄毯子") << u"薄毯子"_s << QStringList{u"báo"_s, u"tǎn"_s, u"zi"_s};
        QTest::newRow("used on its own, before a measure word and its noun: 剥个鸡蛋")
            << u"剥个鸡蛋"_s << QStringList{u"bāo"_s, u"ge"_s, u"jī"_s, u"dàn"_s};
        QTest::newRow("used on its own, beside a pronoun: 剥它")
            << u"剥它"_s << QStringList{u"bāo"_s, u"tā"_s};
        QTest::newRow("in a word: 剥落") << u"剥落"_s << QStringList{u"bō"_s, u"luò"_s};
        QTest::newRow("in a word: 血管") << u"血管"_s << QStringList{u"xuè"_s, u"guǎn"_s};
        // 过 after a verb in no word with it is the aspect particle guo; after anything else, or in a
        // word, guò.
        QTest::newRow("过 after a verb: 吃过早饭")
            << u"吃过早饭"_s << QStringList{u"chī"_s, u"guo"_s, u"zǎo"_s, u"fàn"_s};
        QTest::newRow("过 after a verb in a phrase: 没吃过这道菜")
            << u"没吃过这道菜"_s << QStringList{u"méi"_s, u"chī"_s, u"guo"_s, u"zhè"_s, u"dào"_s, u"cài"_s};
        QTest::newRow("过 ending a phrase after a verb: 去过的地方")
            << u"去过的地方"_s << QStringList{u"qù"_s, u"guo"_s, u"de"_s, u"dì"_s, u"fang"_s};
        QTest::newRow("过 after a verb: 写过的信")
            << u"写过的信"_s << QStringList{u"xiě"_s, u"guo"_s, u"de"_s, u"xìn"_s};
        QTest::newRow("过 as a verb: 他过马路")
            << u"他过马路"_s << QStringList{u"tā"_s, u"guò"_s, u"mǎ"_s, u"lù"_s};
        QTest::newRow("过 in a word: 跳过") << u"跳过"_s << QStringList{u"tiào"_s, u"guò"_s};
        QTest::newRow("过 after a verb of two or more characters: 没用过")
            << u"没用过"_s << QStringList{u"méi"_s, u"yòng"_s, u"guo"_s};
        QTest::newRow("过 after a verb also used as a noun: 调查过")
            << u"调查过"_s << QStringList{u"diào"_s, u"chá"_s, u"guo"_s};
        QTest::newRow("过 after the piece of a phrase: 没做过")
            << u"没做过"_s << QStringList{u"méi"_s, u"zuò"_s, u"guo"_s};
        QTest::newRow("过 after no verb: 又过了一年")
            << u"又过了一年"_s << QStringList{u"yòu"_s, u"guò"_s, u"le"_s, u"yī"_s, u"nián"_s};
        // The little words by the words around them: 得 de after a verb or adjective (in a phrase
        // before its complement) and děi before a verb, 了 le after a verb or at the end (liǎo after a
        // negation, le after that 了), 都 dōu, 还 hái and huán before what it returns, 和 hé between
        // names, 当 dàng after 把, 教 jiāo before its object, the erhua 儿.
        QTest::newRow("得 after a verb: 写得漂亮")
            << u"写得漂亮"_s << QStringList{u"xiě"_s, u"de"_s, u"piào"_s, u"liang"_s};
        QTest::newRow("得 between characters of a phrase: 画得好")
            << u"画得好"_s << QStringList{u"huà"_s, u"de"_s, u"hǎo"_s};
        QTest::newRow("得 after a verb in a phrase the tagged dictionary holds: 跑得快")
            << u"跑得快"_s << QStringList{u"pǎo"_s, u"de"_s, u"kuài"_s};
        QTest::newRow("得 after a verb in a phrase the tagged dictionary holds: 他跑得快")
            << u"他跑得快"_s << QStringList{u"tā"_s, u"pǎo"_s, u"de"_s, u"kuài"_s};
        QTest::newRow("得 after an adjective: 紧张得发抖")
            << u"紧张得发抖"_s << QStringList{u"jǐn"_s, u"zhāng"_s, u"de"_s, u"fā"_s, u"dǒu"_s};
        QTest::newRow("得 after an attribute: 高兴得跳起来")
            << u"高兴得跳起来"_s << QStringList{u"gāo"_s, u"xìng"_s, u"de"_s, u"tiào"_s, u"qǐ"_s, u"lai"_s};
        QTest::newRow("得 among characters alone, between a verb and a complement of result: 锁得牢")
            << u"锁得牢"_s << QStringList{u"suǒ"_s, u"de"_s, u"láo"_s};
        QTest::newRow("得 among characters alone, between a verb and a complement of result: 背得走")
            << u"背得走"_s << QStringList{u"bèi"_s, u"de"_s, u"zǒu"_s};
        QTest::newRow("得 after a character before its complement: 疼得直哭")
            << u"疼得直哭"_s << QStringList{u"téng"_s, u"de"_s, u"zhí"_s, u"kū"_s};
        QTest::newRow("得 after a character before no complement: 他一人得两票")
            << u"他一人得两票"_s << QStringList{u"tā"_s, u"yī"_s, u"rén"_s, u"dé"_s, u"liǎng"_s, u"piào"_s};
        QTest::newRow("得 among characters alone, after no verb: 他得走")
            << u"他得走"_s << QStringList{u"tā"_s, u"děi"_s, u"zǒu"_s};
        QTest::newRow("得 ending a phrase before no complement: 摘得桂冠")
            << u"摘得桂冠"_s << QStringList{u"zhāi"_s, u"dé"_s, u"guì"_s, u"guān"_s};
        QTest::newRow("得 after an adjective: 热得出汗")
            << u"热得出汗"_s << QStringList{u"rè"_s, u"de"_s, u"chū"_s, u"hàn"_s};
        QTest::newRow("得 before a verb: 我们得赶快出发")
            << u"我们得赶快出发"_s
            << QStringList{u"wǒ"_s, u"men"_s, u"děi"_s, u"gǎn"_s, u"kuài"_s, u"chū"_s, u"fā"_s};
        QTest::newRow("得 before a verb, ending libpinyin's phrase: 你得早点回家")
            << u"你得早点回家"_s << QStringList{u"nǐ"_s, u"děi"_s, u"zǎo"_s, u"diǎn"_s, u"huí"_s, u"jiā"_s};
        QTest::newRow("得 before a verb, after the adverb 还: 还得想想")
            << u"还得想想"_s << QStringList{u"hái"_s, u"děi"_s, u"xiǎng"_s, u"xiang"_s};
        QTest::newRow("得 in libpinyin's phrase with the verb: 终得见")
            << u"终得见"_s << QStringList{u"zhōng"_s, u"dé"_s, u"jiàn"_s};
        QTest::newRow("得 before a particle of aspect, the verb: 她得过一次大病")
            << u"她得过一次大病"_s
            << QStringList{u"tā"_s, u"dé"_s, u"guo"_s, u"yī"_s, u"cì"_s, u"dà"_s, u"bìng"_s};
        QTest::newRow("了 after a verb: 她哭了") << u"她哭了"_s << QStringList{u"tā"_s, u"kū"_s, u"le"_s};
        QTest::newRow("了 after a verb, more following: 问了你三遍")
            << u"问了你三遍"_s << QStringList{u"wèn"_s, u"le"_s, u"nǐ"_s, u"sān"_s, u"biàn"_s};
        QTest::newRow("了 at the end: 天黑了") << u"天黑了"_s << QStringList{u"tiān"_s, u"hēi"_s, u"le"_s};
        QTest::newRow("了 after a negation: 走不了")
            << u"走不了"_s << QStringList{u"zǒu"_s, u"bù"_s, u"liǎo"_s};
        QTest::newRow("了 ending a word before a particle: 你就得了吧")
            << u"你就得了吧"_s << QStringList{u"nǐ"_s, u"jiù"_s, u"dé"_s, u"le"_s, u"ba"_s};
        QTest::newRow("了 ending a word before the object of its verb: 得了冠军")
            << u"得了冠军"_s << QStringList{u"dé"_s, u"le"_s, u"guàn"_s, u"jūn"_s};
        QTest::newRow("了 ending a word before the object of its verb: 得了感冒")
            << u"得了感冒"_s << QStringList{u"dé"_s, u"le"_s, u"gǎn"_s, u"mào"_s};
        QTest::newRow("了 after the 了 of a negation: 走不了了")
            << u"走不了了"_s << QStringList{u"zǒu"_s, u"bù"_s, u"liǎo"_s, u"le"_s};
        QTest::newRow("了 after the 了 of a negation, in a word: 少不了了解")
            << u"少不了了解"_s << QStringList{u"shǎo"_s, u"bu"_s, u"liǎo"_s, u"liǎo"_s, u"jiě"_s};
        QTest::newRow("了 in a run of its own: Mac了") << u"Mac了"_s << QStringList{u"le"_s};
        QTest::newRow("着 after a verb, in libpinyin's phrase: 拿着雨伞")
            << u"拿着雨伞"_s << QStringList{u"ná"_s, u"zhe"_s, u"yǔ"_s, u"sǎn"_s};
        QTest::newRow("着 after a verb: 她期待着回信")
            << u"她期待着回信"_s << QStringList{u"tā"_s, u"qī"_s, u"dài"_s, u"zhe"_s, u"huí"_s, u"xìn"_s};
        QTest::newRow("着 after the 得 of possibility: 钥匙你找得着吗")
            << u"钥匙你找得着吗"_s
            << QStringList{u"yào"_s, u"shi"_s, u"nǐ"_s, u"zhǎo"_s, u"de"_s, u"zháo"_s, u"ma"_s};
        QTest::newRow("都 as an adverb: 孩子们都睡了")
            << u"孩子们都睡了"_s << QStringList{u"hái"_s, u"zi"_s, u"men"_s, u"dōu"_s, u"shuì"_s, u"le"_s};
        QTest::newRow("都 as an adverb: 我们都喜欢")
            << u"我们都喜欢"_s << QStringList{u"wǒ"_s, u"men"_s, u"dōu"_s, u"xǐ"_s, u"huan"_s};
        QTest::newRow("还 as an adverb: 我都还记得")
            << u"我都还记得"_s << QStringList{u"wǒ"_s, u"dōu"_s, u"hái"_s, u"jì"_s, u"de"_s};
        QTest::newRow("还 as an adverb: 还活着") << u"还活着"_s << QStringList{u"hái"_s, u"huó"_s, u"zhe"_s};
        QTest::newRow("还 with its object: 还他钱")
            << u"还他钱"_s << QStringList{u"huán"_s, u"tā"_s, u"qián"_s};
        QTest::newRow("还 with its object: 还你一本书")
            << u"还你一本书"_s << QStringList{u"huán"_s, u"nǐ"_s, u"yī"_s, u"běn"_s, u"shū"_s};
        QTest::newRow("和 between names: 鸡蛋和面粉")
            << u"鸡蛋和面粉"_s << QStringList{u"jī"_s, u"dàn"_s, u"hé"_s, u"miàn"_s, u"fěn"_s};
        QTest::newRow("和 between names: 作者和诗人")
            << u"作者和诗人"_s << QStringList{u"zuò"_s, u"zhě"_s, u"hé"_s, u"shī"_s, u"rén"_s};
        QTest::newRow("和 between names: 米饭和面包")
            << u"米饭和面包"_s << QStringList{u"mǐ"_s, u"fàn"_s, u"hé"_s, u"miàn"_s, u"bāo"_s};
        QTest::newRow("当 after 把: 把书当枕头")
            << u"把书当枕头"_s << QStringList{u"bǎ"_s, u"shū"_s, u"dàng"_s, u"zhěn"_s, u"tou"_s};
        QTest::newRow("教 before its object: 教孩子画画")
            << u"教孩子画画"_s << QStringList{u"jiāo"_s, u"hái"_s, u"zi"_s, u"huà"_s, u"huà"_s};
        QTest::newRow("教 before its object: 教他们游泳")
            << u"教他们游泳"_s << QStringList{u"jiāo"_s, u"tā"_s, u"men"_s, u"yóu"_s, u"yǒng"_s};
        QTest::newRow("erhua after a word: 树枝儿")
            << u"树枝儿"_s << QStringList{u"shù"_s, u"zhī"_s, u"er"_s};
        QTest::newRow("erhua after a word: 花瓣儿")
            << u"花瓣儿"_s << QStringList{u"huā"_s, u"bàn"_s, u"er"_s};
        // The path: a character alone as a particle costs what the tagged dictionary counts it (得 +
        // 到处); a character standing as a word beside a word takes no reading of words only, whatever
        // its neighbour across the path's edge counts with it (会, not the kuài of 会计); a particle
        // the path reads as one is no piece of a word the lists lack (下 + 的).
        QTest::newRow("path: a particle as the tagged dictionary counts it: 她得到处借钱")
            << u"她得到处借钱"_s << QStringList{u"tā"_s, u"děi"_s, u"dào"_s, u"chù"_s, u"jiè"_s, u"qián"_s};
        QTest::newRow("path: no reading of words only across the path's edge: 她会计算")
            << u"她会计算"_s << QStringList{u"tā"_s, u"huì"_s, u"jì"_s, u"suàn"_s};
        QTest::newRow("path: a particle is no piece of a word the lists lack: 刚才下的雪")
            << u"刚才下的雪"_s << QStringList{u"gāng"_s, u"cái"_s, u"xià"_s, u"de"_s, u"xuě"_s};
        QTest::newRow("path: the dictionary's word where nothing tells the phrase: 现代都会生活")
            << u"现代都会生活"_s << QStringList{u"xiàn"_s, u"dài"_s, u"dū"_s, u"huì"_s, u"shēng"_s, u"huó"_s};
        // The tagged path: a little word that a word of the mainland dictionary hides where libpinyin
        // counts that word as a phrase too stands alone (都 of 都会 before a verb), and the word stands
        // where the parts of speech around it tell it.
        QTest::newRow("tagged: a little word a phrase hid: 大家都会喜欢")
            << u"大家都会喜欢"_s << QStringList{u"dà"_s, u"jiā"_s, u"dōu"_s, u"huì"_s, u"xǐ"_s, u"huan"_s};
        QTest::newRow("tagged: the dictionary's word: 这座都会很繁华")
            << u"这座都会很繁华"_s
            << QStringList{u"zhè"_s, u"zuò"_s, u"dū"_s, u"huì"_s, u"hěn"_s, u"fán"_s, u"huá"_s};
        // A verb and 着 that a word of the mainland dictionary hides, before the verb's object: a
        // pronoun, or a noun that more text follows; a noun that ends the text may be one word with it.
        QTest::newRow("tagged: 着 before an object: 他睡着我的床")
            << u"他睡着我的床"_s << QStringList{u"tā"_s, u"shuì"_s, u"zhe"_s, u"wǒ"_s, u"de"_s, u"chuáng"_s};
        QTest::newRow("tagged: 着 before an object: 猫睡着纸箱不出来")
            << u"猫睡着纸箱不出来"_s
            << QStringList{u"māo"_s, u"shuì"_s, u"zhe"_s, u"zhǐ"_s, u"xiāng"_s, u"bù"_s, u"chū"_s, u"lái"_s};
        QTest::newRow("tagged: no object, the dictionary's word: 宝宝刚睡着")
            << u"宝宝刚睡着"_s << QStringList{u"bǎo"_s, u"bao"_s, u"gāng"_s, u"shuì"_s, u"zháo"_s};
        QTest::newRow("tagged: a noun ending the text, the dictionary's word: 睡着姿势")
            << u"睡着姿势"_s << QStringList{u"shuì"_s, u"zháo"_s, u"zī"_s, u"shì"_s};
        // The little words by their parts of speech on the tagged path: 曾 the adverb in no word (the
        // surname where the path marks a name), 为 the preposition before an object and a verb (wéi
        // else), 还 the adverb before an object that a particle of aspect makes a verb.
        QTest::newRow("曾 as an adverb: 她曾住过这里")
            << u"她曾住过这里"_s << QStringList{u"tā"_s, u"céng"_s, u"zhù"_s, u"guo"_s, u"zhè"_s, u"lǐ"_s};
        QTest::newRow("曾 as an adverb: 爷爷曾当过兵")
            << u"爷爷曾当过兵"_s << QStringList{u"yé"_s, u"ye"_s, u"céng"_s, u"dāng"_s, u"guo"_s, u"bīng"_s};
        QTest::newRow("曾 as an adverb before what the path makes a noun: 她曾国外进修")
            << u"她曾国外进修"_s << QStringList{u"tā"_s, u"céng"_s, u"guó"_s, u"wài"_s, u"jìn"_s, u"xiū"_s};
        QTest::newRow("曾 before a noun: 曾老师的课")
            << u"曾老师的课"_s << QStringList{u"zēng"_s, u"lǎo"_s, u"shī"_s, u"de"_s, u"kè"_s};
        QTest::newRow("为 before an object and a verb: 为妈妈做饭")
            << u"为妈妈做饭"_s << QStringList{u"wèi"_s, u"mā"_s, u"ma"_s, u"zuò"_s, u"fàn"_s};
        QTest::newRow("为 before no verb: 以读书为乐")
            << u"以读书为乐"_s << QStringList{u"yǐ"_s, u"dú"_s, u"shū"_s, u"wéi"_s, u"lè"_s};
        QTest::newRow("为 before a person and no verb: 视他为朋友")
            << u"视他为朋友"_s << QStringList{u"shì"_s, u"tā"_s, u"wéi"_s, u"péng"_s, u"you"_s};
        QTest::newRow("还 before a verb of a noun's letters: 她还编剧过电影")
            << u"她还编剧过电影"_s
            << QStringList{u"tā"_s, u"hái"_s, u"biān"_s, u"jù"_s, u"guo"_s, u"diàn"_s, u"yǐng"_s};
        // A character whose readings are a verb's and another's reads as the verb before a particle of
        // aspect, and beginning the run before its object.
        QTest::newRow("a verb before a particle of aspect: 盛了一碗汤")
            << u"盛了一碗汤"_s << QStringList{u"chéng"_s, u"le"_s, u"yī"_s, u"wǎn"_s, u"tāng"_s};
        QTest::newRow("a verb before its object: 盛米饭")
            << u"盛米饭"_s << QStringList{u"chéng"_s, u"mǐ"_s, u"fàn"_s};
        QTest::newRow("a verb before its object: 哄弟弟吃药")
            << u"哄弟弟吃药"_s << QStringList{u"hǒng"_s, u"dì"_s, u"di"_s, u"chī"_s, u"yào"_s};
        // So too before a complement of result and its object: the verb's reading, or of several
        // verbs' readings the one the dictionary gives the verb before another complement (系上 jì).
        QTest::newRow("a verb before a complement and its object: 盛好米饭")
            << u"盛好米饭"_s << QStringList{u"chéng"_s, u"hǎo"_s, u"mǐ"_s, u"fàn"_s};
        QTest::newRow("verbs' readings before a complement and its object: 系牢绳子")
            << u"系牢绳子"_s << QStringList{u"jì"_s, u"láo"_s, u"shéng"_s, u"zi"_s};
        // Without an object after the complement the counts read it (挑上 tiāo, picked).
        QTest::newRow("verbs' readings before a complement, no object: 被挑上了")
            << u"被挑上了"_s << QStringList{u"bèi"_s, u"tiāo"_s, u"shàng"_s, u"le"_s};
        // A verb of several verbs' readings before its object reads as the dictionary's word of it and
        // the object's head does (划船 huá), else as its words with a complement of result do where
        // that reading does things to objects only (系上 jì); after a personal pronoun, who does it,
        // too, but not a verb whose other reading is a verb's as well and no object decides (要).
        QTest::newRow("verbs' readings before an object, as the word with its head: 划木船")
            << u"划木船"_s << QStringList{u"huá"_s, u"mù"_s, u"chuán"_s};
        QTest::newRow("verbs' readings before an object, as the words with a complement: 系围裙")
            << u"系围裙"_s << QStringList{u"jì"_s, u"wéi"_s, u"qún"_s};
        QTest::newRow("a verb before its object after a pronoun: 她盛米饭")
            << u"她盛米饭"_s << QStringList{u"tā"_s, u"chéng"_s, u"mǐ"_s, u"fàn"_s};
        QTest::newRow("a verb of two verbs' readings after a pronoun keeps its own: 你们要什么")
            << u"你们要什么"_s << QStringList{u"nǐ"_s, u"men"_s, u"yào"_s, u"shén"_s, u"me"_s};
        // A word after a verb and its particle of aspect, tagged a noun, is its object: not the
        // reading of the word that is a verb (朝阳 zhāo yáng, not cháo yáng); a verb there keeps its own.
        QTest::newRow("the object after a verb and its particle: 我们迎着朝阳出发")
            << u"我们迎着朝阳出发"_s
            << QStringList{u"wǒ"_s, u"men"_s, u"yíng"_s, u"zhe"_s, u"zhāo"_s, u"yáng"_s, u"chū"_s, u"fā"_s};
        QTest::newRow("a verb after a verb and its particle: 进行了疏散")
            << u"进行了疏散"_s << QStringList{u"jìn"_s, u"xíng"_s, u"le"_s, u"shū"_s, u"sàn"_s};
        // A measure word that counts actions (a turn) after a number, and the verb it repeats before
        // 了; not 和 the conjunction between numbers, nor after 零 alone (零担, goods in bits).
        QTest::newRow("a verb's measure word and its verb: 轮子转了两转")
            << u"轮子转了两转"_s
            << QStringList{u"lún"_s, u"zi"_s, u"zhuàn"_s, u"le"_s, u"liǎng"_s, u"zhuàn"_s};
        QTest::newRow("no measure word between numbers: 五和六")
            << u"五和六"_s << QStringList{u"wǔ"_s, u"hé"_s, u"liù"_s};
        // A measure word that the dictionary names for its nouns with one reading (撮 zuǒ, a tuft)
        // and glosses with another (cuō, a pinch): the nouns of the kind it names decide, by the
        // measure words they share (根) and their last character (毛); others take the other.
        QTest::newRow("a measure word as the nouns of its kind take it: 一撮鸡毛")
            << u"一撮鸡毛"_s << QStringList{u"yī"_s, u"zuǒ"_s, u"jī"_s, u"máo"_s};
        QTest::newRow("a measure word as the nouns of its kind take it, by the last character: 三撮羽毛")
            << u"三撮羽毛"_s << QStringList{u"sān"_s, u"zuǒ"_s, u"yǔ"_s, u"máo"_s};
        QTest::newRow("a measure word as other nouns take it: 一撮白糖")
            << u"一撮白糖"_s << QStringList{u"yī"_s, u"cuō"_s, u"bái"_s, u"táng"_s};
        QTest::newRow("a measure word before an ordinal, not its noun: 第五卷第一节")
            << u"第五卷第一节"_s << QStringList{u"dì"_s, u"wǔ"_s, u"juàn"_s, u"dì"_s, u"yī"_s, u"jié"_s};
        // 得 of possibility before a complement that only follows it (动, 了), and 了 after it liǎo; a
        // complement that is a clause of its own, a pronoun and what it does.
        QTest::newRow("得 before a complement of possibility: 他推得动这块石头")
            << u"他推得动这块石头"_s
            << QStringList{u"tā"_s, u"tuī"_s, u"de"_s, u"dòng"_s, u"zhè"_s, u"kuài"_s, u"shí"_s, u"tou"_s};
        QTest::newRow("了 after 得 of possibility: 这桌菜你吃得了吗")
            << u"这桌菜你吃得了吗"_s
            << QStringList{u"zhè"_s, u"zhuō"_s, u"cài"_s, u"nǐ"_s, u"chī"_s, u"de"_s, u"liǎo"_s, u"ma"_s};
        QTest::newRow("得 before a clause: 气得他说不出话")
            << u"气得他说不出话"_s
            << QStringList{u"qì"_s, u"de"_s, u"tā"_s, u"shuō"_s, u"bu"_s, u"chū"_s, u"huà"_s};
        // 为 before a person and how one feels for them is wèi.
        QTest::newRow("为 before a person and a describing word: 为他高兴")
            << u"为他高兴"_s << QStringList{u"wèi"_s, u"tā"_s, u"gāo"_s, u"xìng"_s};
        // A name the path marks keeps its surname's reading whatever a rule of the grammar would make
        // of the character (查 the verb before its object).
        QTest::newRow("a marked name is no verb: 查叔叔的车")
            << u"查叔叔的车"_s << QStringList{u"zhā"_s, u"shū"_s, u"shu"_s, u"de"_s, u"chē"_s};
        QTest::newRow("a surname of a verb's reading is the verb: 教爷爷用电脑")
            << u"教爷爷用电脑"_s << QStringList{u"jiāo"_s, u"yé"_s, u"ye"_s, u"yòng"_s, u"diàn"_s, u"nǎo"_s};
        // A character that the path reads as a verb before a particle of aspect reads as the mainland
        // dictionary's words of the two read it (好了伤疤忘了疼 hǎo), not as the verb hào; pieces of
        // a phrase of libpinyin's too (数 + 着 of 数着 shǔ).
        QTest::newRow("as its words with the particle: 伤口好了")
            << u"伤口好了"_s << QStringList{u"shāng"_s, u"kǒu"_s, u"hǎo"_s, u"le"_s};
        QTest::newRow("a verb in a phrase, before a particle of aspect: 数着星星")
            << u"数着星星"_s << QStringList{u"shǔ"_s, u"zhe"_s, u"xīng"_s, u"xing"_s};
        // Among characters alone, which may be a word the lists lack, the counts read it (烧糊 hú).
        QTest::newRow("no verb among characters alone: 烧糊了")
            << u"烧糊了"_s << QStringList{u"shāo"_s, u"hú"_s, u"le"_s};
        // Ending the run after a person's name, a character of a verb's reading and one other's
        // reads as the other: a title.
        QTest::newRow("after a person's name, the noun: 苏轼传")
            << u"苏轼传"_s << QStringList{u"sū"_s, u"shì"_s, u"zhuàn"_s};
        QTest::newRow("after a noun, as the counts read it: 歌声传")
            << u"歌声传"_s << QStringList{u"gē"_s, u"shēng"_s, u"chuán"_s};
        QTest::newRow("a verb before its object: 弹吉他")
            << u"弹吉他"_s << QStringList{u"tán"_s, u"jí"_s, u"tā"_s};
        // A person's name reads its surname as the surname: a character the tagged path reads as a
        // name before a word (but a pronoun), or the first of a name the character model finds among
        // characters alone.
        QTest::newRow("a surname before a word: 翟老师")
            << u"翟老师"_s << QStringList{u"zhái"_s, u"lǎo"_s, u"shī"_s};
        QTest::newRow("no surname before a pronoun: 召他回京")
            << u"召他回京"_s << QStringList{u"zhào"_s, u"tā"_s, u"huí"_s, u"jīng"_s};
        QTest::newRow("a surname before a given name alone: 葛伟的相册")
            << u"葛伟的相册"_s << QStringList{u"gě"_s, u"wěi"_s, u"de"_s, u"xiàng"_s, u"cè"_s};
        QTest::newRow("a surname before a given name alone: 覃玲简历")
            << u"覃玲简历"_s << QStringList{u"qín"_s, u"líng"_s, u"jiǎn"_s, u"lì"_s};
        QTest::newRow("a name among characters alone: 翟天明的日记")
            << u"翟天明的日记"_s << QStringList{u"zhái"_s, u"tiān"_s, u"míng"_s, u"de"_s, u"rì"_s, u"jì"_s};
        QTest::newRow("a name among characters alone: 肖天明写的信")
            << u"肖天明写的信"_s << QStringList{u"xiāo"_s, u"tiān"_s, u"míng"_s, u"xiě"_s, u"de"_s, u"xìn"_s};
        // Three characters alone that the tagged dictionary lists as a name, where the character
        // model begins a name at the first: its surname, and a title after it; not where the model
        // finds no name there (仇深似, a phrase the dictionary tags as a name).
        QTest::newRow("a listed name: 仇松年的照片")
            << u"仇松年的照片"_s
            << QStringList{u"qiú"_s, u"sōng"_s, u"nián"_s, u"de"_s, u"zhào"_s, u"piàn"_s};
        QTest::newRow("a listed name and a title after it: 区瑞强传")
            << u"区瑞强传"_s << QStringList{u"ōu"_s, u"ruì"_s, u"qiáng"_s, u"zhuàn"_s};
        // The given name after a surname: no second surname (陈覃 tán, not the surname qín; 刘蔚
        // wèi, not yù), and not a reading the mainland dictionary glosses as a surname only (王晟
        // shèng: chéng is a surname only); the surname itself still reads so (覃老师 qín).
        QTest::newRow("a given name, no surname: 王晟的照片")
            << u"王晟的照片"_s << QStringList{u"wáng"_s, u"shèng"_s, u"de"_s, u"zhào"_s, u"piàn"_s};
        QTest::newRow("a given name, no second surname: 刘蔚的作品")
            << u"刘蔚的作品"_s << QStringList{u"liú"_s, u"wèi"_s, u"de"_s, u"zuò"_s, u"pǐn"_s};
        QTest::newRow("a given name, no second surname: 陈覃的书法")
            << u"陈覃的书法"_s << QStringList{u"chén"_s, u"tán"_s, u"de"_s, u"shū"_s, u"fǎ"_s};
        // A surname's reading that the dictionary glosses in words too is no surname only (陆 lù).
        QTest::newRow("a given name of a surname's reading in words too: 王陆的照片")
            << u"王陆的照片"_s << QStringList{u"wáng"_s, u"lù"_s, u"de"_s, u"zhào"_s, u"piàn"_s};
        // Of a surname's readings that are surnames and more, the one the 2013 standard alone lists
        // (隗 wěi, not kuí).
        QTest::newRow("a surname of the 2013 standard's reading: 隗明远的信")
            << u"隗明远的信"_s << QStringList{u"wěi"_s, u"míng"_s, u"yuǎn"_s, u"de"_s, u"xìn"_s};
        QTest::newRow("a surname of a surname's reading only: 覃老师的课")
            << u"覃老师的课"_s << QStringList{u"qín"_s, u"lǎo"_s, u"shī"_s, u"de"_s, u"kè"_s};
        QTest::newRow("a listed name the character model does not find: 两家仇深似海")
            << u"两家仇深似海"_s
            << QStringList{u"liǎng"_s, u"jiā"_s, u"chóu"_s, u"shēn"_s, u"sì"_s, u"hǎi"_s};
        // A character alone that no neighbour decides reads as the tone dictionary reads it alone
        // most often, not as its words do (扛 káng, not the gāng of 扛鼎; 菲 fēi, not the fěi of
        // 菲薄): beside a word, and among characters alone or in a word that no list reads with
        // tones where the dictionary nearly always does.
        QTest::newRow("as the dictionary reads it alone, beside a word: 扛行李")
            << u"扛行李"_s << QStringList{u"káng"_s, u"xíng"_s, u"li"_s};
        QTest::newRow("as the dictionary reads it alone, among characters alone: 菲妮克丝")
            << u"菲妮克丝"_s << QStringList{u"fēi"_s, u"nī"_s, u"kè"_s, u"sī"_s};
        QTest::newRow("as the dictionary reads it alone, in a word of libpinyin's only: 菲利普")
            << u"菲利普"_s << QStringList{u"fēi"_s, u"lì"_s, u"pǔ"_s};
        // A character standing as a word of its own, beside a word or before 的, does not take a
        // reading the mainland dictionary gives it in words only (省 xǐng, bound).
        QTest::newRow("not a reading in words only: 布列塔尼省")
            << u"布列塔尼省"_s << QStringList{u"bù"_s, u"liè"_s, u"tǎ"_s, u"ní"_s, u"shěng"_s};
        QTest::newRow("not a reading in words only: 老挝万象省")
            << u"老挝万象省"_s << QStringList{u"lǎo"_s, u"wō"_s, u"wàn"_s, u"xiàng"_s, u"shěng"_s};
        QTest::newRow("not a reading in words only, before 的: 维诺省的人口")
            << u"维诺省的人口"_s << QStringList{u"wéi"_s, u"nuò"_s, u"shěng"_s, u"de"_s, u"rén"_s, u"kǒu"_s};
        // A character alone before the ending of a place's name reads as the mainland dictionary's
        // places read it (阆 làng of 阆中, not the láng of 闶阆); a character alone of a foreign name
        // written by its sounds, among characters alone beside the names' frequent characters, as
        // the dictionary's such names read it (塞 sài, not the sè of 堵塞).
        QTest::newRow("a place's name: 阆江") << u"阆江"_s << QStringList{u"làng"_s, u"jiāng"_s};
        QTest::newRow("a place's name in a sentence: 我们在阆江钓鱼")
            << u"我们在阆江钓鱼"_s
            << QStringList{u"wǒ"_s, u"men"_s, u"zài"_s, u"làng"_s, u"jiāng"_s, u"diào"_s, u"yú"_s};
        QTest::newRow("a foreign name: 卡塞姆") << u"卡塞姆"_s << QStringList{u"kǎ"_s, u"sài"_s, u"mǔ"_s};
        QTest::newRow("a foreign name before a word: 卡塞姆的故事")
            << u"卡塞姆的故事"_s << QStringList{u"kǎ"_s, u"sài"_s, u"mǔ"_s, u"de"_s, u"gù"_s, u"shi"_s};
        // A character the corpus never counted, with no neighbour counted beside it, takes the
        // mainland's customary reading over the one the tone dictionary's words give most (阇 dū,
        // not shé: the mainland's words that read it shé are words only); a neighbour that the
        // words count with it still decides (阿阇梨 shé). Not where the mainland dictionary's
        // words read the character as the tone dictionary's words do, as often or more (掺 chān in
        // four words, càn in none; 孱 chán and càn in one each).
        QTest::newRow("customary reading: 阇") << u"阇"_s << QStringList{u"dū"_s};
        QTest::newRow("customary reading: 城阇与塔")
            << u"城阇与塔"_s << QStringList{u"chéng"_s, u"dū"_s, u"yǔ"_s, u"tǎ"_s};
        QTest::newRow("customary reading, no word reads it either way: 锦帱")
            << u"锦帱"_s << QStringList{u"jǐn"_s, u"chóu"_s};
        QTest::newRow("customary reading, a neighbour decides: 阿阇梨")
            << u"阿阇梨"_s << QStringList{u"ā"_s, u"shé"_s, u"lí"_s};
        QTest::newRow("the mainland's words read it otherwise: 掺点水")
            << u"掺点水"_s << QStringList{u"chān"_s, u"diǎn"_s, u"shuǐ"_s};
        QTest::newRow("the mainland's words read it otherwise: 耙草")
            << u"耙草"_s << QStringList{u"pá"_s, u"cǎo"_s};
        QTest::newRow("the mainland's words read it otherwise: 俟命")
            << u"俟命"_s << QStringList{u"sì"_s, u"mìng"_s};
        QTest::newRow("the mainland's words read it otherwise as often: 孱兵")
            << u"孱兵"_s << QStringList{u"chán"_s, u"bīng"_s};
        // Of a word's several readings: the neutral one where the corpus reads the character so often
        // enough (生意 shēng yi), else the full tone (冷战 lěng zhàn); longer words that hold it only
        // where libpinyin counts them often enough beside it.
        QTest::newRow("several readings, neutral: 生意") << u"生意"_s << QStringList{u"shēng"_s, u"yi"_s};
        QTest::newRow("several readings, neutral: 结实") << u"结实"_s << QStringList{u"jiē"_s, u"shi"_s};
        // A noun before the noun it modifies: as the longer words that begin with it read it (管子工
        // guǎn zi), else with its tones (地方 dì fāng, local); not a word the tagged dictionary makes
        // no noun (生意, v), nor where a demonstrative points at it as a thing.
        QTest::newRow("several readings, modifying a noun: 地方特产清单")
            << u"地方特产清单"_s << QStringList{u"dì"_s, u"fāng"_s, u"tè"_s, u"chǎn"_s, u"qīng"_s, u"dān"_s};
        QTest::newRow("several readings, modifying a noun as its longer words read it: 管子价格")
            << u"管子价格"_s << QStringList{u"guǎn"_s, u"zi"_s, u"jià"_s, u"gé"_s};
        QTest::newRow("several readings, no noun of the tagged dictionary: 生意伙伴")
            << u"生意伙伴"_s << QStringList{u"shēng"_s, u"yi"_s, u"huǒ"_s, u"bàn"_s};
        // A verb before a noun reads as the verb where another reading is another word's (端详 duān
        // xiang, to look over, beside duān xiáng, full details); not where both are verbs' (告诉).
        QTest::newRow("several readings, a verb before a noun: 端详照片")
            << u"端详照片"_s << QStringList{u"duān"_s, u"xiang"_s, u"zhào"_s, u"piàn"_s};
        QTest::newRow("several readings, a verb of two verbs' readings before a noun: 告诉公主")
            << u"告诉公主"_s << QStringList{u"gào"_s, u"su"_s, u"gōng"_s, u"zhǔ"_s};
        // Where a noun stands, after 的 or a number and its measure word, it reads as the other
        // word (摆设 bǎi she, ornaments; 铺盖 pū gai, bedding).
        QTest::newRow("several readings, a verb where a noun stands: 屋里的摆设")
            << u"屋里的摆设"_s << QStringList{u"wū"_s, u"li"_s, u"de"_s, u"bǎi"_s, u"she"_s};
        QTest::newRow("several readings, a verb after a phrase that ends in 的: 漂亮的摆设")
            << u"漂亮的摆设"_s << QStringList{u"piào"_s, u"liang"_s, u"de"_s, u"bǎi"_s, u"she"_s};
        QTest::newRow("several readings, a verb after a word that ends in the particle: 别的摆设")
            << u"别的摆设"_s << QStringList{u"bié"_s, u"de"_s, u"bǎi"_s, u"she"_s};
        QTest::newRow("several readings, a verb after a measure word: 这套铺盖")
            << u"这套铺盖"_s << QStringList{u"zhè"_s, u"tào"_s, u"pū"_s, u"gai"_s};
        QTest::newRow("several readings, a thing pointed at: 那个地方物价很高")
            << u"那个地方物价很高"_s
            << QStringList{u"nà"_s, u"ge"_s, u"dì"_s, u"fang"_s, u"wù"_s, u"jià"_s, u"hěn"_s, u"gāo"_s};
        // A verb phrase of the mainland dictionary, a verb of one character and a word after it,
        // reads that word without tone where the word's own entry does: a phrase the tagged
        // dictionary tags as a verb, or as a noun where the mainland dictionary gives it as a verb
        // (背包袱), whatever the word after the verb is (近乎, an adverb); a noun is no such phrase.
        QTest::newRow("the object's own tones: 发脾气")
            << u"发脾气"_s << QStringList{u"fā"_s, u"pí"_s, u"qi"_s};
        QTest::newRow("the object's own tones, a verb of the mainland dictionary: 背包袱")
            << u"背包袱"_s << QStringList{u"bēi"_s, u"bāo"_s, u"fu"_s};
        QTest::newRow("the object's own tones, a word of any part of speech: 套近乎")
            << u"套近乎"_s << QStringList{u"tào"_s, u"jìn"_s, u"hu"_s};
        QTest::newRow("the object's own tones, a noun: 招待会")
            << u"招待会"_s << QStringList{u"zhāo"_s, u"dài"_s, u"huì"_s};
        QTest::newRow("several readings, rare longer words tell nothing: 当天")
            << u"当天"_s << QStringList{u"dāng"_s, u"tiān"_s};
        QTest::newRow("several readings, rare longer words tell nothing: 转动")
            << u"转动"_s << QStringList{u"zhuǎn"_s, u"dòng"_s};
        QTest::newRow("several readings, longer words a little over a tenth tell: 粒子")
            << u"粒子"_s << QStringList{u"lì"_s, u"zǐ"_s};
        QTest::newRow("several readings, the corpus's neutral under a twentieth: 款式")
            << u"款式"_s << QStringList{u"kuǎn"_s, u"shì"_s};
        // A word of the mainland dictionary in a longer word of the tone dictionary reads as the
        // mainland dictionary reads it (曲江 qǔ in 曲江县, where the tone dictionary has qū).
        QTest::newRow("mainland word in a tone word: 曲江县")
            << u"曲江县"_s << QStringList{u"qǔ"_s, u"jiāng"_s, u"xiàn"_s};
        // A word of the mainland dictionary whose traditional spelling keeps a character of
        // simplified script reads as that word where a text keeps it too (著急, simplified 着急; 份子,
        // simplified 分子); a word that its own simplified characters spell stays (著名 zhù).
        QTest::newRow("a traditional spelling kept: 他很著急")
            << u"他很著急"_s << QStringList{u"tā"_s, u"hěn"_s, u"zháo"_s, u"jí"_s};
        QTest::newRow("a traditional spelling kept: 知识份子")
            << u"知识份子"_s << QStringList{u"zhī"_s, u"shi"_s, u"fèn"_s, u"zǐ"_s};
        QTest::newRow("a word of its own simplified characters: 著名")
            << u"著名"_s << QStringList{u"zhù"_s, u"míng"_s};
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

    // Without the tone dictionary whole texts are still read by the mainland dictionary and
    // libpinyin's words, the latter with each syllable's first Unihan reading of the same letters
    // (never a toneless one first in a word).
    void withoutToneDictionary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("syllables");
        QTest::newRow("polyphonic character in a word") << u"银行"_s << QStringList{u"yín"_s, u"háng"_s};
        QTest::newRow("neutral tone after the first syllable") << u"我们"_s << QStringList{u"wǒ"_s, u"men"_s};
        QTest::newRow("no neutral tone on the first syllable") << u"啊哈"_s << QStringList{u"ā"_s, u"hā"_s};
        QTest::newRow("mainland word") << u"便宜"_s << QStringList{u"pián"_s, u"yi"_s};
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
        const QString path =
            toneDictionary(u"held"_s, "行\txing2\n行\thang2\n行鼠\thang2 shu3\n山水\tshan1 shui3\n"_ba);
        QVERIFY(!path.isEmpty());
        PinyinReader kept({.phraseDictionary = path});
        QCOMPARE(kept.textReading(u"行鼠"_s), (QStringList{u"háng"_s, u"shǔ"_s}));
        PinyinReader held({.phraseDictionary = path, .evaluation = EvaluationWords::HeldOut});
        QCOMPARE(held.textReading(u"行鼠"_s), (QStringList{u"xíng"_s, u"shǔ"_s}));
        QCOMPARE(held.textReading(u"山水"_s), (QStringList{u"shān"_s, u"shuǐ"_s}));
    }

    // A word the tone dictionary writes with a character it reads apart from the text's is another
    // word: its 癥狀表 (zhēng) is not the 症状表 the text means, which reads by the mainland
    // dictionary's 症状; the dictionary's own spelling still reads as it does.
    void toneWordWrittenApart() {
        const QString path =
            toneDictionary(u"apart"_s, "症候\tzheng4 hou4\n癥狀表\tzheng1 zhuang4 biao3\n"_ba);
        QVERIFY(!path.isEmpty());
        PinyinReader reader({.phraseDictionary = path});
        QCOMPARE(reader.textReading(u"症状表"_s), (QStringList{u"zhèng"_s, u"zhuàng"_s, u"biǎo"_s}));
        QCOMPARE(reader.textReading(u"癥狀表"_s), (QStringList{u"zhēng"_s, u"zhuàng"_s, u"biǎo"_s}));
        // Nor is it a word of the cut where no other word stands against it: 发鸟, which the text
        // spells 發鳥, is not the dictionary's 髮鳥: its 发 reads as the dictionary's words read 發.
        const QString other2 =
            toneDictionary(u"apart2"_s, "髮鳥\tfa4 niao3\n發現\tfa1 xian4\n發明\tfa1 ming2\n"_ba);
        QVERIFY(!other2.isEmpty());
        PinyinReader other({.phraseDictionary = other2});
        QCOMPARE(other.textReading(u"发鸟"_s), (QStringList{u"fā"_s, u"niǎo"_s}));
        QCOMPARE(other.textReading(u"髮鳥"_s), (QStringList{u"fà"_s, u"niǎo"_s}));
    }

    // The cut heard after a 地 that stands alone reads the text's spelling at the characters of the
    // rest of the run: a word only the tone dictionary holds there, which the text spells apart from
    // it (发鸟, spelled 發鳥, is not the fixture's 髮鳥), is no word of the rest either.
    void spellingAfterDi() {
        const QString path =
            toneDictionary(u"afterdi"_s, "髮鳥\tfa4 niao3\n發現\tfa1 xian4\n發明\tfa1 ming2\n"_ba);
        QVERIFY(!path.isEmpty());
        PinyinReader reader({.phraseDictionary = path});
        const QStringList read = reader.textReading(u"飞快地下楼发鸟"_s);
        QCOMPARE(read.mid(2, 3), (QStringList{u"de"_s, u"xià"_s, u"lóu"_s}));
        QCOMPARE(read.mid(5), (QStringList{u"fā"_s, u"niǎo"_s}));
    }

    // A character alone that no neighbour decides reads as the tone dictionary reads it alone most
    // often, not as its words do (the fixture's words read 菲 fěi three times, fēi once): beside a
    // word whatever its share, among characters alone (a name, a word the lists lack) only where
    // the dictionary gives the others 1 % or less.
    void aloneByShares() {
        const QByteArray words = "菲薄\tfei3 bo2\n菲儀\tfei3 yi2\n菲酌\tfei3 zhuo2\n芳菲\tfang1 fei1\n"_ba;
        const QString nearlyAlways = toneDictionary(u"nearly"_s, "菲\tfei1\t99%\n菲\tfei3\t1%\n"_ba + words);
        const QString mostly = toneDictionary(u"mostly"_s, "菲\tfei1\t90%\n菲\tfei3\t10%\n"_ba + words);
        const QString none = toneDictionary(u"none"_s, words);
        QVERIFY(!nearlyAlways.isEmpty() && !mostly.isEmpty() && !none.isEmpty());
        const QStringList beside{u"fēi"_s, u"lǎo"_s, u"shī"_s}, alone{u"fēi"_s, u"kè"_s};
        QCOMPARE(PinyinReader({.phraseDictionary = nearlyAlways}).textReading(u"菲克"_s), alone);
        QCOMPARE(PinyinReader({.phraseDictionary = nearlyAlways}).textReading(u"菲老师"_s), beside);
        QCOMPARE(PinyinReader({.phraseDictionary = mostly}).textReading(u"菲老师"_s), beside);
        QCOMPARE(PinyinReader({.phraseDictionary = mostly}).textReading(u"菲克"_s).value(0), u"fěi"_s);
        QCOMPARE(PinyinReader({.phraseDictionary = none}).textReading(u"菲老师"_s).value(0), u"fěi"_s);
    }

    // A reading that the tone dictionary gives a character alone 95 % of the time and more, which
    // none of its words count, comes first where the mainland reads the character so too (菲 fēi):
    // the fixture's only words read 菲 fěi. Another region's reading alone does not (fěi is not the
    // mainland's first), nor does one under 95 %.
    void aloneReadingNoWordCounts_data() {
        QTest::addColumn<QByteArray>("singles");
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QString>("reading");
        const QByteArray fei3 = "菲薄\tfei3 bo2\n菲儀\tfei3 yi2\n"_ba, fei1 = "芳菲\tfang1 fei1\n"_ba;
        QTest::newRow("mainland's, 95 %") << "菲\tfei1\t95%\n菲\tfei3\t5%\n"_ba << fei3 << u"fēi"_s;
        QTest::newRow("mainland's, unweighted") << "菲\tfei1\n"_ba << fei3 << u"fēi"_s;
        QTest::newRow("under 95 %") << "菲\tfei1\t90%\n菲\tfei3\t10%\n"_ba << fei3 << u"fěi"_s;
        QTest::newRow("not the mainland's") << "菲\tfei3\t95%\n菲\tfei1\t5%\n"_ba << fei1 << u"fēi"_s;
    }
    void aloneReadingNoWordCounts() {
        QFETCH(QByteArray, singles);
        QFETCH(QByteArray, words);
        QFETCH(QString, reading);
        const QString path = toneDictionary(
            QString::fromLatin1(QTest::currentDataTag()).remove(QRegularExpression(u"[^a-z0-9]"_s)),
            singles + words);
        QVERIFY(!path.isEmpty());
        PinyinReader reader({.phraseDictionary = path});
        QCOMPARE(reader.textReading(u"菲克"_s).value(0), reading);
        QCOMPARE(reader.textReading(u"菲老师"_s).value(0), reading);
    }

    // A measure word of several readings without a noun reads as it does used on its own only
    // after a number (三场 chǎng); after anything else it keeps the reading its neighbours count
    // (the fixture's 蛙場池 counts 場 cháng after 蛙).
    void measureWordWithoutNoun() {
        const QString path = toneDictionary(u"measure"_s, "蛙場池\twa1 chang2 chi2\n"_ba);
        QVERIFY(!path.isEmpty());
        PinyinReader reader({.phraseDictionary = path});
        QCOMPARE(reader.textReading(u"三场"_s), (QStringList{u"sān"_s, u"chǎng"_s}));
        QCOMPARE(reader.textReading(u"蛙场"_s), (QStringList{u"wā"_s, u"cháng"_s}));
        // Digits before it count as a number, where the fixture counts 場 cháng before 池.
        QCOMPARE(reader.readingsInContext(u"3场池"_s), (QStringList{{}, u"chǎng"_s, u"chí"_s}));
    }

    // The rules of the little words read a character of a phrase of libpinyin's only as the
    // phrase's letters allow: 计都, a place no dictionary holds here, keeps the du libpinyin gives
    // its 都, not the adverb dōu.
    void rulesKeepPhraseLetters() {
        PinyinReader reader({.leftOut = leaving({u"计都"_s})});
        QCOMPARE(reader.textReading(u"计都"_s), (QStringList{u"jì"_s, u"dū"_s}));
    }

    // 得 in a phrase no dictionary holds (the words here made unknown): after a verb and before
    // its complement in a phrase of three characters at most the particle, but in a longer phrase,
    // an idiom read as a whole, what its letters give; ending a run after a verb, with no
    // complement after it, the verb dé.
    void deInPhrasesNoDictionaryHolds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("syllables");
        QTest::newRow("idiom") << u"患得患失"_s << QStringList{u"huàn"_s, u"dé"_s, u"huàn"_s, u"shī"_s};
        QTest::newRow("ending the run") << u"不可得"_s << QStringList{u"bù"_s, u"kě"_s, u"dé"_s};
    }
    void deInPhrasesNoDictionaryHolds() {
        QFETCH(QString, text);
        QFETCH(QStringList, syllables);
        QCOMPARE(PinyinReader({.leftOut = leaving({text})}).textReading(text), syllables);
    }

    // A reader may be made not to know words (only the benchmark makes one so): a word left out
    // of both dictionaries reads neither as the mainland dictionary reads it nor as the tone
    // dictionary does. The word: two characters that libpinyin's table lacks, one reading, read
    // otherwise than its characters alone; the tone dictionary (a fixture) reads its second
    // character with another mainland reading that is not the character's own first.
    void leftOutWords() {
        const mainlandwords::Table& table = mainlandwords::table();
        QString key;
        QStringList mainland, tone;
        for (std::size_t word = 0; word < table.words.count && key.isEmpty(); ++word) {
            const QString candidate = pinyin::MainlandWords::key(word).toString();
            const QList<uint> characters = candidate.toUcs4();
            if (characters.size() != 2 || candidate.size() != 2 ||
                pinyin::MainlandWords::readingCount(word) != 1 || pinyin::tableHolds(candidate))
                continue;
            QStringList reading;
            for (const std::uint16_t id : pinyin::MainlandWords::reading(word, 0))
                reading << mainlandwords::syllable(id).toString();
            if (reading[0] == PinyinReader::characterReading(characters[0]) ||
                !pinyin::hasToneMark(reading[1]))
                continue;
            for (const std::uint16_t id : unihan::mainland(characters[1]).readings) {
                const QString other = unihan::syllable(id).toString();
                if (pinyin::hasToneMark(other) && other != reading[1] &&
                    other != PinyinReader::characterReading(characters[1])) {
                    key = candidate;
                    mainland = reading;
                    tone = QStringList{reading[0], other};
                    break;
                }
            }
        }
        QVERIFY(!key.isEmpty());
        // Each syllable as the dictionary writes it: letters and the tone digit that marks them so.
        QByteArray codes;
        for (const QString& syllable : tone) {
            const QByteArray letters = pinyin::toneless(syllable).toLatin1();
            for (char digit = '1'; digit <= '4'; ++digit)
                if (pinyin::markedSyllable(letters + digit) == syllable) codes += letters + digit + ' ';
        }
        const QString path = toneDictionary(u"leftout"_s, key.toUtf8() + '\t' + codes.trimmed() + '\n');
        QVERIFY(!path.isEmpty());
        QCOMPARE(PinyinReader({.phraseDictionary = path}).textReading(key), mainland);
        const auto leftOut = leaving({key});
        // The mainland dictionary without it: neither found nor among the words a text begins with.
        const pinyin::MainlandWords all, without(leftOut);
        const qsizetype starts[] = {0, 1, 2};
        pinyin::KeysAt found, foundWithout;
        all.wordsAt(key, starts, found);
        without.wordsAt(key, starts, foundWithout);
        QVERIFY(all.find(key) && found.has(2));
        QVERIFY(!without.find(key) && !foundWithout.has(2));
        // Without the mainland dictionary, the tone dictionary's reading of the fixture stands.
        auto mainlandOnly = std::make_shared<pinyin::LeftOutWords>(*leftOut);
        mainlandOnly->keys.clear();
        QCOMPARE(PinyinReader({.phraseDictionary = path, .leftOut = mainlandOnly}).textReading(key), tone);
        const QStringList held =
            PinyinReader({.phraseDictionary = path, .leftOut = leftOut}).textReading(key);
        QCOMPARE(held.size(), 2);
        QVERIFY2(held != mainland && held != tone, qPrintable(key + u": "_s + held.join(u' ')));
        // A word left out is no piece of a longer word either: 风筝 in libpinyin's 放风筝 then reads
        // by its characters, not fēng zheng.
        QCOMPARE(PinyinReader({.leftOut = leaving({u"风筝"_s})}).textReading(u"放风筝"_s),
                 (QStringList{u"fàng"_s, u"fēng"_s, u"zhēng"_s}));
    }

    // How many of the mainland dictionary's words read a character so: none for no Unihan syllable
    // (-1), though some of its words' syllables have none (丧's neutral sang).
    void wordsReadingNoUnihanSyllable() {
        const pinyin::MainlandWords words;
        QVERIFY(words.wordsReading(U'丧', u"sang") > 0);
        QCOMPARE(words.wordsReading(U'丧', -1), 0);
    }

    // A character the standard reads otherwise used on its own keeps its reading in words where
    // all its neighbours are characters alone: they may be a word the lists lack (削波, here made
    // unknown, reads xuē bō as its words do), not a use on its own.
    void amidCharactersAlone() {
        QVERIFY(!pinyin::tableHolds(u"削波"));
        PinyinReader reader({.leftOut = leaving({u"削波"_s})});
        QCOMPARE(reader.textReading(u"削波"_s), (QStringList{u"xuē"_s, u"bō"_s}));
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
    // A tone dictionary of these entries ("key TAB codes" lines) in the sandbox; its path.
    QString toneDictionary(const QString& name, const QByteArray& entries) {
        const QString path = sandbox.filePath(name + u".dict.yaml"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return QString();
        file.write("---\nname: " + name.toUtf8() + "\n...\n" + entries);
        return path;
    }

    QTemporaryDir sandbox;
    PinyinReader reader;
};

QTEST_GUILESS_MAIN(TestPinyinReader)
#include "tst_pinyinreader.moc"
