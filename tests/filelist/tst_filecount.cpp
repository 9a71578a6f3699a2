// The list count: every write of LFilesR's caption brings FileCount, the list and rename buttons
// and the number tab's start into line with it, and lays the count line out again.
#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFileCount : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listCount_data();
    void listCount();

private:
    QTemporaryDir m_sandbox;
};

void TestFileCount::initTestCase() {
    QVERIFY(testfixture::sandboxHome(m_sandbox));
}

void TestFileCount::listCount_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("countBefore");  // FileCount as the writer left it
    QTest::addColumn<bool>("zeroPadding"); // ChNum ticked before the write
    QTest::addColumn<bool>("descending");  // ChckDown ticked before the write
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<bool>("emptied"); // the empty-list branch ran
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("readEnabled");
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<QString>("series"); // TSeries after; null = as before the write

    //                              tab cnt  pad    down   caption  after emptied add    read   rename series
    QTest::newRow("empty on tab 5") << 5 << 3 << true << false << u""_s << 3 << true << true << false << false
                                    << u"1"_s;
    QTest::newRow("empty on tab 3") << 3 << 3 << false << false << u""_s << 3 << true << true << false
                                    << false << QString();
    QTest::newRow("empty on tab 7") << 7 << 3 << false << false << u""_s << 3 << true << true << false
                                    << false << QString();
    QTest::newRow("empty on tab 0") << 0 << 3 << false << false << u""_s << 3 << true << false << false
                                    << false << QString();
    QTest::newRow("zero on tab 5") << 5 << 0 << false << false << u"0"_s << 0 << true << true << true << false
                                   << QString();
    QTest::newRow("zero on tab 10") << 10 << 0 << false << false << u"0"_s << 0 << true << true << true
                                    << false << QString();
    QTest::newRow("zero on tab 1") << 1 << 0 << false << false << u"0"_s << 0 << true << false << true
                                   << false << QString();
    QTest::newRow("12 descending") << 0 << 12 << false << true << u"12"_s << 12 << false << true << false
                                   << true << u"012"_s;
    QTest::newRow("12 ascending") << 0 << 12 << false << false << u"12"_s << 12 << false << true << false
                                  << true << QString();
    QTest::newRow("walk form") << 0 << 7 << false << false << u" 7"_s << 7 << false << true << false << true
                               << QString();
    QTest::newRow("caption wins") << 0 << 0 << false << false << u"5"_s << 5 << true << false << false
                                  << false << QString();
}

void TestFileCount::listCount() {
    QFETCH(int, tab);
    QFETCH(int, countBefore);
    QFETCH(bool, zeroPadding);
    QFETCH(bool, descending);
    QFETCH(QString, caption);
    QFETCH(int, countAfter);
    QFETCH(bool, emptied);
    QFETCH(bool, addEnabled);
    QFETCH(bool, readEnabled);
    QFETCH(bool, renameEnabled);
    QFETCH(QString, series);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(tab);
    if (zeroPadding) w.ChNum->setChecked(true);
    if (descending) {
        w.ChckDown->setChecked(true);
        w.TNoBits->setText(u"3"_s);
    }
    // A list in the renamed state with every button on, the read button off.
    for (QWidget* b :
         std::initializer_list<QWidget*>{w.CmdReName, w.CmdRomoveSelectedFiles, w.CmdRefresh, w.CmdSnap,
                                         w.CmdUndo, w.CmdAddNewFiles, w.ChckDown, w.CmdFileExt})
        b->setEnabled(true);
    w.CmdReadFiles->setEnabled(false);
    w.CmbFileFilter->setEnabled(false);
    w.ProgressBar1->setValue(50);
    w.setPreviewText(u"样例"_s);
    w.FileCount = countBefore;
    const QString seriesBefore = w.TSeries->text();
    {
        // Writing the caption it already shows would run nothing.
        const QSignalBlocker quiet(w.LFilesR);
        w.LFilesR->setCaption(u"99"_s);
    }

    w.LFilesR->setCaption(caption);

    QCOMPARE(w.FileCount, countAfter);
    QCOMPARE(w.CmdAddNewFiles->isEnabled(), addEnabled);
    QCOMPARE(w.CmdReadFiles->isEnabled(), readEnabled);
    QCOMPARE(w.CmdReName->isEnabled(), renameEnabled);
    QCOMPARE(w.TSeries->text(), series.isNull() ? seriesBefore : series);
    if (tab == 5) QVERIFY(!w.ChNum->isChecked());
    // The empty-list branch ends the renamed state and re-arms the list controls; a count only
    // enables the removal and the descending box.
    QCOMPARE(w.CmdRomoveSelectedFiles->isEnabled(), !emptied);
    QCOMPARE(w.ChckDown->isEnabled(), !emptied);
    for (QWidget* b : std::initializer_list<QWidget*>{w.CmdRefresh, w.CmdSnap, w.CmdUndo})
        QCOMPARE(b->isEnabled(), !emptied);
    QCOMPARE(w.CmbFileFilter->isEnabled(), emptied);
    QCOMPARE(w.ProgressBar1->value(), emptied ? 0 : 50);
    if (emptied) {
        QCOMPARE(w.PreviewText(), PreviewPlaceholder);
        for (QCheckBox* box : {w.ChckBegin, w.ChckDown, w.ChckNewFileName})
            QVERIFY(!box->isChecked());
    }
    if (descending) {
        for (UpDown* spinner : {w.UpDownNoStart, w.UpDownNoStartLargeChange}) {
            QCOMPARE(spinner->min(), countAfter);
            QCOMPARE(spinner->value(), countAfter);
        }
    }
    // The count line keeps 20 twips between its labels whatever the number of digits.
    QCOMPARE(w.LFilesR->x() - (w.Label8->x() + w.Label8->width()), twipsToPx(20));
    QCOMPARE(w.Label10->x() - (w.LFilesR->x() + w.LFilesR->width()), twipsToPx(20));
}

QTEST_MAIN(TestFileCount)
#include "tst_filecount.moc"
