// The add rule: text at a position or at the end, the date texts, the last-write time and the random
// kinds with a scripted draw sequence.

#include "modes/add_delete_replace/addrule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

namespace {

// A scripted generator that also counts the draws taken.
struct Draws {
    // Handed out in turn and started over when they run out, so one value is enough for any number
    // of draws. The list must not be empty when a draw is taken, because the index is a remainder
    // by its size.
    QList<double> values;
    // Compared after a call to show how many random numbers a kind consumed, including none at
    // all.
    int taken = 0;
    // The returned function holds a pointer to this object, so the object must outlive the sources
    // built from it and must not be moved meanwhile.
    std::function<double()> source() {
        return [this] { return values.at(taken++ % values.size()); };
    }
};

// Replaces what would differ between machines and runs: the generator, the file time and the time
// zone. The default reader reports no time, so a test of the last-write kind has to put in its
// own.
AddSources fixedSources(Draws& draws) {
    AddSources sources;
    sources.random = draws.source();
    sources.lastWriteTime = [](const QString&) { return std::optional<QDateTime>(); };
    // The offset is in seconds, here UTC+8, and has no daylight saving rules that could shift an
    // expected text.
    sources.zone = QTimeZone(8 * 3600);
    return sources;
}

} // namespace

// ComputeAddName is tested through its settings of kind, text, number and end flag. The number has
// two meanings: for text and date kinds it is the position, for random kinds the length of the
// token. Kinds go in as list indexes through AddKindOfIndex, so that mapping is tested along with
// the rule.
class TstAddRule : public QObject {
    Q_OBJECT
private slots:
    void textKinds_data();
    void textKinds();
    void dateText_data();
    void dateText();
    void randomKinds_data();
    void randomKinds();
    void randomKindsNeverDrawExcludedCharacters_data();
    void randomKindsNeverDrawExcludedCharacters();
    void lastWriteTime_data();
    void lastWriteTime();
    void lastWriteTimeFromDisk();
};

void TstAddRule::textKinds_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("expected");

    // The position counts from 1 and names the character that the text goes in front of, so 2
    // turns "abc" into "aXbc" and 4, one past the last character, appends.
    QTest::newRow("position 1 puts it in front") << 0 << "abc"
                                                 << "X" << 1 << false << "Xabc";
    QTest::newRow("position 2") << 0 << "abc"
                                << "X" << 2 << false << "aXbc";
    QTest::newRow("position just past the end appends") << 0 << "abc"
                                                        << "X" << 4 << false << "abcX";
    QTest::newRow("position far past the end appends") << 0 << "abc"
                                                       << "X" << 9 << false << "abcX";
    QTest::newRow("at end ignores the position") << 0 << "abc"
                                                 << "X" << 2 << true << "abcX";
    QTest::newRow("position below 1 counts as 1") << 0 << "abc"
                                                  << "X" << 0 << false << "Xabc";
    QTest::newRow("position on the last character puts it before that") << 0 << "abc"
                                                                        << "X" << 3 << false << "abXc";
    QTest::newRow("negative position counts as 1") << 0 << "abc"
                                                   << "X" << -5 << false << "Xabc";
    // The position has to be raised to 1 before 1 is taken off to get an index: INT_MIN - 1 would
    // overflow an int.
    QTest::newRow("smallest position counts as 1") << 0 << "abc"
                                                   << "X" << INT_MIN << false << "Xabc";
    QTest::newRow("largest position appends") << 0 << "abc"
                                              << "X" << INT_MAX << false << "abcX";
    QTest::newRow("empty name takes the text at any position") << 0 << ""
                                                               << "X" << 5 << false << "X";
    // An empty name has no position to reach, so 5 is cut down to the end, which is also the
    // start.
    QTest::newRow("a Chinese character is one position") << 0 << "照片集"
                                                         << "X" << 2 << false << "照X片集";
    QTest::newRow("empty text leaves the name") << 0 << "abc"
                                                << "" << 2 << false << "abc";
    QTest::newRow("placeholder is ordinary text")
        << 0 << "ab"
        << "在此输入待添加的内容" << 3 << false << "ab在此输入待添加的内容";
    // Indexes outside the list, below it or above it, give a text kind instead of an error, so the
    // text still goes in at position 2.
    QTest::newRow("negative index is a text kind") << -1 << "abc"
                                                   << "X" << 2 << false << "aXbc";
    QTest::newRow("index past the list is a text kind") << 13 << "abc"
                                                        << "X" << 2 << false << "aXbc";
    // A date kind inserts the text it is handed and works out no date here. The blanks around the
    // date belong to that text and survive even at the front of the name.
    QTest::newRow("date kind inserts its text at the position")
        << 1 << "abc"
        << " 2013-03-16 " << 1 << false << " 2013-03-16 abc";
    QTest::newRow("date kind at the end") << 4 << "abc"
                                          << " 03162013 " << 1 << true << "abc 03162013 ";
    // The same number serves as length and as position, so a value set for a random kind still
    // applies after a change of kind: 8 leaves seven characters, "abcdefg", in front of the date.
    QTest::newRow("date kind uses a random length left in the box as position")
        << 2 << "abcdefghij"
        << " 03-16-2013 " << 8 << false << "abcdefg 03-16-2013 hij";
}

