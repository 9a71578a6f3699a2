// The benchmark driver: prepares folders of files, runs every step in a process of its own on a
// fresh folder several times, checks after each step that every file is there with the expected
// name and its own contents, and prints the medians against the plain system calls.
//
//   quillora_bench [N] [--runs R]     the full table (N files, default 100000; R runs, default 3)
//   quillora_bench --smoke [N]        every case once on N files; exit code 0 only when every
//                                     case completed and left its folder as expected
//   quillora_bench --step <step> <folder> <expected> [more]   one measured step (used internally)
#include "benchcases.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A folder's files: the name each was made with; every file holds its made name on the first line.
struct FolderPlan {
    // These are the files checkFolder judges by its jpgRule, whatever their extension: extractPlan
    // puts made names here that have none. A step is told this list's length as its expected
    // count.
    QStringList jpgs;   // the files "*.jpg" lists
    // These must keep their made names through every step, so a run that also renames files of
    // other types is caught by checkFolder.
    QStringList others; // files of other types beside them
    // Total size of a file including its name line, or 0 for the name line alone. A plan that sets
    // it must leave others empty: makeFolder would write the body to those files too, while
    // checkFolder expects only the name line in them.
    qsizetype bodySize = 0;
};

// The running number keeps the names distinct, and the same n yields the same names each time. For
// i = 3 the name is 第000003张风景照片3.JPG: kind 3 % 4, second number 3 % 97, and the upper-case
// extension that one name in ten gets.
FolderPlan namePlan(int n) {
    FolderPlan p;
    static const char* const kinds[] = {"旅行", "家庭", "会议", "风景"};
    for (int i = 0; i < n; ++i)
        p.jpgs << u"第%1张%2照片%3.%4"_s.arg(i, 6, 10, QLatin1Char('0'))
                      .arg(QString::fromUtf8(kinds[i % 4]))
                      .arg(i % 97)
                      .arg(i % 10 == 3 ? u"JPG"_s : u"jpg"_s);
    static const char* const otherExts[] = {".png", ".txt", ".mp3", ""};
    // Integer division, so namePlan(10) adds two files, 文档000000号.png and 文档000001号.txt. From 16
    // names on, there is also a file with no extension at all.
    for (int i = 0; i < n / 4; ++i)
        p.others << u"文档%1号%2"_s.arg(i, 6, 10, QLatin1Char('0')).arg(QString::fromUtf8(otherExts[i % 4]));
    return p;
}

// The made names all have an extension, which digestName relies on when it takes the part from the
// last dot.
FolderPlan checksumPlan(int n, qsizetype size) {
    FolderPlan p;
    for (int i = 0; i < n; ++i)
        p.jpgs << u"校验%1号.jpg"_s.arg(i, 4, 10, QLatin1Char('0'));
    p.bodySize = size;
    return p;
}

// The contents of a made file: its name, and for the large files a body that differs per file.
QByteArray contentsOf(const QString& madeName, qsizetype bodySize) {
    QByteArray c = madeName.toUtf8() + '\n';
    if (bodySize > 0) {
        // The name line counts towards the size, so the whole file is exactly bodySize bytes;
        // bodySize has to exceed the length of that line. For 校验0000号.jpg the line takes 18 bytes,
        // and a 1 MiB file gets a body of 1,048,558.
        QByteArray body(bodySize - c.size(), Qt::Uninitialized);
        // The seed comes from the name alone, so checkFolder can compute the same body again
        // instead of keeping a copy. Setting the lowest bit keeps it from being zero, a state the
        // shifts and xors below would never leave, which would fill the body with zero bytes.
        quint32 x = quint32(qHash(madeName)) | 1u;
        for (qsizetype i = 0; i < body.size(); ++i) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            body[i] = char(x);
        }
        c += body;
    }
    return c;
}

// Starts from nothing each time, so what an earlier step left in the folder cannot reach the next
// one. False means the folder or one of its files could not be created.
bool makeFolder(const QString& path, const FolderPlan& plan) {
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path)) return false;
    for (const QStringList* names : {&plan.jpgs, &plan.others})
        for (const QString& name : *names) {
            QFile f(path + u'/' + name);
            // NewOnly makes a name that is already there an error, be it a duplicate in the plan
            // or a leftover of the removal above, instead of silently writing over it.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
            f.write(contentsOf(name, plan.bodySize));
        }
    return true;
}

// Every file must be there once, under the name expectedName gives its made name, with its contents.
using NameRule = std::function<QString(const QString& made, const QByteArray& contents)>;

