/*
 * Turns three files of Python literals into the maps of a PossegModel. readFile loads a file's
 * bytes and has LiteralReader build a tree of Value from them by recursive descent;
 * readPossegModel then walks the three trees, has stateOf check each state key, and copies the
 * numbers over. The reader moves one position, at_, forward through the bytes, and each of its
 * parsing steps leaves it just after what it accepted. Faults travel up as false or an empty
 * optional, and the reason goes to stderr once the file's path is known.
 */
#include "pinyin/generate/possegmodel.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A Python literal of the kinds the model's files hold: a dict, a tuple, a string or a number.
struct Entry;
// `kind` tells which of the other members holds the value; the rest keep their defaults.
struct Value {
    enum class Kind { Dict, Tuple, Text, Number } kind = Kind::Number;
    double number = 0;
    std::u32string text;
    std::vector<Value> items;   // a tuple's
    // Kept in the order of the file, repeated keys included; the maps they are copied into let the
    // last one stand.
    std::vector<Entry> entries; // a dict's
};
// A dict's key and value: a struct, not a pair, which a vector may hold before Value is complete.
struct Entry {
    Value key;
    Value value;
};

// Reads the literal after "P=" of a file's bytes. A fault sets `error` and gives up.
class LiteralReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit LiteralReader(const QByteArray& bytes) : bytes_(bytes) {}

    // Skips whatever precedes the first "P=", which must be written without a blank between, and
    // stops after one literal: what follows it is not looked at.
    std::optional<Value> read(std::string& error) {
        const qsizetype at = bytes_.indexOf("P=");
        if (at < 0) {
            error = "no \"P=\"";
            return std::nullopt;
        }
        at_ = at + 2;
        Value value;
        if (!value_(value, 0)) {
            error = error_.empty() ? "not a literal" : error_;
            return std::nullopt;
        }
        return value;
    }

