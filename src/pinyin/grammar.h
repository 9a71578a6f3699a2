#pragma once
// Readings that grammar gives and no word list does, over the readings of a run read word by word.
//
// The grammar reads a run as words with their parts of speech (partofspeech.h, from a tagged
// dictionary): the words of the cut, but a phrase of libpinyin's table that no dictionary holds and
// the tagged dictionary does not know (跑得, 我得, 没见过), or a number with its measure word of three
// characters at most (一朵花, 第二卷), is read as its pieces: the mainland dictionary's words in it
// and its other characters alone. A character alone is a word of its own where the cut found it in
// such a phrase or left it alone beside a word, a personal pronoun, a number or a measure word with
// its noun; where all its neighbours are characters alone they may be a word the lists lack (削波),
// which no rule of the little words reads. A rule never reads a character that stands in a word of
// libpinyin's otherwise than that word's letters (情急了 liao, 内比都 du), but where it says so.
//
// Numbers, demonstratives and personal pronouns stay lists of characters (grammar.cpp's
// numberOrDemonstrative, besideWord's pronouns), not parts of speech: the tags do not tell them
// apart. The tagged dictionary tags personal pronouns and demonstratives alike r (我, 这), together
// with words no measure word follows (其, 一切), tags some demonstratives otherwise (每 zg, 整 v),
// and tags numbers m together with words that count nothing (一些, 多少).
//
// The cut itself hears one rule (hearGrammar): 地 that begins a word after a word of two or more
// characters that names nothing, where the rest of the run then begins with a verb of two or more
// characters, stands alone (飞快地下楼: 飞快 + 地 + 下楼, not 地下 + 楼).
//
// The parts of speech of the words are those of the tagged path (tagger.h) where it cuts as the cut
// does, else those of the tables.
//
// A verb, to every rule that asks for one, is a word of two or more characters tagged as a verb
// (v and its kinds, vn), or a word that is no adverb whose first sense the mainland dictionary gives
// as a verb's (cc-cedict-verbs.txt: 跑, 等): the tags give many single characters the part of
// speech of a sense they rarely have alone (可 v, 用 p).
//
// The rules, each a function of grammar.cpp, are tried in this order; the first that decides a
// character is the last that reads it.
// - A character that the 1985 standard reads otherwise used on its own (singleuse.h) reads so where
//   the cut leaves it alone beside a word (剥橘子 bāo, 削个苹果 xiāo), or in a run of its own.
// - A character the cut leaves alone whose readings are a verb's and another's (mainlandtable.h's
//   characterReadings: one reading glossed mostly as a verb, the others not) reads as the verb
//   before a particle of aspect that the tagged path reads so (盛了一碗汤 chéng), where the verb
//   begins the run or follows a word and the particle ends the run or a word follows it; and where
//   it begins the run, the tagged path reads it as a verb, before its object, a pronoun or a noun
//   of two or more characters (盛米饭 chéng, 哄弟弟 hǒng).
// - A character the cut leaves alone that the tagged path reads as a verb, before a complement of
//   result standing alone (好, 紧, 住, 上, …) and then its object, reads as the verb: its reading
//   glossed mostly as a verb (盛好米饭 chéng), or where several are, the one the mainland
//   dictionary's words of it and another complement of result all give it (系牢绳子 jì, as 系上).
// - A character the cut leaves alone that ends the run after a person's name of two or more
//   characters, whose readings are one verb's and one other's (mainlandtable.h's characterReadings),
//   reads as that other: a title (苏轼传 zhuàn, not the chuán of passing on).
// - 的 in no word is the structural particle de (他的地址); its other readings belong to words
//   (的确 dí, 目的 dì).
// - A measure word after a number or demonstrative (or first in a run that digits precede), standing
//   alone or in a word with them only: one of several readings (场 chǎng, cháng) reads as the noun it
//   counts takes it (mainlandtable.h's measures): the next word, or the word after that (after a
//   modifier, and a 的): 一场比赛 chǎng, 一场大病 cháng; a noun the dictionary names no measure word
//   for takes its last character's (大雪: 雪); without such a noun it reads as the character does
//   used on its own (corpus.h: 一场考试 chǎng). A character with two readings glossed as measure
//   words, one of them mostly a verb's, after a number and before no noun, or before a number (or
//   ending the run before digits: 卷12), reads as the other, no verb (第三卷, 卷三 juàn, not the juǎn
//   of rolling up; 数落了他一通 tòng), but as a verb repeated (卷一卷 juǎn) and in a word of the
//   mainland dictionary (五通 tōng). One the dictionary reads one way as a measure word (间 jiān, 朵
//   duǒ) reads so before a content word, and ending the run after a verb and its number of one
//   character (吹一曲 qǔ), as the dictionary reads it after 一 where it holds that word (一个 yī ge).
// - A sentence particle (a character that the part-of-speech model reads alone as one, y, most
//   often, with one toneless reading that the mainland dictionary glosses as a particle: 吗 吧 呢
//   啊 …) after another character reads neutral (你好吗 ma) where it stands in no word or ends
//   one of libpinyin's words with the particle's letters (好吗),
//   unless the tone dictionary reads that word or holds the particle after the same character in a
//   word; the dictionaries' words keep their readings (吗啡 mǎ, 酒吧 bā).
// - 了 in no word after a verb or a describing word, before another particle or at the end of the
//   run is the particle le (明白了, 长大了); after a negation it is liǎo (跑不了), and a second 了
//   after that one ending the run is le (走不了了); ending a word of the mainland dictionary that
//   reads it le as well as otherwise, at the end of the run or before another particle, it is le
//   too (得了吧 dé le), and so where more follows a verb that begins that word (得了冠军).
// - 过 after a verb, in no word with it, is the aspect particle guo (去过北京, 没见过), also after
//   the verb of a phrase the cut found (没做过: 没做 + 过); ending a phrase
//   of libpinyin's, after a verb of the mainland dictionary's (看过), as libpinyin's phrases hold
//   resultative words too (盖过 guò); the dictionaries' words keep guò (经过, 超过).
// - 得 in no word after a verb or a describing word, with more after it, is the particle de
//   (他跑得快, 高兴得跳起来), and so after a character alone that is a content word before its
//   complement (气得说不出话); in a phrase of three characters at most that no dictionary reads,
//   after a verb or a describing word that begins it and before its complement, de too (跑得快,
//   开得太快); else before a verb, after adverbs, it is děi, must (我得走了, 你得早点回家); in its
//   words, and where it ends a run or a phrase, dé (得到, 不可得, 取得).
// - 着 in no word after a verb, where the tagged path reads it as the particle of aspect, is zhe
//   (期待着).
// - 都 and 还 in no word are the adverbs dōu and hái; 还 before a word that names something is the
//   verb huán (还钱, 还你), but where a verb or a particle of aspect follows that word, a verb of its
//   own (她还编剧过).
// - 曾 in no word, where the tagged path reads it as an adverb, before a verb, a describing word,
//   an adverb or a preposition is céng (她曾住过这里); before a noun it is the surname zēng (曾老师).
// - 为 in no word before a word that names something and then a verb is the preposition wèi (为妈妈
//   做饭); else wéi as the counts read it (以读书为乐).
// - 和 in no word between words that name something is the conjunction hé (蛋糕和面条).
// - 当 in no word after 把 and its object is dàng, take as (把他当哥哥).
// - 教 in no word before a noun or a pronoun, its object, is jiāo, to teach (教我唱歌).
// - 地 in no word is the particle that makes what it follows an adverb, de, after a word of two or
//   more characters that more text follows (努力地奔跑, 飞快地下楼), and after a reduplication or
//   another word that has one (慢慢地, 高兴地: 高高兴兴) wherever it stands; after a character
//   alone (买地), a number or demonstrative with its measure word (这块地) or a doubled noun (宝宝地垫:
//   the tone dictionary's words that end with the doubling read its second syllable neutral, all
//   of them) it is the noun dì, as in words (土地, 目的地, 当地时间).
// - 儿 in no word after another character is the erhua suffix, er without tone (挨个儿), as the
//   dictionaries write it ending their words; its words read it ér (女儿).

