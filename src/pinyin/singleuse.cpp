#include "pinyin/singleuse.h"

#include <algorithm>
#include <iterator>

namespace {

struct SingleUse {
    char32_t character;
    QStringView reading;
};

// Ascending by character. Each is the (语) reading of the character's entry in the 1985 table,
// quoted beside it; the (文) reading serves its words (剥削, 削弱, 供给, 血液, 薄弱, 咀嚼, 逮捕), which
// the word lists read.
constexpr SingleUse Readings[] = {
    // 削 (一) xiāo (语) (二) xuē (文) 剥～ ～减 瘦～
    {U'削', u"xiāo"},
    // 剥 (一) bō (文) ～削 (二) bāo (语)
    {U'剥', u"bāo"},
    // 嚼 (一) jiáo (语) 味同～蜡 咬文～字 (二) jué (文) 咀～ 过屠门而大～ (三) jiào 倒～（倒噍）
    {U'嚼', u"jiáo"},
    // 给 (一) gěi (语) 单用 (二) jǐ (文) 补～ 供～ 供～制 ～予 配～ 自～自足
    {U'给', u"gěi"},
    // 薄 (一) báo (语) 常单用，如"纸很～" (二) bó (文) 多用于复音词 ～弱 稀～ 淡～ 尖嘴～舌 单～ 厚～
    {U'薄', u"báo"},
    // 血 (一) xuè (文) 用于复音词及若干成语 (二) xiě (语) 口语多单用，如"流了点儿～"
    {U'血', u"xiě"},
    // 逮 (一) dài (文) 如"～捕" (二) dǎi (语) 单用，如"～蚊子"、"～特务"
    {U'逮', u"dǎi"},
};
static_assert(std::is_sorted(std::begin(Readings), std::end(Readings),
                             [](const SingleUse& a, const SingleUse& b) {
                                 return a.character < b.character;
                             }));

} // namespace

QStringView singleUseReading(char32_t c) {
    const auto found =
        std::lower_bound(std::begin(Readings), std::end(Readings), c,
                         [](const SingleUse& entry, char32_t key) { return entry.character < key; });
    return found != std::end(Readings) && found->character == c ? found->reading : QStringView();
}
