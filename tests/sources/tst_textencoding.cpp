// Signature detection, the byte converters, the file converters over the file layer, the in-memory
// reading that matches them, and line splitting.

#include "platform/textcodec.h"
#include "sources/textencoding.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using testfixture::Snapshot;
using testfixture::snapshot;

namespace {

// Each QChar is written as one 16-bit unit, low byte first, so 'a' becomes 61 00. Nothing is
// validated: surrogate pairs come out as two units and a lone surrogate passes straight through,
// which the "lone high" and "lone low" rows depend on.
QByteArray utf16Le(const QString& text) {
    QByteArray out("\xFF\xFE");
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// Same layout as utf16Le with the high byte first, so 'a' becomes 00 61 after the FE FF signature.
QByteArray utf16Be(const QString& text) {
    QByteArray out("\xFE\xFF");
    for (const QChar c : text) {
        out += char(c.unicode() >> 8);
        out += char(c.unicode() & 0xFF);
    }
    return out;
}

// WriteOnly truncates an existing file, so the content is exactly the given bytes. A short write
// also counts as failure, and the file is closed when f goes out of scope, before the caller opens
// the path again.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The marker text keeps a file that cannot be opened apart from an empty one, which matters
// because several conversions are expected to leave a file of zero bytes.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Stands for an empty optional in the data tables, so that a refusal and a successful but empty
// result are different expected values.
const QByteArray Refused = "<refused>";

} // namespace

// Qt Test finds the private slots through the meta-object and runs each one as a test. A slot
// ending in _data is not a test itself: it fills the table for the slot of the same name, which
// then runs once per row. A new test must be declared here or it will not run.
class TestTextEncoding : public QObject {
    Q_OBJECT
private slots:
    void kindOfBytes_data();
    void kindOfBytes();
    void kindOfFile();
    void byteConverters_data();
    void byteConverters();
    void swapTwiceIsIdentity();
    void fileConverters_data();
    void fileConverters();
    void refusedFilesStayIdentical_data();
    void refusedFilesStayIdentical();
    void oversizedFileIsNotConverted();
    void bigEndianPassesThroughWorkFile_data();
    void bigEndianPassesThroughWorkFile();
    void memoryDecodingMatchesInPlaceRoute_data();
    void memoryDecodingMatchesInPlaceRoute();
    void bytesToText();
    void splitLines_data();
    void splitLines();
};

// The kind is stored as an int and compared with the enum value cast to int: 0 for no recognised
// signature, 1 for FF FE, 2 for FE FF, 3 for EF BB. Two bytes decide, so one byte alone gives 0.
void TestTextEncoding::kindOfBytes_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one byte FF") << QByteArray("\xFF") << 0;
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE") << 1;
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF") << 2;
    QTest::newRow("utf-8 two bytes") << QByteArray("\xEF\xBB") << 3;
    // The literal is split because a hex escape takes every hex digit that follows: "\xBBa" would
    // be read as one escape. The third byte is not looked at here, so the kind is still 3,
    // although the converter later refuses such input.
    QTest::newRow("utf-8 without BF") << QByteArray("\xEF\xBB"
                                                    "a")
                                      << 3;
    // The explicit length is needed because the constructor would otherwise stop at the first zero
    // byte and leave only FF FE. Detection reports UTF-16LE; it is the conversion that turns
    // UTF-32LE away.
    QTest::newRow("utf-32le") << QByteArray("\xFF\xFE\x00\x00", 4) << 1;
    QTest::newRow("plain") << QByteArray("ab") << 0;
    QTest::newRow("reversed") << QByteArray("\xFE\xFE") << 0;
}

void TestTextEncoding::kindOfBytes() {
    QFETCH(QByteArray, head);
    QFETCH(int, kind);
    QCOMPARE(int(TextEncodingOfBytes(head)), kind);
}

void TestTextEncoding::kindOfFile() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("be.txt"), utf16Be(u"名"_s)));
    QVERIFY(writeFile(dir.filePath(".hidden.txt"), QByteArray("\xEF\xBB\xBF"
                                                              "x")));
    QCOMPARE(GetTextEncoding(dir.filePath("be.txt")), EncodingUtf16Be);
    QCOMPARE(GetTextEncoding(dir.filePath(".hidden.txt")), EncodingUtf8); // reported, not converted
    // A path that cannot be read as a file, whether missing or a directory, gives the same answer
    // as a file without a signature, not an error.
    QCOMPARE(GetTextEncoding(dir.filePath("missing.txt")), EncodingAnsi);
    QCOMPARE(GetTextEncoding(dir.path()), EncodingAnsi);
}

