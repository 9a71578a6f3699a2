#include "platform/phrasereadings.h"

#include "platform/chinesescript.h"
#include "platform/pinyinreader.h"
#include "platform/unihantable.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

// The marked forms of a vowel (or of a syllabic m or n) for tones 1 to 4.
std::array<QStringView, 4> markedForms(QChar letter) {
    switch (letter.unicode()) {
    case u'a': return {u"ā", u"á", u"ǎ", u"à"};
    case u'e': return {u"ē", u"é", u"ě", u"è"};
    case u'i': return {u"ī", u"í", u"ǐ", u"ì"};
    case u'o': return {u"ō", u"ó", u"ǒ", u"ò"};
    case u'u': return {u"ū", u"ú", u"ǔ", u"ù"};
    case u'v': return {u"ǖ", u"ǘ", u"ǚ", u"ǜ"};
    case u'ê': return {u"ê\u0304", u"\u1EBF", u"ê\u030C", u"\u1EC1"};
    case u'm': return {u"m\u0304", u"\u1E3F", u"m\u030C", u"m\u0300"};
    default: return {u"n\u0304", u"ń", u"ň", u"\u01F9"};
    }
}

// The letters as Hanyu Pinyin writes them, ü still as v: "eh" is ê; after j, q, x and y the
// vowel is u; l and n before "an" or "n" take u (no syllable lüan exists).
QString standardLetters(QString letters) {
    if (letters == u"eh") return QStringLiteral("ê");
    const qsizetype v = letters.indexOf(u'v');
    if (v > 0) {
        const QChar before = letters[v - 1];
        const QStringView after = QStringView(letters).sliced(v + 1);
        if (QStringView(u"jqxy").contains(before) || after == u"an" || after == u"n") letters[v] = u'u';
    }
    return letters;
}

// Where the tone mark goes: on a or e, on the o of ou, else on the last vowel; a syllable without
// a vowel (m, n, ng, hm, hng) takes it on its m or n. -1 when there is nowhere (the erhua r).
qsizetype markPosition(QStringView letters) {
    for (const QChar first : {QChar(u'a'), QChar(u'e'), QChar(u'ê')})
        if (const qsizetype at = letters.indexOf(first); at >= 0) return at;
    if (const qsizetype at = letters.indexOf(u"ou"); at >= 0) return at;
    for (qsizetype i = letters.size() - 1; i >= 0; --i)
        if (QStringView(u"iouv").contains(letters[i])) return i;
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (letters[i] == u'm' || letters[i] == u'n') return i;
    return -1;
}

// The mainland readings of a character and of its simplified form, the character's own first.
QList<QStringView> mainlandReadings(char32_t original, char32_t simplified) {
    QList<QStringView> out;
    for (const char32_t c : {original, simplified}) {
        for (const std::uint16_t id : unihan::mainlandReadings(c)) {
            const QStringView reading = unihan::syllable(id);
            if (!out.contains(reading)) out << reading;
        }
        if (original == simplified) break;
    }
    return out;
}

// The syllable as the mainland writes it on this character (see the header).
QString mainlandSyllable(char32_t original, char32_t simplified, const QString& syllable) {
    const QString letters = PinyinReader::toneless(syllable);
    if (simplified == U'一' && letters == u"yi") return QStringLiteral("yī");
    if (simplified == U'不' && letters == u"bu") return QStringLiteral("bù");
    const QList<QStringView> readings = mainlandReadings(original, simplified);
    if (readings.isEmpty() || readings.contains(syllable) || letters == u"r") return syllable;
    const auto sameLetters = [&letters](QStringView reading) { return PinyinReader::toneless(reading) == letters; };
    if (!PinyinReader::hasToneMark(syllable)) {
        return std::any_of(readings.begin(), readings.end(), sameLetters) ? syllable : readings.front().toString();
    }
    for (const QStringView reading : readings)
        if (sameLetters(reading) && PinyinReader::hasToneMark(reading)) return reading.toString();
    for (const QStringView reading : readings)
        if (sameLetters(reading)) return reading.toString();
    return readings.front().toString();
}

// Dictionary syllables turned into marked ones, each text once, and their mainland forms on each
// character, as ids of the output's syllables.
class SyllableCache {
public:
    explicit SyllableCache(QStringList& syllables) : syllables_(syllables) {}

