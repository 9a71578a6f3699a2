// The wildcard and style tab at N files: the full wildcard preview and the regex preview against
// `sed -E` doing the same on the names, a style rename against a renameat2 loop, and one keystroke
// in TReplace2 and in TS with N rows listed against 10 rows. Every step is checked: a preview must
// give sed's names, the rename must leave every file once under its new name.
#include "app/frename.h"
#include "app/programvalues.h"
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include "testfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString nameOf(int i) {
    return u"photo_%1_trip"_s.arg(i, 6, 10, QChar(u'0'));
}

void makeFolder(const QString& root, int n) {
    QDir().mkpath(root);
    for (int i = 0; i < n; ++i) {
        QFile f(root + u'/' + nameOf(i) + u".jpg"_s);
        if (!f.open(QIODevice::NewOnly)) std::abort();
    }
}

void listFolder(FRename& w, const QString& root, int n) {
    std::vector<FileEntry> rows;
    rows.reserve(size_t(n) + 15);
    for (int i = 0; i < n; ++i)
        rows.push_back(FolderListing::listedEntry(root, nameOf(i) + u".jpg"_s));
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.LFilesR->setCaption(QString::number(n));
    w.FileCount = w.ProcCount = n;
}

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// sed -E with script over the names file; its output lines.
double sedTime(const QString& namesFile, const QString& script, QStringList& out) {
    QElapsedTimer t;
    t.start();
    QProcess sed;
    sed.start(u"sed"_s, {u"-E"_s, script, namesFile});
    sed.waitForFinished(-1);
    const double ms = msSince(t);
    out = QString::fromUtf8(sed.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return ms;
}

bool sameNames(const FRename& w, const QStringList& expected) {
    for (int i = 0; i < int(expected.size()); ++i)
        if (w.MSFlexGrid1->textMatrix(i + 1, ColCurName) != expected[i]) {
            std::fprintf(stderr, "row %d: %s, sed: %s\n", i + 1,
                         qPrintable(w.MSFlexGrid1->textMatrix(i + 1, ColCurName)), qPrintable(expected[i]));
            return false;
        }
    return true;
}

// Median time of nine keys typed at the end of box (each one and its removal).
double keystroke(TextBox* box) {
    QList<double> times;
    for (int k = 0; k < 9; ++k) {
        QElapsedTimer t;
        t.start();
        box->setText(box->text() + u'x');
        QApplication::processEvents();
        times << msSince(t);
        box->setText(box->text().chopped(1));
    }
    std::sort(times.begin(), times.end());
    return times[4];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir sandbox;
    testfixture::sandboxHome(sandbox);
    const QString root = sandbox.path() + u"/files"_s;
    makeFolder(root, n);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << nameOf(i);
    const QString namesFile = sandbox.path() + u"/names.txt"_s;
    {
        QFile f(namesFile);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(names.join(u'\n').toUtf8() + '\n');
    }

    FakeServices services;
    services.onMsgBox = [](const FakeServices::MsgCall&) { return int(vb::Yes); };
    FRename w(services);
    w.show();
    w.LDir->setCaption(root);
    bool ok = true;
    std::printf("%-34s %12s %12s %8s\n", "case (N files)", "quillora ms", "baseline ms", "ratio");

    // Full wildcard preview: find "_?" replace "-", the first match per name.
    w.SSTab1->setCurrentIndex(7);
    listFolder(w, root, n);
    w.TReplace2->setText(u"_?"_s);
    w.TReplaceNew2->setText(u"-"_s);
    w.CmdTPFPre->setText(u"全预览"_s);
    QElapsedTimer t;
    t.start();
    w.wordStyleRegexPinyin().CmdTPFPre_Click();
    const double wildcardMs = msSince(t);
    QStringList sedOut;
    const double wildcardSed = sedTime(namesFile, u"s/_./-/"_s, sedOut);
    ok = sameNames(w, sedOut) && ok;
    std::printf("%-34s %12.1f %12.1f %8.2f\n", "wildcard full preview / sed -E", wildcardMs, wildcardSed,
                wildcardMs / wildcardSed);

    // Keystrokes in TReplace2: N rows against 10 rows, after a first round that fills the text
    // and glyph caches, which would otherwise be paid by whichever case comes first.
    keystroke(w.TReplace2);
    const double keyN = keystroke(w.TReplace2);
    listFolder(w, root, 10);
    const double key10 = keystroke(w.TReplace2);
    std::printf("%-34s %12.3f %12.3f %8.2f\n", "keystroke TReplace2, N / 10 rows", keyN, key10, keyN / key10);

    // Regex preview (replace all): "([0-9]+)_trip" to "trip\1".
    w.SSTab1->setCurrentIndex(8);
    w.ChRex->setChecked(true);
    w.TS->setText(u"([0-9]+)_trip"_s);
    w.TR->setText(u"trip$1"_s);
    listFolder(w, root, n);
    t.restart();
    w.wordStyleRegexPinyin().CmdRex_Click();
    const double regexMs = msSince(t);
    const double regexSed = sedTime(namesFile, u"s/([0-9]+)_trip/trip\\1/g"_s, sedOut);
    ok = sameNames(w, sedOut) && ok;
    std::printf("%-34s %12.1f %12.1f %8.2f\n", "regex preview / sed -E", regexMs, regexSed,
                regexMs / regexSed);

    const double tsN = keystroke(w.TS);
    listFolder(w, root, 10);
    const double ts10 = keystroke(w.TS);
    std::printf("%-34s %12.3f %12.3f %8.2f\n", "keystroke TS, N / 10 rows", tsN, ts10, tsN / ts10);

    // Style rename: upper case, against a renameat2 loop doing the same renames back and forth.
    w.ChRex->setChecked(false);
    listFolder(w, root, n);
    w.OptFStyle[4]->setChecked(true);
    services.onMsgBox = [](const FakeServices::MsgCall&) { return int(vb::No); };
    t.restart();
    w.wordStyleRegexPinyin().CmdRename2_Click();
    const double styleMs = msSince(t);
    const int dfd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    t.restart();
    for (int i = 0; i < n; ++i) {
        const QByteArray from = (nameOf(i).toUpper() + u".jpg"_s).toUtf8(),
                         to = (nameOf(i) + u".jpg"_s).toUtf8();
        if (renameat2(dfd, from.constData(), dfd, to.constData(), RENAME_NOREPLACE) != 0) ok = false;
    }
    const double loopMs = msSince(t);
    ::close(dfd);
    ok = ok && w.SuccessCount == n && QDir(root).count() == uint(n) + 2;
    std::printf("%-34s %12.1f %12.1f %8.2f\n", "style rename / renameat2 loop", styleMs, loopMs,
                styleMs / loopMs);
    if (!ok) std::fprintf(stderr, "a result differed\n");
    return ok ? 0 : 1;
}
