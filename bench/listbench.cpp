// Benchmark of the list editing on N rows in the real window (offscreen, message boxes and the sort
// dialog answered by the test double):
// - the natural sort through FSortR (首组数值) of N shuffled names, against `LC_ALL=C sort -V` on
//   the same names; the order must equal the command's;
// - removing the middle half of N rows in one press of the remove button, against the same at N/10;
// - writing the old/new name table of N rows (full-path form), against the same at N/10.
// Every case checks its outcome; a difference fails the run (exit 1). Times are wall seconds of
// the handler alone, the median of R runs.
// Usage: quillora_listbench [N] [--runs R] [--smoke N]

#include "app/frename.h"
#include "app/programvalues.h"
#include "benchkit.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "listedit/listeditpart.h"
#include "listedit/nametable.h"
#include "testfixture.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Names that differ in one number, in shuffled order.
QStringList shuffledNames(int n) {
    std::vector<int> numbers(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        numbers[size_t(i)] = i * 7 + 1;
    std::shuffle(numbers.begin(), numbers.end(), QRandomGenerator(11));
    QStringList names;
    names.reserve(n);
    for (int number : numbers)
        names << u"旅行照片第"_s + QString::number(number) + u"张"_s;
    return names;
}

// A window on tab 5 listing the names (folder /data, "*.jpg"), as a read leaves it.
struct ListedWindow {
    FakeServices services;
    std::unique_ptr<FRename> w;
    explicit ListedWindow(const QStringList& names) : w(std::make_unique<FRename>(services)) {
        w->show();
        w->SSTab1->setCurrentIndex(5);
        std::vector<FileEntry> rows;
        rows.reserve(size_t(names.size()) + 15);
        for (const QString& name : names) {
            FileEntry e;
            e[ColOrgName] = e[ColCurName] = name;
            e[ColOrgExt] = e[ColCurExt] = u"*.jpg"_s;
            e[ColPath] = u"/data"_s;
            rows.push_back(std::move(e));
        }
        while (rows.size() < 15)
            rows.emplace_back();
        w->MSFlexGrid1->list().resetRows(std::move(rows));
        w->FileCount = int(names.size());
        w->LFilesR->setCaption(QString::number(names.size()));
        QApplication::processEvents();
    }
    ~ListedWindow() { w->hide(); }
    QStringList names() const {
        QStringList out;
        for (int r = 1; r <= w->FileCount; ++r)
            out << w->MSFlexGrid1->textMatrix(r, ColOrgName);
        return out;
    }
};

// Wall seconds of f, the events it leaves included.
double timed(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e9;
}

// The sort of n names through the dialog; the sorted names, or none when the run failed.
double sortRun(const QStringList& names, QStringList& sorted) {
    ListedWindow lw(names);
    lw.services.answerMsgs({vb::Yes, vb::OK, vb::OK});
    lw.services.answerDialog([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(u"OptFirst"_s)->click();
        dialog.findChild<QPushButton*>(u"CmdSort"_s)->click();
        return dialog.result();
    });
    const double s = timed([&] { lw.w->listEdit().CmdSort_Click(0); });
    sorted = lw.services.msgPrompts().value(2) == u"排序结束！" ? lw.names() : QStringList();
    return s;
}

// Removes the middle half of the listed rows with one press of the remove button.
double removeRun(const QStringList& names, bool& ok) {
    ListedWindow lw(names);
    const int n = int(names.size());
    lw.w->MSFlexGrid1->setRow(n / 4 + 1);
    lw.w->MSFlexGrid1->setRowSel(n / 4 + n / 2);
    const double s = timed([&] { lw.w->CmdRomoveSelectedFiles->click(); });
    const QStringList expected = names.mid(0, n / 4) + names.mid(n / 4 + n / 2);
    ok = lw.names() == expected && lw.w->LFilesR->caption() == QString::number(expected.size());
    return s;
}

// Writes the table of the listed rows (full-path form) into dataFolder.
double tableRun(const QStringList& names, const QString& dataFolder, bool& ok) {
    ListedWindow lw(names);
    lw.w->ProcCount = int(names.size());
    lw.w->CmdSnap->setEnabled(true);
    lw.services.answerMsgs({vb::Yes, vb::No});
    const QString saved = programValues().DataFolder;
    programValues().DataFolder = dataFolder;
    const double s = timed([&] { lw.w->listEdit().CmdSnap_Click(); });
    programValues().DataFolder = saved;
    const QStringList lines = QString::fromUtf8([&] {
                                  QFile f(dataFolder + u'/' + NameTableFileName);
                                  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                              }())
                                  .split(u"\r\n"_s);
    ok = lines.size() == names.size() + 1 &&
         lines.value(0) == u"/data/"_s + names[0] + u".jpg → "_s + names[0] + u".jpg"_s;
    return s;
}

} // namespace

