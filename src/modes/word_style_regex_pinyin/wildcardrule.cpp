#include "modes/word_style_regex_pinyin/wildcardrule.h"

#include "platform/codepoints.h"
#include "platform/guardedregex.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr int MaxGroups = 9;
constexpr int MaxRepeat = 65535;
const QString WordCharacter = QStringLiteral("[\\p{L}\\p{N}]");

QString fromCodePoint(char32_t codePoint) {
    return QString::fromUcs4(&codePoint, 1);
}

QString literal(char32_t codePoint) {
    return QStringLiteral("\\x{%1}").arg(static_cast<uint>(codePoint), 0, 16);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Up to `most` decimal digits at text[i]; i moves past them. -1 when there is none.
int takeNumber(const QString& text, qsizetype& i, int most) {
    int value = -1;
    for (int n = 0; n < most && i < text.size() && isDigit(text[i]); ++n, ++i)
        value = (value < 0 ? 0 : value * 10) + (text[i].unicode() - u'0');
    return value;
}

// A caret escape at text[i] (the caret itself), for the find (inFind) or the replace expression:
// the code point it stands for, with i moved past it, or none when the caret is an ordinary character.
// ^s stands for no code point in a find expression (a set of two); the caller handles it.
std::optional<char32_t> caretCharacter(const QString& text, qsizetype& i, bool inFind) {
    if (text[i] != u'^' || i + 1 >= text.size()) return std::nullopt;
    const QChar next = text[i + 1];
    if (next == u't' || next == u'^' || (!inFind && next == u's')) {
        i += 2;
        return next == u't' ? U'\t' : next == u'^' ? U'^' : U' ';
    }
    if (isDigit(next)) {
        qsizetype j = i + 1;
        const int code = takeNumber(text, j, 3);
        i = j;
        return static_cast<char32_t>(code);
    }
    return std::nullopt;
}

struct Translation {
    QString pattern;
    int groups = 0;
};

// "[...]" or "[!...]" at expr[i]; i moves past it. None when it is not closed, empty, or holds a
// descending range.
std::optional<QString> translateSet(const QString& expr, qsizetype& i) {
    ++i;
    QString out = QStringLiteral("[");
    if (i < expr.size() && expr[i] == u'!') {
        out += u'^';
        ++i;
    }
    bool empty = true;
    while (i < expr.size() && expr[i] != u']') {
        if (expr[i] == u'\\' && i + 1 < expr.size()) ++i;
        const char32_t from = nextCodePoint(expr, i);
        out += literal(from);
        if (i + 1 < expr.size() && expr[i] == u'-' && expr[i + 1] != u']') {
            ++i;
            if (expr[i] == u'\\' && i + 1 < expr.size()) ++i;
            const char32_t to = nextCodePoint(expr, i);
            if (to < from) return std::nullopt;
            out += QStringLiteral("-") + literal(to);
        }
        empty = false;
    }
    if (i >= expr.size() || empty) return std::nullopt;
    ++i;
    return out + u']';
}

// "{n}", "{n,}" or "{n,m}" at expr[i]; i moves past it.
std::optional<QString> translateRepeat(const QString& expr, qsizetype& i) {
    ++i;
    const int least = takeNumber(expr, i, 6);
    if (least < 0 || least > MaxRepeat || i >= expr.size()) return std::nullopt;
    QString out = QStringLiteral("{%1").arg(least);
    if (expr[i] == u',') {
        ++i;
        out += u',';
        const int most = takeNumber(expr, i, 6);
        if (most > MaxRepeat || (most >= 0 && most < least)) return std::nullopt;
        if (most >= 0) out += QString::number(most);
    }
    if (i >= expr.size() || expr[i] != u'}') return std::nullopt;
    ++i;
    return out + u'}';
}

std::optional<Translation> translateFind(const QString& expr) {
    Translation t;
    int open = 0;
    bool canRepeat = false; // an item stands right before: "@" and "{" may follow
    qsizetype i = 0;
    while (i < expr.size()) {
        const QChar c = expr[i];
        bool item = true;
        if (c == u'\\' && i + 1 < expr.size()) {
            ++i;
            t.pattern += literal(nextCodePoint(expr, i));
        } else if (c == u'?') {
            t.pattern += u'.';
            ++i;
        } else if (c == u'*') {
            t.pattern += QStringLiteral(".*?");
            item = false;
            ++i;
        } else if (c == u'@' || c == u'{') {
            if (!canRepeat) return std::nullopt;
            std::optional<QString> repeat = QStringLiteral("+");
            if (c == u'@')
                ++i;
            else
                repeat = translateRepeat(expr, i);
            if (!repeat) return std::nullopt;
            t.pattern += *repeat;
            item = false;
        } else if (c == u'<' || c == u'>') {
            t.pattern += c == u'<' ? QStringLiteral("(?<!%1)(?=%1)").arg(WordCharacter)
                                   : QStringLiteral("(?<=%1)(?!%1)").arg(WordCharacter);
            item = false;
            ++i;
        } else if (c == u'[') {
            const std::optional<QString> set = translateSet(expr, i);
            if (!set) return std::nullopt;
            t.pattern += *set;
        } else if (c == u'(') {
            if (++t.groups > MaxGroups) return std::nullopt;
            ++open;
            t.pattern += u'(';
            item = false;
            ++i;
        } else if (c == u')') {
            if (--open < 0) return std::nullopt;
            t.pattern += u')';
            ++i;
        } else if (c == u']' || c == u'}') {
            return std::nullopt;
        } else if (c == u'^' && i + 1 < expr.size() && expr[i + 1] == u's') {
            t.pattern += QStringLiteral("[ \\x{a0}]");
            i += 2;
        } else if (const std::optional<char32_t> code = caretCharacter(expr, i, true)) {
            // Code 13 is the end of the name: a position, so the rest of the name can still follow.
            item = *code != U'\r';
            t.pattern += item ? literal(*code) : QStringLiteral("(?=\\r)");
        } else {
            t.pattern += literal(nextCodePoint(expr, i));
        }
        canRepeat = item;
    }
    if (open != 0) return std::nullopt;
    return t;
}

} // namespace

