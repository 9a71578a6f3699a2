#pragma once
// What the tone dictionary's words (phrasereadings.h) tell of each character, for reading a
// character by its neighbours: how often each syllable stands on it and each pair of syllables on
// it and the character after it, and from those the most likely syllable of a character in a text.

#include "pinyin/numbermap.h"
#include "pinyin/phrasereadings.h"
#include "pinyin/wordlength.h"

#include <QVarLengthArray>

#include <algorithm>
#include <span>
#include <vector>

namespace pinyin {

// Which characters the counts are kept on.
enum class CountedCharacters {
    // The words' keys, in simplified script: characters that are one in simplified script share
    // their counts (發 send and 髮 hair as 发). Each word counts with its first reading.
    Simplified,
    // The characters as the dictionary writes them: 發 and 髮 apart. Each word counts with the
    // first reading of each of its spellings (發票 and 髮票 are one word 发票 of two spellings).
    Original,
};

// What the tone dictionary's words tell of each character: how often each syllable stands on it;
// for each character that follows it in a word, how often each pair of syllables stands on the
// two. Each count is also kept with the words of
// libpinyin's table, the mainland's word list, counted twice. Opening lists only where each
// character stands in the words (two passes: counting, then placing); a character's counts are
// made the first time they are asked for, so that opening costs little and a text pays only for
// the characters it holds.
class CharacterCounts {
public:
    struct Counted {
        quint32 item; // a syllable, or a pair of them: first << 16 | second
        quint32 count;
        quint32 mainland; // the count with the words of libpinyin's table twice
    };

    // Lists where each character of the dictionary's words stands. lettersOf gives the letter id
    // of each of the dictionary's syllables, erhua the syllable id of the erhua er (or -1); both
    // are kept for likelySyllable, lettersOf as given.
    void build(const PhraseReadings& dictionary, std::span<const quint16> lettersOf, int erhua,
               CountedCharacters counted);

    // Whether the dictionary's syllable has a tone mark.
    bool toned(quint16 syllable) const { return toned_[syllable]; }

    // Whether the dictionary's words hold c.
    bool holds(char32_t c) const { return groups_.find(c) != nullptr; }

    // The syllables counted on c, in ascending order. Each answer holds until the next question.
    std::span<const Counted> syllables(char32_t c) {
        const Group* group = groupOf(c);
        if (!group) return {};
        return std::span<const Counted>(singles_).subspan(group->singles, group->singleCount);
    }
    // The syllable pairs counted on first and second side by side, in ascending order.
    std::span<const Counted> pairs(char32_t first, char32_t second) {
        const Follower* follower = followerOf(first, second);
        if (!follower) return {};
        return std::span<const Counted>(pairs_).subspan(follower->pairs, follower->pairCount);
    }
    // Where c stands in the words: each place as word << 8 | reading << 4 | position.
    std::span<const quint32> places(char32_t c) const {
        const quint32* group = groups_.find(c);
        if (!group) return {};
        const Group& g = groupList_[*group];
        return std::span<const quint32>(places_).subspan(g.places, g.placeCount);
    }

    // The syllables the dictionary's words give character at of the text (in the characters the
    // counts are kept on) with the given letters (-1: any letters), counted: next to the same
    // neighbour within [from, to) (the character before or after it) where there are such, else
    // in any word; none when the dictionary has none. The erhua er fits only a character that
    // ends its word, after a character that the dictionary's words never follow with 儿 read
    // otherwise (孙女儿 but 干女儿: 女儿 stays nǚ ér). With letters given (a word of libpinyin's
    // table, the mainland's list) the dictionary's words that the table also holds count twice:
    // they read as the mainland reads its words (市场 shì chǎng, where the dictionary's other
    // words give Taiwan's cháng as often). A syllable without tone mark fits only where `neutral`
    // holds (the erhua er aside). The most frequent comes first, the first of equals.
    struct Tallied {
        quint16 syllable;
        quint32 count;
    };
    using Tally = QVarLengthArray<Tallied, 16>;
    Tally likelySyllables(std::span<const uint> text, qsizetype at, int letter, bool wordEnd, qsizetype from,
                          qsizetype to, bool neutral);

private:
    struct Group {
        quint32 places = 0; // where its places start in places_
        quint32 placeCount = 0;
        bool made = false;   // whether its counts below are made
        quint32 singles = 0; // where its syllables start in singles_
        quint32 singleCount = 0;
        quint32 followers = 0; // where its followers start in followers_
        quint32 followerCount = 0;
    };
    struct Follower {
        char32_t second;
        quint32 pairs; // where its pairs start in pairs_
        quint32 pairCount;
    };

    const Group* groupOf(char32_t c) {
        const quint32* group = groups_.find(c);
        if (!group) return nullptr;
        if (!groupList_[*group].made) make(groupList_[*group]);
        return &groupList_[*group];
    }
    const Follower* followerOf(char32_t first, char32_t second) {
        const Group* group = groupOf(first);
        if (!group) return nullptr;
        const auto begin = followers_.begin() + group->followers, end = begin + group->followerCount;
        const auto it =
            std::lower_bound(begin, end, second, [](const Follower& f, char32_t c) { return f.second < c; });
        return it != end && it->second == second ? &*it : nullptr;
    }
    void make(Group& group);
    // How often word w counts with libpinyin's words twice: 2 when the table holds it, else 1.
    quint32 mainlandWeight(qsizetype w);

    // The characters of a word's reading r the counts are kept on.
    QVarLengthArray<char32_t, MaxPhraseLength> charactersOf(const PhraseReading& word, qsizetype r) const;
    // The readings of a word that count: the first, or the first of each spelling.
    QVarLengthArray<quint8, MaxReadings> countedReadings(const PhraseReading& word) const;

    const PhraseReadings* dictionary_ = nullptr;
    CountedCharacters counted_ = CountedCharacters::Simplified;
    std::span<const quint16> lettersOf_; // the letter id of each of the dictionary's syllables
    int erhua_ = -1;                     // the erhua syllable er, or -1
    std::vector<bool> toned_;            // whether each of the dictionary's syllables has a tone mark
    NumberMap<quint32> groups_;          // each character's group
    std::vector<Group> groupList_;
    std::vector<quint32> places_; // by group, where its character stands: word << 8 | reading << 4 | position
    std::vector<Counted> singles_;
    std::vector<Follower> followers_;
    std::vector<Counted> pairs_;
    std::vector<quint8> inTable_; // by word: mainlandWeight once known, else 0
};

// The characters of a word's key, as many as it has syllables; empty when they differ.
QVarLengthArray<char32_t, MaxPhraseLength> keyCharacters(const PhraseReadings& dictionary,
                                                         const PhraseReading& word);

} // namespace pinyin
