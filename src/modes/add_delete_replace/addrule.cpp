/*
 * Computes the new name that the add tab gives a row. ComputeAddName splits the kinds in two:
 * plain and date texts are inserted at a position or appended, while the other kinds get a token
 * from generatedToken that is joined to the name by one space. Date texts are not made during that
 * call; AddDateText prepares them for the text box, and they arrive as ordinary text. Random
 * numbers and file times come from the sources passed in, and no state is kept here between calls.
 */
#include "modes/add_delete_replace/addrule.h"

#include "platform/diskname.h"

#include <algorithm>
#include <cmath>

namespace {

// Pools of the mixed random kinds. The draw multiplier is the pool's length less one, so the last
// character of a pool is never drawn.
const QString PoolMixed = QStringLiteral("qQWWAaSsZzXxCcDdEeRrFfVvbBgGTtYyHhNnMmjJuUiIKkLlOoPp");
// Serves both cases: for RandomUpperDigits the finished token is turned to capitals.
const QString PoolLowerDigits = QStringLiteral("qaz8x1swe4dc9vfr0t2gb3nhyuj5mk6il7op");
const QString PoolMixedDigits =
    QStringLiteral("qQW0W8AaS9sZ7zXxC6cDd5EeRrFfV4vbBgG3TtYyHh2NnMmjJu1UiIKkLlOoPp");

// The whole part of r * m, kept inside 0 .. m - 1 even if a source strays outside [0, 1).
int drawIndex(const std::function<double()>& random, int m) {
    // Without a source the draw counts as 0, which picks the first character.
    const double r = random ? random() : 0.0;
    // For m = 25 a draw of 0.5 gives 12, and a stray 1.0 gives 25, cut to 24. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(static_cast<int>(std::floor(r * m)), 0, std::max(m - 1, 0));
}

// n digits from one draw: the digits of cos(r) after "0.", at most 15 significant, zero-padded in
// front to n and cut to n.
QString randomDigits(const std::function<double()>& random, int n) {
    const double r = random ? random() : 0.0;
    // A draw of 0.5 gives "0.877582561890373", of which mid(2) leaves "877582561890373"; n = 8
    // then returns "87758256", and n = 20 puts five zeros in front.
    QString digits = QString::number(std::cos(r), 'g', 15).mid(2);
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // A draw of 0 gives the cosine "1", which has nothing after its second character.
    if (digits.isEmpty()) digits = QStringLiteral("0");
    if (digits.size() < n) digits.prepend(QString(n - digits.size(), QLatin1Char('0')));
    return digits.left(n);
}

QString randomFromPool(const std::function<double()>& random, int n, const QString& pool) {
    QString token;
    token.reserve(n);
    for (int i = 0; i < n; ++i)
        token += pool.at(drawIndex(random, int(pool.size()) - 1));
    return token;
}

QString randomCapitals(const std::function<double()>& random, int n) {
    QString token;
    token.reserve(n);
    for (int i = 0; i < n; ++i)
        token += QChar(u'A' + drawIndex(random, 25));
    return token;
}

// The caller lets only kinds 5 to 12 through, so the default case stands for RandomMixedDigits.
std::optional<QString> generatedToken(AddKind kind, const QString& oldPath, int n,
                                      const AddSources& sources) {
    switch (kind) {
    case AddKind::LastWriteTime: {
        std::optional<QDateTime> time;
        if (sources.lastWriteTime) {
            time = sources.lastWriteTime(oldPath);
        } else {
            time = DiskName::lastModified(oldPath);
        }
        // An invalid time is treated like an unreadable one, so no half-made token reaches the
        // name.
        if (!time || !time->isValid()) return std::nullopt;
        return LastWriteTimeText(*time, sources.zone);
    }
    case AddKind::RandomDigits:
        return randomDigits(sources.random, n);
    case AddKind::RandomUpper:
        return randomCapitals(sources.random, n);
    case AddKind::RandomLower:
        return randomCapitals(sources.random, n).toLower();
    case AddKind::RandomMixed:
        return randomFromPool(sources.random, n, PoolMixed);
    case AddKind::RandomUpperDigits:
        return randomFromPool(sources.random, n, PoolLowerDigits).toUpper();
    case AddKind::RandomLowerDigits:
        return randomFromPool(sources.random, n, PoolLowerDigits);
    default:
        return randomFromPool(sources.random, n, PoolMixedDigits);
    }
}

} // namespace

// The bounds are the first and last enumerators; a kind added behind the last one would come out
// as None until the check is extended.
AddKind AddKindOfIndex(int index) {
    if (index < int(AddKind::Text) || index > int(AddKind::RandomMixedDigits)) return AddKind::None;
    return AddKind(index);
}

// With "abc" and position 3 the text goes between "ab" and "c"; position 9 is cut to 4 and
// appends. The upper bound is at least 1 even for an empty name.
QString InsertTextAt(const QString& name, const QString& text, int position) {
    const qsizetype p = std::clamp<qsizetype>(position, 1, name.size() + 1);
    return name.left(p - 1) + text + name.mid(p - 1);
}

std::optional<QString> ComputeAddName(const QString& name, const QString& oldPath,
                                      const AddSettings& settings, const AddSources& sources) {
    // Catches None as well, since its value lies below the token kinds.
    if (settings.kind < AddKind::LastWriteTime || settings.kind > AddKind::RandomMixedDigits) {
        if (settings.atEnd) return name + settings.text;
        return InsertTextAt(name, settings.text, settings.startValue);
    }

    // A last-write time has no length, so the start value must not stop it through the check
    // below.
    const int n = settings.kind == AddKind::LastWriteTime ? 0 : settings.startValue;
    if (settings.kind != AddKind::LastWriteTime && n < 1)
        return name; // no token of no characters, and no stray space
    const std::optional<QString> token = generatedToken(settings.kind, oldPath, n, sources);
    if (!token) return std::nullopt;
    // Name "IMG" and token "AB12" give "IMG AB12" at the end and "AB12 IMG" otherwise.
    return settings.atEnd ? name + QLatin1Char(' ') + *token : *token + QLatin1Char(' ') + name;
}

QString AddDateText(AddKind kind, const QDate& date) {
    QString pattern;
    switch (kind) {
    case AddKind::DateIso:
        pattern = QStringLiteral("yyyy-MM-dd");
        break;
    case AddKind::DateUs:
        pattern = QStringLiteral("MM-dd-yyyy");
        break;
    case AddKind::DateCompact:
        pattern = QStringLiteral("yyyyMMdd");
        break;
    case AddKind::DateUsCompact:
        pattern = QStringLiteral("MMddyyyy");
        break;
    default:
        return QString();
    }
    return QLatin1Char(' ') + date.toString(pattern) + QLatin1Char(' ');
}

QString LastWriteTimeText(const QDateTime& time, const QTimeZone& zone) {
    // Date and time both come from the converted value, so the midnight test applies to the given
    // zone.
    const QDateTime local = time.toTimeZone(zone);
    const QTime t = local.time();
    QString text = local.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0)
        text += QLatin1Char(' ') + t.toString(QStringLiteral("H:mm:ss"));
    // An ASCII colon is among the characters the tab forbids in file names, so the full-width one
    // replaces it.
    return text.replace(QLatin1Char(':'), QChar(0xFF1A));
}
