// The Access and dBase imports of the name-source tab over real widgets: the dialogs' start-box
// rules and refusals, imports with the attach and direction boxes, and closing without import.
// dBase tables are bytes the tests write; Access tables come from a reader the tests script, or
// from the program's own reader process over databases the tests write and damaged copies of them. Every test
// compares the listed folder and the source's folder with what they were: a source is only ever read.

#include "../engine/runfixture.h"
#include "dbfbytes.h"
#include "sources/finputdbf.h"
#include "sources/finputmdb.h"
#include "sources/mdbreaderclient.h"
#include "sources/sourcespart.h"

#include "calcfieldtest.h"
#include "fakeservices.h"
#include "mdbfile.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <memory>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList currentNames(FRename& w) {
    QStringList out;
    for (int r = 1; r <= 3; ++r)
        out << w.MSFlexGrid1->textMatrix(r, ColCurName);
    return out;
}

QStringList titles(const FakeServices& services) {
    QStringList out;
    for (const FakeServices::MsgCall& call : services.msgCalls)
        out << call.title;
    return out;
}

// An Access file as the tests script it: its tables, how many opens fail first, and the record
// from which the reader fails with a reason.
struct AccessScript {
    struct Table {
        QString name;
        QStringList fields;
        QList<QStringList> records; // each the values of the fields
    };
    QList<Table> tables;
    int failingOpens = 0;
    qint64 failsFrom = 0; // a record number from 1; 0: never
    ReadFailure failure = ReadFailure::Ended;
    qint64 uncounted = 0; // records counted that are not there
};

class ScriptedAccessReader final : public AccessReader {
public:
    explicit ScriptedAccessReader(AccessScript script) : script_(std::move(script)) {}
    bool open(const QString&) override { return open_ = script_.failingOpens-- <= 0; }
    void close() override { open_ = false; }
    std::optional<QStringList> tableNames() override {
        if (!open_) return std::nullopt;
        QStringList names;
        for (const AccessScript::Table& t : script_.tables)
            names << t.name;
        return names;
    }
    std::optional<QStringList> fieldNames(int table) override {
        if (!open_ || table < 0 || table >= script_.tables.size()) return std::nullopt;
        return script_.tables[table].fields.mid(0, 101);
    }
    ReadResult<Rows> rows(int table, int field, qint64 start, qint64 most) override {
        if (!open_) return ReadFailure::NotOpen;
        if (table < 0 || table >= script_.tables.size()) return ReadFailure::Refused;
        if (script_.failsFrom > 0 && start + most > script_.failsFrom) return script_.failure;
        const AccessScript::Table& t = script_.tables[table];
        Rows rows{{}, t.records.size() + script_.uncounted, {}};
        for (qint64 r = start - 1; r >= 0 && r < t.records.size() && rows.values.size() < most; ++r)
            rows.values << t.records[r].value(field);
        return rows;
    }

private:
    AccessScript script_;
    bool open_ = false;
};

// What a person does in an import dialog: connect, pick the field, set the start, tick the boxes,
// then import ("import") or close the dialog ("close").
struct Steps {
    int field = 0;
    QString start = u"1"_s;
    QString attachBox;
    bool direction = false;
    QString action = u"import"_s;
    int table = 0; // Access: the table chosen after connecting
};

FakeServices::DialogAnswer drive(const Steps& steps, const QString& connectButton) {
    return [=](QDialog& d) {
        d.findChild<QPushButton*>(connectButton)->click();
        if (steps.table > 0) {
            auto* tables = d.findChild<QComboBox*>(u"Combo1"_s);
            tables->setCurrentIndex(steps.table);
            emit tables->activated(steps.table);
        }
        auto* fields = d.findChild<QComboBox*>(connectButton == u"CmdOK"_s ? u"Combo1"_s : u"Combo2"_s);
        fields->setCurrentIndex(steps.field);
        if (!steps.attachBox.isEmpty()) d.findChild<QCheckBox*>(steps.attachBox)->click();
        d.findChild<QCheckBox*>(u"ChFtoJ2"_s)->setChecked(steps.direction);
        d.findChild<TextBox*>(u"TxtStartNo"_s)->setText(steps.start);
        if (steps.action == u"import"_s) d.findChild<QPushButton*>(u"CmdPut"_s)->click();
        if (d.isVisible()) d.reject(); // refused, or closed on purpose
        return d.result();
    };
}

} // namespace

class TestDbImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void imports_data();
    void imports();
    void startBoxRules_data();
    void startBoxRules();
    void tableStates_data();
    void tableStates();
    void accessConnectFailures_data();
    void accessConnectFailures();
    void accessReaderMissing();
    void accessTablesAndFields();
    void accessImportsADatabase_data();
    void accessImportsADatabase();
    void accessImportsCalculatedColumnsOfARealFile_data();
    void accessImportsCalculatedColumnsOfARealFile();
    void accessDamagedDatabases_data();
    void accessDamagedDatabases();
    void accessListsShowWholeNames();
    void accessUnreadableValueStopsTheImport();
    void accessWalkSaysWhyItStops_data();
    void accessWalkSaysWhyItStops();

