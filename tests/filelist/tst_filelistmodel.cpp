// The list model: grid numbering (row 0 = header), block operations and what counts as a file row.
#include "filelist/filelistmodel.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Builds a row whose current name equals its original one. The extension is stored as given, so
// callers pass it in the starred form of a row, such as "*.txt".
FileEntry file(const QString& name, const QString& ext) {
    FileEntry e;
    e[ColOrgName] = name;
    e[ColOrgExt] = ext;
    e[ColCurName] = name;
    e[ColCurExt] = ext;
    e[ColPath] = QStringLiteral("/tmp/list");
    return e;
}

// Filler rows come out as empty strings, so a wrong number of rows shows up in the compared list
// as well as a wrong order.
QStringList names(const FileListModel& m) {
    QStringList out;
    for (int r = 1; r < m.rows(); ++r)
        out << m.text(r, ColOrgName);
    return out;
}
} // namespace

class TestFileListModel : public QObject {
    Q_OBJECT
private slots:
    void rowsAndCells();
    void blocksKeepGridNumbering();
    void holdsFile_data();
    void holdsFile();
    void coloursAndColumns();
};

void TestFileListModel::rowsAndCells() {
    FileListModel m;
    QCOMPARE(m.rows(), 1); // the header alone
    QCOMPARE(m.rowCount(), 0);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);

    m.setRows(16);
    QCOMPARE(m.rows(), 16);
    QCOMPARE(m.rowCount(), 15);
    QCOMPARE(inserted.count(), 1);
    // rowsInserted carries parent, first and last row, the last one included: growing from 1 to 16
    // grid rows adds model rows 0 to 14.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 14);

    m.setText(0, ColOrgName, QStringLiteral("原文件名"));
    m.setText(1, ColOrgName, QStringLiteral("报告"));
    QCOMPARE(m.headerData(ColOrgName, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("原文件名"));
    QCOMPARE(m.data(m.index(0, ColOrgName), Qt::DisplayRole).toString(), QStringLiteral("报告"));
    QCOMPARE(m.text(1, ColOrgName), QStringLiteral("报告"));

    // Outside the grid: reads are empty, writes change nothing.
    m.setText(16, 0, QStringLiteral("x"));
    m.setText(1, 6, QStringLiteral("x")); // column 6 does not exist with 6 columns
    QCOMPARE(m.text(16, 0), QString());
    QCOMPARE(m.text(1, 6), QString());
    QCOMPARE(m.text(-1, 0), QString());

    m.setRows(0); // never below the header
    QCOMPARE(m.rows(), 1);
    // All 15 rows go in one removal signal, not one signal a row.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(m.text(0, ColOrgName), QStringLiteral("原文件名")); // the header stays
    m.setRows(16);
    QCOMPARE(m.text(1, ColOrgName), QString()); // a grown row is a blank filler row
}

void TestFileListModel::blocksKeepGridNumbering() {
    FileListModel m;
    // The spies are made after this call, so the counts below start without the append. The four
    // files take grid rows 1 to 4.
    m.appendEntries({file("a", "*.txt"), file("b", "*.txt"), file("c", "*.txt"), file("d", "*.txt")});
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);

    m.insertEntries(3, {file("x", "*.jpg"), file("y", "*.jpg")}); // before grid row 3
    QCOMPARE(names(m), QStringList({"a", "b", "x", "y", "c", "d"}));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 2); // model row = grid row - 1
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);

    // The second argument is a count, not a last row: grid rows 2, 3 and 4 go, which are model
    // rows 1 to 3 in the signal.
    m.removeGridRows(2, 3); // b, x, y
    QCOMPARE(names(m), QStringList({"a", "c", "d"}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 3);

    // Grid row 3 is "d", the last one, so of the 10 rows asked for only 1 is taken.
    m.removeGridRows(3, 10); // cut at the end, never the header
    QCOMPARE(names(m), QStringList({"a", "c"}));
    m.removeGridRows(0, 1); // the header is never removed
    QCOMPARE(names(m), QStringList({"a", "c"}));
    // Still 2: the refused removal of the header must not send a signal either.
    QCOMPARE(removed.count(), 2);

    m.insertEntries(99, {file("z", "")}); // past the end = append
    QCOMPARE(names(m), QStringList({"a", "c", "z"}));
}

void TestFileListModel::holdsFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("holds");
    QTest::newRow("name and extension") << "photo.final"
                                        << "*.JPG" << true;
    // An empty name cell alone does not make a filler row; the extension cell has to be looked at
    // too.
    QTest::newRow("dot-name: empty name cell") << ""
                                               << "*.htaccess" << true;
    QTest::newRow("no extension") << "README"
                                  << "" << true;
    QTest::newRow("filler row") << ""
                                << "" << false;
}

void TestFileListModel::holdsFile() {
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(bool, holds);
    FileListModel m;
    m.setRows(16);
    m.setEntry(1, file(name, ext));
    // The header gets a text first, so that the check of row 0 shows it is refused as the header
    // and not just for being blank.
    m.setText(0, ColOrgName, QStringLiteral("原文件名"));
    QCOMPARE(m.holdsFile(1), holds);
    QVERIFY(!m.holdsFile(0)); // the header is no file
    QVERIFY(!m.holdsFile(2));
    QVERIFY(!m.holdsFile(16)); // past the end
}

void TestFileListModel::coloursAndColumns() {
    FileListModel m;
    m.setRows(6);
    QCOMPARE(m.backColor(2, 0), ColorWhite);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    // Here both arguments are row numbers and the last one is included: rows 2, 3 and 4 change
    // colour and are reported in a single dataChanged.
    m.setRowsBackColor(2, 4, ColorFailed);
    QCOMPARE(changed.count(), 1);
    for (int r = 1; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            QCOMPARE(m.backColor(r, c), r >= 2 && r <= 4 ? ColorFailed : ColorWhite);
    // Model row 2 is grid row 3, the middle of the coloured block; column 5 is the last of the
    // six.
    QCOMPARE(m.data(m.index(2, 5), FileListModel::BackColorRole).toUInt(), ColorFailed);

    // The seventh column comes and goes with its content.
    m.setCols(7);
    m.setText(0, ColClicked, QStringLiteral("h"));
    m.setText(3, ColClicked, QStringLiteral("已单击"));
    QCOMPARE(m.columnCount(), 7);
    // Narrowing to six columns has to throw the seventh column's texts away, in the header as
    // well, so that they do not come back when it is widened again.
    m.setCols(6);
    m.setCols(7);
    QCOMPARE(m.text(3, ColClicked), QString());
    QCOMPARE(m.text(0, ColClicked), QString());

    m.setText(0, 0, QStringLiteral("原文件名"));
    m.setText(1, 0, QStringLiteral("a"));
    // Clearing empties the texts, the header's included, and resets the colours, but keeps the
    // number of rows: 6 before and after.
    m.clearCells();
    QCOMPARE(m.rows(), 6);
    QCOMPARE(m.text(0, 0), QString());
    QCOMPARE(m.text(1, 0), QString());
    QCOMPARE(m.backColor(3, 0), ColorWhite);
}

QTEST_GUILESS_MAIN(TestFileListModel)
#include "tst_filelistmodel.moc"
