// File digests: known MD5 and SHA-1 values, files that cross the read-block boundary, and failures.

#include "platform/hashfile.h"

#include "platform/diskname.h"
#include "testfixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// Returns the path of the new file, or an empty string if it could not be opened or was not
// written in full; callers test for that with isEmpty(). The file is closed on return, so HashFile
// reads the complete contents.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& contents) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return QString();
    return path;
}

} // namespace

// Calls HashFile on files made in a temporary folder of each run and checks both the error and the
// digest. Short contents are compared with fixed digests, large ones with what QCryptographicHash
// computes over the same bytes in memory. The failure cases expect a particular error, and where
// they look at the digest it must be empty.
class TstHashFile : public QObject {
    Q_OBJECT
private slots:
    void knownDigests_data();
    void knownDigests();
    void acrossBlocks_data();
    void acrossBlocks();
    void failures();
    void unreadableFile();
};

void TstHashFile::knownDigests_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<quint32>("algorithm");
    QTest::addColumn<QString>("expected");

    // An empty file is no failure: it has a digest of its own. The expected values also fix the
    // form, upper-case hexadecimal, 32 digits for MD5 and 40 for SHA-1.
    QTest::newRow("empty, MD5") << QByteArray() << CalgMd5 << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("empty, SHA-1") << QByteArray() << CalgSha1 << "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";
    QTest::newRow("abc, MD5") << QByteArray("abc") << CalgMd5 << "900150983CD24FB0D6963F7D28E17F72";
    QTest::newRow("abc, SHA-1") << QByteArray("abc") << CalgSha1
                                << "A9993E364706816ABA3E25717850C26C9CD0D89D";
}

void TstHashFile::knownDigests() {
    QFETCH(QByteArray, contents);
    QFETCH(quint32, algorithm);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "照片 1.jpg", contents);
    QVERIFY(!path.isEmpty());
    const HashFileResult result = HashFile(path, algorithm);
    QCOMPARE(result.error, int(HashOk));
    QCOMPARE(result.digest, expected);

    // The same contents under a name whose bytes are GBK ("照片.jpg"), found by its escaped path.
    const QByteArray gbk = "\xD5\xD5\xC6\xAC.jpg";
    // These bytes are not valid UTF-8, so the file is created from the raw name, and HashFile gets
    // the form that DiskName makes of the same bytes.
    QVERIFY(testfixture::makeRawFile(dir.path(), gbk, contents));
    const HashFileResult byBytes = HashFile(dir.path() + u'/' + DiskName::fromBytes(gbk), algorithm);
    QCOMPARE(byBytes.error, int(HashOk));
    QCOMPARE(byBytes.digest, expected);
    testfixture::removeRawFiles(dir.path());
}

void TstHashFile::acrossBlocks_data() {
    QTest::addColumn<int>("size");
    // 1048576 bytes. The rows surround this size, from 1048575 to 1048577, and have to follow if
    // the block that HashFile reads changes.
    const int block = 1 << 20;
    QTest::newRow("one byte short of a block") << block - 1;
    QTest::newRow("exactly one block") << block;
    QTest::newRow("one block and one byte") << block + 1;
    QTest::newRow("two blocks and a remainder") << 2 * block + 12345;
}

void TstHashFile::acrossBlocks() {
    QFETCH(int, size);

    QByteArray contents(size, Qt::Uninitialized);
    // The i / 7 term makes the blocks differ. With i * 31 alone the bytes repeat every 256, so
    // each block would be the same and one read twice or out of order would go unnoticed. Here
    // byte 0 is 0, while byte 1048576, the first of the second block, is 36.
    for (int i = 0; i < size; ++i)
        contents[i] = char((i * 31 + i / 7) & 0xFF);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "big.bin", contents);
    QVERIFY(!path.isEmpty());

    const HashFileResult md5 = HashFile(path, CalgMd5);
    const HashFileResult sha1 = HashFile(path, CalgSha1);
    QVERIFY(md5.ok() && sha1.ok());
    // toHex() gives lower-case digits, so they are raised to match the form of HashFile.
    QCOMPARE(md5.digest, QString::fromLatin1(
                             QCryptographicHash::hash(contents, QCryptographicHash::Md5).toHex().toUpper()));
    QCOMPARE(
        sha1.digest,
        QString::fromLatin1(QCryptographicHash::hash(contents, QCryptographicHash::Sha1).toHex().toUpper()));
}

void TstHashFile::failures() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "a.jpg", "abc");

    const HashFileResult missing = HashFile(dir.filePath("missing.jpg"), CalgMd5);
    QCOMPARE(missing.error, int(HashNotFound));
    QVERIFY(missing.digest.isEmpty());
    QCOMPARE(HashFile(dir.path(), CalgSha1).error, int(HashNotFound)); // a folder is no file
    QCOMPARE(HashFile(QString(), CalgMd5).error, int(HashNotFound));
    // The file exists and is readable, so the algorithm number is the only reason left to fail.
    QCOMPARE(HashFile(path, 0x8001).error, int(HashBadAlgorithm));
    // A dot-name is the hidden file, which counts as not found.
    QCOMPARE(HashFile(writeFile(dir, ".h.dat", "abc"), CalgMd5).error, int(HashNotFound));

    // Hashing reads only: the file is still there with its contents.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("abc"));
}

void TstHashFile::unreadableFile() {
    // The superuser can read a file whatever its mode, so the expected refusal would not come.
    if (geteuid() == 0) QSKIP("file permissions do not bind the superuser");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "locked.jpg", "abc");
    // The owner may write but not read: the file is there, and the error must be HashAccessDenied,
    // not HashNotFound.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const HashFileResult result = HashFile(path, CalgMd5);
    QCOMPARE(result.error, int(HashAccessDenied));
    QVERIFY(result.digest.isEmpty());
}

// No application object is created, so HashFile has to work without one.
QTEST_APPLESS_MAIN(TstHashFile)
#include "tst_hashfile.moc"
