/*
 * Walks a worksheet range name by name, and turns column numbers into letters.
 */
#include "sources/sheetwalk.h"

#include "platform/outsidename.h"
#include "sources/importrules.h"

#include <limits>

std::optional<QStringList> ReadSheetNames(const Workbook& book, const SheetRange& range, int maxNames) {
    const bool byColumn = range.layout == SheetLayout::ByColumn;
    // Cell k (0-based) of name i (1-based); cell 0 is the name's start cell.
    const auto cell = [&](qint64 i, int k) {
        const qint64 r = byColumn ? qint64(range.row) + i - 1 : qint64(range.row) + k;
        const qint64 c = byColumn ? qint64(range.column) + k : qint64(range.column) + i - 1;
        // Sums are 64-bit, so a start cell near the int limit cannot overflow; positions outside 1
        // to that limit read as empty cells.
        constexpr qint64 most = std::numeric_limits<int>::max();
        if (r < 1 || c < 1 || r > most || c > most) return QString();
        return book.cellText(range.sheet, int(r), int(c));
    };
    if (cell(1, 0).isEmpty() && cell(2, 0).isEmpty()) return std::nullopt;

    QStringList names;
    for (int i = 1;; ++i) {
        QString name;
        for (int k = 0; k < range.cellsPerName; ++k)
            name += cell(i, k) + u' ';
        names << TrimBlanks(name);
        // Tested after the append, so even a maxNames of 0 yields one name.
        if (i >= maxNames) break;
        const QString third = byColumn ? TrimBlanks(cell(i + 2, 0)) : cell(i + 2, 0);
        // Start cells A, empty, B, empty, empty give the names A, empty, B: the walk passes the
        // single gap and stops at i = 3.
        if (cell(i + 1, 0).isEmpty() && (cell(i, 0).isEmpty() || third.isEmpty())) break;
    }
    return names;
}

QString SheetColumnLetters(int column) {
    QString letters;
    // There is no zero digit, hence c - 1: 28 gives B, then 1 gives A, so "AB"; 0 or less gives an
    // empty string.
    for (qint64 c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + int((c - 1) % 26)));
    return letters;
}
