#include "platform/pinyinreader.h"

#include "platform/unihantable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>

#include <pinyin.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Pronunciation keys are opaque in libpinyin's header; this code stores them as two bytes.
constexpr guint KeyBytes = 2;
// libpinyin's longest word, in characters.
constexpr qsizetype LongestWord = 16;
// How many lookups are remembered before the memory starts afresh.
constexpr qsizetype RememberedAnswers = 200000;

// The plain letter of a tone-marked one; QChar() for a combining tone mark (dropped); the
// character itself otherwise. toneMark tells whether a tone was removed.
QChar plainLetter(QChar c, bool& toneMark) {
    static const QHash<char16_t, char16_t> Plain = [] {
        QHash<char16_t, char16_t> map;
        const auto add = [&map](QStringView marked, char16_t plain) {
            for (QChar m : marked) map.insert(m.unicode(), plain);
        };
        add(u"āáǎà", u'a');
        add(u"ēéěè", u'e');
        add(u"īíǐì", u'i');
        add(u"ōóǒò", u'o');
        add(u"ūúǔù", u'u');
        add(u"ǖǘǚǜ", u'v');
        add(u"\u1E3F", u'm');         // ḿ
        add(u"ńňǹ", u'n');
        add(u"\u1EBF\u1EC1", u'ê');   // ế ề
        add(u"\u0300\u0301\u0304\u030C", 0);
        return map;
    }();
    const auto it = Plain.constFind(c.unicode());
    if (it != Plain.constEnd()) {
        toneMark = true;
        return QChar(*it);
    }
    if (c == u'ü') return QChar(u'v');
    if (c == QChar(0x0261)) return QChar(u'g'); // script ɡ
    return c;
}

// libpinyin's syllables write ü as v; shown with tone marks kept, it is ü again.
QString withUmlaut(QString letters) {
    return letters.replace(u'v', u'ü');
}

} // namespace

struct PinyinReader::WordList {
    pinyin_context_t* context = nullptr;
    pinyin_instance_t* instance = nullptr;
    GArray* tokens = g_array_new(FALSE, TRUE, sizeof(phrase_token_t));
    GArray* keys = g_array_new(FALSE, TRUE, KeyBytes);
    QHash<char32_t, bool> known;               // characters the word list holds
    QHash<QString, phrase_token_t> answers;    // texts looked up, with their first token or 0
    std::vector<QString> tonelessSyllables;    // Unihan syllables without tones, by id

    ~WordList() {
        g_array_free(tokens, TRUE);
        g_array_free(keys, TRUE);
        if (instance) pinyin_free_instance(instance);
        if (context) pinyin_fini(context);
    }

    // The first token of a word the list holds, or 0. libpinyin 2.8 leaks a few bytes on every
    // lookup, so each text is looked up once: the answers are remembered (up to a bound).
    phrase_token_t lookUp(const QString& word) {
        if (const auto it = answers.constFind(word); it != answers.constEnd()) return *it;
        if (answers.size() >= RememberedAnswers) answers.clear();
        g_array_set_size(tokens, 0);
        phrase_token_t token = 0;
        if (pinyin_lookup_tokens(instance, word.toUtf8().constData(), tokens) && tokens->len > 0)
            token = g_array_index(tokens, phrase_token_t, 0);
        answers.insert(word, token);
        return token;
    }

    // The toneless syllables of a token's first pronunciation.
    QStringList syllablesOf(phrase_token_t token) {
        QStringList out;
        g_array_set_size(keys, 0);
        if (!pinyin_token_get_nth_pronunciation(instance, token, 0, keys)) return out;
        for (guint k = 0; k < keys->len; ++k) {
            gchar* text = nullptr;
            auto* key = reinterpret_cast<ChewingKey*>(keys->data + k * KeyBytes);
            if (pinyin_get_pinyin_string(instance, key, &text) && text) out << QString::fromUtf8(text);
            g_free(text);
        }
        return out;
    }

    bool isKnown(char32_t c) {
        const auto it = known.constFind(c);
        if (it != known.constEnd()) return *it;
        const bool yes = !unihan::readings(c).empty() && lookUp(QString::fromUcs4(&c, 1)) != 0;
        known.insert(c, yes);
        return yes;
    }

