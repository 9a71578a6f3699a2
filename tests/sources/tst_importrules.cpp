// Placing an imported value, the checks of a chosen source (the size bound of a text file, what the
// reader finds in an Access file, what a workbook holds), and the direction caption rule.

#include "sources/accessreader.h"
#include "sources/importrules.h"
#include "sources/openworkbook.h"

#include "mdbfile.h"
#include "testfixture.h"
#include "workbookfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AttachPlacement)
Q_DECLARE_METATYPE(ValueTrim)
Q_DECLARE_METATYPE(SourceType)
Q_DECLARE_METATYPE(SourceRefusal)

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
    void accessSourceRefusal_data();
    void accessSourceRefusal();
    void workbookSourceRefusal_data();
    void workbookSourceRefusal();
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

// Only a text file is refused by its size: the other sources by what they hold, at any size.
void TestImportRules::sourceTooSmall_data() {
    QTest::addColumn<SourceType>("type");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("files");
    QTest::addColumn<bool>("refused");
    QTest::newRow("text below") << SourceType::Text << qint64(4) << qint64(5) << true;
    QTest::newRow("text at") << SourceType::Text << qint64(5) << qint64(5) << false;
    QTest::newRow("workbook, small for its files")
        << SourceType::Excel << qint64(3000) << qint64(12) << false;
    QTest::newRow("workbook, empty") << SourceType::Excel << qint64(0) << qint64(100000) << false;
    QTest::newRow("Access, small") << SourceType::Access << qint64(65536) << qint64(100000) << false;
    QTest::newRow("dbf, short for its files") << SourceType::DBase << qint64(38) << qint64(10) << false;
    QTest::newRow("dbf, empty") << SourceType::DBase << qint64(0) << qint64(100000) << false;
}

void TestImportRules::sourceTooSmall() {
    QFETCH(SourceType, type);
    QFETCH(qint64, length);
    QFETCH(qint64, files);
    QFETCH(bool, refused);
    QCOMPARE(IsSourceTooSmall(type, length, files), refused);
}

namespace {
// A reader as a test wants it: whether it starts, opens, and how many tables hold a record.
class StubReader final : public AccessReader {
public:
    enum Start { Unstartable, Refuses, Opens };
    StubReader(Start start, std::optional<qint64> filled) : start_(start), filled_(filled) {}
    bool open(const QString&) override { return start_ == Opens; }
    QString unstartableReader() const override { return start_ == Unstartable ? u"/no/reader"_s : QString(); }
    void close() override { ++closes; }
    std::optional<QStringList> tableNames() override { return std::nullopt; }
    std::optional<qint64> filledTables() override { return filled_; }
    std::optional<QStringList> fieldNames(int) override { return std::nullopt; }
    ReadResult<Rows> rows(int, int, qint64, qint64) override { return ReadFailure::Refused; }
    int closes = 0;

private:
    Start start_;
    std::optional<qint64> filled_;
};
} // namespace

// An Access source is refused at any size: as damaged when the reader cannot read it, as empty when
// it finds no record in any user table (or the file has no bytes). One it cannot read is still
// accepted when its header says it has a password, or when the reader cannot be started: the import
// dialog then says which.
void TestImportRules::accessSourceRefusal_data() {
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("filled"); // -1: the count fails
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("bytes"); // false: a file of no bytes
    QTest::addColumn<SourceRefusal>("refusal");
    QTest::newRow("a table with a record")
        << int(StubReader::Opens) << 1 << false << true << SourceRefusal::None;
    QTest::newRow("no table with a record")
        << int(StubReader::Opens) << 0 << false << true << SourceRefusal::Empty;
    QTest::newRow("cannot be opened")
        << int(StubReader::Refuses) << 0 << false << true << SourceRefusal::Damaged;
    QTest::newRow("cannot be opened, password")
        << int(StubReader::Refuses) << 0 << true << true << SourceRefusal::None;
    QTest::newRow("tables cannot be read")
        << int(StubReader::Opens) << -1 << false << true << SourceRefusal::Damaged;
    QTest::newRow("tables cannot be read, password")
        << int(StubReader::Opens) << -1 << true << true << SourceRefusal::None;
    QTest::newRow("no table with a record, password")
        << int(StubReader::Opens) << 0 << true << true << SourceRefusal::Empty;
    QTest::newRow("reader cannot be started")
        << int(StubReader::Unstartable) << 0 << false << true << SourceRefusal::None;
    QTest::newRow("no bytes") << int(StubReader::Refuses) << 0 << false << false << SourceRefusal::Empty;
}