void TestTextEncoding::byteConverters_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    // Only plain spaces at the very ends are trimmed. The two leading ones go, while the spaces
    // near the end stay because a line feed follows them; tabs and line breaks are kept as they
    // are.
    const QByteArray name = QStringLiteral("  名字\t一\r\n二　 \n").toUtf8();
    QTest::newRow("utf-8") << 3 << QByteArray("\xEF\xBB\xBF") + name
                           << QStringLiteral("名字\t一\r\n二　 \n").toUtf8();
    QTest::newRow("utf-8 trailing spaces") << 3 << QByteArray("\xEF\xBB\xBF a\nb  ") << QByteArray("a\nb");
    // A signature with nothing after it is a valid empty text, so the expected value is an empty
    // array and not Refused. The next row reaches the same result by trimming.
    QTest::newRow("utf-8 signature only") << 3 << QByteArray("\xEF\xBB\xBF") << QByteArray();
    QTest::newRow("utf-8 spaces only") << 3 << QByteArray("\xEF\xBB\xBF   ") << QByteArray();
    QTest::newRow("utf-8 without BF") << 3
                                      << QByteArray("\xEF\xBB"
                                                    "a")
                                      << Refused;
    QTest::newRow("utf-8 two bytes") << 3 << QByteArray("\xEF\xBB") << Refused;
    QTest::newRow("utf-8 invalid after BOM") << 3
                                             << QByteArray("\xEF\xBB\xBF"
                                                           "a\xC3")
                                             << Refused;
    QTest::newRow("utf-8 no signature") << 3 << QByteArray("abc") << Refused;
    // The text carries its own U+FEFF, which utf16Le writes as a second FF FE. Dropping the
    // helper's two bytes with mid(2) leaves exactly one signature, and both outer spaces are then
    // trimmed.
    QTest::newRow("utf-16le") << 1 << utf16Le(u"\uFEFF 甲\r乙 "_s).mid(2)
                              << QStringLiteral("甲\r乙").toUtf8();
    QTest::newRow("utf-16le pair") << 1 << utf16Le(u"😀x"_s) << QStringLiteral("😀x").toUtf8();
    // A zero unit inside the text is legal and must survive, hence the explicit length of 3 for
    // the expected bytes.
    QTest::newRow("utf-16le nul kept")
        << 1 << utf16Le(QString(QChar(u'a')) + QChar(0) + u'b') << QByteArray("a\0b", 3);
    QTest::newRow("utf-16le signature only") << 1 << QByteArray("\xFF\xFE") << QByteArray();
    // Two signature bytes, four for "ab" and one extra make 7, so the last unit is incomplete and
    // the whole input is refused instead of being cut short.
    QTest::newRow("utf-16le odd") << 1 << utf16Le(u"ab"_s) + 'c' << Refused;
    QTest::newRow("utf-16le one byte") << 1 << QByteArray("\xFF") << Refused;
    QTest::newRow("utf-16le lone high") << 1 << utf16Le(QString(QChar(0xD83D)) + u'a') << Refused;
    QTest::newRow("utf-16le lone low") << 1 << utf16Le(QString(QChar(0xDE00))) << Refused;
    // The length is even and every unit would be valid UTF-16, so neither of those checks explains
    // the refusal. The zero unit directly after FF FE is what separates this from the "nul kept"
    // row, where the zero comes later.
    QTest::newRow("utf-32le") << 1 << QByteArray("\xFF\xFE\x00\x00\x41\x00\x00\x00", 8) << Refused;
    // The signature is swapped with the rest: FE FF 00 61 00 62 becomes FF FE 61 00 62 00. No
    // trimming or decoding takes place at this step.
    QTest::newRow("swap") << 2 << utf16Be(u"ab"_s) << utf16Le(u"ab"_s);
    QTest::newRow("swap signature only") << 2 << QByteArray("\xFE\xFF") << QByteArray("\xFF\xFE");
    QTest::newRow("swap odd") << 2
                              << QByteArray("\xFE\xFF"
                                            "a")
                              << Refused;
    QTest::newRow("swap wrong signature") << 2 << utf16Le(u"ab"_s) << Refused;
}

void TestTextEncoding::byteConverters() {
    QFETCH(int, kind);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    // Kind 3 and kind 1 pick their converters and any other value falls through to the swap, so a
    // row with a new kind needs a new branch here.
    const std::optional<QByteArray> got = kind == 3   ? Utf8BytesToAnsi(input)
                                          : kind == 1 ? Utf16BytesToAnsi(input)
                                                      : SwapUtf16Bytes(input);
    QCOMPARE(got.value_or(Refused), output);
}

