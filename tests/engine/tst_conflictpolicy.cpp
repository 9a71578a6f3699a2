// The name-conflict policy box: ticking arms overwrite ("f", after a warning) or smart renaming
// ("g"); each untick switches the caption between the two.
#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the real window's policy box with scripted message answers and reads back its tick,
// caption and tag. A table covers one tick from each caption, and a second test walks a whole tick
// and untick cycle on one window. Each test builds its own services and window, so only the
// sandboxed HOME is shared.
class TestConflictPolicy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(m_sandbox)); }

    void tick_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("answer"); // to the overwrite warning; 0 = no warning expected
        QTest::addColumn<bool>("tickedAfter");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<QString>("tagAfter");

        QTest::newRow("overwrite, OK") << u"覆盖同名"_s << int(vb::OK) << true << u"覆盖同名"_s << u"f"_s;
        // Refusing the warning unticks the box, which moves the caption on to the smart policy,
        // but the tag still reads "f" here, unlike after a plain untick.
        QTest::newRow("overwrite, Cancel")
            << u"覆盖同名"_s << int(vb::Cancel) << false << u"同名智能更名"_s << u"f"_s;
        QTest::newRow("smart") << u"同名智能更名"_s << 0 << true << u"同名智能更名"_s << u"g"_s;
    }

    void tick() {
        QFETCH(QString, caption);
        QFETCH(int, answer);
        QFETCH(bool, tickedAfter);
        QFETCH(QString, captionAfter);
        QFETCH(QString, tagAfter);

        // Declared before the window so that it is destroyed after it.
        FakeServices services;
        FRename w(services);
        w.ChSame->setText(caption);
        // Queued before the tick, because the warning is asked while setChecked runs.
        if (answer) services.answerMsg(answer);
        w.ChSame->setChecked(true);

        QCOMPARE(w.ChSame->isChecked(), tickedAfter);
        QCOMPARE(w.ChSame->text(), captionAfter);
        QCOMPARE(controlTag(w.ChSame), tagAfter);
        if (answer) {
            QCOMPARE(services.msgCalls.size(), 1);
            QCOMPARE(services.msgCalls[0].prompt, u"确实需要覆盖同名文件？请谨慎使用！"_s);
            QCOMPARE(services.msgCalls[0].title, u"警告"_s);
            QCOMPARE(services.msgCalls[0].style, vb::OKCancel | vb::Information);
        } else {
            QVERIFY(services.msgCalls.isEmpty());
        }
    }

    void untickSwitches() {
        FakeServices services;
        // The caption is not set here: the test relies on a new window starting with the overwrite
        // caption.
        FRename w(services);
        services.answerMsg(vb::OK);
        w.ChSame->setChecked(true);
        w.ChSame->setChecked(false);
        QCOMPARE(w.ChSame->text(), u"同名智能更名"_s);
        QCOMPARE(controlTag(w.ChSame), QString()); // an unticked box carries no policy
        w.ChSame->setChecked(true);
        QCOMPARE(controlTag(w.ChSame), u"g"_s);
        w.ChSame->setChecked(false);
        QCOMPARE(w.ChSame->text(), u"覆盖同名"_s);
        QCOMPARE(controlTag(w.ChSame), QString());
        // Only the first tick asked; the second, under the smart caption, raised no warning.
        QCOMPARE(services.msgCalls.size(), 1);
    }

private:
    QTemporaryDir m_sandbox;
};

QTEST_MAIN(TestConflictPolicy)
#include "tst_conflictpolicy.moc"
