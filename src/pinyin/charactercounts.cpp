#include "pinyin/charactercounts.h"

#include "pinyin/tablewords.h"
#include "platform/codepoints.h"

#include <algorithm>

namespace pinyin {

namespace {

// Tallies the counts of candidate syllables and keeps the first most frequent one.
class Tally {
public:
    void add(quint16 syllable, quint32 count) {
        const auto it = std::find_if(counts_.begin(), counts_.end(),
                                     [syllable](const Count& c) { return c.syllable == syllable; });
        if (it == counts_.end())
            counts_.append({syllable, count});
        else
            it->count += count;
    }
    // The syllable counted most often (the first of equals); -1 when none was counted.
    int best() const {
        int out = -1;
        quint32 most = 0;
        for (const Count& c : counts_)
            if (c.count > most) {
                most = c.count;
                out = c.syllable;
            }
        return out;
    }

private:
    struct Count {
        quint16 syllable;
        quint32 count;
    };
    QVarLengthArray<Count, 16> counts_;
};

} // namespace

QVarLengthArray<char32_t, MaxPhraseLength> keyCharacters(const PhraseReadings& dictionary,
                                                         const PhraseReading& word) {
    const QStringView key = dictionary.key(word);
    QVarLengthArray<char32_t, MaxPhraseLength> characters;
    for (qsizetype at = 0; at < key.size() && characters.size() < MaxPhraseLength;)
        characters.append(nextCodePoint(key, at));
    if (characters.size() != word.length) characters.clear();
    return characters;
}

void CharacterCounts::build(const PhraseReadings& dictionary, std::span<const quint16> lettersOf, int erhua) {
    dictionary_ = &dictionary;
    lettersOf_ = lettersOf;
    erhua_ = erhua;
    // Each character's group and how often it stands in the words, then where.
    for (const PhraseReading& word : dictionary.words) {
        for (const char32_t c : keyCharacters(dictionary, word)) {
            quint32& group = groups_[c];
            if (group == 0) {
                groupList_.emplace_back();
                group = quint32(groupList_.size());
            }
            ++groupList_[group - 1].placeCount;
        }
    }
    groups_.forEach([](quint32& group) { --group; });
    inTable_.assign(std::size_t(dictionary.words.size()), 0);
    quint32 at = 0;
    for (Group& group : groupList_) {
        group.places = at;
        at += group.placeCount;
        group.placeCount = 0;
    }
    places_.resize(at);
    for (qsizetype w = 0; w < dictionary.words.size(); ++w) {
        const auto characters = keyCharacters(dictionary, dictionary.words[w]);
        for (qsizetype k = 0; k < characters.size(); ++k) {
            Group& group = groupList_[*groups_.find(characters[k])];
            places_[group.places + group.placeCount++] = quint32(w) << 4 | quint32(k);
        }
    }
}

quint32 CharacterCounts::mainlandWeight(qsizetype w) {
    quint8& known = inTable_[std::size_t(w)];
    if (known == 0) known = tableHolds(dictionary_->key(dictionary_->words[w])) ? 2 : 1;
    return known;
}

void CharacterCounts::make(Group& group) {
    // The syllables on the character, and the pairs with the character after it (with the word's
    // length where the two begin it), each sorted and counted.
    struct Single {
        quint16 syllable;
        quint8 weight;
        bool operator<(const Single& other) const { return syllable < other.syllable; }
    };
    struct Pair {
        char32_t second;
        quint32 item;
        quint32 longest;
        quint32 weight;
        bool operator<(const Pair& other) const {
            return second < other.second || (second == other.second && item < other.item);
        }
    };
    QVarLengthArray<Single, 64> singles;
    QVarLengthArray<Pair, 64> pairs;
    for (quint32 p = group.places; p < group.places + group.placeCount; ++p) {
        const PhraseReading& word = dictionary_->words[places_[p] >> 4];
        const qsizetype k = places_[p] & 0xF;
        const std::span<const quint16> ids = dictionary_->reading(word, 0);
        const quint32 weight = mainlandWeight(places_[p] >> 4);
        // The erhua er belongs to the words that write it, never to 儿 standing alone.
        if (ids[std::size_t(k)] != erhua_) singles.append({ids[std::size_t(k)], quint8(weight)});
        if (k + 1 < word.length) {
            const auto characters = keyCharacters(*dictionary_, word);
            pairs.append({characters[k + 1], quint32(ids[std::size_t(k)]) << 16 | ids[std::size_t(k) + 1],
                          k == 0 ? quint32(word.length) : 0, weight});
        }
    }
    std::sort(singles.begin(), singles.end());
    group.singles = quint32(singles_.size());
    for (const Single& single : singles) {
        if (singles_.size() > group.singles && singles_.back().item == single.syllable) {
            ++singles_.back().count;
            singles_.back().mainland += single.weight;
        } else {
            singles_.push_back({single.syllable, 1, single.weight});
        }
    }
    group.singleCount = quint32(singles_.size()) - group.singles;
    std::sort(pairs.begin(), pairs.end());
    group.followers = quint32(followers_.size());
    for (const Pair& pair : pairs) {
        if (followers_.size() == group.followers || followers_.back().second != pair.second) {
            followers_.push_back({pair.second, quint32(pairs_.size()), 1, pair.longest});
            pairs_.push_back({pair.item, 1, pair.weight});
            continue;
        }
        Follower& follower = followers_.back();
        follower.longest = std::max(follower.longest, pair.longest);
        if (pairs_.back().item == pair.item) {
            ++pairs_.back().count;
            pairs_.back().mainland += pair.weight;
        } else {
            pairs_.push_back({pair.item, 1, pair.weight});
            ++follower.pairCount;
        }
    }
    group.followerCount = quint32(followers_.size()) - group.followers;
    group.made = true;
}

int CharacterCounts::likelySyllable(std::span<const uint> text, qsizetype at, int letter, bool wordEnd) {
    bool erhuaFits = wordEnd;
    if (at > 0)
        for (const auto& pair : pairs(text[at - 1], text[at]))
            erhuaFits = erhuaFits && quint16(pair.item) == erhua_;
    const auto fits = [&](quint16 syllable) {
        return (letter < 0 || lettersOf_[syllable] == letter) && (erhuaFits || syllable != erhua_);
    };
    const auto countOf = [letter](const CharacterCounts::Counted& c) {
        return letter < 0 ? c.count : c.mainland;
    };
    Tally tally;
    if (at > 0)
        for (const auto& pair : pairs(text[at - 1], text[at]))
            if (fits(quint16(pair.item))) tally.add(quint16(pair.item), countOf(pair));
    if (at + 1 < qsizetype(text.size()))
        for (const auto& pair : pairs(text[at], text[at + 1]))
            if (fits(quint16(pair.item >> 16))) tally.add(quint16(pair.item >> 16), countOf(pair));
    if (const int best = tally.best(); best >= 0) return best;
    for (const auto& single : syllables(text[at]))
        if (fits(quint16(single.item))) tally.add(quint16(single.item), countOf(single));
    return tally.best();
}

} // namespace pinyin
