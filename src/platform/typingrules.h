#pragma once
// The typing rules of the program's text boxes as plain functions (TextBox applies them): which
// characters a box's filter refuses, and how much of a pasted or input-method text a box takes.

#include <QChar>
#include <QString>

namespace TypingRules {

// The filters of TextBox::keyFilter(), with the same values.
enum Filter { NoFilter, FileNameChars, Digits, ExtensionChars };

// Whether the filter refuses the character:
//   FileNameChars: the nine characters \ / : * ? " < > |
//   Digits:        anything but 0-9
//   ExtensionChars: the blank and ~ ` ! @ # $ % ^ & ( ) - + = { } [ ] | \ : ; ' " < > ? , / * .
bool refuses(Filter filter, QChar c);

// Up to the first line break (CR or LF), as a single-line box takes pasted text.
QString firstLine(const QString& text);

// text cut to at most n UTF-16 units without splitting a surrogate pair (codePointCut).
QString cutTo(const QString& text, int n);

// text without the characters the filter refuses; *refused tells whether any were left out.
QString withoutRefused(const QString& text, Filter filter, bool* refused);

// What a paste inserts: the clipboard's first line without the refused characters, cut to room
// (room < 0: no limit); *refused tells whether any character was left out by the filter.
QString pastedText(const QString& clipboard, Filter filter, int room, bool* refused);

} // namespace TypingRules
