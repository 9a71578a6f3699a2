// Every window at the size it opens with: no control shows its text cut, and no arrow pair is
// stretched into an empty box. Measured with the fonts the program runs with (the CJK fonts that
// scripts/setup installs), on every tab of the main window and in every dialog.
#include "../sources/dbfbytes.h"
#include "app/frename.h"
#include "fakeservices.h"
#include "filelist/fdir.h"
#include "listedit/fsortr.h"
#include "modes/number_series/fnumbsplit.h"
#include "platform/updown.h"
#include "sources/accessreader.h"
#include "sources/finputdbf.h"
#include "sources/finputmdb.h"
#include "sources/finputtxt.h"
#include "sources/finputxls.h"
#include "sources/workbook.h"
#include "tabfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A table source whose names are as long as real ones.
class LongNamesReader final : public AccessReader {
public:
    bool open(const QString&) override { return true; }
    void close() override {}
    std::optional<QStringList> tableNames() override {
        return QStringList{u"Categories"_s, u"Order Details"_s};
    }
    std::optional<QStringList> fieldNames(int) override {
        return QStringList{u"CompanyName"_s, u"联系人职务"_s};
    }
    // Row numbers stop at 3 whatever is asked for: start 2 with most 5 gives rows 2 and 3, and
    // start 4 gives no values at all.
    ReadResult<Rows> rows(int, int, qint64 start, qint64 most) override {
        Rows rows{{}, 3, {}};
        for (qint64 r = start; r < start + most && r <= 3; ++r)
            rows.values << u"Alfreds Futterkiste"_s;
        return rows;
    }
};

// A control laid out by a layout and shown: what a user sees.
bool shown(const QWidget* w) {
    // isVisibleTo asks whether the control would show along with its window, so controls on tab
    // pages that are not current are left out. A control with an Ignored policy tells the layout
    // to disregard its size hint, so comparing its width with that hint would prove nothing.
    return w->isVisibleTo(w->window()) && w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored;
}

// The controls of window whose text does not fit into them, as "name: text".
QStringList cutControls(const QWidget& window) {
    QStringList cut;
    // A control without an object name is reported by its class name, so that the failure message
    // still points somewhere.
    const auto report = [&cut](const QWidget* w, const QString& text) {
        cut << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName()) +
                   u": "_s + text;
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!shown(w)) continue;
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (!b->text().isEmpty() && b->width() < b->sizeHint().width()) report(w, b->text());
        } else if (auto* l = qobject_cast<const QLabel*>(w)) {
            // A label that wraps may be narrower than its hint, because it can continue on further
            // lines.
            if (!l->wordWrap() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
                report(w, l->text());
        } else if (auto* e = qobject_cast<const QLineEdit*>(w);
                   e && !qobject_cast<const QComboBox*>(w->parent())) {
            // The frame and the inner margins take 8 pixels, the cursor after the text one more.
            if (e->width() < e->fontMetrics().horizontalAdvance(e->text()) + 10) report(w, e->text());
        } else if (auto* c = qobject_cast<const QComboBox*>(w);
                   c && !c->isEditable() && !c->currentText().isEmpty()) {
            // Only fixed-choice combo boxes are measured. An editable one is skipped here, and its
            // inner line edit is skipped by the parent test above.
            if (c->width() < c->sizeHint().width()) report(w, c->currentText());
        }
    }
    return cut;
}

// Arrow pairs that a layout stretched beyond an arrow's width or a text box's height.
QStringList stretchedSpinners(const QWidget& window) {
    QStringList stretched;
    // A line edit that is never shown gives the normal text box height for the current style and
    // font, so the limit follows the fonts installed. With a hint of 22, an arrow pair 24 high
    // passes and one 25 high is reported.
    const int boxHeight = QLineEdit().sizeHint().height();
    for (const UpDown* u : window.findChildren<UpDown*>())
        if (shown(u) && (u->width() > 24 || u->height() > boxHeight + 2))
            stretched << u->objectName() + u" %1x%2"_s.arg(u->width()).arg(u->height());
    return stretched;
}