void TestImportRules::accessSourceRefusal() {
    QFETCH(int, opens);
    QFETCH(int, filled);
    QFETCH(bool, password);
    QFETCH(bool, bytes);
    QFETCH(SourceRefusal, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"源.accdb"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (bytes)
        file.write(mdbfile::database(mdbfile::sampleTables(), mdbfile::Format::Access2010, 1252,
                                     {44000.5, QString(), password ? 0x2a2a2a2au : 0u}));
    file.close();
    const testfixture::Snapshot before = testfixture::snapshot(dir.path());
    StubReader reader(StubReader::Start(opens), filled < 0 ? std::nullopt : std::optional<qint64>(filled));
    QCOMPARE(AccessSourceRefusal(reader, path), refusal);
    if (bytes) QVERIFY(reader.closes >= 1); // the reader is ended
    QCOMPARE(testfixture::snapshot(dir.path()), before);
}

namespace {
QByteArray workbookFixture(const QString& name) {
    QFile file(QStringLiteral(QUILLORA_WORKBOOK_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A workbook is refused by what it holds, told by its bytes whatever its name: as empty when it has
// no bytes or none of its sheets holds a value, as damaged when its bytes are no workbook. A workbook
// saved with a password is accepted: the import says so. The real files are written by spreadsheet
// programs (Gnumeric, and the xlwt library); names12 holds 12 names in 4.5 KB, names300 300 names,
// later 12 names on its second sheet after an empty first one. An accepted workbook is handed on as
// read, for the import.
void TestImportRules::workbookSourceRefusal_data() {
    using namespace workbookfiles;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SourceRefusal>("refusal");
    for (const QString& name : {u"names12.xlsx"_s, u"names12.xls"_s, u"names300.xlsx"_s, u"names300.xls"_s,
                                u"book.xls"_s, u"later.xlsx"_s, u"later.xls"_s})
        QTest::addRow("%s", qPrintable(name)) << workbookFixture(name) << SourceRefusal::None;
    QTest::newRow("empty.xlsx, a sheet without a value")
        << workbookFixture(u"empty.xlsx"_s) << SourceRefusal::Empty;
    QTest::newRow("empty.xls, a sheet without a value")
        << workbookFixture(u"empty.xls"_s) << SourceRefusal::Empty;
    const QByteArray cell = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>甲</t></is></c></row>";
    QTest::newRow("values on the second sheet only")
        << zip(xlsxParts({u"一"_s, u"二"_s}, {QByteArray(), cell})) << SourceRefusal::None;
    QTest::newRow("two sheets without a value")
        << zip(xlsxParts({u"一"_s, u"二"_s}, {QByteArray(), QByteArray()})) << SourceRefusal::Empty;
    QTest::newRow("values on the first sheet only")
        << zip(xlsxParts({u"一"_s, u"二"_s}, {cell, QByteArray()})) << SourceRefusal::None;
    QTest::newRow("no bytes") << QByteArray() << SourceRefusal::Empty;
    QTest::newRow("a text file") << QByteArray("新文件名\r\n张三\r\n") << SourceRefusal::Damaged;
    const QByteArray names = workbookFixture(u"names12.xlsx"_s);
    QTest::newRow("names12.xlsx cut short") << names.first(names.size() / 2) << SourceRefusal::Damaged;
    const QByteArray book = workbookFixture(u"names12.xls"_s);
    QTest::newRow("names12.xls cut short") << book.first(book.size() / 2) << SourceRefusal::Damaged;
    QTest::newRow("saved with a password")
        << compoundFile(u"EncryptedPackage"_s, QByteArray(4096, 'e')) << SourceRefusal::None;
}

void TestImportRules::workbookSourceRefusal() {
    QFETCH(QByteArray, bytes);
    QFETCH(SourceRefusal, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"源.xls"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const testfixture::Snapshot before = testfixture::snapshot(dir.path());
    QCOMPARE(WorkbookSourceRefusal(path), refusal);
    // The workbook handed on is the one the file holds; nothing is handed on for a refused file or
    // one taken unread (saved with a password).
    std::optional<Workbook> read = Workbook();
    QCOMPARE(WorkbookSourceRefusal(path, &read), refusal);
    const std::optional<Workbook> book = OpenWorkbook(path);
    QCOMPARE(read.has_value(), refusal == SourceRefusal::None && book.has_value());
    if (read) {
        QCOMPARE(read->sheetNames(), book->sheetNames());
        QCOMPARE(read->cellCount(), book->cellCount());
        for (const QString& sheet : book->sheetNames())
            QCOMPARE(read->cellText(sheet, book->lastRow(sheet), 1),
                     book->cellText(sheet, book->lastRow(sheet), 1));
    }
    QCOMPARE(testfixture::snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestImportRules)
#include "tst_importrules.moc"
