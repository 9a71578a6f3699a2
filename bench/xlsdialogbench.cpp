// The spreadsheet import of N names (default 100,000) through the real window and FInputXls
// (offscreen, message boxes and the dialog answered by the test double): the import button pressed
// with a .xlsx of N names chosen as the source, the dialog's sheet preview painted and scrolled to
// its last row, the import run, the completion message answered. The time covers the whole press,
// reading the workbook included. Every row must hold its name afterwards and the workbook must be
// unchanged; else the run fails (exit 1). Target: ≤ 3 s at 100,000 names.
// Usage: quillora_xlsdialogbench [N] | --smoke N

#include "fakeservices.h"
#include "importdialogbench.h"
#include "sources/finputxls.h"
#include "workbookfiles.h"

#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using importdialogbench::nameOf;

namespace {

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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto [n, smoke] = importdialogbench::parseArgs(app.arguments());
    QTemporaryDir dir;
    const QByteArray bytes = makeXlsx(n);
    const QString path = importdialogbench::writeSource(dir, u"名单.xlsx"_s, bytes);
    if (path.isEmpty()) return 1;

    FakeServices services;
    FRename w(services);
    importdialogbench::listRows(w, n, w.OptXls, path);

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
    const double seconds = importdialogbench::timedPress(w);

    const bool same =
        previewRows == n + 1 && services.dialogCalls.size() == 1 && importdialogbench::namesImported(w, n);
    const bool unchanged = importdialogbench::readFile(path) == bytes;
    return importdialogbench::report("xlsx import through dialog", n, seconds, same, unchanged, smoke);
}