// QVERIFY2 returns from this function only. After cut text the arrow pairs are not looked at, but
// the calling test carries on with its next line.
void checkWindow(QWidget& window) {
    window.show();
    // Pending layout and resize events are delivered here, so the widths read below are the
    // settled ones.
    QApplication::processEvents();
    const QStringList cut = cutControls(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
    const QStringList stretched = stretchedSpinners(window);
    QVERIFY2(stretched.isEmpty(), qPrintable(stretched.join(u"; "_s)));
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
    QTemporaryDir m_sandbox;

private slots:
    void initTestCase() { QVERIFY(TabFixture::sandboxHome(m_sandbox)); }

    void mainWindowTabs_data() {
        QTest::addColumn<int>("tab");
        // The bound is inclusive and gives eleven rows, 0 to 10. A tab beyond index 10 is not
        // measured until it is raised.
        for (int t = 0; t <= 10; ++t)
            QTest::addRow("tab %d", t) << t;
    }
    void mainWindowTabs() {
        QFETCH(int, tab);
        TabFixture::Window w;
        TabFixture::listFiles(*w.w, {u"第一张旅行照片"_s, u"IMG_20230101_123456"_s});
        TabFixture::chooseTab(*w.w, tab);
        checkWindow(*w.w);
    }

    void dialogs_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* name :
             {"FSortR", "FNumbSplit", "FInputTxt", "FDir", "FInputXls", "FInputMdb", "FInputDBF"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogs() {
        QFETCH(QString, dialog);
        // Everything handed to the dialogs is declared before d and so is destroyed after it,
        // whether a dialog copies it or keeps a reference.
        FakeServices services;
        ImportFlags flags;
        FileGrid grid;
        Workbook book;
        book.setCell(book.addSheet(u"Sheet1"_s), 1, 1, u"第1张旅行照片"_s);
        std::unique_ptr<QDialog> d;
        if (dialog == u"FSortR") {
            d = std::make_unique<FSortR>(services, 30);
        } else if (dialog == u"FNumbSplit") {
            FNumbSplit::TabValues values;
            values.firstName = u"第一张旅行照片"_s;
            d = std::make_unique<FNumbSplit>(services, values);
        } else if (dialog == u"FInputTxt") {
            d = std::make_unique<FInputTxt>(flags);
        } else if (dialog == u"FDir") {
            d = std::make_unique<FDir>(m_sandbox.path(), m_sandbox.path());
        } else if (dialog == u"FInputXls") {
            d = std::make_unique<FInputXls>(flags, book, grid, 3, services);
        } else if (dialog == u"FInputMdb") {
            // The reader stands in for the database, so t.mdb is never created here. The pointer
            // keeps its own type until the button has been clicked.
            auto mdb = std::make_unique<FInputMdb>(services, flags, grid, 3, m_sandbox.filePath(u"t.mdb"_s),
                                                   std::make_unique<LongNamesReader>());
            // Shown before connecting, so the long names arrive in a window that is already laid
            // out.
            mdb->show();
            mdb->CmdCon->click();
            d = std::move(mdb);
        } else {
            // The last branch takes any name not matched above, so a new row in dialogs_data
            // without a branch of its own would open the dBase dialog.
            DbfBytes table(0x03, 0x00);
            table.field("COMPANYNAME", 'C', 40).record({"Alfreds Futterkiste"});
            const QString path = m_sandbox.filePath(u"t.dbf"_s);
            QVERIFY(testfixture::makeRawFile(m_sandbox.path(), "t.dbf", table.bytes()));
            auto dbf = std::make_unique<FInputDBF>(services, flags, grid, 3, path);
            dbf->show();
            dbf->CmdOK->click();
            d = std::move(dbf);
        }
        checkWindow(*d);
        // A message asked through the services would mean that the dialog was measured after a
        // complaint, not in its normal state.
        QCOMPARE(services.msgCalls.size(), 0);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