private:
    // A window on tab 9 listing a.jpg, b.jpg, c.jpg of m_dir, with `source` chosen as `option`.
    void prepare(FRename& w, const QString& option, const QString& source);
    bool makeFolders(const QString& sourceName, const QByteArray& sourceBytes);
    void checkUnchanged();

    std::unique_ptr<QTemporaryDir> m_dir, m_sourceDir;
    Snapshot m_before, m_sourceBefore;
    QString m_source;
    QTemporaryDir m_sandbox;
};

bool TestDbImport::makeFolders(const QString& sourceName, const QByteArray& sourceBytes) {
    m_dir = std::make_unique<QTemporaryDir>();
    m_sourceDir = std::make_unique<QTemporaryDir>();
    m_source = m_sourceDir->filePath(sourceName);
    if (!makeFiles(m_dir->path(), {u"a.jpg=A"_s, u"b.jpg=B"_s, u"c.jpg=C"_s}) ||
        !writeFile(m_source, sourceBytes))
        return false;
    m_before = snapshot(m_dir->path());
    m_sourceBefore = snapshot(m_sourceDir->path());
    return true;
}

void TestDbImport::checkUnchanged() {
    QCOMPARE(snapshot(m_dir->path()), m_before);
    QCOMPARE(snapshot(m_sourceDir->path()), m_sourceBefore);
}

void TestDbImport::prepare(FRename& w, const QString& option, const QString& source) {
    w.show();
    w.LDir->setCaption(m_dir->path());
    w.SSTab1->setCurrentIndex(9);
    fillList(w, m_dir->path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
    w.findChild<QRadioButton*>(option)->setChecked(true);
    w.LFSource->setCaption(source);
    w.CmdInPut->setEnabled(true);
    w.CmdReName->setEnabled(false);
}

namespace {
// The five records of both kinds of source: an id and a name.
const QList<QList<QByteArray>> Records = {
    {"1", " 張:三 "}, {"2", "乙"}, {"3", ""}, {"4", "丁"}, {"5", "戊*"}};

QByteArray dbfTable() {
    DbfBytes table(0x03, 0x00);
    table.field("ID", 'N', 3).field("NAME", 'C', 12);
    for (const QList<QByteArray>& r : Records)
        table.record(r);
    return table.bytes();
}

AccessScript accessTables(int records = 5) {
    AccessScript::Table t{u"Names"_s, {u"ID"_s, u"NAME"_s}, {}};
    for (int i = 0; i < records; ++i)
        t.records << QStringList{QString::fromUtf8(Records[i][0]), QString::fromUtf8(Records[i][1])};
    return {{t}, 0};
}
} // namespace

void TestDbImport::imports_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("records"); // Access: records in the table
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("attachBox");
    QTest::addColumn<bool>("direction");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages"); // titles
    QTest::addColumn<bool>("done");

    const QStringList abc{u"a"_s, u"b"_s, u"c"_s};
    const QStringList dbfDone{u"消息"_s, u"消息 "_s}, mdbDone{u"消息"_s, u"消息"_s};
    // dBase values are trimmed after the nine characters go; empty values are written too.
    QTest::newRow("dbf, from 1") << u"OptDbf"_s << 5 << u"1"_s << QString() << false << u"import"_s
                                 << QStringList{u"張三"_s, u"乙"_s, QString()} << dbfDone << true;
    QTest::newRow("dbf, from 3 before, simplified")
        << u"OptDbf"_s << 5 << u"3"_s << u"ChBegin"_s << true << u"import"_s
        << QStringList{u" a"_s, u"丁 b"_s, u"戊 c"_s} << dbfDone << true;
    QTest::newRow("dbf, from 5 after") << u"OptDbf"_s << 5 << u"5"_s << u"ChEnd"_s << false << u"import"_s
                                       << QStringList{u"a 戊"_s, u"b"_s, u"c"_s} << dbfDone << true;
    QTest::newRow("dbf, start past the end") << u"OptDbf"_s << 5 << u"6"_s << QString() << false
                                             << u"import"_s << abc << QStringList{u"消息"_s} << false;
    QTest::newRow("dbf, closed") << u"OptDbf"_s << 5 << u"2"_s << u"ChEnd"_s << false << u"close"_s << abc
                                 << QStringList() << false;
    // Access values are never trimmed.
    QTest::newRow("mdb, from 1, simplified")
        << u"OptAccess"_s << 5 << u"1"_s << QString() << true << u"import"_s
        << QStringList{u" 张三 "_s, u"乙"_s, QString()} << mdbDone << true;
    QTest::newRow("mdb, from 4 before")
        << u"OptAccess"_s << 5 << u"4"_s << u"ChBegin"_s << false << u"import"_s
        << QStringList{u"丁 a"_s, u"戊 b"_s, u"c"_s} << mdbDone << true;
    QTest::newRow("mdb, one record") << u"OptAccess"_s << 1 << u"1"_s << u"ChEnd"_s << false << u"import"_s
                                     << QStringList{u"a  張三 "_s, u"b"_s, u"c"_s} << mdbDone << true;
    QTest::newRow("mdb, start past the end") << u"OptAccess"_s << 5 << u"6"_s << QString() << false
                                             << u"import"_s << abc << QStringList{u"提醒"_s} << false;
    QTest::newRow("mdb, closed") << u"OptAccess"_s << 5 << u"1"_s << u"ChBegin"_s << false << u"close"_s
                                 << abc << QStringList() << false;
}

