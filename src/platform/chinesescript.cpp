#include "platform/chinesescript.h"

#include "platform/codepoints.h"
#include "platform/textcodec.h"

#include <QHash>

#include <Lexicon.hpp>
#include <MarisaDict.hpp>
#include <opencc.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The folder of OpenCC's dictionaries and configurations, as the library is installed.
constexpr const char* OpenCCDataFolder = QUILLORA_OPENCC_DATA "/";

using CharacterTable = QHash<char32_t, char32_t>;

// The one character that UTF-8 text holds; 0 when it holds none, more or invalid bytes.
char32_t onlyCharacter(const std::string& utf8) {
    const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
    if (bytes.isEmpty() || !TextCodec::isValidUtf8(bytes)) return 0;
    qsizetype at = 0;
    const char32_t c = TextCodec::nextUtf8CodePoint(bytes, at);
    return at == bytes.size() ? c : 0;
}

// Every key of an OpenCC character dictionary with its first value; empty when the file cannot be
// read or holds anything but single characters.
CharacterTable loadCharacterTable(const char* fileName) {
    CharacterTable table;
    const std::string path = std::string(OpenCCDataFolder) + fileName;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return table;
    try {
        const opencc::LexiconPtr lexicon = opencc::MarisaDict::NewFromFile(file.get())->GetLexicon();
        table.reserve(qsizetype(lexicon->Length()));
        for (const auto& entry : *lexicon) {
            const char32_t key = onlyCharacter(entry->Key());
            const char32_t value = onlyCharacter(entry->GetDefault());
            if (key != 0 && value != 0) table.insert(key, value);
        }
    } catch (...) {
        table.clear();
    }
    return table;
}

// Each direction's table is loaded on its own first use: mapping to simplified script alone (as
// the pinyin reader does) never loads the other.
const CharacterTable& characterTable(ScriptDirection direction) {
    if (direction == ScriptDirection::ToTraditional) {
        static const CharacterTable toTraditional = loadCharacterTable("STCharacters.ocd2");
        return toTraditional;
    }
    static const CharacterTable toSimplified = loadCharacterTable("TSCharacters.ocd2");
    return toSimplified;
}

// The simplified form of every character of the Basic Multilingual Plane by code point (itself
// when it has none); 0 where the form lies outside the plane and is looked up in the table.
const std::vector<char16_t>& simplifiedBmp() {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> out(0x10000);
        for (std::size_t c = 0; c < out.size(); ++c)
            out[c] = char16_t(c);
        const CharacterTable& toSimplified = characterTable(ScriptDirection::ToSimplified);
        for (auto it = toSimplified.constBegin(); it != toSimplified.constEnd(); ++it)
            if (it.key() < 0x10000) out[it.key()] = *it < 0x10000 ? char16_t(*it) : 0;
        return out;
    }();
    return table;
}

// An OpenCC converter, closed when the program ends; null when the configuration cannot be opened.
class PhraseConverter {
public:
    explicit PhraseConverter(const char* config) {
        const std::string path = std::string(OpenCCDataFolder) + config;
        const opencc_t handle = opencc_open(path.c_str());
        if (handle != opencc_t(-1)) handle_ = handle;
    }
    ~PhraseConverter() {
        if (handle_) opencc_close(handle_);
    }
    Q_DISABLE_COPY_MOVE(PhraseConverter)

    QString convert(const QString& text) const {
        if (!handle_) return text;
        const QByteArray utf8 = text.toUtf8();
        char* converted = opencc_convert_utf8(handle_, utf8.constData(), size_t(utf8.size()));
        if (!converted) return text;
        QString result = QString::fromUtf8(converted);
        opencc_convert_utf8_free(converted);
        return result.isEmpty() ? text : result;
    }

private:
    opencc_t handle_ = nullptr;
};

} // namespace

ScriptDirection ScriptDirectionOfCaption(const QString& caption) {
    return caption == u"简→繁" ? ScriptDirection::ToTraditional : ScriptDirection::ToSimplified;
}

QString MapChineseScript(const QString& text, ScriptDirection direction) {
    const CharacterTable& table = characterTable(direction);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype from = i;
        const char32_t code = nextCodePoint(text, i);
        // No ASCII character has a counterpart.
        const auto found = code < 0x80 ? table.constEnd() : table.constFind(code);
        if (found == table.constEnd())
            result += QStringView(text).sliced(from, i - from);
        else
            result += QChar::fromUcs4(*found);
    }
    return result;
}

char32_t SimplifiedCharacter(char32_t c) {
    if (c < 0x10000) {
        const std::vector<char16_t>& bmp = simplifiedBmp();
        if (bmp[c] != 0) return bmp[c];
    }
    const CharacterTable& table = characterTable(ScriptDirection::ToSimplified);
    const auto found = table.constFind(c);
    return found == table.constEnd() ? c : *found;
}

QString ConvertChinesePhrases(const QString& text, ScriptDirection direction) {
    static const PhraseConverter toTraditional("s2t.json");
    static const PhraseConverter toSimplified("tw2sp.json");
    // A text with a stray surrogate would not come back from UTF-8 as it went in, and one with a NUL
    // would come back cut at it.
    if (text.isEmpty() || !text.isValidUtf16() || text.contains(QChar(0))) return text;
    return (direction == ScriptDirection::ToTraditional ? toTraditional : toSimplified).convert(text);
}
