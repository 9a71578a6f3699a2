#pragma once
// The pinyin frame's boxes as ConvertToPinYin's arguments, for each of the texts it converts.

#include "modes/word_style_regex_pinyin/hantopinyin.h"

#include <QString>
#include <QStringList>

// The 23 items of CmbSeparator, by list index: "无" (none), "'", "空格" (one space), "|", …, "。".
QStringList CmbSeparatorItems();

// The separator an item of CmbSeparator stands for: "无" none (an empty text), "空格" one space,
// any other item its own text. The list's text counts whether ChSeperator is ticked or not.
QString PinyinSeparatorOf(const QString& item);

// What a conversion turns into pinyin.
enum class PinyinTarget {
    Name,     // a file name (preview and run)
    TextLine, // one line of a text file
    Document, // the whole text of a document
};

// The values of the frame's boxes (0 clear, 1 ticked, 2 greyed: anything but 0 counts as ticked)
// and the current text of CmbSeparator.
struct PinyinBoxes {
    int ChOnlyPy = 0;
    int ChShowNotation = 0;
    int ChShowInitialOnly = 0;
    int ChShowOnlyOneChar = 0;
    QString separatorItem;
};

// The arguments for target: names keep their tone marks only with ChShowNotation ticked, and
// otherwise become initials with ChShowInitialOnly (zh, ch, sh kept) or ChShowOnlyOneChar (one
// letter); contents always keep their tone marks and are never initials.
PinyinArgs PinyinArgsFor(PinyinTarget target, const PinyinBoxes& boxes);