void TestDbImport::imports() {
    QFETCH(QString, option);
    QFETCH(int, records);
    QFETCH(QString, start);
    QFETCH(QString, attachBox);
    QFETCH(bool, direction);
    QFETCH(QString, action);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    QFETCH(bool, done);
    const bool dbf = option == u"OptDbf"_s;
    QVERIFY(makeFolders(dbf ? u"names.dbf"_s : u"names.mdb"_s, dbf ? dbfTable() : QByteArray(4096, 'x')));
    FakeServices services;
    FRename w(services);
    prepare(w, option, m_source);
    w.sources().makeAccessReader = [records] {
        return std::make_unique<ScriptedAccessReader>(accessTables(records));
    };
    services.clearRecords();

    Steps steps{1, start, attachBox, direction, action};
    services.answerDialog(drive(steps, dbf ? u"CmdOK"_s : u"CmdCon"_s));
    w.CmdInPut->click();

    QCOMPARE(services.dialogCalls.size(), 1);
    QCOMPARE(services.dialogCalls[0].objectName, dbf ? u"FInputDBF"_s : u"FInputMdb"_s);
    QCOMPARE(currentNames(w), names);
    QCOMPARE(titles(services), messages);
    // Each box stands above the dialog while it is shown; the dialog hides itself for the walk, so
    // the completion message is the window's.
    for (const FakeServices::MsgCall& call : services.msgCalls)
        QCOMPARE(call.owner, done && &call == &services.msgCalls.constLast()
                                 ? QString()
                                 : services.dialogCalls[0].objectName);
    QCOMPARE(enabledFlag(w.CmdReName), done);
    QCOMPARE(enabledFlag(w.CmdRecover), done);
    QVERIFY(!w.sources().importFlags.AttachBefore && !w.sources().importFlags.AttachAfter);
    QVERIFY(!w.sources().importFlags.ImportDone);
    checkUnchanged();
}

void TestDbImport::startBoxRules_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("dbf") << u"OptDbf"_s;
    QTest::newRow("mdb") << u"OptAccess"_s;
}

void TestDbImport::startBoxRules() {
    QFETCH(QString, option);
    const bool dbf = option == u"OptDbf"_s;
    QVERIFY(makeFolders(u"names.dbf"_s, dbfTable()));
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    std::unique_ptr<TableImportDialog> owner;
    if (dbf) {
        auto* d = new FInputDBF(services, flags, grid, 3, m_source);
        owner.reset(d);
        d->CmdOK->click();
    } else {
        auto* d = new FInputMdb(services, flags, grid, 3, m_source,
                                std::make_unique<ScriptedAccessReader>(accessTables()));
        owner.reset(d);
        d->CmdCon->click();
    }
    TableImportDialog& d = *owner;
    const QString remaining = dbf ? u"Label5"_s : u"Label7"_s;
    auto label = [&](const QString& name) { return d.findChild<CaptionLabel*>(name)->caption(); };
    QCOMPARE(label(dbf ? u"Label4"_s : u"Label6"_s), u"列表中共有 3个文件待与源中数据匹配更名，"_s);
    QCOMPARE(d.LRecMaxCounts->caption(), dbf ? u" 5条。"_s : u"5条，"_s);
    QCOMPARE(label(remaining), u"还剩 5条可供导入。"_s);
    QVERIFY(d.CmdPut->isEnabled());
    QCOMPARE(d.UpDown1->max(), 6);

    // The spinner writes its value; the up arrow beeps once the value is at the maximum.
    for (int i = 0; i < 6; ++i)
        d.UpDown1->clickUp();
    QCOMPARE(d.TxtStartNo->text(), u"6"_s);
    QCOMPARE(label(remaining), u"还剩 0条可供导入。"_s);
    QCOMPARE(services.beeps, 2);
    d.TxtStartNo->setText(u"7"_s);
    QCOMPARE(label(remaining), u"还剩-1条可供导入。"_s);

    // Leaving the box: empty or 0, then above the spinner's maximum.
    for (const QString& text : {QString(), u"0"_s, u"7"_s}) {
        d.TxtStartNo->setText(text);
        bool cancel = false;
        emit d.TxtStartNo->validate(&cancel);
        QVERIFY(cancel);
        QCOMPARE(d.TxtStartNo->text(), u"1"_s);
    }
    QCOMPARE(titles(services), (QStringList{u"警告"_s, u"警告"_s, u"警告"_s}));
    QVERIFY(services.msgCalls[0].prompt.contains(u"不能为空或0"_s));
    QVERIFY(services.msgCalls[2].prompt.contains(u"超过数据源中的记录数"_s));

    // Only digits are typed; Backspace beeps and deletes nothing.
    services.clearRecords();
    QTest::keyClick(d.TxtStartNo, Qt::Key_Backspace);
    QTest::keyClick(d.TxtStartNo, Qt::Key_A);
    QTest::keyClick(d.TxtStartNo, Qt::Key_2);
    QCOMPARE(services.beeps, 2);
    QVERIFY(d.TxtStartNo->text().contains(u'2'));
    QVERIFY(!d.TxtStartNo->text().contains(u'a'));

    // The preview shows the records and refuses editing with a beep.
    services.clearRecords();
    QAbstractItemModel* model = d.DataGrid1->model();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), u"NAME"_s);
    QTRY_COMPARE(model->index(1, 1).data().toString().trimmed(), u"乙"_s);
    d.DataGrid1->setCurrentIndex(model->index(1, 1));
    QTest::keyClick(d.DataGrid1->viewport(), Qt::Key_F2);
    QCOMPARE(services.beeps, 1);
    QCOMPARE(model->index(1, 1).data().toString().trimmed(), u"乙"_s);
    d.reject();
    QVERIFY(!flags.ImportDone);
    checkUnchanged();
}