void TstAddRule::textKinds() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(bool, atEnd);
    QFETCH(QString, expected);

    Draws draws{{0.5}};
    const auto result =
        ComputeAddName(name, "/x/" + name, {AddKindOfIndex(kind), text, start, atEnd}, fixedSources(draws));
    // The result is optional, and dereferencing it without a value would be undefined behaviour;
    // QVERIFY leaves the function first.
    QVERIFY(result);
    QCOMPARE(*result, expected);
    // Text and date kinds must leave the generator alone.
    QCOMPARE(draws.taken, 0);
}

void TstAddRule::dateText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    // Each date text has one blank on both sides, which later parts it from the name. Kinds other
    // than the four date kinds give an empty text.
    QTest::newRow("YYYY-MM-DD") << 1 << " 2013-03-06 ";
    QTest::newRow("MM-DD-YYYY") << 2 << " 03-06-2013 ";
    QTest::newRow("YYYYMMDD") << 3 << " 20130306 ";
    QTest::newRow("MMDDYYYY") << 4 << " 03062013 ";
    QTest::newRow("plain text kind has none") << 0 << "";
    QTest::newRow("random kind has none") << 7 << "";
}

void TstAddRule::dateText() {
    QFETCH(int, kind);
    QFETCH(QString, expected);
    // 6 March has a one-digit month and day, so lost zero padding would show, and the two differ,
    // so a swap would show as well.
    QCOMPARE(AddDateText(AddKindOfIndex(kind), QDate(2013, 3, 6)), expected);
}

// A random token is joined to the name by one blank, before or after it. The int column here is
// the length of the token, not a position.
void TstAddRule::randomKinds_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("drawsTaken");

    // cos(0.5) = 0.877582561890373 (15 significant digits)
    QTest::newRow("digits cut to n") << 6 << 8 << false << QList<double>{0.5} << "87758256 abc" << 1;
    // The 15 digits after the decimal point are fewer than the 20 wanted, so five zeros are put in
    // front. With a shorter length the digits are cut from the right instead, as in the row
    // before.
    QTest::newRow("digits padded with zeros in front")
        << 6 << 20 << false << QList<double>{0.5} << "00000877582561890373 abc" << 1;
    QTest::newRow("digits after the name") << 6 << 3 << true << QList<double>{0.5} << "abc 877" << 1;
    // A cosine of exactly 1 has no decimals to take digits from, so the token is padding
    // throughout.
    QTest::newRow("digits of cos(0) = 1 are all zeros")
        << 6 << 3 << false << QList<double>{0.0} << "000 abc" << 1;
    // A draw times the pool size, rounded down, picks the character. With 25 letters 0.5 gives 12,
    // which is M, and 0.9999 gives 24, which is Y.
    QTest::newRow("capitals A to Y") << 7 << 3 << true << QList<double>{0.0, 0.5, 0.9999} << "abc AMY" << 3;
    QTest::newRow("small letters") << 8 << 3 << false << QList<double>{0.0, 0.5, 0.9999} << "amy abc" << 3;
    // This pool has 50 characters in keyboard-like order, so 0.04 picks index 2, W, and 0.9999
    // picks index 49, P.
    QTest::newRow("mixed-case pool") << 9 << 3 << false << QList<double>{0.0, 0.04, 0.9999} << "qWP abc" << 3;
    // Of 35 characters 0.15 picks index 5, the digit 1. Turning the pool to upper case leaves its
    // digits as they are.
    QTest::newRow("capitals and digits pool turned upper")
        << 10 << 3 << false << QList<double>{0.0, 0.15, 0.9999} << "Q1O abc" << 3;
    QTest::newRow("small letters and digits pool")
        << 11 << 3 << false << QList<double>{0.0, 0.15, 0.9999} << "q1o abc" << 3;
    // Of 61 characters 0.9999 picks index 60, P, and 0.05 picks index 3, the digit 0. The
    // characters follow the order of the draws.
    QTest::newRow("mixed letters and digits pool")
        << 12 << 2 << true << QList<double>{0.9999, 0.05} << "abc P0" << 2;
    QTest::newRow("length 1") << 7 << 1 << false << QList<double>{0.5} << "M abc" << 1;
}

