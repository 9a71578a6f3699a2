// What the tagger knows of parts of speech, from jieba's part-of-speech model compiled in at build
// time: which parts of speech follow which, those of a character standing alone, and the words the
// model of characters finds among characters the word lists leave alone.
#include "pinyin/partofspeech.h"
#include "pinyin/tagmodel.h"

#include <QtTest>

using pinyin::PartOfSpeech;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PartOfSpeech)

namespace {

QList<uint> characters(const QString& text) {
    return text.toUcs4();
}

} // namespace

class TestTagModel : public QObject {
    Q_OBJECT

private slots:
    // A part of speech that follows another more often than it stands anywhere costs less than
    // nothing: a verb after an adverb, a particle of aspect after a verb; one that rarely does costs
    // more.
    void transitions() {
        QVERIFY(tagmodel::transitionCost(PartOfSpeech::Adverb, PartOfSpeech::Verb) < 0);
        QVERIFY(tagmodel::transitionCost(PartOfSpeech::Verb, PartOfSpeech::ParticleLe) < 0);
        QVERIFY(tagmodel::transitionCost(PartOfSpeech::Adverb, PartOfSpeech::Noun) > 0);
        QVERIFY(tagmodel::transitionCost(PartOfSpeech::Adverb, PartOfSpeech::Verb) <
                tagmodel::transitionCost(PartOfSpeech::Adverb, PartOfSpeech::Noun));
        // No tag known tells nothing.
        QCOMPARE(tagmodel::transitionCost(PartOfSpeech::Unknown, PartOfSpeech::Verb), 0);
        QCOMPARE(tagmodel::transitionCost(PartOfSpeech::Verb, PartOfSpeech::Unknown), 0);
        // The table the tagger reads holds the same costs.
        const std::int16_t* table = tagmodel::transitionTable();
        QCOMPARE(int(table[int(PartOfSpeech::Adverb) * pinyin::PartsOfSpeech + int(PartOfSpeech::Verb)]),
                 tagmodel::transitionCost(PartOfSpeech::Adverb, PartOfSpeech::Verb));
    }

    // The parts of speech of a character standing alone, the most frequent first; none for one the
    // model never saw alone, inside the dense block and outside it.
    void emissions_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<PartOfSpeech>("first");
        QTest::newRow("着, the particle of aspect") << u"着"_s << PartOfSpeech::ParticleZhe;
        QTest::newRow("都, the adverb") << u"都"_s << PartOfSpeech::Adverb;
        QTest::newRow("为, the preposition") << u"为"_s << PartOfSpeech::Preposition;
        QTest::newRow("贾, a name") << u"贾"_s << PartOfSpeech::PersonalName;
        // Weighed by how often a word of one character of each part of speech stands: a name's
        // state shows 伍 (five, as sums write it) more often than the numeral's, but numerals alone
        // stand far more often.
        QTest::newRow("伍, the numeral") << u"伍"_s << PartOfSpeech::Numeral;
        // Keyed by its simplified form: the model saw 咨 only as 諮.
        QTest::newRow("咨, seen as 諮") << u"咨"_s << PartOfSpeech::Unknown;
    }
    void emissions() {
        QFETCH(QString, character);
        QFETCH(PartOfSpeech, first);
        const std::span<const tagmodel::Emission> tags =
            tagmodel::emissions(char32_t(characters(character)[0]));
        QVERIFY(!tags.empty());
        QCOMPARE(tags.front().tag, first);
        for (std::size_t i = 1; i < tags.size(); ++i)
            QVERIFY(tags[i - 1].cost <= tags[i].cost);
    }
    void noEmissions() {
        QVERIFY(tagmodel::emissions(U'𠮷').empty());
        QVERIFY(tagmodel::emissions(U'A').empty());
    }

    // A person's name the model never saw is one word, its part of speech the name's; a lone
    // character stays one; nothing is no word. A name found by the states that begin a sentence
    // (区瑞强), and by a character the model saw in its traditional form only (咨 as 諮).
    void characterWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("翟天明说") << u"翟天明说"_s << 3;
        QTest::newRow("区瑞强") << u"区瑞强"_s << 3;
        QTest::newRow("张咨") << u"张咨"_s << 2;
    }
    void characterWords() {
        QFETCH(QString, text);
        QFETCH(int, length);
        const QList<uint> keys = characters(text);
        const auto words = tagmodel::characterWords(keys);
        QVERIFY(!words.isEmpty());
        QCOMPARE(words.front().start, 0);
        QCOMPARE(words.front().length, length);
        QCOMPARE(words.front().tag, PartOfSpeech::PersonalName);
        qsizetype covered = 0;
        for (const auto& word : words) {
            QCOMPARE(word.start, covered);
            covered += word.length;
        }
        QCOMPARE(covered, keys.size());
    }
    void loneCharacterWords() {
        QCOMPARE(tagmodel::characterWords(characters(u"说"_s)).size(), 1);
        QVERIFY(tagmodel::characterWords({}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTagModel)
#include "tst_tagmodel.moc"
