// Placing an imported value, the size check of a chosen source, and the direction caption rule.

#include "sources/importrules.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AttachPlacement)
Q_DECLARE_METATYPE(ValueTrim)
Q_DECLARE_METATYPE(SourceType)

class TestImportRules : public QObject {
    Q_OBJECT
private slots:
    void placeImportedName_data();
    void placeImportedName();
    void scriptMappingOfBox();
    void directionCaption_data();
    void directionCaption();
    void sourceTooSmall_data();
    void sourceTooSmall();
    void xlsxBound();
};

void TestImportRules::placeImportedName_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<AttachPlacement>("placement");
    QTest::addColumn<ValueTrim>("trim");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("result");
    const auto alone = AttachPlacement::Alone;
    const auto after = ValueTrim::AfterRemoval;
    QTest::newRow("removal") << u"a<b>c?d/e|f\\g*h:i\"j"_s << alone << after << false << u"abcdefghij"_s;
    QTest::newRow("trim spaces only") << u"  \t名　 "_s << alone << after << false << u"\t名　"_s;
    QTest::newRow("one space after removal") << u"< >"_s << alone << after << false << QString();
    QTest::newRow("attach before") << u" x "_s << AttachPlacement::Before << after << false << u"x old"_s;
    QTest::newRow("attach after") << u"x"_s << AttachPlacement::After << after << false << u"old x"_s;
    QTest::newRow("attach empty value") << u"::"_s << AttachPlacement::After << after << false << u"old "_s;
    QTest::newRow("trim before removal keeps inner space")
        << u" a: "_s << alone << ValueTrim::BeforeRemoval << false << u"a"_s;
    QTest::newRow("trim before removal, space left")
        << u"a :"_s << alone << ValueTrim::BeforeRemoval << false << u"a "_s;
    QTest::newRow("no trim") << u" a "_s << alone << ValueTrim::None << false << u" a "_s;
    QTest::newRow("mapped after removal") << u"a:b"_s << alone << after << true << u"[ab]"_s;
}

void TestImportRules::placeImportedName() {
    QFETCH(QString, value);
    QFETCH(AttachPlacement, placement);
    QFETCH(ValueTrim, trim);
    QFETCH(bool, mapped);
    QFETCH(QString, result);
    // A stand-in mapping shows what it was given and keeps the spaces it adds visible to the trim.
    const ScriptMapping mapping =
        mapped ? ScriptMapping([](const QString& t) { return u'[' + t + u']'; }) : ScriptMapping();
    QCOMPARE(PlaceImportedName(u"old"_s, value, mapping, placement, trim), result);
}

void TestImportRules::scriptMappingOfBox() {
    QVERIFY(!ScriptMappingOfBox(false, u"繁→简"_s));
    QCOMPARE(ScriptMappingOfBox(true, u"繁→简"_s)(u"張三"_s), u"张三"_s);
    QCOMPARE(ScriptMappingOfBox(true, u"简→繁"_s)(u"张三"_s), u"張三"_s);
}

void TestImportRules::directionCaption_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("tick keeps 繁→简") << true << u"繁→简"_s << u"繁→简"_s;
    QTest::newRow("tick keeps 简→繁") << true << u"简→繁"_s << u"简→繁"_s;
    QTest::newRow("untick offers 简→繁") << false << u"繁→简"_s << u"简→繁"_s;
    QTest::newRow("untick offers 繁→简") << false << u"简→繁"_s << u"繁→简"_s;
    QTest::newRow("tick other caption") << true << u"x"_s << u"繁→简"_s;
}

void TestImportRules::directionCaption() {
    QFETCH(bool, ticked);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(DirectionCaptionAfterClick(ticked, before), after);
}

void TestImportRules::sourceTooSmall_data() {
    QTest::addColumn<SourceType>("type");
    QTest::addColumn<int>("entry");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("files");
    QTest::addColumn<bool>("refused");
    QTest::newRow("text below") << SourceType::Text << 1 << qint64(4) << qint64(5) << true;
    QTest::newRow("text at") << SourceType::Text << 1 << qint64(5) << qint64(5) << false;
    QTest::newRow("xls, 9 files") << SourceType::Excel << 1 << qint64(0) << qint64(9) << false;
    QTest::newRow("xls below") << SourceType::Excel << 1 << qint64(14329) << qint64(10) << true;
    QTest::newRow("xls at") << SourceType::Excel << 1 << qint64(14330) << qint64(10) << false;
    const auto xlsx = [](qint64 n) { return qint64(XlsxSizeBound(n)); };
    for (const qint64 n : {1, 9, 24}) {
        QTest::addRow("xlsx below, %lld files", n) << SourceType::Excel << 2 << xlsx(n) - 1 << n << true;
        QTest::addRow("xlsx at, %lld files", n) << SourceType::Excel << 2 << xlsx(n) << n << false;
    }
    QTest::newRow("xlsx, 25 files") << SourceType::Excel << 2 << qint64(0) << qint64(25) << false;
    QTest::newRow("mdb below") << SourceType::Access << 1 << qint64(188419) << qint64(1) << true;
    QTest::newRow("mdb at") << SourceType::Access << 1 << qint64(188420) << qint64(100000) << false;
    QTest::newRow("accdb below") << SourceType::Access << 2 << qint64(356351) << qint64(1) << true;
    QTest::newRow("accdb at") << SourceType::Access << 2 << qint64(356352) << qint64(1) << false;
    // A table is refused by what it holds, never by its size.
    QTest::newRow("dbf, short for its files") << SourceType::DBase << 1 << qint64(38) << qint64(10) << false;
    QTest::newRow("dbf, empty") << SourceType::DBase << 1 << qint64(0) << qint64(100000) << false;
}

void TestImportRules::sourceTooSmall() {
    QFETCH(SourceType, type);
    QFETCH(int, entry);
    QFETCH(qint64, length);
    QFETCH(qint64, files);
    QFETCH(bool, refused);
    QCOMPARE(IsSourceTooSmall(type, entry, length, files), refused);
}

void TestImportRules::xlsxBound() {
    // The bound peaks at 9 files and is negative from 25 files on.
    QCOMPARE(XlsxSizeBound(1), 8049.0); // Int(34.4503) + 8015
    for (qint64 n = 1; n < 30; ++n)
        QVERIFY2(XlsxSizeBound(n) <= XlsxSizeBound(9), qPrintable(QString::number(n)));
    QVERIFY(XlsxSizeBound(24) > 0);
    QVERIFY(XlsxSizeBound(25) < 0);
}

QTEST_GUILESS_MAIN(TestImportRules)
#include "tst_importrules.moc"
