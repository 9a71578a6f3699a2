// The password check of an Access file's first page, over the header of a database Access 2010 wrote
// (its creation date masking no password) and headers the tests' Jet writer makes: Jet 3
// and Jet 4 passwords under the header's masks (and Jet 4's creation-date mask, which alone is what a
// database without a password stores), the encoding key of an encrypted Access 2007 and later file,
// and bytes that are no Access header.

#include "sources/accessheader.h"

#include "calcfieldtest.h"
#include "mdbfile.h"
#include "testfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using mdbfile::Format;

class TestAccessHeader : public QObject {
    Q_OBJECT
private slots:
    void password_data();
    void password();
    void fileIsOnlyRead();
};

void TestAccessHeader::password_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("password");

    const QList<mdbfile::Table> tables = mdbfile::sampleTables();
    // Jet 3 text is written in the header's code page, which must hold the sample tables' Chinese.
    const auto file = [&](Format format, const mdbfile::Header& header) {
        return mdbfile::database(tables, format, format == Format::Jet3 ? 936 : 1252, header);
    };
    QTest::newRow("Jet 3") << file(Format::Jet3, {}) << false;
    QTest::newRow("Jet 3, password") << file(Format::Jet3, {0, u"secret"_s, 0}) << true;
    QTest::newRow("Jet 3, password of 20 bytes")
        << file(Format::Jet3, {0, u"abcdefghijklmnopqrst"_s, 0}) << true;
    QTest::newRow("Jet 4, no date") << file(Format::Jet4, {}) << false;
    // Without a password the field holds the date's mask alone; with one, the password under it.
    QTest::newRow("Jet 4, dated") << file(Format::Jet4, {45123.625, QString(), 0}) << false;
    QTest::newRow("Jet 4, dated, password") << file(Format::Jet4, {45123.625, u"密码"_s, 0}) << true;
    QTest::newRow("Jet 4, dated before 1899, password") << file(Format::Jet4, {-700.5, u"x"_s, 0}) << true;
    QTest::newRow("Jet 4, last character of 20")
        << file(Format::Jet4, {38000.0, u"abcdefghijklmnopqrst"_s, 0}) << true;
    // Jet 4 encodes its pages with a key without asking for a password; Access 2007 and later encrypt
    // only a database that has one.
    QTest::newRow("Jet 4, encoding key") << file(Format::Jet4, {38000.0, QString(), 0x1234}) << false;
    QTest::newRow("Access 2010") << file(Format::Access2010, {44000.25, QString(), 0}) << false;
    QTest::newRow("Access 2010, encrypted")
        << file(Format::Access2010, {44000.25, QString(), 0x6b39dac7}) << true;
    QTest::newRow("Access 2019, password") << file(Format::Access2019, {44000.25, u"pw"_s, 0}) << true;

    QFile real(QStringLiteral(QUILLORA_ACCESS_DATA "/") + calcfieldtest::FileName);
    QVERIFY(real.open(QIODevice::ReadOnly));
    QTest::newRow("written by Access 2010, no password") << real.read(AccessHeader::Size) << false;

    const QByteArray locked = file(Format::Jet4, {45123.625, u"secret"_s, 0});
    QTest::newRow("the block's bytes only") << locked.left(AccessHeader::Size) << true;
    QTest::newRow("cut in the block") << locked.left(AccessHeader::Size - 1) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("one letter") << QByteArray(200000, 'x') << false;
    QTest::newRow("one byte 0xff") << QByteArray(4096, '\xff') << false;
    QByteArray otherSignature = locked;
    otherSignature.replace(4, 15, "Standard XYZ DB");
    QTest::newRow("another signature") << otherSignature << false;
}

void TestAccessHeader::password() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, password);
    QCOMPARE(AccessHeader::hasPassword(bytes), password);
}

// The check reads the file and changes nothing; a missing file has no password.
void TestAccessHeader::fileIsOnlyRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"加密.accdb"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        mdbfile::database(mdbfile::sampleTables(), Format::Access2010, 1252, {44000.25, QString(), 7}));
    file.close();
    const testfixture::Snapshot before = testfixture::snapshot(dir.path());
    QVERIFY(AccessHeader::fileHasPassword(path));
    QVERIFY(!AccessHeader::fileHasPassword(dir.filePath(u"missing.mdb"_s)));
    QCOMPARE(testfixture::snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestAccessHeader)
#include "tst_accessheader.moc"