QString CleanWildcardExpression(const QString& expression, const QString& allowedAfterBackslash) {
    QString text = expression;
    while (text.contains(QStringLiteral("\\ ")))
        text.replace(QStringLiteral("\\ "), QStringLiteral("\\"));
    qsizetype p = text.indexOf(u'\\');
    while (p >= 0) {
        if (p + 1 < text.size() && !allowedAfterBackslash.contains(text[p + 1])) text.remove(p, 1);
        p = p + 1 < text.size() ? text.indexOf(u'\\', p + 1) : -1;
    }
    for (const QString& token : {QStringLiteral("^p"), QStringLiteral("^q"), QStringLiteral("^13")})
        text.replace(token, QString());
    return text;
}

bool ContainsWildcardCharacter(const QString& text) {
    static const QString wildcards = QStringLiteral("@\\<>{}^*[?]()");
    for (const QChar c : text)
        if (wildcards.contains(c)) return true;
    return false;
}

WildcardRewrite RewriteWildcardExpressions(const QString& find, const QString& replace) {
    WildcardRewrite r;
    r.groupAppended = !find.endsWith(QStringLiteral("(*)"));
    if (const std::optional<Translation> t = translateFind(find)) {
        r.groupCount = t->groups;
    } else {
        // A malformed expression has no real groups to count; count its unescaped "(" instead.
        QString f = find;
        f.replace(QStringLiteral("\\("), QStringLiteral("||"))
            .replace(QStringLiteral("\\)"), QStringLiteral("||"));
        r.groupCount = static_cast<int>(f.count(u'('));
    }
    if (r.groupAppended) ++r.groupCount;
    r.find = find + (r.groupAppended ? QStringLiteral("(*)^13") : QStringLiteral("^13"));
    r.replace =
        replace + (r.groupAppended ? QStringLiteral("\\%1^13").arg(r.groupCount) : QStringLiteral("^13"));
    return r;
}

WildcardPair WildcardPreviewPair(const QString& findBox, const QString& replaceBox,
                                 const std::optional<WildcardWriteBack>& last) {
    if (last && last->findBox == findBox && last->replaceBox == replaceBox) return last->source;
    return {CleanWildcardExpression(findBox, WildcardBackslashSet::PreviewFind),
            CleanWildcardExpression(replaceBox, WildcardBackslashSet::PreviewReplace)};
}

namespace {

// The characters a read-back name loses, by ASCII code.
constexpr std::array<bool, 128> RemovedFromName = [] {
    std::array<bool, 128> table{};
    for (const char c : std::string_view("<>?/|\\*:\"\r\n"))
        table[size_t(c)] = true;
    return table;
}();

bool removedFromName(QChar c) {
    return c.unicode() < RemovedFromName.size() && RemovedFromName[c.unicode()];
}

} // namespace