using benchkit::median;
using benchkit::readLines;
using benchkit::Row;
using benchkit::writeLines;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const std::optional<benchkit::Args> parsed = benchkit::parseArgs(args, 40);
    if (!parsed) {
        std::fprintf(stderr, "usage: quillora_listbench [N >= 40] [--runs R] [--smoke N]\n");
        return 2;
    }
    const int n = parsed->n, runs = parsed->runs;
    QTemporaryDir sandbox;
    if (!testfixture::sandboxHome(sandbox, testfixture::RuntimeDir::Sandboxed)) return 1;
    const QStringList big = shuffledNames(n);
    const QStringList small = shuffledNames(n / 10);
    std::vector<Row> rows;

    {
        const QString in = sandbox.filePath(u"sort-in.txt"_s), out = sandbox.filePath(u"sort-out.txt"_s);
        writeLines(in, big);
        std::vector<double> ours, base;
        QStringList sorted;
        for (int r = 0; r < runs; ++r) {
            ours.push_back(sortRun(big, sorted));
            QProcess p;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(u"LC_ALL"_s, u"C"_s);
            p.setProcessEnvironment(e);
            QElapsedTimer t;
            t.start();
            p.start(u"sort"_s, {u"-V"_s, in, u"-o"_s, out});
            const bool done = p.waitForFinished(-1) && p.exitCode() == 0;
            base.push_back(done ? double(t.nsecsElapsed()) / 1e9 : -1);
        }
        if (*std::min_element(base.begin(), base.end()) < 0 || sorted.isEmpty() || readLines(out) != sorted) {
            std::printf("FAILED the natural sort differs from sort -V\n");
            return 1;
        }
        rows.push_back({u"sort through FSortR"_s, median(ours), median(base), u"sort -V"_s, 2.0});
    }
    {
        std::vector<double> ours, base;
        bool okBig = true, okSmall = true;
        for (int r = 0; r < runs; ++r) {
            ours.push_back(removeRun(big, okBig));
            base.push_back(removeRun(small, okSmall));
            if (!okBig || !okSmall) {
                std::printf("FAILED removing the middle half left other rows\n");
                return 1;
            }
        }
        rows.push_back({u"remove half the rows"_s, median(ours), median(base), u"at N/10"_s, 11.0});
    }
    {
        std::vector<double> ours, base;
        bool okBig = true, okSmall = true;
        const QString dataBig = sandbox.filePath(u"data-big"_s),
                      dataSmall = sandbox.filePath(u"data-small"_s);
        if (!testfixture::makeFiles(sandbox.path(), {u"data-big/"_s, u"data-small/"_s})) return 1;
        for (int r = 0; r < runs; ++r) {
            ours.push_back(tableRun(big, dataBig, okBig));
            base.push_back(tableRun(small, dataSmall, okSmall));
            if (!okBig || !okSmall) {
                std::printf("FAILED the old/new name table is not as listed\n");
                return 1;
            }
        }
        rows.push_back({u"old/new name table"_s, median(ours), median(base), u"at N/10"_s, 11.0});
    }

    benchkit::printTable(rows, n, "rows", runs);
    return 0;
}
