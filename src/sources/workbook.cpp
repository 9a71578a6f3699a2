/*
 * Keeps each sheet's cell texts in a hash and turns numbers, truth values and errors into the text
 * form callers store. Filling goes by the index addSheet returns, so a sheet is added before its
 * cells; lookups go by name through findSheet, then by packed key. The names and the sheets are
 * parallel lists that must grow together, as one index serves both.
 */
#include "sources/workbook.h"

#include "platform/numbertext.h"
#include "sources/datetext.h"

#include <QDate>

#include <cmath>

namespace {

// Row in the high half, column in the low: row 2, column 3 gives 0x0000000200000003. Going through
// quint32 first keeps a negative column from spreading its sign bits over the row.
quint64 cellKey(int row, int column) {
    return (quint64(quint32(row)) << 32) | quint32(column);
}

} // namespace

// The pointer leads into sheets_, so a later addSheet may invalidate it.
const Workbook::Sheet* Workbook::findSheet(const QString& name) const {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return &sheets_[size_t(i)];
    return nullptr;
}

QString Workbook::cellText(const QString& sheet, int row, int column) const {
    const Sheet* s = findSheet(sheet);
    return s ? s->cells.value(cellKey(row, column)) : QString();
}

int Workbook::lastRow(const QString& sheet) const {
    const Sheet* s = findSheet(sheet);
    return s ? s->lastRow : 0;
}

int Workbook::lastColumn(const QString& sheet) const {
    const Sheet* s = findSheet(sheet);
    return s ? s->lastColumn : 0;
}

int Workbook::addSheet(const QString& name) {
    names_ << name;
    sheets_.emplace_back();
    return int(sheets_.size()) - 1;
}

void Workbook::setCell(int sheet, int row, int column, const QString& text) {
    if (text.isEmpty() || sheet < 0 || size_t(sheet) >= sheets_.size() || row < 1 || column < 1) return;
    Sheet& s = sheets_[size_t(sheet)];
    const qsizetype before = s.cells.size();
    s.cells.insert(cellKey(row, column), text);
    // Overwriting a cell leaves the hash's size as it was, so a duplicate is not counted twice.
    cellCount_ += s.cells.size() - before;
    s.lastRow = std::max(s.lastRow, row);
    s.lastColumn = std::max(s.lastColumn, column);
}

namespace WorkbookCellText {

QString number(double value) {
    return NumberToKeyText(value);
}

QString truth(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString error(const QString& text) {
    return text.trimmed();
}

QString date(double serial, DateSystem system) {
    const double lastDay = system == DateSystem::From1900 ? 2958465 : 2957003; // 9999-12-31
    // Written as a negated range so that NaN, which fails both comparisons, also ends up as number
    // text.
    if (!(serial >= 0 && serial < lastDay + 1)) return number(serial);
    double day = std::floor(serial);
    qint64 seconds = std::llround((serial - day) * 86400.0);
    // Rounding can reach a full day: 1.999999 gives 86399.91, rounded to 86400, which becomes day
    // 2 at 0 seconds.
    if (seconds >= 86400) {
        seconds -= 86400;
        day += 1;
        // The carry may step past the last day, which the first check could not see.
        if (day > lastDay) return number(serial);
    }
    QString text;
    // Day 60 shifts the base date: 59 gives 1900-02-28 and 61 gives 1900-03-01.
    const qint64 d = qint64(day);
    if (system == DateSystem::From1904)
        text = QDate(1904, 1, 1).addDays(d).toString(u"yyyy-MM-dd");
    else if (d == 60)
        text = QStringLiteral("1900-02-29"); // the day the 1900 numbering counts that never was
    else if (d > 0 && d < 60)
        text = QDate(1899, 12, 31).addDays(d).toString(u"yyyy-MM-dd");
    else
        text = QDate(1899, 12, 30).addDays(d).toString(u"yyyy-MM-dd");
    return text + TimeOfDayText(seconds);
}

bool isDateFormat(int formatId, const QString& code) {
    if (code.isEmpty())
        return (formatId >= 14 && formatId <= 22) || (formatId >= 27 && formatId <= 36) ||
               (formatId >= 45 && formatId <= 47) || (formatId >= 50 && formatId <= 58);
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            if (close < 0) return false;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after these is skipped too, so the d in "0_d" does not count.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close < 0) return false;
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            // Elapsed hours, minutes or seconds ([h], [mm], [ss]) are a time; colours, conditions
            // and locales are not.
            if (!inside.isEmpty() && (inside.count(inside[0]) == inside.size()) &&
                (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's'))
                return true;
            i = close;
        } else if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's') {
            return true;
        }
    }
    return false;
}

} // namespace WorkbookCellText
