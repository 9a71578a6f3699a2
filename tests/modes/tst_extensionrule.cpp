// The extension rule: the name followed by the new extension.

#include "modes/swap_ext_audio/extensionrule.h"

#include <QTest>

// Passes each name and extension filter to ComputeExtensionName and checks both parts of its
// result, the new file name and the extension cell.
class TstExtensionRule : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};

void TstExtensionRule::rule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newExt");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("Chinese name") << "报告"
                                  << "*.txt"
                                  << "报告.txt";
    // The extension is appended and replaces nothing, so what follows the dot in the name stays.
    QTest::newRow("name holding a dot") << "a.b"
                                        << "*.mp3"
                                        << "a.b.mp3";
    QTest::newRow("ten-character extension") << "x"
                                             << "*.abcdefghij"
                                             << "x.abcdefghij";
}

void TstExtensionRule::rule() {
    QFETCH(QString, name);
    QFETCH(QString, newExt);
    QFETCH(QString, fileName);

    const ExtensionName result = ComputeExtensionName(name, newExt);
    QCOMPARE(result.fileName, fileName);
    // The cell keeps the filter as given, star included, while the file name takes only what
    // follows the star: *.txt gives .txt.
    QCOMPARE(result.extCell, newExt);
}

QTEST_APPLESS_MAIN(TstExtensionRule)
#include "tst_extensionrule.moc"