void TestDbImport::tableStates_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("importable");
    QTest::addColumn<int>("spinnerMax");
    QTest::newRow("dbf, none") << u"OptDbf"_s << 0 << false << 1;
    QTest::newRow("dbf, one") << u"OptDbf"_s << 1 << true << 1;
    QTest::newRow("mdb, none") << u"OptAccess"_s << 0 << false << 1;
    QTest::newRow("mdb, one") << u"OptAccess"_s << 1 << true << 2;
}

// A table without records cannot be imported; a one-record table can.
void TestDbImport::tableStates() {
    QFETCH(QString, option);
    QFETCH(int, records);
    QFETCH(bool, importable);
    QFETCH(int, spinnerMax);
    DbfBytes table;
    table.field("NAME", 'C', 8);
    for (int i = 0; i < records; ++i)
        table.record({"x"});
    QVERIFY(makeFolders(u"t.dbf"_s, table.bytes()));
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    std::unique_ptr<TableImportDialog> d;
    if (option == u"OptDbf"_s) {
        auto* dialog = new FInputDBF(services, flags, grid, 3, m_source);
        d.reset(dialog);
        dialog->CmdOK->click();
        QCOMPARE(dialog->CmdOK->isEnabled(), !importable);
    } else {
        auto* dialog = new FInputMdb(services, flags, grid, 3, m_source,
                                     std::make_unique<ScriptedAccessReader>(accessTables(records)));
        d.reset(dialog);
        dialog->CmdCon->click();
        QVERIFY(dialog->Connected);
    }
    QCOMPARE(d->CmdPut->isEnabled(), importable);
    QCOMPARE(d->TxtStartNo->locked(), !importable);
    QCOMPARE(d->UpDown1->max(), spinnerMax);
    QVERIFY(services.msgCalls.isEmpty());
    checkUnchanged();
}

namespace {
const QString PasswordNotice = u"数据库连接未成功！请检查是否需要密码访问或输入了正确的访问密码。\r\n"
                               "如果不知或忘记了密码，可以下载“Pellowick”获知密码后重试。"_s;
const QString DamagedNotice = u"数据库连接未成功！该文件已损坏，或者不是Access数据库。\r\n"
                              "请重新检查指定的数据源文件。"_s;
const QString NoTablesNotice = u"数据库中没有可供导入的数据表。"_s;
} // namespace

// A failed connection asks for the password only when the file's header says it has one; a file
// that is damaged or no Access database, and a database without user tables, are told as such and
// leave the password box locked. A second press tries again.
void TestDbImport::accessConnectFailures_data() {
    QTest::addColumn<int>("failingOpens");
    QTest::addColumn<bool>("noTables");
    QTest::addColumn<bool>("realReader");
    QTest::addColumn<QString>("source"); // "damaged", "password" (Jet 4), "encrypted" (Access 2010)
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("connected"); // after the second press
    QTest::newRow("fails once, password") << 1 << false << false << u"password"_s << PasswordNotice << true;
    QTest::newRow("fails once, damaged") << 1 << false << false << u"damaged"_s << DamagedNotice << true;
    QTest::newRow("fails always, password")
        << 9 << false << false << u"password"_s << PasswordNotice << false;
    QTest::newRow("fails always, damaged") << 9 << false << false << u"damaged"_s << DamagedNotice << false;
    QTest::newRow("no user tables") << 0 << true << false << u"password"_s << NoTablesNotice << false;
    QTest::newRow("no database, reader process")
        << 0 << false << true << u"damaged"_s << DamagedNotice << false;
    QTest::newRow("encrypted, reader process")
        << 0 << false << true << u"encrypted"_s << PasswordNotice << false;
}

