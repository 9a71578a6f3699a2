// The settings store: what is written comes back under the same key, an absent key gives the
// default, and the file lives in the (temporary) XDG config home.
#include "platform/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsStore : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Before the first QSettings of the process, which fixes the folder for the whole run.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Chinese path") << "DirDefault" << QStringLiteral("/home/用户/照片 2024");
        QTest::newRow("filter") << "FileTypeDefault"
                                << "*.jpg";
        QTest::newRow("empty value, not the default") << "WordInstall"
                                                      << "";
        QTest::newRow("ini syntax inside") << "Odd"
                                           << "  a=b; #c, \"q\" \\ [x] ";
        QTest::newRow("line break") << "Multi"
                                    << "one\r\ntwo";
        QTest::newRow("overwritten") << "FileTypeDefault"
                                     << "*.png";
    }
    void roundTrip() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        SettingsStore::saveSetting(key, value);
        QCOMPARE(SettingsStore::getSetting(key, QStringLiteral("默认值")), value);
    }

    void absentKeyGivesDefault() {
        QCOMPARE(SettingsStore::getSetting(QStringLiteral("Absent"), QStringLiteral("默认值")),
                 QStringLiteral("默认值"));
        QCOMPARE(SettingsStore::getSetting(QStringLiteral("Absent")), QString());
    }

    void writtenToConfigHomeAtOnce() {
        SettingsStore::saveSetting(QStringLiteral("WordVersion"), QStringLiteral("1"));
        const QString file = SettingsStore::fileName();
        QCOMPARE(file, config_.path() + QStringLiteral("/Quillora/Quillora.conf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("[Default]"));
        QVERIFY(text.contains("WordVersion=1"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