    // The index of the marked form of a dictionary syllable, or -1 for one that is not a syllable.
    int indexOf(QByteArrayView code) {
        if (code.isEmpty() || code.size() > 8) return -1; // "zhuang1" is the longest
        quint64 packed = 0;
        for (const char c : code) packed = packed << 8 | quint8(c);
        const auto found = index_.constFind(packed);
        if (found != index_.constEnd()) return *found;
        const QString marked = MarkedSyllable(code);
        const int at = marked.isEmpty() ? -1 : int(marked_.size());
        if (at >= 0) marked_ << marked;
        index_.insert(packed, at);
        return at;
    }
    // The output id of the mainland form of marked syllable `at` on a character.
    quint16 onCharacter(char32_t original, char32_t simplified, int at) {
        const quint64 key = quint64(original) << 32 | quint32(at);
        const auto found = mainland_.constFind(key);
        if (found != mainland_.constEnd()) return *found;
        return *mainland_.insert(key, idOf(mainlandSyllable(original, simplified, marked_[at])));
    }

private:
    quint16 idOf(const QString& syllable) {
        const auto found = ids_.constFind(syllable);
        if (found != ids_.constEnd()) return *found;
        syllables_ << syllable;
        return *ids_.insert(syllable, quint16(syllables_.size() - 1));
    }

    QStringList& syllables_;
    QHash<quint64, int> index_;
    QStringList marked_;
    QHash<quint64, quint16> mainland_;
    QHash<QString, quint16> ids_;
};

// The syllables of a code, split at spaces; false when there are more than MaxPhraseLength.
bool splitCode(QByteArrayView code, QVarLengthArray<QByteArrayView, MaxPhraseLength>& out) {
    while (!code.isEmpty()) {
        const qsizetype space = code.indexOf(' ');
        if (space != 0) {
            if (out.size() == MaxPhraseLength) return false;
            out.append(space < 0 ? code : code.first(space));
        }
        code = space < 0 ? QByteArrayView() : code.sliced(space + 1);
    }
    return true;
}

// The characters of valid UTF-8: its bytes that are not continuation bytes.
qsizetype characterCount(QByteArrayView utf8) {
    return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (quint8(c) & 0xC0) != 0x80; });
}

// The code points of a text, in a buffer that holds a word without allocating.
QVarLengthArray<char32_t, MaxPhraseLength> codePoints(QStringView text) {
    QVarLengthArray<char32_t, MaxPhraseLength> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            out.append(text[i].unicode());
        }
    }
    return out;
}

// A multi-character entry that reads: where its text lies in the decoded texts, and the marked
// syllables of its code.
struct Pending {
    qsizetype begin;     // its text
    qsizetype end;
    qsizetype keyBegin;  // its key
    qsizetype keyEnd;
    qsizetype syllables; // where its marked syllable indices start
};

} // namespace

QString MarkedSyllable(QByteArrayView syllable) {
    int tone = 5;
    if (!syllable.isEmpty() && syllable.back() >= '0' && syllable.back() <= '9') {
        tone = syllable.back() - '0';
        syllable.chop(1);
    }
    if (syllable.isEmpty() || tone < 1 || tone > 5) return {};
    for (const char c : syllable)
        if (c < 'a' || c > 'z') return {};
    QString letters = standardLetters(QString::fromLatin1(syllable));
    if (tone < 5) {
        if (const qsizetype at = markPosition(letters); at >= 0)
            letters.replace(at, 1, markedForms(letters[at])[tone - 1].toString());
    }
    return letters.replace(u'v', u'ü');
}