void TestDbImport::accessConnectFailures() {
    QFETCH(int, failingOpens);
    QFETCH(bool, noTables);
    QFETCH(bool, realReader);
    QFETCH(QString, source);
    QFETCH(QString, notice);
    QFETCH(bool, connected);
    const mdbfile::Header header{44000.5, source == u"password"_s ? u"secret"_s : QString(),
                                 source == u"encrypted"_s ? 0x5a5a5a5au : 0u};
    QVERIFY(makeFolders(u"broken.mdb"_s,
                        source == u"damaged"_s
                            ? QByteArray(8192, '\x5A')
                            : mdbfile::database(mdbfile::sampleTables(),
                                                source == u"encrypted"_s ? mdbfile::Format::Access2010
                                                                         : mdbfile::Format::Jet4,
                                                1252, header)));
    AccessScript script = accessTables();
    script.failingOpens = failingOpens;
    if (noTables) script.tables.clear();
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    FInputMdb d(services, flags, grid, 3, m_source,
                realReader ? std::unique_ptr<AccessReader>(std::make_unique<MdbReaderClient>())
                           : std::make_unique<ScriptedAccessReader>(script));
    d.CmdCon->click();
    const bool asksPassword = notice == PasswordNotice;
    QVERIFY(!d.Connected);
    QCOMPARE(d.PasswordMode, asksPassword);
    QCOMPARE(d.TLoginPWD->locked(), !asksPassword);
    QVERIFY(d.CmdCon->isEnabled());
    QVERIFY(!d.CmdPut->isEnabled());
    QCOMPARE(titles(services), QStringList{u"提醒"_s});
    QCOMPARE(services.msgCalls[0].prompt, notice);
    QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Information);

    if (asksPassword) d.TLoginPWD->setText(u"secret"_s);
    d.CmdCon->click();
    QCOMPARE(d.Connected, connected);
    QCOMPARE(d.CmdCon->isEnabled(), !connected);
    QCOMPARE(d.TLoginPWD->locked(), connected || !asksPassword);
    QCOMPARE(d.CmdPut->isEnabled(), connected);
    QCOMPARE(services.msgCalls.size(), connected ? 1 : 2);
    if (!connected) QCOMPARE(services.msgCalls[1].prompt, notice);
    checkUnchanged();
}

// A reader program that cannot be started says so; it asks for no password, and a press of
// CmdCon tries again.
void TestDbImport::accessReaderMissing() {
    QVERIFY(makeFolders(u"名单.mdb"_s, mdbfile::database(mdbfile::sampleTables())));
    const QString missing = m_sourceDir->filePath(u"no-such-reader"_s);
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    FInputMdb d(services, flags, grid, 3, m_source, std::make_unique<MdbReaderClient>(missing));
    for (int press = 1; press <= 2; ++press) {
        d.CmdCon->click();
        QCOMPARE(titles(services), QStringList(press, u"错误"_s));
        QCOMPARE(services.msgCalls.last().prompt,
                 u"无法启动Access数据库读取程序：\r\n"_s + missing +
                     u"\r\n该程序文件缺失或无法运行，请重新安装本程序后再试。"_s);
        QCOMPARE(services.msgCalls.last().style, vb::OKOnly | vb::Critical);
        QVERIFY(!d.Connected);
        QVERIFY(!d.PasswordMode);
        QVERIFY(d.TLoginPWD->locked());
        QVERIFY(d.CmdCon->isEnabled());
        QVERIFY(!d.CmdPut->isEnabled());
    }
    d.reject();
    QVERIFY(!flags.ImportDone);
    checkUnchanged();
}

// Every user table is offered (no limit of 51), and the first 101 fields of a table.
void TestDbImport::accessTablesAndFields() {
    QVERIFY(makeFolders(u"many.mdb"_s, QByteArray(4096, 'x')));
    AccessScript script;
    for (int t = 0; t < 60; ++t) {
        AccessScript::Table table{u"T%1"_s.arg(t, 2, 10, QChar(u'0')), {}, {}};
        for (int f = 0; f < (t == 59 ? 120 : 1); ++f)
            table.fields << u"F%1"_s.arg(f);
        table.records = QList<QStringList>(12 + t, QStringList{u"v"_s});
        script.tables << table;
    }
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    FInputMdb d(services, flags, grid, 3, m_source, std::make_unique<ScriptedAccessReader>(script));
    d.CmdCon->click();
    QCOMPARE(d.Combo1->count(), 60);
    d.Combo1->setCurrentIndex(59);
    QVERIFY(d.Combo1_Click());
    QCOMPARE(d.Combo2->count(), 101);
    QCOMPARE(d.LRecMaxCounts->caption(), u"71条，"_s);
    QCOMPARE(d.UpDown1->max(), 72);
    QVERIFY(services.msgCalls.isEmpty());
    checkUnchanged();
}

