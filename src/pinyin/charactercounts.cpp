/*
 * Lists where each character stands in the dictionary's words, counts the syllables read there,
 * and ranks them for a character in a text. build has to run first, since it sets the dictionary,
 * the settings and the groups that the queries read. A query reaches make through groupOf, which
 * fills a group's ranges on first use by appending to the shared singles_, followers_ and pairs_.
 * likelySyllables then merges those counts into a tally.
 */
#include "pinyin/charactercounts.h"

#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"
#include "platform/codepoints.h"

#include <algorithm>

namespace pinyin {

QVarLengthArray<char32_t, MaxPhraseLength> keyCharacters(const PhraseReadings& dictionary,
                                                         const PhraseReading& word) {
    const QStringView key = dictionary.key(word);
    QVarLengthArray<char32_t, MaxPhraseLength> characters;
    for (qsizetype at = 0; at < key.size() && characters.size() < MaxPhraseLength;)
        characters.append(nextCodePoint(key, at));
    // Position k has to name both a character and its syllable, so a key of another length yields
    // nothing and, with simplified counts, its word adds no places.
    if (characters.size() != word.length) characters.clear();
    return characters;
}

QVarLengthArray<char32_t, MaxPhraseLength> CharacterCounts::charactersOf(const PhraseReading& word,
                                                                         qsizetype r) const {
    // All readings of a word share one key, so r matters only for the original spellings.
    if (counted_ == CountedCharacters::Simplified) return keyCharacters(*dictionary_, word);
    const std::span<const char32_t> original = dictionary_->original(word, r);
    return QVarLengthArray<char32_t, MaxPhraseLength>(original.begin(), original.end());
}

QVarLengthArray<quint8, MaxReadings> CharacterCounts::countedReadings(const PhraseReading& word) const {
    // Reading 0 is in from the start; a later one joins only if its spelling differs from those of
    // all readings kept so far. Spellings A, A, B, A give 0 and 2.
    QVarLengthArray<quint8, MaxReadings> out{0};
    if (counted_ == CountedCharacters::Simplified) return out;
    for (qsizetype r = 1; r < qsizetype(word.readingCount); ++r) {
        const std::span<const char32_t> spelling = dictionary_->original(word, r);
        if (std::none_of(out.begin(), out.end(), [&](quint8 earlier) {
                const std::span<const char32_t> other = dictionary_->original(word, earlier);
                return std::equal(spelling.begin(), spelling.end(), other.begin(), other.end());
            }))
            out.append(quint8(r));
    }
    return out;
}

// Both passes must walk the same readings and characters, as the first sizes the slices that the
// second fills. The dictionary is kept by address and lettersOf as a span, so both must outlive
// the queries.
void CharacterCounts::build(const PhraseReadings& dictionary, std::span<const quint16> lettersOf, int erhua,
                            CountedCharacters counted) {
    dictionary_ = &dictionary;
    lettersOf_ = lettersOf;
    erhua_ = erhua;
    counted_ = counted;
    toned_.clear();
    for (const QString& syllable : dictionary.syllables)
        toned_.push_back(hasToneMark(syllable));
    // Each character's group and how often it stands in the words, then where.
    for (const PhraseReading& word : dictionary.words) {
        for (const quint8 r : countedReadings(word)) {
            for (const char32_t c : charactersOf(word, r)) {
                // During this pass the map holds the group's index plus one, so that 0 can mean no
                // group yet; the forEach below turns the values into plain indices.
                quint32& group = groups_[c];
                if (group == 0) {
                    groupList_.emplace_back();
                    group = quint32(groupList_.size());
                }
                ++groupList_[group - 1].placeCount;
            }
        }
    }
    groups_.forEach([](quint32& group) { --group; });
    inTable_.assign(std::size_t(dictionary.words.size()), 0);
    quint32 at = 0;
    // Counts of 3, 2 and 4 give starts 0, 3 and 5 and a total of 9. placeCount goes back to 0 to
    // serve as the next pass's write cursor, which restores it.
    for (Group& group : groupList_) {
        group.places = at;
        at += group.placeCount;
        group.placeCount = 0;
    }
    places_.resize(at);
    for (qsizetype w = 0; w < dictionary.words.size(); ++w) {
        for (const quint8 r : countedReadings(dictionary.words[w])) {
            const auto characters = charactersOf(dictionary.words[w], r);
            for (qsizetype k = 0; k < characters.size(); ++k) {
                Group& group = groupList_[*groups_.find(characters[k])];
                // Reading and position have four bits each, so both must stay below 16. Word 5,
                // reading 1, position 2 packs to 1298.
                places_[group.places + group.placeCount++] = quint32(w) << 8 | quint32(r) << 4 | quint32(k);
            }
        }
    }
}

quint32 CharacterCounts::mainlandWeight(qsizetype w) {
    // 0 means not looked up yet, so the table is asked once per word, however many characters
    // share it.
    quint8& known = inTable_[std::size_t(w)];
    if (known == 0) known = tableHolds(dictionary_->key(dictionary_->words[w])) ? 2 : 1;
    return known;
}

// Appending one group at a time keeps its entries contiguous. The growth may move the vectors'
// storage, which is why spans handed out earlier stop being valid.
void CharacterCounts::make(Group& group) {
    // The syllables on the character, and the pairs with the character after it, each sorted and
    // counted.
    struct Single {
        quint16 syllable;
        quint8 weight;
        bool operator<(const Single& other) const { return syllable < other.syllable; }
    };
    struct Pair {
        char32_t second;
        quint32 item;
        quint32 weight;
        // Sorting by second character first brings a follower's pairs together and leaves the
        // followers ascending, as the binary search in followerOf requires.
        bool operator<(const Pair& other) const {
            return second < other.second || (second == other.second && item < other.item);
        }
    };
    QVarLengthArray<Single, 64> singles;
    QVarLengthArray<Pair, 64> pairs;
    for (quint32 p = group.places; p < group.places + group.placeCount; ++p) {
        const PhraseReading& word = dictionary_->words[places_[p] >> 8];
        const qsizetype r = (places_[p] >> 4) & 0xF;
        const qsizetype k = places_[p] & 0xF;
        const std::span<const quint16> ids = dictionary_->reading(word, r);
        const quint32 weight = mainlandWeight(places_[p] >> 8);
        // The erhua er belongs to the words that write it, never to 儿 standing alone.
        if (ids[std::size_t(k)] != erhua_) singles.append({ids[std::size_t(k)], quint8(weight)});
        if (k + 1 < word.length) {
            const char32_t next = counted_ == CountedCharacters::Original
                                      ? dictionary_->original(word, r)[std::size_t(k) + 1]
                                      : keyCharacters(*dictionary_, word)[k + 1];
            // The erhua er stays in the pairs, though not in the singles, so likelySyllables can
            // still find it beside a neighbour.
            pairs.append({next, quint32(ids[std::size_t(k)]) << 16 | ids[std::size_t(k) + 1], weight});
        }
    }
    std::sort(singles.begin(), singles.end());
    group.singles = quint32(singles_.size());
    for (const Single& single : singles) {
        // The size test keeps the first single from merging into an earlier group's last entry.
        // Syllables 7, 7, 9 with weights 2, 1, 1 become 7 with count 2 and mainland 3, then 9 with
        // 1 and 1.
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
        // A new second character opens a follower together with its first pair, so an equal item
        // under the previous character is not merged with it.
        if (followers_.size() == group.followers || followers_.back().second != pair.second) {
            followers_.push_back({pair.second, quint32(pairs_.size()), 1});
            pairs_.push_back({pair.item, 1, pair.weight});
            continue;
        }
        Follower& follower = followers_.back();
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

CharacterCounts::Tally CharacterCounts::likelySyllables(std::span<const uint> text, qsizetype at, int letter,
                                                        bool wordEnd, qsizetype from, qsizetype to,
                                                        bool neutral) {
    const bool before = at > from, after = at + 1 < to;
    // Without pairs for the two characters this stays as wordEnd; one pair ending in another
    // syllable rules er out. The check reads the preceding character even where it lies before
    // from.
    bool erhuaFits = wordEnd;
    if (at > 0)
        for (const auto& pair : pairs(text[at - 1], text[at]))
            erhuaFits = erhuaFits && quint16(pair.item) == erhua_;
    // With erhua_ at -1 the first test never holds, as a quint16 cannot be negative.
    const auto fits = [&](quint16 syllable) {
        if (syllable == erhua_) return erhuaFits && (letter < 0 || lettersOf_[syllable] == letter);
        return (letter < 0 || lettersOf_[syllable] == letter) && (neutral || toned_[syllable]);
    };
    const auto countOf = [letter](const CharacterCounts::Counted& c) {
        return letter < 0 ? c.count : c.mainland;
    };
    Tally tally;
    // Both sides add up: x 3 from the left, then x 2 and y 4 from the right, tally as x 5, y 4.
    // Equal counts keep the order in which their syllables first turned up.
    const auto add = [&tally](quint16 syllable, quint32 count) {
        const auto it = std::find_if(tally.begin(), tally.end(),
                                     [syllable](const Tallied& t) { return t.syllable == syllable; });
        if (it == tally.end())
            tally.append({syllable, count});
        else
            it->count += count;
    };
    if (before)
        for (const auto& pair : pairs(text[at - 1], text[at]))
            if (fits(quint16(pair.item))) add(quint16(pair.item), countOf(pair));
    // Here the character is the first of the pair, so its syllable is the high half of the item.
    if (after)
        for (const auto& pair : pairs(text[at], text[at + 1]))
            if (fits(quint16(pair.item >> 16))) add(quint16(pair.item >> 16), countOf(pair));
    // Also reached when the neighbours have pairs but none of them fits. It cannot yield the erhua
    // er, which the singles leave out.
    if (tally.isEmpty())
        for (const auto& single : syllables(text[at]))
            if (fits(quint16(single.item))) add(quint16(single.item), countOf(single));
    // Most frequent first, the first of equals first: an insertion sort, the tallies are short.
    for (qsizetype i = 1; i < tally.size(); ++i)
        for (qsizetype k = i; k > 0 && tally[k - 1].count < tally[k].count; --k)
            std::swap(tally[k - 1], tally[k]);
    return tally;
}

} // namespace pinyin
