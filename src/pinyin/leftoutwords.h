#pragma once
// Words a reader is made not to know (PinyinReader::Sources::leftOut). The program leaves out
// none: only the benchmark does, to measure the reader on words it never saw, and it makes the
// whole of this (bench/leftoutwords.h).

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

namespace pinyin {

struct LeftOutWords {
    // The keys (in simplified script) that neither the tone dictionary nor the mainland dictionary
    // holds for the reader.
    QSet<QString> keys;
    // By word of the mainland dictionary (mainlandtable.h): whether its key is one of them.
    std::vector<bool> mainland;
    // The mainland dictionary's counts of the longer words that hold each word of several readings
    // (Table::support and Table::atEnd, in their order), without the words left out; where they
    // are empty, the table's serve.
    std::vector<std::uint8_t> support, atEnd;
    // How many of the mainland dictionary's words read each character each way
    // (ReadingsInWords::counts, in its order), without the words left out; where it is empty, the
    // table's serve.
    std::vector<std::uint16_t> inWords;
};

} // namespace pinyin
