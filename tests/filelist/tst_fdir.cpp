/*
 * Drives the folder dialog through its real widgets, looked up by object name, and checks which
 * path it reports. Each test builds the dialog from two temporary folders: the first is what
 * chosenFolder() gives until a folder is clicked, the second is the folder listed at the start.
 * Where exec() is used it blocks, so the clicks are queued beforehand with a zero timer and run
 * inside its event loop.
 */
#include "filelist/fdir.h"
#include "platform/captionlabel.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Matches the full path kept in Qt::UserRole, not the row's text. Null means no such row, which
// callers also use to check absence.
QListWidgetItem* entryFor(QListWidget* list, const QString& path) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == path) return list->item(i);
    }
    return nullptr;
}

QPoint centreOf(QListWidget* list, QListWidgetItem* item) {
    // Scrolling comes first because visualItemRect() is in viewport coordinates: the centre of a
    // row out of view would lie outside the viewport and the click would miss it.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

} // namespace

class TstFDir : public QObject {
    Q_OBJECT
private slots:
    void init();
    void closingAtOnce_data();
    void closingAtOnce();
    void lastClickedFolderIsTheResult();
    void failedDriveChangeKeepsLists();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_start;
};

void TstFDir::init() {
    // Runs before every test and data row on the same m_start; mkpath() also succeeds for folders
    // that already exist.
    for (const char* sub : {"alpha/inner", "beta", ".hidden"})
        QVERIFY(QDir(m_start.path()).mkpath(QString::fromLatin1(sub)));
}

void TstFDir::closingAtOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("applied");
    QTest::newRow("OK") << "CmdOK" << true;
    QTest::newRow("Cancel") << "CmdCancel" << false;
    QTest::newRow("close box") << "" << false;
}

void TstFDir::closingAtOnce() {
    QFETCH(QString, how);
    QFETCH(bool, applied);
    FDir dlg(m_data.path(), m_start.path());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("指定目录"));
    QCOMPARE(dlg.findChild<QPushButton*>("CmdOK")->text(), QStringLiteral("确  定"));
    QCOMPARE(dlg.findChild<QPushButton*>("CmdCancel")->text(), QStringLiteral("取  消"));
    QTimer::singleShot(0, &dlg, [&] {
        if (how.isEmpty())
            dlg.close();
        else
            QTest::mouseClick(dlg.findChild<QPushButton*>(how), Qt::LeftButton);
    });
    // Only OK accepts the folder; Cancel and the close box reject it.
    QCOMPARE(dlg.exec(), applied ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // No folder is clicked in any row, so even OK leaves the path the dialog was built with.
    QCOMPARE(dlg.chosenFolder(), m_data.path());
    QVERIFY(!dlg.isVisible());
}

void TstFDir::lastClickedFolderIsTheResult() {
    FDir dlg(m_data.path(), m_start.path());
    auto* dir1 = dlg.findChild<QListWidget*>("Dir1");
    auto* label = dlg.findChild<CaptionLabel*>("LDir");
    QVERIFY(dir1 && label);
    const QString alpha = m_start.path() + "/alpha";
    const QString beta = m_start.path() + "/beta";
    QCOMPARE(dlg.listedFolder(), m_start.path());
    QVERIFY(!entryFor(dir1, m_start.path() + "/.hidden"));
    QVERIFY(entryFor(dir1, QStringLiteral("/"))); // the path down from the root is listed too

    QString afterFirst, afterOpen, listedAfterOpen;
    QTimer::singleShot(0, &dlg, [&] {
        // A failing QVERIFY only returns from this lambda. The guard then rejects the dialog so
        // that exec() ends instead of blocking; after the OK click the dialog is already hidden
        // and nothing happens.
        const auto closeAnyway = qScopeGuard([&] {
            if (dlg.isVisible()) dlg.reject();
        });
        QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, centreOf(dir1, entryFor(dir1, beta)));
        afterFirst = label->caption();
        // Opening alpha by double-click lists its subfolders; the label keeps the clicked path.
        // A double-click is a click followed by the double-click event.
        const QPoint atAlpha = centreOf(dir1, entryFor(dir1, alpha));
        QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, atAlpha);
        QTest::mouseDClick(dir1->viewport(), Qt::LeftButton, {}, atAlpha);
        listedAfterOpen = dlg.listedFolder();
        QVERIFY(entryFor(dir1, alpha + "/inner"));
        afterOpen = label->caption();
        QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {},
                          centreOf(dir1, entryFor(dir1, alpha + "/inner")));
        QTest::mouseClick(dlg.findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // The clicks go beta, alpha, alpha/inner, and the last one counts.
    QCOMPARE(dlg.chosenFolder(), alpha + "/inner");
    QCOMPARE(afterFirst, beta);
    QCOMPARE(listedAfterOpen, alpha);
    QCOMPARE(afterOpen, alpha);
}

void TstFDir::failedDriveChangeKeepsLists() {
    // The dialog is never executed here: the combo box is changed from code and the effects are
    // checked straight after.
    FDir dlg(m_data.path(), m_start.path());
    auto* drive1 = dlg.findChild<QComboBox*>("Drive1");
    auto* dir1 = dlg.findChild<QListWidget*>("Dir1");
    QVERIFY(drive1 && drive1->count() >= 1);
    QCOMPARE(drive1->itemData(0).toString(), QStringLiteral("/"));
    const int before = drive1->currentIndex();
    const int rows = dir1->count();
    // A volume without a medium: its folder cannot be opened.
    drive1->addItem(QStringLiteral("/media/none"), m_start.path() + "/missing");
    // The added row is the last one. Its folder was never created, so the selection must return to
    // the earlier index.
    drive1->setCurrentIndex(drive1->count() - 1);
    QCOMPARE(drive1->currentIndex(), before);
    QCOMPARE(dlg.listedFolder(), m_start.path());
    QCOMPARE(dir1->count(), rows);
    QCOMPARE(dlg.chosenFolder(), m_data.path());
    // A volume that opens moves the folder list to its root; the label stays.
    drive1->addItem(QStringLiteral("/media/data"), m_data.path());
    // The row that failed is still in the box: starting from one drive, this selects index 2.
    drive1->setCurrentIndex(drive1->count() - 1);
    QCOMPARE(dlg.listedFolder(), m_data.path());
    QCOMPARE(drive1->currentIndex(), drive1->count() - 1);
    QCOMPARE(dlg.chosenFolder(), m_data.path());
}

QTEST_MAIN(TstFDir)
#include "tst_fdir.moc"
