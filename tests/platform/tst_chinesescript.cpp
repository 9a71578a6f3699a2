// Simplified and traditional script over OpenCC: characters with one counterpart, the first of
// several, phrases, and texts that must come back whole.
#include "platform/chinesescript.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Runs texts through two converters and compares each result with a fixed string. MapChineseScript
// works character by character, while ConvertChinesePhrases looks at whole phrases, so 头发 becomes
// 頭發 in the first and 頭髮 in the second. Each _data slot fills a table whose rows Qt Test feeds to
// the slot of the same name, and declaring ScriptDirection as a metatype lets it be a column
// there. A last test reads the direction from a caption.
Q_DECLARE_METATYPE(ScriptDirection)

class TestChineseScript : public QObject {
    Q_OBJECT

private slots:
    void mapChineseScript_data() {
        QTest::addColumn<ScriptDirection>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("to traditional")
            << ScriptDirection::ToTraditional << u"电影头.txt"_s << u"電影頭.txt"_s;
        QTest::newRow("to simplified") << ScriptDirection::ToSimplified << u"電影頭"_s << u"电影头"_s;
        QTest::newRow("first counterpart only") << ScriptDirection::ToTraditional << u"头发"_s << u"頭發"_s;
        // Both U+20000 and the emoji take two UTF-16 units, so a mapping that handled units singly
        // could split them. Only 電 changes.
        QTest::newRow("outside GBK survives")
            << ScriptDirection::ToSimplified << u"電\U00020000😀한"_s << u"电\U00020000😀한"_s;
        QTest::newRow("stray surrogate survives")
            << ScriptDirection::ToSimplified << u"電"_s + QChar(0xD800) + u"x"_s
            << u"电"_s + QChar(0xD800) + u"x"_s;
        QTest::newRow("empty") << ScriptDirection::ToSimplified << QString() << QString();
    }
    void mapChineseScript() {
        QFETCH(ScriptDirection, direction);
        QFETCH(QString, text);
        QTEST(MapChineseScript(text, direction), "mapped");
    }

    void convertChinesePhrases_data() {
        QTest::addColumn<ScriptDirection>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted");
        QTest::newRow("phrase to traditional") << ScriptDirection::ToTraditional << u"头发"_s << u"頭髮"_s;
        // Whole words are replaced here: 軟體 becomes 软件, where mapping each character would give
        // 软体.
        QTest::newRow("Taiwanese terms to mainland")
            << ScriptDirection::ToSimplified << u"滑鼠裡面的軟體"_s << u"鼠标里面的软件"_s;
        QTest::newRow("outside GBK survives")
            << ScriptDirection::ToSimplified << u"電\U00020000😀"_s << u"电\U00020000😀"_s;
        // Unlike MapChineseScript, one unpaired surrogate leaves the whole text unconverted, so
        // even 電 stays as it was.
        QTest::newRow("stray surrogate: input back")
            << ScriptDirection::ToSimplified << u"電"_s + QChar(0xDC00) << u"電"_s + QChar(0xDC00);
        // The second 電 shows that the text is not cut off at the NUL.
        QTest::newRow("NUL: input back")
            << ScriptDirection::ToSimplified << u"電"_s + QChar(0) + u"電"_s << u"電"_s + QChar(0) + u"電"_s;
    }
    void convertChinesePhrases() {
        QFETCH(ScriptDirection, direction);
        QFETCH(QString, text);
        QTEST(ConvertChinesePhrases(text, direction), "converted");
    }

    // The script after the arrow is the target.
    void directionOfCaption() {
        QCOMPARE(ScriptDirectionOfCaption(u"简→繁"_s), ScriptDirection::ToTraditional);
        QCOMPARE(ScriptDirectionOfCaption(u"繁→简"_s), ScriptDirection::ToSimplified);
    }
};

QTEST_GUILESS_MAIN(TestChineseScript)
#include "tst_chinesescript.moc"
