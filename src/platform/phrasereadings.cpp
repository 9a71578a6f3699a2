#include "platform/phrasereadings.h"

#include "platform/chinesescript.h"
#include "platform/pinyinreader.h"
#include "platform/unihantable.h"

#include <QFile>
#include <QHash>
#include <QSet>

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

// The Unihan readings of a character and of its simplified form, the simplified form's first.
QList<QStringView> unihanReadings(char32_t original, char32_t simplified) {
    QList<QStringView> out;
    for (const char32_t c : {simplified, original}) {
        for (const std::uint16_t id : unihan::readings(c)) {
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
    const QList<QStringView> readings = unihanReadings(original, simplified);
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

// Dictionary syllables turned into marked ones, each text once.
class SyllableCache {
public:
    // The index of the marked syllable, or -1 for a syllable that is not one.
    int indexOf(QByteArrayView code) {
        const auto found = index_.constFind(code.toByteArray());
        if (found != index_.constEnd()) return *found;
        const QString marked = MarkedSyllable(code);
        const int at = marked.isEmpty() ? -1 : int(marked_.size());
        if (at >= 0) marked_ << marked;
        index_.insert(code.toByteArray(), at);
        return at;
    }
    // The mainland form of syllable `at` on a character.
    QString onCharacter(char32_t original, char32_t simplified, int at) {
        const quint64 key = quint64(original) << 32 | quint32(at);
        const auto found = mainland_.constFind(key);
        if (found != mainland_.constEnd()) return *found;
        return *mainland_.insert(key, mainlandSyllable(original, simplified, marked_[at]));
    }

private:
    QHash<QByteArray, int> index_;
    QStringList marked_;
    QHash<quint64, QString> mainland_;
};

QList<QByteArrayView> syllablesOf(QByteArrayView code) {
    QList<QByteArrayView> out;
    while (!code.isEmpty()) {
        const qsizetype space = code.indexOf(' ');
        if (space != 0) out << (space < 0 ? code : code.first(space));
        code = space < 0 ? QByteArrayView() : code.sliced(space + 1);
    }
    return out;
}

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
    QHash<char32_t, QByteArray> firstCode;
    QSet<char32_t> polyphonic;
    for (const RimeEntry& entry : entries) {
        const QList<uint> cps = entry.text.toUcs4();
        if (cps.size() != 1) continue;
        const auto found = firstCode.constFind(cps[0]);
        if (found == firstCode.constEnd()) firstCode.insert(cps[0], entry.code);
        else if (*found != entry.code) polyphonic.insert(cps[0]);
    }

    SyllableCache cache;
    QList<PhraseReading> all;
    QHash<QString, qsizetype> byKey;
    QSet<QString> texts;
    QSet<QString> evaluationKeys;
    qsizetype polyphonicWords = 0;
    for (const RimeEntry& entry : entries) {
        const QList<uint> cps = entry.text.toUcs4();
        if (cps.size() < 2 || cps.size() > MaxPhraseLength) continue;
        const QList<QByteArrayView> codes = syllablesOf(entry.code);
        if (codes.size() != cps.size()) continue;
        QList<int> marked;
        for (const QByteArrayView code : codes) {
            const int at = cache.indexOf(code);
            if (at < 0) break;
            marked << at;
        }
        if (marked.size() != cps.size()) continue;

        const QString key = MapChineseScript(entry.text, ScriptDirection::ToSimplified);
        const QList<uint> simplified = key.toUcs4();
        if (simplified.size() != cps.size()) continue;
        QStringList reading;
        for (qsizetype k = 0; k < cps.size(); ++k) reading << cache.onCharacter(cps[k], simplified[k], marked[k]);

        auto slot = byKey.constFind(key);
        if (slot == byKey.constEnd()) {
            slot = byKey.insert(key, all.size());
            all.append({key, {}});
        }
        if (!all[*slot].readings.contains(reading)) all[*slot].readings << reading;

        if (texts.contains(entry.text)) continue;
        texts.insert(entry.text);
        if (std::any_of(cps.begin(), cps.end(), [&polyphonic](uint c) { return polyphonic.contains(c); })
            && polyphonicWords++ % 10 == 0)
            evaluationKeys.insert(key);
    }

    PhraseReadings out;
    for (PhraseReading& word : all) {
        if (evaluation == EvaluationWords::HeldOut && evaluationKeys.contains(word.word)) out.heldOut << std::move(word);
        else out.words << std::move(word);
    }
    return out;
}

PhraseReadings LoadPhraseReadings(const QString& path, EvaluationWords evaluation) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDictionaryBytes) return {};
    return ReadPhraseReadings(ReadRimeDictionary(file.readAll()), evaluation);
}

QString DefaultPhraseDictionary() {
    return QStringLiteral(QUILLORA_PHRASE_DICTIONARY);
}