// Returns an empty string when all is well, else the first problem found, which is the form
// Driver::check takes. Files are recognised by the made name on their first line, not by their
// present name, so a wrongly renamed file can be reported together with the name it should have.
QString checkFolder(const QString& path, const FolderPlan& plan, const NameRule& jpgRule) {
    QMap<QString, QString> expected; // made name -> expected name
    for (const QString& n : plan.others)
        expected.insert(n, n);
    const QStringList present = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // With the count right, every file known and no made name seen twice, no planned file can be
    // missing; that is why there is no separate search for missing ones.
    if (present.size() != plan.jpgs.size() + plan.others.size())
        return u"%1 files instead of %2"_s.arg(present.size()).arg(plan.jpgs.size() + plan.others.size());
    QSet<QString> jpgs(plan.jpgs.begin(), plan.jpgs.end());
    QSet<QString> seen;
    for (const QString& name : present) {
        QFile f(path + u'/' + name);
        if (!f.open(QIODevice::ReadOnly)) return u"cannot read "_s + name;
        const QByteArray contents = f.readAll();
        const QString made = QString::fromUtf8(contents.left(contents.indexOf('\n')));
        const bool isJpg = jpgs.contains(made);
        if (!isJpg && !expected.contains(made)) return u"unknown file "_s + name;
        if (seen.contains(made)) return u"twice: "_s + made;
        seen.insert(made);
        // Compares every byte with newly computed contents, so a file that was cut short or
        // swapped with another is noticed even when its name is right.
        if (contents != contentsOf(made, isJpg ? plan.bodySize : 0)) return u"contents changed: "_s + name;
        // The contents go to the rule as well because digestName has to hash them; the other rules
        // look only at the made name.
        const QString want = isJpg ? jpgRule(made, contents) : made;
        if (name != want) return u"\"%1\" should be \"%2\""_s.arg(name, want);
    }
    return {};
}

// The rules work from the made name, not from the name before the step, so the same rule holds
// after one step or several. Unchanged serves both for steps that only read and for the state
// after an undo.
const NameRule Unchanged = [](const QString& made, const QByteArray&) { return made; };
const NameRule Added = [](const QString& made, const QByteArray&) { return bench::AddedText + made; };
const NameRule Numbered = [](const QString& made, const QByteArray&) { return bench::numberedName(made); };
const NameRule Padded = [](const QString& made, const QByteArray&) { return bench::paddedName(made); };

// The text files of a creation of count files: each there once, holding its own name and CR LF.
QString checkTextFiles(const QString& folder, int count) {
    // The step is given the parent folder and is expected to put its files into this subfolder.
    const QString out = folder + u"/新建文本文件"_s;
    if (QDir(out).entryList(QDir::Files).size() != count) return u"not %1 text files"_s.arg(count);
    // The count above covers all files, but contents are read only for the first and the last.
    // Numbers start at 1 and are not padded, so a creation of 500 is checked at 1 and 500.
    for (int n : {1, count}) {
        QFile f(out + u'/' + bench::TextFileBase + QString::number(n) + u".txt"_s);
        if (!f.open(QIODevice::ReadOnly) ||
            f.readAll() != (bench::TextFileBase + QString::number(n)).toUtf8() + "\r\n")
            return u"text file %1 wrong"_s.arg(n);
    }
    return {};
}
// The extract folder: files "x000000.txt" … each holding one line, the made name, which becomes its
// new name (with ".txt").
FolderPlan extractPlan(int n) {
    // Only jpgs is filled, so checkFolder applies the Extracted rule to every file of the folder.
    FolderPlan p;
    for (int i = 0; i < n; ++i)
        p.jpgs << u"第%1段摘录"_s.arg(i, 6, 10, QLatin1Char('0'));
    return p;
}

// Differs from makeFolder in that the name on disk is not the made name: x000000.txt holds the
// line 第000000段摘录 and should end up as 第000000段摘录.txt. The expected result therefore can be
// reached only by reading the file.
bool makeExtractFolder(const QString& path, const FolderPlan& plan) {
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path)) return false;
    for (qsizetype i = 0; i < plan.jpgs.size(); ++i) {
        QFile f(path + u"/x%1.txt"_s.arg(i, 6, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        f.write(contentsOf(plan.jpgs[i], 0));
    }
    return true;
}

const NameRule Extracted = [](const QString& made, const QByteArray&) { return made + u".txt"_s; };

// The name list of the import: n names, each line ending CR LF.
QByteArray nameList(int n) {
    QByteArray out;
    // Depends on n alone, so checkNameList can build the list a second time and compare it byte
    // for byte with the file on disk.
    for (int i = 0; i < n; ++i)
        out += bench::importedName(i).toUtf8() + "\r\n";
    return out;
}

QString checkNameList(const QString& path, int n) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == nameList(n) ? QString() : u"the name list changed"_s;
}

