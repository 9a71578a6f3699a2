// The spreadsheet import of N names (default 100,000) through the real window and FInputXls
// (offscreen, message boxes and the dialog answered by the test double): the import button pressed
// with a .xlsx of N names chosen as the source, the dialog's sheet preview painted and scrolled to
// its last row, the import run, the completion message answered. The time covers the whole press,
// reading the workbook included. Every row must hold its name afterwards and the workbook must be
// unchanged; else the run fails (exit 1). Target: ≤ 3 s at 100,000 names.
// Usage: quillora_xlsdialogbench [N] | --smoke N

#include "app/frename.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "sources/finputxls.h"
#include "workbookfiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString nameOf(int i) {
    return u"第%1张旅行照片"_s.arg(i, 6, 10, QChar(u'0'));
}

// A heading in A1, then the names in A2 down, each with a number beside it; shared strings.
QByteArray makeXlsx(int names) {
    QByteArray strings = "<si><t>新文件名</t></si>",
               data = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";
    for (int i = 1; i <= names; ++i) {
        const QByteArray r = QByteArray::number(i + 1);
        strings += "<si><t>" + nameOf(i).toUtf8() + "</t></si>";
        data += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(i) +
                "</v></c><c r=\"B" + r + "\"><v>" + r + "</v></c></row>";
    }
    return workbookfiles::zip(workbookfiles::xlsxParts({u"名单"_s}, {data}, strings));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool smoke = args.value(1) == u"--smoke";
    const int given = (smoke ? args.value(2) : args.value(1)).toInt();
    const int n = given > 0 ? given : 100000;

    QTemporaryDir dir;
    const QString path = dir.filePath(u"名单.xlsx"_s);
    const QByteArray bytes = makeXlsx(n);
    QFile out(path);
    if (!dir.isValid() || !out.open(QIODevice::NewOnly) || out.write(bytes) != bytes.size()) return 1;
    out.close();

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(9);
    std::vector<FileEntry> rows;
    rows.reserve(size_t(n) + 15);
    for (int i = 1; i <= n; ++i) {
        FileEntry e;
        e[ColOrgName] = e[ColCurName] = u"旧名"_s + QString::number(i);
        e[ColOrgExt] = e[ColCurExt] = u"*.jpg"_s;
        e[ColPath] = u"/data"_s;
        rows.push_back(std::move(e));
    }
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.FileCount = n;
    w.LFilesR->setCaption(QString::number(n));
    w.OptXls->setChecked(true);
    w.LFSource->setCaption(path);
    w.CmdInPut->setEnabled(true);
    QApplication::processEvents();

    int previewRows = 0;
    services.answerDialog([&](QDialog& d) {
        auto& x = static_cast<FInputXls&>(d);
        QApplication::processEvents(); // the preview's first paint
        x.SheetView->scrollToBottom();
        QApplication::processEvents();
        previewRows = x.SheetView->model()->rowCount();
        QTest::mouseClick(x.Label5, Qt::LeftButton);
        x.CmdDone->click();
        return d.result();
    });
    QElapsedTimer timer;
    timer.start();
    w.CmdInPut->click();
    QApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    bool same = previewRows == n + 1 && services.dialogCalls.size() == 1;
    for (int i = 1; same && i <= n; ++i)
        same = w.MSFlexGrid1->textMatrix(i, ColCurName) == nameOf(i);
    const bool unchanged = readFile(path) == bytes;
    std::printf("%-28s %8s %10s %8s\n", "case", "names", "ms", "target");
    std::printf("%-28s %8d %10.1f %8s%s%s\n", "xlsx import through dialog", n, seconds * 1e3, "3000",
                same ? "" : "  WRONG NAMES", unchanged ? "" : "  WORKBOOK CHANGED");
    if (smoke) std::printf("(smoke run: the time means nothing here)\n");
    return same && unchanged ? 0 : 1;
}
