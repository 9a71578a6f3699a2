// Pinyin of names and texts: the conversion options, the tone tables, tone stripping that never
// touches passed-through text, and the frame's boxes as conversion arguments.
#include "modes/word_style_regex_pinyin/hantopinyin.h"
#include "modes/word_style_regex_pinyin/pinyinoptions.h"
#include "pinyin/pinyinreader.h"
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

    void convertToPinYin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlyPinyin");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("keepTones");
        QTest::addColumn<bool>("initials");
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("digits of a name kept")
            << u"file2山"_s << false << QString() << false << false << u"file2shan"_s;
        QTest::newRow("accented letters kept")
            << u"café山"_s << false << QString() << false << false << u"caféshan"_s;
        QTest::newRow("tone digits in text kept")
            << u"a1水"_s << false << QString() << false << false << u"a1shui"_s;
        QTest::newRow("tones kept") << u"山水"_s << false << u" "_s << true << false << u"shān shuǐ"_s;
        QTest::newRow("initial of a toned vowel") << u"安"_s << false << QString() << false << true << u"a"_s;
        QTest::newRow("m with acute stripped") << u"呣"_s << false << QString() << false << false << u"m"_s;
        QTest::newRow("n with grave outside the BMP stripped")
            << u"\U00020BBE"_s << false << QString() << false << false << u"n"_s;
        QTest::newRow("ideographic zero of a year")
            << u"二〇二三年"_s << false << QString() << false << false << u"erlingersannian"_s;
        QTest::newRow("whole text stripped")
            << u"绿色银行"_s << true << QString() << false << false << u"lvseyinhang"_s;
        QTest::newRow("whole text with tones")
            << u"银行"_s << true << QString() << true << false << u"yínháng"_s;
        QTest::newRow("separator takes the per-character path")
            << u"银行"_s << true << u"-"_s << true << false << u"yín-xíng"_s;
        QTest::newRow("only characters without reading")
            << u"photo"_s << true << u" "_s << false << false << QString();
    }
    void convertToPinYin() {
        QFETCH(QString, text);
        QFETCH(bool, onlyPinyin);
        QFETCH(QString, separator);
        QFETCH(bool, keepTones);
        QFETCH(bool, initials);
        QFETCH(QString, pinyin);
        const PinyinArgs args{.onlyPinyin = onlyPinyin,
                              .separator = separator,
                              .keepTones = keepTones,
                              .initials = initials,
                              .oneLetter = false};
        QCOMPARE(ConvertToPinYin(reader, text, args), pinyin);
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
                                          << QList<bool>{true, true, false, true} << u" "_s;
        QTest::newRow("name, greyed box counts") << PinyinTarget::Name << QList<int>{2, 2, 0, 0} << u"-"_s
                                                 << QList<bool>{true, true, false, true} << u"-"_s;
        QTest::newRow("name, initials") << PinyinTarget::Name << QList<int>{0, 0, 1, 0} << u"——"_s
                                        << QList<bool>{false, false, true, false} << u"——"_s;
        QTest::newRow("name, one-letter initials") << PinyinTarget::Name << QList<int>{0, 0, 0, 1} << u"|"_s
                                                   << QList<bool>{false, false, true, true} << u"|"_s;
        QTest::newRow("text line ignores display boxes")
            << PinyinTarget::TextLine << QList<int>{0, 0, 1, 1} << u"空格"_s
            << QList<bool>{false, true, false, true} << u" "_s;
        QTest::newRow("document") << PinyinTarget::Document << QList<int>{1, 0, 0, 0} << u"。"_s
                                  << QList<bool>{true, true, false, true} << u"。"_s;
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
