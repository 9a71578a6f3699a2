// Pinyin of names and texts: the conversion options over readings in context, the tone tables,
// tone stripping that never touches passed-through text, and the frame's boxes as conversion
// arguments.
#include "modes/word_style_regex_pinyin/hantopinyin.h"
#include "modes/word_style_regex_pinyin/pinyinoptions.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/syllable.h"
#include "testfixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Registers the enum with Qt's meta-type system so that argsFor can use it as a test column. The
// macro has to stand outside the class.
Q_DECLARE_METATYPE(PinyinTarget)

class TestHanToPinYin : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the others and skips them if it fails, so no conversion is
    // tested without the sandboxed home.
    void initTestCase() { QVERIFY(testfixture::sandboxHome(sandbox)); }

    void getPinYin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlyPy");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("initialOnly");
        QTest::addColumn<bool>("oneChar");
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("empty") << QString() << false << u"-"_s << false << false << QString();
        // The separator joins items and does not end them: two characters give one hyphen.
        QTest::newRow("separator between, none after")
            << u"山水"_s << false << u"-"_s << false << false << u"shān-shuǐ"_s;
        // A kept character without a reading is an item of its own and is separated like a
        // syllable.
        QTest::newRow("no reading: kept") << u"a山"_s << false << u"-"_s << false << false << u"a-shān"_s;
        // Dropped characters take their separators with them, so no hyphen is left at either end.
        QTest::newRow("no reading: dropped") << u"a山b"_s << true << u"-"_s << false << false << u"shān"_s;
        QTest::newRow("surrogate pair is one character")
            << u"😀山"_s << false << u"-"_s << false << false << u"😀-shān"_s;
        // The character U+20000 needs two UTF-16 units and still yields one syllable, so the text
        // has to be walked by code point.
        QTest::newRow("character outside the BMP read")
            << u"𠀀山"_s << true << u" "_s << false << false << u"hē shān"_s;
        // The length is past the range of a signed 16-bit counter. The expected text is 40000
        // syllables with hyphens, less the last hyphen.
        QTest::newRow("past 32,767 characters") << u"山"_s.repeated(40000) << false << u"-"_s << false
                                                << false << u"shān-"_s.repeated(40000).chopped(1);
        QTest::newRow("digits kept without separator")
            << u"file2山"_s << false << QString() << false << false << u"file2shān"_s;
        // Initials of two letters stay whole (zh, sh, ch). The next row adds OnlyOneChar, which
        // cuts each to its first letter.
        QTest::newRow("initials") << u"中山茶"_s << false << QString() << true << false << u"zhshch"_s;
        QTest::newRow("one-letter initials") << u"中山茶"_s << false << QString() << true << true << u"zsc"_s;
        // OnlyOneChar works on initials only; without InitialOnly the full syllables come out.
        QTest::newRow("one letter alone changes nothing")
            << u"中山茶"_s << false << u" "_s << false << true << u"zhōng shān chá"_s;
        // The word decides the reading: 行 is háng in 银行, though it is xíng in other words.
        QTest::newRow("whole text read by words")
            << u"ab银行12"_s << true << QString() << false << false << u"yínháng"_s;
        QTest::newRow("whole text without Chinese")
            << u"photo"_s << true << QString() << false << false << QString();
        // A combining mark belongs to the character before it (é stored as e and U+0301): no
        // separator between them, kept and dropped with it, and it ends no run of words.
        QTest::newRow("decomposed é before a word")
            << u"e\u0301银行"_s << false << u"-"_s << false << false << u"e\u0301-yín-háng"_s;
        QTest::newRow("decomposed é, only pinyin")
            << u"e\u0301银行"_s << true << u"-"_s << false << false << u"yín-háng"_s;
        // The mark follows the syllable of the character it belongs to, and 银行 is still read as
        // one word across it, since 行 stays háng.
        QTest::newRow("mark inside a word")
            << u"银\u0301行"_s << false << u"-"_s << false << false << u"yín\u0301-háng"_s;
        QTest::newRow("mark inside a word, only pinyin")
            << u"银\u0301行"_s << true << u" "_s << false << false << u"yín háng"_s;
        // A mark at the start has no character to belong to, so it becomes an item of its own and
        // gets a separator.
        QTest::newRow("mark first") << u"\u0301山"_s << false << u"-"_s << false << false << u"\u0301-shān"_s;
        QTest::newRow("two marks") << u"a\u0301\u0323b"_s << false << u"-"_s << false << false
                                   << u"a\u0301\u0323-b"_s;
    }
    void getPinYin() {
        QFETCH(QString, text);
        QFETCH(bool, onlyPy);
        QFETCH(QString, separator);
        QFETCH(bool, initialOnly);
        QFETCH(bool, oneChar);
        QFETCH(QString, pinyin);
        // A new converter for each row keeps options of one row from reaching the next.
        CHanToPinYin converter(reader);
        converter.OnlyPy = onlyPy;
        converter.Seperator = separator;
        // An empty separator column stands for the box being off, so a row cannot contradict
        // itself.
        converter.UseSeperator = !separator.isEmpty();
        converter.InitialOnly = initialOnly;
        converter.OnlyOneChar = oneChar;
        QCOMPARE(converter.GetPinYin(text), pinyin);
    }

    void adjustPhoneticNotation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pn");
        QTest::addColumn<QString>("adjusted");
        // With pn 1 each toned letter is replaced by its plain letter, and the space between the
        // syllables stays.
        QTest::newRow("tone marks") << u"zhōng guó"_s << 1 << u"zhong guo"_s;
        // ü becomes v with or without a tone, the usual way to type it on a plain keyboard.
        QTest::newRow("ü with tone") << u"lǜ"_s << 1 << u"lv"_s;
        QTest::newRow("ü") << u"nü"_s << 1 << u"nv"_s;
        // The table also holds letter and digit pairs, so e2 is taken as a toned e and the digit
        // is lost. Applied to a whole name this would damage it, which is why ConvertToPinYin must
        // not strip the text it passes through.
        QTest::newRow("digit entry e2") << u"file2"_s << 1 << u"file"_s;
        // n4 and a1 are pairs in the table and lose their digits; b2 is not and stays, giving n +
        // a + b2.
        QTest::newRow("n4 and a1, not b2") << u"n4a1b2"_s << 1 << u"nab2"_s;
        QTest::newRow("no row for n3") << u"n3"_s << 1 << u"n3"_s;
        // The table knows this letter by its private-use code. The standard code U+01F9, tested
        // below, is left alone.
        QTest::newRow("private-use n with grave") << u"\uE7C8"_s << 1 << u"n"_s;
        QTest::newRow("private-use m with acute") << u"\uE7C7"_s << 1 << u"m"_s;
        QTest::newRow("standard n with grave stays") << u"\u01F9"_s << 1 << u"\u01F9"_s;
        QTest::newRow("standard m with acute stays") << u"\u1E3F"_s << 1 << u"\u1E3F"_s;
        QTest::newRow("script g") << u"\u0261"_s << 1 << u"g"_s;
        QTest::newRow("upper case untouched") << u"Ā"_s << 1 << u"Ā"_s;
        // Any change depends on pn 1: neither the tone mark nor the digit is touched for 2, and
        // the next row shows the same for 0.
        QTest::newRow("other pn") << u"zhōng2"_s << 2 << u"zhōng2"_s;
        QTest::newRow("pn 0") << u"lǜ"_s << 0 << u"lǜ"_s;
    }
    void adjustPhoneticNotation() {
        QFETCH(QString, text);
        QFETCH(int, pn);
        QFETCH(QString, adjusted);
        QCOMPARE(AdjustPhoneticNotation(text, pn), adjusted);
    }

    // Every form reads each character in its word, with or without a separator, as initials,
    // with characters without a reading kept or dropped, with or without tones.
    void convertToPinYin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlyPinyin");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("keepTones");
        QTest::addColumn<bool>("initials");
        QTest::addColumn<bool>("oneLetter");
        QTest::addColumn<QString>("pinyin");
        // AdjustPhoneticNotation would turn file2 into file. Here only the syllables made from
        // characters are stripped, so the digit survives.
        QTest::newRow("digits of a name kept")
            << u"file2山"_s << false << QString() << false << false << false << u"file2shan"_s;
        QTest::newRow("accented letters kept")
            << u"café山"_s << false << QString() << false << false << false << u"caféshan"_s;
        // Each letter is a separate item, but the combining accent stays with its e. It is text of
        // the name and not a tone, so it is kept although tones are off.
        QTest::newRow("decomposed accent kept, its letter's own")
            << u"cafe\u0301银行"_s << false << u"-"_s << false << false << false
            << u"c-a-f-e\u0301-yin-hang"_s;
        QTest::newRow("tone digits in text kept")
            << u"a1水"_s << false << QString() << false << false << false << u"a1shui"_s;
        QTest::newRow("tones kept") << u"山水"_s << false << u" "_s << true << false << false
                                    << u"shān shuǐ"_s;
        // This syllable has no consonant at its start, so its initial is the vowel, and that vowel
        // must lose its tone mark as well.
        QTest::newRow("initial of a toned vowel")
            << u"安"_s << false << QString() << false << true << false << u"a"_s;
        // A syllable can be a lone consonant with a tone, and it has to come out as a plain letter
        // too.
        QTest::newRow("m with acute stripped")
            << u"呣"_s << false << QString() << false << false << false << u"m"_s;
        QTest::newRow("n with grave outside the BMP stripped")
            << u"\U00020BBE"_s << false << QString() << false << false << false << u"n"_s;
        // 〇 is read as líng and does not break the run: èr, líng, èr, sān, nián.
        QTest::newRow("ideographic zero of a year")
            << u"二〇二三年"_s << false << QString() << false << false << false << u"erlingersannian"_s;
        QTest::newRow("whole text stripped")
            << u"绿色银行"_s << true << QString() << false << false << false << u"lvseyinhang"_s;
        QTest::newRow("whole text with tones")
            << u"银行"_s << true << QString() << true << false << false << u"yínháng"_s;
        // A run of one character between letters goes through the grammar as a longer run does.
        QTest::newRow("的 alone between letters")
            << u"A的B"_s << false << u" "_s << true << false << false << u"A de B"_s;
        QTest::newRow("的 alone between letters, whole text")
            << u"X的Y"_s << true << QString() << true << false << false << u"de"_s;
        // The two particles stand in separate runs, and both read neutral: de after 我 and le after
        // the Latin letters, each of which is an item of its own.
        QTest::newRow("了 alone after letters")
            << u"我的iPad了"_s << false << u" "_s << true << false << false << u"wǒ de i P a d le"_s;
        QTest::newRow("了 alone after letters, whole text")
            << u"Mac了"_s << true << QString() << false << false << false << u"le"_s;
        // With nothing left to read the result is empty, without stray separators.
        QTest::newRow("only characters without reading")
            << u"photo"_s << true << u" "_s << false << false << false << QString();
        // Polyphonic characters in their words, on every path.
        QTest::newRow("银行, as names are by default")
            << u"银行"_s << false << QString() << false << false << false << u"yinhang"_s;
        QTest::newRow("银行, separator")
            << u"银行"_s << false << u" "_s << true << false << false << u"yín háng"_s;
        QTest::newRow("银行, separator, only pinyin")
            << u"银行"_s << true << u"-"_s << true << false << false << u"yín-háng"_s;
        QTest::newRow("重庆, as names are by default")
            << u"重庆"_s << false << QString() << false << false << false << u"chongqing"_s;
        QTest::newRow("重庆, separator")
            << u"重庆"_s << false << u"-"_s << true << false << false << u"chóng-qìng"_s;
        // This row and the next form a pair: 长 is zhǎng in 长大 and cháng in 长度, so reading it alone
        // would get one of them wrong.
        QTest::newRow("长大") << u"长大"_s << false << u" "_s << false << false << false << u"zhang da"_s;
        QTest::newRow("长度") << u"长度"_s << false << u" "_s << false << false << false << u"chang du"_s;
        QTest::newRow("音乐") << u"音乐"_s << false << QString() << true << false << false << u"yīnyuè"_s;
        QTest::newRow("快乐") << u"快乐"_s << false << u"-"_s << true << false << false << u"kuài-lè"_s;
        // Initials come from the readings in context: háng zhǎng gives h and zh. Reading 行 as xíng
        // would give x.
        QTest::newRow("行长, initials")
            << u"行长"_s << false << QString() << false << true << false << u"hzh"_s;
        QTest::newRow("行长, one-letter initials")
            << u"行长"_s << false << u"-"_s << false << true << true << u"h-z"_s;
        QTest::newRow("还款") << u"还款"_s << true << u" "_s << true << false << false << u"huán kuǎn"_s;
        // 会 is kuài in this word, so its initial is k and not the h of huì.
        QTest::newRow("会计, initials")
            << u"会计"_s << false << QString() << false << true << false << u"kj"_s;
        QTest::newRow("会计, only pinyin")
            << u"会计"_s << true << u"-"_s << true << false << false << u"kuài-jì"_s;
        QTest::newRow("朝阳") << u"朝阳"_s << true << u" "_s << true << false << false << u"cháo yáng"_s;
        // 重 is chóng here and gives ch; the reading zhòng would give zh. One-letter initials cut
        // it to c in the next row.
        QTest::newRow("重新, initials")
            << u"重新"_s << false << QString() << false << true << false << u"chx"_s;
        QTest::newRow("重新, one-letter initials")
            << u"重新"_s << false << u" "_s << false << true << true << u"c x"_s;
        QTest::newRow("从容不迫, mainland tones")
            << u"从容不迫"_s << false << u" "_s << true << false << false << u"cóng róng bù pò"_s;
        QTest::newRow("市场部, mainland tones")
            << u"市场部"_s << false << u"-"_s << true << false << false << u"shì-chǎng-bù"_s;
        QTest::newRow("一行人") << u"一行人"_s << false << u" "_s << true << false << false
                                << u"yī xíng rén"_s;
        // Sentence particles of a name read neutral; the same characters in words keep theirs.
        QTest::newRow("我们结婚了.jpg, separator") << u"我们结婚了.jpg"_s << false << u"-"_s << true << false
                                                   << false << u"wǒ-men-jié-hūn-le-.-j-p-g"_s;
        QTest::newRow("你好吗, only pinyin")
            << u"你好吗"_s << true << u" "_s << true << false << false << u"nǐ hǎo ma"_s;
        // Both particles at the end are neutral, so a particle followed by another one is still
        // recognised.
        QTest::newRow("走了吧") << u"走了吧"_s << false << u" "_s << true << false << false << u"zǒu le ba"_s;
        // Here 了 is part of a word and keeps its full reading liǎo, unlike the sentence particle.
        QTest::newRow("了解") << u"了解"_s << false << u" "_s << true << false << false << u"liǎo jiě"_s;
        QTest::newRow("受不了") << u"受不了"_s << false << u" "_s << true << false << false
                                << u"shòu bù liǎo"_s;
        QTest::newRow("吗啡") << u"吗啡"_s << false << u" "_s << true << false << false << u"mǎ fēi"_s;
        QTest::newRow("呢子") << u"呢子"_s << false << u" "_s << true << false << false << u"ní zi"_s;
        // 地 after a doubled noun keeps dì; after a doubled adjective it is the particle de.
        QTest::newRow("宝宝地垫") << u"宝宝地垫"_s << false << u"-"_s << true << false << false
                                  << u"bǎo-bao-dì-diàn"_s;
        // 地 reads de between the doubled adjective and the verb. Read as dì, it would put di in
        // the file name.
        QTest::newRow("悄悄地走, as names are by default")
            << u"悄悄地走"_s << false << QString() << false << false << false << u"qiaoqiaodezou"_s;
        // A character without a reading ends a run of words and is kept or dropped.
        QTest::newRow("mixed name, as names are by default")
            << u"银行2024年报.pdf"_s << false << QString() << false << false << false
            << u"yinhang2024nianbao.pdf"_s;
        // The digits of 2024 and the letters of the extension are separate items, so hyphens stand
        // between them as well.
        QTest::newRow("mixed name, separator") << u"银行2024年报.pdf"_s << false << u"-"_s << false << false
                                               << false << u"yin-hang-2-0-2-4-nian-bao-.-p-d-f"_s;
        // Dropping characters without a reading takes the year, the point and the extension, so
        // the caller gets only the syllables and must handle the file extension itself.
        QTest::newRow("mixed name, only pinyin")
            << u"银行2024年报.pdf"_s << true << u" "_s << true << false << false << u"yín háng nián bào"_s;
        QTest::newRow("letters first, separator") << u"IMG_重庆.jpg"_s << false << u"-"_s << true << false
                                                  << false << u"I-M-G-_-chóng-qìng-.-j-p-g"_s;
        // The letters and the underscore pass through whole, and only the syllables are cut to
        // their initials: chóng qìng gives ch + q.
        QTest::newRow("letters first, initials")
            << u"IMG_重庆.jpg"_s << false << QString() << false << true << false << u"IMG_chq.jpg"_s;
        QTest::newRow("letters first, one-letter initials, only pinyin")
            << u"IMG_重庆.jpg"_s << true << u" "_s << false << true << true << u"c q"_s;
    }
    void convertToPinYin() {
        QFETCH(QString, text);
        QFETCH(bool, onlyPinyin);
        QFETCH(QString, separator);
        QFETCH(bool, keepTones);
        QFETCH(bool, initials);
        QFETCH(bool, oneLetter);
        QFETCH(QString, pinyin);
        // Designated initialisers must follow the order in which the fields are declared, so a
        // reordered PinyinArgs would not compile here.
        const PinyinArgs args{.onlyPinyin = onlyPinyin,
                              .separator = separator,
                              .keepTones = keepTones,
                              .initials = initials,
                              .oneLetter = oneLetter};
        QCOMPARE(ConvertToPinYin(reader, text, args), pinyin);
    }

    // Everyday names read with the mainland's tones on both paths, the whole text and the separator
    // "空格", with and without tone marks: as the mainland dictionary reads its words (also where
    // the tone dictionary lists Taiwan's reading first or alone, and where the corpus reads a
    // character otherwise), compounds it lacks word by word.
    void everydayNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("syllables");
        // Each pair holds a text and its toned syllables, one for each character and parted by
        // single spaces. The expected results for all four conversions are derived from it, so a
        // new name needs one line only.
        const std::pair<QString, QString> names[] = {
            {u"发票"_s, u"fā piào"_s},
            {u"出发"_s, u"chū fā"_s},
            {u"发布会"_s, u"fā bù huì"_s},
            {u"发工资"_s, u"fā gōng zī"_s},
            {u"发货单"_s, u"fā huò dān"_s},
            {u"发"_s, u"fā"_s},
            {u"两只小鸟"_s, u"liǎng zhī xiǎo niǎo"_s},
            {u"一只狗"_s, u"yī zhī gǒu"_s},
            {u"看看"_s, u"kàn kan"_s},
            {u"能干"_s, u"néng gàn"_s},
            {u"旗杆"_s, u"qí gān"_s},
            {u"女佣"_s, u"nǚ yōng"_s},
            {u"商场"_s, u"shāng chǎng"_s},
            {u"场所"_s, u"chǎng suǒ"_s},
            {u"操场"_s, u"cāo chǎng"_s},
            {u"好好学习"_s, u"hǎo hǎo xué xí"_s},
            {u"东西南北"_s, u"dōng xī nán běi"_s},
            {u"短发"_s, u"duǎn fà"_s},
            {u"理发"_s, u"lǐ fà"_s},
            {u"干燥"_s, u"gān zào"_s},
            {u"饼干"_s, u"bǐng gān"_s},
            // Several readings of one word: the evidence decides (便宜 pián yi), and libpinyin's
            // letters, where it counts one pronunciation as often as another (长相 chang'xiang and
            // zhang'xiang), hold them all.
            {u"便宜机票"_s, u"pián yi jī piào"_s},
            {u"便宜货"_s, u"pián yi huò"_s},
            {u"长相"_s, u"zhǎng xiàng"_s},
            {u"重点"_s, u"zhòng diǎn"_s},
            // Taiwan's reading, or another, given apart.
            {u"角色设计"_s, u"jué sè shè jì"_s},
            {u"角色扮演"_s, u"jué sè bàn yǎn"_s},
            {u"朝鲜"_s, u"cháo xiǎn"_s},
            {u"关卡"_s, u"guān qiǎ"_s},
            {u"转载"_s, u"zhuǎn zǎi"_s},
            {u"记载"_s, u"jì zǎi"_s},
            {u"带累"_s, u"dài lěi"_s},
            {u"粘贴板"_s, u"zhān tiē bǎn"_s},
            {u"垃圾桶"_s, u"lā jī tǒng"_s},
            {u"口吃"_s, u"kǒu chī"_s},
            // Neutral tones.
            {u"种子文件"_s, u"zhǒng zi wén jiàn"_s},
            {u"扇子"_s, u"shàn zi"_s},
            {u"答应"_s, u"dā ying"_s},
            {u"妻子"_s, u"qī zi"_s},
            {u"故事"_s, u"gù shi"_s},
            {u"你的东西"_s, u"nǐ de dōng xi"_s},
            // Readings that the corpus counts less often than another of the character.
            {u"挨饿"_s, u"ái è"_s},
            {u"号叫"_s, u"háo jiào"_s},
            {u"拖累"_s, u"tuō lěi"_s},
            {u"积累"_s, u"jī lěi"_s},
            {u"丽水"_s, u"lí shuǐ"_s},
            {u"高丽"_s, u"gāo lí"_s},
            {u"泡桐"_s, u"pāo tóng"_s},
            // Readings the words around a character decide, a few of each kind and their counter-examples:
            // the most probable cut, 地 after a word, a measure word by its noun, a character used on its
            // own, the little words 过 得 了 都 还 和 当 教, a word's everyday reading.
            {u"选中国"_s, u"xuǎn zhōng guó"_s},
            {u"长头发"_s, u"cháng tóu fa"_s},
            {u"他们都会唱"_s, u"tā men dōu huì chàng"_s},
            {u"耐心地解释"_s, u"nài xīn de jiě shì"_s},
            {u"飞快地下楼"_s, u"fēi kuài de xià lóu"_s},
            {u"买地盖房"_s, u"mǎi dì gài fáng"_s},
            {u"两亩地"_s, u"liǎng mǔ dì"_s},
            {u"两场比赛"_s, u"liǎng chǎng bǐ sài"_s},
            {u"一场感冒"_s, u"yī cháng gǎn mào"_s},
            {u"一间教室"_s, u"yī jiān jiào shì"_s},
            {u"一曲新词"_s, u"yī qǔ xīn cí"_s},
            {u"一朵花"_s, u"yī duǒ huā"_s},
            {u"削萝卜"_s, u"xiāo luó bo"_s},
            {u"削个苹果"_s, u"xiāo ge píng guǒ"_s},
            {u"剥个橘子"_s, u"bāo ge jú zi"_s},
            {u"剥落"_s, u"bō luò"_s},
            {u"削价"_s, u"xuē jià"_s},
            {u"吃过早饭"_s, u"chī guo zǎo fàn"_s},
            {u"没见过的风景"_s, u"méi jiàn guo de fēng jǐng"_s},
            {u"听过的歌"_s, u"tīng guo de gē"_s},
            {u"他过马路"_s, u"tā guò mǎ lù"_s},
            {u"跳过"_s, u"tiào guò"_s},
            {u"他跑得很快"_s, u"tā pǎo de hěn kuài"_s},
            {u"考得怎么样"_s, u"kǎo de zěn me yàng"_s},
            {u"我得走了"_s, u"wǒ děi zǒu le"_s},
            {u"明白了"_s, u"míng bai le"_s},
            {u"得了吧"_s, u"dé le ba"_s},
            {u"走不了"_s, u"zǒu bù liǎo"_s},
            {u"等着我"_s, u"děng zhe wǒ"_s},
            {u"我们都很好"_s, u"wǒ men dōu hěn hǎo"_s},
            {u"还活着"_s, u"hái huó zhe"_s},
            {u"还他钱"_s, u"huán tā qián"_s},
            {u"蛋糕和面条"_s, u"dàn gāo hé miàn tiáo"_s},
            {u"把他当哥哥"_s, u"bǎ tā dàng gē ge"_s},
            {u"教我唱歌"_s, u"jiāo wǒ chàng gē"_s},
            {u"好吃的蛋糕做法"_s, u"hǎo chī de dàn gāo zuò fǎ"_s},
            {u"真好吃"_s, u"zhēn hǎo chī"_s},
            {u"冷战时期"_s, u"lěng zhàn shí qī"_s},
            {u"读书的好处"_s, u"dú shū de hǎo chu"_s},
            {u"乐亭大鼓"_s, u"lào tíng dà gǔ"_s},
        };
        // The text is also the row's name, which shows directly which name failed.
        for (const auto& [text, syllables] : names)
            QTest::newRow(qPrintable(text)) << text << syllables;
    }
    void everydayNames() {
        QFETCH(QString, text);
        QFETCH(QString, syllables);
        // Splitting at the spaces gives the list that is joined again in two ways below: fā piào
        // becomes fāpiào and fā piào.
        const QStringList toned = syllables.split(u' ');
        QStringList plain;
        // The forms without tones are not written out but derived, so fā piào also checks fa piao.
        for (const QString& syllable : toned)
            plain << pinyin::toneless(syllable);
        // Two tone settings and two separators make four conversions for each name, and they must
        // agree on the reading of each character.
        for (const bool keepTones : {true, false}) {
            const QStringList& expected = keepTones ? toned : plain;
            // onlyPinyin and the initials options are left at their defaults. Names in this table
            // consist of characters with readings, so nothing has to be dropped.
            QCOMPARE(ConvertToPinYin(reader, text, {.separator = QString(), .keepTones = keepTones}),
                     expected.join(QString()));
            QCOMPARE(ConvertToPinYin(reader, text, {.separator = u" "_s, .keepTones = keepTones}),
                     expected.join(u' '));
        }
    }

    void argsFor_data() {
        QTest::addColumn<PinyinTarget>("target");
        // The numbers are box states: 0 is off, 1 is ticked and 2 is greyed. Their order must
        // match the way argsFor hands them on.
        QTest::addColumn<QList<int>>(
            "boxes"); // ChOnlyPy, ChShowNotation, ChShowInitialOnly, ChShowOnlyOneChar
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<bool>>("args"); // onlyPinyin, keepTones, initials, oneLetter
        QTest::addColumn<QString>("separator");
        // 无 is the item for no separator, so it must become an empty string and not be inserted as
        // text.
        QTest::newRow("name, nothing ticked") << PinyinTarget::Name << QList<int>{0, 0, 0, 0} << u"无"_s
                                              << QList<bool>{false, false, false, false} << QString();
        // 空格 is the name of the space in the list and is translated into a real space; the other
        // separators used in these rows are taken as they stand.
        QTest::newRow("name, tone marks") << PinyinTarget::Name << QList<int>{1, 1, 0, 0} << u"空格"_s
                                          << QList<bool>{true, true, false, false} << u" "_s;
        // State 2 has to count as ticked, so a comparison with 1 would be wrong.
        QTest::newRow("name, greyed box counts") << PinyinTarget::Name << QList<int>{2, 2, 0, 0} << u"-"_s
                                                 << QList<bool>{true, true, false, false} << u"-"_s;
        QTest::newRow("name, initials") << PinyinTarget::Name << QList<int>{0, 0, 1, 0} << u"——"_s
                                        << QList<bool>{false, false, true, false} << u"——"_s;
        // The one-letter box turns on the initials as well, although the initials box is off;
        // oneLetter alone would have no effect.
        QTest::newRow("name, one-letter initials") << PinyinTarget::Name << QList<int>{0, 0, 0, 1} << u"|"_s
                                                   << QList<bool>{false, false, true, true} << u"|"_s;
        // For a text line the two initials boxes are ignored, and the tones are kept although the
        // notation box is off.
        QTest::newRow("text line ignores display boxes")
            << PinyinTarget::TextLine << QList<int>{0, 0, 1, 1} << u"空格"_s
            << QList<bool>{false, true, false, false} << u" "_s;
        // A document still follows the box for only pinyin, while its tones are kept with the
        // notation box off, as for a text line.
        QTest::newRow("document") << PinyinTarget::Document << QList<int>{1, 0, 0, 0} << u"。"_s
                                  << QList<bool>{true, true, false, false} << u"。"_s;
    }
    void argsFor() {
        QFETCH(PinyinTarget, target);
        QFETCH(QList<int>, boxes);
        QFETCH(QString, item);
        QFETCH(QList<bool>, args);
        QFETCH(QString, separator);
        // The options are filled by position, four boxes and then the separator item, so each row
        // must supply exactly four numbers.
        const PinyinArgs got = PinyinArgsFor(target, {boxes[0], boxes[1], boxes[2], boxes[3], item});
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas and see too many macro arguments.
        QCOMPARE((QList<bool>{got.onlyPinyin, got.keepTones, got.initials, got.oneLetter}), args);
        QCOMPARE(got.separator, separator);
    }

    void separatorItems() {
        const QStringList items = CmbSeparatorItems();
        // Count and positions are fixed as well as the texts, so inserting an item in the middle
        // fails here even if the old items are all still present.
        QCOMPARE(items.size(), 23);
        QCOMPARE(items.first(), u"无"_s);
        QCOMPARE(items[2], u"空格"_s);
        // This item is two em dashes, written as escapes because they are hard to tell from other
        // dashes on screen.
        QCOMPARE(items[15], u"\u2014\u2014"_s);
        QCOMPARE(items.last(), u"\u3002"_s);
    }

private:
    // Declared before the reader, so the directory exists before the reader is built and is
    // removed only after the reader is gone.
    QTemporaryDir sandbox;
    // One reader serves all conversion rows, so a result must not depend on the texts read before
    // it.
    PinyinReader reader;
};

// The options are tested as plain values and no frame is shown, so a core application without a
// window system is enough.
QTEST_GUILESS_MAIN(TestHanToPinYin)
#include "tst_hantopinyin.moc"