// Builds the rule for one algorithm: the digest of the whole file, name line included, as
// upper-case hex followed by the made name's extension. MD5 gives 32 digits before .jpg, SHA-1
// gives 40.
NameRule digestName(QCryptographicHash::Algorithm a) {
    return [a](const QString& made, const QByteArray& contents) {
        return QString::fromLatin1(QCryptographicHash::hash(contents, a).toHex().toUpper()) +
               made.mid(made.lastIndexOf(u'.'));
    };
}

// n subfolders "第000000个相册" …, each empty or holding one small file "说明.txt" of its own name.
QString subfolderName(int i) {
    return u"第%1个相册"_s.arg(i, 6, 10, QLatin1Char('0'));
}

bool makeSubfolders(const QString& path, int n, bool withFile) {
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path)) return false;
    for (int i = 0; i < n; ++i) {
        const QString sub = path + u'/' + subfolderName(i);
        if (!QDir().mkdir(sub)) return false;
        // Naming the file touches nothing on disk; it is opened, and so created, only when
        // withFile is true.
        QFile f(sub + u"/说明.txt"_s);
        if (withFile &&
            (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(subfolderName(i).toUtf8()) <= 0))
            return false;
    }
    return true;
}

// Every subfolder must be there once, as prefix + its made name, with its file unchanged.
QString checkSubfolders(const QString& path, int n, const QString& prefix, bool withFile) {
    // Lists files as well as folders, so a stray file beside the subfolders also upsets the count.
    const QStringList present = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (present.size() != n) return u"%1 entries instead of %2"_s.arg(present.size()).arg(n);
    const QSet<QString> have(present.begin(), present.end());
    for (int i = 0; i < n; ++i) {
        const QString want = prefix + subfolderName(i);
        // The wanted names are all different and the count already matches, so finding each of
        // them also proves that nothing else is there.
        if (!have.contains(want)) return u"missing "_s + want;
        if (!withFile) continue;
        QFile f(path + u'/' + want + u"/说明.txt"_s);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != subfolderName(i).toUtf8())
            return u"changed: "_s + want;
    }
    return {};
}

// Gives the checksum-named files their made names back (read from their first line).
bool restoreNames(const QString& path) {
    // The listing is complete before the first rename, so files that change their name in the loop
    // are not visited again.
    for (const QString& name : QDir(path).entryList(QDir::Files)) {
        QFile f(path + u'/' + name);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QString made = QString::fromUtf8(f.readLine()).trimmed();
        f.close();
        // QFile::rename refuses a target that exists, so two files claiming the same made name end
        // in false and not in a lost file. A file that already has its made name is skipped for
        // the same reason.
        if (made != name && !QFile::rename(path + u'/' + name, path + u'/' + made)) return false;
    }
    return true;
}

// What one step reports, in the order of its RESULT line.
struct Measure {
    double seconds = 0;
    long peakKiB = 0;
    // A figure of the step's own; only the memory case reads it, as bytes per listed row.
    double extra = 0;
};

// Runs the steps and collects what went wrong. A failure does not stop the benchmark: ok turns
// false and stays so, and runAll derives its exit code from it at the end.
struct Driver {
    // This same executable, which main turns into a single step when it is started with --step.
    QString program;
    bool ok = true;
    QStringList failures;

    // Starts the program again for one step, waits for it and looks through its standard output
    // for a line such as "RESULT 0.25 20480 0", which becomes 0.25 s, a peak of 20,480 KiB and an
    // extra of 0. Other lines are passed over. Without a RESULT line the step counts as failed,
    // whatever its exit code, and the caller gets nothing to add to its row.
    std::optional<Measure> step(const QString& name, const QString& folder, int expected,
                                const QStringList& more = {}) {
        QProcess p;
        // Error output goes straight to the terminal, which leaves only standard output to be
        // searched for the result.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, QStringList{u"--step"_s, name, folder, QString::number(expected)} + more);
        // -1 lifts the default limit of 30 seconds, which a step on many files could exceed.
        p.waitForFinished(-1);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& line : out.split(u'\n')) {
            const QStringList f = line.split(u' ');
            if (f.value(0) == u"RESULT" && f.size() >= 4)
                return Measure{f[1].toDouble(), f[2].toLong(), f[3].toDouble()};
        }
        // Whatever the step printed serves as the reason; a step that printed nothing is taken to
        // have crashed.
        fail(name + u": "_s + (out.trimmed().isEmpty() ? u"crashed"_s : out.trimmed()));
        return std::nullopt;
    }
    // An empty problem means the check passed, so the results of checkFolder and its relatives can
    // be passed in directly.
    bool check(const QString& what, const QString& problem) {
        if (!problem.isEmpty()) fail(what + u": "_s + problem);
        return problem.isEmpty();
    }
    // Reported at once on standard error, so it shows up next to the step concerned, and kept for
    // the list runAll prints at the end of a full run.
    void fail(const QString& why) {
        ok = false;
        failures << why;
        std::fprintf(stderr, "FAILED %s\n", why.toUtf8().constData());
    }
};

