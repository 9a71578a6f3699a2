#pragma once
// What the tests of the wildcard tab and the style, regex and pinyin tab share: a window on one of
// the two tabs over a temporary folder of real files, and each row's outcome as one line.
#include "engine/enginepart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "../engine/runfixture.h"
#include "fakeservices.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace tabs78 {

using namespace runfixture;

// A window on tab 7 or 8 listing files made in a temporary folder.
struct Tab {
    FakeServices services;
    FRename w{services};
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    WordStyleRegexPinyinPart& part() { return w.wordStyleRegexPinyin(); }
    // specs: "name=contents" files made; listed: the file names listed, in order.
    bool open(int tab, const QStringList& specs, const QStringList& listed) {
        w.show();
        w.LDir->setCaption(dir.path());
        w.SSTab1->setCurrentIndex(tab);
        if (!dir.isValid() || !makeFiles(dir.path(), specs)) return false;
        fillList(w, dir.path(), listed);
        return true;
    }
    Snapshot files() const { return snapshot(root(), testfixture::Folders::Excluded); }
};

// Each row's current name, followed by its reason when it has one.
inline QStringList outcomes(const FRename& w, int rows) {
    QStringList out;
    for (int row = 1; row <= rows; ++row) {
        QString line = w.MSFlexGrid1->textMatrix(row, ColCurName);
        const QString info = w.MSFlexGrid1->textMatrix(row, ColInfo);
        if (!info.isEmpty()) line += u' ' + info;
        out << line;
    }
    return out;
}

// A file of each name, holding its own name.
inline QStringList specsOf(const QStringList& files) {
    QStringList specs;
    for (const QString& f : files)
        specs << f + u'=' + f;
    return specs;
}

} // namespace tabs78