PhraseReadings ReadPhraseReadings(const QList<RimeEntry>& entries, EvaluationWords evaluation) {
    // Each one-character entry's codes: two or more make the character polyphonic.
    QHash<char32_t, QByteArrayView> firstCode;
    QSet<char32_t> polyphonic;
    for (const RimeEntry& entry : entries) {
        if (characterCount(entry.text) != 1) continue;
        const char32_t c = codePoints(QStringView(QString::fromUtf8(entry.text))).value(0);
        const auto found = firstCode.constFind(c);
        if (found == firstCode.constEnd()) firstCode.insert(c, entry.code);
        else if (*found != entry.code) polyphonic.insert(c);
    }

    // The entries that read: their texts decoded back to back, and their keys in simplified
    // script, character by character, in a second buffer.
    PhraseReadings out;
    SyllableCache cache(out.syllables);
    std::vector<Pending> pending;
    std::vector<int> marked;
    QString texts, simplified;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (const RimeEntry& entry : entries) {
        const qsizetype length = characterCount(entry.text);
        if (length < 2 || length > MaxPhraseLength) continue;
        QVarLengthArray<QByteArrayView, MaxPhraseLength> codes;
        if (!splitCode(entry.code, codes) || codes.size() != length) continue;
        const std::size_t first = marked.size();
        for (const QByteArrayView code : codes) marked.push_back(cache.indexOf(code));
        if (std::find(marked.begin() + qsizetype(first), marked.end(), -1) != marked.end()) {
            marked.resize(first);
            continue;
        }
        const qsizetype begin = texts.size();
        texts.resize(begin + entry.text.size());
        texts.resize(utf8.appendToBuffer(texts.data() + begin, entry.text) - texts.constData());
        const qsizetype keyBegin = simplified.size();
        for (const char32_t c : codePoints(QStringView(texts).sliced(begin))) simplified += QChar::fromUcs4(SimplifiedCharacter(c));
        pending.push_back({begin, texts.size(), keyBegin, simplified.size(), qsizetype(first)});
    }

    // Each key's readings, in order of the key's first entry; every tenth polyphonic word.
    QList<PhraseReading> all;
    all.reserve(qsizetype(pending.size()));
    QHash<QStringView, qsizetype> byKey;
    byKey.reserve(qsizetype(pending.size()));
    QSet<QStringView> seenTexts;
    seenTexts.reserve(qsizetype(pending.size()));
    QSet<QStringView> evaluationKeys;
    qsizetype polyphonicWords = 0;
    for (const Pending& entry : pending) {
        const QStringView text = QStringView(texts).sliced(entry.begin, entry.end - entry.begin);
        const QStringView key = QStringView(simplified).sliced(entry.keyBegin, entry.keyEnd - entry.keyBegin);
        const auto original = codePoints(text);
        const auto keyPoints = codePoints(key);
        if (keyPoints.size() != original.size()) continue;
        QVarLengthArray<quint16, MaxPhraseLength> reading;
        for (qsizetype k = 0; k < original.size(); ++k)
            reading.append(cache.onCharacter(original[k], keyPoints[k], marked[std::size_t(entry.syllables + k)]));

        auto slot = byKey.constFind(key);
        if (slot == byKey.constEnd()) {
            slot = byKey.insert(key, all.size());
            all.append({key.toString(), original.size(), {}});
        }
        QList<quint16>& readings = all[*slot].syllables;
        bool known = false;
        for (qsizetype r = 0; r < readings.size() && !known; r += original.size())
            known = std::equal(reading.begin(), reading.end(), readings.begin() + r);
        if (!known)
            for (const quint16 syllable : reading) readings.append(syllable);

        if (seenTexts.contains(text)) continue;
        seenTexts.insert(text);
        if (std::any_of(original.begin(), original.end(), [&polyphonic](char32_t c) { return polyphonic.contains(c); })
            && polyphonicWords++ % 10 == 0)
            evaluationKeys.insert(key);
    }

    out.words.reserve(all.size());
    for (PhraseReading& word : all) {
        if (evaluation == EvaluationWords::HeldOut && evaluationKeys.contains(word.word)) out.heldOut << std::move(word);
        else out.words << std::move(word);
    }
    return out;
}

QList<QStringList> PhraseReadings::readingsOf(const PhraseReading& word) const {
    QList<QStringList> out;
    for (qsizetype r = 0; word.length > 0 && r + word.length <= word.syllables.size(); r += word.length) {
        QStringList reading;
        for (qsizetype k = 0; k < word.length; ++k) reading << syllables.value(word.syllables[r + k]);
        out << reading;
    }
    return out;
}

PhraseReadings LoadPhraseReadings(const QString& path, EvaluationWords evaluation) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDictionaryBytes) return {};
    const QByteArray bytes = file.readAll();
    return ReadPhraseReadings(ReadRimeDictionary(bytes), evaluation);
}

QString DefaultPhraseDictionary() {
    return QStringLiteral(QUILLORA_PHRASE_DICTIONARY);
}