// Sorts its own copy, so the caller's samples keep their order. With an even count it takes the
// upper of the two middle values: 1, 2, 3, 4 gives 3. The 0 for no samples lets the table be
// finished even when every run of a case failed.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One side of a comparison, either the measured case or its baseline, with the samples of all its
// runs.
struct Row {
    Row(const QString& name, int n) : name(name), n(n) {}
    QString name;
    int n = 0;
    std::vector<double> seconds;
    long peakKiB = 0;
    bool timed = true; // false: a memory case, whose figure is its peak
    // A failed step brings no value and is skipped here, since Driver::step has already recorded
    // it; the median is then taken over the runs that remain.
    void add(const std::optional<Measure>& m) {
        if (!m) return;
        seconds.push_back(m->seconds);
        // The peak is the largest over all runs, unlike the time, which is a median.
        peakKiB = std::max(peakKiB, m->peakKiB);
    }
};

// Picks the unit by size: 1.5 is shown as 1.500 s, 0.0345 as 34.50 ms and 0.00002 as 20.0 µs.
QString timeText(double s) {
    return s >= 1      ? u"%1 s"_s.arg(s, 0, 'f', 3)
           : s >= 1e-3 ? u"%1 ms"_s.arg(s * 1e3, 0, 'f', 2)
                       : u"%1 µs"_s.arg(s * 1e6, 0, 'f', 1);
}

void printLine(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    // Without the flush, progress would sit in the buffer when standard output is a pipe or a
    // file, and appear long after the step it belongs to.
    std::fflush(stdout);
}

// Fills up with spaces but does not cut, so a text longer than its column pushes the rest of the
// line to the right.
QString pad(const QString& s, int width) {
    return s.leftJustified(width);
}

// Lines are collected and printed together at the end, so that the progress messages do not land
// between them.
struct Table {
    QStringList lines;
    // The caller passes in the ratio and the verdict because not all cases are judged alike:
    // memory goes by bytes per row and the dbf import by seconds. The column widths have to match
    // those of the header in print.
    void add(const Row& c, const Row& b, double ratio, const QString& target, bool met) {
        const auto timed = [](const Row& r) { return r.timed ? timeText(median(r.seconds)) : u"—"_s; };
        lines << pad(c.name, 18) + pad(QString::number(c.n), 8) + pad(timed(c), 12) +
                     pad(u"%1 MiB"_s.arg(c.peakKiB / 1024.0, 0, 'f', 1), 11) + pad(b.name, 24) +
                     pad(timed(b), 12) + pad(u"%1 MiB"_s.arg(b.peakKiB / 1024.0, 0, 'f', 1), 11) +
                     pad(u"%1×"_s.arg(ratio, 0, 'f', 2), 8) + pad(target, 13) +
                     (met ? u"met"_s : u"MISSED"_s);
    }
    void print() const {
        printLine(pad(u"case"_s, 18) + pad(u"N"_s, 8) + pad(u"median"_s, 12) + pad(u"peak"_s, 11) +
                  pad(u"baseline"_s, 24) + pad(u"median"_s, 12) + pad(u"peak"_s, 11) + pad(u"ratio"_s, 8) +
                  pad(u"target"_s, 13) + u"verdict"_s);
        for (const QString& l : lines)
            printLine(l);
    }
};

