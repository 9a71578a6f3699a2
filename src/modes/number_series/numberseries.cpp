/*
 * Computes serials and names from plain values, touching no control and no file. NumberText does
 * the zero-filling of serials for both NumberSeriesNormalForm and ComputeNumberName, while
 * NumberSeriesSample joins the series text just as it reads. ComputePaddedName works on digits
 * already inside a name and treats them as text, so a long run cannot overflow a number.
 */
#include "modes/number_series/numberseries.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>

// A minus sign counts too: -7 gives 2.
int DigitsOf(qint64 x) {
    return int(QString::number(x).size());
}

QString NumberSeriesNormalForm(const QString& series, const QString& noBits) {
    // Halves round away from zero, so a value of 2.5 becomes 3.
    const qint64 value = qint64(std::llround(ReadLeadingNumber(series)));
    if (noBits == QStringLiteral("0")) return QString::number(value);
    return NumberText(value, int(std::lround(ReadLeadingNumber(noBits))));
}

QString NumberSeriesSample(bool baseNameVariant, bool serialFirst, const QString& series,
                           const QString& newFileText, const QString& firstName, bool withPrefix) {
    if (baseNameVariant) return serialFirst ? series + u'_' + newFileText : newFileText + u'_' + series;
    const QString prefix = withPrefix ? NumberPrefix(newFileText) : QString();
    return serialFirst ? prefix + series + u'_' + firstName : prefix + firstName + u'_' + series;
}

QString NumberText(qint64 serial, int width) {
    // The magnitude as digits, so that the sign stands in front of the zeros.
    const bool negative = serial < 0;
    QString digits = QString::number(serial);
    // Dropping the sign from the text, not negating the number, also holds for the smallest
    // qint64, whose magnitude does not fit the type.
    if (negative) digits.remove(0, 1);
    // The width counts digits without the sign: -7 at width 3 has one digit and gets two zeros.
    if (width > digits.size()) digits.prepend(QString(width - digits.size(), u'0'));
    return negative ? u'-' + digits : digits;
}

QString NumberPrefix(const QString& nameText) {
    // Only the exact placeholder means no prefix; the same text with one character changed is used
    // as a prefix.
    return nameText == PrefixPlaceholder ? QString() : nameText;
}

QString ComputeNumberName(const QString& oldName, const NumberNameSettings& s, qint64 serial) {
    const QString number = NumberText(serial, s.width);
    const bool first = s.place == SerialPlace::First;
    if (s.naming == NumberNaming::BaseName)
        return first ? number + s.separator + s.nameText : s.nameText + s.separator + number;
    const QString prefix = NumberPrefix(s.nameText);
    return first ? prefix + number + s.separator + oldName : prefix + oldName + s.separator + number;
}

qint64 NumberSeriesPreviewSerial(qint64 start, qint64 step, int row, SeriesOrder order) {
    const qint64 offset = qint64(row - 1) * step;
    return order == SeriesOrder::Descending ? start - offset : start + offset;
}

qint64 SeriesStepMaximum(qint64 start, qint64 count, SeriesOrder order) {
    if (count <= 0) return SeriesCeiling;
    // Dividing by count, not count − 1, leaves room for one more step: start 100 and count 8
    // descending give 12, and the eighth serial is 16.
    return (order == SeriesOrder::Descending ? start : SeriesCeiling - start) / count;
}

// With width 2, "a007b" has the run "007"; two zeros are skipped, "7" is filled to "07", and the
// result is "a07b". A run can therefore become shorter.
QString ComputePaddedName(const QString& name, qint64 n, qint64 width, const QString& zeroReplacement) {
    // The chosen run: the n-th, or the last one when there are fewer.
    const DigitRun chosen = NthDigitRun(name, n);
    if (chosen.length == 0) return name;

    const QStringView run = QStringView(name).sliced(chosen.from, chosen.length);
    qsizetype firstSignificant = 0;
    while (firstSignificant < run.size() && run[firstSignificant] == u'0')
        ++firstSignificant;
    QString replacement;
    if (firstSignificant == run.size()) {
        // The width plays no part for a run of zeros only, and an empty replacement removes the
        // run.
        replacement = zeroReplacement;
    } else {
        replacement = run.mid(firstSignificant).toString();
        // No file name holds more than 255 bytes: a wider width could only fail the rename.
        const qsizetype w = qsizetype(std::clamp<qint64>(width, 0, 4096));
        if (w > replacement.size()) replacement.prepend(QString(w - replacement.size(), u'0'));
    }
    return name.left(chosen.from) + replacement + name.mid(chosen.from + chosen.length);
}

QString CorrectedTextFileCount(const QString& text) {
    // The cast cuts the fraction, so 0.5 counts as 0 and gives "100", as negative values do; 32767
    // itself still passes.
    const qint64 value = qint64(ReadLeadingNumber(text));
    if (value <= 0) return QStringLiteral("100");
    if (value > 32767) return QStringLiteral("32700");
    return QString::number(value);
}
