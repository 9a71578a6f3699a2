#pragma once
// The entries of a Rime dictionary file (*.dict.yaml), as Rime's schema packages install them.
//
// The file is UTF-8: a YAML header ("---" … "...") and then one entry a line, its fields
// separated by tabs in the order of the header's "columns" list (text, code, weight by default;
// an unknown column name is skipped over). The entries begin after the first line that reads
// "..." (trailing white space ignored); a file without that line has none. Empty lines are
// skipped, and so are comment lines (starting with "#") until a line starting with "# no comment"
// turns comments off. A line whose text is not valid UTF-8, or whose text or code is empty, is
// skipped. Nothing is read past the bytes given, and the work is linear in their size.

#include <QByteArrayView>

// One entry; both fields point into the file's bytes, which must outlive them.
struct RimeEntry {
    QByteArrayView text; // the characters the entry spells, valid UTF-8
    QByteArrayView
        code; // its code as written; in a pinyin dictionary syllables with tone digits, "zhong1 guo2"
    QByteArrayView weight; // its weight as written ("95%", "100"); empty where it has none
};

// The entries one after another, without holding them all.
class RimeDictionary {
public:
    // Reads the header; a file without entries (no "..." line, no text or code column) gives none.
    explicit RimeDictionary(QByteArrayView file);
    // The next entry; false when there is none left.
    bool next(RimeEntry& entry);

private:
    QByteArrayView rest_; // the lines not read yet
    qsizetype textColumn_ = -1;
    qsizetype codeColumn_ = -1;
    qsizetype weightColumn_ = -1;
    qsizetype columnCount_ = 0;
    bool comments_ = true;
    bool open_ = false;
};
