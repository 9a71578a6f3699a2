// The Access import of N names (default 100,000) through the real window and FInputMdb (offscreen,
// message boxes and the dialog answered by the test double): the import button pressed with an
// .mdb of one table of N names chosen as the source (written by the tests' database writer), the
// connection made (the reader process started, the tables, fields and record count read), the
// preview painted and scrolled to its last record, the import run, the completion message
// answered. The whole press is timed. Every row must hold its name afterwards and the database must
// be unchanged; else the run fails (exit 1). Target: ≤ 3 s at 100,000 names.
// Usage: quillora_mdbdialogbench [N] | --smoke N

#include "fakeservices.h"
#include "importdialogbench.h"
#include "mdbfile.h"
#include "sources/finputmdb.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using importdialogbench::nameOf;

namespace {

// One table: a number and a name a row, names from row 1.
QByteArray makeMdb(int names) {
    mdbfile::Table table{
        u"名单"_s, {{u"编号"_s, mdbfile::Kind::Long}, {u"新文件名"_s, mdbfile::Kind::Text}}, {}, {}};
    table.rows.reserve(names);
    for (int i = 1; i <= names; ++i)
        table.rows.append(QVariantList{i, nameOf(i)});
    return mdbfile::database({table});
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto [n, smoke] = importdialogbench::parseArgs(app.arguments());
    QTemporaryDir dir;
    const QByteArray bytes = makeMdb(n);
    const QString path = importdialogbench::writeSource(dir, u"名单.mdb"_s, bytes);
    if (path.isEmpty()) return 1;

    FakeServices services;
    FRename w(services);
    importdialogbench::listRows(w, n, w.OptAccess, path);

    int previewRows = 0;
    QString lastPreviewed;
    services.answerDialog([&](QDialog& d) {
        auto& m = static_cast<FInputMdb&>(d);
        m.CmdCon->click();
        m.Combo2->setCurrentIndex(1);
        QApplication::processEvents(); // the preview's first paint asks for its first block
        m.DataGrid1->scrollToBottom();
        // The last block is asked for once control is back in the event loop, and shown when the
        // reader has answered: however long that takes under load, the run waits for it.
        const QAbstractItemModel* preview = m.DataGrid1->model();
        previewRows = preview->rowCount();
        const auto last = [&] { return preview->index(previewRows - 1, 1).data().toString(); };
        static_cast<void>(QTest::qWaitFor([&] { return !last().isEmpty(); }, 60000)); // judged below
        lastPreviewed = last();
        m.CmdPut->click();
        return d.result();
    });
    const double seconds = importdialogbench::timedPress(w);

    const bool same = previewRows == n && lastPreviewed == nameOf(n) && services.dialogCalls.size() == 1 &&
                      importdialogbench::namesImported(w, n);
    const bool unchanged = importdialogbench::readFile(path) == bytes;
    return importdialogbench::report("mdb import through dialog", n, seconds, same, unchanged, smoke);
}