// The audio run over min(n, 10000) mp3 files against TagLib and renameat2, and the audio tab's
// row preview with that many rows against 10.
void runAudioCases(Driver& d, Table& table, const QString& root, int n, int runs) {
    // work is made anew before the audio run and again before its baseline, so both start from the
    // same files. The folder of ten is made once, as only previews run on it.
    const QString work = root + u"/audio"_s, ten = root + u"/audio10"_s;
    if (!bench::makeAudioFolder(ten, 10)) return d.fail(u"cannot prepare the audio folders"_s);
    Row c{u"audio run"_s, n}, b{u"TagLib+renameat2"_s, n};
    Row p{u"audio preview"_s, n}, pb{u"same with 10 rows"_s, 10};
    for (int r = 0; r < runs; ++r) {
        d.check(u"prepare"_s, bench::makeAudioFolder(work, n) ? QString() : u"cannot make the folder"_s);
        // Both previews come before the audio step, while work still holds the files as they were
        // made.
        p.add(d.step(u"audio-preview"_s, work, n));
        pb.add(d.step(u"audio-preview"_s, ten, 10));
        c.add(d.step(u"audio"_s, work, n));
        d.check(u"audio run"_s, bench::checkAudioFolder(work, n, true));
        d.check(u"prepare"_s, bench::makeAudioFolder(work, n) ? QString() : u"cannot make the folder"_s);
        b.add(d.step(u"audio-base"_s, work, n));
        // The baseline has to pass the same check as the audio run, so the two times stand for the
        // same result.
        d.check(u"audio baseline"_s, bench::checkAudioFolder(work, n, true));
    }
    double ratio = median(c.seconds) / median(b.seconds);
    table.add(c, b, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
    ratio = median(p.seconds) / median(pb.seconds);
    table.add(p, pb, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
    printLine(u"audio done"_s);
}

// Returns 0 when every step and check succeeded, 1 when one failed and 2 when there is no
// temporary folder. A MISSED verdict in the table does not change the exit code.
int runAll(int n, int runs, bool smoke, bool audioOnly) {
    Driver d;
    d.program = QCoreApplication::applicationFilePath();
    // TMPDIR decides which file system is measured. The folder and all in it are removed when root
    // goes out of scope, on the early returns too.
    const QString tmp = qEnvironmentVariable("TMPDIR", u"/tmp"_s);
    QTemporaryDir root(tmp + u"/quillora-bench-XXXXXX"_s);
    if (!root.isValid()) return 2;
    // Leaves before the large folders below are made, as the audio cases prepare their own.
    if (audioOnly) {
        Table table;
        runAudioCases(d, table, root.path(), std::min(n, 10000), runs);
        table.print();
        return d.ok ? 0 : 1;
    }
    const FolderPlan plan = namePlan(n);
    const FolderPlan small = namePlan(10);
    const int sums = smoke ? 20 : 1000;
    // 1 << 20 bytes is 1 MiB a file, so the full run needs about 1000 MiB of disk for this folder
    // and the smoke run 20.
    const FolderPlan sumPlan = checksumPlan(sums, 1 << 20);
    // shared is made once and used only by steps that must leave it as it was; work is for the
    // renaming steps and is made again before each fresh start.
    const QString shared = root.filePath(u"listed"_s), work = root.filePath(u"work"_s);
    const QString tenRows = root.filePath(u"ten"_s), sumFolder = root.filePath(u"sums"_s);
    printLine(
        u"Preparing %1 files (+%2 of other types) in %3 …"_s.arg(n).arg(plan.others.size()).arg(root.path()));
    if (!makeFolder(shared, plan) || !makeFolder(tenRows, small) || !makeFolder(sumFolder, sumPlan)) {
        d.fail(u"cannot prepare the folders"_s);
        return 1;
    }
    Table table;

    // 1. Reading the folder into the list.
    {
        Row c{u"read"_s, n}, b{u"readdir+stat+sort"_s, n};
        for (int r = 0; r < runs; ++r) {
            // Case and baseline take turns within each run, so a change in the machine's load
            // tends to affect both and not just one of them.
            c.add(d.step(u"read"_s, shared, n));
            b.add(d.step(u"read-base"_s, shared, n));
        }
        // One check after all runs is enough, because neither step may change anything; a change
        // made by any of them would still be visible here.
        d.check(u"read"_s, checkFolder(shared, plan, Unchanged));
        const double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 3×"_s, ratio <= 3);
        printLine(u"read done"_s);
    }
    // 2. and 3. The add run and undoing it, each on a fresh folder.
    {
        Row c{u"rename (add run)"_s, n}, b{u"renameat2 loop"_s, n};
        Row u{u"undo all"_s, n}, ub{u"reverse renameat2 loop"_s, n};
        for (int r = 0; r < runs; ++r) {
            d.check(u"prepare"_s, makeFolder(work, plan) ? QString() : u"cannot make the folder"_s);
            c.add(d.step(u"rename"_s, work, n));
            d.check(u"rename"_s, checkFolder(work, plan, Added));

            d.check(u"prepare"_s, makeFolder(work, plan) ? QString() : u"cannot make the folder"_s);
            b.add(d.step(u"rename-base"_s, work, n));
            d.check(u"rename baseline"_s, checkFolder(work, plan, Added));
            // Continues on the folder rename-base has just renamed, so it must come directly after
            // that step and its check, with no new folder in between.
            ub.add(d.step(u"undo-base"_s, work, n));
            d.check(u"undo baseline"_s, checkFolder(work, plan, Unchanged));

            d.check(u"prepare"_s, makeFolder(work, plan) ? QString() : u"cannot make the folder"_s);
            // Unlike undo-base, this step is handed a folder with the made names, and must leave
            // exactly those names behind.
            u.add(d.step(u"undo"_s, work, n));
            d.check(u"undo"_s, checkFolder(work, plan, Unchanged));
        }
        double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
        ratio = median(u.seconds) / median(ub.seconds);
        table.add(u, ub, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
        printLine(u"rename and undo done"_s);
        if (!QStandardPaths::findExecutable(u"rename"_s).isEmpty())
            printLine(
                u"(perl rename is installed but not compared: its option set differs between packages)"_s);
        else
            printLine(u"(perl rename not installed: comparison skipped)"_s);
    }
    // The number run and the padding run of the number tab, each on a fresh folder.
    for (const auto& [step, name, rule] : {std::tuple{u"number"_s, u"number run"_s, Numbered},
                                           std::tuple{u"padding"_s, u"padding run"_s, Padded}}) {
        Row c{name, n}, b{u"renameat2 loop"_s, n};
        for (int r = 0; r < runs; ++r) {
            d.check(u"prepare"_s, makeFolder(work, plan) ? QString() : u"cannot make the folder"_s);
            c.add(d.step(step, work, n));
            d.check(name, checkFolder(work, plan, rule));
            d.check(u"prepare"_s, makeFolder(work, plan) ? QString() : u"cannot make the folder"_s);
            // The -base ending is more than a label: main looks for it and starts such a step
            // without the widget application.
            b.add(d.step(step + u"-base"_s, work, n));
            d.check(name + u" baseline"_s, checkFolder(work, plan, rule));
        }
        const double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
    }
    // The largest creation of numbered text files.
    {
        const int count = smoke ? 500 : 32767;
        Row c{u"text files"_s, count}, b{u"create-write-close"_s, count};
        const QString empty = root.filePath(u"texts"_s);
        for (int r = 0; r < runs; ++r) {
            for (const QString& step : {u"textfiles"_s, u"textfiles-base"_s}) {
                // Emptied before each of the two steps, so that neither finds text files the other
                // created and the count checked afterwards is its own.
                QDir(empty).removeRecursively();
                d.check(u"prepare"_s, QDir().mkpath(empty) ? QString() : u"cannot make the folder"_s);
                (step == u"textfiles"_s ? c : b).add(d.step(step, empty, count));
                d.check(step, checkTextFiles(empty, count));
            }
        }
        const double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
    }
    printLine(u"number tab done"_s);
    // 4. Checksum names, MD5 and SHA-1, against md5sum and sha1sum.
    for (const auto& [tag, tool, algorithm] :
         {std::tuple{u"MD5"_s, u"md5sum"_s, QCryptographicHash::Md5},
          std::tuple{u"Sha1"_s, u"sha1sum"_s, QCryptographicHash::Sha1}}) {
        Row c{u"checksum "_s + tag, sums}, b{tool + u" (xargs)"_s, sums};
        for (int r = 0; r < runs; ++r) {
            c.add(d.step(u"checksum"_s, sumFolder, sums, {tag}));
            d.check(u"checksum "_s + tag, checkFolder(sumFolder, sumPlan, digestName(algorithm)));
            // Giving the old names back is enough to start over and spares writing all the large
            // files again. It has to precede sum-base, whose folder is checked against the made
            // names after the loop.
            d.check(u"restore"_s, restoreNames(sumFolder) ? QString() : u"cannot restore the names"_s);
            b.add(d.step(u"sum-base"_s, sumFolder, sums, {tool}));
        }
        d.check(tool, checkFolder(sumFolder, sumPlan, Unchanged));
        const double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 1×"_s, ratio <= 1);
    }
    printLine(u"checksums done"_s);
    // 5. One keystroke's row preview with N rows against 10 rows.
    {
        Row c{u"keystroke preview"_s, n}, b{u"same with 10 rows"_s, 10};
        for (int r = 0; r < runs; ++r) {
            // The same step at two sizes: the ratio shows whether the cost of a keystroke grows
            // with the number of rows, not how fast it is.
            c.add(d.step(u"preview"_s, shared, n));
            b.add(d.step(u"preview"_s, tenRows, 10));
        }
        d.check(u"preview"_s, checkFolder(shared, plan, Unchanged));
        const double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 1.5×"_s, ratio <= 1.5);
    }
    // 6. Resident memory per listed row.
    std::vector<double> perRow;
    {
        Row c{u"memory, N rows"_s, n}, b{u"same with 10 rows"_s, 10};
        c.timed = b.timed = false;
        for (int r = 0; r < runs; ++r) {
            const auto m = d.step(u"memory"_s, shared, n);
            c.add(m);
            // Kept apart from the row because the verdict rests on these bytes and not on the peak
            // the table shows.
            if (m) perRow.push_back(m->extra);
            b.add(d.step(u"memory"_s, tenRows, 10));
        }
        const double bytes = median(perRow);
        // Divided by 1 KiB to fit the ratio column: 512 bytes per row appear as 0.50×.
        table.add(c, b, bytes / 1024.0, u"< 1 KiB/row"_s, bytes < 1024);
    }
    // 7. Folder mode over N subfolders, and 8. marking 10,000 small subfolders by size.
    {
        const QString folders = root.filePath(u"folders"_s);
        Row c{u"folder mode (add)"_s, n}, b{u"renameat2 loop"_s, n};
        for (int r = 0; r < runs; ++r) {
            d.check(u"prepare"_s,
                    makeSubfolders(folders, n, false) ? QString() : u"cannot make the folders"_s);
            c.add(d.step(u"folders"_s, folders, n));
            d.check(u"folder mode"_s, checkSubfolders(folders, n, bench::AddedText, false));
            d.check(u"prepare"_s,
                    makeSubfolders(folders, n, false) ? QString() : u"cannot make the folders"_s);
            b.add(d.step(u"folders-base"_s, folders, n));
            d.check(u"folder baseline"_s, checkSubfolders(folders, n, bench::AddedText, false));
        }
        double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 1.5×"_s, ratio <= 1.5);

        // The full run marks 10,000 subfolders whatever N is; the smoke run uses its own N.
        const int marks = smoke ? n : 10000;
        const QString marker = u"可删除_"_s;
        Row m{u"mark by size"_s, marks}, mb{u"lstat walk"_s, marks};
        for (int r = 0; r < runs; ++r) {
            d.check(u"prepare"_s,
                    makeSubfolders(folders, marks, true) ? QString() : u"cannot make the folders"_s);
            // The walk goes first because it leaves the names alone, while marking renames the
            // subfolders; in this order one folder serves both.
            mb.add(d.step(u"marking-base"_s, folders, marks));
            m.add(d.step(u"marking"_s, folders, marks));
            d.check(u"mark by size"_s, checkSubfolders(folders, marks, marker, true));
        }
        ratio = median(m.seconds) / median(mb.seconds);
        table.add(m, mb, ratio, u"≤ 2×"_s, ratio <= 2);
        // Removed now and not only together with root, so that these entries do not take up disk
        // space during the remaining cases.
        QDir(folders).removeRecursively();
        printLine(u"folder tools done"_s);
    }
    // 9. The name sources: importing N names from a text file, and extracting N one-line files.
    {
        // Lies beside the shared folder and not inside it, where checkFolder would count it as one
        // file too many.
        const QString list = root.filePath(u"names.txt"_s);
        QFile listFile(list);
        d.check(u"prepare"_s, listFile.open(QIODevice::WriteOnly) && listFile.write(nameList(n)) >= 0
                                  ? QString()
                                  : u"cannot write the name list"_s);
        // Closing writes out what QFile still buffers; the steps run in other processes and would
        // otherwise find an incomplete list.
        listFile.close();
        Row c{u"import names"_s, n}, b{u"read+split (C++)"_s, n};
        for (int r = 0; r < runs; ++r) {
            c.add(d.step(u"import"_s, shared, n, {list}));
            b.add(d.step(u"import-base"_s, shared, n, {list}));
        }
        d.check(u"import"_s, checkFolder(shared, plan, Unchanged));
        d.check(u"import"_s, checkNameList(list, n));
        double ratio = median(c.seconds) / median(b.seconds);
        table.add(c, b, ratio, u"≤ 3×"_s, ratio <= 3);

        // The dBase import through its dialog: at most 1 s for 100,000 records.
        const QString names = root.filePath(u"names.dbf"_s);
        QFile tableFile(names);
        // Kept in memory so that the file can be compared with it once the imports are done.
        const QByteArray tableBytes = bench::nameTable(n);
        d.check(u"prepare"_s, tableFile.open(QIODevice::WriteOnly) && tableFile.write(tableBytes) >= 0
                                  ? QString()
                                  : u"cannot write the table file"_s);
        // Needed for the steps to see the whole table, and for opening the same object again for
        // reading below.
        tableFile.close();
        Row t{u"dbf import"_s, n};
        for (int r = 0; r < runs; ++r)
            t.add(d.step(u"dbf-import"_s, shared, n, {names}));
        d.check(u"dbf import"_s, checkFolder(shared, plan, Unchanged));
        d.check(u"dbf import"_s, tableFile.open(QIODevice::ReadOnly) && tableFile.readAll() == tableBytes
                                     ? QString()
                                     : u"the table file changed"_s);
        // There is no baseline of its own: the text import's row stands in its place and the ratio
        // is only shown. The verdict depends on the median time alone, at any N.
        table.add(t, c, median(t.seconds) / median(c.seconds), u"≤ 1 s"_s, median(t.seconds) <= 1.0);

        const QString texts = root.filePath(u"extract"_s);
        const FolderPlan lines = extractPlan(n);
        Row e{u"extract"_s, n}, eb{u"open+read+renameat2"_s, n};
        for (int r = 0; r < runs; ++r) {
            d.check(u"prepare"_s, makeExtractFolder(texts, lines) ? QString() : u"cannot make the folder"_s);
            e.add(d.step(u"extract"_s, texts, n));
            d.check(u"extract"_s, checkFolder(texts, lines, Extracted));
            d.check(u"prepare"_s, makeExtractFolder(texts, lines) ? QString() : u"cannot make the folder"_s);
            eb.add(d.step(u"extract-base"_s, texts, n));
            d.check(u"extract baseline"_s, checkFolder(texts, lines, Extracted));
        }
        ratio = median(e.seconds) / median(eb.seconds);
        table.add(e, eb, ratio, u"≤ 2×"_s, ratio <= 2);
        QDir(texts).removeRecursively();
        printLine(u"name sources done"_s);
    }

    // 10. The audio run and its preview.
    runAudioCases(d, table, root.path(), std::min(n, 10000), runs);
    printLine(QString());
    table.print();
    printLine(
        u"memory per listed row: %1 bytes (median of the runs; the ratio column above is per row / 1 KiB)"_s
            .arg(median(perRow), 0, 'f', 0));
    printLine(
        u"runs per case: %1, median shown; checksum cases over %2 files of 1 MiB"_s.arg(runs).arg(sums));
    if (smoke) printLine(u"(smoke run: fixed costs dominate at this size; the verdicts mean nothing here)"_s);
    // The failures went to standard error as they happened; here they are repeated together, below
    // the table.
    if (!d.ok) {
        printLine(u"FAILURES:\n  "_s + d.failures.join(u"\n  "_s));
        return 1;
    }
    printLine(smoke ? u"smoke: every case completed and every folder is as expected"_s
                    : u"every folder checked: as expected"_s);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The program has two roles: with --step and at least a step, a folder and a count it is one
    // measured step, otherwise it is the driver that starts such steps.
    if (argc >= 5 && QByteArray(argv[1]) == "--step") {
        const QByteArray step = argv[2];
        const bool gui = !step.endsWith("-base");
        // The steps' own sandbox comes later; the platform wants a private runtime folder first.
        QTemporaryDir runtime;
        // Has to happen before the QApplication is created, which may read the variable as it
        // starts. Only the owner gets access, as a runtime folder requires. Being declared before
        // app, the folder also outlives it.
        if (runtime.isValid()) {
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        }
        std::unique_ptr<QCoreApplication> app;
        if (gui)
            app = std::make_unique<QApplication>(argc, argv);
        else
            app = std::make_unique<QCoreApplication>(argc, argv);
        // Read from the application object, which decodes the arguments and drops the options Qt
        // handles itself. Index 2 is the step, 3 the folder, 4 the expected count, and from 5 on
        // come the step's own extras, if there are any.
        const QStringList args = QCoreApplication::arguments();
        return bench::runStep(args[2], args[3], args[4].toInt(), args.mid(5));
    }
    // The driver shows no windows itself; it needs the application object for its own path and for
    // running processes.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool smoke = false;
    bool audioOnly = false;
    int n = 100000, runs = 3;
    // Read from left to right, a later argument overriding an earlier one: "--smoke 200" runs on
    // 200 files, but "200 --smoke" on 500, and "--runs 5 --smoke" makes a single run.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--smoke") {
            smoke = true;
            runs = 1;
            n = 500;
        } else if (args[i] == u"--audio") {
            audioOnly = true;
        } else if (args[i] == u"--runs" && i + 1 < args.size()) {
            // Takes the next argument as its value and steps over it. Zero, a negative number or a
            // word becomes 1, so every case has at least one run. A --runs with nothing after it
            // ends in the usage message.
            runs = std::max(1, args[++i].toInt());
        } else if (args[i].toInt() > 0) {
            n = args[i].toInt();
        } else {
            std::fprintf(stderr, "usage: quillora_bench [N] [--runs R] [--audio] | --smoke [N]\n");
            return 2;
        }
    }
    // Set for the steps, which inherit the environment: their QApplication then needs no display.
    // A platform chosen by the caller is left in place.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return runAll(n, runs, smoke, audioOnly);
}