void TstAddRule::randomKinds() {
    QFETCH(int, kind);
    QFETCH(int, length);
    QFETCH(bool, atEnd);
    QFETCH(QList<double>, values);
    QFETCH(QString, expected);
    QFETCH(int, drawsTaken);

    Draws draws{values};
    // The placeholder is passed as the text to show that random kinds ignore it: no expected name
    // contains it.
    const auto result =
        ComputeAddName("abc", "/x/abc.jpg", {AddKindOfIndex(kind), "在此输入待添加的内容", length, atEnd},
                       fixedSources(draws));
    QVERIFY(result);
    QCOMPARE(*result, expected);
    // The digit kind takes a single draw whatever its length, the pool kinds take one for each
    // character.
    QCOMPARE(draws.taken, drawsTaken);
}

// The allowed column is the exact set of characters: one outside it fails, and so does one in it
// that does not turn up. A letter may be listed twice, as W is in the last row, since it is
// compared as a set.
void TstAddRule::randomKindsNeverDrawExcludedCharacters_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("allowed");

    QTest::newRow("capitals never Z") << 7 << "ABCDEFGHIJKLMNOPQRSTUVWXY";
    QTest::newRow("small letters never z") << 8 << "abcdefghijklmnopqrstuvwxy";
    QTest::newRow("mixed never w nor small p") << 9 << "qQWAaSsZzXxCcDdEeRrFfVvbBgGTtYyHhNnMmjJuUiIKkLlOoP";
    QTest::newRow("capitals and digits never P") << 10 << "QAZ8X1SWE4DC9VFR0T2GB3NHYUJ5MK6IL7O";
    QTest::newRow("small letters and digits never p") << 11 << "qaz8x1swe4dc9vfr0t2gb3nhyuj5mk6il7o";
    QTest::newRow("mixed and digits never w nor small p")
        << 12 << "qQW0W8AaS9sZ7zXxC6cDd5EeRrFfV4vbBgG3TtYyHh2NnMmjJu1UiIKkLlOoP";
}

void TstAddRule::randomKindsNeverDrawExcludedCharacters() {
    QFETCH(int, kind);
    QFETCH(QString, allowed);

    // Sweep the whole range of draws, up to the largest value below 1 and a stray 1.0 from a bad source.
    Draws draws;
    // Steps of 1/2000 give about 32 draws for each place in the largest pool, 61 characters, so no
    // place can be skipped.
    for (int i = 0; i < 2000; ++i)
        draws.values << i / 2000.0;
    // 1.0 times the pool size is one past the last index, so the index must be held to the last
    // character. The value just below 1 tests the same edge through floating-point rounding.
    draws.values << std::nextafter(1.0, 0.0) << 1.0;
    const int n = int(draws.values.size());

    // The length equals the number of scripted draws, 2002, so a pool kind uses each of them once.
    const auto result =
        ComputeAddName("x", "/x/x", {AddKindOfIndex(kind), QString(), n, true}, fixedSources(draws));
    QVERIFY(result);
    QVERIFY(result->startsWith("x "));
    // Skips the name "x" and the joining blank, leaving the token alone.
    const QString token = result->mid(2);
    QCOMPARE(token.size(), n);
    QSet<QChar> seen;
    for (QChar c : token) {
        QVERIFY2(allowed.contains(c), qPrintable(QString("unexpected character %1").arg(c)));
        seen.insert(c);
    }
    for (QChar c : allowed)
        QVERIFY2(seen.contains(c), qPrintable(QString("character %1 never drawn").arg(c)));
}