QString FilterReadBackName(const QString& line) {
    // Most names hold none of the removed characters: they stay shared, without a copy.
    const auto firstRemoved = std::find_if(line.cbegin(), line.cend(), removedFromName);
    QString name;
    if (firstRemoved == line.cend()) {
        name = line;
    } else {
        name.reserve(line.size());
        name.append(line.constData(), firstRemoved - line.cbegin());
        for (auto c = firstRemoved; c != line.cend(); ++c)
            if (!removedFromName(*c)) name += *c;
    }
    for (const QChar c : std::as_const(name)) // const: a shared name is not copied
        if (c != u' ') return name;
    return QString();
}

std::optional<WildcardReplace> WildcardReplace::compile(const QString& find, const QString& replace) {
    const std::optional<Translation> t = translateFind(find);
    if (!t) return std::nullopt;
    WildcardReplace w;
    const bool appended = !find.endsWith(QStringLiteral("(*)"));
    w.tailGroup_ = appended ? t->groups + 1 : 0;
    const QString tail = appended ? QStringLiteral("(.*?)") : QString();
    const QString pattern = QStringLiteral("(?:%1)%2\\r").arg(t->pattern, tail);
    std::optional<QRegularExpression> regex =
        GuardedRegex::compile(pattern, QRegularExpression::DotMatchesEverythingOption);
    if (!regex) return std::nullopt;
    w.regex_ = *regex;

    if (!parseReplace(replace, t->groups, w.pieces_)) return std::nullopt;
    return w;
}

bool WildcardReplace::parseReplace(const QString& replace, int groups, QVector<Piece>& pieces) {
    QString text;
    qsizetype i = 0;
    auto flush = [&](int group) {
        if (!text.isEmpty()) pieces.append({text, -1});
        text.clear();
        if (group >= 0) pieces.append({QString(), group});
    };
    while (i < replace.size()) {
        const QChar c = replace[i];
        if (c == u'\\' && i + 1 < replace.size()) {
            const QChar next = replace[i + 1];
            if (next >= u'1' && next <= u'9') {
                const int group = next.unicode() - u'0';
                if (group > groups) return false;
                flush(group);
                i += 2;
            } else {
                ++i;
                text += fromCodePoint(nextCodePoint(replace, i));
            }
        } else if (c == u'^' && i + 1 < replace.size() && replace[i + 1] == u'&') {
            flush(0);
            i += 2;
        } else if (const std::optional<char32_t> code = caretCharacter(replace, i, false)) {
            text += fromCodePoint(*code);
        } else {
            text += c;
            ++i;
        }
    }
    flush(-1);
    return true;
}

QString WildcardReplace::apply(const QString& name) const {
    // The name with its end mark, in a buffer kept from name to name: the match below is gone
    // before the next name comes, so the buffer is no longer shared and takes that name in place.
    subject_.resize(0);
    subject_.append(name).append(u'\r');
    QString out;
    {
        const GuardedRegex::Found found = GuardedRegex::find(regex_, subject_, 0);
        if (found.attempt != GuardedRegex::Attempt::Match)
            return FilterReadBackName(name); // the filter drops the end mark anyway
        const QRegularExpressionMatch& m = found.match;
        const QStringView subject(subject_);
        const qsizetype start = m.capturedStart();
        const qsizetype userEnd = tailGroup_ > 0 ? m.capturedStart(tailGroup_) : m.capturedEnd() - 1;
        // The rest of the name after the match, without the end mark, which the filter would drop.
        const QStringView rest = subject.mid(m.capturedEnd() - 1).chopped(1);
        const auto pieceView = [&](const Piece& piece) {
            if (piece.group < 0) return QStringView(piece.text);
            if (piece.group == 0) return subject.mid(start, userEnd - start);
            return m.capturedView(piece.group);
        };
        // Sized exactly: the names of a whole list are kept, and each one is allocated once.
        qsizetype length = start + rest.size() + (tailGroup_ > 0 ? m.capturedLength(tailGroup_) : 0);
        for (const Piece& piece : pieces_)
            length += pieceView(piece).size();
        out.reserve(length);
        out += subject.left(start);
        for (const Piece& piece : pieces_)
            out += pieceView(piece);
        if (tailGroup_ > 0) out += m.capturedView(tailGroup_);
        out += rest;
    }
    return FilterReadBackName(out);
}