// The program's own reader process on a database the tests write (the sample tables: "Photos" is
// listed first, then "名单").
void TestDbImport::accessImportsADatabase_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("recordCount");
    QTest::newRow("first table") << 0 << 0 << u"1"_s << QStringList{u"IMG_0001"_s, u"海边.png"_s, u"c"_s}
                                 << u"3条，"_s;
    QTest::newRow("second table, from 3")
        << 1 << 1 << u"3"_s << QStringList{u"Wang Wu"_s, QString(), u"报告A-一"_s} << u"6条，"_s;
    QTest::newRow("numbers") << 1 << 2 << u"4"_s << QStringList{u"1E+20"_s, u"-0.25"_s, u"0"_s} << u"6条，"_s;
}

void TestDbImport::accessImportsADatabase() {
    QFETCH(int, table);
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(QStringList, names);
    QFETCH(QString, recordCount);
    QVERIFY(makeFolders(u"名单.mdb"_s, mdbfile::database(mdbfile::sampleTables())));
    FakeServices services;
    FRename w(services);
    prepare(w, u"OptAccess"_s, m_source);
    services.clearRecords();
    Steps steps{field, start, QString(), false, u"import"_s, table};
    QStringList tables;
    QString counted;
    services.answerDialog([&](QDialog& d) {
        const int result = drive(steps, u"CmdCon"_s)(d);
        auto* tableBox = d.findChild<QComboBox*>(u"Combo1"_s);
        for (int i = 0; i < tableBox->count(); ++i)
            tables << tableBox->itemText(i);
        counted = d.findChild<CaptionLabel*>(u"LRecMaxCounts"_s)->caption();
        return result;
    });
    w.CmdInPut->click();

    QCOMPARE(services.dialogCalls.size(), 1);
    QCOMPARE(tables, (QStringList{u"Photos"_s, u"名单"_s}));
    QCOMPARE(counted, recordCount);
    QCOMPARE(currentNames(w), names);
    QCOMPARE(titles(services), (QStringList{u"消息"_s, u"消息"_s}));
    QVERIFY(enabledFlag(w.CmdRecover));
    checkUnchanged();
}

// Calculated columns of a database Access 2010 wrote (calcfieldtest.h): a Decimal and a Long Text
// result show in the preview and are imported, in the reader's forms.
void TestDbImport::accessImportsCalculatedColumnsOfARealFile_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("Decimal") << u"DecimalTest"_s;
    QTest::newRow("Long Text") << u"AllNames"_s;
}

void TestDbImport::accessImportsCalculatedColumnsOfARealFile() {
    QFETCH(QString, field);
    const QStringList values = calcfieldtest::valuesOf(field);
    QFile source(QStringLiteral(QUILLORA_ACCESS_DATA "/") + calcfieldtest::FileName);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(makeFolders(calcfieldtest::FileName, source.readAll()));
    FakeServices services;
    FRename w(services);
    prepare(w, u"OptAccess"_s, m_source);
    services.clearRecords();
    QStringList previewed;
    services.answerDialog([&](QDialog& d) {
        auto& m = static_cast<FInputMdb&>(d);
        m.CmdCon->click();
        const int table = m.Combo1->findText(calcfieldtest::Table);
        m.Combo1->setCurrentIndex(table);
        emit m.Combo1->activated(table);
        const int column = m.Combo2->findText(field);
        m.Combo2->setCurrentIndex(column);
        const QAbstractItemModel* model = m.DataGrid1->model();
        const auto shown = [&](int record) { return model->index(record, column).data().toString(); };
        if (column >= 0 && QTest::qWaitFor([&] { return !shown(values.size() - 1).isEmpty(); }))
            for (int record = 0; record < model->rowCount(); ++record)
                previewed << shown(record);
        m.CmdPut->click();
        return d.result();
    });
    w.CmdInPut->click();

    QCOMPARE(previewed, values);
    QCOMPARE(currentNames(w), values.mid(0, 3));
    QCOMPARE(titles(services), (QStringList{u"消息"_s, u"消息"_s}));
    checkUnchanged();
}

// Damaged databases (tests/data/access/damaged): libmdb crashes or refuses in the reader
// process; the dialog shows the notice, stays usable and connects again on the next press.
void TestDbImport::accessDamagedDatabases_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("table"); // chosen after connecting; -1: the connection itself fails
    QTest::addColumn<bool>("reconnects");
    QTest::newRow("usage map of length 0") << u"usage-map-of-length-0.mdb"_s << 1 << true;
    QTest::newRow("cut after the catalog") << u"cut-after-the-catalog.mdb"_s << -1 << false;
    // libmdb would allocate without end reading the catalog's property blocks; the reader lists the
    // tables, whose definitions are damaged.
    QTest::newRow("property loop") << u"catalog-property-loop.mdb"_s << -1 << false;
}