// Times are given in UTC and the offset is set by row, so the expected text shows the conversion
// to local time, including a change of date.
void TstAddRule::lastWriteTime_data() {
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<int>("offsetHours");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("expected");

    const QTimeZone utc = QTimeZone::utc();
    // 20:30:15 plus 8 hours is 4:30:15 on the next day. The hour has no leading zero, while
    // minutes and seconds keep two digits. Windows does not allow an ASCII colon in a file name;
    // the full-width one is allowed.
    QTest::newRow("carried past midnight, full-width colons")
        << QDateTime(QDate(2013, 3, 16), QTime(20, 30, 15), utc) << 8 << false << "2013-03-17 4：30：15 abc";
    QTest::newRow("after the name") << QDateTime(QDate(2013, 3, 16), QTime(20, 30, 15), utc) << 8 << true
                                    << "abc 2013-03-17 4：30：15";
    // 02:00 minus 5 hours is 21:00 on the day before.
    QTest::newRow("carried back across midnight")
        << QDateTime(QDate(2013, 3, 17), QTime(2, 0, 0), utc) << -5 << false << "2013-03-16 21：00：00 abc";
    // Whether to leave the time out is decided on local time: 16:00 UTC is midnight at UTC+8, so
    // the date stands alone.
    QTest::newRow("local midnight gives the date alone")
        << QDateTime(QDate(2013, 3, 16), QTime(16, 0, 0), utc) << 8 << false << "2013-03-17 abc";
    // Half a second past midnight must still count as midnight, so the milliseconds have to go
    // before that test.
    QTest::newRow("milliseconds are dropped")
        << QDateTime(QDate(2013, 3, 16), QTime(16, 0, 0, 500), utc) << 8 << false << "2013-03-17 abc";
}

void TstAddRule::lastWriteTime() {
    QFETCH(QDateTime, time);
    QFETCH(int, offsetHours);
    QFETCH(bool, atEnd);
    QFETCH(QString, expected);

    Draws draws{{0.5}};
    AddSources sources = fixedSources(draws);
    QString askedPath;
    // Records the path it is asked for. The reader must get the full path of the file, not the
    // bare name that is being changed.
    sources.lastWriteTime = [&](const QString& path) {
        askedPath = path;
        return std::optional<QDateTime>(time);
    };
    sources.zone = QTimeZone(offsetHours * 3600);

    // The position box is ignored for this kind.
    const auto result =
        ComputeAddName("abc", "/photos/abc.jpg", {AddKind::LastWriteTime, "T", 5, atEnd}, sources);
    QVERIFY(result);
    QCOMPARE(*result, expected);
    QCOMPARE(askedPath, QString("/photos/abc.jpg"));
    QCOMPARE(draws.taken, 0);
}

void TstAddRule::lastWriteTimeFromDisk() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("abc.jpg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Writes the buffered byte out before the time is set. Left for close(), that write would come
    // later and replace the chosen time with the current one.
    QVERIFY(file.flush());
    const QDateTime written(QDate(2013, 3, 16), QTime(20, 30, 15), QTimeZone::utc());
    // QFile sets a time on an open file, so this comes before close().
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    AddSources sources; // the file system's own reader
    sources.zone = QTimeZone(8 * 3600);
    const AddSettings settings{AddKind::LastWriteTime, QString(), 1, true};
    QCOMPARE(ComputeAddName("abc", path, settings, sources).value_or("<none>"),
             QString("abc 2013-03-17 4：30：15"));

    // A file whose time cannot be read gives no name, never the time of some other file.
    QCOMPARE(ComputeAddName("gone", dir.filePath("gone.jpg"), settings, sources), std::nullopt);
}

// No application object is created, so nothing here may depend on one.
QTEST_APPLESS_MAIN(TstAddRule)
#include "tst_addrule.moc"