void TestTextEncoding::swapTwiceIsIdentity() {
    const QByteArray be = utf16Be(u"甲乙 丙\r\n"_s);
    const std::optional<QByteArray> once = SwapUtf16Bytes(be);
    // QVERIFY leaves the function on failure, so the optional is not dereferenced below when it is
    // empty.
    QVERIFY(once);
    // The swapped copy starts FF FE; swapping it back needs the byte order the other way round.
    QByteArray back = *once;
    // The loop touches i + 1, so it relies on an even size. That holds here: a signature and six
    // units give 14 bytes.
    for (qsizetype i = 0; i < back.size(); i += 2)
        std::swap(back[i], back[i + 1]);
    QCOMPARE(back, be);

    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.txt"), be));
    // The file version writes to a second path. The checks after it require the same bytes as the
    // in-memory swap and an untouched source.
    QVERIFY(SwapUtf16ByteOrder(dir.filePath("a.txt"), dir.filePath("b.txt")));
    QCOMPARE(readFile(dir.filePath("b.txt")), *once);
    QCOMPARE(readFile(dir.filePath("a.txt")), be);
}

void TestTextEncoding::fileConverters_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("converted");
    QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF  甲\n") << QByteArray("甲\n");
    QTest::newRow("utf-16le") << utf16Le(u" 乙 "_s) << QByteArray("乙");
    QTest::newRow("signature only") << QByteArray("\xFF\xFE") << QByteArray();
}

void TestTextEncoding::fileConverters() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, converted);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QVERIFY(writeFile(path, input));
    QVERIFY(writeFile(dir.filePath("other.txt"), "keep"));
    ConvertTextFileToAnsi(path, dir.path());
    // Comparing the whole folder checks more than the converted file: the neighbour must be
    // unchanged and no extra file may remain, as the same folder is also passed as the place for
    // the work file.
    QCOMPARE(snapshot(dir.path()), (Snapshot{{"a.txt", converted}, {"other.txt", "keep"}}));
}

void TestTextEncoding::refusedFilesStayIdentical_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("bom then invalid utf-8") << "a.txt" << QByteArray("\xEF\xBB\xBF\xFF") << false;
    QTest::newRow("EF BB without BF") << "a.txt"
                                      << QByteArray("\xEF\xBB"
                                                    "abc")
                                      << false;
    QTest::newRow("odd utf-16le") << "a.txt"
                                  << QByteArray("\xFF\xFE"
                                                "a")
                                  << false;
    QTest::newRow("odd utf-16be") << "a.txt"
                                  << QByteArray("\xFE\xFF"
                                                "a")
                                  << false;
    QTest::newRow("utf-32le") << "a.txt" << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << false;
    // The content of this row and of the link row is valid UTF-8 with a signature. They are
    // refused for the name and for the kind of path, not for their bytes.
    QTest::newRow("dot-file") << ".a.txt"
                              << QByteArray("\xEF\xBB\xBF"
                                            "a")
                              << false;
    QTest::newRow("a link stays a link") << "a.txt"
                                         << QByteArray("\xEF\xBB\xBF"
                                                       "a")
                                         << true;
}

void TestTextEncoding::refusedFilesStayIdentical() {
    QFETCH(QString, name);
    QFETCH(QByteArray, input);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString target = dir.filePath(throughLink ? QStringLiteral("target.txt") : name);
    QVERIFY(writeFile(target, input));
    if (throughLink) QVERIFY(QFile::link(target, dir.filePath(name)));
    const Snapshot before = snapshot(dir.path());
    // This call's outcome is judged only by the folder staying identical. The two direct
    // converters below are then run on every row, even where the signature belongs to another
    // encoding, and must report false without writing.
    ConvertTextFileToAnsi(dir.filePath(name), dir.path());
    QCOMPARE(snapshot(dir.path()), before);
    // Replacing the path with a newly written file would turn the link into a regular one, so the
    // link itself is checked as well as the content.
    if (throughLink) QVERIFY(QFileInfo(dir.filePath(name)).isSymLink());
    QVERIFY(!ConvertUtf8ToAnsi(dir.filePath(name), dir.filePath(name)));
    QVERIFY(!ConvertUtf16ToAnsi(dir.filePath(name), dir.filePath(name)));
    QCOMPARE(snapshot(dir.path()), before);
}

void TestTextEncoding::oversizedFileIsNotConverted() {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The leading space makes a conversion visible: besides losing the signature, the text would
    // be trimmed, so the first five bytes would differ.
    QCOMPARE(f.write("\xEF\xBB\xBF"
                     " a"),
             5);
    // One byte over the limit is the smallest size that must be refused.
    QVERIFY(f.resize(MaxTextFileBytes + 1)); // sparse: nothing is really written
    f.close();
    QVERIFY(!ConvertUtf8ToAnsi(path, path));
    // Size and first five bytes are enough to show the file was left alone, without reading all of
    // it into memory.
    QCOMPARE(QFileInfo(path).size(), MaxTextFileBytes + 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), QByteArray("\xEF\xBB\xBF"
                                   " a"));
}

