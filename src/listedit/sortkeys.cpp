#include "listedit/sortkeys.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

struct DigitRun {
    qsizetype from = 0;
    qsizetype length = 0;
};

// The k-th (1-based) digit run of text; with lastWhenFewer, its last run when it has k runs or
// fewer. A run of length 0 when there is none.
DigitRun digitRun(QStringView text, qsizetype k, bool lastWhenFewer) {
    DigitRun kth, last;
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        last = {i, end - i};
        if (++count == k) kth = last;
        i = end;
    }
    return lastWhenFewer && k >= count ? last : kth;
}

QString runKey(QStringView text, qsizetype k, bool lastWhenFewer) {
    const DigitRun run = digitRun(text, k, lastWhenFewer);
    return run.length ? text.mid(run.from, run.length).toString() : QStringLiteral("0");
}

QString firstRun(QStringView text) {
    return runKey(text, 1, false);
}

QString lastRun(QStringView text) {
    return runKey(text, std::numeric_limits<qsizetype>::max(), true);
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
        return {runKey(rest, countOf(s.group, 1, size + 1), true), 1};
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
            return {runKey(QStringView(name).left(at), countOf(s.group, 1, size + 1), true), count};
        const QStringView after = QStringView(name).mid(at + s.token.size());
        return {s.spaceDot ? numberKey(after) : firstRun(after), count};
    }
    }
    return {QStringLiteral("0"), 1};
}

SortOrder SortRowsByKey(const QStringList& keys) {
    std::vector<double> values;
    values.reserve(size_t(keys.size()));
    for (const QString& key : keys)
        values.push_back(ReadLeadingNumber(key));
    SortOrder order;
    order.rows.resize(values.size());
    std::iota(order.rows.begin(), order.rows.end(), 0);
    // A row moves exactly when some row's value is below its upper neighbour's.
    order.moved = !std::is_sorted(values.begin(), values.end());
    if (order.moved)
        std::stable_sort(order.rows.begin(), order.rows.end(),
                         [&values](qsizetype a, qsizetype b) { return values[size_t(a)] < values[size_t(b)]; });
    return order;
}
