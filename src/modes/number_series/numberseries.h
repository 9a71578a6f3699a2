#pragma once
// Plain rules of the number tab: the normal form of the start value and the sample of the first
// listed file's new name. Texts become numbers through ReadLeadingNumber (platform/numbertext.h).

#include <QString>

// The number of characters of x written in plain decimal form (0 has 1).
int DigitsOf(qint64 x);

// The start value in normal form: with a width (the value of noBits) other than "0", written with
// at least that many digits, zero-filled on the left; with "0", in its shortest decimal form.
QString NumberSeriesNormalForm(const QString& series, const QString& noBits);

// The text of TNewFile that stands for "no prefix" in the kept-name variant.
inline const QString PrefixPlaceholder = QStringLiteral("在此指定附加在文件名前的内容");
// The text of TNewFile that asks for a new base name.
inline const QString BaseNamePlaceholder = QStringLiteral("在此输入新文件名的基准");

// The sample of the first listed file's new name, always joined with "_": in the base-name
// variant the base text and the serial, in the kept-name variant the prefix (when withPrefix and
// not the prefix placeholder), the first name and the serial; the serial first when serialFirst.
QString NumberSeriesSample(bool baseNameVariant, bool serialFirst, const QString& series,
                           const QString& newFileText, const QString& firstName, bool withPrefix = true);
