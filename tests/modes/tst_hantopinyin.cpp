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

Q_DECLARE_METATYPE(PinyinTarget)

class TestHanToPinYin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(sandbox)); }

    void getPinYin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlyPy");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("initialOnly");
        QTest::addColumn<bool>("oneChar");
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("empty") << QString() << false << u"-"_s << false << false << QString();
        QTest::newRow("separator between, none after")
            << u"山水"_s << false << u"-"_s << false << false << u"shān-shuǐ"_s;
        QTest::newRow("no reading: kept") << u"a山"_s << false << u"-"_s << false << false << u"a-shān"_s;
        QTest::newRow("no reading: dropped") << u"a山b"_s << true << u"-"_s << false << false << u"shān"_s;
        QTest::newRow("surrogate pair is one character")
            << u"😀山"_s << false << u"-"_s << false << false << u"😀-shān"_s;
        QTest::newRow("character outside the BMP read")
            << u"𠀀山"_s << true << u" "_s << false << false << u"hē shān"_s;
        QTest::newRow("past 32,767 characters") << u"山"_s.repeated(40000) << false << u"-"_s << false
                                                << false << u"shān-"_s.repeated(40000).chopped(1);
        QTest::newRow("digits kept without separator")
            << u"file2山"_s << false << QString() << false << false << u"file2shān"_s;
        QTest::newRow("initials") << u"中山茶"_s << false << QString() << true << false << u"zhshch"_s;
        QTest::newRow("one-letter initials") << u"中山茶"_s << false << QString() << true << true << u"zsc"_s;
        QTest::newRow("one letter alone changes nothing")
            << u"中山茶"_s << false << u" "_s << false << true << u"zhōng shān chá"_s;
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
        QTest::newRow("mark inside a word")
            << u"银\u0301行"_s << false << u"-"_s << false << false << u"yín\u0301-háng"_s;
        QTest::newRow("mark inside a word, only pinyin")
            << u"银\u0301行"_s << true << u" "_s << false << false << u"yín háng"_s;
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
        CHanToPinYin converter(reader);
        converter.OnlyPy = onlyPy;
        converter.Seperator = separator;
        converter.UseSeperator = !separator.isEmpty();
        converter.InitialOnly = initialOnly;
        converter.OnlyOneChar = oneChar;
        QCOMPARE(converter.GetPinYin(text), pinyin);
    }

    void adjustPhoneticNotation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pn");
        QTest::addColumn<QString>("adjusted");
        QTest::newRow("tone marks") << u"zhōng guó"_s << 1 << u"zhong guo"_s;
        QTest::newRow("ü with tone") << u"lǜ"_s << 1 << u"lv"_s;
        QTest::newRow("ü") << u"nü"_s << 1 << u"nv"_s;
        QTest::newRow("digit entry e2") << u"file2"_s << 1 << u"file"_s;
        QTest::newRow("n4 and a1, not b2") << u"n4a1b2"_s << 1 << u"nab2"_s;
        QTest::newRow("no row for n3") << u"n3"_s << 1 << u"n3"_s;
        QTest::newRow("private-use n with grave") << u"\uE7C8"_s << 1 << u"n"_s;
        QTest::newRow("private-use m with acute") << u"\uE7C7"_s << 1 << u"m"_s;
        QTest::newRow("standard n with grave stays") << u"\u01F9"_s << 1 << u"\u01F9"_s;
        QTest::newRow("standard m with acute stays") << u"\u1E3F"_s << 1 << u"\u1E3F"_s;
        QTest::newRow("script g") << u"\u0261"_s << 1 << u"g"_s;
        QTest::newRow("upper case untouched") << u"Ā"_s << 1 << u"Ā"_s;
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
        QTest::newRow("digits of a name kept")
            << u"file2山"_s << false << QString() << false << false << false << u"file2shan"_s;
        QTest::newRow("accented letters kept")
            << u"café山"_s << false << QString() << false << false << false << u"caféshan"_s;
        QTest::newRow("decomposed accent kept, its letter's own")
            << u"cafe\u0301银行"_s << false << u"-"_s << false << false << false
            << u"c-a-f-e\u0301-yin-hang"_s;
        QTest::newRow("tone digits in text kept")
            << u"a1水"_s << false << QString() << false << false << false << u"a1shui"_s;
        QTest::newRow("tones kept") << u"山水"_s << false << u" "_s << true << false << false
                                    << u"shān shuǐ"_s;
        QTest::newRow("initial of a toned vowel")
            << u"安"_s << false << QString() << false << true << false << u"a"_s;
        QTest::newRow("m with acute stripped")
            << u"呣"_s << false << QString() << false << false << false << u"m"_s;
        QTest::newRow("n with grave outside the BMP stripped")
            << u"\U00020BBE"_s << false << QString() << false << false << false << u"n"_s;
        QTest::newRow("ideographic zero of a year")
            << u"二〇二三年"_s << false << QString() << false << false << false << u"erlingersannian"_s;
        QTest::newRow("whole text stripped")
            << u"绿色银行"_s << true << QString() << false << false << false << u"lvseyinhang"_s;
        QTest::newRow("whole text with tones")
            << u"银行"_s << true << QString() << true << false << false << u"yínháng"_s;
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
        QTest::newRow("长大") << u"长大"_s << false << u" "_s << false << false << false << u"zhang da"_s;
        QTest::newRow("长度") << u"长度"_s << false << u" "_s << false << false << false << u"chang du"_s;
        QTest::newRow("音乐") << u"音乐"_s << false << QString() << true << false << false << u"yīnyuè"_s;
        QTest::newRow("快乐") << u"快乐"_s << false << u"-"_s << true << false << false << u"kuài-lè"_s;
        QTest::newRow("行长, initials")
            << u"行长"_s << false << QString() << false << true << false << u"hzh"_s;
        QTest::newRow("行长, one-letter initials")
            << u"行长"_s << false << u"-"_s << false << true << true << u"h-z"_s;
        QTest::newRow("还款") << u"还款"_s << true << u" "_s << true << false << false << u"huán kuǎn"_s;
        QTest::newRow("会计, initials")
            << u"会计"_s << false << QString() << false << true << false << u"kj"_s;
        QTest::newRow("会计, only pinyin")
            << u"会计"_s << true << u"-"_s << true << false << false << u"kuài-jì"_s;
        QTest::newRow("朝阳") << u"朝阳"_s << true << u" "_s << true << false << false << u"cháo yáng"_s;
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
        QTest::newRow("走了吧") << u"走了吧"_s << false << u" "_s << true << false << false << u"zǒu le ba"_s;
        QTest::newRow("了解") << u"了解"_s << false << u" "_s << true << false << false << u"liǎo jiě"_s;
        QTest::newRow("受不了") << u"受不了"_s << false << u" "_s << true << false << false
                                << u"shòu bù liǎo"_s;
        QTest::newRow("吗啡") << u"吗啡"_s << false << u" "_s << true << false << false << u"mǎ fēi"_s;
        QTest::newRow("呢子") << u"呢子"_s << false << u" "_s << true << false << false << u"ní zi"_s;
        // 地 after a doubled noun keeps dì; after a doubled adjective it is the particle de.
        QTest::newRow("宝宝地垫") << u"宝宝地垫"_s << false << u"-"_s << true << false << false
                                  << u"bǎo-bao-dì-diàn"_s;
        QTest::newRow("悄悄地走, as names are by default")
            << u"悄悄地走"_s << false << QString() << false << false << false << u"qiaoqiaodezou"_s;
        // A character without a reading ends a run of words and is kept or dropped.
        QTest::newRow("mixed name, as names are by default")
            << u"银行2024年报.pdf"_s << false << QString() << false << false << false
            << u"yinhang2024nianbao.pdf"_s;
        QTest::newRow("mixed name, separator") << u"银行2024年报.pdf"_s << false << u"-"_s << false << false
                                               << false << u"yin-hang-2-0-2-4-nian-bao-.-p-d-f"_s;
        QTest::newRow("mixed name, only pinyin")
            << u"银行2024年报.pdf"_s << true << u" "_s << true << false << false << u"yín háng nián bào"_s;
        QTest::newRow("letters first, separator") << u"IMG_重庆.jpg"_s << false << u"-"_s << true << false
                                                  << false << u"I-M-G-_-chóng-qìng-.-j-p-g"_s;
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
        const std::pair<QString, QString> names[] = {
            {u"发票"_s, u"fā piào"_s},
            {u"出发"_s, u"chū fā"_s},
            {u"发布会"_s, u"fā bù huì"_s},
            {u"发工资"_s, u"fā gōng zī"_s},
            {u"发货单"_s, u"fā huò dān"_s},
            {u"发"_s, u"fā"_s},
            {u"一只猫"_s, u"yī zhī māo"_s},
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
            {u"头发"_s, u"tóu fa"_s},
            {u"理发"_s, u"lǐ fà"_s},
            {u"干净"_s, u"gān jìng"_s},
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
            {u"我的东西"_s, u"wǒ de dōng xi"_s},
            // Readings that the corpus counts less often than another of the character.
            {u"挨饿"_s, u"ái è"_s},
            {u"号叫"_s, u"háo jiào"_s},
            {u"拖累"_s, u"tuō lěi"_s},
            {u"积累"_s, u"jī lěi"_s},
            {u"丽水"_s, u"lí shuǐ"_s},
            {u"高丽"_s, u"gāo lí"_s},
            {u"泡桐"_s, u"pāo tóng"_s},
            // Readings a neighbouring word decides: 地 after a word, a measure word by its noun,
            // the most probable cut, a character used on its own, 过 after a verb, and their
            // counter-examples.
            {u"努力地奔跑"_s, u"nǔ lì de bēn pǎo"_s},
            {u"勇敢地去爱"_s, u"yǒng gǎn de qù ài"_s},
            {u"热情地拥抱"_s, u"rè qíng de yōng bào"_s},
            {u"自由地飞翔"_s, u"zì yóu de fēi xiáng"_s},
            {u"不停地旋转"_s, u"bù tíng de xuán zhuǎn"_s},
            {u"孤独地等待"_s, u"gū dú de děng dài"_s},
            {u"激动地哭了"_s, u"jī dòng de kū le"_s},
            {u"不断地学习"_s, u"bù duàn de xué xí"_s},
            {u"慢慢地"_s, u"màn màn de"_s},
            {u"高兴地"_s, u"gāo xìng de"_s},
            {u"土地"_s, u"tǔ dì"_s},
            {u"目的地"_s, u"mù dì dì"_s},
            {u"各地"_s, u"gè dì"_s},
            {u"当地时间"_s, u"dāng dì shí jiān"_s},
            {u"外地人"_s, u"wài dì rén"_s},
            {u"种地"_s, u"zhòng dì"_s},
            {u"这块地"_s, u"zhè kuài dì"_s},
            {u"一场比赛"_s, u"yī chǎng bǐ sài"_s},
            {u"一场电影"_s, u"yī chǎng diàn yǐng"_s},
            {u"一场演唱会"_s, u"yī chǎng yǎn chàng huì"_s},
            {u"一场大雪"_s, u"yī cháng dà xuě"_s},
            {u"一场大病"_s, u"yī cháng dà bìng"_s},
            {u"放风筝"_s, u"fàng fēng zheng"_s},
            {u"起名字"_s, u"qǐ míng zi"_s},
            {u"改名字"_s, u"gǎi míng zi"_s},
            {u"剥橘子"_s, u"bāo jú zi"_s},
            {u"削苹果"_s, u"xiāo píng guǒ"_s},
            {u"逮老鼠"_s, u"dǎi lǎo shǔ"_s},
            {u"剥削"_s, u"bō xuē"_s},
            {u"削弱"_s, u"xuē ruò"_s},
            {u"血液"_s, u"xuè yè"_s},
            {u"薄弱"_s, u"bó ruò"_s},
            {u"咀嚼"_s, u"jǔ jué"_s},
            {u"逮捕"_s, u"dài bǔ"_s},
            {u"去过北京"_s, u"qù guo běi jīng"_s},
            {u"吃过饭了"_s, u"chī guo fàn le"_s},
            {u"听过这首歌"_s, u"tīng guo zhè shǒu gē"_s},
            {u"过年"_s, u"guò nián"_s},
            {u"难过"_s, u"nán guò"_s},
            {u"经过"_s, u"jīng guò"_s},
            {u"乐亭大鼓"_s, u"lào tíng dà gǔ"_s},
        };
        for (const auto& [text, syllables] : names)
            QTest::newRow(qPrintable(text)) << text << syllables;
    }
    void everydayNames() {
        QFETCH(QString, text);
        QFETCH(QString, syllables);
        const QStringList toned = syllables.split(u' ');
        QStringList plain;
        for (const QString& syllable : toned)
            plain << pinyin::toneless(syllable);
        for (const bool keepTones : {true, false}) {
            const QStringList& expected = keepTones ? toned : plain;
            QCOMPARE(ConvertToPinYin(reader, text, {.separator = QString(), .keepTones = keepTones}),
                     expected.join(QString()));
            QCOMPARE(ConvertToPinYin(reader, text, {.separator = u" "_s, .keepTones = keepTones}),
                     expected.join(u' '));
        }
    }

    void argsFor_data() {
        QTest::addColumn<PinyinTarget>("target");
        QTest::addColumn<QList<int>>(
            "boxes"); // ChOnlyPy, ChShowNotation, ChShowInitialOnly, ChShowOnlyOneChar
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<bool>>("args"); // onlyPinyin, keepTones, initials, oneLetter
        QTest::addColumn<QString>("separator");
        QTest::newRow("name, nothing ticked") << PinyinTarget::Name << QList<int>{0, 0, 0, 0} << u"无"_s
                                              << QList<bool>{false, false, false, false} << QString();
        QTest::newRow("name, tone marks") << PinyinTarget::Name << QList<int>{1, 1, 0, 0} << u"空格"_s
                                          << QList<bool>{true, true, false, false} << u" "_s;
        QTest::newRow("name, greyed box counts") << PinyinTarget::Name << QList<int>{2, 2, 0, 0} << u"-"_s
                                                 << QList<bool>{true, true, false, false} << u"-"_s;
        QTest::newRow("name, initials") << PinyinTarget::Name << QList<int>{0, 0, 1, 0} << u"——"_s
                                        << QList<bool>{false, false, true, false} << u"——"_s;
        QTest::newRow("name, one-letter initials") << PinyinTarget::Name << QList<int>{0, 0, 0, 1} << u"|"_s
                                                   << QList<bool>{false, false, true, true} << u"|"_s;
        QTest::newRow("text line ignores display boxes")
            << PinyinTarget::TextLine << QList<int>{0, 0, 1, 1} << u"空格"_s
            << QList<bool>{false, true, false, false} << u" "_s;
        QTest::newRow("document") << PinyinTarget::Document << QList<int>{1, 0, 0, 0} << u"。"_s
                                  << QList<bool>{true, true, false, false} << u"。"_s;
    }
    void argsFor() {
        QFETCH(PinyinTarget, target);
        QFETCH(QList<int>, boxes);
        QFETCH(QString, item);
        QFETCH(QList<bool>, args);
        QFETCH(QString, separator);
        const PinyinArgs got = PinyinArgsFor(target, {boxes[0], boxes[1], boxes[2], boxes[3], item});
        QCOMPARE((QList<bool>{got.onlyPinyin, got.keepTones, got.initials, got.oneLetter}), args);
        QCOMPARE(got.separator, separator);
    }

    void separatorItems() {
        const QStringList items = CmbSeparatorItems();
        QCOMPARE(items.size(), 23);
        QCOMPARE(items.first(), u"无"_s);
        QCOMPARE(items[2], u"空格"_s);
        QCOMPARE(items[15], u"\u2014\u2014"_s);
        QCOMPARE(items.last(), u"\u3002"_s);
    }

private:
    QTemporaryDir sandbox;
    PinyinReader reader;
};

QTEST_GUILESS_MAIN(TestHanToPinYin)
#include "tst_hantopinyin.moc"
