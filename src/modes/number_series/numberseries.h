#pragma once
// Plain rules of the number tab: the normal form of the start value, the sample of the first
// listed file's new name, the new name of a numbered row, the zero-padding of one digit run and
// the count of numbered text files. Texts become numbers through ReadLeadingNumber
// (platform/numbertext.h).

#include <QString>
#include <QtGlobal>

// The ceiling of a start, a step and every serial of the number tab.
inline constexpr qint64 SeriesCeiling = 2147483647;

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

// The two naming variants of the number tab (ChckNewFileName ticked or not).
enum class NumberNaming {
    BaseName, // the name text, the separator and the serial
    KeptName, // an optional prefix (the name text unless it is the prefix placeholder), the old
              // name, the separator and the serial
};
// Where the serial stands (ChckBegin).
enum class SerialPlace { Last, First };

struct NumberNameSettings {
    NumberNaming naming = NumberNaming::BaseName;
    QString nameText; // TNewFile: the base name, or the prefix
    SerialPlace place = SerialPlace::Last;
    int width = 0;     // 0: natural width; else the least number of digits
    QString separator; // between the serial and the name; may be empty
};

// The serial as a number text: natural width 0 gives its shortest decimal form ("-7"); a width w
// above 0 gives at least w digits, zero-filled on the left, never cut, a minus sign in front of
// the zeros ("-007").
QString NumberText(qint64 serial, int width);

// The prefix the kept-name variant puts in front: the name text, or nothing for the placeholder.
QString NumberPrefix(const QString& nameText);

// The new name (without extension) of a row whose original name is oldName and whose serial is
// serial. Base-name variant: N, separator, name text (serial first) or name text, separator, N.
// Kept-name variant: P, N, separator, old name (serial first) or P, old name, separator, N.
QString ComputeNumberName(const QString& oldName, const NumberNameSettings& settings, qint64 serial);

// Whether a series counts down (only the kept-name variant honours ChckDown).
enum class SeriesOrder { Ascending, Descending };

// The serial the row preview shows for grid row row (1 = the first file): start + (row − 1) × step,
// or start − (row − 1) × step for a descending series; 64-bit, so no list length overflows it.
qint64 NumberSeriesPreviewSerial(qint64 start, qint64 step, int row, SeriesOrder order);

// The largest step that keeps count serials from start inside 0 .. SeriesCeiling (count 0: the
// ceiling): (ceiling − start) ÷ count ascending, start ÷ count descending, whole numbers.
qint64 SeriesStepMaximum(qint64 start, qint64 count, SeriesOrder order);

// The zero-padding of one digit run: the runs of ASCII digits 0-9 in name, the n-th from the left
// (n below 1 counts as 1; n past the last run takes the last) re-written on its digit string:
// leading zeros stripped; a run of zeros only becomes zeroReplacement; otherwise the digits are
// left-padded with zeros to width. Exact for runs of any length; the rest of the name is kept.
// A name without ASCII digits comes back unchanged.
QString ComputePaddedName(const QString& name, qint64 n, qint64 width, const QString& zeroReplacement);

// The count box of the numbered text files put right: its numeric value in natural form, "100"
// for 0 or an empty box, "32700" for a value above 32767.
QString CorrectedTextFileCount(const QString& text);
