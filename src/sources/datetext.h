#pragma once
// Dates and times of day read from tables and workbooks, in the one form the program writes them:
// "yyyy-MM-dd", followed by " H:mm:ss" when the time of day is not midnight.

#include <QDate>
#include <QString>

// The time of day, seconds since midnight (0 to 86399), as " H:mm:ss"; midnight as "".
inline QString TimeOfDayText(qint64 seconds) {
    if (seconds == 0) return {};
    return QString::asprintf(" %d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
}

// A valid date of the years 1 to 9999 with the time of day.
inline QString DateTimeText(QDate date, qint64 seconds) {
    return date.toString(u"yyyy-MM-dd") + TimeOfDayText(seconds);
}