#include "pinyin/segmentation.h"
#include "pinyin/wordlists.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace pinyin {

// How a character of a run was read: where its word begins, whether its reading is a dictionary's
// for the word, and libpinyin's letters for it (-1 where the word is not libpinyin's): those of its
// most frequent pronunciation, and those of the others it counts as often (-1 where there are none).
struct Placed {
    qsizetype wordStart = 0;
    bool fromDictionary = false;
    int letters = -1;
    std::array<int, 3> otherLetters{-1, -1, -1};
};

// A run of text as the grammar reads it: its characters as the text writes them and in simplified
// script (`keys`, also as the text `simplified`, whose character k starts at starts[k]), and the
// character of the text before it (a digit, a letter; 0 where the run begins the text).
struct RunText {
    std::span<const uint> text;
    std::span<const uint> keys;
    QStringView simplified;
    std::span<const qsizetype> starts;
    char32_t before = 0;
    char32_t after = 0; // the character of the text after the run, 0 where there is none
};

// The cut of a run as the grammar hears it: 地 that begins a word after a word of two or more
// characters that names nothing, where the rest of the run then begins with a verb of two or more
// characters, stands alone (飞快地下楼: 飞快 + 地 + 下楼, not 地下 + 楼; 不断地学习); the rest is
// cut anew.
Cuts hearGrammar(WordLists& lists, const RunText& run, const Spelling& spelling, Cuts cuts);

// Whether characters (in simplified script) are a number or a demonstrative and a measure word,
// which a noun follows (一件, 这套, 三十张).
bool countsThings(std::span<const uint> characters);

// Applies the grammar to the readings `out` of a run cut into `cuts`, whose characters were read as
// placed.
void applyGrammar(WordLists& lists, const RunText& run, const Cuts& cuts, std::span<const Placed> placed,
                  std::span<QString> out);

} // namespace pinyin
