#include "modes/number_series/numberseries.h"

#include "platform/numbertext.h"

#include <cmath>

int DigitsOf(qint64 x) {
    return int(QString::number(x).size());
}

QString NumberSeriesNormalForm(const QString& series, const QString& noBits) {
    const qint64 value = qint64(std::llround(ReadLeadingNumber(series)));
    if (noBits == QStringLiteral("0")) return QString::number(value);
    const int width = int(std::lround(ReadLeadingNumber(noBits)));
    return QStringLiteral("%1").arg(value, qMax(width, 0), 10, QChar(u'0'));
}

QString NumberSeriesSample(bool baseNameVariant, bool serialFirst, const QString& series,
                           const QString& newFileText, const QString& firstName, bool withPrefix) {
    if (baseNameVariant) return serialFirst ? series + u'_' + newFileText : newFileText + u'_' + series;
    const QString prefix = withPrefix && newFileText != PrefixPlaceholder ? newFileText : QString();
    return serialFirst ? prefix + series + u'_' + firstName : prefix + firstName + u'_' + series;
}