void TestDbImport::accessDamagedDatabases() {
    QFETCH(QString, file);
    QFETCH(int, table);
    QFETCH(bool, reconnects);
    QFile source(QStringLiteral(QUILLORA_ACCESS_DATA "/damaged/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(makeFolders(file, source.readAll()));
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    auto reader = std::make_unique<MdbReaderClient>();
    reader->setTimeLimit(1500);
    FInputMdb d(services, flags, grid, 3, m_source, std::move(reader));
    d.CmdCon->click();
    QCOMPARE(d.Connected, table >= 0);
    if (table >= 0) {
        d.Combo1->setCurrentIndex(table);
        emit d.Combo1->activated(table);
    }
    // The header names no password: the file is told to be damaged, and no password asked for.
    QCOMPARE(titles(services), QStringList{u"提醒"_s});
    QCOMPARE(services.msgCalls[0].prompt, DamagedNotice);
    QVERIFY(!d.PasswordMode);
    QVERIFY(!d.CmdPut->isEnabled());
    QVERIFY(d.CmdCon->isEnabled());

    d.CmdCon->click(); // a retry opens the file again
    QCOMPARE(d.Connected, reconnects);
    QCOMPARE(services.msgCalls.size(), reconnects ? 1 : 2);
    if (reconnects) QCOMPARE(d.Combo1->currentText(), u"Photos"_s);
    d.reject();
    QVERIFY(!flags.ImportDone);
    checkUnchanged();
}

// The table and field lists are as wide as their longest name: the box shows a chosen name whole,
// and its list shows every name whole or scrolls to it.
void TestDbImport::accessListsShowWholeNames() {
    QVERIFY(makeFolders(u"long.mdb"_s, QByteArray(4096, 'x')));
    AccessScript script;
    script.tables << AccessScript::Table{u"Categories"_s,
                                         {u"ID"_s, u"CustomerNameWithinTheCategory"_s},
                                         {{u"1"_s, u"a"_s}}}
                  << AccessScript::Table{
                         u"Customers and their yearly orders 客户年度订单"_s, {u"ID"_s}, {{u"1"_s}}};
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    FInputMdb d(services, flags, grid, 3, m_source, std::make_unique<ScriptedAccessReader>(script));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.CmdCon->click();
    QVERIFY(d.Connected);
    for (QComboBox* box : {d.Combo1, d.Combo2}) {
        for (int i = 0; i < box->count(); ++i) {
            const QString name = box->itemText(i);
            const int needed = box->fontMetrics().horizontalAdvance(name);
            box->setCurrentIndex(i);
            QCoreApplication::processEvents(); // the layout takes the new widths
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.currentText = name;
            option.frame = true;
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            QVERIFY2(field.width() >= needed, qPrintable(name));

            box->showPopup();
            QAbstractItemView* list = box->view();
            QVERIFY(list->isVisible());
            const bool scrolls = list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                                 list->viewport()->width() + list->horizontalScrollBar()->maximum() >= needed;
            QVERIFY2(list->textElideMode() == Qt::ElideNone &&
                         (list->viewport()->width() >= needed || scrolls),
                     qPrintable(name));
            box->hidePopup();
        }
        if (box == d.Combo1) { // the fields of the table with the long field name
            d.Combo1->setCurrentIndex(0);
            QVERIFY(d.Combo1_Click());
        }
    }
    QVERIFY(services.msgCalls.isEmpty());
    d.reject();
    checkUnchanged();
}

// A value the reader cannot read (here a text with an unpaired surrogate) never becomes a name: the
// import stops before its record with a notice of why and of the rows it filled, which have their
// names.
void TestDbImport::accessUnreadableValueStopsTheImport() {
    const QList<QVariantList> rows{{u"甲"_s}, {u"乙"_s}, {"\x3d\xd8\x41\x00"_ba}, {u"丁"_s}};
    QVERIFY(makeFolders(u"名单.mdb"_s, mdbfile::database({mdbfile::Table{
                                           u"名单"_s, {{u"姓名"_s, mdbfile::Kind::Text}}, rows, {}}})));
    FakeServices services;
    FRename w(services);
    prepare(w, u"OptAccess"_s, m_source);
    const QStringList before = currentNames(w);
    services.clearRecords();
    services.answerDialog(drive(Steps{}, u"CmdCon"_s));
    w.CmdInPut->click();

    QCOMPARE(currentNames(w), (QStringList{u"甲"_s, u"乙"_s, before[2]}));
    // The stop is the last word: no notice that the import is complete follows it.
    QCOMPARE(titles(services), (QStringList{u"消息"_s, u"提醒"_s}));
    QCOMPARE(services.msgCalls[1].prompt,
             u"源中第3条记录的该字段值无法读取（数据库可能已损坏），导入在此停止。\r\n已导入2条记录。"_s);
    QCOMPARE(services.msgCalls[1].style, vb::OKOnly | vb::Exclamation);
    QVERIFY(enabledFlag(w.CmdRecover)); // the two names written can be restored
    checkUnchanged();
}

namespace {
// A stand-in reader process: it answers the table list, the fields and the count of one table of
// five records, then runs `walk` for any other request.
QByteArray fakeReader(const QByteArray& walk) {
    return "#!/bin/sh\n"
           "printf 'ready\\n'\n"
           "while IFS= read -r line; do\n"
           "  case \"$line\" in\n"
           "    tables) printf 'ok 1 1\\n5\\nNames\\n' ;;\n"
           "    'fields 0') printf 'ok 1 1\\n4\\nNAME\\n' ;;\n"
           "    'rows 0 0 1 0') printf 'ok 0 5\\n' ;;\n"
           "    *) " +
           walk +
           " ;;\n"
           "  esac\n"
           "done\n";
}
} // namespace

// The walk stops at the first record it cannot have and says why: the value cannot be read (see
// above), its table cannot, the record is gone, or the reader ended, was ended by its limit, took too
// long, answered out of format or no longer runs. Nothing is written from that record on.
void TestDbImport::accessWalkSaysWhyItStops_data() {
    QTest::addColumn<QByteArray>("walk"); // the stand-in reader process's answer; empty: a scripted reader
    QTest::addColumn<int>("failure");     // scripted: a ReadFailure, or -1 for records counted but gone
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("notice");
    const QByteArray scripted;
    QTest::newRow("table refused")
        << scripted << int(ReadFailure::Refused) << u"3"_s
        << u"源中第3条记录所在的数据表无法读取（数据库可能已损坏），导入在此停止。"_s;
    const QString ended =
        u"读取源中第3条记录时，Access数据库读取程序意外退出（数据库可能已损坏），导入在此停止。"_s;
    QTest::newRow("reader ended") << scripted << int(ReadFailure::Ended) << u"3"_s << ended;
    QTest::newRow("over its limit")
        << scripted << int(ReadFailure::OverLimit) << u"3"_s
        << u"读取源中第3条记录时，Access数据库读取程序超出了内存或处理器时间的上限而被终止"
           "（数据库可能已损坏），导入在此停止。"_s;
    const QString timedOut =
        u"读取源中第%1条记录时，Access数据库读取程序长时间没有应答而被终止，导入在此停止。"_s;
    QTest::newRow("timed out") << scripted << int(ReadFailure::TimedOut) << u"3"_s << timedOut.arg(3);
    QTest::newRow("garbled")
        << scripted << int(ReadFailure::Garbled) << u"3"_s
        << u"读取源中第3条记录时，Access数据库读取程序的应答无法识别而被终止，导入在此停止。"_s;
    QTest::newRow("no longer runs")
        << scripted << int(ReadFailure::NotOpen) << u"3"_s
        << u"读取源中第3条记录时，Access数据库读取程序已不在运行，导入在此停止。"_s;
    QTest::newRow("record gone") << scripted << -1 << u"6"_s
                                 << u"源中第6条记录已不存在（数据库可能在导入期间被改动），导入在此停止。"_s;
    QTest::newRow("reader process hangs") << "sleep 30"_ba << 0 << u"1"_s << timedOut.arg(1);
    QTest::newRow("reader process crashes") << "kill -SEGV $$"_ba << 0 << u"3"_s << ended;
}

void TestDbImport::accessWalkSaysWhyItStops() {
    QFETCH(QByteArray, walk);
    QFETCH(int, failure);
    QFETCH(QString, start);
    QFETCH(QString, notice);
    QVERIFY(makeFolders(u"名单.mdb"_s, QByteArray(4096, 'x')));
    std::unique_ptr<AccessReader> reader;
    QTemporaryDir programDir;
    if (walk.isEmpty()) {
        AccessScript script = accessTables();
        if (failure < 0) {
            script.uncounted = 2;
        } else {
            script.failsFrom = start.toLongLong();
            script.failure = ReadFailure(failure);
        }
        reader = std::make_unique<ScriptedAccessReader>(script);
    } else {
        const QString program = programDir.filePath(u"fake-reader"_s);
        QVERIFY(writeFile(program, fakeReader(walk)));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        auto client = std::make_unique<MdbReaderClient>(program);
        client->setTimeLimit(500);
        reader = std::move(client);
    }
    FakeServices services;
    ImportFlags flags;
    FileGrid grid;
    grid.setRows(4);
    const QStringList before{u"a"_s, u"b"_s, u"c"_s};
    for (int r = 1; r <= 3; ++r)
        grid.setTextMatrix(r, ColCurName, before[r - 1]);
    FInputMdb d(services, flags, grid, 3, m_source, std::move(reader));
    d.CmdCon->click();
    QVERIFY(d.Connected);
    d.TxtStartNo->setText(start);
    d.CmdPut->click();
    QCOMPARE(titles(services), (QStringList{u"消息"_s, u"提醒"_s}));
    QCOMPARE(services.msgCalls[1].prompt, notice + u"\r\n已导入0条记录。"_s);
    QCOMPARE(services.msgCalls[1].style, vb::OKOnly | vb::Exclamation);
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(grid.textMatrix(r, ColCurName), before[r - 1]);
    QVERIFY(!flags.ImportDone);
    checkUnchanged();
}

QTEST_MAIN(TestDbImport)
#include "tst_dbimport.moc"