    // Opening checks that a key is two bytes: parsing one syllable writes exactly the key's bytes
    // (the same bytes over two different fillings), and a known word reads back right.
    bool keysAreTwoBytes() {
        unsigned char zeros[16] = {}, ones[16];
        std::memset(ones, 0xFF, sizeof ones);
        if (!pinyin_parse_full_pinyin(instance, "zhong", reinterpret_cast<ChewingKey*>(zeros))
            || !pinyin_parse_full_pinyin(instance, "zhong", reinterpret_cast<ChewingKey*>(ones)))
            return false;
        guint written = 0;
        for (guint i = 0; i < sizeof zeros; ++i)
            if (zeros[i] == ones[i]) written = i + 1;
        if (written != KeyBytes) return false;
        const phrase_token_t token = lookUp(QStringLiteral("中国"));
        return token != 0 && syllablesOf(token) == QStringList{QStringLiteral("zhong"), QStringLiteral("guo")};
    }

    // The tone-marked syllable for libpinyin's toneless letters on character c.
    QString toned(char32_t c, const QString& letters, bool firstOfWord) {
        for (const std::uint16_t id : unihan::readings(c)) {
            const QStringView reading = unihan::syllable(id);
            if (firstOfWord && !PinyinReader::hasToneMark(reading)) continue;
            if (tonelessSyllables[id] == letters) return reading.toString();
        }
        return withUmlaut(letters);
    }
};

PinyinReader::PinyinReader() = default;
PinyinReader::~PinyinReader() = default;

QStringView PinyinReader::characterReading(char32_t c) {
    const auto ids = unihan::readings(c);
    return ids.empty() ? QStringView() : unihan::syllable(ids.front());
}

QString PinyinReader::toneless(QStringView syllable) {
    QString out;
    out.reserve(syllable.size());
    bool toneMark = false;
    for (QChar c : syllable)
        if (const QChar plain = plainLetter(c, toneMark); !plain.isNull()) out += plain;
    return out;
}

bool PinyinReader::hasToneMark(QStringView syllable) {
    bool toneMark = false;
    for (QChar c : syllable) plainLetter(c, toneMark);
    return toneMark;
}

bool PinyinReader::wordListReady() {
    if (opened_) return words_ != nullptr;
    opened_ = true;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return false;
    const QString userFolder = cache + QStringLiteral("/pinyin");
    if (!QDir().mkpath(userFolder)) return false;
    QFile::setPermissions(userFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An empty user configuration: nothing of the user's is learnt or saved, and libpinyin does
    // not complain about a missing one on every start.
    QFile(userFolder + QStringLiteral("/user.conf")).open(QIODevice::WriteOnly | QIODevice::NewOnly);

    auto words = std::make_unique<WordList>();
    words->context = pinyin_init(QUILLORA_PINYIN_DATADIR, QFile::encodeName(userFolder).constData());
    if (!words->context) return false;
    words->instance = pinyin_alloc_instance(words->context);
    if (!words->instance || !words->keysAreTwoBytes()) return false;
    words->tonelessSyllables.reserve(unihan::syllableCount());
    for (std::size_t id = 0; id < unihan::syllableCount(); ++id)
        words->tonelessSyllables.push_back(toneless(unihan::syllable(std::uint16_t(id))));
    words_ = std::move(words);
    return true;
}

QStringList PinyinReader::textReading(QStringView text) {
    QStringList out;
    const QList<uint> cps = text.toUcs4();
    const qsizetype n = cps.size();
    const auto single = [&out](char32_t c) {
        if (const QStringView r = characterReading(c); !r.isEmpty()) out << r.toString();
    };
    if (!wordListReady()) {
        for (const uint c : cps) single(c);
        return out;
    }
    WordList& words = *words_;
    qsizetype i = 0;
    while (i < n) {
        if (!words.isKnown(cps[i])) {
            single(cps[i++]);
            continue;
        }
        qsizetype runEnd = i + 1;
        while (runEnd < n && words.isKnown(cps[runEnd])) ++runEnd;
        while (i < runEnd) {
            // The longest word of the list that starts here (two characters or more), found by
            // growing the word one character at a time while the list knows it.
            qsizetype length = 1;
            QStringList syllables;
            for (qsizetype grow = 2; grow <= std::min(runEnd - i, LongestWord); ++grow) {
                const phrase_token_t token =
                    words.lookUp(QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData() + i), grow));
                if (token == 0) break;
                QStringList read = words.syllablesOf(token);
                if (read.size() != grow) break;
                length = grow;
                syllables = std::move(read);
            }
            if (length < 2) {
                single(cps[i++]);
                continue;
            }
            for (qsizetype k = 0; k < length; ++k) out << words.toned(cps[i + k], syllables[k], k == 0);
            i += length;
        }
    }
    return out;
}