void TestTextEncoding::bigEndianPassesThroughWorkFile_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("converted");
    QTest::addColumn<bool>("staleWorkFile");
    QTest::newRow("converted") << utf16Be(u" 名\r\n字 "_s) << QStringLiteral("名\r\n字").toUtf8() << false;
    QTest::newRow("stale work file replaced") << utf16Be(u"x"_s) << QByteArray("x") << true;
    QTest::newRow("odd length refused") << QByteArray("\xFE\xFF"
                                                      "abc")
                                        << QByteArray("\xFE\xFF"
                                                      "abc")
                                        << false;
    QTest::newRow("refused, stale work file not used") << QByteArray("\xFE\xFF"
                                                                     "abc")
                                                       << QByteArray("\xFE\xFF"
                                                                     "abc")
                                                       << true;
}

void TestTextEncoding::bigEndianPassesThroughWorkFile() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, converted);
    QFETCH(bool, staleWorkFile);
    QTemporaryDir files;
    QTemporaryDir data;
    QVERIFY(writeFile(files.filePath("be.txt"), input));
    QVERIFY(writeFile(files.filePath("other.txt"), "keep"));
    // The leftover is itself valid UTF-16LE. If the route read it after a refused swap, be.txt
    // would end up holding "stale" instead of its original five bytes.
    if (staleWorkFile) QVERIFY(writeFile(TextWorkFilePath(data.path()), utf16Le(u"stale"_s)));
    ConvertTextFileToAnsi(files.filePath("be.txt"), data.path());
    QCOMPARE(snapshot(files.path()), (Snapshot{{"be.txt", converted}, {"other.txt", "keep"}}));
    // The data folder must be empty on every row, so a leftover from earlier is removed even when
    // the input is refused.
    QCOMPARE(snapshot(data.path()), Snapshot()); // no work file left
}

void TestTextEncoding::memoryDecodingMatchesInPlaceRoute_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("plain utf-8") << QStringLiteral(" 甲 \n乙").toUtf8();
    QTest::newRow("gbk") << QByteArray("\xBC\xD7\r\n\xD2\xD2");
    QTest::newRow("utf-8 signature") << QByteArray("\xEF\xBB\xBF  甲 \r\n");
    // A second signature follows the first, and both routes have to treat it alike.
    QTest::newRow("double signature") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                    "a");
    QTest::newRow("utf-16le") << utf16Le(u" 丙\r丁 "_s);
    QTest::newRow("utf-16be") << utf16Be(u"戊\n"_s);
    // The in-place route leaves these bytes unchanged, so the in-memory reading has to fall back
    // to decoding the raw input, signature included.
    QTest::newRow("refused utf-16le") << QByteArray("\xFF\xFE"
                                                    "a");
    QTest::newRow("EF BB only") << QByteArray("\xEF\xBB"
                                              "a");
}

// No expected text is stated: the test requires that decoding from memory equals converting the
// file on disk and then decoding what it holds. A change to one route therefore needs the matching
// change in the other.
void TestTextEncoding::memoryDecodingMatchesInPlaceRoute() {
    QFETCH(QByteArray, input);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QVERIFY(writeFile(path, input));
    ConvertTextFileToAnsi(path, dir.path());
    QCOMPARE(DecodeTextFileBytes(input), TextCodec::decode(readFile(path)));
}

void TestTextEncoding::bytesToText() {
    const QString text = QStringLiteral("歌手 – Title");
    QCOMPARE(BytesToText(text.toUtf8(), QStringLiteral("utf-8")), std::optional<QString>(text));
    // An unknown charset name gives an empty optional, which callers can tell apart from a
    // successfully decoded empty string.
    QCOMPARE(BytesToText("a", QStringLiteral("no-such-charset")), std::nullopt);
}

void TestTextEncoding::splitLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one, no break") << u"a"_s << QStringList{u"a"_s};
    QTest::newRow("final break adds nothing") << u"a\r\n"_s << QStringList{u"a"_s};
    QTest::newRow("LF only") << u"a\nb\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR only") << u"a\rb"_s << QStringList{u"a"_s, u"b"_s};
    // CR LF counts as one break, so the text splits as "a", then an empty line from the second CR
    // LF, another from the single LF, and "b". The closing CR ends "b" without adding a fifth
    // entry.
    QTest::newRow("mixed and blank") << u"a\r\n\r\n\nb\r"_s << QStringList{u"a"_s, u""_s, u""_s, u"b"_s};
    QTest::newRow("LF CR is two breaks") << u"a\n\rb"_s << QStringList{u"a"_s, u""_s, u"b"_s};
    // A break ends a line even when that line is empty, so this gives one empty entry, whereas
    // empty text gives no entries.
    QTest::newRow("lone break") << u"\n"_s << QStringList{u""_s};
}

void TestTextEncoding::splitLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitTextLines(text), lines);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
