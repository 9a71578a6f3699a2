// A text's number is the decimal number at its start; anything else reads as 0.
#include "platform/numbertext.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void numberValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole number") << u"12"_s << 12.0;
        QTest::newRow("text after the number") << u"12ab"_s << 12.0;
        QTest::newRow("blanks, tabs and line breaks first") << u" \t\r\n8"_s << 8.0;
        QTest::newRow("blank after the sign") << u"- 5"_s << 0.0;
        QTest::newRow("negative with fraction") << u"-3.5x"_s << -3.5;
        QTest::newRow("plus sign") << u"+7"_s << 7.0;
        QTest::newRow("fraction only") << u".5"_s << 0.5;
        QTest::newRow("trailing point") << u"5."_s << 5.0;
        QTest::newRow("second point ends it") << u"1.2.3"_s << 1.2;
        QTest::newRow("no exponent") << u"1e3"_s << 1.0;
        QTest::newRow("no group separator") << u"1,000"_s << 1.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("letters") << u"abc"_s << 0.0;
        QTest::newRow("sign only") << u"-"_s << 0.0;
        QTest::newRow("point only") << u"."_s << 0.0;
        QTest::newRow("full-width digits are no digits") << u"１２"_s << 0.0;
        QTest::newRow("beyond 32767") << u"100000"_s << 100000.0;
    }
    void numberValue() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(NumberValue(text), value);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