private:
    // Deeper literals than these files hold are refused, so that no input exhausts the stack.
    static constexpr int MostDepth = 8;

    void blanks() {
        while (at_ < bytes_.size() &&
               (bytes_[at_] == ' ' || bytes_[at_] == '\n' || bytes_[at_] == '\r' || bytes_[at_] == '\t'))
            ++at_;
    }
    // Keeps the first message only. The innermost fault is met first, so the calls that fail in
    // turn as the recursion unwinds cannot replace its text and position. Returns false so that
    // callers can return its result directly.
    bool fail(const char* what) {
        if (error_.empty()) error_ = std::string(what) + " at byte " + std::to_string(at_);
        return false;
    }
    // Skips blanks, then steps over `c` if it is next. On a mismatch only the blanks are consumed,
    // so another character can be tried at the same place.
    bool take(char c) {
        blanks();
        if (at_ < bytes_.size() && bytes_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool value_(Value& out, int depth) {
        // The outermost value has depth 0. The deepest strings of the transitions, the tags, stand
        // at depth 3: dict, inner dict, state tuple, string.
        if (depth > MostDepth) return fail("too deep");
        blanks();
        if (at_ >= bytes_.size()) return fail("unexpected end");
        const char c = bytes_[at_];
        if (c == '{' || c == '(') {
            const bool dict = c == '{';
            const char close = dict ? '}' : ')';
            out.kind = dict ? Value::Kind::Dict : Value::Kind::Tuple;
            ++at_;
            // Testing for the closing bracket before each item accepts both an empty bracket and a
            // comma after the last item.
            while (!take(close)) {
                Value item;
                if (!value_(item, depth + 1)) return false;
                if (dict) {
                    Value second;
                    // A missing ':' gets this message; a fault inside the second value has already
                    // recorded its own, which stays.
                    if (!take(':') || !value_(second, depth + 1))
                        return fail("a dict entry without its value");
                    out.entries.push_back({std::move(item), std::move(second)});
                } else {
                    out.items.push_back(std::move(item));
                }
                if (!take(',')) {
                    if (!take(close)) return fail("neither ',' nor the closing bracket");
                    break;
                }
            }
            return true;
        }
        if (c == 'u' || c == '\'' || c == '"') return text(out);
        return number(out);
    }

    bool text(Value& out) {
        if (bytes_[at_] == 'u') ++at_;
        if (at_ >= bytes_.size() || (bytes_[at_] != '\'' && bytes_[at_] != '"')) return fail("not a string");
        const char quote = bytes_[at_++];
        out.kind = Value::Kind::Text;
        // Collects UTF-8 bytes, not characters, so that characters written directly and those
        // written as escapes join in one buffer and are decoded together at the end.
        QByteArray raw;
        while (at_ < bytes_.size() && bytes_[at_] != quote) {
            if (bytes_[at_] != '\\') {
                raw += bytes_[at_++];
                continue;
            }
            if (++at_ >= bytes_.size()) return fail("an escape at the end");
            const char kind = bytes_[at_++];
            const int digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
            if (digits == 0) {
                raw += kind; // \\ \' \"
                continue;
            }
            // Needed before mid(), which would return fewer digits at the end of the bytes, and
            // those could still convert as a shorter number.
            if (at_ + digits > bytes_.size()) return fail("a short escape");
            bool ok = false;
            const uint code = bytes_.mid(at_, digits).toUInt(&ok, 16);
            if (!ok || code > 0x10FFFF) return fail("a bad escape");
            at_ += digits;
            const char32_t character = char32_t(code);
            raw += QString::fromUcs4(&character, 1).toUtf8();
        }
        if (at_ >= bytes_.size()) return fail("an unclosed string");
        ++at_;
        out.text = QString::fromUtf8(raw).toStdU32String();
        return true;
    }

    bool number(Value& out) {
        const qsizetype from = at_;
        while (at_ < bytes_.size() &&
               (std::isdigit(static_cast<unsigned char>(bytes_[at_])) || bytes_[at_] == '-' ||
                bytes_[at_] == '+' || bytes_[at_] == '.' || bytes_[at_] == 'e' || bytes_[at_] == 'E'))
            ++at_;
        bool ok = false;
        out.kind = Value::Kind::Number;
        out.number = bytes_.mid(from, at_ - from).toDouble(&ok);
        return ok ? true : fail("not a number");
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
    std::string error_;
};

// A state of a literal: a tuple of a place of one letter and a tag.
std::optional<PossegState> stateOf(const Value& v) {
    if (v.kind != Value::Kind::Tuple || v.items.size() != 2 || v.items[0].kind != Value::Kind::Text ||
        v.items[1].kind != Value::Kind::Text || v.items[0].text.size() != 1 || v.items[1].text.empty())
        return std::nullopt;
    const char32_t place = v.items[0].text[0];
    if (place != U'B' && place != U'M' && place != U'E' && place != U'S') return std::nullopt;
    std::string tag;
    // Only ASCII fits the narrowing to char below without changing a character.
    for (const char32_t c : v.items[1].text) {
        if (c > 0x7F) return std::nullopt;
        tag += char(c);
    }
    return PossegState{char(place), tag};
}

// The literal of one file of the folder; none where it cannot be read (the reason reported).
std::optional<Value> readFile(const char* program, const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s: %s\n", program, path.c_str(), qPrintable(file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    std::string error;
    std::optional<Value> value = LiteralReader(bytes).read(error);
    if (!value || value->kind != Value::Kind::Dict) {
        // A value present here was read without fault but is no dict, so `error` is empty and the
        // fixed text stands in for it.
        std::fprintf(stderr, "%s: %s: %s\n", program, path.c_str(), value ? "not a dict" : error.c_str());
        return std::nullopt;
    }
    return value;
}

} // namespace

bool readPossegModel(const char* program, const std::string& folder, PossegModel& model) {
    // Returns false so that a check can report and leave in one statement. Entries copied before
    // the fault stay in `model`, so a caller must not use it after false.
    const auto bad = [&](const std::string& file, const char* what) {
        std::fprintf(stderr, "%s: %s/%s: %s\n", program, folder.c_str(), file.c_str(), what);
        return false;
    };
    // All three are read before any result is tested, so one run reports every file that cannot be
    // read.
    const std::optional<Value> start = readFile(program, folder + "/prob_start.py");
    const std::optional<Value> transitions = readFile(program, folder + "/prob_trans.py");
    const std::optional<Value> emissions = readFile(program, folder + "/prob_emit.py");
    if (!start || !transitions || !emissions) return false;
    for (const auto& [key, value] : start->entries) {
        const auto state = stateOf(key);
        if (!state || value.kind != Value::Kind::Number) return bad("prob_start.py", "an entry is no state");
        model.start[*state] = value.number;
    }
    for (const auto& [key, value] : transitions->entries) {
        const auto state = stateOf(key);
        if (!state || value.kind != Value::Kind::Dict) return bad("prob_trans.py", "an entry is no state");
        // Creates the state's entry even if its inner dict is empty; a state listed twice has its
        // transitions merged.
        auto& next = model.transitions[*state];
        for (const auto& [to, p] : value.entries) {
            const auto following = stateOf(to);
            if (!following || p.kind != Value::Kind::Number)
                return bad("prob_trans.py", "a transition is no state");
            next[*following] = p.number;
        }
    }
    for (const auto& [key, value] : emissions->entries) {
        const auto state = stateOf(key);
        if (!state || value.kind != Value::Kind::Dict) return bad("prob_emit.py", "an entry is no state");
        auto& shown = model.emissions[*state];
        for (const auto& [character, p] : value.entries) {
            // The text is UTF-32, so a size of 1 means one code point, also for characters beyond
            // the Basic Multilingual Plane.
            if (character.kind != Value::Kind::Text || character.text.size() != 1 ||
                p.kind != Value::Kind::Number)
                return bad("prob_emit.py", "an emission is no character");
            shown[character.text[0]] = p.number;
        }
    }
    if (model.start.empty() || model.transitions.empty() || model.emissions.empty())
        return bad("", "the model is empty");
    return true;
}
