#include "listedit/sortkeys.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The k-th digit run of text, or its last when it has fewer; "0" when it has none.
QString runKey(QStringView text, qsizetype k) {
    const DigitRun run = NthDigitRun(text, k);
    return run.length ? text.mid(run.from, run.length).toString() : QStringLiteral("0");
}

QString firstRun(QStringView text) {
    return runKey(text, 1);
}

QString lastRun(QStringView text) {
    return runKey(text, std::numeric_limits<qsizetype>::max());
}

QString numberKey(QStringView text) {
    return NumberToKeyText(ReadLeadingNumber(text.toString()));
}

// A dialog number as a count of characters: rounded to even, and held within [low, the name's length + 1].
qsizetype countOf(double value, qsizetype low, qsizetype high) {
    if (!(value >= double(low))) return low;
    if (value >= double(high)) return high;
    return qsizetype(std::nearbyint(value));
}

qsizetype occurrences(const QString& name, const QString& token) {
    if (token.isEmpty()) return 1;
    qsizetype count = 0;
    for (qsizetype at = name.indexOf(token); at >= 0; at = name.indexOf(token, at + token.size()))
        ++count;
    return count;
}

} // namespace

SortKey ExtractSortKey(const QString& name, const SortKeySettings& s) {
    const qsizetype size = name.size();
    switch (s.position) {
    case SortPosition::Head:
        return {s.spaceDot ? numberKey(name) : firstRun(name), 1};
    case SortPosition::End: {
        if (!s.fixedLength) return {lastRun(name), 1};
        const qsizetype length = countOf(s.length, 0, size);
        return {numberKey(QStringView(name).right(length)), 1};
    }
    case SortPosition::Middle: {
        const qsizetype start = countOf(s.start, 1, size + 1);
        const QStringView rest = QStringView(name).mid(start - 1);
        if (!s.startAndGroup) return {firstRun(rest), 1};
        return {runKey(rest, countOf(s.group, 1, size + 1)), 1};
    }
    case SortPosition::First:
        return {firstRun(name), 1};
    case SortPosition::Last:
        return {lastRun(name), 1};
    case SortPosition::BeforeToken:
    case SortPosition::AfterToken: {
        const qsizetype count = occurrences(name, s.token);
        const qsizetype at = s.token.isEmpty() ? 0 : name.indexOf(s.token);
        if (at < 0) return {QStringLiteral("0"), count};
        if (s.position == SortPosition::BeforeToken)
            return {runKey(QStringView(name).left(at), countOf(s.group, 1, size + 1)), count};
        const QStringView after = QStringView(name).mid(at + s.token.size());
        return {s.spaceDot ? numberKey(after) : firstRun(after), count};
    }
    }
    return {QStringLiteral("0"), 1};
}

namespace {

// The value of a key, exactly: its sign, and its significant digits (no leading or trailing zeros)
// with the power of ten just above the first of them (12.5 is "125" at 2, 0.03 is "3" at -1). The
// first 19 digits are held as one number, padded with zeros on the right; the digits past them
// (only in runs of more than 19 significant digits) are kept as text in the sort's list of tails.
struct KeyValue {
    quint64 head = 0;
    qint32 exponent = 0;
    qint32 sign = 0;  // -1, 0 or 1
    qint32 tail = -1; // index into the tails, -1 when there are no more digits
    qint32 row = 0;
};

constexpr int HeadDigits = 19; // 10^19 - 1 fits 64 bits

bool isDigitRun(const QString& key) {
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), isDigit);
}

// Takes the significant digits one by one: the first HeadDigits into head, the rest into a tail;
// finish pads head with zeros to HeadDigits digits.
class DigitSink {
public:
    DigitSink(KeyValue& v, std::vector<std::string>& tails) : v_(v), tails_(tails) {}
    void add(char digit) {
        if (count_++ < HeadDigits) {
            v_.head = v_.head * 10 + quint64(digit - '0');
            return;
        }
        if (v_.tail < 0) {
            v_.tail = qint32(tails_.size());
            tails_.emplace_back();
        }
        tails_.back() += digit;
    }
    void finish() {
        for (; count_ < HeadDigits; ++count_)
            v_.head *= 10;
    }

private:
    KeyValue& v_;
    std::vector<std::string>& tails_;
    int count_ = 0;
};

// A digit run as it stands, however long; any other key by its ReadLeadingNumber value, through
// the shortest decimal that gives that double back (which keeps the order of the doubles).
KeyValue keyValue(const QString& key, std::vector<std::string>& tails) {
    KeyValue v;
    if (isDigitRun(key)) {
        qsizetype first = 0;
        while (first < key.size() && key[first] == u'0')
            ++first;
        qsizetype end = key.size();
        while (end > first && key[end - 1] == u'0')
            --end;
        if (first == end) return v;
        v.sign = 1;
        v.exponent = qint32(std::min<qsizetype>(key.size() - first, std::numeric_limits<qint32>::max()));
        DigitSink sink(v, tails);
        for (qsizetype i = first; i < end; ++i)
            sink.add(char(key[i].unicode()));
        sink.finish();
        return v;
    }
    const double number = ReadLeadingNumber(key);
    if (number == 0) return v;
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, std::fabs(number), std::chars_format::scientific);
    const char* const e = std::find(text, written.ptr, 'e');
    v.sign = number < 0 ? -1 : 1;
    // The exponent ends where to_chars stopped writing: the buffer holds no NUL after it.
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), written.ptr, exponent);
    v.exponent = qint32(exponent + 1);
    DigitSink sink(v, tails);
    for (const char* c = text; c < e; ++c)
        if (*c != '.') sink.add(*c);
    sink.finish();
    return v;
}

} // namespace

SortOrder SortRowsByKey(const QStringList& keys) {
    std::vector<std::string> tails;
    std::vector<KeyValue> values;
    values.reserve(size_t(keys.size()));
    for (const QString& key : keys) {
        values.push_back(keyValue(key, tails));
        values.back().row = qint32(values.size() - 1);
    }
    const std::string none;
    const auto less = [&tails, &none](const KeyValue& a, const KeyValue& b) {
        if (a.sign != b.sign) return a.sign < b.sign;
        int magnitude = 0;
        if (a.exponent != b.exponent)
            magnitude = a.exponent < b.exponent ? -1 : 1;
        else if (a.head != b.head)
            magnitude = a.head < b.head ? -1 : 1;
        else if (a.tail >= 0 || b.tail >= 0) {
            const int c = (a.tail < 0 ? none : tails[size_t(a.tail)])
                              .compare(b.tail < 0 ? none : tails[size_t(b.tail)]);
            magnitude = (c > 0) - (c < 0);
        }
        return a.sign * magnitude < 0;
    };
    SortOrder order;
    // A row moves exactly when some row's value is below its upper neighbour's.
    order.moved = !std::is_sorted(values.begin(), values.end(), less);
    if (order.moved) std::stable_sort(values.begin(), values.end(), less);
    order.rows.reserve(values.size());
    for (const KeyValue& v : values)
        order.rows.push_back(v.row);
    return order;
}
