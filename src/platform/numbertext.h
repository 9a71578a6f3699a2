#pragma once
// The one way a text becomes a number in this program: captions, text boxes and settings that
// hold a count, a start, a step or a width are all read through NumberValue.

#include <QString>

// The value of a text: the decimal number at its start (an optional sign, ASCII digits, an
// optional "." and more digits), leading blanks, tabs and line breaks skipped; 0 when the text
// does not begin with a number. What follows the number is ignored ("12ab" is 12).
double NumberValue(const QString& text);
